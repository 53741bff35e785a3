#pragma once
// The reward dialog at the end of a won minigame level: it shows the reward, pays it into the current
// profile and counts the win statistics; its continue answer raises the continue event, its other
// answer closes it with result 3 (play the level again).
//
// Minimal stand-in, to be completed with the story's reward screen: it is the yes/no confirmation
// dialog with the reward written into its text (yes continues, no plays again), and pays only the
// reward amount in coins.

#include "app/MinigameLevels.h"
#include "core3/Event.h"
#include "screens/ConfirmScreen.h"

#include <string>

class CRewardScreen : public CConfirmScreen {
public:
    using ContinueEvent = Core::CEvent2<std::string, int>;

    CRewardScreen();
    ~CRewardScreen() override;

    void OnAttached() override;
    // Shows the reward (value8 of the record) and pays it; without statisticsCounted it counts the win
    // statistics 28, 29, 30 and event 0, and for a level solved before also 33, 34 and event 2.
    void Setup(const AD::MinigameLevelCommonData& record, bool solvedBefore, bool statisticsCounted);
    ContinueEvent& GetContinueEvent() { return m_continue; }
    int GetShownReward() const { return m_reward; }

    // Continue: raises the continue event; the owner closes the dialog.
    void OnYes(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button) override;
    // Play again: result 3, closes.
    void OnNo(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button) override;

private:
    ContinueEvent m_continue;
    int m_reward = 0;
    bool m_continued = false;
};
