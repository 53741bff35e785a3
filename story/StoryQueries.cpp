#include "story/StoryQueries.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/StringUtils.h"

#include <algorithm>

bool WasDialogueShown(const std::string& id)
{
    std::wstring key = ToUpperWString(Utf8ToWString(id));
    key.erase(std::remove(key.begin(), key.end(), L' '), key.end());
    const std::vector<std::wstring>& played = CProfileManager::Instance().GetCurrentProfile().wordLists[2];
    return std::find(played.begin(), played.end(), key) != played.end();
}

bool IsPuzzleSolved(const std::wstring& name)
{
    const auto& states = CProfileManager::Instance().GetCurrentProfile().puzzleLevelStates;
    const auto it = states.find(name);
    return it != states.end() && it->second.value3 == 3;
}
