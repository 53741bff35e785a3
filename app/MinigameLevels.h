/*
 * Describes the minigame data as plain records that can be walked member by member. Each record
 * has a static Fields that passes its members to a visitor f in a fixed order, and a visitor that
 * descends into lists and nested records can start at MinigameLevelTables and reach everything
 * below it. Self is deduced, so one Fields serves both const and changeable records. A new member
 * must be added to Fields as well as declared, or visitors will pass it by. Numbers start at zero,
 * flags at false, and texts and lists empty.
 */
#pragma once
// The minigame level tables of the game database "gamedata.bin" (its section 18): one list of level
// records per minigame, element n being level n, the minigame entry list and the tutorial pages.

#include "app/GameDataRecords.h"
#include "app/ParkRecords.h"
#include "app/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace AD {

// The part every playable level carries; value8 is the level's coin reward and value9 its kind
// when the minigame host builds one for a won level.
struct MinigameLevelCommonData {
    // The two texts interrupt the numbering: text1 comes between value5 and value6, text2 between
    // value8 and value9. This record is embedded in most level records below, so a member added
    // here changes all of them.
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    std::string text1;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
    std::string text2;
    int32_t value9 = 0;

    // The order of the calls is what a visitor working in sequence sees as the layout. Swapping
    // two members of the same type, such as value1 and value2, still compiles but exchanges their
    // contents when data stored in the old order is read.
    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.value2);
        f(s.value3);
        f(s.value4);
        f(s.value5);
        f(s.text1);
        f(s.value6);
        f(s.value7);
        f(s.value8);
        f(s.text2);
        f(s.value9);
    }
    // The same type name is passed to MD3_RECORD_IO in app/MinigameLevels.cpp; keep the two in
    // step when a record is added or renamed.
    MD3_RECORD_OPERATIONS(MinigameLevelCommonData);
};

// The element type of TrainTracksLevelData::pairs.
struct IntPairData {
    int32_t first = 0;
    int32_t second = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.first);
        f(s.second);
    }
    MD3_RECORD_OPERATIONS(IntPairData);
};

// Shared by the keys of KeyBoardLevelData and both triple lists of RuneMatchingLevelData, so a
// change made for one minigame also alters the other.
struct IntTripleData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.value2);
        f(s.value3);
    }
    MD3_RECORD_OPERATIONS(IntTripleData);
};

// The two lists have independent lengths. Nothing here makes them equal, so code that walks them
// side by side must check both sizes.
struct IntListPairData {
    std::vector<int32_t> first;
    std::vector<int32_t> second;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.first);
        f(s.second);
    }
    MD3_RECORD_OPERATIONS(IntListPairData);
};

// Has the same shape as CardsLevelData but is a type of its own, so one minigame can gain a member
// without touching the other.
struct BoxStackingLevelData {
    int32_t value = 0;
    MinigameLevelCommonData common;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value);
        f(s.common);
    }
    MD3_RECORD_OPERATIONS(BoxStackingLevelData);
};

struct CardsLevelData {
    int32_t value = 0;
    MinigameLevelCommonData common;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value);
        f(s.common);
    }
    MD3_RECORD_OPERATIONS(CardsLevelData);
};

// Four numbers of its own come before the shared part; the names value1 to value4 also exist
// inside common, where they are separate fields.
struct CornerBlockLevelData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    MinigameLevelCommonData common;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.value2);
        f(s.value3);
        f(s.value4);
        f(s.common);
    }
    MD3_RECORD_OPERATIONS(CornerBlockLevelData);
};

struct ForbiddenIslandItemData {
    // The flags stand between value1 and value2 and reach the visitor as bool, so it can treat
    // them differently from the int32_t members around them.
    int32_t value1 = 0;
    bool flag1 = false;
    bool flag2 = false;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.flag1);
        f(s.flag2);
        f(s.value2);
        f(s.value3);
        f(s.value4);
    }
    MD3_RECORD_OPERATIONS(ForbiddenIslandItemData);
};

