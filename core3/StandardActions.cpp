/*
 * Runs small units of work through a start, update and end life. An instant action does its work
 * in Start and raises m_finished there; a lasting one tests its condition in each Update and
 * raises the flag once it holds. The static Create functions move their holders into the new
 * object, so a waiting action holds on to its targets itself. Several actions empty those holders
 * as soon as the work is done, which also makes a repeated Start harmless.
 */
#include "core3/StandardActions.h"

#include "core3/Animator.h"
#include "core3/Container.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/UI/ControlBase.h"

#include <algorithm>

namespace Core {

THolder<CActionBase> CWaitAction::Create(float seconds)
{
    return THolder<CActionBase>(new CWaitAction(seconds));
}

void CWaitAction::Update(const float& dt)
{
    // The step is taken off before the test, so a wait of 0 finishes in its first update. With 0.5
    // seconds and steps of 0.2 the rest goes 0.3, 0.1, -0.1 and the third update finishes; the 0.1
    // of overshoot is not handed on.
    m_remaining -= dt;
    if (m_remaining <= 0.0f)
        m_finished = true;
}

THolder<CActionBase> CActionsWaitAction::Create(CActionWorker* worker)
{
    return THolder<CActionBase>(new CActionsWaitAction(worker));
}

void CActionsWaitAction::Update(const float&)
{
    // Reached when Create was given a null worker, and again in an Update after End, which clears
    // the pointer.
    if (!m_worker) {
        m_finished = true;
        return;
    }
    // A running action is itself in this list, so a single entry equal to this counts as idle. Any
    // second entry, even another wait of this kind, keeps the wait going.
    const auto& running = m_worker->GetActions();
    if (running.empty() || (running.size() == 1 && running.front().Get() == this))
        m_finished = true;
}

void CActionsWaitAction::End() { m_worker = nullptr; }

THolder<CActionBase> CAnimationWaitAction::Create(THolder<CAnimator> animator,
    THolder<IDelegate0<void>> startHandler, bool autoRemove, bool reversed, float speedFactor)
{
    // Of animator and getter, each Create overload fills one and leaves the other empty; Start
    // tells the two cases apart by m_getter.
    return THolder<CActionBase>(new CAnimationWaitAction(
        std::move(animator), THolder<Getter>(), std::move(startHandler), autoRemove, reversed, speedFactor));
}

THolder<CActionBase> CAnimationWaitAction::Create(THolder<Getter> getter,
    THolder<IDelegate0<void>> startHandler, bool autoRemove, bool reversed, float speedFactor)
{
    return THolder<CActionBase>(new CAnimationWaitAction(
        THolder<CAnimator>(), std::move(getter), std::move(startHandler), autoRemove, reversed, speedFactor));
}

CAnimationWaitAction::CAnimationWaitAction(THolder<CAnimator> animator, THolder<Getter> getter,
    THolder<IDelegate0<void>> startHandler, bool autoRemove, bool reversed, float speedFactor)
    : m_animator(std::move(animator))
    , m_getter(std::move(getter))
    , m_startHandler(std::move(startHandler))
    , m_autoRemove(autoRemove)
    , m_reversed(reversed)
    , m_speedFactor(speedFactor)
{
}

CAnimationWaitAction::~CAnimationWaitAction() = default;

void CAnimationWaitAction::Start()
{
    // Asked here and not in Create, so the animator need not exist yet when the action is queued.
    // The answer replaces m_animator, even if it is empty.
    if (m_getter)
        m_animator = m_getter->Invoke();
    // With a start handler the reversed, autoRemove and speedFactor values are not applied; the
    // handler has to get the animation going itself. Update still watches m_animator.
    if (m_startHandler) {
        m_startHandler->Invoke();
        return;
    }
    if (!m_animator)
        return;
    m_animator->SetReversed(m_reversed);
    // The factor scales the animator's present speed and does not replace it: a speed of 2 with a
    // factor of 0.5 is set to 1.
    m_animator->SetSpeed(m_animator->GetSpeed() * m_speedFactor);
    m_animator->SetAutoRemove(m_autoRemove);
    m_animator->Play();
}

void CAnimationWaitAction::Update(const float&)
{
    if (!m_animator || !m_animator->IsPlaying())
        m_finished = true;
}

void CInstanceExistsWaitAction::Update(const float&)
{
    // The first test is for an empty std::function, which would throw when called; the second asks
    // anew in each update whether the object is still there.
    if (!m_exists || !m_exists())
        m_finished = true;
}

namespace {
    using ClickHandler = CMethodDelegate3<CWaitClickAction, void, THolder<UI::CControlBase>, const Vector2&,
        sf::Mouse::Button>;
}

THolder<CActionBase> CWaitClickAction::Create(THolder<UI::CControlBase> control)
{
    return THolder<CActionBase>(new CWaitClickAction(std::move(control)));
}

CWaitClickAction::CWaitClickAction(THolder<UI::CControlBase> control)
    : m_control(std::move(control))
{
}

// The click event keeps only a plain pointer to this action: an action released without End (never
// started by a worker, or dropped while subscribed) must not stay on it.
CWaitClickAction::~CWaitClickAction() { Unsubscribe(); }

void CWaitClickAction::Start()
{
    // m_subscribed stands for one subscription and Unsubscribe makes one Remove call, so a second
    // Start must not add the handler again.
    if (!m_control || m_subscribed)
        return;
    m_control->GetClickEvent().Add(ClickHandler::Create(this, &CWaitClickAction::OnClick));
    m_subscribed = true;
}

void CWaitClickAction::End() { Unsubscribe(); }

void CWaitClickAction::OnClick(THolder<UI::CControlBase>, const Vector2&, sf::Mouse::Button)
{
    // This runs from inside the click event's own call, so the handler is taken off while the
    // event is still being raised; the event has to allow that.
    m_finished = true;
    Unsubscribe();
}

void CWaitClickAction::Unsubscribe()
{
    // Remove gets a newly made delegate, not the one that was added, so this relies on the event
    // matching handlers by object and method.
    if (m_subscribed && m_control)
        m_control->GetClickEvent().Remove(ClickHandler::Create(this, &CWaitClickAction::OnClick));
    // The click, End and the destructor all come through here; after the first call the flag is
    // down and the event is not touched again. With the control dropped as well, a later Start
    // cannot subscribe anew.
    m_subscribed = false;
    m_control = THolder<UI::CControlBase>();
}

THolder<CActionBase> CAssertAction::Create(const std::string& message)
{
    return THolder<CActionBase>(new CAssertAction(message));
}

THolder<CActionBase> CExecuteAction::Create(THolder<IDelegate0<void>> delegate)
{
    return THolder<CActionBase>(new CExecuteAction(std::move(delegate)));
}

void CExecuteAction::Update(const float&)
{
    // Keeps a repeated Update from calling the delegate twice. The flag goes up only after the
    // call returns, so during the delegate the action still counts as unfinished.
    if (m_finished)
        return;
    m_event.Invoke();
    m_finished = true;
}

THolder<CActionBase> Execute(THolder<IDelegate0<void>> delegate)
{
    return CExecuteAction::Create(std::move(delegate));
}

THolder<CActionBase> CSetNumberAction::Create(
    THolder<CLabel> label, int from, int to, float duration, const std::wstring& format)
{
    return THolder<CActionBase>(new CSetNumberAction(std::move(label), from, to, duration, format));
}

CSetNumberAction::CSetNumberAction(
    THolder<CLabel> label, int from, int to, float duration, std::wstring format)
    : m_label(std::move(label))
    , m_from(from)
    , m_to(to)
    , m_duration(duration)
    , m_format(std::move(format))
{
}

CSetNumberAction::~CSetNumberAction() = default;

void CSetNumberAction::Update(const float& dt)
{
    m_elapsed += dt;
    // With steps of 0 or more, an elapsed time below the duration means that the duration is above
    // 0, so the division further down is by a positive number and t lies between 0 and 1.
    if (m_elapsed >= m_duration) {
        m_elapsed = m_duration;
        m_finished = true;
        // Exactly the final value, also where single precision cannot hold it or the duration is 0.
        Show(m_to);
        return;
    }
    const float t = m_elapsed / m_duration;
    // Both ends become floats before the subtraction, so a wide range cannot overflow an int. From
    // 10 to 20 over 2 seconds, 0.5 seconds in: t is 0.25, value is 12.5 and 12 is shown.
    const float value = float(m_from) + (float(m_to) - float(m_from)) * t;
    // Kept between the two ends before the conversion: near the ends of the int range the float may
    // round past them.
    const int low = std::min(m_from, m_to);
    const int high = std::max(m_from, m_to);
    // For a high of 2147483647, float(high) is 2147483648, and the next float below that,
    // 2147483520, still fits an int; so the cast in the last branch stays in range.
    if (value >= float(high))
        Show(high);
    else if (value <= float(low))
        Show(low);
    else
        Show(static_cast<int>(value));
}

// A count that is cut short jumps to its final value; after a full count the same text is written
// once more.
void CSetNumberAction::End() { Show(m_to); }

void CSetNumberAction::Show(int value)
{
    // Without a label the count still runs its full time and only the writing is left out.
    if (m_label)
        m_label->SetText(Format(m_format, value));
}

THolder<CActionBase> CNullAction::Create() { return THolder<CActionBase>(new CNullAction()); }

void CNullAction::Start() { m_finished = true; }

THolder<CActionBase> CAddComponentAction::Create(THolder<CComponent> child, THolder<CContainer> parent)
{
    return THolder<CActionBase>(new CAddComponentAction(std::move(child), std::move(parent)));
}

CAddComponentAction::CAddComponentAction(THolder<CComponent> child, THolder<CContainer> parent)
    : m_child(std::move(child))
    , m_parent(std::move(parent))
{
}

CAddComponentAction::~CAddComponentAction() = default;

void CAddComponentAction::Start()
{
    // Raised before the parent is tested, so an action without a parent does not hold up what
    // waits behind it.
    m_finished = true;
    if (!m_parent)
        return;
    m_parent->AddChild(m_child);
    // Both holders are emptied so that the finished action no longer holds the components; a
    // second Start then finds no parent and returns.
    m_child = THolder<CComponent>();
    m_parent = THolder<CContainer>();
}

THolder<CActionBase> CRemoveComponentAction::Create(
    THolder<CComponent> child, THolder<CContainer> parent, bool removeChild)
{
    return THolder<CActionBase>(new CRemoveComponentAction(std::move(child), std::move(parent), removeChild));
}

CRemoveComponentAction::CRemoveComponentAction(
    THolder<CComponent> child, THolder<CContainer> parent, bool removeChild)
    : m_child(std::move(child))
    , m_parent(std::move(parent))
    , m_removeChild(removeChild)
{
}

CRemoveComponentAction::~CRemoveComponentAction() = default;

void CRemoveComponentAction::Start()
{
    m_finished = true;
    if (!m_parent)
        return;
    m_parent->RemoveChild(m_child);
    // m_child still holds the child after the parent has let it go, so there is an object left to
    // call Remove on. That is why the holders are emptied last.
    if (m_removeChild && m_child)
        m_child->Remove(false);
    m_child = THolder<CComponent>();
    m_parent = THolder<CContainer>();
}

THolder<CActionBase> CSetVisibleAction::Create(THolder<CComponent> component, bool visible)
{
    return THolder<CActionBase>(new CSetVisibleAction(std::move(component), visible));
}

CSetVisibleAction::CSetVisibleAction(THolder<CComponent> component, bool visible)
    : m_component(std::move(component))
    , m_visible(visible)
{
}

CSetVisibleAction::~CSetVisibleAction() = default;

void CSetVisibleAction::Start()
{
    if (m_component)
        m_component->SetVisible(m_visible);
    // Once the holder is empty, a second Start leaves the visibility as others have set it since.
    m_component = THolder<CComponent>();
    m_finished = true;
}

} // namespace Core
