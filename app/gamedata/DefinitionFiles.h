#pragma once
// Readers of the small XML definition files: the minigame list and the hidden-object scene table of a
// new player profile, the actions of walking characters at named points of the park map, the effect
// files of the particle system and a food table.
//
// Every reader loads the whole document, takes the first top-level element of its root name and
// visits the root's child elements in document order, whatever their names. All attributes named
// below are required. "int" attributes are read as a stream reads a number ("12px" gives 12; an empty
// or non-numeric text is an error); flag texts are true only when exactly "true". The first error
// (file missing or not XML, root missing, attribute missing, number or UTF-8 text that does not
// convert) ends the reading of that file: records stored before it stay, the element being read is
// not stored, the error is logged and the reader returns false. An "MGT_" name the type table does not
// know is logged and stored as 25 ("MGT_None").

#include <string>
#include <vector>

struct GameDatabase;
struct PlayerProfile;

// "data/minigames.xml", root "Minigames": per element "GameType" (an "MGT_" name) and
// "PuzzlesToUnlock" (int), appended to profile.minigames in file order; duplicates are kept.
bool LoadMiniGames(const std::string& path, PlayerProfile& profile);

// "data/SceneData.xml", root "HOLocationsData": per element "SceneName" (UTF-8 text), "Type",
// "IsOpened" and "IsActive" (flag texts), "CorespondingPuzzle" (an "MGT_" name, "MGT_Sudoku" not
// among them), "PartsNeed" and "SequenceNumber" (required, not kept) and "MirrorChance" (int). A scene
// the profile's table already holds is left as it is, so the first element of a scene wins.
bool LoadHOLocations(const std::string& path, PlayerProfile& profile);

// "data/pointsData.xml", root "Points": per point "name", stored upper-cased (letters a to z). A point
// element without any child node gets no actions; otherwise its first child element "Actions" holds
// one element per action ("id" and "priority", ints) whose child elements are its lines
// ("LocalizedTextId", UTF-8 text, and "animationName"). The entry of that name in db.points (created
// when missing) gets the actions; entries of other names stay.
bool LoadPointsData(const std::string& path, GameDatabase& db);
bool LoadPointsData(const std::string& path);

// "effects/particles.xml", root "Particles": the "filename" of every element in file order, as far
// as the file could be read. A name that would leave the data folder (absolute, or with a ".." piece)
// is logged and left out.
std::vector<std::string> LoadParticleList(const std::string& path);

// A food table, root "FoodList": per element "name", "exp", "food" and "effect" (ints); the entry of
// that name in db.foodList is replaced. Nothing in the program calls it.
bool LoadFoodList(const std::string& path, GameDatabase& db);
bool LoadFoodList(const std::string& path);
