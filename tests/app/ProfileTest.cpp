// The records of "Setting": the profile collection, the profile and the records nested in it.
#include "RecordTestSupport.h"
#include "app/ProfileCollection.h"

#include <bit>
#include <filesystem>
#include <gtest/gtest.h>
#include <typeinfo>
#include <unistd.h>

using namespace RecordTest;

namespace {

// The record types handed as one template argument pack to both checks below. LifetimeStatistics
// is not in it: its field list is checked by length alone, and the round-trip test adds the type
// by hand.
#define MD3_PROFILE_RECORDS                                                                                  \
    PuzzleLevelState, FoodStockEntry, ProfileAuxRecord, QuestEntry, FrameAnimationEntry, FrameAnimationRect, \
        FrameAnimationSet, NamedValue, HOSceneProgress, AD::HOLocationData, AD::MiniGameData, MarketEntry,   \
        DecorationEntry, DecorationMark, DecorationState, HOBoardItem, HOBoardGroup, HOSceneBoardState,      \
        SprintRound, SprintRounds, ProfileSmallRecord, NamedNumber, NamedFloat, NamedIntList, PlayerProfile, \
        ProfileCollection

TEST(ProfileRecords, FieldListsNameEveryMember)
{
    // MemberCount gives up and returns 0 above 100 members, so a record that outgrows this limit
    // fails here even when its field list is complete. PlayerProfile, with 92, is already close to
    // it.
    ExpectFieldListsNameEveryMember<MD3_PROFILE_RECORDS>();
    // The check above compares two counts that grow together, so it still passes when a member and
    // its list entry are added at once. The fixed numbers make such a change fail until the layout
    // sums below are revised too.
    EXPECT_EQ(FieldListLength<PlayerProfile>(), 92u);
    EXPECT_EQ(FieldListLength<LifetimeStatistics>(), 45u);
}

TEST(ProfileRecords, EveryRecordRoundTripsWithEveryFieldSet)
{
    ExpectRoundTrips<MD3_PROFILE_RECORDS, LifetimeStatistics>();
}

TEST(ProfileLayout, APlainProfileHasTheSizeOfItsLayout)
{
    // An empty string takes 1 byte (its length), an empty container 4 (its count), a bool 1 and
    // the creation time 8. This nested record has 22 fields and comes to 73 bytes, a figure the
    // offset in the next test reuses.
    const unsigned aux
        = 1 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 1 + 1 + 4 + 1 + 4 + 4 + 1 + 4 + 4 + 4;
    const unsigned decorations = 4 + 4 + 1 + 4 + 4;
    const unsigned sprint = 4 + 4 + 4;
    const unsigned statistics = 45 * 4;
    const unsigned small = 4 + 4 + 4 + 1 + 4;
    // The numbers at the line ends are member positions. 5 * 4 stands for one member of five
    // values, while 9 * 4 stands for nine separate members. The whole sum is 577 bytes, of which
    // the statistics are 180.
    const unsigned expected = 4 + 4 + 4 + 4 // 1-4
        + aux + 4 + 4 + 4 + 1 // 5-9
        + 4 + 4 + 4 + 4 + 1 + 1 + 4 + 4 + 4 // 10-18
        + 4 + 4 + 1 + 8 + 1 + 4 + 4 + 4 // 19-26
        + 4 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 4 // 27-35
        + 4 + 1 + 1 + 5 * 4 + 1 + 4 + 4 + 4 + 1 + 4 + 4 // 36-46
        + 1 + 1 + 1 + 1 + 4 + 4 + 4 // 47-53
        + 4 + 4 + 4 + 4 + 4 + 4 + 1 + 4 + 4 + 1 + 1 + 1 + 1 // 54-66
        + decorations + 9 * 4 + 4 + sprint // 67-78
        + 1 + 1 + 1 + 1 + 4 + 4 + statistics + 4 + small + 4 + 4 + 4 + 1 + 4; // 79-92
    EXPECT_EQ(Serialized(PlayerProfile {}).size(), expected);
    EXPECT_EQ(Serialized(LifetimeStatistics {}).size(), 180u);
}

TEST(ProfileLayout, ProfileMembersSitAtTheirPlaces)
{
    PlayerProfile profile;
    profile.creationTime = 0x0102030405060708;
    profile.name = L"N";
    profile.voiceVolume = 1.0f;
    const Bytes bytes = Serialized(profile);
    const Bytes plain = Serialized(PlayerProfile {});
    // The one-letter name adds a single UTF-16 unit of 2 bytes, and its length prefix stays 1
    // byte.
    ASSERT_EQ(bytes.size(), plain.size() + 2);
    // The creation time, low byte first, after 21 members (4 * 4 + 73 + 3 * 4 + 1 + 4 * 4 + 2 + 3 * 4 + 8 +
    // 1).
    const std::size_t at = 16 + 73 + 12 + 1 + 16 + 2 + 12 + 8 + 1;
    // The offset comes to 141. It is counted with an empty name, so the check also shows that the
    // name is written after the creation time; a name before it would move these bytes by 2.
    EXPECT_EQ(Bytes(bytes.begin() + at, bytes.begin() + at + 8), (Bytes { 8, 7, 6, 5, 4, 3, 2, 1 }));
    // The voice volume is the last member, and 1.0f is 0x3F800000 with its low byte first.
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), (Bytes { 0, 0, 0x80, 0x3F }));
}

