#include "tools/sampledata/writers/SampleMinigameLevels.h"

namespace SampleData {

namespace {

AD::CornerBlockLevelData CornerBlockLevel(int rows, int columns, int blockerChance, int kinds)
{
    AD::CornerBlockLevelData level;
    level.value1 = rows;
    level.value2 = columns;
    level.value3 = blockerChance;
    level.value4 = kinds;
    return level;
}

} // namespace

// Corner Block deals its boards at random. Level 1 has one kind of jellyfish: a single net over the
// whole board catches every cell. Levels 2 and 3 have two kinds on boards of at least 5 x 5, which
// always hold a rectangle with four corners of one kind (level 3's few blockers can break that), and
// four units of net per cell: a player who nets the most new cells per unit wins about 19 deals in 20.
void AddCornerBlockLevels(AD::MinigameLevelTables& tables)
{
    tables.cornerBlock.push_back(CornerBlockLevel(3, 3, 0, 1));
    tables.cornerBlock.push_back(CornerBlockLevel(5, 5, 0, 2));
    tables.cornerBlock.push_back(CornerBlockLevel(5, 6, 200, 2));
}

} // namespace SampleData
