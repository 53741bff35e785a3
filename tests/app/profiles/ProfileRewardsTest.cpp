// Opening a hidden-object scene and adding a reward, on a profile of the test's own.

#include "app/profiles/ProfileRewards.h"

#include "app/Profile.h"

#include <gtest/gtest.h>

namespace {

TEST(ProfileRewards, UnlockSceneOpensOnceAndCountsOnce)
{
    PlayerProfile p;
    p.sceneTable[L"Lighthouse"].SceneName = L"Lighthouse";
    UnlockScene(p, L"Lighthouse");
    const AD::HOLocationData& scene = p.sceneTable[L"Lighthouse"];
    EXPECT_TRUE(scene.IsOpened);
    EXPECT_TRUE(scene.IsActive);
    EXPECT_TRUE(scene.IsNew);
    EXPECT_TRUE(scene.secondFlag);
    EXPECT_EQ(p.statistics.values[32], 1);

    // Already opened: nothing changes, not even a cleared new flag.
    p.sceneTable[L"Lighthouse"].IsNew = false;
    UnlockScene(p, L"Lighthouse");
    EXPECT_FALSE(p.sceneTable[L"Lighthouse"].IsNew);
    EXPECT_EQ(p.statistics.values[32], 1);

    // An empty name does nothing; an unknown one gets a record of its own name.
    UnlockScene(p, L"");
    EXPECT_FALSE(p.sceneTable.contains(L""));
    UnlockScene(p, L"Attic");
    EXPECT_EQ(p.sceneTable[L"Attic"].SceneName, L"Attic");
    EXPECT_TRUE(p.sceneTable[L"Attic"].IsOpened);
    EXPECT_EQ(p.statistics.values[32], 2);
}

TEST(ProfileRewards, ACountedRewardAlsoGoesToTheTotals)
{
    const struct {
        bool counted;
        int32_t total;
        std::vector<int16_t> perKind;
    } cases[] = {
        { true, 3, { 1, 0, 0, 0, 2 } },
        { false, 0, { 0, 0, 0, 0, 0 } },
    };
    for (const auto& c : cases) {
        PlayerProfile p;
        p.rewardBalances = { 10, 10, 10, 10, 10 };
        p.shortLists[4] = std::vector<int16_t>(5, 0);
        AddRewardToProfile(p, ProfileReward { { 1, 0, 0, 0, 2 }, c.counted });
        EXPECT_EQ(p.rewardBalances, (std::array<int32_t, 5> { 11, 10, 10, 10, 12 })) << c.counted;
        EXPECT_EQ(p.statistics.values[12], c.total) << c.counted;
        EXPECT_EQ(p.shortLists[4], c.perKind) << c.counted;
    }
}

TEST(ProfileRewards, PerKindTotalsWrapAtSixteenBits)
{
    PlayerProfile p;
    p.shortLists[4] = { 32767, 0, 0, 0, 0 };
    AddRewardToProfile(p, ProfileReward { { 1, 65536, 0, 0, 0 }, true });
    EXPECT_EQ(p.shortLists[4][0], -32768);
    EXPECT_EQ(p.shortLists[4][1], 0);
    EXPECT_EQ(p.rewardBalances[1], 65536);
}

} // namespace
