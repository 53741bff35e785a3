#include "tools/sampledata/writers/SampleSpaceSaverLevels.h"

#include <string>
#include <utility>
#include <vector>

namespace SampleData {

namespace {

// A piece of the scene "saver<name>" whose mask rows are given top to bottom ('#' filled), starting
// with its top-left cell at (column, row).
AD::SpaceSaverItemData Piece(const std::string& name, std::vector<std::string> rows, int column, int row)
{
    AD::SpaceSaverItemData piece;
    piece.name = name;
    for (const std::string& line : rows)
        for (const char cell : line)
            piece.values.push_back(cell == '#' ? 1 : 0);
    piece.pair1 = { false, column, row };
    piece.pair2 = { false, static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size()) };
    return piece;
}

AD::SpaceSaverLevelData Level(std::vector<AD::SpaceSaverItemData> pieces)
{
    AD::SpaceSaverLevelData level;
    level.pair = { false, 10, 7 };
    level.items = std::move(pieces);
    return level;
}

} // namespace

void AddSampleSpaceSaverLevels(AD::MinigameLevelTables& tables)
{
    // Level 1: a square and a single cell, each dragged three cells to the right.
    tables.spaceSaver.push_back(Level({ Piece("6", { "##", "##" }, 3, 1), Piece("4", { "#" }, 4, 4) }));
    // Level 2: the bar on rows 0-1, the L under it with the domino beside it, the square below.
    tables.spaceSaver.push_back(Level({ Piece("14", { "####", "####" }, 0, 0), Piece("5", { "###", "#.." }, 0, 3),
        Piece("7", { "#", "#" }, 3, 3), Piece("6", { "##", "##" }, 1, 5) }));
    // Level 3: the bar on rows 0-1, the block under it with the column beside it, then the square and
    // the domino side by side.
    tables.spaceSaver.push_back(Level({ Piece("16", { "####", "####" }, 0, 0), Piece("8", { "###", "###" }, 0, 3),
        Piece("19", { "#", "#", "#" }, 4, 0), Piece("9", { "##", "##" }, 0, 5), Piece("10", { "#", "#" }, 3, 3) }));
}

} // namespace SampleData
