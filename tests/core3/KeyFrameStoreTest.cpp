/*
 * Builds animation files in memory, loads them into a CAnimFramesData and checks what the store
 * holds and what it logs. The helpers make records with known values, Bytes turns them into a file
 * image through the library's own writer, and the fixture's Load feeds that image to the store.
 * Where the writer cannot produce the wanted bytes, a test assembles or cuts them by hand. Log
 * output goes to a stream owned by the fixture, so tests can demand either silence or a message.
 * Loading twice into the same store is deliberate in several tests, since a load must replace the
 * earlier content.
 */
#include "core3/KeyFrameStore.h"

#include "core3/DataStream.h"
#include "core3/Log.h"

#include <cstring>
#include <gtest/gtest.h>
#include <sstream>

using namespace Core;

namespace {

// Sets every field that the layout test expects in the file, with y one above x so that the two
// cannot be confused. The reserved values are arbitrary, but must survive a round trip.
CKeyFrameRecord Key(float time, float x)
{
    CKeyFrameRecord r;
    r.opacity = 0.5f;
    r.time = time;
    r.reserved[0] = 1.5f;
    r.reserved[1] = -2.0f;
    r.reserved[2] = 1e30f;
    r.reserved[3] = 7.0f;
    r.rotation = 0.25f;
    r.x = x;
    r.scaleX = 2.0f;
    r.y = x + 1.0f;
    r.scaleY = 3.0f;
    return r;
}

CKeyFrameTrack Track(const std::wstring& name, std::vector<CKeyFrameRecord> keys)
{
    return { std::move(keys), name };
}

// Tracks are stored in a map under their own names, so two of the same name collapse into the last
// one. A file with duplicate tracks therefore cannot be made with this helper.
CKeyFrameAnimation Animation(const std::wstring& name, std::vector<CKeyFrameTrack> tracks)
{
    CKeyFrameAnimation a;
    a.name = name;
    for (CKeyFrameTrack& t : tracks)
        a.tracks[t.name] = t;
    return a;
}

// Takes one time and vertex count per frame, which lets a test build frames that disagree in size
// or run backwards. Vertex values depend only on the index i, so frames of equal size hold equal
// vertices.
CMeshAnimationData Mesh(const std::wstring& name, std::vector<std::pair<float, std::size_t>> frames)
{
    CMeshAnimationData m;
    m.name = name;
    for (const auto& [time, vertexCount] : frames) {
        CMeshFrame f;
        f.time = time;
        for (std::size_t i = 0; i < vertexCount; ++i)
            f.vertices.push_back({ 255.0f, float(i), float(i) * 2.0f, { 0.125f, -9.0f } });
        m.frames.push_back(f);
    }
    m.triangles.push_back({ { 0, 1, 2 } });
    m.triangles.push_back({ { -1, 70000, 5 } }); // not interpreted, kept as it is
    return m;
}

CFrameAnimationData Frames(const std::wstring& name)
{
    CFrameAnimationData f;
    f.name = name;
    // The values are kept as integers. 0x7FC00001 is a NaN when read as a float and would then not
    // even equal itself.
    f.frames.push_back({ { 1u, 0xFFFFFFFFu, 0x7FC00001u, 42u } });
    return f;
}

// Writes the three sections in file order: animations, frame animations, mesh animations. A
// section left out still takes its four-byte zero count.
std::vector<uint8_t> Bytes(const std::vector<CKeyFrameAnimation>& animations,
    const std::vector<CFrameAnimationData>& frames = {}, const std::vector<CMeshAnimationData>& meshes = {})
{
    THolder<CMemoryOutputStream> out = CMemoryOutputStream::Create();
    SaveAnimFramesData(*out, animations, frames, meshes);
    return out->Bytes();
}

// Appends the low byte first whatever the host's byte order, so 0x40000000 becomes 00 00 00 40.
void Put32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

class KeyFrameStoreTest : public ::testing::Test {
protected:
    void SetUp() override { SetLogStream(&log); }
    // The stream is a member and dies with the fixture, so the log must be detached from it before
    // then.
    void TearDown() override { SetLogStream(nullptr); }

    void Load(const std::vector<uint8_t>& bytes) { store.Load(CMemoryInputStream::Create(bytes)); }

    std::ostringstream log;
    CAnimFramesData store;
};

} // namespace

TEST_F(KeyFrameStoreTest, ThreeZeroCountsLoadAnEmptyStore)
{
    const std::vector<uint8_t> bytes = Bytes({});
    EXPECT_EQ(bytes.size(), 12u);
    // Fills the store first, so that the empty result below comes from the second load and not
    // from a fresh store.
    Load(Bytes({ Animation(L"Old", {}) }));
    Load(bytes);
    EXPECT_TRUE(store.GetAnimations().empty());
    EXPECT_TRUE(store.GetFrameAnimations().empty());
    EXPECT_TRUE(store.GetMeshAnimations().empty());
    EXPECT_EQ(store.FindAnimation(L"Old"), nullptr); // Load replaces the content
    EXPECT_TRUE(log.str().empty());
}

