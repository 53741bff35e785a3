// The records of "gamedata.bin": their layout, round trips, and reading damaged copies.
#include "app/GameDatabase.h"

#include "RecordTestSupport.h"

#include <cstring>
#include <gtest/gtest.h>
#include <typeinfo>

using namespace RecordTest;

namespace {

// Expands to a bare comma-separated type list, so it only makes sense between the angle brackets
// of a template call. Both the field-list test and the round-trip test take their types from here,
// so a record added to the list gets both checks at once. AD::DecorData is missing on purpose: its
// field list is one longer than its member count, so it is checked by name in each test.
#define MD3_DATABASE_RECORDS                                                                                 \
    AD::FlaggedPair, AD::AchievementRequirement, AD::AchievementData, AD::TreeNodeData, AD::NodeTreeData,    \
        AD::RippleMeshFrameData, AD::RippleMeshData, AD::FoodData, AD::ExtendedNodeData, AD::NodeGroupData,  \
        AD::MotionPathData, AD::WaypointLinkData, AD::WaypointAttribute, AD::WaypointData,                   \
        AD::WaypointGraphData, AD::BonusGoalData, AD::BonusStepData, AD::ScoreBandData, AD::BonusGoalsData,  \
        AD::TrophyData, AD::DialogAction, AD::DialogLine, AD::Dialog, AD::RainbowFishData, AD::PlacementGroupData,         \
        AD::InteractiveItemData, AD::MarketGoodData, AD::PointActionLine, AD::PointAction, AD::PointData,    \
        AD::SceneUnlockData, AD::ObstacleData, AD::ParkMapData, AD::ParkUpgradeData, AD::QuestData,          \
        AD::NumberedTextData, AD::NumberedTextsData, AD::MarketValueData, AD::IntQuadData,                   \
        AD::TrophyStepData, GameDatabase

// The same kind of list for the minigame level records, closing with the AD::MinigameLevelTables
// that holds their tables.
#define MD3_MINIGAME_RECORDS                                                                                 \
    AD::MinigameLevelCommonData, AD::IntPairData, AD::IntTripleData, AD::IntListPairData,                    \
        AD::BoxStackingLevelData, AD::CardsLevelData, AD::CornerBlockLevelData, AD::ForbiddenIslandItemData, \
        AD::ForbiddenIslandLevelData, AD::FourElementsGroupData, AD::FourElementsElementData,                \
        AD::FourElementsData, AD::HexConnectLineData, AD::HexConnectLevelData, AD::KeyBoardLevelData,        \
        AD::LockLevelData, AD::MagicPaintingLevelData, AD::MiniGameEntryLevelData, AD::MiniGameEntry,        \
        AD::MysteryCastleSlotData, AD::MysteryCastleLevelData, AD::ByteListItemData, AD::ByteListLevelData,  \
        AD::VirodarazItemData, AD::VirodarazLevelData, AD::PowerItemData, AD::PowerLevelData,                \
        AD::RuneMatchingLevelData, AD::SpaceSaverItemData, AD::SpaceSaverLevelData, AD::SudokuLevelData,     \
        AD::FloatPairData, AD::FloatPairShapeData, AD::FloatPairLevelData, AD::TrainTracksLevelData,         \
        AD::IntQuadLevelData, AD::TwoMatchLevelData, AD::WireItemData, AD::WireLevelData,                    \
        AD::MinigameLevelTables

TEST(GameDatabaseRecords, FieldListsNameEveryMember)
{
    ExpectFieldListsNameEveryMember<MD3_DATABASE_RECORDS>();
    ExpectFieldListsNameEveryMember<MD3_MINIGAME_RECORDS>();
    // The decoration's position is one member written as two floats.
    EXPECT_EQ(MemberCount<AD::DecorData>() + 1, FieldListLength<AD::DecorData>());
}

TEST(GameDatabaseRecords, EveryRecordRoundTripsWithEveryFieldSet)
{
    ExpectRoundTrips<MD3_DATABASE_RECORDS>();
    ExpectRoundTrips<MD3_MINIGAME_RECORDS>();
    ExpectRoundTrips<AD::DecorData>();
}

// Pins the smallest file: any section added, removed or resized changes the 250 and with it the
// fixed offsets in the next test.
TEST(GameDatabaseLayout, AnEmptyDatabaseIs250ZeroBytes)
{
    const Bytes bytes = Serialized(GameDatabase {});
    EXPECT_EQ(bytes, Bytes(250, 0));

    // Parsing starts from a filled database, so equality with an empty one proves that reading
    // replaces the old contents instead of adding to them.
    GameDatabase db = Filled<GameDatabase>(1, 3);
    ASSERT_TRUE(Parse(Bytes(250, 0), db));
    EXPECT_EQ(db, GameDatabase {});
    // Bytes after the last section change nothing.
    Bytes longer(260, 0xEE);
    // Only the first 250 bytes become zero; the last ten stay 0xEE, so a reader that took them for
    // data would show it.
    std::fill(longer.begin(), longer.begin() + 250, 0);
    EXPECT_TRUE(Parse(longer, db));
    EXPECT_EQ(db, GameDatabase {});
}

// Gives three far-apart sections a recognisable value and looks for each at a fixed offset.
// Neighbouring sections that swapped places would still round-trip, so only offsets can catch a
// wrong order.
TEST(GameDatabaseLayout, SectionsFollowOneAnotherInTheirOrder)
{
    GameDatabase db;
    db.sprintTimeLimits = { 7 };
    db.castlePrices = { 9 };
    db.profiles.screensaverVolume = 40;
    const Bytes bytes = Serialized(db);
    // 250 bytes for the empty database plus one four-byte number in each of the two lists; the
    // volume fills bytes that were already there.
    ASSERT_EQ(bytes.size(), 258u);
    EXPECT_EQ(bytes[20], 1); // section 6 follows five empty sections
    EXPECT_EQ(bytes[24], 7);
    // Section 6 now takes 8 bytes and ends at 28; two empty lists lead to 36, the 24 bytes of
    // section 9 to 60, and four more empty lists to 76.
    EXPECT_EQ(bytes[76], 1); // section 14 follows sections 7, 8, the 24-byte section 9, and 10 to 13
    EXPECT_EQ(bytes[80], 9);
    EXPECT_EQ(bytes[254], 40); // the profile collection's volume ends the file
}

TEST(GameDatabaseLayout, MysteryCastleTableComesBeforeTheByteListTable)
{
    AD::MinigameLevelTables tables;
    tables.mysteryCastle.resize(1);
    tables.mysteryCastle[0].value1 = 0x11;
    tables.byteListLevels.resize(1);
    tables.byteListLevels[0].items.push_back({ 2, {} });
    const Bytes bytes = Serialized(tables);
    // Eleven tables before it: ten empty lists and the four lists of the four-elements record.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 56), Bytes(56, 0));
    EXPECT_EQ(bytes[56], 1);
    // The level starts right after the four-byte count at 56, so its 54 bytes run from 60 to 113
    // and the next table's count lands at 114.
    EXPECT_EQ(bytes[60], 0x11);
    // One castle level is 54 bytes: value1, the 38-byte common part, two empty lists, value2.
    EXPECT_EQ(bytes[114], 1);
    EXPECT_EQ(bytes[118], 1);
    EXPECT_EQ(bytes[122], 2);

    AD::MinigameLevelTables back;
    ASSERT_TRUE(Parse(bytes, back));
    // The value 2 is chosen because reading it as a bool would turn it into 1, a change that a
    // value of 1 would hide.
    EXPECT_EQ(back.byteListLevels[0].items[0].value, 2); // a number, not a flag
    EXPECT_EQ(back.mysteryCastle[0].value1, 0x11);
}

TEST(GameDatabaseLayout, ExtendedNodeEndsWithAFloat)
{
    AD::ExtendedNodeData node;
    node.extra4 = 1.0f;
    const Bytes bytes = Serialized(node);
    // 21 bytes of node, extra1, an empty name, extra2, extra3, then the float.
    ASSERT_EQ(bytes.size(), 38u);
    // 1.0f is 0x3F800000, stored with its lowest byte first.
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), (Bytes { 0, 0, 0x80, 0x3F }));
}

