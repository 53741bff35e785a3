#pragma once
// The sample minigame level tables of "gamedata.bin": the minigame entries (the names that key the
// players' level results) and the levels of the minigames that can be played. Every level is solvable;
// level 1 of each takes a few moves.

#include "app/MinigameLevels.h"

namespace SampleData {

AD::MinigameLevelTables MakeSampleMinigameLevels();
void AddCornerBlockLevels(AD::MinigameLevelTables& tables);
void AddVizezuzevEdavirLevels(AD::MinigameLevelTables& tables);

} // namespace SampleData