struct ForbiddenIslandLevelData {
    std::vector<ForbiddenIslandItemData> items;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    // The shared part is not the last member here: value6 and value7 follow it. Moving it to the
    // end for the sake of uniformity would change the order the visitor sees.
    MinigameLevelCommonData common;
    int32_t value6 = 0;
    int32_t value7 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.items);
        f(s.value1);
        f(s.value2);
        f(s.value3);
        f(s.value4);
        f(s.value5);
        f(s.common);
        f(s.value6);
        f(s.value7);
    }
    MD3_RECORD_OPERATIONS(ForbiddenIslandLevelData);
};

// The list comes before the single number, so a sequential visitor must get through a list of
// varying length before it reaches value.
struct FourElementsGroupData {
    std::vector<int32_t> members;
    int32_t value = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.members);
        f(s.value);
    }
    MD3_RECORD_OPERATIONS(FourElementsGroupData);
};

struct FourElementsElementData {
    // The element carries its own id, and nothing here ties that id to its position in
    // FourElementsData::elements.
    int32_t id = 0;
    bool flag = false;
    std::wstring name;
    int32_t value = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.id);
        f(s.flag);
        f(s.name);
        f(s.value);
    }
    MD3_RECORD_OPERATIONS(FourElementsElementData);
};

// One record for the whole minigame, not a list: four lists in a row.
struct FourElementsData {
    std::vector<FourElementsGroupData> groups;
    std::vector<FourElementsElementData> elements;
    // The levels are bare shared parts without a wrapping level record. Groups, elements and
    // values sit beside them and belong to the minigame as a whole, not to one level.
    std::vector<MinigameLevelCommonData> levels;
    std::vector<int32_t> values;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.groups);
        f(s.elements);
        f(s.levels);
        f(s.values);
    }
    MD3_RECORD_OPERATIONS(FourElementsData);
};

// One line of a level, with as many cells as the data gives it; an empty list is possible, so test
// before taking the first or last cell.
struct HexConnectLineData {
    std::vector<int32_t> cells;
    int32_t value = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.cells);
        f(s.value);
    }
    MD3_RECORD_OPERATIONS(HexConnectLineData);
};

// Data nests three deep: a level holds lines and a line holds cells, so one cell is
// lines[i].cells[k]. One more number, value2, follows the shared part.
struct HexConnectLevelData {
    int32_t value1 = 0;
    std::vector<HexConnectLineData> lines;
    MinigameLevelCommonData common;
    int32_t value2 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.lines);
        f(s.common);
        f(s.value2);
    }
    MD3_RECORD_OPERATIONS(HexConnectLevelData);
};

struct KeyBoardLevelData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    // The list splits the plain numbers, with value1 to value3 before it and value4 after it. The
    // last number, value5, comes after the shared part.
    std::vector<IntTripleData> keys;
    int32_t value4 = 0;
    MinigameLevelCommonData common;
    int32_t value5 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.value2);
        f(s.value3);
        f(s.keys);
        f(s.value4);
        f(s.common);
        f(s.value5);
    }
    MD3_RECORD_OPERATIONS(KeyBoardLevelData);
};

struct LockLevelData {
    // The list values and the single number value differ by one letter; the list is visited first.
    std::vector<int32_t> values;
    int32_t value = 0;
    MinigameLevelCommonData common;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.values);
        f(s.value);
        f(s.common);
    }
    MD3_RECORD_OPERATIONS(LockLevelData);
};

struct MagicPaintingLevelData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    // Here the list stands between value2 and value3, and value4 comes after the shared part.
    std::vector<int32_t> values;
    int32_t value3 = 0;
    MinigameLevelCommonData common;
    int32_t value4 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.value2);
        f(s.values);
        f(s.value3);
        f(s.common);
        f(s.value4);
    }
    MD3_RECORD_OPERATIONS(MagicPaintingLevelData);
};

