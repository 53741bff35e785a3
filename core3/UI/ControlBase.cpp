/*
 * Turns the input manager's per-frame button state into hover, press, release and click calls, and
 * carries input and updates down a tree of child controls. HandleInput serves this control first
 * and its children last, while Update visits the children before OnUpdate, which also runs the
 * tool-tip countdown. Both walks share one cursor that EraseChildEntry keeps valid, so handlers
 * may remove controls during a walk. Parent and child hold each other, so a link has to be broken
 * through RemoveChildControl or Remove.
 */
#include "core3/UI/ControlBase.h"

#include "core3/Animator.h"
#include "core3/Registry/ContainerR.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ToolTip.h"
#include "core3/UI/ToolTipMaker.h"

#include <iterator>
#include <utility>

namespace Core::UI {

namespace {
    // Not owned: an installed maker has to stay alive until another one or null is set.
    IToolTipMaker* g_toolTipMaker = nullptr;
}

void SetToolTipMaker(IToolTipMaker* maker) { g_toolTipMaker = maker; }

// Without an installed maker, tool tips are the tool-tip control's own.
IToolTipMaker* GetToolTipMaker() { return g_toolTipMaker ? g_toolTipMaker : &CToolTip::GetMaker(); }

// The cursor starts at the end so that EraseChildEntry can compare it before the first walk.
CControlBase::CControlBase()
    : m_walk(m_childControls.end())
{
}

CControlBase::~CControlBase() = default;

THolder<CControlBase> CControlBase::KeepAlive()
{
    return THolder<CControlBase>(GetRefCount() > 0 ? this : nullptr);
}

THolder<CComponent> CControlBase::GetSelf() { return THolder<CComponent>(this); }

bool CControlBase::HitTest(const Vector2& point)
{
    const HitRect& r = m_hitRect;
    if (r.xMin == 0.0f && r.xMax == 0.0f && r.yMin == 0.0f && r.yMax == 0.0f)
        return CContainer::HitTest(point);
    // The edges belong to the area: with xMin 10 and xMax 20, both 10 and 20 hit.
    return r.xMin <= point.x && point.x <= r.xMax && r.yMin <= point.y && point.y <= r.yMax;
}

void CControlBase::SetHitRect(float xMin, float xMax, float yMin, float yMax)
{
    m_hitRect = HitRect { xMin, xMax, yMin, yMax };
}

void CControlBase::HandleInput(const Vector2& mousePosition)
{
    if (!m_enabled || !IsVisible())
        return;
    const THolder<CControlBase> self = KeepAlive();
    const Vector2 position = mousePosition; // the caller's value may change under the handlers
    bool over = false;
    // A control nobody holds is tested directly, because GetSelf would wrap it in a temporary
    // holder. An empty GetSelf leaves over false, so a hovered control still gets its leave.
    if (!self) {
        over = HitTest(position);
    } else if (const THolder<CComponent> hit = GetSelf()) {
        over = hit->HitTest(position);
    }

    // The flag changes after the handler, so IsHovered still gives the old state inside
    // OnMouseEnter and OnMouseLeave.
    if (over && !m_hovered) {
        OnMouseEnter();
        m_hovered = true;
    } else if (!over && m_hovered) {
        if (!m_suppressNextLeave)
            OnMouseLeave();
        m_hovered = false;
    }
    // Lasts for one processed call. Calls made while disabled or hidden return earlier and do not
    // use it up.
    m_suppressNextLeave = false;

    const CInputManager& input = CInputManager::Instance();
    if (m_hovered) {
        if (input.WasLeftPressed()) {
            OnMouseDown(position, sf::Mouse::Left);
            m_leftPressedHere = true;
        }
        if (input.WasRightPressed()) {
            OnMouseDown(position, sf::Mouse::Right);
            m_rightPressedHere = true;
        }
    } else {
        if (input.WasLeftPressed())
            OnMouseDownOutside(position, sf::Mouse::Left);
        if (input.WasRightPressed())
            OnMouseDownOutside(position, sf::Mouse::Right);
    }

    // A release over the control of a press that did not start on it raises nothing.
    const auto release = [&](bool released, bool& pressedHere, sf::Mouse::Button button) {
        if (!released)
            return;
        if (pressedHere) {
            if (m_hovered)
                OnMouseUp(position, button);
            else
                OnMouseUpOutside(position, button);
            pressedHere = false;
        } else if (!m_hovered) {
            OnMouseUpOutside(position, button);
        }
    };
    // Releases are handled after presses, so a press and release in the same frame still make a
    // click: the flag was set just above, and OnMouseUp leads to OnClick.
    release(input.WasLeftReleased(), m_leftPressedHere, sf::Mouse::Left);
    release(input.WasRightReleased(), m_rightPressedHere, sf::Mouse::Right);

    // Children are visited wherever the pointer is, so they may lie outside this control's hit
    // area.
    DispatchInput(position);
}

template <class TVisit> void CControlBase::WalkChildControls(const TVisit& visit)
{
    // There is one cursor per control, so a visit must not start another walk on the same control:
    // that walk would run to the end and finish this one too.
    m_walk = m_childControls.begin();
    while (!m_childControls.empty() && m_walk != m_childControls.end()) {
        const THolder<CControlBase> child = *m_walk;
        // A child added during a visit is still reached in this walk, unless the last child is
        // being visited: the cursor then already stands at the end.
        ++m_walk;
        visit(*child);
    }
}

void CControlBase::DispatchInput(const Vector2& mousePosition)
{
    const THolder<CControlBase> self = KeepAlive();
    WalkChildControls([&](CControlBase& child) { child.HandleInput(mousePosition); });
}

void CControlBase::Update(const float& dt)
{
    if (!m_enabled)
        return;
    const THolder<CControlBase> self = KeepAlive();
    const float step = dt;
    WalkChildControls([&](CControlBase& child) { child.Update(step); });
    OnUpdate(step);
}

void CControlBase::OnUpdate(const float& dt)
{
    m_update.Invoke(ThisControl(), dt);
    // Zero means stopped, so a delay of 0 never shows a tool tip. A delay of 0.5 with steps of 0.2
    // goes 0.3, 0.1, -0.1 and shows it on the third update.
    if (m_toolTipCountdown > 0.0f) {
        m_toolTipCountdown -= dt;
        if (m_toolTipCountdown <= 0.0f) {
            m_toolTipCountdown = 0.0f;
            ShowToolTip();
        }
    }
}

void CControlBase::EraseChildEntry(ControlList::iterator entry)
{
    if (m_walk == entry)
        ++m_walk;
    // Released after it has left the list, so its destruction sees a consistent list.
    const THolder<CControlBase> removed = std::move(*entry);
    m_childControls.erase(entry);
}

void CControlBase::AddChildControl(THolder<CControlBase> child)
{
    if (!child || child.Get() == this)
        return;
    const THolder<CControlBase> self = KeepAlive();
    // Leaving the old parent first keeps a child in one list only. Adding it again to the same
    // parent moves it to the end instead of listing it twice.
    if (THolder<CControlBase> parent = child->m_parentControl)
        parent->RemoveChildControl(child);
    m_childControls.push_back(child);
    child->m_parentControl = THolder<CControlBase>(this);
    // Comes last, so attach handlers can already use the parent link, for example through
    // GetOwnerScreen.
    child->OnAttached();
}

void CControlBase::RemoveChildControl(THolder<CControlBase> child)
{
    if (!child)
        return;
    // The child's parent link may hold the last reference on this control.
    const THolder<CControlBase> self = KeepAlive();
    for (auto it = m_childControls.begin(); it != m_childControls.end();) {
        const auto next = std::next(it);
        if (*it == child)
            EraseChildEntry(it);
        it = next;
    }
    if (child->m_parentControl.Get() == this)
        child->m_parentControl = THolder<CControlBase>();
}

THolder<CScreenBase> CControlBase::GetOwnerScreen() const
{
    for (THolder<CControlBase> c = m_parentControl; c; c = c->m_parentControl) {
        // The conversion gives an empty holder for a control that is not a screen, and the climb
        // goes on.
        if (THolder<CScreenBase> screen = c)
            return screen;
    }
    return THolder<CScreenBase>();
}

void CControlBase::Init()
{
    m_initialised = true;
    CContainer::Init();
    // A copy: attaching runs handlers, which may change the scene children.
    const std::list<THolder<CComponent>> children = GetChildren();
    for (const THolder<CComponent>& child : children) {
        if (THolder<CControlBase> control = child)
            AddChildControl(control);
    }
    // A virtual call, made after the children are registered, so a derived control applies its own
    // look to a complete tree.
    SetEnabled(m_enabled);
}

void CControlBase::Remove(bool force)
{
    const THolder<CControlBase> self = KeepAlive();
    // Raised before anything is taken apart, so closed handlers still find the parent, the
    // children and the shown tool tip.
    OnClosed();
    if (m_parentControl) {
        const THolder<CControlBase> parent = m_parentControl;
        if (self)
            parent->RemoveChildControl(self);
        m_parentControl = THolder<CControlBase>();
    }
    CContainer::Remove(force);
    // Takes the front entry each time because a child's Remove normally erases its own entry
    // through the parent link. The check afterwards erases an entry that is still there, so the
    // loop moves on.
    while (!m_childControls.empty()) {
        const THolder<CControlBase> first = m_childControls.front();
        first->Remove(false);
        if (!m_childControls.empty() && m_childControls.front() == first)
            RemoveChildControl(first);
    }
    if (m_shownToolTip) {
        const THolder<CControlBase> toolTip = m_shownToolTip;
        m_shownToolTip = THolder<CControlBase>();
        toolTip->Remove(false);
    }
    m_toolTipFactory = THolder<IContainerR>();
    m_attached.Clear();
    m_closed.Clear();
    m_mouseEnter.Clear();
    m_mouseLeave.Clear();
    m_mouseDown.Clear();
    m_mouseUp.Clear();
    m_click.Clear();
    m_update.Clear();
}

void CControlBase::OnAttached() { m_attached.Invoke(ThisControl()); }

void CControlBase::OnClosed() { m_closed.Invoke(ThisControl()); }

void CControlBase::OnMouseEnter()
{
    m_mouseEnter.Invoke(ThisControl());
    // Armed after the event, so an enter handler can call SetToolTip and have it count for this
    // hover.
    SetToolTipHover(true);
}

void CControlBase::OnMouseLeave()
{
    SetToolTipHover(false);
    m_mouseLeave.Invoke(ThisControl());
}

void CControlBase::OnMouseDown(const Vector2& position, sf::Mouse::Button button)
{
    m_mouseDown.Invoke(ThisControl(), position, button);
}

void CControlBase::OnMouseDownOutside(const Vector2& position, sf::Mouse::Button button)
{
    m_mouseDownOutside.Invoke(ThisControl(), position, button);
}

void CControlBase::OnMouseUp(const Vector2& position, sf::Mouse::Button button)
{
    m_mouseUp.Invoke(ThisControl(), position, button);
    OnClick(position, button);
}

void CControlBase::OnMouseUpOutside(const Vector2& position, sf::Mouse::Button button)
{
    m_mouseUpOutside.Invoke(ThisControl(), position, button);
    OnClickOutside(position, button);
}

void CControlBase::OnClick(const Vector2& position, sf::Mouse::Button button)
{
    m_click.Invoke(ThisControl(), position, button);
}

void CControlBase::OnClickOutside(const Vector2& position, sf::Mouse::Button button)
{
    m_clickOutside.Invoke(ThisControl(), position, button);
}

void CControlBase::SetEnabled(bool enabled)
{
    // The children keep their own enabled flags; they stop because this control's Update and
    // HandleInput return early.
    m_enabled = enabled;
    if (enabled)
        return;
    SetToolTipHover(false);
    // A copy, since removing a tool tip raises its closed event, whose handlers may change the
    // list.
    const ControlList children = m_childControls;
    for (const THolder<CControlBase>& child : children)
        child->SetToolTipHover(false);
    m_suppressNextLeave = true;
}

void CControlBase::SetToolTip(
    THolder<IContainerR> factory, const std::wstring& text, float delay, float fadeTime, int placement)
{
    // A countdown already running keeps its old delay but ends with the new factory and text,
    // which ShowToolTip reads only then.
    m_toolTipFactory = std::move(factory);
    m_toolTipText = text;
    m_toolTipDelay = delay;
    m_toolTipFadeTime = fadeTime;
    m_toolTipPlacement = placement;
}

void CControlBase::SetToolTipHover(bool hovered)
{
    if (hovered) {
        if (m_toolTipFactory)
            m_toolTipCountdown = m_toolTipDelay;
        return;
    }
    m_toolTipCountdown = 0.0f;
    if (m_shownToolTip) {
        // The member is emptied before Remove, so a nested call from the tool tip's closed
        // handlers finds nothing left to remove.
        const THolder<CControlBase> toolTip = m_shownToolTip;
        m_shownToolTip = THolder<CControlBase>();
        toolTip->Remove(false);
    }
}

void CControlBase::ShowToolTip()
{
    SetToolTipHover(false);
    IToolTipMaker* maker = GetToolTipMaker();
    if (!m_toolTipFactory || !maker)
        return;
    // The tool tip lives in a screen; a control outside any screen's control tree shows none.
    const THolder<CScreenBase> screen = GetOwnerScreen();
    if (!screen)
        return;
    const THolder<CControlBase> toolTip
        = maker->Create(m_toolTipFactory, screen, m_toolTipText, 0.0f, m_toolTipFadeTime);
    if (!toolTip)
        return;
    // Stored before the event, so a handler that ends the hover can already take the tool tip
    // away; the local holder keeps it valid for SetText.
    m_shownToolTip = toolTip;
    maker->SetPlacement(*toolTip, m_toolTipPlacement);
    std::wstring text = maker->GetText(*toolTip);
    m_toolTip.Invoke(ThisControl(), toolTip, text);
    maker->SetText(*toolTip, text);
}

void CControlBase::PlayStateClip1()
{
    if (THolder<CAnimator> animator = GetAnimator())
        animator->SetSpeed(1.0f);
}

void CControlBase::PlayStateClip3()
{
    if (THolder<CAnimator> animator = GetAnimator())
        animator->SetSpeed(1.0f);
}

void CControlBase::PlayStateClip5()
{
    if (THolder<CAnimator> animator = GetAnimator())
        animator->SetSpeed(1.0f);
}

// The paired clip sets the segment up when nothing plays; a playing clip turns back where it is.
void CControlBase::PlayStateClip2()
{
    const THolder<CAnimator> animator = GetAnimator();
    if (!animator)
        return;
    // Caught at time 0.3, a playing clip gets 0.3 as its end and runs back from there instead of
    // jumping to the full end.
    if (!animator->IsPlaying())
        PlayStateClip1();
    else
        animator->SetEndTime(animator->GetTime());
    // Must follow PlayStateClip1, which sets the speed to 1 and would undo the reversal.
    animator->SetSpeed(-1.0f);
    animator->Play();
}

void CControlBase::PlayStateClip4()
{
    const THolder<CAnimator> animator = GetAnimator();
    if (!animator)
        return;
    // Same scheme with clip 3 as the partner; the call is virtual, so an override supplies the
    // segment.
    if (!animator->IsPlaying())
        PlayStateClip3();
    else
        animator->SetEndTime(animator->GetTime());
    animator->SetSpeed(-1.0f);
    animator->Play();
}

} // namespace Core::UI