// The fields are 4 bytes each without gaps, so a field's offset is four times its position:
// value10 at 40, playTime at 37 * 4 = 148 and values[20] at 80. The chosen floats need a byte
// comparison, because -0.0f equals 0.0f and a NaN does not even equal itself.
TEST(ProfileLayout, StatisticsKeepTheirFloatBitsExactly)
{
    LifetimeStatistics stats;
    stats.value10 = -0.0f;
    stats.playTime = std::bit_cast<float>(0x7FC01234u); // a NaN with a payload
    stats.values[20] = 12;
    const Bytes bytes = Serialized(stats);
    EXPECT_EQ(Bytes(bytes.begin() + 40, bytes.begin() + 44), (Bytes { 0, 0, 0, 0x80 }));
    EXPECT_EQ(Bytes(bytes.begin() + 148, bytes.begin() + 152), (Bytes { 0x34, 0x12, 0xC0, 0x7F }));
    EXPECT_EQ(bytes[80], 12);
    LifetimeStatistics back;
    ASSERT_TRUE(Parse(bytes, back));
    EXPECT_EQ(Serialized(back), bytes);
}

TEST(ProfileCollectionLayout, ACollectionWithoutProfiles)
{
    ProfileCollection collection { L"C:\\G", {}, L"", 40 };
    const Bytes bytes = Serialized(collection);
    // In order: length 4 and four UTF-16 units, a profile count of 0, the empty current player
    // name as a single 0, then 40 as a 32-bit number. That makes 1 + 8 + 4 + 1 + 4 = 18 bytes.
    EXPECT_EQ(bytes, (Bytes { 4, 'C', 0, ':', 0, '\\', 0, 'G', 0, 0, 0, 0, 0, 0, 40, 0, 0, 0 }));
    // The target starts out with a profile of its own, so the comparison also proves that a
    // successful read replaces old entries instead of adding to them.
    ProfileCollection back = Filled<ProfileCollection>(1, 2);
    ASSERT_TRUE(Parse(bytes, back));
    EXPECT_EQ(back, collection);
}

TEST(ProfileCollectionLayout, ProfilesAreKeyedByTheirNameAndTheLaterOneWins)
{
    PlayerProfile unnamed;
    unnamed.coins = 5;
    PlayerProfile first;
    first.name = L"\u00c5sa";
    first.coins = 1;
    PlayerProfile second = first;
    second.coins = 2;

    // Builds the file form by hand, since a map could not hold two profiles of one name. The 5
    // leading bytes are an empty string and the count, the 5 trailing ones an empty current name
    // and a zero number. No key is written between the profiles; the reader takes it from each
    // profile's name. The count fills one byte, so at most 255 profiles fit.
    auto body = [](std::initializer_list<const PlayerProfile*> profiles) {
        Bytes bytes { 0, static_cast<uint8_t>(profiles.size()), 0, 0, 0 };
        for (const PlayerProfile* p : profiles) {
            const Bytes one = Serialized(*p);
            bytes.insert(bytes.end(), one.begin(), one.end());
        }
        bytes.insert(bytes.end(), { 0, 0, 0, 0, 0 });
        return bytes;
    };
    ProfileCollection collection;
    ASSERT_TRUE(Parse(body({ &unnamed, &first, &second }), collection));
    // Three profiles were written and two remain: the empty name is a key like any other, and the
    // second profile of the shared name replaced the first.
    ASSERT_EQ(collection.profiles.size(), 2u);
    EXPECT_EQ(collection.profiles[L""].coins, 5);
    EXPECT_EQ(collection.profiles[L"\u00c5sa"].coins, 2);
}

