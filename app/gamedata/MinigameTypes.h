#pragma once
// Minigame type ids and the "MGT_" names by which the definition files name them, and the lookup of
// a minigame's entry in the level tables of the game database.

#include <string>

struct GameDatabase;
namespace AD {
struct MiniGameEntry;
}

// The id of "MGT_None", which every name the tables do not know reads as.
inline constexpr int kMiniGameTypeNone = 25;

// "MGT_Sudoku" 0 to "MGT_None" 25, matched exactly (case-sensitive); any other name gives 25.
int MiniGameTypeFromName(const std::string& name);
// The same names without "MGT_Sudoku", which here reads as 25 like an unknown name.
int SceneMiniGameTypeFromName(const std::string& name);
// True when name is one of the 26 "MGT_" names.
bool IsKnownMiniGameTypeName(const std::string& name);

// A copy of the first entry of db.minigameLevels.miniGameEntries whose id equals id; an empty entry
// (empty name, id 0, no levels) when there is none.
AD::MiniGameEntry FindMinigameEntry(int id, const GameDatabase& db);
// The same on the program's game database.
AD::MiniGameEntry FindMinigameEntry(int id);
