#include "tools/sampledata/writers/SampleTrainTracksLevels.h"

#include <string>
#include <vector>

namespace SampleData {

namespace {

// A board written row by row, one piece a cell: "-" and "|" straights (kind 0 in rotation state 2 or 1),
// "r", "7", "J", "L" curves joining down-right, down-left, up-left and up-right (kind 1, states 1 to
// 4), "x" a crossing (kind 3), "d" two curves left-up and down-right and "b" the other pair (kind 2,
// states 1 and 2); the digits 4 to 9 and "T" (10) are obstacles. "=" is a straight that the loop
// needs left-right and "!" one it needs up-down, each lying a quarter turn back: one click puts it right.
std::vector<AD::IntPairData> Board(const std::vector<std::string>& rows)
{
    std::vector<AD::IntPairData> cells;
    for (const std::string& row : rows) {
        for (const char c : row) {
            switch (c) {
            case '-': cells.push_back({ 0, 2 }); break;
            case '|': cells.push_back({ 0, 1 }); break;
            case '=': cells.push_back({ 0, 1 }); break;
            case '!': cells.push_back({ 0, 2 }); break;
            case 'r': cells.push_back({ 1, 1 }); break;
            case '7': cells.push_back({ 1, 2 }); break;
            case 'J': cells.push_back({ 1, 3 }); break;
            case 'L': cells.push_back({ 1, 4 }); break;
            case 'x': cells.push_back({ 3, 1 }); break;
            case 'd': cells.push_back({ 2, 1 }); break;
            case 'b': cells.push_back({ 2, 2 }); break;
            case 'T': cells.push_back({ 10, 1 }); break;
            default: cells.push_back({ c - '0', 1 }); break;
            }
        }
    }
    return cells;
}

// The level record: the board, the locomotive and the cart (cell and direction), the quotas and the
// reward's item kind (1 to 5, one item a gem stone).
AD::TrainTracksLevelData Level(const std::vector<std::string>& rows, int locoColumn, int locoRow, int dirX, int dirY,
    int cartColumn, int cartRow, int gems, int gold, int itemKind)
{
    AD::TrainTracksLevelData level;
    level.value1 = dirX;
    level.value2 = dirX;
    level.value3 = dirY;
    level.value4 = dirY;
    level.value7 = static_cast<int32_t>(rows.size());
    level.pairs = Board(rows);
    level.value8 = gems;
    level.value9 = gold;
    level.value10 = locoColumn;
    level.value11 = cartColumn;
    level.value12 = locoRow;
    level.value13 = cartRow;
    int32_t* const items[] = { &level.common.value1, &level.common.value2, &level.common.value3, &level.common.value4,
        &level.common.value5 };
    *items[itemKind - 1] = 1;
    level.value16 = rows.empty() ? 0 : static_cast<int32_t>(rows.front().size());
    return level;
}

} // namespace

void AddSampleTrainTracksLevels(AD::MinigameLevelTables& tables)
{
    // Level 1: the ring's right-hand straight lies across the track; one click puts it right before
    // the train gets there. The crossing at the bottom turns without harm.
    tables.trainTracks.push_back(Level({ "48956",
                                           "9r-74",
                                           "7|4!9",
                                           "5LxJ8" },
        2, 1, 1, 0, 1, 1, 1, 1, 1));
    // Level 2: a ring of twelve; a straight on the bottom and one on the left lie across the track.
    tables.trainTracks.push_back(Level({ "|45678",
                                           "9rx-79",
                                           "4|d5|r",
                                           "5!7T|8",
                                           "6L=-J4" },
        2, 1, 1, 0, 1, 1, 2, 2, 2));
    // Level 3: the train runs left along the bottom; the loop turns through a double curve in its
    // top-left corner, and the right-hand and left-hand sides each have a straight lying across.
    tables.trainTracks.push_back(Level({ "r456789",
                                           "4d-x-74",
                                           "5xJ6|!5",
                                           "6!7b9|6",
                                           "7L---J7",
                                           "98T654x" },
        3, 4, -1, 0, 4, 4, 3, 3, 3));
}

} // namespace SampleData
