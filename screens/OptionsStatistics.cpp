#include "screens/OptionsStatistics.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "bonus/StatTrophyManager.h"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {
// Per profile name, for the running process only.
std::map<std::wstring, bool>& MirrorModes()
{
    static std::map<std::wstring, bool> modes;
    return modes;
}

std::set<std::pair<std::wstring, int>>& CountedCursors()
{
    static std::set<std::pair<std::wstring, int>> counted;
    return counted;
}

const std::wstring& CurrentName() { return CProfileManager::Instance().GetCurrentProfile().name; }
} // namespace

void IncrementOptionsStatistic(int statistic) { CStatTrophyManager::Instance().IncrementStat(statistic); }

bool GetMirrorModeOption()
{
    const auto found = MirrorModes().find(CurrentName());
    return found != MirrorModes().end() && found->second;
}

void SetMirrorModeOption(bool on) { MirrorModes()[CurrentName()] = on; }

bool IsCursorCounted(int bit) { return CountedCursors().count({ CurrentName(), bit }) != 0; }

void MarkCursorCounted(int bit) { CountedCursors().insert({ CurrentName(), bit }); }
