// The wire form shared by all game-data records, and how reading copes with damaged data.
#include "RecordTestSupport.h"
#include "app/GameDataRecords.h"
#include "app/MinigameLevels.h"
#include "app/ProfileRecords.h"

#include <gtest/gtest.h>

using namespace RecordTest;

namespace {

// A carrier for a bare bit list.
struct Bits {
    std::vector<bool> bits;
    template <class Self, class F> static void Fields(Self& s, F& f) { f(s.bits); }
};

TEST(RecordWire, ValuesHaveTheirFixedEncodings)
{
    // bool 1/0, int32 little-endian, float as its IEEE bytes, narrow string with varint length.
    AD::FlaggedPair pair { true, -2, 0x01020304 };
    EXPECT_EQ(Serialized(pair), (Bytes { 1, 0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1 }));

    AD::FoodData food { 1, 2, 3, std::string(200, 'x') };
    const Bytes foodBytes = Serialized(food);
    ASSERT_EQ(foodBytes.size(), 12u + 2u + 200u);
    EXPECT_EQ(foodBytes[12], 0xC8);
    EXPECT_EQ(foodBytes[13], 0x01);

    AD::FloatPairData floats { 1.0f, -0.0f };
    EXPECT_EQ(Serialized(floats), (Bytes { 0, 0, 0x80, 0x3F, 0, 0, 0, 0x80 }));

    // A wide string is UTF-16: "a" then U+1F600 as a surrogate pair.
    AD::PointActionLine line { "", L"a\U0001F600" };
    EXPECT_EQ(Serialized(line), (Bytes { 0, 3, 'a', 0, 0x3D, 0xD8, 0x00, 0xDE }));

    // A creation time of a plain profile record is 8 bytes, low byte first.
    ProfileSmallRecord small { 1, 22, -1, false, 5 };
    EXPECT_EQ(Serialized(small), (Bytes { 1, 0, 0, 0, 22, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 5, 0, 0, 0 }));
}

TEST(RecordWire, PathPointsCarryALeadingByteThatReadingIgnores)
{
    AD::MotionPathData path;
    path.points = { { 1.0f, 2.0f } };
    path.name = "P";
    const Bytes bytes = Serialized(path);
    EXPECT_EQ(bytes, (Bytes { 1, 0, 0, 0, 0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 1, 'P' }));

    Bytes odd = bytes;
    odd[4] = 0xAB;
    AD::MotionPathData back;
    ASSERT_TRUE(Parse(odd, back));
    EXPECT_EQ(back, path);
}

TEST(RecordWire, AnyNonZeroByteIsTrueAndWritesBackAsOne)
{
    AD::FlaggedPair pair;
    ASSERT_TRUE(Parse(Bytes { 2, 0, 0, 0, 0, 0, 0, 0, 0 }, pair));
    EXPECT_TRUE(pair.flag);
    EXPECT_EQ(Serialized(pair)[0], 1);
}

TEST(RecordWire, BitListsTakeOneBytePerFlag)
{
    // A bit list of 20 flags is its count and 20 bytes.
    Bits bits;
    bits.bits.assign(20, false);
    bits.bits[0] = bits.bits[19] = true;

    Core::THolder<Core::CMemoryOutputStream> out = Core::CMemoryOutputStream::Create();
    AD::Wire::WriteRecord(Core::THolder<Core::IDataOutputStream>(out), bits);
    ASSERT_EQ(out->Bytes().size(), 24u);
    EXPECT_EQ(out->Bytes()[4], 1);
    EXPECT_EQ(out->Bytes()[5], 0);

    Bits back;
    ASSERT_TRUE(AD::Wire::ReadRecord(
        Core::THolder<Core::IDataInputStream>(Core::CMemoryInputStream::Create(out->Bytes())), back));
    EXPECT_EQ(back.bits, bits.bits);
}

TEST(RecordWire, MapsAreWrittenInKeyOrderAndALaterDuplicateWins)
{
    FrameAnimationSet set;
    set.fileName = "f";
    set.frames["b"] = { "b", 1, 2, 3, 4 };
    set.frames["a"] = { "a", 5, 6, 7, 8 };
    const Bytes bytes = Serialized(set);
    // file name, no sequences, two frames with "a" first
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12), (Bytes { 1, 'f', 0, 0, 0, 0, 2, 0, 0, 0, 1, 'a' }));
    FrameAnimationSet copy;
    ASSERT_TRUE(Parse(bytes, copy));
    EXPECT_EQ(Serialized(copy), bytes);

    // Two entries with the same key: one entry, holding the later record.
    const Bytes dup { 1, 'f', 0, 0, 0, 0, 2, 0, 0, 0, 1, 'k', 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
        1, 'k', 9, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0, 0 };
    FrameAnimationSet parsed;
    ASSERT_TRUE(Parse(dup, parsed));
    ASSERT_EQ(parsed.frames.size(), 1u);
    EXPECT_EQ(parsed.frames["k"].bottom, 9u);
}

