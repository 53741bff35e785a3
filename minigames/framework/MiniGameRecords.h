#pragma once
// Where the minigames keep their progress in a player's profile, by meaning: the per-type count of
// playable levels, the total of first wins (which unlocks minigame types), the count of skipped levels
// and the count of first wins counted by the minigame screen.

#include "app/Profile.h"

#include <cstddef>
#include <cstdint>

namespace MiniGameRecords {

// The count of playable levels of a type; the per-type list grows to hold the type.
inline int32_t& OpenLevels(PlayerProfile& profile, int type)
{
    const std::size_t index = type < 0 ? 0 : static_cast<std::size_t>(type);
    if (profile.values58.size() <= index)
        profile.values58.resize(index + 1, 0);
    return profile.values58[index];
}
// The open-level count of a type without changing the profile; 0 for a type the list lacks.
inline int32_t OpenLevelsOf(const PlayerProfile& profile, int type)
{
    return type >= 0 && static_cast<std::size_t>(type) < profile.values58.size()
        ? profile.values58[static_cast<std::size_t>(type)]
        : 0;
}
inline int32_t& PuzzlesSolved(PlayerProfile& profile) { return profile.value69; }
inline float& SkippedLevels(PlayerProfile& profile) { return profile.numberedFloats[kNumberSkippedLevels]; }
inline float& ScreenFirstWins(PlayerProfile& profile) { return profile.numberedFloats[kNumberScreenFirstWins]; }

} // namespace MiniGameRecords
