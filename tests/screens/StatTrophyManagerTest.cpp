// The statistics counting of the trophy manager on the current profile.

#include "bonus/StatTrophyManager.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(StatTrophyManager, CountsIntoTheProfilesCountersAndIgnoresNumbersItHasNoCounterFor)
{
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const std::vector<int32_t> saved = profile.statisticCounters;
    profile.statisticCounters.assign(53, 0);
    CStatTrophyManager& manager = CStatTrophyManager::Instance();

    manager.IncrementStat(50);
    manager.IncrementStat(50);
    manager.AddStatValue(20, 75.9f);
    manager.IncrementStat(53);
    manager.IncrementStat(-1);
    manager.AddStatValue(7, -2.0f);

    std::vector<int32_t> expected(53, 0);
    expected[50] = 2;
    expected[20] = 75;
    expected[7] = -2;
    EXPECT_EQ(profile.statisticCounters, expected);
    profile.statisticCounters = saved;
}

} // namespace
