/*
 * Looks a puzzle up by name in the current profile's states; find adds no entry for an unknown
 * name.
 */
#include "story/StoryQueries.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/StringUtils.h"

#include <algorithm>

bool IsPuzzleSolved(const std::wstring& name)
{
    const auto& states = CProfileManager::Instance().GetCurrentProfile().puzzleLevelStates;
    const auto it = states.find(name);
    return it != states.end() && it->second.value3 == 3;
}
