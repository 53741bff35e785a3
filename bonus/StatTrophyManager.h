#pragma once
// The trophy and statistics manager: counts the player's statistics and awards the trophy steps they
// reach.
//
// Minimal stand-in, to be completed with the trophies and achievements: it only adds to the current
// profile's statistic counter (when the profile has a counter of that number) and awards nothing.

class CStatTrophyManager {
public:
    static CStatTrophyManager& Instance();

    // Adds 1 to the counter of that statistic. Returns the reward of the trophy steps reached: 0 here.
    int IncrementStat(int statistic);
    // Adds the amount (its whole part) to the counter of that statistic. Returns the reward: 0 here.
    int AddStatValue(int statistic, float amount);
    // Counts one occurrence of the achievement event (the profile's counter of that event, when it has
    // one). Returns the reward: 0 here.
    int OnStatEvent(int event);
    // Counts the achievement event with an amount (its whole part). Awards nothing here.
    void OnStatEventAmount(int event, float amount);
    // Checks the requirements of the achievement of that event: nothing to award here.
    void CheckAchievement(int event);
};
