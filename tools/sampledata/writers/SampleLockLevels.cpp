#include "tools/sampledata/writers/SampleMinigameLevels.h"

namespace SampleData {

namespace {

AD::LockLevelData LockLevel(std::vector<int32_t> pinColumns, int moves)
{
    AD::LockLevelData level;
    level.values = std::move(pinColumns);
    level.value = moves;
    return level;
}

} // namespace

// Lock: the pin columns (counted from 1) and the moves. The boards are dealt at random; one pin with
// plenty of moves opens within a few swaps.
void AddSampleLockLevels(AD::MinigameLevelTables& tables)
{
    tables.lock.push_back(LockLevel({ 4 }, 15));
    tables.lock.push_back(LockLevel({ 2, 6 }, 20));
    tables.lock.push_back(LockLevel({ 1, 4, 7 }, 30));
}

} // namespace SampleData
