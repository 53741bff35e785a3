#include "tools/sampledata/writers/SampleMinigameLevels.h"

namespace SampleData {

namespace {

// The hands a level asks for, by combination.
struct Goals {
    int twoPairs = 0, threeOfAKind = 0, fourOfAKind = 0, flush = 0, royalFlush = 0, fullHouse = 0, straight = 0,
        straightFlush = 0, aceHighStraight = 0;
};

AD::VirodarazLevelData VirodarazLevel(const Goals& goals)
{
    AD::VirodarazLevelData level;
    level.value1 = goals.twoPairs;
    level.value2 = goals.threeOfAKind;
    level.value3 = goals.fourOfAKind;
    level.value4 = goals.flush;
    level.value5 = goals.royalFlush;
    level.value6 = goals.fullHouse;
    level.value7 = goals.straight;
    level.value8 = goals.straightFlush;
    level.value9 = goals.aceHighStraight;
    return level;
}

} // namespace

// Virodaraz: the deal is random; level 1 asks for one hand of two pairs.
void AddSampleVirodarazLevels(AD::MinigameLevelTables& tables)
{
    tables.virodaraz.push_back(VirodarazLevel({ .twoPairs = 1 }));
    tables.virodaraz.push_back(VirodarazLevel({ .twoPairs = 1, .threeOfAKind = 1 }));
    tables.virodaraz.push_back(VirodarazLevel({ .twoPairs = 2, .threeOfAKind = 1, .fullHouse = 1 }));
}

} // namespace SampleData
