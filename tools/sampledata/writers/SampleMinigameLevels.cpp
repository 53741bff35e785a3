#include "tools/sampledata/writers/SampleMinigameLevels.h"

#include "tools/sampledata/writers/SampleSudokuLevels.h"
#include "tools/sampledata/writers/SampleWireLevels.h"

#include <string>
#include <utility>
#include <vector>

namespace SampleData {

namespace {

// The entry names by type id; types 1 and 14 have no minigame.
const std::pair<int, const wchar_t*> kEntries[] = { { 0, L"Sudoku" }, { 2, L"TrainTracks" },
    { 3, L"MagicPainting" }, { 4, L"TwoMatch" }, { 5, L"Cards" }, { 6, L"CornerBlock" }, { 7, L"Wire" },
    { 8, L"BoxStacking" }, { 9, L"KeyBoard" }, { 10, L"SpaceSaver" }, { 11, L"MysteryCastle" },
    { 12, L"Virodaraz" }, { 13, L"Lock" }, { 15, L"FourElements" }, { 16, L"Power" }, { 17, L"RuneMatching" },
    { 18, L"HexConnect" }, { 19, L"ForbiddenIsland" } };

AD::KeyBoardLevelData KeyBoardLevel(int kinds, int columns, int rows, int moves, std::vector<AD::IntTripleData> placements)
{
    AD::KeyBoardLevelData level;
    level.value1 = kinds;
    level.value3 = rows;
    level.keys = std::move(placements);
    level.value4 = moves;
    level.value5 = columns;
    return level;
}

} // namespace

AD::MinigameLevelTables MakeSampleMinigameLevels()
{
    AD::MinigameLevelTables tables;
    for (const auto& [id, name] : kEntries) {
        AD::MiniGameEntry entry;
        entry.name = name;
        entry.id = id;
        tables.miniGameEntries.push_back(entry);
    }
    // Key Board: {kind, column, row}; the key pair is kinds 10 and 11.
    // Level 1: join the two 0s (side by side), then the keys along the top row; the 1s stay as coins.
    tables.keyBoard.push_back(KeyBoardLevel(2, 4, 3, 3,
        { { 10, 0, 0 }, { 11, 3, 0 }, { 0, 1, 0 }, { 0, 1, 1 }, { 1, 0, 2 }, { 1, 3, 2 } }));
    // Level 2: the 1s, then the 0s, then the keys, all along the second row.
    tables.keyBoard.push_back(KeyBoardLevel(3, 6, 4, 5,
        { { 10, 0, 1 }, { 11, 5, 1 }, { 0, 1, 1 }, { 1, 2, 1 }, { 1, 3, 1 }, { 0, 4, 1 }, { 2, 0, 3 },
            { 2, 5, 3 } }));
    // Level 3: a random deal in the middle columns; the keys meet along the free bottom row.
    tables.keyBoard.push_back(KeyBoardLevel(3, 6, 4, 4,
        { { 10, 0, 0 }, { 11, 5, 3 }, { -1, 2, 0 }, { -1, 3, 0 }, { -1, 2, 1 }, { -1, 3, 1 }, { -1, 2, 2 },
            { -1, 3, 2 } }));
    AddSampleSudokuLevels(tables);
    AddSampleWireLevels(tables);
    // Two Match: {goal, start score}; the cards are dealt at random.
    tables.twoMatch = { { 3, 0, {} }, { 8, 0, {} }, { 15, 2, {} } };
    return tables;
}

} // namespace SampleData