// Unlike the playable level records, this one has no MinigameLevelCommonData, so code written
// against a common member cannot be used on it.
struct MiniGameEntryLevelData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.value2);
        f(s.value3);
        f(s.value4);
        f(s.value5);
    }
    MD3_RECORD_OPERATIONS(MiniGameEntryLevelData);
};

struct MiniGameEntry {
    std::wstring name;
    // The key that MinigameLevelTables::FindMiniGameEntry compares. Nothing here enforces unique
    // ids, and with duplicates the earlier entry hides the later one.
    int32_t id = 0;
    std::vector<MiniGameEntryLevelData> levels;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.name);
        f(s.id);
        f(s.levels);
    }
    MD3_RECORD_OPERATIONS(MiniGameEntry);
};

struct MysteryCastleSlotData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    // One flag among seven numbers: three come before it and four after it.
    bool flag = false;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.value2);
        f(s.value3);
        f(s.flag);
        f(s.value4);
        f(s.value5);
        f(s.value6);
        f(s.value7);
    }
    MD3_RECORD_OPERATIONS(MysteryCastleSlotData);
};

struct MysteryCastleLevelData {
    int32_t value1 = 0;
    // The shared part comes early, ahead of both lists, with value2 closing the record.
    MinigameLevelCommonData common;
    std::vector<MysteryCastleSlotData> slots;
    std::vector<IntQuadData> quads;
    int32_t value2 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.common);
        f(s.slots);
        f(s.quads);
        f(s.value2);
    }
    MD3_RECORD_OPERATIONS(MysteryCastleLevelData);
};

// The leading byte is a number of its own (2 stays 2), not a flag.
struct ByteListItemData {
    // As uint8_t it reaches the visitor as a different type from bool; declaring it bool would
    // turn a 2 into 1.
    uint8_t value = 0;
    std::vector<int32_t> values;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value);
        f(s.values);
    }
    MD3_RECORD_OPERATIONS(ByteListItemData);
};

// Numbers are reached in two steps, items[i].values[k], and the inner lists may differ in length
// from item to item.
struct ByteListLevelData {
    std::vector<ByteListItemData> items;
    MinigameLevelCommonData common;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.items);
        f(s.common);
    }
    MD3_RECORD_OPERATIONS(ByteListLevelData);
};

struct VirodarazItemData {
    // The flag leads this record, whereas in PowerItemData the flag follows the first number.
    bool flag = false;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.flag);
        f(s.value1);
        f(s.value2);
        f(s.value3);
    }
    MD3_RECORD_OPERATIONS(VirodarazItemData);
};

struct VirodarazLevelData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::vector<VirodarazItemData> items;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    // The shared part sits between value6 and value7, so three numbers of the level still follow
    // it.
    MinigameLevelCommonData common;
    int32_t value7 = 0;
    int32_t value8 = 0;
    int32_t value9 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.value2);
        f(s.value3);
        f(s.items);
        f(s.value4);
        f(s.value5);
        f(s.value6);
        f(s.common);
        f(s.value7);
        f(s.value8);
        f(s.value9);
    }
    MD3_RECORD_OPERATIONS(VirodarazLevelData);
};

// Used by three separate lists of PowerLevelData, so a new member here appears in all three.
struct PowerItemData {
    int32_t value1 = 0;
    bool flag = false;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.flag);
        f(s.value2);
        f(s.value3);
        f(s.value4);
        f(s.value5);
    }
    MD3_RECORD_OPERATIONS(PowerItemData);
};

// The three lists have the same element type, so the compiler cannot notice if two of them are
// swapped in Fields. The third is apart from the others, behind the shared part.
struct PowerLevelData {
    std::vector<PowerItemData> items1;
    std::vector<PowerItemData> items2;
    MinigameLevelCommonData common;
    std::vector<PowerItemData> items3;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.items1);
        f(s.items2);
        f(s.common);
        f(s.items3);
    }
    MD3_RECORD_OPERATIONS(PowerLevelData);
};

