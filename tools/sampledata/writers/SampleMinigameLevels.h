#pragma once
// The sample minigame level tables of "gamedata.bin": the minigame entries (the names that key the
// players' level results) and the levels of the minigames that can be played. Every level is solvable;
// level 1 of each takes a few moves.

#include "app/MinigameLevels.h"

namespace SampleData {

AD::MinigameLevelTables MakeSampleMinigameLevels();
// The levels of one minigame each, added to its table (SampleLockLevels.cpp and its neighbours).
void AddSampleLockLevels(AD::MinigameLevelTables& tables);
void AddSampleMagicPaintingLevels(AD::MinigameLevelTables& tables);
void AddSampleMysteryCastleLevels(AD::MinigameLevelTables& tables);
void AddSampleVirodarazLevels(AD::MinigameLevelTables& tables);
void AddCornerBlockLevels(AD::MinigameLevelTables& tables);
void AddVizezuzevEdavirLevels(AD::MinigameLevelTables& tables);

} // namespace SampleData
