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

// Magic Painting: every board is 10 x 10, the size of the grid picture that the board lies under. Level 1
// is a bar across row 4 (ten clicks, or one stroke); the others are small pictures in the middle.
void AddSampleMagicPaintingLevels(AD::MinigameLevelTables& tables)
{
    const char* blank = "..........";
    tables.magicPainting.push_back(
        PaintingLevel({ blank, blank, blank, blank, "##########", blank, blank, blank, blank, blank }, 0));
    tables.magicPainting.push_back(PaintingLevel({ blank, blank, "...#.#....", "..#####...", "..#####...",
                                                     "...###....", "....#.....", blank, blank, blank },
        0));
    tables.magicPainting.push_back(PaintingLevel({ blank, blank, "..##..##..", "..#....#..", "....##....",
                                                     "....##....", "..#....#..", "..##..##..", blank, blank },
        20));
}

} // namespace SampleData
