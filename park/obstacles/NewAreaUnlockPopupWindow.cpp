/*
 * Fills the pop-up from the current profile when it is attached and guards its closing: OnShown
 * starts a clock, OnUpdate runs it until closing is allowed, and OnClick then queues the way back
 * to the parent screen. SetMode is separate from this and only switches which parts are visible.
 */
#include "park/obstacles/NewAreaUnlockPopupWindow.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"

namespace {
constexpr int kArcadeZoneMode = 1;
constexpr float kClosableAfter = 1.0f;
} // namespace

Core::THolder<CNewAreaUnlockPopupWindow> CNewAreaUnlockPopupWindow::Create()
{
    const Core::THolder<CNewAreaUnlockPopupWindow> popup(new CNewAreaUnlockPopupWindow());
    popup->Init();
    return popup;
}

CNewAreaUnlockPopupWindow::CNewAreaUnlockPopupWindow() = default;
CNewAreaUnlockPopupWindow::~CNewAreaUnlockPopupWindow() = default;

void CNewAreaUnlockPopupWindow::SetMode(int mode)
{
    m_mode = mode;
    // Only mode 1 swaps the upgrade parts for the arcade label; any other value, such as 0 or
    // 1000, shows the upgrades.
    const bool arcade = mode == kArcadeZoneMode;
    if (const auto list = GetUpgradesList())
        list->SetVisible(!arcade);
    if (const auto label = GetUpgradesLabel())
        label->SetVisible(!arcade);
    if (const auto icon = GetUpgradesIcon())
        icon->SetVisible(!arcade);
    if (const auto label = GetArcadeZoneLabel())
        label->SetVisible(arcade);
}

void CNewAreaUnlockPopupWindow::OnAttached()
{
    Anims::CNewAreaUnlockedPopup::OnAttached();
    SetPosition(840.0f, 525.0f);
    const PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const Core::THolder<Core::CLabel> levels = GetLevelsList();
    const Core::THolder<Core::CLabel> upgrades = GetUpgradesList();
    if (levels)
        levels->SetText(profile.unlockSummary1);
    if (upgrades)
        upgrades->SetText(profile.unlockSummary2);
    const std::wstring nothing = Core::GetText(L"UI.NoNewUlockable");
    // Each list falls back by itself, so one can show its summary while the other says there is
    // nothing new.
    if (upgrades && profile.unlockSummary2.empty())
        upgrades->SetText(nothing);
    if (levels && profile.unlockSummary1.empty())
        levels->SetText(nothing);
}

void CNewAreaUnlockPopupWindow::OnShown()
{
    Anims::CNewAreaUnlockedPopup::OnShown();
    m_shownTime = 0.0f;
}

void CNewAreaUnlockPopupWindow::OnUpdate(const float& dt)
{
    Anims::CNewAreaUnlockedPopup::OnUpdate(dt);
    // The time is -1 until OnShown sets it to 0, so frames before that do not count towards the
    // second.
    if (m_shownTime < 0.0f || m_closable)
        return;
    m_shownTime += dt;
    if (m_shownTime >= kClosableAfter)
        m_closable = true;
}

void CNewAreaUnlockPopupWindow::OnClick(const Core::Vector2& position, sf::Mouse::Button button)
{
    Anims::CNewAreaUnlockedPopup::OnClick(position, button);
    if (!m_closable || m_closing)
        return;
    // Set before the transition is queued, so a second click while the pop-up is leaving cannot
    // queue another.
    m_closing = true;
    GetTransitionWorker().QueueTransition(GetSelfScreen(), GetParentScreen(), CNothingEffect::Create(), true, false);
}