TEST(GameDatabaseLayout, WaypointNameIsItsSecondString)
{
    // Lists open with a four-byte count and strings with a one-byte length. In order: one name
    // "A", then "N", "T", the flag with 5 and 6, and one attribute, "Ara" with "2".
    const Bytes bytes { 1, 0, 0, 0, 1, 'A', 1, 'N', 1, 'T', 1, 5, 0, 0, 0, 6, 0, 0, 0, 1, 0, 0, 0, 3, 'A',
        'r', 'a', 1, '2' };
    AD::WaypointData waypoint;
    ASSERT_TRUE(Parse(bytes, waypoint));
    EXPECT_EQ(waypoint.names, (std::vector<std::string> { "A" }));
    EXPECT_EQ(waypoint.name, "N");
    EXPECT_EQ(waypoint.target, "T");
    EXPECT_EQ(waypoint.timing, (AD::FlaggedPair { true, 5, 6 }));
    ASSERT_EQ(waypoint.attributes.size(), 1u);
    EXPECT_EQ(waypoint.attributes[0].key, "Ara");
    EXPECT_EQ(Serialized(waypoint), bytes);
}

TEST(GameDatabaseLayout, DecorPositionHasNoLeadingByte)
{
    AD::DecorData decor;
    decor.position = { 1.0f, 2.0f };
    const Bytes bytes = Serialized(decor);
    // The exact size matters as much as the last eight bytes: a flag byte in front of the position
    // would leave those unchanged but make the record 28 bytes long.
    ASSERT_EQ(bytes.size(), 27u);
    EXPECT_EQ(Bytes(bytes.end() - 8, bytes.end()), (Bytes { 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40 }));
}

