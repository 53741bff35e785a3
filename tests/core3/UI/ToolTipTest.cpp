// Tool tips shown by controls on a screen: creation, fade-in, the seven placement modes and the frame.
// The screen halves are those of the device's logical size (0 x 0 here, without a window; the render
// tests check the halves of a real window).

#include "core3/UI/ToolTip.h"

#include "../FontTestHelpers.h"
#include "UiTestHelpers.h"
#include "core3/Device.h"
#include "core3/DrawableBase.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Scene.h"
#include "core3/TextTable.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace UiTest;
using Core::CLabel;
using Core::UI::CScreenBase;
using Core::UI::CToolTip;
using Core::UI::CToolTipBack;

// A generated-style background: designed at scale (2, 3) with its "Anchor" at (20, 10).
class CTestBack : public CToolTipBack {
public:
    // The two scale factors differ from each other and from 1, so a test can tell a flipped sign
    // from a scale that was reset or swapped between axes. The anchor is a child, yet the expected
    // shifts in the tests are its plain 20 and 10, not multiplied by 2 and 3.
    CTestBack()
    {
        SetName(L"Back");
        SetScale(2, 3);
        anchor = CPad::Create(20, 10, 1, 1);
        anchor->SetName(L"Anchor");
        AddChild(anchor);
    }
    THolder<Core::CComponent> GetAnchor() override { return anchor; }
    THolder<CPad> anchor;
};

// A generated-style hint: "Back" and "Text Label". The pointer it places itself at can be fixed by the
// test (the screen halves of a 0 x 0 device lie at 0, where no real pointer goes).
class CTestHint : public CToolTip {
public:
    // Both statics are read by hints that a factory constructs, so they stand in for constructor
    // arguments. The pointer is read at each placement and may change during a hint's life; the
    // font is read once, in the constructor, and must be set before the hint is created.
    inline static std::optional<Vector2> s_pointer;
    inline static THolder<Core::CFontBase> s_font;

    CTestHint()
    {
        back = new CTestBack();
        AddChild(back);
        label = CLabel::Create(s_font, L"", 0, sf::Color::White, 2, 2, 0.0f, false, false);
        label->SetName(L"Text Label");
        AddChild(label);
    }
    THolder<CToolTipBack> GetBack() override { return back; }
    THolder<CLabel> GetLabel() override { return label; }
    Vector2 GetAnchorPosition() override { return s_pointer ? *s_pointer : CToolTip::GetAnchorPosition(); }

    THolder<CTestBack> back;
    THolder<CLabel> label;
};

// A hint with the five frame parts.
class CFramedHint : public CTestHint {
public:
    CFramedHint()
    {
        // The order of the names fixes the indices that the getters below use: parts[0] is the top
        // and parts[4] the inset. Each part starts 300 wide and 1 high, so a changed height shows
        // that the layout ran.
        for (const wchar_t* name : { L"Top", L"Bottom", L"Middle", L"Stretch", L"Inset" }) {
            THolder<CPad> part = CPad::Create(0, 0, 300, 1);
            part->SetName(name);
            AddChild(part);
            parts.push_back(part);
        }
        // The frame is laid out relative to the background's y, so a value other than 0 makes that
        // dependence visible in the expected positions.
        back->SetPosition(0, 100);
    }
    THolder<Core::CComponent> GetFrameTop() override { return parts[0]; }
    THolder<Core::CComponent> GetFrameBottom() override { return parts[1]; }
    THolder<Core::CComponent> GetFrameMiddle() override { return parts[2]; }
    THolder<Core::CComponent> GetFrameStretch() override { return parts[3]; }
    THolder<Core::CComponent> GetFrameInset() override { return parts[4]; }
    std::vector<THolder<CPad>> parts;
};

class ToolTipControlTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The builder must be set before the screen is created: the CTestScreen constructor takes
        // it, runs it once and leaves s_build empty.
        CTestScreen::s_build = [this](CTestScreen& s) {
            s.SetName(L"screen");
            // The hit pad is centred on (300, 200), so the pointer is over the control from 250 to
            // 350 in x and from 150 to 250 in y.
            control = AddControl<CControlBase>(s, L"control", 300, 200, 100, 100);
        };
        screen = CScreenBase::Create(new Core::ContainerRImplement<CTestScreen>());
    }

    void TearDown() override
    {
        // The fixture's own references go first, then the base class closes the screens. The
        // statics are cleared last, so that no pointer or font reaches the next test.
        control = THolder<CControlBase>();
        screen = THolder<CScreenBase>();
        UiFixture::TearDown();
        CTestHint::s_pointer.reset();
        CTestHint::s_font = THolder<Core::CFontBase>();
    }

    // A hint made directly on the screen, as a control's ShowToolTip makes it.
    THolder<CTestHint> Hint(int mode, float delay = 0.0f, float fade = 0.0f)
    {
        THolder<CTestHint> hint
            = CToolTip::Create(factory, THolder<CControlBase>(screen), L"tip", delay, fade);
        // Create takes no mode, so it is set here, before the first frame places the hint.
        hint->SetPlacementMode(mode);
        return hint;
    }

    // A point in a quarter of the device's logical screen: sx, sy = −1 left/upper, +1 right/lower.
    static Vector2 Quarter(int sx, int sy)
    {
        // With a 0 x 0 device the halves lie at 0, and the four quarters become the points (±100,
        // ±100).
        const sf::Vector2f& size = Core::CDevice::Instance().GetLogicalSize();
        return Vector2(size.x / 2 + 100.0f * float(sx), size.y / 2 + 100.0f * float(sy));
    }

    // Makes a new CTestHint for every Create call, so one factory serves the control and the
    // direct calls alike.
    THolder<Core::IContainerR> factory = new Core::ContainerRImplement<CTestHint>();
    THolder<CScreenBase> screen;
    THolder<CControlBase> control;
};

// Follows one hint through its life: the hover delay, the text event, placement under the screen,
// fading and removal. The delay of 0.1 s falls between the two frames of 0.06 s: 0.06 is too
// early, 0.12 is past it.
TEST_F(ToolTipControlTest, AControlShowsItsHintOnItsScreenAfterTheDelayAndTakesItAwayOnLeave)
{
    struct Editor {
        // The text arrives by reference, so appending to it changes what the hint will show.
        void On(THolder<CControlBase>, THolder<CControlBase>, std::wstring& text) { text += L" (edited)"; }
    } editor;
    control->GetToolTipEvent().Add(Core::CMethodDelegate3<Editor, void, THolder<CControlBase>,
        THolder<CControlBase>, std::wstring&>::Create(&editor, &Editor::On));
    control->SetToolTip(factory, L"NoDot", 0.1f, 0.2f, CToolTip::AtPointer);

    MoveTo(300, 200);
    Frame({}, 0.06f);
    EXPECT_FALSE(control->GetShownToolTip());
    Frame({}, 0.06f);
    // This reference keeps the hint alive after the control lets go of it, so its cleared parents
    // can still be checked at the end.
    const THolder<CTestHint> hint = control->GetShownToolTip();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->GetParent(), THolder<Core::CContainer>(screen));
    EXPECT_EQ(hint->GetParentControl(), THolder<CControlBase>(screen));
    EXPECT_EQ(hint->GetPlacementMode(), CToolTip::AtPointer);
    EXPECT_FLOAT_EQ(hint->GetFadeTime(), 0.2f);
    EXPECT_EQ(hint->GetText(), L"NoDot (edited)") << "a handler of the control's event changes the text";
    EXPECT_EQ(hint->label->GetText(), L"NoDot (edited)");

    Frame({}, 0.05f);
    EXPECT_FLOAT_EQ(hint->GetPosition().x, 300.0f) << "placed at the pointer";
    EXPECT_GT(hint->GetOpacity(), 0.0f);

    MoveTo(800, 800);
    Frame();
    EXPECT_FALSE(control->GetShownToolTip());
    EXPECT_FALSE(hint->GetParent());
    EXPECT_FALSE(hint->GetParentControl());
}

TEST_F(ToolTipControlTest, DisablingTheScreenTakesTheHintAway)
{
    control->SetToolTip(factory, L"tip", 0.05f, 0.0f, 0);
    MoveTo(300, 200);
    Frame({}, 0.06f);
    const THolder<CControlBase> hint = control->GetShownToolTip();
    ASSERT_TRUE(hint);
    // No frame runs after this call, so the hint has to be taken away by SetEnabled itself and not
    // by a later update.
    screen->SetEnabled(false);
    EXPECT_FALSE(control->GetShownToolTip());
    EXPECT_FALSE(hint->GetParent());
}