// Two triple lists and one quad list come before the shared part and a second quad list after it.
// Keep quads1 and quads2 on their own sides: exchanging them compiles without complaint.
struct RuneMatchingLevelData {
    std::vector<IntTripleData> triples1;
    std::vector<IntTripleData> triples2;
    std::vector<IntQuadData> quads1;
    MinigameLevelCommonData common;
    std::vector<IntQuadData> quads2;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.triples1);
        f(s.triples2);
        f(s.quads1);
        f(s.common);
        f(s.quads2);
    }
    MD3_RECORD_OPERATIONS(RuneMatchingLevelData);
};

struct SpaceSaverItemData {
    // A narrow string, unlike the wide names of MiniGameEntry and FourElementsElementData, so the
    // visitor has to handle both string types.
    std::string name;
    std::vector<int32_t> values;
    FlaggedPair pair1;
    FlaggedPair pair2;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.name);
        f(s.values);
        f(s.pair1);
        f(s.pair2);
    }
    MD3_RECORD_OPERATIONS(SpaceSaverItemData);
};

struct SpaceSaverLevelData {
    // The level has a single FlaggedPair of its own, visited before the items, and each item
    // carries two more.
    FlaggedPair pair;
    std::vector<SpaceSaverItemData> items;
    MinigameLevelCommonData common;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.pair);
        f(s.items);
        f(s.common);
    }
    MD3_RECORD_OPERATIONS(SpaceSaverLevelData);
};

struct SudokuLevelData {
    // The list has no fixed size here, so code that indexes it as a grid must first check that it
    // holds enough cells.
    std::vector<int32_t> cells;
    MinigameLevelCommonData common;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.cells);
        f(s.common);
    }
    MD3_RECORD_OPERATIONS(SudokuLevelData);
};

// Two floats, 8 bytes, without the leading byte of a path point.
struct FloatPairData {
    float first = 0;
    float second = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.first);
        f(s.second);
    }
    MD3_RECORD_OPERATIONS(FloatPairData);
};

// Two numbers and a list of float pairs; the list carries its own length, and nothing here links
// value1 or value2 to it.
struct FloatPairShapeData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::vector<FloatPairData> pairs;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.value2);
        f(s.pairs);
    }
    MD3_RECORD_OPERATIONS(FloatPairShapeData);
};

// A float is reached through three steps, as in shapes[i].pairs[k].first.
struct FloatPairLevelData {
    std::vector<FloatPairShapeData> shapes;
    MinigameLevelCommonData common;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.shapes);
        f(s.common);
    }
    MD3_RECORD_OPERATIONS(FloatPairLevelData);
};

struct TrainTracksLevelData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    // The only list among sixteen numbers: seven come before it, eight between it and the shared
    // part, and value16 last. When inserting a number, place it at the same point in the
    // declaration and in Fields.
    std::vector<IntPairData> pairs;
    int32_t value8 = 0;
    int32_t value9 = 0;
    int32_t value10 = 0;
    int32_t value11 = 0;
    int32_t value12 = 0;
    int32_t value13 = 0;
    int32_t value14 = 0;
    int32_t value15 = 0;
    MinigameLevelCommonData common;
    int32_t value16 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.value2);
        f(s.value3);
        f(s.value4);
        f(s.value5);
        f(s.value6);
        f(s.value7);
        f(s.pairs);
        f(s.value8);
        f(s.value9);
        f(s.value10);
        f(s.value11);
        f(s.value12);
        f(s.value13);
        f(s.value14);
        f(s.value15);
        f(s.common);
        f(s.value16);
    }
    MD3_RECORD_OPERATIONS(TrainTracksLevelData);
};

// Only a list of quads and the shared part. The element type comes from an included header and
// also serves the Mystery Castle and rune matching records, so changing it reaches all three.
struct IntQuadLevelData {
    std::vector<IntQuadData> quads;
    MinigameLevelCommonData common;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.quads);
        f(s.common);
    }
    MD3_RECORD_OPERATIONS(IntQuadLevelData);
};

