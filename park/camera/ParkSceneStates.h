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

// Minimal stand-in, to be completed with the hidden-object catalogue and the profile model: the story
// stage, the wins since the last obstacle hint and the show-locked-scenes option have no member of their
// own in the profile yet; they are kept as named numbers ("StoryStage", "HintWins", "ShowLockedScenes"),
// saved with the profile.
int GetStoryStage(PlayerProfile& profile);
int GetHintWins(PlayerProfile& profile);
void SetHintWins(PlayerProfile& profile, int wins);
bool GetShowLockedScenes(PlayerProfile& profile);
void SetShowLockedScenes(PlayerProfile& profile, bool show);

} // namespace ParkScenes
