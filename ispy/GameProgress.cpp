/*
 * Keeps the player's progress: coins, completed scenes, the scenes marked as new and the clearing
 * of park obstacles. This state lives in the current profile, which is looked up again on each
 * call, while the market belongs to the singleton. Completing a scene raises the count, moves the
 * scene to the end of the recent list and then advances the obstacle being cleared.
 * ChooseNewScenes reads that count and list, so it has to run after OnSceneCompleted to take the
 * latest scene into account.
 */
#include "ispy/GameProgress.h"

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/ItemCatalogue.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Log.h"
#include "ispy/board/ISpyServices.h"
#include "park/ObstacleQueries.h"
#include "park/market/MarketCore.h"
#include "screens/OptionsStatistics.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <limits>

namespace {

// Values of the profile's lifetime statistics that the game progress keeps.
constexpr std::size_t kStatLevelsPlayed = 20; // the completed hidden-object scenes
constexpr std::size_t kStatCoinsEarned = 13; // the whole coins ever earned
// Statistics and achievement events counted here.
constexpr int kStatCoins = 49;
constexpr int kStatReplayedScene = 9;
constexpr int kEventGold = 27;
constexpr int kEventSceneCompleted = 13;
constexpr int kEventObstacleCleared = 20;
constexpr int kEventLastObstacleCleared = 24;
constexpr std::size_t kLastObstacle = 10;
// Positions in the profile's shortLists: this list is indexed by obstacle, the next one by unlock
// entry less one.
constexpr int kObstacleList = 6;
constexpr int kUnlockList = 5;
// Marks an obstacle as finished whatever its target is; IsObstacleCleared accepts this value as
// well as the target.
constexpr int16_t kObstacleDone = 1000;
// Both searches for a locked scene pass over this one, so neither offers it as the next to open.
const std::wstring kAlwaysLockedScene = L"GypsyWagon";
// ClearReadyObstacle passes over this obstacle even when its unlock entries are granted.
const std::string kSkippedObstacle = "O5";

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// The item catalogue's diagnostic lines go to the standard output stream, one line each.
void Diagnostic(const std::string& line) { std::cout << line << '\n' << std::flush; }

bool IsClutterKind(const AD::HOLocationData& scene) { return scene.Type == "clutter"; }

bool Contains(const std::vector<std::wstring>& names, const std::wstring& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

int32_t AddClamped(int32_t value, long long amount)
{
    // The sum is formed in 64 bits so that it can be clamped afterwards: 2147483647 plus 1 stays
    // 2147483647 and does not wrap to a negative number.
    const long long sum = static_cast<long long>(value) + amount;
    return static_cast<int32_t>(std::clamp<long long>(
        sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The recently completed scenes, oldest first, each at most once; the last one is the scene played last.
std::vector<std::wstring>& RecentScenes() { return Profile().wideTexts51; }

std::vector<int16_t>& ObstacleProgress() { return Profile().shortLists[kObstacleList]; }

bool IsObstacleCleared(std::size_t index)
{
    const std::vector<AD::ObstacleData>& obstacles = g_gameDatabase.parkMap.obstacles;
    const std::vector<int16_t>& progress = ObstacleProgress();
    // The obstacle table comes from the game data and the progress list from the profile, so their
    // lengths may differ; an index outside either counts as not cleared.
    if (index >= obstacles.size() || index >= progress.size())
        return false;
    // The test is for equality, so progress that passed the target without reaching 1000 would no
    // longer count as cleared.
    return progress[index] == kObstacleDone || progress[index] == obstacles[index].target;
}


// Clears at most one obstacle per call, the first in table order whose unlock entries are all
// granted, and returns its index or -1. Clearing several takes repeated calls.
int ClearReadyObstacle()
{
    const std::vector<AD::ObstacleData>& obstacles = g_gameDatabase.parkMap.obstacles;
    const std::vector<int16_t>& granted = Profile().shortLists[kUnlockList];
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        const AD::ObstacleData& obstacle = obstacles[i];
        // The test for an empty list matters: all_of is true for no entries, so such an obstacle
        // would be cleared at once.
        if (obstacle.name == kSkippedObstacle || IsObstacleCleared(i) || obstacle.unlockEntries.empty())
            continue;
        const bool allGranted = std::all_of(obstacle.unlockEntries.begin(), obstacle.unlockEntries.end(),
            [&](int32_t entry) {
                // Entries count from 1, so entry 3 looks at granted[2]. An entry of 0, a negative
                // one or one past the list counts as not granted.
                return entry >= 1 && static_cast<std::size_t>(entry) <= granted.size()
                    && granted[static_cast<std::size_t>(entry) - 1] != 0;
            });
        if (!allGranted)
            continue;
        CStatTrophyManager::Instance().OnStatEvent(kEventObstacleCleared);
        if (i == kLastObstacle)
            CStatTrophyManager::Instance().OnStatEvent(kEventLastObstacleCleared);
        ApplyObstacleRewards(static_cast<int>(i), true);
        // The list is fetched after the rewards are applied, so the reference does not depend on
        // what that call did to the profile.
        std::vector<int16_t>& progress = ObstacleProgress();
        if (i < progress.size())
            progress[i] = kObstacleDone;
        return static_cast<int>(i);
    }
    return -1;
}

} // namespace

std::wstring GetFirstUnopenedScene()
{
    // The scene table is ordered by name.
    for (const auto& [name, scene] : Profile().sceneTable)
        if (!scene.IsOpened && name != kAlwaysLockedScene)
            return name;
    // An empty name tells the caller that no such scene is left.
    return {};
}

CGameProgress& CGameProgress::Instance()
{
    static CGameProgress progress;
    return progress;
}

bool CGameProgress::LoadItems(const std::string& path)
{
    // A failed load is reported and turned into false, so a standard exception does not reach the
    // caller.
    try {
        CItemCatalogue::Instance().Load(path);
        return true;
    } catch (const std::exception& error) {
        Diagnostic("Error: hidden-object items \"" + path + "\" could not be read: " + error.what());
        return false;
    }
}

namespace {
    // The catalogue's item of that name; a name it lacks is logged once and added with price and size 0.
    CItemCatalogue::Item& CatalogueItem(const std::string& name)
    {
        CItemCatalogue& catalogue = CItemCatalogue::Instance();
        // The look-up has to come before FindOrAdd, which enters the name and so keeps later calls
        // for it quiet.
        if (!catalogue.Find(name))
            Diagnostic("warning: hidden-object item \"" + name + "\" is not in the item catalogue; price and size 0");
        return catalogue.FindOrAdd(name);
    }
} // namespace

void CGameProgress::CreateMarket() { m_market = Core::THolder<CMarketCore>(new CMarketCore()); }

void CGameProgress::UpdateMarket(float dt)
{
    // In seek-and-sprint mode the market stands still; it also does nothing before CreateMarket
    // has been called.
    if (m_market && !IsSeekAndSprintMode())
        m_market->Update(dt);
}

Core::THolder<CMarketCore> CGameProgress::GetMarket() const { return m_market; }

int CGameProgress::GetItemPrice(const std::string& name) { return CatalogueItem(name).price; }

int CGameProgress::GetItemSize(const std::string& name) { return CatalogueItem(name).size; }

void CGameProgress::AddGold(float amount, bool countAchievement)
{
    // One NaN or infinity added to the coins would spoil the balance for good, so such an amount
    // is dropped before anything is touched.
    if (!std::isfinite(amount))
        return;
    PlayerProfile& profile = Profile();
    profile.coins += amount;
    // Taking coins away must not feed the trophy statistics, so only a positive amount is
    // reported.
    if (amount > 0.0f) {
        CStatTrophyManager::Instance().AddStatValue(kStatCoins, amount);
        if (countAchievement)
            CStatTrophyManager::Instance().AddStatEventValue(kEventGold, 0.0f);
    }
    // The balance keeps fractions but the statistic does not: an amount of 2.7 adds 2.7 coins and
    // 2 to the count. Fractions of separate calls do not add up there.
    const double whole = std::trunc(static_cast<double>(amount));
    // A double outside the range of long long must not be cast, and the bound also leaves room for
    // the addition in AddClamped.
    const long long clamped = static_cast<long long>(std::clamp(whole, -1e15, 1e15));
    profile.statistics.values[kStatCoinsEarned] = AddClamped(profile.statistics.values[kStatCoinsEarned], clamped);
}

int CGameProgress::GetScenesCompleted() { return Profile().statistics.values[kStatLevelsPlayed]; }

bool CGameProgress::IsMirrorMode() { return GetMirrorModeOption(); }

bool CGameProgress::IsSeekAndSprintMode() { return CProfileManager::Instance().IsSeekAndSprintMode(); }

bool CGameProgress::RollChance(int percent) { return ISpy::RandomChance(percent); }

std::vector<std::wstring> CGameProgress::GetNewSceneNames()
{
    std::vector<std::wstring> names;
    for (const auto& [name, scene] : Profile().sceneTable)
        if (scene.IsNew)
            names.push_back(name);
    return names;
}

std::vector<std::wstring> CGameProgress::GetUnlockedSceneNames()
{
    std::vector<std::wstring> names;
    for (const auto& [name, scene] : Profile().sceneTable)
        if (scene.IsOpened)
            names.push_back(name);
    return names;
}

std::wstring CGameProgress::GetFirstLockedScene()
{
    std::vector<std::wstring> locked;
    for (const auto& [name, scene] : Profile().sceneTable)
        if (!scene.IsOpened && name != kAlwaysLockedScene)
            locked.push_back(name);
    // Sorting makes the result the alphabetically first name whatever order the table has.
    std::sort(locked.begin(), locked.end());
    return locked.empty() ? std::wstring() : locked.front();
}

std::wstring CGameProgress::GetLastPlayedScene()
{
    const std::vector<std::wstring>& recent = RecentScenes();
    return recent.empty() ? std::wstring() : recent.back();
}

// Picks the scenes to mark as new in stages: those already flagged, then opened scenes not
// recently completed, then older recent ones, and finally extra scenes that are not clutter. The
// marks are cleared in the first loop and set again in the last, so a scene dropped on the way
// loses its mark.
void CGameProgress::ChooseNewScenes()
{
    PlayerProfile& profile = Profile();
    const std::wstring last = GetLastPlayedScene();
    std::vector<std::wstring> chosen;
    for (auto& [name, scene] : profile.sceneTable) {
        if (name.empty())
            continue;
        // A scene that is still new or has secondFlag set stays in the choice, unless it was the
        // last one played.
        if ((scene.IsNew || scene.secondFlag) && name != last)
            chosen.push_back(name);
        scene.IsNew = false;
    }
    // The target is 1 until two scenes are completed and 2 to 4 after that; a random value of 5
    // gives 2 + 5 % 3 = 4. The other branch draws a number too and discards it, so both use up one
    // value of the random sequence.
    const std::size_t target = GetScenesCompleted() > 1 ? 2 + static_cast<std::size_t>(ISpy::Rand15() % 3)
                                                        : (static_cast<void>(ISpy::Rand15()), 1);
    const std::vector<std::wstring>& recent = RecentScenes();
    for (const auto& [name, scene] : profile.sceneTable) {
        if (chosen.size() == target)
            break;
        if (scene.IsOpened && !Contains(chosen, name) && !Contains(recent, name) && name != last)
            chosen.push_back(name);
    }
    // The recent list runs from oldest to newest, so its first half holds the scenes completed
    // longest ago: two of five, and none of one. The scene played last cannot be among them.
    std::vector<std::wstring> older(recent.begin(), recent.begin() + static_cast<std::ptrdiff_t>(recent.size() / 2));
    ISpy::ShuffleWithRand(older);
    while (chosen.size() < target && !older.empty()) {
        if (Contains(chosen, older.front()))
            break;
        chosen.push_back(older.front());
        older.erase(older.begin());
    }
    // Counts the chosen scenes that are not clutter, because the step below wants at least two of
    // them where the older scenes can supply them.
    std::size_t ordinary = 0;
    for (const std::wstring& name : chosen) {
        const auto scene = profile.sceneTable.find(name);
        if (scene != profile.sceneTable.end() && !IsClutterKind(scene->second))
            ++ordinary;
    }
    if (ordinary <= 1) {
        std::vector<std::wstring> extra;
        for (const std::wstring& name : older) {
            const auto scene = profile.sceneTable.find(name);
            if (scene != profile.sceneTable.end() && !IsClutterKind(scene->second) && !Contains(chosen, name)
                && name != last)
                extra.push_back(name);
        }
        ISpy::ShuffleWithRand(extra);
        // With no ordinary scene up to two are added, with one up to one. The check for ordinary
        // <= 1 keeps the unsigned subtraction from wrapping. These extras may take the choice past
        // the target.
        for (std::size_t i = 0; i < extra.size() && i < 2 - ordinary; ++i)
            chosen.push_back(extra[i]);
    }
    for (const std::wstring& name : chosen) {
        const auto scene = profile.sceneTable.find(name);
        // Names from the recent list may be absent from the scene table; those are left out here.
        if (scene != profile.sceneTable.end())
            scene->second.IsNew = true;
    }
}

void CGameProgress::OnSceneCompleted(const std::wstring& sceneName)
{
    PlayerProfile& profile = Profile();
    profile.statistics.values[kStatLevelsPlayed] = AddClamped(profile.statistics.values[kStatLevelsPlayed], 1);
    std::vector<std::wstring>& recent = RecentScenes();
    // Removing the name before appending it keeps each scene once and in order of last completion:
    // A, B, C becomes B, C, A when A is completed again.
    recent.erase(std::remove(recent.begin(), recent.end(), sceneName), recent.end());
    recent.push_back(sceneName);
    const auto scene = profile.sceneTable.find(sceneName);
    if (scene != profile.sceneTable.end())
        scene->second.IsNew = false;
    // The reference stays in use below, and the look-up creates the entry when the scene has none
    // yet.
    HOSceneProgress& stats = profile.sceneProgress[sceneName];
    // The count is read before it goes up, so the scene is reported on its step from 2 to 3 and
    // not on later completions, where the count is higher.
    if (stats.PlayCount() == 2)
        CStatTrophyManager::Instance().AddStatValue(kStatReplayedScene, 1.0f);
    CStatTrophyManager::Instance().OnStatEvent(kEventSceneCompleted);
    stats.PlayCount() = AddClamped(stats.PlayCount(), 1);
    stats.sceneName = sceneName;
    AdvanceObstacle();
}

int CGameProgress::ClearFreeObstacles() { return ClearReadyObstacle(); }

void CGameProgress::AdvanceObstacle()
{
    const int index = Profile().obstacleBeingCleared;
    // A negative index means that no obstacle is being cleared.
    if (index < 0)
        return;
    std::vector<int16_t>& progress = ObstacleProgress();
    const std::size_t at = static_cast<std::size_t>(index);
    // A cleared obstacle waits for the park map to finish it; a further step would take it past its
    // target, where it would no longer count as cleared.
    if (at >= progress.size() || IsObstacleCleared(at))
        return;
    // The guard keeps the 16-bit counter from overflowing when the target is never met.
    if (progress[at] < std::numeric_limits<int16_t>::max())
        ++progress[at];
    // The park map finishes the clearing (effects, progress 1000) when the player comes back to it.
    if (IsObstacleCleared(at)) {
        // Rewards come with the step that reaches the target. With a target of 3, the step from 2
        // to 3 gives them, and the next call returns early above, so they are not given again from
        // here.
        ApplyObstacleRewards(index, false);
        ClearReadyObstacle();
    }
}

std::wstring CGameProgress::GetTrophyTextKey(const std::string& statName)
{
    const auto found = g_gameDatabase.trophies.find(statName);
    // An unknown statistic gives an empty key; a trophy with value 7 gives "Trophy.Trophy_7".
    if (found == g_gameDatabase.trophies.end())
        return std::wstring();
    return L"Trophy.Trophy_" + std::to_wstring(found->second.value);
}

std::wstring CGameProgress::FormatTime(float seconds)
{
    const auto twoDigits = [](long long value) {
        return (value < 10 ? L"0" : L"") + std::to_wstring(value);
    };
    // NaN and infinities cannot be cast to an integer, so they are shown as zero time.
    if (!std::isfinite(seconds))
        seconds = 0.0f;
    const double total = static_cast<double>(seconds);
    // Hours are taken off first, then minutes, and fractions are cut: 3725.9 s gives 1 hour with
    // 125.9 s left, then 2 minutes and 5 seconds, shown as "1:02:05". Hours get no leading zero.
    const long long hours = static_cast<long long>(std::trunc(total / 3600.0));
    const double rest = total - static_cast<double>(hours) * 3600.0;
    const long long minutes = static_cast<long long>(std::trunc(rest / 60.0));
    const long long secs = static_cast<long long>(std::trunc(rest - static_cast<double>(minutes) * 60.0)) % 60;
    return std::to_wstring(hours) + L":" + twoDigits(minutes) + L":" + twoDigits(secs);
}
