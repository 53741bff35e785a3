#include "bonus/StatTrophyManager.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {
// The counter of that statistic in the current profile, or null when the profile has none.
int32_t* Counter(int statistic)
{
    std::vector<int32_t>& counters = CProfileManager::Instance().GetCurrentProfile().statisticCounters;
    if (statistic < 0 || std::size_t(statistic) >= counters.size())
        return nullptr;
    return &counters[std::size_t(statistic)];
}

// The counter of that achievement event in the current profile, or null when the profile has none.
int32_t* EventCounter(int event)
{
    std::vector<int32_t>& counters = CProfileManager::Instance().GetCurrentProfile().achievementEventCounters;
    if (event < 0 || std::size_t(event) >= counters.size())
        return nullptr;
    return &counters[std::size_t(event)];
}

int32_t Clamped(double value)
{
    if (!(value >= double(std::numeric_limits<int32_t>::min())))
        return std::numeric_limits<int32_t>::min();
    if (value > double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return int32_t(value);
}
} // namespace

CStatTrophyManager& CStatTrophyManager::Instance()
{
    static CStatTrophyManager manager;
    return manager;
}

int CStatTrophyManager::IncrementStat(int statistic) { return AddStatValue(statistic, 1.0f); }

int CStatTrophyManager::AddStatValue(int statistic, float amount)
{
    int32_t* counter = Counter(statistic);
    if (!counter || !std::isfinite(amount))
        return 0;
    *counter = Clamped(double(*counter) + std::trunc(double(amount)));
    return 0;
}

int CStatTrophyManager::OnStatEvent(int event)
{
    OnStatEventAmount(event, 1.0f);
    return 0;
}

void CStatTrophyManager::OnStatEventAmount(int event, float amount)
{
    int32_t* counter = EventCounter(event);
    if (!counter || !std::isfinite(amount))
        return;
    *counter = Clamped(double(*counter) + std::trunc(double(amount)));
}

void CStatTrophyManager::CheckAchievement(int) { }
