/*
 * Turns pointer and hot-key input into state clips and a delayed click. A release passes through
 * the control's mouse-up handling and starts a countdown, which Update runs down before calling
 * the base OnClick with the stored position and button. The button's own OnClick is empty so that
 * the release itself raises no click. Hot keys take the same path by calling OnMouseDown and
 * OnMouseUp.
 */
#include "core3/UI/Button.h"

#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/UI/InputManager.h"

namespace Core::UI {

namespace {
    using HotKeyDelegate = CMethodDelegate1<CButton, void, sf::Keyboard::Key>;
}

CButton::CButton() = default;

CButton::~CButton()
{
    // A button let go without being removed must not leave a handler on a destroyed object.
    UnsubscribeHotKeys();
}

void CButton::SubscribeHotKeys()
{
    // Keeps the handler from being added twice, which could press the button twice for one key.
    if (m_hotKeysSubscribed)
        return;
    CInputManager::Instance().GetKeyDownDelegates().Add(HotKeyDelegate::Create(this, &CButton::OnHotKey));
    m_hotKeysSubscribed = true;
}

void CButton::UnsubscribeHotKeys()
{
    if (!m_hotKeysSubscribed)
        return;
    CInputManager::Instance().GetKeyDownDelegates().Remove(HotKeyDelegate::Create(this, &CButton::OnHotKey));
    m_hotKeysSubscribed = false;
}

void CButton::OnAttached() { CControlBase::OnAttached(); }

void CButton::OnMouseEnter()
{
    PlayStateClip1();
    CControlBase::OnMouseEnter();
}

void CButton::OnMouseLeave()
{
    PlayStateClip2();
    CControlBase::OnMouseLeave();
}

void CButton::OnMouseDown(const Vector2& position, sf::Mouse::Button button)
{
    PlayStateClip3();
    CControlBase::OnMouseDown(position, button);
}

void CButton::OnMouseUp(const Vector2& position, sf::Mouse::Button button)
{
    // Copied because handlers run below could change or destroy what the reference points to.
    const Vector2 p = position;
    PlayStateClip4();
    CControlBase::OnMouseUp(p, button);
    // A second release within 0.1 s restarts the countdown and replaces the stored position, so
    // the two give one click.
    m_clickDelay = kClickDelay;
    m_clickPosition = p;
    m_clickButton = button;
}

void CButton::OnClick(const Vector2&, sf::Mouse::Button) { }

void CButton::SetEnabled(bool enabled)
{
    CControlBase::SetEnabled(enabled);
    if (enabled) {
        if (THolder<CAnimator> animator = GetAnimator())
            animator->SetProgress(0.0f);
        return;
    }
    if (GetLeaveOnDisable()) {
        // Cleared directly, without OnMouseLeave, so only the leave clip plays and the control's
        // leave handling does not run.
        m_hovered = false;
        PlayStateClip2();
    } else {
        PlayStateClip5();
    }
}

void CButton::Update(const float& dt)
{
    // A click handler may let go of the button; this reference keeps it alive to the end of the
    // update.
    const THolder<CControlBase> self = KeepAlive();
    const float step = dt;
    CControlBase::Update(step);
    if (m_clickDelay > 0.0f) {
        m_clickDelay -= step;
        if (m_clickDelay <= 0.0f) {
            // Reset before the click, so a new countdown started by a handler is not overwritten.
            // With steps of 0.03 s the click comes in the fourth update, when 0.01 falls to -0.02.
            m_clickDelay = 0.0f;
            CControlBase::OnClick(m_clickPosition, m_clickButton);
        }
    }
}

void CButton::OnClosed()
{
    CControlBase::OnClosed();
    UnsubscribeHotKeys();
}

void CButton::AddHotKey(sf::Keyboard::Key key)
{
    if (m_hotKeys.empty())
        SubscribeHotKeys();
    m_hotKeys.insert(key);
}

void CButton::RemoveHotKey(sf::Keyboard::Key key)
{
    m_hotKeys.erase(key);
    if (m_hotKeys.empty())
        UnsubscribeHotKeys();
}

void CButton::ClearHotKeys()
{
    m_hotKeys.clear();
    UnsubscribeHotKeys();
}

void CButton::OnHotKey(sf::Keyboard::Key key)
{
    if (!m_hotKeys.contains(key) || !IsEnabled())
        return;
    const THolder<CControlBase> self = KeepAlive();
    const Vector2 origin(0.0f, 0.0f);
    OnMouseDown(origin, sf::Mouse::Left);
    OnMouseUp(origin, sf::Mouse::Left);
}

void CButton::PlayPressClip() { PlayStateClip3(); }

void CButton::PlayReleaseClip() { PlayStateClip4(); }

void CButton::SetTag(int tag) { m_tag = tag; }

int CButton::GetTag() { return m_tag; }

void CButton::ClearSounds()
{
    m_hoverSound.clear();
    m_pressSound.clear();
}

} // namespace Core::UI
