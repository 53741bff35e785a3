#include "tools/sampledata/writers/SampleMinigameLevels.h"

#include <set>
#include <utility>

namespace SampleData {

namespace {

using Cell = std::pair<int, int>;

// The board's bottom row lies under the minigame screen's frame (its left panel and money counter,
// the gears over the help panel), which would hide the names of its cards: the sample islands hold
// cards in the top three rows only, twelve cards for the twelve kinds.
constexpr int kIslandRows = 3;

// A 4 x 4 board listed row by row with cards in its top kIslandRows rows, the chip on start; chests maps
// cells to treasure numbers.
AD::ForbiddenIslandLevelData IslandLevel(Cell start, std::vector<std::pair<Cell, int>> chests, std::set<Cell> flooded,
    std::set<Cell> empty)
{
    AD::ForbiddenIslandLevelData level;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            AD::ForbiddenIslandItemData cell;
            cell.value1 = -1;
            for (const auto& [at, treasure] : chests)
                if (at == Cell(column, row))
                    cell.value1 = treasure;
            cell.flag1 = row >= kIslandRows || empty.contains(Cell(column, row));
            cell.flag2 = flooded.contains(Cell(column, row));
            cell.value2 = column;
            cell.value3 = row;
            // The cells after the twelfth take their own kind.
            cell.value4 = column * 3 % 12;
            level.items.push_back(cell);
        }
    }
    level.value1 = 3;
    level.value3 = start.first;
    level.value4 = start.second;
    level.value5 = 4;
    level.value7 = 4;
    return level;
}

} // namespace

// Vizezuzev Edavir: every turn card is drawn once before the deck is shuffled again, so in the first
// four turns a card that starts dry can crack but not sink. Level 1: take the chest under the chip,
// walk right and take the next two (five actions). Level 2: two cracked cards by the start, three
// chests two steps apart (nine actions). Level 3: the chip and the first chest start cracked, so the
// first action repairs them, and one more card; one cell of the island holds no card (eight actions).
void AddVizezuzevEdavirLevels(AD::MinigameLevelTables& tables)
{
    tables.forbiddenIsland.push_back(IslandLevel({ 1, 1 }, { { { 1, 1 }, 1 }, { { 2, 1 }, 2 }, { { 3, 1 }, 3 } }, {}, {}));
    tables.forbiddenIsland.push_back(
        IslandLevel({ 0, 0 }, { { { 0, 2 }, 1 }, { { 2, 0 }, 2 }, { { 2, 2 }, 3 } }, { { 0, 1 }, { 1, 1 } }, {}));
    tables.forbiddenIsland.push_back(IslandLevel({ 1, 1 }, { { { 1, 0 }, 1 }, { { 2, 1 }, 2 }, { { 2, 2 }, 3 } },
        { { 1, 1 }, { 1, 0 }, { 0, 2 } }, { { 3, 0 } }));
}

} // namespace SampleData
