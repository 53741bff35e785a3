#include "core3/StandardActions.h"

#include "core3/Animator.h"
#include "core3/Container.h"

namespace Core {

THolder<CActionBase> CWaitAction::Create(float seconds)
{
    return THolder<CActionBase>(new CWaitAction(seconds));
}

void CWaitAction::Update(const float& dt)
{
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
    if (!m_worker) {
        m_finished = true;
        return;
    }
    const auto& running = m_worker->GetActions();
    if (running.empty() || (running.size() == 1 && running.front().Get() == this))
        m_finished = true;
}

void CActionsWaitAction::End() { m_worker = nullptr; }

THolder<CActionBase> CAnimationWaitAction::Create(THolder<CAnimator> animator,
    THolder<IDelegate0<void>> startHandler, bool autoRemove, bool reversed, float speedFactor)
{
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
    if (m_getter)
        m_animator = m_getter->Invoke();
    if (m_startHandler) {
        m_startHandler->Invoke();
        return;
    }
    if (!m_animator)
        return;
    m_animator->SetReversed(m_reversed);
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
    if (!m_exists || !m_exists())
        m_finished = true;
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
    if (m_finished)
        return;
    m_event.Invoke();
    m_finished = true;
}

THolder<CActionBase> Execute(THolder<IDelegate0<void>> delegate)
{
    return CExecuteAction::Create(std::move(delegate));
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
    m_finished = true;
    if (!m_parent)
        return;
    m_parent->AddChild(m_child);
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
    m_component = THolder<CComponent>();
    m_finished = true;
}

} // namespace Core
