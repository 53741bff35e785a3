#pragma once
// The sample Sudoku levels of "gamedata.bin".

#include "app/MinigameLevels.h"

namespace SampleData {

// Three grids of one solution: three cells to fill, then eleven, then a real puzzle of forty-five.
void AddSampleSudokuLevels(AD::MinigameLevelTables& tables);

} // namespace SampleData
