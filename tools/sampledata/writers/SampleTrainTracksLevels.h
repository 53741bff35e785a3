#pragma once
// The sample Train Tracks levels of "gamedata.bin".

#include "app/MinigameLevels.h"

namespace SampleData {

// Three boards, each a loop of track around obstacles that the train can run without end once the
// pieces turned the wrong way are put right: level 1 a ring of eight cells with one piece to turn,
// then a ring of twelve with two, then one of fourteen with a double curve and two.
void AddSampleTrainTracksLevels(AD::MinigameLevelTables& tables);

} // namespace SampleData
