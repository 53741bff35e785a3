// Flip-book animations: the frame-list and sheet-description files, the description cache, and the
// stepping through a sequence (the sprite's rectangle is read back; nothing is drawn).

#include "core3/FrameAnimations.h"

#include "core3/Log.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Owns a temporary directory for the length of one test and deletes the whole tree at the end. The
// process id keeps test processes running at the same time apart, and the counter keeps instances
// within one process apart.
class Folder {
public:
    Folder()
    {
        static std::atomic<int> counter { 0 };
        m_path = fs::temp_directory_path()
            / ("md3-frames-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(m_path);
    }
    ~Folder()
    {
        // The overload taking an error code reports failure through it instead of throwing,
        // because an exception leaving a destructor would end the test program.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    // Creates missing parent folders, so names such as "Fish/sheet.xml" work, and replaces a file
    // that already exists, which some tests use to change a file between reads.
    std::string Write(const std::string& name, const std::string& text) const
    {
        const fs::path file = m_path / name;
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before its path is returned. Binary mode keeps the text byte for
        // byte.
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }
    std::string Path(const std::string& name) const { return (m_path / name).string(); }

private:
    fs::path m_path;
};

// Builds one sequence element. The texts go in unescaped, and duration and flags are strings so
// that tests can pass malformed values; a name containing < or & would break the XML.
std::string Sequence(const std::string& name, const std::vector<std::string>& frames,
    const std::string& duration = "100", const std::string& mirrorX = "false",
    const std::string& mirrorY = "false")
{
    std::string s = "<Animation><Name>" + name + "</Name><Frames>";
    for (const std::string& f : frames)
        s += "<Frame>" + f + "</Frame>";
    return s + "</Frames><Duration>" + duration + "</Duration><MirrorX>" + mirrorX + "</MirrorX><MirrorY>"
        + mirrorY + "</MirrorY></Animation>";
}

std::string FrameList(const std::string& sequences, const std::vector<std::string>& sheets)
{
    std::string s = "<?xml version=\"1.0\"?>\n<Root><Animations>" + sequences + "</Animations><Sheets>";
    for (const std::string& sheet : sheets)
        s += "<Sheet>" + sheet + "</Sheet>";
    return s + "</Sheets></Root>";
}

// Takes the arguments as x, y, width, height, although the attributes are written with the height
// before the width.
std::string Frame(const std::string& name, int x, int y, int w, int h, const std::string& sheet = "sheet.png")
{
    return "<Frame FileName=\"" + name + "\" SheetName=\"" + sheet + "\" Group=\"0\" Height=\""
        + std::to_string(h) + "\" Width=\"" + std::to_string(w) + "\" X=\"" + std::to_string(x) + "\" Y=\""
        + std::to_string(y) + "\"/>";
}

class FramedAnimationTest : public ::testing::Test {
protected:
    // Log output goes to a member stream, so tests can search it for the name of a file that could
    // not be read.
    void SetUp() override { Core::SetLogStream(&log); }
    void TearDown() override
    {
        // Runs while the cache and the log stream still exist, since members are destroyed only
        // after TearDown.
        for (Core::THolder<CFramedAnimation>& a : made)
            a->Remove(false);
        // The log stream is a member of the fixture and dies with it, so the global pointer to it
        // must be cleared here.
        Core::SetLogStream(nullptr);
    }

    // Three frames a, b, c of different sizes on one sheet; sequences "Walk" (a b c) and "One" (b).
    std::string WriteStandard(const std::string& extraSequences = "")
    {
        folder.Write("Fish/sheet.xml",
            "<Sheet>" + Frame("a", 0, 0, 10, 20) + Frame("b", 10, 0, 30, 40) + Frame("c", 40, 5, 50, 60)
                + "</Sheet>");
        return folder.Write("Fish/Fish.xml",
            FrameList(Sequence("Walk", { "a", "b", "c" }) + Sequence("One", { "b" }) + extraSequences,
                { "sheet.xml" }));
    }

    // Records only animations that were really made. A failed Create gives an empty holder, which
    // TearDown could not call Remove on.
    Core::THolder<CFramedAnimation> Make(const std::string& path)
    {
        Core::THolder<CFramedAnimation> a = CFramedAnimation::Create(path, 1, cache);
        if (a)
            made.push_back(a);
        return a;
    }

    // The bounds are ordered left, right, top, bottom. Frame b at x 10, y 0 with size 30 x 40
    // therefore reads as (10, 40, 0, 40).
    static Core::Bounds RectOf(const CFramedAnimation& a) { return a.GetSprite()->GetTexture()->GetRect(); }

    std::ostringstream log;
    Folder folder;
    CMemoryFramedAnimationCache cache;
    std::vector<Core::THolder<CFramedAnimation>> made;
};

// Records the sequence-end events.
struct EndListener {
    void OnEnd(Core::THolder<CFramedAnimation> animation, std::string sequence)
    {
        ++count;
        last = sequence;
        // A plain pointer, used only to compare identity, so the listener does not keep the
        // animation alive.
        from = animation.Get();
    }
    int count = 0;
    std::string last;
    CFramedAnimation* from = nullptr;
};

} // namespace

TEST_F(FramedAnimationTest, FrameListTextsAreReadLikeTheGameWritesThem)
{
    // Durations are whole milliseconds turned into seconds. Leading blanks and a sign are
    // accepted, reading stops at the first character that is not a digit ("  +250ms" gives 250),
    // and a text without leading digits gives 0. A negative value is passed on, not refused.
    const struct {
        const char* duration;
        float seconds;
    } durations[]
        = { { "100", 0.1f }, { "  +250ms", 0.25f }, { "-40", -0.04f }, { "", 0.0f }, { "x7", 0.0f } };
    for (const auto& d : durations) {
        SCOPED_TRACE(d.duration);
        // The sheet list is empty, so the frame name "a" has no rectangle; reading the list does
        // not require one.
        const std::string path = folder.Write("d.xml", FrameList(Sequence("S", { "a" }, d.duration), {}));
        FramedAnimationInfo info;
        std::string error;
        ASSERT_TRUE(ReadFramedAnimationInfo(path, info, error)) << error;
        EXPECT_FLOAT_EQ(info.sequences["S"].frameDuration, d.seconds);
    }

    // Only the exact text "true" mirrors. The flag is stored as a scale factor, -1 for mirrored
    // and 1 otherwise, so other spellings count as not mirrored instead of as errors.
    const struct {
        const char* text;
        float mirror;
    } flags[] = { { "true", -1.0f }, { "True", 1.0f }, { "1", 1.0f }, { " true", 1.0f }, { "", 1.0f } };
    for (const auto& f : flags) {
        SCOPED_TRACE(f.text);
        const std::string path = folder.Write("m.xml", FrameList(Sequence("S", {}, "1", f.text, "true"), {}));
        FramedAnimationInfo info;
        std::string error;
        ASSERT_TRUE(ReadFramedAnimationInfo(path, info, error)) << error;
        EXPECT_EQ(info.sequences["S"].mirrorX, f.mirror);
        // The vertical flag is "true" in each round, which shows that the two flags are read
        // independently of each other.
        EXPECT_EQ(info.sequences["S"].mirrorY, -1.0f);
    }
}

TEST_F(FramedAnimationTest, DescriptionCollectsSequencesFramesAndTheLastSheet)
{
    folder.Write("Gear/one.xml",
        "<S>" + Frame("a", 1, 2, 3, 4, "first.png") + Frame("b", 0, 0, 5, 5, "first.png") + "</S>");
    folder.Write("Gear/two.xml", "<S>" + Frame("b", 10, 20, 30, 40, "second.png") + "</S>");
    // Both the sequence "Rotate" and the frame "b" are defined twice, with different contents, to
    // show which definition survives. The empty name is a valid key of its own.
    const std::string path = folder.Write("Gear/Gears.xml",
        FrameList(
            Sequence("Rotate", { "a", "b", "a" }) + Sequence("Rotate", { "b" }, "50") + Sequence("", {}),
            { "one.xml", "two.xml" }));
    FramedAnimationInfo info;
    std::string error;
    ASSERT_TRUE(ReadFramedAnimationInfo(path, info, error)) << error;

    EXPECT_EQ(info.filePath, path);
    ASSERT_EQ(info.sequences.size(), 2u); // "Rotate" (the later one) and ""
    // The later sequence replaces the earlier one whole; frames are not appended and the duration
    // is the new one, 50 ms.
    EXPECT_EQ(info.sequences["Rotate"].frames, std::vector<std::string> { "b" });
    EXPECT_FLOAT_EQ(info.sequences["Rotate"].frameDuration, 0.05f);
    ASSERT_EQ(info.frames.size(), 2u);
    // The numbers after the name are bottom, right, left and top, not a size. For x 1, y 2, width
    // 3, height 4 the bottom is 2 + 4 = 6 and the right is 1 + 3 = 4.
    EXPECT_EQ(info.frames["a"], (FrameRectInfo { "a", 6, 4, 1, 2 }));
    EXPECT_EQ(info.frames["b"], (FrameRectInfo { "b", 60, 40, 10, 20 })); // the later file's frame
    // There is one sheet path for the whole description, so the last one read wins, even though
    // frame "a" was described on first.png. It is joined to the folder of the frame list.
    EXPECT_EQ(info.sheetPath, folder.Path("Gear/second.png"));
    // The trailing slash is kept and a bare file name gives an empty string, so the result can be
    // put directly in front of another file name.
    EXPECT_EQ(FolderOf("a/b/c.xml"), "a/b/");
    EXPECT_EQ(FolderOf("c.xml"), "");
}

TEST_F(FramedAnimationTest, BadSheetDescriptionsLoseOnlyTheirRest)
{
    // Each entry goes wrong in its own way. In partial.xml the group "x" is not a number: frame b,
    // read before it, is kept, while c and the well-formed d after it are lost. The other bad
    // files contribute no frame: a negative height, a missing Y, broken or empty XML, very deep
    // nesting, and a sheet name that leads out of the folder.
    const struct {
        const char* name;
        std::string text;
    } sheets[] = {
        { "ok1.xml", "<S>" + Frame("a", 0, 0, 1, 1) + "</S>" },
        { "partial.xml",
            "<S>" + Frame("b", 0, 0, 1, 1)
                + "<F FileName=\"c\" SheetName=\"s\" Group=\"x\" Height=\"1\" Width=\"1\" "
                  "X=\"1\" Y=\"1\"/>"
                + Frame("d", 0, 0, 1, 1) + "</S>" },
        { "negative.xml",
            "<S><F FileName=\"e\" SheetName=\"s\" Group=\"0\" Height=\"-1\" Width=\"1\" X=\"1\" "
            "Y=\"1\"/></S>" },
        { "missing.xml",
            "<S><F FileName=\"f\" SheetName=\"s\" Group=\"0\" Height=\"1\" Width=\"1\" X=\"1\"/></S>" },
        { "broken.xml", "<S><F FileName=\"g\"" },
        { "empty.xml", "" },
        { "deep.xml", std::string(5000, '<') },
        { "escape.xml", "<S>" + Frame("h", 0, 0, 1, 1, "../../outside.png") + "</S>" },
        { "ok2.xml", "<S>" + Frame("z", 0, 0, 1, 1) + "</S>" },
    };
    std::vector<std::string> names;
    for (const auto& s : sheets) {
        folder.Write(std::string("P/") + s.name, s.text);
        names.push_back(s.name);
    }
    // After both insertions the list starts with ok1.xml, absent.xml, ../P/ok1.xml and
    // partial.xml. Frame z from ok2.xml, the last entry, proves that none of the failures before
    // it stops the reading.
    names.insert(names.begin() + 1, "absent.xml");
    names.insert(names.begin() + 2, "../P/ok1.xml");
    const std::string path = folder.Write("P/P.xml", FrameList(Sequence("S", { "a" }), names));

    Core::THolder<CFramedAnimation> a = Make(path);
    ASSERT_TRUE(a);
    std::vector<std::string> frames;
    for (const auto& [name, rect] : a->GetDescription().frames)
        frames.push_back(name);
    EXPECT_EQ(frames, (std::vector<std::string> { "a", "b", "z" }));
    EXPECT_NE(log.str().find("absent.xml"), std::string::npos);
    FramedAnimationInfo cached;
    EXPECT_TRUE(cache.Find(path, cached)); // cached as usual
}

TEST_F(FramedAnimationTest, ABadFrameListMakesNoAnimation)
{
    // The third case has both lists, but its sequence lacks the MirrorY element, and one
    // incomplete sequence is enough to refuse the whole file.
    const std::string cases[] = {
        "", // not XML
        "<Root/>", // no sequence list
        "<Root><Animations/></Root>", // no sheet list
        "<Root><Animations><A><Name>S</Name><Frames/><Duration>1</Duration><MirrorX/></A></"
        "Animations><Sheets/></Root>",
        std::string(100000, '<'),
    };
    int k = 0;
    for (const std::string& text : cases) {
        SCOPED_TRACE(k);
        // Each case gets its own file name, because the path is the cache key and the lookup below
        // must concern this case alone.
        const std::string path = folder.Write("bad" + std::to_string(k++) + ".xml", text);
        EXPECT_FALSE(Make(path));
        FramedAnimationInfo ignored;
        // A failed read leaves no entry behind, so the cache holds only descriptions that were
        // read completely.
        EXPECT_FALSE(cache.Find(path, ignored));
    }
    EXPECT_FALSE(Make(folder.Path("nowhere.xml")));
    EXPECT_NE(log.str().find("nowhere.xml"), std::string::npos);

    // Empty lists are allowed.
    EXPECT_TRUE(Make(folder.Write("fine.xml", "<Root><Animations/><Sheets/></Root>")));
}

TEST_F(FramedAnimationTest, TheCacheIsReadInsteadOfTheFiles)
{
    const std::string path = WriteStandard();
    Core::THolder<CFramedAnimation> first = Make(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(cache.GetCount(), 1u);

    // Changed on disk: the second animation still takes the cached description.
    folder.Write("Fish/Fish.xml", "garbage");
    Core::THolder<CFramedAnimation> second = Make(path);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetDescription(), first->GetDescription());

    // The installed cache serves Create without a cache argument.
    SetFramedAnimationCache(&cache);
    Core::THolder<CFramedAnimation> third = CFramedAnimation::Create(path, 0);
    // Uninstalled before the assertion, which would leave the test at once on failure: the cache
    // belongs to the fixture, and the global pointer must not outlive it.
    SetFramedAnimationCache(nullptr);
    ASSERT_TRUE(third);
    // This one was not made through Make, so it has to be added by hand for TearDown to remove it.
    made.push_back(third);
    EXPECT_TRUE(third->PlaySequence("Walk", false));
}

TEST_F(FramedAnimationTest, ConstructionShowsTheFirstFrameOfTheTable)
{
    Core::THolder<CFramedAnimation> a = Make(WriteStandard());
    ASSERT_TRUE(a);
    ASSERT_EQ(a->GetChildren().size(), 1u);
    EXPECT_EQ(a->GetChildren().front().Get(), a->GetSprite().Get());
    EXPECT_EQ(RectOf(*a), Core::Bounds(0, 10, 0, 20)); // "a"
    // The sprite's scale is the picture's size in pixels, 10 x 20 for frame a, and it changes with
    // the frame.
    EXPECT_EQ(a->GetSprite()->GetScale(), Core::Vector2(10, 20));
    EXPECT_EQ(a->GetSprite()->GetTexture()->GetSheetName(), folder.Path("Fish/sheet.png"));
    EXPECT_EQ(a->GetSprite()->GetTexture()->GetHitMode(), 1);

    // Hit tests go to the sprite (hit mode 1: its rectangle).
    a->SetPosition(100, 100);
    // The rectangle is centred on the position, so at (100, 100) a 10 x 20 picture covers x 95 to
    // 105 and y 90 to 110. (104, 109) is inside and (106, 100) just outside.
    EXPECT_TRUE(a->HitTest(Core::Vector2(104, 109)));
    EXPECT_FALSE(a->HitTest(Core::Vector2(106, 100)));

    // No sequence yet: updates do nothing.
    a->Update(5.0f);
    EXPECT_EQ(RectOf(*a), Core::Bounds(0, 10, 0, 20));
}

TEST_F(FramedAnimationTest, StepsOneFramePerUpdateAndRaisesTheEventAtTheWrap)
{
    Core::THolder<CFramedAnimation> a = Make(WriteStandard());
    ASSERT_TRUE(a);
    EndListener listener;
    // The delegate holds the address of a local listener, which is why the event is cleared at the
    // end of the test: the fixture's list keeps the animation alive longer than the listener.
    a->GetSequenceEndEvent().Add(
        Core::CMethodDelegate2<EndListener, void, Core::THolder<CFramedAnimation>, std::string>::Create(
            &listener, &EndListener::OnEnd));

    // An unknown name is refused and does not become the current sequence.
    EXPECT_FALSE(a->PlaySequence("Run", false));
    EXPECT_TRUE(a->GetSequenceName().empty());
    ASSERT_TRUE(a->PlaySequence("Walk", false));
    EXPECT_EQ(a->GetFrameIndex(), 0);
    EXPECT_EQ(RectOf(*a), Core::Bounds(0, 10, 0, 20)); // the picture changes at the first step
    // Three frames of 0.1 s each.
    EXPECT_FLOAT_EQ(a->GetSequenceDuration(), 0.3f);

    // Half of the frame's 0.1 s, not enough for a step.
    a->Update(0.05f);
    EXPECT_EQ(a->GetFrameIndex(), 0);
    a->Update(0.25f); // well over a frame's duration: still one step
    EXPECT_EQ(a->GetFrameIndex(), 1);
    EXPECT_EQ(RectOf(*a), Core::Bounds(10, 40, 0, 40));
    EXPECT_EQ(a->GetSprite()->GetScale(), Core::Vector2(30, 40));
    a->Update(0.25f);
    // Frame c lies at x 40, y 5 with size 50 x 60, so its right edge is 90 and its bottom 65.
    EXPECT_EQ(RectOf(*a), Core::Bounds(40, 90, 5, 65));
    EXPECT_EQ(listener.count, 0);
    // The step from the last index back to 0 is the one that raises the event; reaching the last
    // frame did not.
    a->Update(0.25f);
    EXPECT_EQ(a->GetFrameIndex(), 0);
    EXPECT_EQ(RectOf(*a), Core::Bounds(0, 10, 0, 20));
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(listener.last, "Walk");
    EXPECT_EQ(listener.from, a.Get());

    // A sequence of one frame raises the event at every step.
    ASSERT_TRUE(a->PlaySequence("One", false));
    for (int k = 0; k < 3; ++k)
        a->Update(0.1f);
    // One event from "Walk" plus one for each of the three updates, since with a single frame
    // every step is a wrap.
    EXPECT_EQ(listener.count, 4);
    EXPECT_EQ(listener.last, "One");
    EXPECT_EQ(RectOf(*a), Core::Bounds(10, 40, 0, 40));
    a->GetSequenceEndEvent().Clear();
}

TEST_F(FramedAnimationTest, RandomStartShowsTheFrameAfterTheStartIndex)
{
    Core::THolder<CFramedAnimation> a = Make(WriteStandard());
    ASSERT_TRUE(a);
    // A fixed seed makes the run repeatable on a given C library. With 60 draws from three start
    // frames, missing one of them is very unlikely.
    std::srand(7);
    bool seen[3] = {};
    for (int k = 0; k < 60; ++k) {
        ASSERT_TRUE(a->PlaySequence("Walk", true));
        const int start = a->GetFrameIndex();
        ASSERT_GE(start, 0);
        ASSERT_LT(start, 3);
        seen[start] = true;
        a->Update(0.1f);
        // One full frame duration is enough for a step, and a start at index 2 wraps to 0.
        EXPECT_EQ(a->GetFrameIndex(), (start + 1) % 3);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(FramedAnimationTest, UnknownFramesShowNothingAndEmptySequencesStandStill)
{
    Core::THolder<CFramedAnimation> a
        = Make(WriteStandard(Sequence("Ghost", { "a", "nope" }) + Sequence("None", {})));
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->PlaySequence("Ghost", false));
    a->Update(0.1f);
    // A name missing from the frame table is no error: the step is taken, but rectangle and scale
    // become zero, so the sprite covers no area.
    EXPECT_EQ(RectOf(*a), Core::Bounds(0, 0, 0, 0));
    EXPECT_EQ(a->GetSprite()->GetScale(), Core::Vector2(0, 0));

    // A sequence without frames has no valid index to draw at random or to wrap by, so the random
    // start, both kinds of update and SetTime must each cope with a count of zero and leave the
    // index at 0.
    ASSERT_TRUE(a->PlaySequence("None", true));
    a->Update(1.0f);
    a->SetTimeIndexed(true);
    a->Update(1.0f);
    a->SetTime(0.3f);
    EXPECT_EQ(a->GetFrameIndex(), 0);
}

TEST_F(FramedAnimationTest, MirroredSequencesFlipTheAnimationsScale)
{
    Core::THolder<CFramedAnimation> a
        = Make(WriteStandard(Sequence("Left", { "a", "b" }, "100", "true", "false")));
    ASSERT_TRUE(a);
    a->SetScale(2.0f, 3.0f);
    ASSERT_TRUE(a->PlaySequence("Left", false));
    a->Update(0.1f);
    EXPECT_EQ(a->GetScale(), Core::Vector2(-2, 3));
    a->Update(0.1f);
    EXPECT_EQ(a->GetScale(), Core::Vector2(-2, 3)); // the magnitude is kept, the sign set again
    ASSERT_TRUE(a->PlaySequence("Walk", false));
    a->Update(0.1f);
    // "Walk" is not mirrored, and its step sets the sign back to positive; a mirror left over from
    // the previous sequence does not persist.
    EXPECT_EQ(a->GetScale(), Core::Vector2(2, 3));
}

TEST_F(FramedAnimationTest, TimeIndexedSteppingFollowsTheRunningTime)
{
    Core::THolder<CFramedAnimation> a = Make(WriteStandard());
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->PlaySequence("Walk", false));
    a->SetTimeIndexed(true);
    // Here the index comes from the time itself, 0.25 / 0.1 cut to 2, so one update can pass over
    // frame 1, unlike normal stepping.
    a->Update(0.25f); // frame 2 of 3
    EXPECT_EQ(a->GetFrameIndex(), 2);
    EXPECT_EQ(RectOf(*a), Core::Bounds(40, 90, 5, 65));
    a->Update(0.1f); // 0.35: frame 3 wraps to 0
    EXPECT_EQ(a->GetFrameIndex(), 0);

    // The quotient is cut towards zero and then wrapped by 3. 0.65 gives 6, which wraps to 0, and
    // 1000.05 gives 10000, which wraps to 1. For negative times -0.05 gives 0, while -0.15 gives
    // -1, which wraps to 2.
    const struct {
        float time;
        int index;
    } times[] = { { 0.0f, 0 }, { 0.15f, 1 }, { 0.65f, 0 }, { 1000.05f, 1 }, { -0.05f, 0 }, { -0.15f, 2 } };
    for (const auto& t : times) {
        SCOPED_TRACE(t.time);
        a->SetTime(t.time);
        EXPECT_EQ(a->GetFrameIndex(), t.index);
    }
    // SetTime changes the picture at once, with no update in between.
    a->SetTime(0.15f);
    EXPECT_EQ(RectOf(*a), Core::Bounds(10, 40, 0, 40));
}