TEST_F(KeyFrameStoreTest, WriterProducesTheFileLayout)
{
    const std::vector<uint8_t> bytes = Bytes({ Animation(L"A", { Track(L"t", { Key(1.0f, 4.0f) }) }) });
    std::vector<uint8_t> expected;
    Put32(expected, 1); // animations
    Put32(expected, 1); // tracks
    Put32(expected, 1); // keys
    // The fields in file order: opacity, time, the four reserved values, rotation, x, scaleX, y,
    // scaleY. Position and scale alternate by axis, and y is 4 + 1 = 5.
    const float fields[11] = { 0.5f, 1.0f, 1.5f, -2.0f, 1e30f, 7.0f, 0.25f, 4.0f, 2.0f, 5.0f, 3.0f };
    for (float f : fields) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        Put32(expected, u);
    }
    // Names follow the data they belong to. The length counts UTF-16 units, not bytes: 1 stands
    // before the two bytes of 't'.
    expected.insert(expected.end(), { 1, 't', 0 }); // track name
    expected.insert(expected.end(), { 1, 'A', 0 }); // animation name
    Put32(expected, 0);
    Put32(expected, 0);
    EXPECT_EQ(bytes, expected);
}

TEST_F(KeyFrameStoreTest, SaveThenLoadGivesTheSameStore)
{
    // U+1F600 does not fit in 16 bits, so the file holds it as the pair D83D DE00, and the lookup
    // in the copy shows that the pair is read back as the same name.
    Load(Bytes(
        { Animation(L"Door",
              { Track(L"left", { Key(0.0f, 1.0f), Key(1.0f, 2.0f) }), Track(L"", { Key(1.0f, 3.0f) }) }),
            Animation(L"Empty", {}), Animation(L"\U0001F600wide", {}) },
        { Frames(L"Sparkle") }, { Mesh(L"Water", { { 0.0f, 3 }, { 1.0f, 3 } }) }));
    THolder<CMemoryOutputStream> out = CMemoryOutputStream::Create();
    store.Save(out);
    CAnimFramesData copy;
    copy.Load(CMemoryInputStream::Create(out->Bytes()));

    ASSERT_EQ(copy.GetAnimations().size(), 3u);
    const CKeyFrameAnimation* door = copy.FindAnimation(L"Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->name, L"Door");
    ASSERT_EQ(door->tracks.size(), 2u);
    // The outer parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ(door->tracks.at(L"left").keys, (std::vector { Key(0.0f, 1.0f), Key(1.0f, 2.0f) }));
    EXPECT_EQ(door->tracks.at(L"").keys, (std::vector { Key(1.0f, 3.0f) })); // empty track name kept
    EXPECT_EQ(door->tracks.at(L"left").name, L"left");
    ASSERT_NE(copy.FindAnimation(L"Empty"), nullptr);
    EXPECT_TRUE(copy.FindAnimation(L"Empty")->tracks.empty());
    EXPECT_NE(copy.FindAnimation(L"\U0001F600wide"), nullptr);

    const CFrameAnimationData* frames = copy.FindFrameAnimation(L"Sparkle");
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->frames, Frames(L"Sparkle").frames); // raw bits, a NaN pattern included

    const CMeshAnimationData* mesh = copy.FindMeshAnimation(L"Water");
    ASSERT_NE(mesh, nullptr);
    const CMeshAnimationData expected = Mesh(L"Water", { { 0.0f, 3 }, { 1.0f, 3 } });
    ASSERT_EQ(mesh->frames.size(), 2u);
    EXPECT_EQ(mesh->frames[1].time, 1.0f);
    EXPECT_EQ(mesh->frames[1].vertices, expected.frames[1].vertices);
    EXPECT_EQ(mesh->triangles, expected.triangles);
    EXPECT_TRUE(log.str().empty());
}

TEST_F(KeyFrameStoreTest, LookupsAreExactAndLaterDuplicatesWin)
{
    // The second "Anim" replaces the first as a whole. Their tracks are not merged, so "first" is
    // gone.
    Load(Bytes({ Animation(L"Anim", { Track(L"first", {}) }), Animation(L"anim", {}),
        Animation(L"Anim", { Track(L"second", {}) }) }));
    const CKeyFrameAnimation* a = store.FindAnimation(L"Anim");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->tracks.count(L"second"), 1u);
    EXPECT_EQ(a->tracks.count(L"first"), 0u);
    EXPECT_NE(store.FindAnimation(L"anim"), a);
    EXPECT_EQ(store.FindAnimation(L"Anim "), nullptr);
    EXPECT_EQ(store.FindAnimation(L"ANIM"), nullptr);
    EXPECT_EQ(store.FindFrameAnimation(L"Anim"), nullptr); // separate maps
    EXPECT_EQ(store.FindMeshAnimation(L"Anim"), nullptr);
    EXPECT_TRUE(log.str().empty()); // a miss is not logged
}

