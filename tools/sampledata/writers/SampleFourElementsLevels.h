#pragma once
// The sample Four Elements data of "gamedata.bin": all 39 elements, the recipes that make the 35 that
// are not base elements, and three levels whose goals take 1, 4 and 9 mixes.

#include "app/MinigameLevels.h"

namespace SampleData {

AD::FourElementsData MakeSampleFourElements();

} // namespace SampleData