class DamagedSettings : public ::testing::Test {
protected:
    ProfileCollection MakeCollection() const
    {
        ProfileCollection collection = Filled<ProfileCollection>(1, 3);
        // This character lies above U+FFFF and is written as a surrogate pair, so some truncations
        // end between its two halves.
        collection.currentPlayerName = L"\U0001F600";
        return collection;
    }

    const ProfileCollection original = MakeCollection();
    // Members are initialised in the order of their declaration, so this one has to stay below the
    // collection it serializes.
    const Bytes bytes = Serialized(original);
};

TEST_F(DamagedSettings, EveryTruncationFailsAndLeavesTheCollectionAlone)
{
    // Guards against a filler that produces next to nothing, which would let the loops over the
    // bytes pass without testing much.
    ASSERT_GT(bytes.size(), 1000u);
    // Filled with other container sizes than the data being read, so a field stored before the
    // failure would show up as a difference.
    const ProfileCollection before = Filled<ProfileCollection>(2, 2);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        ProfileCollection collection = before;
        ASSERT_FALSE(Parse(Bytes(bytes.begin(), bytes.begin() + length), collection)) << length;
        ASSERT_EQ(collection, before) << length;
    }
    ProfileCollection collection;
    ASSERT_TRUE(Parse(bytes, collection));
    EXPECT_EQ(collection, original);
}

TEST_F(DamagedSettings, CorruptedBytesNeverBreakTheReader)
{
    // Every byte gets one of three damaged values in turn.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // The position picks the damage: byte 0 becomes 0xFF, byte 1 has its lowest bit flipped,
        // byte 2 becomes 0x80, byte 3 is 0xFF again. A rejected read is a valid outcome. An
        // accepted one must serialize to a form that reads back to the same bytes, which may
        // differ from the damaged input: a bool byte of 0xFF is written back as 1.
        const uint8_t values[] = { 0xFF, static_cast<uint8_t>(bytes[at] ^ 0x01), 0x80 };
        Bytes damaged = bytes;
        damaged[at] = values[at % 3];
        ProfileCollection collection;
        if (Parse(damaged, collection)) {
            ProfileCollection again;
            ASSERT_TRUE(Parse(Serialized(collection), again)) << at;
            ASSERT_EQ(Serialized(again), Serialized(collection)) << at; // bytes: NaN floats compare unequal
        }
    }
}

TEST_F(DamagedSettings, FilesWrittenAndCutOnDiskReadTheSameWay)
{
    // The process id keeps test processes running at the same time out of each other's directory.
    const std::filesystem::path dir
        = std::filesystem::temp_directory_path() / ("md3_records_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::wstring path = (dir / "Setting").wstring();

    auto write = [&](const ProfileCollection& collection) {
        Core::THolder<Core::CDataOutputStream> out = Core::CDataOutputStream::Create();
        ASSERT_TRUE(out->Open(path));
        collection.Serialize(out);
        out->Close();
    };
    auto read = [&](ProfileCollection& collection) {
        Core::THolder<Core::CDataInputStream> in = Core::CDataInputStream::Create();
        // A failed open ends the expression, so the collection is not read and stays at its
        // defaults.
        return in->Open(path) && collection.Deserialize(in);
    };

    write(original);
    // Equal sizes show that the file stream adds no header or trailer to what the memory stream
    // produces.
    ASSERT_EQ(std::filesystem::file_size(dir / "Setting"), bytes.size());
    ProfileCollection back;
    ASSERT_TRUE(read(back));
    EXPECT_EQ(back, original);

    for (std::size_t length = 0; length < bytes.size(); length += 5) {
        std::filesystem::resize_file(dir / "Setting", length);
        ProfileCollection cut;
        EXPECT_FALSE(read(cut)) << length;
        EXPECT_EQ(cut, ProfileCollection {}) << length;
        // The full file has to be restored before the next cut. resize_file also enlarges, padding
        // with zeros, so going from 0 to 5 bytes without this would test five zero bytes instead
        // of the first five real ones.
        write(original);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
