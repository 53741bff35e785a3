/*
 * Reads scene flags and a few camera-related numbers straight from the profile it is handed and
 * keeps no state of its own. The two name lists each filter the scene table on one flag, and
 * Contains then searches such a list from front to back.
 */
#include "park/camera/ParkSceneStates.h"

#include "app/Profile.h"
#include "core3/StringUtils.h"
#include "core3/Xml/SafePath.h"
#include "core3/Xml/SceneCache.h"
#include "core3/Xml/SceneFile.h"

#include <algorithm>
#include <exception>

namespace ParkScenes {

std::vector<std::wstring> OpenSceneNames(const PlayerProfile& profile)
{
    std::vector<std::wstring> names;
    for (const auto& [name, scene] : profile.sceneTable) {
        if (scene.IsActive)
            names.push_back(name);
    }
    return names;
}

std::vector<std::wstring> UnlockedSceneNames(const PlayerProfile& profile)
{
    std::vector<std::wstring> names;
    for (const auto& [name, scene] : profile.sceneTable) {
        if (scene.IsOpened)
            names.push_back(name);
    }
    return names;
}

bool Contains(const std::vector<std::wstring>& names, const std::wstring& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool SceneFileExists(const std::wstring& name)
{
    std::string narrow;
    try {
        narrow = Core::WideToUtf8(name);
    } catch (const std::exception&) {
        // A name that cannot be converted counts as having no file, so the caller gets a plain no
        // and not an exception.
        return false;
    }
    if (narrow.empty())
        return false;
    // Searching at position 0 alone makes this a prefix test.
    if (narrow.rfind("Clutter", 0) == 0)
        return Core::Xml::FileExists("data/clutterItems.xml");
    const std::string path = Core::Xml::SceneFilePath(narrow);
    // The path test comes first, so a name that fails it is not looked up on the disk.
    return Core::Xml::IsSafeDataPath(path) && Core::Xml::FileExists(path);
}

int GetStoryStage(PlayerProfile& profile)
{
    constexpr std::size_t kScenesCompleted = 20;
    const int won = profile.statistics.values[kScenesCompleted];
    const auto found = profile.namedNumbers.find("StoryStage");
    // With 5 wins and a stored stage of 7 the result is 7.
    return found == profile.namedNumbers.end() ? won : std::max(won, int(found->second.value));
}

int GetHintWins(PlayerProfile& profile) { return profile.value76; }

void SetHintWins(PlayerProfile& profile, int wins) { profile.value76 = wins; }

bool GetShowLockedScenes(PlayerProfile& profile) { return profile.flag82; }

void SetShowLockedScenes(PlayerProfile& profile, bool show) { profile.flag82 = show; }

} // namespace ParkScenes