TEST_F(KeyFrameStoreTest, LaterTrackOfTheSameNameWins)
{
    CKeyFrameAnimation a;
    a.name = L"A";
    a.tracks[L"x"] = Track(L"x", { Key(0.0f, 1.0f) });
    std::vector<uint8_t> bytes = Bytes({ a });
    // Duplicate the track inside the animation: track count 2, the same track twice with other keys.
    std::vector<uint8_t> dup;
    // One animation with two tracks. The loop appends both, then the animation's name and two
    // empty sections complete the file.
    Put32(dup, 1);
    Put32(dup, 2);
    for (float x : { 1.0f, 9.0f }) {
        THolder<CMemoryOutputStream> out = CMemoryOutputStream::Create();
        CKeyFrameAnimation one;
        one.tracks[L"x"] = Track(L"x", { Key(0.0f, x) });
        WriteKeyFrameAnimation(*out, one);
        // Strip the leading track count and the trailing empty animation name.
        dup.insert(dup.end(), out->Bytes().begin() + 4, out->Bytes().end() - 1);
    }
    dup.insert(dup.end(), { 1, 'A', 0 });
    Put32(dup, 0);
    Put32(dup, 0);
    Load(dup);
    ASSERT_NE(store.FindAnimation(L"A"), nullptr);
    EXPECT_EQ(store.FindAnimation(L"A")->tracks.at(L"x").keys.at(0).x, 9.0f);
}

// Corrupt data: the load stops, keeps what it read completely, leaves the rest empty and logs a line.
TEST_F(KeyFrameStoreTest, CorruptDataStopsTheLoadWithoutCrashing)
{
    // The valid file that the cut cases shorten. It is also loaded before each case, so anything a
    // failed load leaves behind shows up in the counts.
    const std::vector<uint8_t> good = Bytes(
        { Animation(L"A", { Track(L"t", { Key(0.0f, 1.0f), Key(1.0f, 2.0f) }) }), Animation(L"B", {}) },
        { Frames(L"F") }, { Mesh(L"M", { { 0.0f, 3 } }) });

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::size_t animations, frames, meshes;
    };
    std::vector<Case> cases;
    cases.push_back({ "empty data", {}, 0, 0, 0 });
    cases.push_back({ "huge animation count", { 0xFF, 0xFF, 0xFF, 0xFF }, 0, 0, 0 });
    {
        std::vector<uint8_t> b;
        Put32(b, 1);
        Put32(b, 1);
        // At 44 bytes a key this asks for 11 * 2^32 bytes, a product that wraps to 0 in 32 bits.
        // The 50 bytes that follow hold one whole key, yet the unfinished animation must not be
        // kept.
        Put32(b, 0x40000000); // key count far beyond the data
        b.insert(b.end(), 50, 0);
        cases.push_back({ "huge key count", b, 0, 0, 0 });
    }
    {
        std::vector<uint8_t> b;
        Put32(b, 1);
        Put32(b, 0);
        b.insert(b.end(), { 0xFF, 0xFF, 0xFF, 0x7F }); // name length beyond the data
        b.insert(b.end(), 12, 0);
        cases.push_back({ "huge name length", b, 0, 0, 0 });
    }
    // The sections take 113, 27 and 107 bytes.
    const auto cut
        = [&](std::size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + size); };
    // The mesh name is its record's last part, so losing one byte of it loses the whole mesh
    // animation, while the two sections before it stay.
    cases.push_back({ "cut in the mesh name", cut(good.size() - 1), 2, 1, 0 });
    cases.push_back({ "cut in the triangles", cut(good.size() - 20), 2, 1, 0 });
    // 123 is ten bytes past the first section: two four-byte counts and half of the first frame
    // value.
    cases.push_back({ "cut in the frame animations", cut(123), 2, 0, 0 });
    // Three counts take 12 bytes, so 20 leaves just the first two fields of the key.
    cases.push_back({ "cut in the first key", cut(20), 0, 0, 0 });
    {
        std::vector<uint8_t> b = Bytes({ Animation(L"A", {}) });
        b.resize(b.size() - 8); // ends inside the frame-animation count
        cases.push_back({ "missing sections", b, 1, 0, 0 });
    }

    for (const Case& c : cases) {
        // Empties the log so that the message looked for below must come from this case.
        log.str("");
        Load(good);
        Load(c.bytes);
        EXPECT_EQ(store.GetAnimations().size(), c.animations) << c.what << " " << c.bytes.size();
        EXPECT_EQ(store.GetFrameAnimations().size(), c.frames) << c.what;
        EXPECT_EQ(store.GetMeshAnimations().size(), c.meshes) << c.what;
        EXPECT_NE(log.str().find("AnimFramesData: "), std::string::npos) << c.what;
    }
}

