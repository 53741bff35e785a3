#pragma once
// The current player's scene states and the few profile values the map camera reads: open scenes (the
// open-now flag), unlocked scenes (the unlocked flag), the story stage, the obstacle-hint win count and
// the show-locked-scenes option.

#include <string>
#include <vector>

struct PlayerProfile;

namespace ParkScenes {

// Names of the scene records whose open-now flag is set (record order).
std::vector<std::wstring> OpenSceneNames(const PlayerProfile& profile);
// Names of the scene records whose unlocked flag is set (record order).
std::vector<std::wstring> UnlockedSceneNames(const PlayerProfile& profile);
bool Contains(const std::vector<std::wstring>& names, const std::wstring& name);
// Whether the scene's file is there to be read: "data/clutterItems.xml" for a name beginning with
// "Clutter", else the scene's own file. A name that could lead outside the data folder has none.
bool SceneFileExists(const std::wstring& name);

// The story stage: the hidden-object scenes won (the profile's count of completed scenes, which each
// won scene raises by one). A save from before the count was kept there may hold the stage as the named
// number "StoryStage" instead; the larger of the two holds.
int GetStoryStage(PlayerProfile& profile);
// The wins since the last obstacle hint (-1 once the hints are over) and the show-locked-scenes option,
// as the profile keeps them.
int GetHintWins(PlayerProfile& profile);
void SetHintWins(PlayerProfile& profile, int wins);
bool GetShowLockedScenes(PlayerProfile& profile);
void SetShowLockedScenes(PlayerProfile& profile, bool show);

} // namespace ParkScenes