TEST(RecordWire, SetsCollapseDuplicates)
{
    // An HOBoardGroup whose set holds one name twice comes back with one name.
    const Bytes bytes { 1, 'g', 0, 2, 0, 0, 0, 1, 'n', 0, 1, 'n', 0, 7, 0, 0, 0 };
    HOBoardGroup group;
    ASSERT_TRUE(Parse(bytes, group));
    EXPECT_EQ(group.name, L"g");
    EXPECT_EQ(group.names, (std::set<std::wstring> { L"n" }));
    EXPECT_EQ(group.value, 7);
}

TEST(RecordWire, DamagedInputFailsWithoutTouchingTheRecord)
{
    const AD::AchievementData original { { { 1, 2 } }, "kept", 3 };
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        { "empty input", {} },
        { "count far beyond the data", { 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0 } },
        { "count one more than fits", { 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "string longer than the data", { 0, 0, 0, 0, 0x7F, 'a', 'b' } },
        { "varint of six bytes", { 0, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0, 0, 0, 0 } },
        { "record cut in its last field", { 0, 0, 0, 0, 0, 1, 0, 0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AD::AchievementData record = original;
        EXPECT_FALSE(Parse(c.bytes, record));
        EXPECT_EQ(record, original);
    }
}

TEST(RecordWire, HugeCountsOfNestedListsAreRefusedBeforeAllocating)
{
    // An outer count of 1000 lists in 20 bytes cannot be real data.
    Bytes bytes { 0xE8, 0x03, 0, 0 };
    bytes.resize(20, 0);
    AD::ParkMapData park;
    EXPECT_FALSE(Parse(bytes, park));
    EXPECT_TRUE(park.unlocks.empty());
}

TEST(RecordWire, TreesNestedBeyondTheLimitAreDamage)
{
    // A chain of nodes, each with one child: count 1, then the child, ..., then the node fields.
    auto chain = [](unsigned depth) {
        Bytes bytes;
        for (unsigned i = 0; i < depth; ++i)
            bytes.insert(bytes.end(), { 1, 0, 0, 0 });
        bytes.insert(bytes.end(), { 0, 0, 0, 0 }); // the deepest node has no children
        for (unsigned i = 0; i <= depth; ++i)
            bytes.insert(bytes.end(), { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
        return bytes;
    };
    AD::TreeNodeData node;
    ASSERT_TRUE(Parse(chain(100), node));
    unsigned depth = 0;
    for (const AD::TreeNodeData* n = &node; !n->children.empty(); n = &n->children[0])
        ++depth;
    EXPECT_EQ(depth, 100u);
    EXPECT_EQ(Serialized(node), chain(100));

    AD::TreeNodeData deep;
    EXPECT_FALSE(Parse(chain(AD::Wire::kMaxNesting + 10), deep));
    EXPECT_FALSE(Parse(chain(100000), deep));
}

TEST(RecordWire, AFailedStreamIsNotReadFurther)
{
    Core::THolder<Core::CMemoryInputStream> in = Core::CMemoryInputStream::Create(Bytes { 1, 2 });
    in->ReadUInt32(); // fails: only two bytes
    AD::IntPairData pair;
    EXPECT_FALSE(pair.Deserialize(in));
    EXPECT_FALSE(pair.Deserialize(Core::THolder<Core::IDataInputStream>()));
}

} // namespace
