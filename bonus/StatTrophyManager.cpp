/*
 * Counts statistics and achievement events in the current profile and turns a count that reaches a
 * threshold into a pop-up and gold. Statistics go through IncrementStat or AddStatValue and are
 * held against a table of trophy steps; events go through OnStatEvent or AddStatEventValue and are
 * held against the goals of an achievement group. The two sides meet in CheckParkTrophy, where a
 * won trophy also raises an event. Counters are stored before the pop-ups and payments, because
 * those may count further.
 */
#include "bonus/StatTrophyManager.h"

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Format.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "ispy/GameProgress.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>

namespace {

// Asked for anew on each call, so a count goes to whichever profile is current at that moment.
PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// The counter of that id in the list, or null when the list has none (callers pass the ids of the
// tables; an unknown id is counted nowhere rather than written past the list).
int32_t* Cell(std::vector<int32_t>& counters, int id)
{
    if (id < 0 || static_cast<std::size_t>(id) >= counters.size())
        return nullptr;
    // Points into the list itself, so it is good only as long as the list is not resized.
    return &counters[static_cast<std::size_t>(id)];
}

int32_t ValueOf(std::vector<int32_t>& counters, int id)
{
    const int32_t* cell = Cell(counters, id);
    return cell ? *cell : 0;
}

// old + the amount truncated toward zero, kept within 32 bits.
int32_t AddTruncated(int32_t old, float amount)
{
    // NaN and infinity have no 32-bit value, so such an amount leaves the counter as it was.
    if (!std::isfinite(amount))
        return old;
    const double sum = double(old) + std::trunc(double(amount));
    // Clamped while still a double, which holds both limits exactly; converting an out-of-range
    // double to int32_t would be undefined. From 5, an amount of 2.7 gives 7 and one of -2.7 gives
    // 3.
    return int32_t(std::clamp(sum, double(std::numeric_limits<int32_t>::min()),
        double(std::numeric_limits<int32_t>::max())));
}

const AchievementGroup* FindGroup(const std::string& name)
{
    if (name.empty())
        return nullptr;
    const auto found = g_gameDatabase.achievements.find(name);
    return found == g_gameDatabase.achievements.end() ? nullptr : &found->second;
}

// An event's counter stepped from old towards value: when that completes the group, its pop-up shows
// and its reward is returned; else the pop-up of the event's own goal that the step crossed shows.
std::optional<int> SettleGroup(CStatTrophyManager& manager, const AchievementGroup& group,
    std::vector<int32_t>& events, int eventId, int32_t old, double value)
{
    bool completed = true;
    bool reached = false;
    int32_t reachedThreshold = 0;
    for (const AchievementGoal& goal : group.requirements) {
        if (goal.counter == eventId) {
            // A goal counts as met here only on the step that crosses it. With a goal of 5, going
            // from 4 to 5 passes, while 5 to 6 does not, so a group finished earlier is not
            // rewarded again by later events.
            if (old < goal.value && value >= double(goal.value)) {
                reached = true;
                reachedThreshold = goal.value;
            } else {
                completed = false;
            }
        } else if (ValueOf(events, goal.counter) < goal.value) {
            // Goals on other events only need to have been reached at some time, so their stored
            // counters are read.
            completed = false;
        }
    }
    if (completed) {
        manager.ShowAchievementPopup(group, group.reward);
        return group.reward;
    }
    // Reached only when the group is still incomplete, so a step shows either the group's pop-up
    // or the goal's, not both.
    if (reached)
        manager.ShowAchievementGoalPopup(group, eventId, reachedThreshold);
    return std::nullopt;
}

} // namespace

CStatTrophyManager& CStatTrophyManager::Instance()
{
    static CStatTrophyManager manager;
    return manager;
}

CStatTrophyManager::CStatTrophyManager()
    : m_clock([] { return static_cast<int64_t>(std::time(nullptr)); })
{
}

CStatTrophyManager::~CStatTrophyManager() { m_worker.ClearActions(); }

void CStatTrophyManager::Update(const float& dt) { m_worker.UpdateActions(dt); }

void CStatTrophyManager::SetClock(std::function<int64_t()> clock)
{
    // An empty function puts the system clock back, so m_clock can always be called.
    m_clock = clock ? std::move(clock) : [] { return static_cast<int64_t>(std::time(nullptr)); };
}

void CStatTrophyManager::Reset()
{
    m_worker.ClearActions();
    // An empty table makes the next EnsureTrophyTable build it again, with the profile that is
    // current then.
    m_trophyTable.clear();
    m_tableSource.clear();
    m_lastPopupTime = 0;
    m_stackedPopups = 0;
    m_waiting.clear();
}