TEST(GameDatabaseLayout, TreeChildrenComeBeforeTheirParentsFields)
{
    AD::TreeNodeData root;
    root.name = "r";
    root.children.resize(2);
    root.children[0].name = "a";
    root.children[0].children.resize(1);
    root.children[0].children[0].name = "c";
    root.children[1].name = "b";
    const Bytes bytes = Serialized(root);
    std::string names;
    // The names are the only bytes in the range of lowercase letters, since the counts and lengths
    // here are tiny and the other fields are zero. Filtering them out therefore gives the order in
    // which the nodes were written.
    for (uint8_t b : bytes)
        if (b >= 'a' && b <= 'z')
            names += static_cast<char>(b);
    EXPECT_EQ(names, "cabr");
    // Each node writes its child count before descending: 2 for "r", 1 for "a", 0 for "c". Only
    // then do the fields follow, from the deepest node outwards.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12), (Bytes { 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0 }));
}

TEST(GameDatabaseRecords, MapSectionsKeepTheLastRecordOfAKey)
{
    GameDatabase db;
    db.achievements["Puzzler"] = { {}, "Puzzler", 1 };
    Bytes bytes = Serialized(db);
    // Duplicate the achievement record within the section, with another reward.
    const Bytes record(bytes.begin() + 4, bytes.begin() + 4 + 16);
    // The record is 16 bytes: an empty list (4), the length byte and seven letters of "Puzzler"
    // (8) and the reward (4). The name inside it serves as the map key, so a plain copy of the
    // record is a duplicate key.
    Bytes twice(bytes.begin(), bytes.begin() + 4 + 16);
    twice[0] = 2;
    twice.insert(twice.end(), record.begin(), record.end());
    // The reward ends the record, so its low byte is four from the end. This must happen before
    // the remaining sections are appended, or the index would point into them.
    twice[twice.size() - 4] = 5;
    twice.insert(twice.end(), bytes.begin() + 20, bytes.end());

    GameDatabase back;
    ASSERT_TRUE(Parse(twice, back));
    ASSERT_EQ(back.achievements.size(), 1u);
    EXPECT_EQ(back.achievements["Puzzler"].reward, 5);
}

TEST(GameDatabaseRecords, MiniGameEntryLookupTakesTheFirstMatch)
{
    AD::MinigameLevelTables tables;
    tables.miniGameEntries = { { L"one", 3, {} }, { L"two", 3, {} }, { L"three", 4, {} } };
    EXPECT_EQ(tables.FindMiniGameEntry(3).name, L"one");
    EXPECT_EQ(tables.FindMiniGameEntry(4).name, L"three");
    // An unknown number yields an entry equal to a default one, so callers get no separate sign
    // that the lookup failed.
    EXPECT_EQ(tables.FindMiniGameEntry(99), AD::MiniGameEntry {});
}

// Shares one filled database and its serialized form. The members initialise in declaration order,
// so original must stay above bytes.
class DamagedDatabase : public ::testing::Test {
protected:
    const GameDatabase original = Filled<GameDatabase>(1, 3);
    const Bytes bytes = Serialized(original);
};

TEST_F(DamagedDatabase, EveryTruncationFailsAndLeavesTheDatabaseAlone)
{
    ASSERT_GT(bytes.size(), 2000u);
    const GameDatabase before = Filled<GameDatabase>(2, 2);
    // Steps by 7 to keep the run short, then tries every length once 64 bytes or fewer remain. The
    // full length is never reached, so each parse has to fail.
    for (std::size_t length = 0; length < bytes.size(); length += (length + 64 < bytes.size() ? 7 : 1)) {
        GameDatabase db = before;
        ASSERT_FALSE(Parse(Bytes(bytes.begin(), bytes.begin() + length), db)) << length;
        // The target held other data beforehand, so a reader that stored sections before hitting
        // the end would be caught here.
        ASSERT_EQ(db, before) << length;
    }
}

TEST_F(DamagedDatabase, CorruptedBytesNeverBreakTheReader)
{
    for (std::size_t at = 0; at < bytes.size(); at += 11) {
        // 0xFF inflates counts and string lengths, while flipping the lowest bit makes a small
        // change that always differs from the original byte.
        for (const uint8_t value : { uint8_t(0xFF), uint8_t(bytes[at] ^ 0x01) }) {
            Bytes damaged = bytes;
            damaged[at] = value;
            GameDatabase db;
            // A rejected copy is fine too; a changed number or letter may still form a valid file,
            // so the test does not ask for failure.
            if (Parse(damaged, db)) {
                // Whatever was accepted is a database of its own that writes and reads back alike.
                GameDatabase again;
                ASSERT_TRUE(Parse(Serialized(db), again)) << at;
                ASSERT_EQ(Serialized(again), Serialized(db)) << at; // bytes: NaN floats compare unequal
            }
        }
    }
}

} // namespace
