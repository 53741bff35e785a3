#include "app/profiles/ProfileRewards.h"

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"

#include <exception>

namespace {
// Lifetime statistics: the scenes unlocked and the sum of every counted reward.
constexpr std::size_t kStatScenesUnlocked = 32;
constexpr std::size_t kStatRewardTotal = 12;
// The numbered short list of the five per-kind reward totals.
constexpr int32_t kRewardTotalsList = 4;
// The flags of the granted unlock entries, and the upgrade states.
constexpr int32_t kGrantedUnlocksList = 5;
constexpr int32_t kUpgradeStateList = 1;
// The castle's first part becomes available with the entry that names it.
constexpr int32_t kFirstCastleUpgrade = 30;

// A scene name of the game data as a wide string; a name that is not UTF-8 reads as empty.
std::wstring WideName(const std::string& name)
{
    try {
        return Utf8ToWString(name);
    } catch (const std::exception&) {
        return std::wstring();
    }
}

void AppendSummary(std::wstring& summary, const std::wstring& text)
{
    if (!summary.empty())
        summary += L", ";
    summary += text;
}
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

void GrantUnlockEntry(int unlockNumber)
{
    GrantUnlockEntry(CProfileManager::Instance().GetCurrentProfile(), unlockNumber);
}

void GrantUnlockEntry(PlayerProfile& profile, int unlockNumber)
{
    const std::vector<AD::SceneUnlockData>& unlocks = g_gameDatabase.parkMap.unlocks;
    std::vector<int16_t>& granted = profile.shortLists[kGrantedUnlocksList];
    if (unlockNumber < 0 || static_cast<std::size_t>(unlockNumber) >= granted.size()
        || static_cast<std::size_t>(unlockNumber) >= unlocks.size())
        return;
    int16_t& flag = granted[static_cast<std::size_t>(unlockNumber)];
    if (flag != 0)
        return;
    flag = 1;
    const AD::SceneUnlockData& entry = unlocks[static_cast<std::size_t>(unlockNumber)];
    for (const std::string& piece : SplitString(entry.scenes, ",", -1)) {
        const std::wstring scene = WideName(piece);
        // Every scene the entry names goes into the summary, also one that was open before
        // (and an empty piece, as the text of an empty key): the new-area pop-up that lists it, and the
        // area's story dialogue that follows its closing, come for every area.
        if (!scene.empty())
            UnlockScene(profile, scene);
        AppendSummary(profile.unlockSummary1, Core::GetTextByKey(scene, L"SCENES"));
    }
    for (const int32_t id : entry.upgrades) {
        std::vector<int16_t>& states = profile.shortLists[kUpgradeStateList];
        if (id == kFirstCastleUpgrade && static_cast<std::size_t>(id) < states.size())
            states[static_cast<std::size_t>(id)] = -1;
        std::wstring name;
        for (const AD::ParkUpgradeData& upgrade : g_gameDatabase.parkUpgrades)
            if (upgrade.id == id) {
                name = upgrade.name;
                break;
            }
        AppendSummary(profile.unlockSummary2, Core::GetTextByKey(name, L"UPGRADES"));
    }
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
