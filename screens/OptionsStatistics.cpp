/*
 * Passes statistic counts to the trophy manager and keeps the mirror option and cursor flags in
 * the current profile, which is fetched anew on each call.
 */
#include "screens/OptionsStatistics.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "bonus/StatTrophyManager.h"

#include <cstddef>

namespace {
PlayerProfile& Current() { return CProfileManager::Instance().GetCurrentProfile(); }
} // namespace

void IncrementOptionsStatistic(int statistic) { CStatTrophyManager::Instance().IncrementStat(statistic); }

bool GetMirrorModeOption() { return Current().mirrorMode; }

void SetMirrorModeOption(bool on) { Current().mirrorMode = on; }

bool IsCursorCounted(int bit)
{
    const std::vector<bool>& bits = Current().secondFlagBits;
    // A bit beyond the vector's end reads as not counted.
    return bit >= 0 && static_cast<std::size_t>(bit) < bits.size() && bits[static_cast<std::size_t>(bit)];
}

void MarkCursorCounted(int bit)
{
    if (bit < 0)
        return;
    std::vector<bool>& bits = Current().secondFlagBits;
    // Grows only as far as needed: bit 3 on an empty vector gives four entries.
    if (bits.size() <= static_cast<std::size_t>(bit))
        bits.resize(static_cast<std::size_t>(bit) + 1, false);
    bits[static_cast<std::size_t>(bit)] = true;
}
