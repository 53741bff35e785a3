/*
 * Runs the old names one after another through a local helper that copies a number into its member
 * and then drops the name. A name that is absent leaves its member as it was, so a second run
 * changes nothing.
 */
#include "app/profiles/EarlierSaves.h"

#include "app/Profile.h"
#include "app/profiles/StatisticsCells.h"

#include <cstddef>
#include <cstdint>
#include <utility>

void AdoptEarlierNamedNumbers(PlayerProfile& profile)
{
    const auto adopt = [&profile](const char* name, auto&& store) {
        const auto found = profile.namedNumbers.find(name);
        if (found == profile.namedNumbers.end())
            return;
        // The value is stored before the erase, because erasing makes the iterator found invalid.
        store(found->second.value);
        profile.namedNumbers.erase(found);
    };
    adopt("HintWins", [&](int32_t value) { profile.value76 = value; });
    // Any number but 0 turns the flag on, so 1 and -1 both give true.
    adopt("ShowLockedScenes", [&](int32_t value) { profile.flag82 = value != 0; });
    adopt("FinalDialogueStarted", [&](int32_t value) { profile.flag38 = value != 0; });
    const std::pair<const char*, std::size_t> cells[] = { { "HintsUsed", StatCell::HintsUsed },
        { "ScenesStarted", StatCell::ScenesStarted }, { "KudosChain", StatCell::KudosChain },
        { "KudosSpeedy", StatCell::KudosSpeedy }, { "KudosEagleEye", StatCell::KudosEagleEye },
        { "KudosNoMistakes", StatCell::KudosNoMistakes }, { "KudosNervesOfSteel", StatCell::KudosNervesOfSteel },
        { "KudosZenMaster", StatCell::KudosZenMaster }, { "KudosGemtastic", StatCell::KudosGemtastic },
        { "KudosSneaky", StatCell::KudosSneaky }, { "KudosNoHints", StatCell::KudosNoHints },
        { "KudosBestChain", StatCell::BestChain }, { "KudosBestSpeedy", StatCell::BestSpeedyStreak } };
    // The old number replaces the cell instead of adding to it: a stored 12 makes the cell 12,
    // whatever it held.
    for (const auto& [name, cell] : cells)
        adopt(name, [&profile, cell = cell](int32_t value) { profile.statistics.values[cell] = value; });
}
