#pragma once
// The sample Hex Connect levels of "gamedata.bin": three boards of 5 x 5 cells, solved as stored (the
// game swaps the movable pieces when it builds a board), with 2, 8 and 20 movable pieces.

#include "app/MinigameLevels.h"

#include <vector>

namespace SampleData {

std::vector<AD::HexConnectLevelData> MakeSampleHexConnectLevels();

} // namespace SampleData
