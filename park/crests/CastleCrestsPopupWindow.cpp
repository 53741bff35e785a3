/*
 * Wires up the panel's five crest buttons and turns hovering and clicking into glow, lock hints
 * and a reported choice. Attaching fills the button list, and a button's place in that list is the
 * index that links it to its achievement title and its lock state. Hovering then either moves the
 * one shared glow or creates a hint popup that follows the pointer on every update. A click on an
 * available crest sends its number through the chosen event and closes the window, and the closing
 * flag keeps the closing transition from being queued twice.
 */
#include "park/crests/CastleCrestsPopupWindow.h"

#include "anims/park/UnlockWithKey.h"
#include "anims/park/GlowCrestButton.h"
#include "anims/story/CrestButton0.h"
#include "anims/story/CrestButton1.h"
#include "anims/story/CrestButton2.h"
#include "anims/story/CrestButton3.h"
#include "anims/story/CrestButton4.h"
#include "anims/story/CrestLockedPopup.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/InputManager.h"

namespace {

// Order matters: entry i names the title for crest button i and completes its text key, so it must
// match the order in which OnAttached lists the buttons.
const wchar_t* const kTitles[] = { L"Puzzler", L"Achiever", L"Adventurer", L"Cartographer", L"Tasker" };
constexpr int kCrestCount = 5;

using HoverCall = Core::CMethodDelegate1<CCastleCrestsPopupWindow, void, Core::THolder<Core::UI::CControlBase>>;
using ClickCall = Core::CMethodDelegate3<CCastleCrestsPopupWindow, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;

// A crest counts as available only when no next goal text is left for its title. A negative index,
// as IndexOf returns for an unknown button, counts as locked.
bool IsLocked(int index) { return index < 0 || !GetNextAchievementGoalText(index).empty(); }

} // namespace

Core::THolder<CCastleCrestsPopupWindow> CCastleCrestsPopupWindow::Create()
{
    const Core::THolder<CCastleCrestsPopupWindow> window(new CCastleCrestsPopupWindow());
    window->Init();
    return window;
}

CCastleCrestsPopupWindow::CCastleCrestsPopupWindow() = default;

CCastleCrestsPopupWindow::~CCastleCrestsPopupWindow()
{
    m_glow = {};
    m_buttons.clear();
    m_lockedPopup = {};
    m_lockedButton = {};
    m_hovered = {};
}

void CCastleCrestsPopupWindow::OnAttached()
{
    Anims::CCastleCrestPanel::OnAttached();
    SetPosition(840.0f, 525.0f);
    m_buttons = { GetCrestButton0(), GetCrestButton1(), GetCrestButton2(), GetCrestButton3(), GetCrestButton4() };
    m_glow = Anims::CGlowCrestButton::New();
    m_glow->SetVisible(false);
    AddChild(m_glow);
    m_glow->SetDepth(GetDepth() + 100);
    for (int i = 0; i < kCrestCount; ++i) {
        const Core::THolder<Core::UI::CControlBase> button = m_buttons[static_cast<std::size_t>(i)].Cast<Core::UI::CControlBase>();
        if (!button)
            continue;
        button->GetMouseEnterEvent().Add(HoverCall::Create(this, &CCastleCrestsPopupWindow::OnCrestMouseEnter));
        button->GetMouseLeaveEvent().Add(HoverCall::Create(this, &CCastleCrestsPopupWindow::OnCrestMouseLeave));
        // Lock state is read once, here, for the button's looks and click handler. A locked button
        // gets no click handler at all, which is why OnCrestClick does not test the lock again.
        // Only the button's first child is dimmed, so the padlock, added beside it, keeps its full
        // opacity.
        if (IsLocked(i)) {
            if (!button->GetChildren().empty())
                button->GetChildren().front()->SetOpacity(0.5f);
            const Core::THolder<Anims::CUnlockWithKey> padlock = Anims::CUnlockWithKey::New();
            padlock->SetPosition(4.0f, 15.0f);
            padlock->SetScale(0.5f, 0.5f);
            button->AddChild(padlock);
            padlock->SetDepth(button->GetDepth() + 100);
        } else {
            button->GetClickEvent().Add(ClickCall::Create(this, &CCastleCrestsPopupWindow::OnCrestClick));
        }
    }
}

int CCastleCrestsPopupWindow::IndexOf(const ControlHolder& button) const
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (Core::THolder<Core::CContainer>(button) == m_buttons[i])
            return static_cast<int>(i);
    return -1;
}

void CCastleCrestsPopupWindow::OnCrestMouseEnter(ControlHolder button)
{
    // Covers an enter event that arrives before the leave event of the previous button, so that
    // two hints are not shown together.
    if (m_lockedPopup && Core::THolder<Core::CContainer>(button) != m_lockedButton)
        m_lockedPopup->Remove(false);
    const int index = IndexOf(button);
    if (index < 0)
        return;
    if (IsLocked(index)) {
        const Core::THolder<Anims::CCrestLockedPopup> popup = Anims::CCrestLockedPopup::New();
        // The key is built from the title, so index 2 looks up "Achievements.Adventurer".
        if (const Core::THolder<Core::CLabel> text = popup->GetTrophieText())
            text->SetText(Core::GetText(Core::Format(std::wstring(L"Achievements.{0}"), std::wstring(kTitles[index]))));
        button->AddChild(popup);
        popup->SetPosition(60.0f, -60.0f);
        popup->SetDepth(10000);
        m_lockedPopup = popup;
        m_lockedButton = button;
        return;
    }
    m_hovered = button;
    m_glow->SetVisible(true);
    m_glow->SetPosition(button->GetPosition());
}

void CCastleCrestsPopupWindow::OnCrestMouseLeave(ControlHolder button)
{
    const Core::THolder<Core::CContainer> left(button);
    if (m_lockedPopup && m_lockedButton == left)
        m_lockedPopup->Remove(false);
    // The glow goes out only if the button being left is the one it marks. If the pointer's entry
    // to B is reported before its exit from A, m_hovered is already B and the glow stays on.
    if (m_hovered && m_hovered == left) {
        m_glow->SetVisible(false);
        m_hovered = {};
    }
}

void CCastleCrestsPopupWindow::OnUpdate(const float& dt)
{
    Anims::CCastleCrestPanel::OnUpdate(dt);
    if (m_lockedPopup && m_lockedButton) {
        // The hint is a child of the locked button, so the pointer must be converted to that
        // button's coordinates first. A local pointer of (30, 40) puts the hint at (50, 20).
        const Core::Vector2 local = m_lockedButton->GlobalToLocal(Core::CInputManager::Instance().m_mousePosition);
        m_lockedPopup->SetPosition(local.x + 20.0f, local.y - 20.0f);
    }
}

void CCastleCrestsPopupWindow::OnCrestClick(ControlHolder button, const Core::Vector2&, sf::Mouse::Button)
{
    const int index = IndexOf(button);
    if (index < 0 || m_closing)
        return;
    // Indexes start at 0 and crest numbers at 1, so the third button reports 3. The event goes out
    // before the window starts to close.
    m_chosen.Invoke(index + 1);
    Close();
}

void CCastleCrestsPopupWindow::OnClickOutside(const Core::Vector2& position, sf::Mouse::Button button)
{
    Anims::CCastleCrestPanel::OnClickOutside(position, button);
    Close();
}

void CCastleCrestsPopupWindow::Close()
{
    if (m_closing)
        return;
    m_closing = true;
    GetTransitionWorker().QueueTransition(GetSelfScreen(), GetParentScreen(), CNothingEffect::Create(), true, false);
}
