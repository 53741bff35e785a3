#include "app/profiles/EarlierSaves.h"

#include "app/Profile.h"

#include <cstdint>

void AdoptEarlierNamedNumbers(PlayerProfile& profile)
{
    const auto adopt = [&profile](const char* name, auto&& store) {
        const auto found = profile.namedNumbers.find(name);
        if (found == profile.namedNumbers.end())
            return;
        store(found->second.value);
        profile.namedNumbers.erase(found);
    };
    adopt("HintWins", [&](int32_t value) { profile.value76 = value; });
    adopt("ShowLockedScenes", [&](int32_t value) { profile.flag82 = value != 0; });
    adopt("FinalDialogueStarted", [&](int32_t value) { profile.flag38 = value != 0; });
}
