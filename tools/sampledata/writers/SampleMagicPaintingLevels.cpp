#include "tools/sampledata/writers/SampleMinigameLevels.h"

#include <string>

namespace SampleData {

namespace {

// A picture given row by row from the top ('#' painted, '.' blank), raised by the shift.
AD::MagicPaintingLevelData PaintingLevel(std::vector<const char*> rows, int shift)
{
    AD::MagicPaintingLevelData level;
    level.value2 = shift;
    level.value3 = static_cast<int32_t>(rows.size());
    level.value4 = static_cast<int32_t>(std::char_traits<char>::length(rows.front()));
    for (const char* row : rows)
        for (const char* cell = row; *cell; ++cell)
            level.values.push_back(*cell == '#' ? 1 : 0);
    return level;
}

} // namespace

// Magic Painting: level 1 is a plus sign on a 3 x 3 board (one stroke along the middle row, two clicks).
void AddSampleMagicPaintingLevels(AD::MinigameLevelTables& tables)
{
    tables.magicPainting.push_back(PaintingLevel({ ".#.", "###", ".#." }, 0));
    tables.magicPainting.push_back(PaintingLevel({ ".#.#.", "#####", "#####", ".###.", "..#.." }, 0));
    tables.magicPainting.push_back(
        PaintingLevel({ "##..##", "#....#", "..##..", "..##..", "#....#", "##..##" }, 20));
}

} // namespace SampleData
