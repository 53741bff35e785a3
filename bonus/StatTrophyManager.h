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
};