TEST_F(ToolTipControlTest, TheTextIdIsLookedUpInTheTextTable)
{
    namespace fs = std::filesystem;
    // mkdtemp writes the final name over the X characters in place, so it needs a writable string;
    // the path is copied from it only afterwards.
    std::string pattern = (fs::temp_directory_path() / "md3_tips_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    fs::create_directories(root / "data");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the table is loaded. The same holds for the next file.
    std::ofstream(root / "data/textlist.xml")
        << "<FilesToLoadList><TextList><File>data/ui.xml</File></TextList></FilesToLoadList>";
    std::ofstream(root / "data/ui.xml")
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextDocument><texts>"
           "<text ID=\"UI.hint\" Text=\"Skip the dialogue\"/></texts></TextDocument>";
    Core::LoadTextTable(root.string() + "/");

    EXPECT_EQ(CToolTip::Create(factory, THolder<CControlBase>(screen), L"UI.hint", 0, 0)->GetText(),
        L"Skip the dialogue");
    EXPECT_EQ(
        CToolTip::Create(factory, THolder<CControlBase>(screen), L"UI.hint.x", 0, 0)->GetText(), L"UI.hint.x")
        << "an id with two dots is shown as written";

    Core::LoadTextTable((root / "none/").string());
    // With an error code, remove_all reports a failure there instead of throwing, so a failed
    // cleanup does not fail the test.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

// The factory's product is a plain control, not a tool tip. Create must return an empty holder and
// must not leave the product among the screen's children. The second half takes the same factory
// through a control's hover, where the frame of 0.06 s is past the delay of 0.05 s.
TEST_F(ToolTipControlTest, AFactoryThatMakesNoToolTipGivesNothing)
{
    const size_t before = screen->GetChildren().size();
    EXPECT_FALSE(CToolTip::Create(
        new Core::ContainerRImplement<CControlBase>(), THolder<CControlBase>(screen), L"tip", 0, 0));
    EXPECT_EQ(screen->GetChildren().size(), before);

    control->SetToolTip(new Core::ContainerRImplement<CControlBase>(), L"tip", 0.05f, 0.0f, 0);
    MoveTo(300, 200);
    Frame({}, 0.06f);
    EXPECT_FALSE(control->GetShownToolTip());
}

TEST_F(ToolTipControlTest, TheHintIsDrawnAboveWhatItsSceneShowsWhenItIsCreated)
{
    FontTest::FontFolder fonts;
    const THolder<Core::CFontBase> font = fonts.Load("Fonts/Tip.bin", FontTest::LayoutFont());
    const THolder<CLabel> title = CLabel::Create(font, L"ab", 0, sf::Color::White, 0, 0, 0, false, false);
    screen->AddChild(title);
    // The label is raised before the hint is made, since the hint's depth is settled at creation:
    // one more than that of the last drawable in the scene's list.
    title->SetDepth(40);
    ASSERT_FALSE(screen->GetScene()->GetDrawables().empty());
    const int last = screen->GetScene()->GetDrawables().back()->GetDepth();
    ASSERT_GE(last, 40);

    EXPECT_EQ(Hint(0)->GetDepth(), last + 1);
}

// Each frame adds dt / fade to the opacity: 0.02 / 0.2 = 0.1, so the tenth frame reaches 1 and the
// eleventh must stay there. A fade time of 0 gives full opacity on the first frame, although the
// hint still starts invisible.
TEST_F(ToolTipControlTest, FadeIn)
{
    struct Case {
        float fade;
        std::vector<float> opacities; // after each frame of 0.02 s
    };
    for (const Case& c :
        { Case { 0.2f, { 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f } },
            Case { 0.0f, { 1.0f, 1.0f } } }) {
        SCOPED_TRACE(c.fade);
        const THolder<CTestHint> hint = Hint(CToolTip::AtPointer, 0.0f, c.fade);
        EXPECT_EQ(hint->GetOpacity(), 0.0f) << "created invisible";
        for (const float expected : c.opacities) {
            Frame();
            EXPECT_NEAR(hint->GetOpacity(), expected, 1e-4f);
            EXPECT_LE(hint->GetOpacity(), 1.0f);
        }
        hint->Remove(false);
    }
}

// After two frames 0.04 s have passed, less than the delay of 0.05 s, so the hint is neither
// placed nor shown. The third frame brings 0.06 s, and with no fade time the hint is then opaque
// at once.
TEST_F(ToolTipControlTest, AHintWaitsItsOwnDelayUnplacedAndInvisible)
{
    CTestHint::s_pointer = Vector2(500, 400);
    const THolder<CTestHint> hint = Hint(CToolTip::AtPointer, 0.05f, 0.0f);
    Frame();
    Frame();
    EXPECT_EQ(hint->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(hint->GetPosition().x, 0.0f) << "it sits at its parent's origin until placed";
    Frame();
    Frame();
    EXPECT_EQ(hint->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(hint->GetPosition().x, 500.0f);
}

// Modes 0, 1 and 6: the background opens towards the middle and the anchor lands on the pointer.
TEST_F(ToolTipControlTest, SideModesMirrorTheBackgroundByTheScreenHalves)
{
    struct Case {
        int mode, sx, sy; // the pointer's quarter
        Vector2 scale; // of the background (designed: 2, 3)
        Vector2 shift; // of the hint from the pointer
    };
    // Each shift is the anchor's position with the sign opposite to that of the scale. For mode 0
    // at the lower right, the pointer is (100, 100) and the hint goes to (80, 90), which puts the
    // anchor (20, 10) on the pointer. At the upper left both signs flip: the pointer is (-100,
    // -100) and the hint goes to (-80, -90). In mode 6 only x depends on the quarter; the y scale
    // is -3 in both.
    const std::vector<Case> cases = {
        { 0, +1, +1, { 2, 3 }, { -20, -10 } },
        { 0, -1, -1, { -2, -3 }, { 20, 10 } },
        { 0, -1, +1, { -2, 3 }, { 20, -10 } },
        { 0, +1, -1, { 2, -3 }, { -20, 10 } },
        { 1, -1, -1, { -2, -3 }, { 20, 10 } },
        { 6, +1, +1, { 2, -3 }, { -20, 10 } }, // near the bottom, still opening downwards
        { 6, -1, -1, { -2, -3 }, { 20, 10 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " quarter " << c.sx << "," << c.sy);
        const Vector2 p = Quarter(c.sx, c.sy);
        CTestHint::s_pointer = p;
        const THolder<CTestHint> hint = Hint(c.mode);
        Frame();
        Frame(); // placed again (following modes) or left (others): the same result either way
        EXPECT_FLOAT_EQ(hint->back->GetScale().x, c.scale.x);
        EXPECT_FLOAT_EQ(hint->back->GetScale().y, c.scale.y);
        EXPECT_FLOAT_EQ(hint->GetPosition().x, p.x + c.shift.x);
        EXPECT_FLOAT_EQ(hint->GetPosition().y, p.y + c.shift.y);
        hint->Remove(false);
    }
}

TEST_F(ToolTipControlTest, FollowingModesTrackThePointerAndTheOthersStayWhereTheyWerePlaced)
{
    for (const int mode : { 0, 1, 2, 3, 4, 5, 6 }) {
        SCOPED_TRACE(mode);
        // Starting at (-100, -100), the later step of 7 and 5 stays in the same quarter. The
        // mirroring therefore doesn't change, and a following hint moves by exactly that step.
        CTestHint::s_pointer = Quarter(-1, -1);
        const THolder<CTestHint> hint = Hint(mode);
        Frame();
        const Vector2 first = hint->GetPosition();
        CTestHint::s_pointer = Vector2(CTestHint::s_pointer->x + 7, CTestHint::s_pointer->y + 5);
        Frame();
        // The odd modes are the following ones; mode 6 has no following partner.
        const bool follows = mode == 1 || mode == 3 || mode == 5;
        EXPECT_FLOAT_EQ(hint->GetPosition().x, first.x + (follows ? 7.0f : 0.0f));
        EXPECT_FLOAT_EQ(hint->GetPosition().y, first.y + (follows ? 5.0f : 0.0f));
        hint->Remove(false);
    }
}

// The pointer is in world coordinates, the hint's position in those of its parent screen. In x
// that gives 400 + 5 - 100 = 305, in y 300 - 5 - 50 = 245.
TEST_F(ToolTipControlTest, PointerModesPlaceTheOriginAtThePointerPlusOffsetInTheScreensCoordinates)
{
    screen->SetPosition(100, 50);
    CTestHint::s_pointer = Vector2(400, 300);
    const THolder<CTestHint> hint = Hint(CToolTip::AtPointer);
    hint->SetOffset(Vector2(5, -5));
    Frame();
    EXPECT_FLOAT_EQ(hint->GetPosition().x, 305.0f);
    EXPECT_FLOAT_EQ(hint->GetPosition().y, 245.0f);
    EXPECT_FLOAT_EQ(hint->back->GetScale().x, 2.0f) << "the background is left as designed";
}

TEST_F(ToolTipControlTest, CursorModesPutTheAnchorsHeightAtThePointerShiftedByTheCustomCursor)
{
    CTestHint::s_pointer = Vector2(400, 300);
    const THolder<CTestHint> plain = Hint(CToolTip::BelowCursor);
    Frame();
    EXPECT_FLOAT_EQ(plain->GetPosition().x, 400.0f);
    // 300 less the anchor's 10. The anchor's x of 20 plays no part, so the hint's x is the
    // pointer's.
    EXPECT_FLOAT_EQ(plain->GetPosition().y, 290.0f) << "only the anchor's y without a custom cursor";
    plain->Remove(false);

    // The custom cursor's full size is added to the plain position: 400 + 30 = 430 and 290 + 40 =
    // 330. The fixture's TearDown takes the cursor away again.
    Input().SetCursor(CPad::Create(0, 0, 30, 40));
    const THolder<CTestHint> shifted = Hint(CToolTip::BelowCursorFollowing);
    Frame();
    EXPECT_FLOAT_EQ(shifted->GetPosition().x, 430.0f);
    EXPECT_FLOAT_EQ(shifted->GetPosition().y, 330.0f);
}

TEST_F(ToolTipControlTest, TheFrameStretchesAroundTheText)
{
    FontTest::FontFolder fonts;
    // The label takes its font in the hint's constructor, so the font must be there before Create;
    // without glyphs the text height checked below could not be measured.
    CTestHint::s_font = fonts.Load("Fonts/Tip.bin", FontTest::LayoutFont());
    const THolder<CFramedHint> hint = CToolTip::Create(
        new Core::ContainerRImplement<CFramedHint>(), THolder<CControlBase>(screen), L"", 0, 0);
    ASSERT_TRUE(hint);
    // SetText lays out the frame itself; no frame of the game loop runs before the checks.
    hint->SetText(L"ab");
    const Core::Bounds text = hint->label->GetLocalBounds();
    ASSERT_FLOAT_EQ(text.bottom - text.top, 20.0f) << "glyphs 20 pixels high";

    // h = 20 + 30 = 50, half 25; the background is at y = 100.
    const auto& p = hint->parts; // top, bottom, middle, stretch, inset
    // The frame grows upwards from the background's y. Its lower edge stays at 100, its upper edge
    // is at 100 - 50 = 50, and the middle, stretch, inset and label are centred at 100 - 25 = 75.
    // The inset is 4 lower than the others, 50 - 4 = 46. Only heights change: the middle keeps its
    // width of 300.
    EXPECT_FLOAT_EQ(p[2]->GetScale().y, 50.0f);
    EXPECT_FLOAT_EQ(p[2]->GetScale().x, 300.0f);
    EXPECT_FLOAT_EQ(p[2]->GetPosition().y, 75.0f);
    EXPECT_FLOAT_EQ(p[3]->GetScale().y, 50.0f);
    EXPECT_FLOAT_EQ(p[3]->GetPosition().y, 75.0f);
    EXPECT_FLOAT_EQ(p[4]->GetScale().y, 46.0f);
    EXPECT_FLOAT_EQ(p[4]->GetPosition().y, 75.0f);
    EXPECT_FLOAT_EQ(p[0]->GetPosition().y, 50.0f);
    EXPECT_FLOAT_EQ(p[1]->GetPosition().y, 100.0f);
    EXPECT_FLOAT_EQ(hint->label->GetPosition().y, 75.0f);
}

// CTestHint supplies no frame parts. SetText must still store the text but leave the label where
// it was, and 12 is a height the layout would not arrive at by leaving it at its default.
TEST_F(ToolTipControlTest, WithoutAMiddlePartTheFrameIsNotLaidOut)
{
    const THolder<CTestHint> hint = Hint(0);
    hint->label->SetY(12);
    hint->SetText(L"ab");
    EXPECT_EQ(hint->GetText(), L"ab");
    EXPECT_FLOAT_EQ(hint->label->GetPosition().y, 12.0f);
}

} // namespace