// Two numbers followed by the shared part, with no list of its own.
struct TwoMatchLevelData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    MinigameLevelCommonData common;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.value2);
        f(s.common);
    }
    MD3_RECORD_OPERATIONS(TwoMatchLevelData);
};

struct WireItemData {
    std::vector<int32_t> values;
    // The flag stands between the list and the pair, so it is visited only after a list of varying
    // length.
    bool flag = false;
    FlaggedPair pair;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.values);
        f(s.flag);
        f(s.pair);
    }
    MD3_RECORD_OPERATIONS(WireItemData);
};

struct WireLevelData {
    std::vector<WireItemData> items;
    MinigameLevelCommonData common;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.items);
        f(s.common);
    }
    MD3_RECORD_OPERATIONS(WireLevelData);
};

// Section 18 of the game database. Every member but fourElements is a list indexed by level number;
// the spare table of byte lists follows the Mystery Castle table.
struct MinigameLevelTables {
    // A list of lists whose elements hold two lists each, so one number is
    // intListPairLists[n][i].first[k]. Each index needs its own range check.
    std::vector<std::vector<IntListPairData>> intListPairLists;
    std::vector<BoxStackingLevelData> boxStacking;
    std::vector<CardsLevelData> cards;
    std::vector<CornerBlockLevelData> cornerBlock;
    std::vector<ForbiddenIslandLevelData> forbiddenIsland;
    // A single record, so a level is fourElements.levels[n] and not fourElements[n].
    FourElementsData fourElements;
    std::vector<HexConnectLevelData> hexConnect;
    std::vector<KeyBoardLevelData> keyBoard;
    std::vector<LockLevelData> lock;
    std::vector<MagicPaintingLevelData> magicPainting;
    // Look entries up by id with FindMiniGameEntry rather than by position.
    std::vector<MiniGameEntry> miniGameEntries;
    std::vector<MysteryCastleLevelData> mysteryCastle;
    std::vector<ByteListLevelData> byteListLevels;
    std::vector<VirodarazLevelData> virodaraz;
    std::vector<PowerLevelData> power;
    std::vector<RuneMatchingLevelData> runeMatching;
    std::vector<SpaceSaverLevelData> spaceSaver;
    std::vector<SudokuLevelData> sudoku;
    std::vector<FloatPairLevelData> floatPairLevels;
    std::vector<TrainTracksLevelData> trainTracks;
    std::vector<IntQuadLevelData> intQuadLevels;
    // Bare numbers rather than records, so there is no common part to read here.
    std::vector<int32_t> tutorialPages;
    std::vector<TwoMatchLevelData> twoMatch;
    std::vector<WireLevelData> wire;

    // A copy of the first entry of miniGameEntries with this id; an empty entry when none has it.
    MiniGameEntry FindMiniGameEntry(int32_t id) const;

    // The tables are visited in declared order, with fourElements passed as a record between two
    // lists. A table added, dropped or moved here shifts everything after it for a sequential
    // visitor, so stored data must change with it.
    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.intListPairLists);
        f(s.boxStacking);
        f(s.cards);
        f(s.cornerBlock);
        f(s.forbiddenIsland);
        f(s.fourElements);
        f(s.hexConnect);
        f(s.keyBoard);
        f(s.lock);
        f(s.magicPainting);
        f(s.miniGameEntries);
        f(s.mysteryCastle);
        f(s.byteListLevels);
        f(s.virodaraz);
        f(s.power);
        f(s.runeMatching);
        f(s.spaceSaver);
        f(s.sudoku);
        f(s.floatPairLevels);
        f(s.trainTracks);
        f(s.intQuadLevels);
        f(s.tutorialPages);
        f(s.twoMatch);
        f(s.wire);
    }
    MD3_RECORD_OPERATIONS(MinigameLevelTables);
};

} // namespace AD
