/*
 * Extends the confirmation dialog into a reward dialog. Setup writes the reward into the text and
 * pays it at once, before the player answers; m_continued then lets only the first answer through,
 * whichever button it comes from.
 */
#include "story/RewardScreen.h"

#include "anims/menus/ButtonBase1.h"
#include "anims/menus/RedButton.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Label.h"
#include "core3/TextTable.h"

CRewardScreen::CRewardScreen() = default;
CRewardScreen::~CRewardScreen() = default;

void CRewardScreen::OnAttached()
{
    CConfirmScreen::OnAttached();
    GetYesButton()->GetLabel()->SetText(Core::GetTextByKey(L"btnContinue", L"UI"));
    GetNoButton()->GetLabel()->SetText(Core::GetTextByKey(L"btnRetry", L"UI"));
}

// Call it once per dialog: each call appends another line and pays again. A value8 of 50 adds the
// line "+50" and 50 coins, even when the statistics are already counted.
void CRewardScreen::Setup(const AD::MinigameLevelCommonData& record, bool solvedBefore, bool statisticsCounted)
{
    m_reward = record.value8;
    const std::wstring text = GetText()->GetText();
    GetText()->SetText(text + L"\n+" + std::to_wstring(m_reward));
    CProfileManager::Instance().GetCurrentProfile().coins += static_cast<float>(m_reward);
    if (statisticsCounted)
        return;
    CStatTrophyManager& trophies = CStatTrophyManager::Instance();
    for (int statistic : { 28, 29, 30 })
        trophies.AddStatValue(statistic, 1.0f);
    trophies.OnStatEvent(0);
    if (solvedBefore) {
        trophies.AddStatValue(33, 1.0f);
        trophies.AddStatValue(34, 1.0f);
        trophies.OnStatEvent(2);
    }
}

void CRewardScreen::OnYes(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    if (m_continued)
        return;
    // Set before the event is raised, so a handler that leads back here cannot raise it twice.
    m_continued = true;
    m_continue.Invoke(std::string(), m_reward);
}

void CRewardScreen::OnNo(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    if (m_continued)
        return;
    m_continued = true;
    Answer(Core::UI::DialogResult::No);
}
