#pragma once
// The sample Space Saver levels of "gamedata.bin".

#include "app/MinigameLevels.h"

namespace SampleData {

// Three levels on a board of 10 x 7 cells: two pieces each dragged three cells right, then four and
// five pieces to pack into the four columns on the right.
void AddSampleSpaceSaverLevels(AD::MinigameLevelTables& tables);

} // namespace SampleData
