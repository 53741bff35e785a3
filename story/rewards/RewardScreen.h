#pragma once
// The window that opens over a minigame when the player has won a level: it shows what the level paid
// (coins, gems and an unlocked prize), pays it into the current profile at once, counts the win in the
// trophy statistics and waits for one click anywhere on it, which it reports through resultEvent. The
// minigame screen owns it: it opens it, fills it with SetReward and takes it away after the click.

#include "anims/story/RewardWindow.h"
#include "app/MinigameLevels.h"
#include "core3/Event.h"
#include "sfgfx/Mouse.h"

#include <string>

// The reward record of a minigame level: the five gem amounts (value1 to value5, in the order of the
// profile's five reward balances), the prize number (value7), the coins (value8) and the key of the
// prize's text in the group "Minigames" (text2, empty when none). The other fields are copied only.
// value8 is paid as coins, not puzzle tokens: the minigame host fills it with the level's coin reward,
// the minigames add their bonus coins to it, and the window shows it beside its big coin ("icon0").
// Paid as tokens, a won level would give tens of the tokens that each level costs one of.
using MinigameReward = AD::MinigameLevelCommonData;

class CRewardScreen : public Anims::CRewardWindow {
public:
    using ResultEvent = Core::CEvent2<std::string, int>;

    // A new window, built and initialised, shown nowhere yet.
    static Core::THolder<CRewardScreen> Create();

    CRewardScreen();
    ~CRewardScreen() override;

    // Plays "Puzz_reward", centres the window on the design screen at depth 3000, listens to clicks on
    // the whole window and hides the reward rows.
    void OnAttached() override;
    // Scales the window to 1.04 on a display of the design aspect and to 1.0 on any other, whenever the
    // answer differs from the one remembered for all reward windows of the run.
    void OnUpdate(const float& dt) override;

    // Shows the reward, counts the win statistics unless the host counts them itself (and for a level
    // solved before also the repeat statistics) and pays the reward into the current profile.
    void SetReward(MinigameReward reward, bool solvedBefore, bool hostCountsStats);
    const MinigameReward& GetReward() const { return reward; }

    // Saves the settings, answers Yes and raises resultEvent with the prize key and number (an empty
    // key and -1 without a prize); only the first click counts.
    void OnClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);

    // Handlers receive (prize key, prize number), or (empty text, -1) for a reward without a prize.
    ResultEvent resultEvent;

private:
    void HideRewardRows();
    MinigameReward reward;
    bool m_clicked = false;
};
