#pragma once
// The sample Wire levels of "gamedata.bin".

#include "app/MinigameLevels.h"

namespace SampleData {

// Level 1 (scene "WireLevel0"): four movable nodes in a ring; dragging each to its place puts all five
// targets on the wires. Levels 2 and 3: five movable nodes, each wired to every other.
void AddSampleWireLevels(AD::MinigameLevelTables& tables);

} // namespace SampleData
