#include "tools/sampledata/writers/SampleMinigameLevels.h"
#include "tools/sampledata/writers/SampleFourElementsLevels.h"
#include "tools/sampledata/writers/SampleHexConnectLevels.h"

#include "tools/sampledata/writers/SampleSpaceSaverLevels.h"
#include "tools/sampledata/writers/SampleSudokuLevels.h"
#include "tools/sampledata/writers/SampleTrainTracksLevels.h"
#include "tools/sampledata/writers/SampleWireLevels.h"

#include <algorithm>
#include <initializer_list>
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

// {count, movable, rotation, kind, x, y}; kinds: 0 fan, 1 propeller, 2 lamp, 3 solar panel, 6 bubble
// convertor, 7 wire, 8 start, 9 circuit.
AD::PowerItemData PowerItem(int kind, int x, int y, int rotation = 0, bool movable = false, int count = 1)
{
    AD::PowerItemData item;
    item.value1 = count;
    item.flag = movable;
    item.value2 = rotation;
    item.value3 = kind;
    item.value4 = x;
    item.value5 = y;
    return item;
}

AD::PowerLevelData PowerLevel(std::vector<AD::PowerItemData> inventory, std::vector<AD::PowerItemData> board)
{
    AD::PowerLevelData level;
    level.items1 = std::move(inventory);
    level.items2 = std::move(board);
    return level;
}

// Objectives {type, count, value}, limits {left place, kind, right place}; the ring's and the feeders'
// entries only say whether a place starts with a rune (ring, first value 0 or more) or is closed (feeder,
// first value negative).
AD::RuneMatchingLevelData RuneLevel(std::vector<AD::IntTripleData> objectives, std::vector<AD::IntTripleData> limits,
    std::vector<bool> ringFilled, int openFeeders)
{
    AD::RuneMatchingLevelData level;
    level.triples1 = std::move(objectives);
    level.triples2 = std::move(limits);
    for (const bool filled : ringFilled)
        level.quads1.push_back({ filled ? 0 : -1, 0, 0, 0 });
    for (int k = 0; k < 4; ++k)
        level.quads2.push_back({ k < openFeeders ? 0 : -1, 0, 0, 0 });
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
    // Power: inventory items, then board items.
    // Level 1: one wire closes the gap between the start's wire and the circuit.
    tables.power.push_back(PowerLevel({ PowerItem(7, 0, 0, 0, true) },
        { PowerItem(8, 2, 4), PowerItem(9, 4, 4), PowerItem(7, 2, 4) }));
    // Level 2: the start powers a fan facing right; its wind drives a propeller (blade above its base),
    // whose base powers the circuit through a wire.
    tables.power.push_back(PowerLevel({ PowerItem(1, 0, 1, 0, true), PowerItem(7, 2, 0, 0, true) },
        { PowerItem(8, 1, 2), PowerItem(7, 1, 2), PowerItem(0, 2, 2, 2), PowerItem(9, 6, 3) }));
    // Level 3: the start lights a lamp; a solar panel two cells to its right powers the circuit through a
    // wire. Two wires in the inventory (one spare).
    tables.power.push_back(PowerLevel({ PowerItem(3, 0, 0, 0, true), PowerItem(7, 1, 0, 0, true, 2) },
        { PowerItem(8, 1, 6), PowerItem(7, 1, 6), PowerItem(2, 2, 6), PowerItem(9, 5, 6) }));
    // Rune Matching (the runes are dealt at random): level 1 an empty ring, four feeders and blue on two
    // halves (of sixteen: a ring nearly always has them, and the board's objectives panel has a row);
    // level 2 a colour limit between places 0 and 1 and red on two halves; level 3 three feeders, red on
    // two halves and sun on two halves.
    tables.runeMatching.push_back(RuneLevel({ { 1, 2, 2 } }, {}, std::vector<bool>(8, false), 4));
    tables.runeMatching.push_back(RuneLevel({ { 1, 2, 0 } }, { { 0, 0, 1 } }, std::vector<bool>(8, false), 4));
    tables.runeMatching.push_back(RuneLevel({ { 1, 2, 0 }, { 2, 2, 0 } }, {}, std::vector<bool>(8, false), 3));
    tables.fourElements = MakeSampleFourElements();
    tables.hexConnect = MakeSampleHexConnectLevels();
    AddSampleLockLevels(tables);
    AddSampleMagicPaintingLevels(tables);
    AddSampleMysteryCastleLevels(tables);
    AddSampleVirodarazLevels(tables);
    AddCornerBlockLevels(tables);
    AddVizezuzevEdavirLevels(tables);
    // Box Stacking: the number of boxes to clear before the chest comes. A level opens with two rows of
    // nine boxes, and whatever groups of five they hold burst and count before the player moves. A third
    // row comes in unasked only when the bursts leave no two boxes of a kind (at most five of the
    // eighteen; about one opening in 250,000), a fourth only when the third row's bursts do the same
    // again. Every target lies beyond what three rows bring (27 boxes): a level's chest could come before
    // the player's first move only with a fourth such row and nearly all of its 36 boxes burst.
    for (const int target : { 30, 40, 50 })
        tables.boxStacking.push_back(AD::BoxStackingLevelData { target, {} });
    // Cards: the score to reach. Cashing in every pile of one card already makes 14 points.
    for (const int target : { 10, 20, 30 })
        tables.cards.push_back(AD::CardsLevelData { target, {} });
    AddSampleSudokuLevels(tables);
    AddSampleWireLevels(tables);
    AddSampleSpaceSaverLevels(tables);
    AddSampleTrainTracksLevels(tables);
    // The journal page of each tutorial number 0 to 122: the map's own tutorials on the first page, the
    // quest board's on the second, the hidden-object scenes' on the third, the rest on the fourth.
    for (int number = 0; number <= 122; ++number) {
        const auto in = [number](std::initializer_list<int> numbers) {
            return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
        };
        const int page = in({ 1, 20, 110, 111, 117, 118, 119, 120, 121, 122 }) ? 1
            : in({ 11, 26, 27, 28, 35 })                                       ? 2
            : (number >= 2 && number <= 18) || in({ 37, 38, 106, 107, 108 })  ? 3
                                                                              : 4;
        tables.tutorialPages.push_back(page);
    }
    // Two Match: {goal, start score}; the cards are dealt at random.
    tables.twoMatch = { { 3, 0, {} }, { 8, 0, {} }, { 15, 2, {} } };
    return tables;
}

} // namespace SampleData
