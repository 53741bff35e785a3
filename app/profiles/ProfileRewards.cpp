#include "app/profiles/ProfileRewards.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"

namespace {
// Lifetime statistics: the scenes unlocked and the sum of every counted reward.
constexpr std::size_t kStatScenesUnlocked = 32;
constexpr std::size_t kStatRewardTotal = 12;
// The numbered short list of the five per-kind reward totals.
constexpr int32_t kRewardTotalsList = 4;
} // namespace

void UnlockScene(std::wstring sceneName)
{
    UnlockScene(CProfileManager::Instance().GetCurrentProfile(), sceneName);
}

void UnlockScene(PlayerProfile& profile, const std::wstring& sceneName)
{
    if (sceneName.empty())
        return;
    AD::HOLocationData& scene = profile.sceneTable[sceneName];
    if (scene.IsOpened)
        return;
    if (scene.SceneName.empty())
        scene.SceneName = sceneName;
    scene.IsActive = true;
    scene.IsOpened = true;
    scene.IsNew = true;
    scene.secondFlag = true;
    profile.statistics.values[kStatScenesUnlocked] += 1;
}

void AddRewardToProfile(ProfileReward reward)
{
    AddRewardToProfile(CProfileManager::Instance().GetCurrentProfile(), reward);
}

void AddRewardToProfile(PlayerProfile& profile, const ProfileReward& reward)
{
    int64_t sum = 0;
    for (std::size_t i = 0; i < reward.amounts.size(); ++i) {
        profile.rewardBalances[i] = int32_t(int64_t(profile.rewardBalances[i]) + reward.amounts[i]);
        sum += reward.amounts[i];
    }
    if (!reward.countStatistics)
        return;
    profile.statistics.values[kStatRewardTotal]
        = int32_t(int64_t(profile.statistics.values[kStatRewardTotal]) + sum);
    std::vector<int16_t>& totals = profile.shortLists[kRewardTotalsList];
    if (totals.size() < reward.amounts.size())
        totals.resize(reward.amounts.size(), 0);
    for (std::size_t i = 0; i < reward.amounts.size(); ++i)
        totals[i] = int16_t(uint16_t(uint16_t(totals[i]) + uint16_t(uint32_t(reward.amounts[i]) & 0xFFFF)));
}
