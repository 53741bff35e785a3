/*
 * Keeps the pop-up in step with the obstacle it stands over and with the profile's
 * obstacleBeingCleared. SetObstacle picks what is shown and sets m_allowed and m_clearing, pointer
 * moves maintain m_hovered, and StartClearing acts only when both m_hovered and m_allowed are set.
 * Update then animates the text for as long as m_clearing holds. Since the profile is read only in
 * SetObstacle, it has to be called again after the obstacle being cleared changes.
 */
#include "park/obstacles/ParkObstaclePopupWindow.h"

#include "anims/menus/ButtonBase1.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/TextTable.h"

namespace {
constexpr float kDotStep = 0.5f;
PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }
} // namespace

Core::THolder<CParkObstaclePopupWindow> CParkObstaclePopupWindow::Create()
{
    const Core::THolder<CParkObstaclePopupWindow> popup(new CParkObstaclePopupWindow());
    popup->Init();
    if (const Core::THolder<Anims::CButtonBase1> button = popup->GetClearButton())
        if (const Core::THolder<Core::CLabel> label = button->GetLabel())
            label->SetTextById(L"UI.ClearingObstacle");
    return popup;
}

CParkObstaclePopupWindow::CParkObstaclePopupWindow() = default;

CParkObstaclePopupWindow::~CParkObstaclePopupWindow() { m_worker.ClearActions(); }

// A negative obstacleBeingCleared means that none is in progress. With -1 stored, obstacle 5 gets
// the button unless gloves are missing; with 5 stored it shows the clearing text, and with 3
// stored the busy text.
void CParkObstaclePopupWindow::SetObstacle(int obstacle)
{
    m_clearing = false;
    m_obstacle = obstacle;
    const Core::THolder<Anims::CButtonBase1> button = GetClearButton();
    const Core::THolder<Core::CLabel> text = GetClearingText();
    const int busy = Profile().obstacleBeingCleared;
    if (busy < 0) {
        m_allowed = true;
        if (button) {
            button->SetVisible(true);
            if (const Core::THolder<Core::CLabel> label = button->GetLabel())
                label->SetText(Core::GetText(L"UI.ClearObstacle"));
        }
        if (text)
            text->SetVisible(false);
        const auto& obstacles = g_gameDatabase.parkMap.obstacles;
        // An index outside the obstacle table counts as needing no gloves, so -1 never reads the
        // table.
        const bool gloves = obstacle >= 0 && static_cast<std::size_t>(obstacle) < obstacles.size()
            && obstacles[static_cast<std::size_t>(obstacle)].needsGloves;
        if (gloves && !Profile().hasGloves) {
            if (button)
                button->SetVisible(false);
            if (text) {
                text->SetVisible(true);
                text->SetTextById(L"UI.NeedGlovesForObstacle");
            }
            m_allowed = false;
        }
        return;
    }
    m_clearing = busy == obstacle;
    m_allowed = false;
    if (button)
        button->SetVisible(false);
    if (text) {
        text->SetTextById(m_clearing ? L"UI.ClearingObstacle" : L"UI.TheoBusy");
        text->SetVisible(true);
    }
}

void CParkObstaclePopupWindow::OnPointerMove(const Core::Vector2& position)
{
    const Core::THolder<Core::CSprite> mask = GetButtonMask();
    const bool over = mask && mask->HitTest(position);
    const Core::THolder<Anims::CButtonBase1> button = GetClearButton();
    // The button hears only about changes: one enter when the pointer comes over the mask and one
    // leave when it goes, however many moves lie between. A missing mask counts as not over.
    if (!m_hovered && over) {
        m_hovered = true;
        if (button)
            button->OnMouseEnter();
    } else if (m_hovered && !over) {
        m_hovered = false;
        if (button)
            button->OnMouseLeave();
    }
}

void CParkObstaclePopupWindow::EndHover()
{
    if (!m_hovered)
        return;
    if (const Core::THolder<Anims::CButtonBase1> button = GetClearButton())
        button->OnMouseLeave();
    m_hovered = false;
}

void CParkObstaclePopupWindow::StartClearing()
{
    if (!m_hovered || !m_allowed)
        return;
    // Only the profile and the visibility change here; m_allowed and m_clearing keep their values
    // until the next SetObstacle.
    Profile().obstacleBeingCleared = m_obstacle;
    SetVisible(false);
}

void CParkObstaclePopupWindow::Update(const float& dt)
{
    m_worker.UpdateActions(dt);
    if (!IsVisible() || !m_clearing)
        return;
    if (const Core::THolder<Core::CLabel> text = GetClearingText())
        text->SetText(Core::GetText(L"UI.ClearingObstacle") + std::wstring(static_cast<std::size_t>(m_dots), L'.'));
    m_dotTime += dt;
    // The surplus time is dropped: with frames of 0.2 s the step comes on the third frame, at 0.6
    // s, and counting restarts from 0. The text was set above, so the new number of dots shows on
    // the next update.
    if (m_dotTime > kDotStep) {
        m_dots = (m_dots + 1) % 4;
        m_dotTime = 0.0f;
    }
}
