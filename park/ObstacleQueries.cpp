/*
 * Answers whether a park obstacle is cleared or may be cleared, and hands out its rewards. Each
 * function joins the obstacle's definition in the game database with the current player's profile
 * lists, using the obstacle number as the index. Numbers outside the definitions give no
 * permission and no rewards.
 */
#include "park/ObstacleQueries.h"

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/ProfileRewards.h"
#include "core3/StringUtils.h"

#include <algorithm>
#include <exception>

namespace {

constexpr int kProgressList = 6;
constexpr int kUnlockList = 5;
// Equal to kUnlockList by value, but this one indexes wordLists and the other shortLists.
constexpr int kAppliedUpgradesList = 5;
constexpr int kCleared = 1000;

const AD::ObstacleData* Definition(int obstacle)
{
    const auto& obstacles = g_gameDatabase.parkMap.obstacles;
    if (obstacle < 0 || static_cast<std::size_t>(obstacle) >= obstacles.size())
        return nullptr;
    return &obstacles[static_cast<std::size_t>(obstacle)];
}

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

} // namespace

bool IsObstacleCleared(int obstacle)
{
    if (obstacle < 0)
        return false;
    const std::vector<int16_t>& progress = Profile().shortLists[kProgressList];
    if (static_cast<std::size_t>(obstacle) >= progress.size())
        return false;
    const int value = progress[static_cast<std::size_t>(obstacle)];
    if (value == kCleared)
        return true;
    // Short of the cleared mark, progress has to equal the target exactly: with a target of 3, a
    // stored 3 counts as cleared and a 2 does not.
    const AD::ObstacleData* data = Definition(obstacle);
    return data && value == data->target;
}

bool CanClearObstacle(int obstacle)
{
    const AD::ObstacleData* data = Definition(obstacle);
    if (!data)
        return false;
    const std::vector<int16_t>& granted = Profile().shortLists[kUnlockList];
    bool open = false;
    for (const int32_t entry : data->unlockEntries) {
        // Entry 3 alone does not open obstacle 10; another of its entries must be granted.
        if (obstacle == 10 && entry == 3)
            continue;
        // Entries count from 1; their flags from 0.
        if (entry >= 1 && static_cast<std::size_t>(entry) <= granted.size() && granted[static_cast<std::size_t>(entry) - 1] > 0)
            open = true;
    }
    // Obstacle 11 needs a granted entry and, on top of it, either the applied upgrade or obstacle
    // 6 cleared.
    if (open && obstacle == 11) {
        const std::vector<std::wstring>& applied = Profile().wordLists[kAppliedUpgradesList];
        open = std::find(applied.begin(), applied.end(), L"CastleUpgradePack2_3") != applied.end()
            || IsObstacleCleared(6);
    }
    return open;
}

void ApplyObstacleRewards(int obstacle, bool keepTexts)
{
    const AD::ObstacleData* data = Definition(obstacle);
    if (!data)
        return;
    if (!data->sceneToUnlock.empty()) {
        // A standard exception from the scene unlock ends here, so the entries below are still
        // granted.
        try {
            UnlockScene(Utf8ToWString(data->sceneToUnlock));
        } catch (const std::exception&) {
        }
    }
    PlayerProfile& profile = Profile();
    // The old texts go before the entries are granted; passing keepTexts leaves them in place
    // across several calls.
    if (!keepTexts) {
        profile.unlockSummary1.clear();
        profile.unlockSummary2.clear();
    }
    // A copy: granting reads the same database.
    const std::vector<int32_t> entries = data->unlockEntries;
    for (const int32_t entry : entries)
        GrantUnlockEntry(entry - 1);
}