TEST_F(KeyFrameStoreTest, TruncatedAfterCompleteRecordsKeepsThem)
{
    std::vector<uint8_t> b = Bytes(
        { Animation(L"A", { Track(L"t", { Key(0.0f, 1.0f), Key(1.0f, 2.0f) }) }), Animation(L"B", {}) });
    // The length byte of B's name remains and promises a unit that is no longer there. The name
    // comes last and is the key in the store, so B is dropped although its track count was read.
    b.resize(b.size() - 8 - 2); // lose the last two sections and the one unit of B's name
    Load(b);
    ASSERT_NE(store.FindAnimation(L"A"), nullptr); // complete before the fault
    EXPECT_EQ(store.FindAnimation(L"A")->tracks.at(L"t").keys.size(), 2u);
    EXPECT_EQ(store.FindAnimation(L"B"), nullptr);
}

// Unlike corrupt data, an unusable record does not stop the load. Track "fine" and mesh "Good"
// come after rejected ones and must still arrive, and an animation stays when one of its tracks is
// left out.
TEST_F(KeyFrameStoreTest, RecordsThePlayersCannotUseAreLeftOutAndLogged)
{
    Load(Bytes(
        { Animation(L"A",
            { Track(L"backwards", { Key(0.5f, 1.0f), Key(0.25f, 2.0f), Key(1.0f, 3.0f) }),
                Track(L"fine", { Key(0.0f, 1.0f), Key(0.5f, 1.0f), Key(0.5f, 2.0f), Key(1.0f, 3.0f) }) }) },
        {},
        { Mesh(L"Uneven", { { 0.0f, 3 }, { 1.0f, 4 } }), Mesh(L"Backwards", { { 0.5f, 3 }, { 0.0f, 3 } }),
            Mesh(L"Good", { { 0.0f, 2 }, { 1.0f, 2 } }) }));
    const CKeyFrameAnimation* a = store.FindAnimation(L"A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->tracks.count(L"backwards"), 0u);
    EXPECT_EQ(a->tracks.count(L"fine"), 1u); // equal times are in order
    EXPECT_EQ(store.FindMeshAnimation(L"Uneven"), nullptr);
    EXPECT_EQ(store.FindMeshAnimation(L"Backwards"), nullptr);
    EXPECT_NE(store.FindMeshAnimation(L"Good"), nullptr);
    const std::string text = log.str();
    EXPECT_NE(text.find("\"backwards\" of animation \"A\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"Uneven\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"Backwards\""), std::string::npos) << text;
}

// Names are UTF-16 in the file; a lone surrogate has no UTF-8 form, so it must not stop the load when
// the record it names is logged.
TEST_F(KeyFrameStoreTest, UnpairedSurrogatesInLoggedNamesDoNotStopTheLoad)
{
    // 0xD800 is the first half of a surrogate pair and nothing follows it. The track and the mesh
    // run backwards in time so that both are rejected and their names have to be logged.
    const std::wstring lone = std::wstring(L"x") + wchar_t(0xD800);
    Load(Bytes(
        { Animation(lone, { Track(lone, { Key(0.5f, 1.0f), Key(0.25f, 2.0f) }) }), Animation(L"B", {}) }, {},
        { Mesh(lone, { { 0.5f, 3 }, { 0.0f, 3 } }), Mesh(L"Good", { { 0.0f, 2 } }) }));
    // The lookup uses the unchanged name: the store keeps the lone surrogate as it was read.
    EXPECT_NE(store.FindAnimation(lone), nullptr);
    EXPECT_NE(store.FindAnimation(L"B"), nullptr);
    EXPECT_EQ(store.FindMeshAnimation(lone), nullptr);
    EXPECT_NE(store.FindMeshAnimation(L"Good"), nullptr);
    const std::string text = log.str();
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character, which stands for the
    // surrogate in the log text only.
    EXPECT_NE(text.find("\"x\xEF\xBF\xBD\" of animation \"x\xEF\xBF\xBD\""), std::string::npos) << text;
    EXPECT_NE(text.find("mesh animation \"x\xEF\xBF\xBD\""), std::string::npos) << text;
}

TEST_F(KeyFrameStoreTest, AnEmptyHolderEmptiesTheStore)
{
    Load(Bytes({ Animation(L"A", {}) }));
    // With no stream at all the store does not keep animation "A" from the load before. It ends up
    // empty and something is logged.
    store.Load(THolder<IDataInputStream>());
    EXPECT_TRUE(store.GetAnimations().empty());
    EXPECT_FALSE(log.str().empty());
}