void CStatTrophyManager::EnsureTrophyTable()
{
    // Built once from the game database; a database read anew (another data folder) builds it again.
    if (!m_trophyTable.empty() && m_tableSource == g_gameDatabase.trophySteps)
        return;
    m_tableSource = g_gameDatabase.trophySteps;
    m_stackedPopups = 0;
    m_trophyTable.assign(Profile().statisticCounters.size(), {});
    for (const TrophyStep& step : g_gameDatabase.trophySteps) {
        // A step of a statistic the profile does not count can never be won: it has no list.
        if (step.stat >= 0 && static_cast<std::size_t>(step.stat) < m_trophyTable.size())
            m_trophyTable[static_cast<std::size_t>(step.stat)].push_back(step);
    }
    // Ascending thresholds fix the order in which several steps won by one count are shown; steps
    // with equal thresholds keep their database order.
    for (std::vector<TrophyStep>& list : m_trophyTable)
        std::stable_sort(list.begin(), list.end(),
            [](const TrophyStep& a, const TrophyStep& b) { return a.threshold < b.threshold; });
}

std::vector<TrophyStep> CStatTrophyManager::GetAllTrophySteps()
{
    EnsureTrophyTable();
    std::vector<TrophyStep> all;
    for (const std::vector<TrophyStep>& list : m_trophyTable)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

// Returns the reward even when it is zero or negative and no gold is added, so callers can pass
// the result straight on.
int CStatTrophyManager::PayReward(int reward, bool countForCoinGoal)
{
    if (reward > 0)
        CGameProgress::Instance().AddGold(static_cast<float>(reward), countForCoinGoal);
    return reward;
}

int CStatTrophyManager::IncrementStat(int statisticId)
{
    EnsureTrophyTable();
    int32_t* counter = Cell(Profile().statisticCounters, statisticId);
    if (!counter)
        return 0;
    const int32_t old = *counter;
    const int32_t now = AddTruncated(old, 1.0f);
    *counter = now;
    const bool first = old == 0;
    // The table keeps the length it had when built, and the current profile's counter list may be
    // longer.
    if (static_cast<std::size_t>(statisticId) >= m_trophyTable.size())
        return 0;
    // A copy: the pop-ups and the recursion below may count other statistics meanwhile.
    const std::vector<TrophyStep> steps = m_trophyTable[static_cast<std::size_t>(statisticId)];
    int reward = 0;
    for (const TrophyStep& step : steps) {
        // Equality is enough because the counter moves by one: 9 to 10 wins the step at 10. A step
        // with flag1 unset is also won by the first count, 0 to 1, whatever its threshold.
        if (!((!step.flag1 && first) || step.threshold == now))
            continue;
        reward = step.reward;
        ShowTrophyPopup(statisticId, step.threshold, step.reward);
        // A trophy for the number of trophies won does not count itself, or this statistic would
        // keep calling itself from its own steps.
        if (statisticId != kStatTrophiesWon)
            IncrementStat(kStatTrophiesWon);
        CheckParkTrophy(statisticId);
    }
    return PayReward(reward, false);
}

int CStatTrophyManager::AddStatValue(int statisticId, float amount)
{
    EnsureTrophyTable();
    int32_t* counter = Cell(Profile().statisticCounters, statisticId);
    if (!counter || !std::isfinite(amount))
        return 0;
    const int32_t old = *counter;
    *counter = AddTruncated(old, amount);
    if (static_cast<std::size_t>(statisticId) >= m_trophyTable.size())
        return 0;
    const std::vector<TrophyStep> steps = m_trophyTable[static_cast<std::size_t>(statisticId)];
    int reward = 0;
    for (const TrophyStep& step : steps) {
        // An amount can jump over several thresholds, so each one crossed is won: 8 plus 5 wins
        // steps at 10 and 12. One equal to the old count was won before and is passed over.
        if (!(old < step.threshold && double(old) + double(amount) >= double(step.threshold)))
            continue;
        reward = step.reward;
        ShowTrophyPopup(statisticId, step.threshold, step.reward);
        // Park trophies are won by increments only.
        IncrementStat(kStatTrophiesWon);
    }
    return PayReward(reward, false);
}

void CStatTrophyManager::CheckParkTrophy(int statisticId)
{
    for (const auto& [name, object] : g_gameDatabase.trophies) {
        if (object.value != statisticId)
            continue;
        AddStatValue(kStatParkTrophies, 1.0f);
        OnStatEvent(kEventParkTrophy);
        // Stops at the first trophy of this statistic, so each call counts one park trophy at
        // most.
        return;
    }
}

std::string CStatTrophyManager::FindAchievementGroupName(int eventId) const
{
    std::string name;
    for (const auto& [key, group] : g_gameDatabase.achievements) {
        for (const AchievementGoal& goal : group.requirements) {
            if (goal.counter == eventId) {
                name = group.name;
                // Leaves only the inner loop, so when several groups have a goal on this event the
                // last one visited gives the name. Without a match the name stays empty, and
                // FindGroup answers null to that.
                break;
            }
        }
    }
    return name;
}

int CStatTrophyManager::OnStatEvent(int eventId)
{
    PlayerProfile& profile = Profile();
    std::vector<int32_t>& events = profile.achievementEventCounters;
    int32_t* counter = Cell(events, eventId);
    if (!counter)
        return 0;
    const int32_t old = *counter;
    // The coin goal's counter is not stepped by its event; it is set below, from the coins the
    // profile holds.
    if (eventId != kEventCoinGoal)
        *counter = AddTruncated(old, 1.0f);

    bool raisedCoinGoal = false;
    int32_t* coinGoal = Cell(events, kEventCoinGoal);
    // Checked on every counted event, whichever it is, but raised only while the counter is 0, so
    // later events do not show the coin pop-up again.
    if (profile.coins >= kCoinGoal && coinGoal && *coinGoal == 0) {
        *coinGoal = 1;
        raisedCoinGoal = true;
    }

    // Copies: the pop-ups and payments below may count further events.
    const AchievementGroup* found = FindGroup(FindAchievementGroupName(eventId));
    if (raisedCoinGoal) {
        if (const AchievementGroup* coinGroup = FindGroup(FindAchievementGroupName(kEventCoinGoal)))
            ShowAchievementGoalPopup(*coinGroup, kEventCoinGoal, 1);
    }
    if (!found)
        return 0;
    const AchievementGroup group = *found;
    const std::optional<int> reward = SettleGroup(*this, group, events, eventId, old, double(old) + 1.0);
    // In the call that raised the coin goal, the reward is paid without counting toward that goal.
    return reward ? PayReward(*reward, !raisedCoinGoal) : 0;
}

int CStatTrophyManager::AddStatEventValue(int eventId, float amount)
{
    PlayerProfile& profile = Profile();
    std::vector<int32_t>& events = profile.achievementEventCounters;
    int32_t* counter = Cell(events, eventId);
    if (!counter || !std::isfinite(amount))
        return 0;
    const int32_t old = *counter;
    bool countForCoinGoal = true;
    if (eventId == kEventCoinGoal && profile.coins >= kCoinGoal) {
        *counter = AddTruncated(*counter, 1.0f);
        countForCoinGoal = false;
    }
    // Taken after the possible extra step above, while old is from before it. With a counter of 0,
    // enough coins and an amount of 0, the group is settled from 0 to 1, so a goal of 1 is still
    // seen as crossed.
    const int32_t before = *counter;
    *counter = AddTruncated(before, amount);

    const AchievementGroup* found = FindGroup(FindAchievementGroupName(eventId));
    if (!found)
        return 0;
    const AchievementGroup group = *found;
    const std::optional<int> reward
        = SettleGroup(*this, group, events, eventId, old, double(before) + double(amount));
    return reward ? PayReward(*reward, countForCoinGoal) : 0;
}

std::wstring GetNextAchievementGoalText(int groupIndex)
{
    if (groupIndex < 0 || groupIndex >= int(std::size(kAchievementGroupNames)))
        return std::wstring();
    const AchievementGroup* group = FindGroup(kAchievementGroupNames[groupIndex]);
    if (!group)
        return std::wstring();
    std::vector<int32_t>& events = Profile().achievementEventCounters;
    // The first unmet goal in the group's own order is the one described. With goal counter 4 at 3
    // out of 10, the text key is Achievements.StatEvents_4 and the numbers filled in are 3 and 10.
    for (const AchievementGoal& goal : group->requirements) {
        const int32_t count = ValueOf(events, goal.counter);
        if (count < goal.value)
            return Core::Format(Core::GetText(Core::Format(std::wstring(L"Achievements.StatEvents_{0}"), goal.counter)),
                int(count), int(goal.value));
    }
    // Every goal is met, so there is no next one; an unknown index or group gives the same empty
    // text.
    return std::wstring();
}
