// Controls on a screen of the screen stack, driven by window events through the input manager.

#include "UiTestHelpers.h"
#include "core3/Animator.h"
#include "core3/Container.h"
#include "core3/Registry/ContainerR.h"
#include "core3/UI/ToolTipMaker.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace UiTest;
using Core::UI::CControlBase;
using Core::UI::CScreenBase;
using Lines = std::vector<std::string>;

// Drives a screen and its controls frame by frame and checks what they report: input events,
// hover, updates, removal, tool tips and state clips. The fixture builds the screen through a
// static hook, keeps a handle on the control added there and lets the event log watch it. Tests
// move the pointer, run frames and take the log, which also empties it, so a Take with an unused
// result starts a new observation. Controls live in two trees: AddControl fills the container
// tree, while updates follow the control tree, which a control added after Init joins through
// AddChildControl.
class ControlBaseTest : public UiFixture {
protected:
    // A screen with one control "pad" over the world rectangle 100..200 x 100..150 (centre 150, 125).
    void SetUp() override
    {
        UiFixture::SetUp();
        // Has to be set before Create, which runs the hook while it builds the screen. The hook
        // fills control, and log.Watch below already dereferences it.
        CTestScreen::s_build = [this](CTestScreen& s) {
            s.SetName(L"screen");
            control = AddControl<CControlBase>(s, L"pad", 150, 125, 100, 50);
        };
        screen = CScreenBase::Create(new Core::ContainerRImplement<CTestScreen>());
        log.Watch(*control);
    }

    void TearDown() override
    {
        // Comes first because it needs the control, whose handle is emptied on the next line.
        log.Unwatch(*control);
        control = THolder<CControlBase>();
        screen = THolder<CScreenBase>();
        UiFixture::TearDown();
    }

    void Over() { MoveTo(150, 125); }
    void Away() { MoveTo(500, 500); }

    THolder<CScreenBase> screen;
    THolder<CControlBase> control;
    CEventLog log;
};

TEST_F(ControlBaseTest, InitRegistersTheControlsAmongTheScreensChildren)
{
    ASSERT_EQ(screen->GetChildControls().size(), 1u);
    // AddControl alone does not register the pad; the screen's Init found it among the container
    // children.
    EXPECT_EQ(screen->GetChildControls().front(), control);
    EXPECT_EQ(control->GetParentControl(), THolder<CControlBase>(screen));
    EXPECT_EQ(control->GetOwnerScreen(), screen);
    EXPECT_FALSE(screen->GetOwnerScreen()) << "a screen is registered with nobody";
}

// Positions read 150,124 although the pointer goes to 150,125: a window pixel covers two world
// units, so only even world coordinates come back from whole pixels. A press outside followed by a
// release over the control gives neither an up nor a click, just the enter.
TEST_F(ControlBaseTest, ClickSequencesByWhereThePressAndTheReleaseHappen)
{
    struct Case {
        const char* name;
        bool pressOver;
        bool releaseOver;
        sf::Mouse::Button button;
        Lines expected;
    };
    const std::vector<Case> cases {
        { "over, over", true, true, sf::Mouse::Left,
            { "pad down L 150,124", "pad up L 150,124", "pad click L 150,124" } },
        { "over, outside", true, false, sf::Mouse::Left,
            { "pad down L 150,124", "pad leave", "pad upOutside L 500,500", "pad clickOutside L 500,500" } },
        { "outside, over", false, true, sf::Mouse::Left, { "pad downOutside L 500,500", "pad enter" } },
        { "outside, outside", false, false, sf::Mouse::Left,
            { "pad downOutside L 500,500", "pad upOutside L 500,500", "pad clickOutside L 500,500" } },
        { "right, over", true, true, sf::Mouse::Right,
            { "pad down R 150,124", "pad up R 150,124", "pad click R 150,124" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.pressOver ? Over() : Away();
        // Lets the hover settle before the press, so that the enter it may raise is dropped with
        // the next Take and the expected lines start at the press.
        Frame();
        log.Take();
        Frame({ Press(c.button) });
        // The pointer moves between two frames, one with the press and one with the release. That
        // is why "pad leave" stands before "pad upOutside" in the second case.
        c.releaseOver ? Over() : Away();
        Frame({ Release(c.button) });
        EXPECT_EQ(log.Take(), c.expected);
        // Ends the case unhovered and drops the leave, so the next case starts from the same state
        // whatever this one did.
        Away();
        Frame();
        log.Take();
    }
}

TEST_F(ControlBaseTest, PressAndReleaseInOneFrameGiveDownUpAndClickInThatFrame)
{
    Over();
    Frame();
    EXPECT_EQ(log.Take(), Lines { "pad enter" });
    EXPECT_TRUE(control->IsHovered());
    Click();
    EXPECT_EQ(log.Take(), (Lines { "pad down L 150,124", "pad up L 150,124", "pad click L 150,124" }));
    Frame();
    EXPECT_TRUE(log.Take().empty()) << "the flags are gone the next frame";
}

// Hover is worked out anew in a frame even when the pointer rests. The pad covers x 100..200, so
// 260 misses it; shifted by 100 it covers 200..300 and is entered, and shifted back it is left.
TEST_F(ControlBaseTest, AControlMovingUnderAStillPointerIsEnteredAndLeft)
{
    MoveTo(260, 125);
    Frame();
    EXPECT_FALSE(control->IsHovered());
    control->SetPosition(100, 0);
    Frame();
    EXPECT_EQ(log.Take(), Lines { "pad enter" });
    control->SetPosition(0, 0);
    Frame();
    EXPECT_EQ(log.Take(), Lines { "pad leave" });
}

// A disabled control is passed over by the input walk, so its hover flag stays as it was. Once
// enabled again it drops the stale flag silently.
TEST_F(ControlBaseTest, DisabledControlKeepsItsHoverAndLosesItLaterWithoutALeave)
{
    Over();
    Frame();
    log.Take();
    control->SetEnabled(false);
    Away();
    // Pressed and released away from the pad, which would raise the outside events if the control
    // were enabled.
    Click();
    EXPECT_TRUE(log.Take().empty());
    EXPECT_TRUE(control->IsHovered());

    control->SetEnabled(true);
    Frame();
    EXPECT_FALSE(control->IsHovered());
    EXPECT_TRUE(log.Take().empty()) << "no mouse-leave for the hover lost while disabled";

    // A full enter and leave proves that the silent drop was a single exception and did not switch
    // leaves off.
    Over();
    Frame();
    Away();
    Frame();
    EXPECT_EQ(log.Take(), (Lines { "pad enter", "pad leave" })) << "later leaves are raised again";
}

// The child covers 145..155 x 120..130, inside its parent, so one pointer position hits both and a
// silent child can only be due to the parent's state.
TEST_F(ControlBaseTest, HiddenOrDisabledControlsAndTheirChildrenGetNoInputAndDisabledOnesNoUpdate)
{
    THolder<CControlBase> child = AddControl<CControlBase>(*control, L"child", 150, 125, 10, 10);
    control->AddChildControl(child);
    log.Watch(*child);
    // Counts the child's updates. Click runs a single frame, so the count rises by one for a click
    // in which the child is updated.
    int updates = 0;
    struct Counter {
        int* n;
        void On(THolder<CControlBase>, const float&) { ++*n; }
    } counter { &updates };
    child->GetUpdateEvent().Add(
        Core::CMethodDelegate2<Counter, void, THolder<CControlBase>, const float&>::Create(
            &counter, &Counter::On));

    Over();
    control->SetVisible(false);
    Click();
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(updates, 1) << "hidden controls still update";

    control->SetVisible(true);
    control->SetEnabled(false);
    Click();
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(updates, 1) << "a disabled parent stops its children's updates";

    control->SetEnabled(true);
    // The pointer has been over both controls since the start, but no enter was raised while they
    // were hidden or disabled. Enter and click therefore arrive together in this frame.
    Click();
    EXPECT_EQ(log.Take(),
        (Lines { "pad enter", "pad down L 150,124", "pad up L 150,124", "pad click L 150,124", "child enter",
            "child down L 150,124", "child up L 150,124", "child click L 150,124" }))
        << "each control before its children";
    EXPECT_EQ(updates, 2);
    log.Unwatch(*child);
}

TEST_F(ControlBaseTest, HitRectangleIsTestedInWorldCoordinatesWithItsEdgesInside)
{
    // The arguments are a low and a high bound for each axis, here 0..10 by 0..10.
    control->SetHitRect(0, 10, 0, 10);
    control->SetPosition(500, 500); // not applied to the rectangle
    EXPECT_TRUE(control->HitTest(Vector2(10, 10)));
    EXPECT_TRUE(control->HitTest(Vector2(0, 0)));
    EXPECT_FALSE(control->HitTest(Vector2(10.5f, 10)));
    // This is where the moved pad now lies, 150 + 500 by 125 + 500. While a rectangle is set it
    // alone decides, so the pad does not count.
    EXPECT_FALSE(control->HitTest(Vector2(650, 625)));
    // An all-zero rectangle means that none is set, and the same point hits the pad again.
    control->SetHitRect(0, 0, 0, 0);
    EXPECT_TRUE(control->HitTest(Vector2(650, 625))) << "no rectangle: the children's own test";
}

// "a" leaves the list from inside its own update handler. A walk by index over the live list would
// then find "b" in the slot just visited and go on to "c", so "b" would be missed.
TEST_F(ControlBaseTest, AChildRemovedDuringTheUpdateWalkDoesNotMakeItsSiblingMissItsUpdate)
{
    std::vector<std::string> updated;
    struct Watcher {
        std::vector<std::string>* updated;
        CControlBase* removeFrom = nullptr;
        void On(THolder<CControlBase> c, const float&)
        {
            // Narrows character by character, which is enough for the ASCII names used here.
            updated->push_back(std::string(c->GetName().begin(), c->GetName().end()));
            if (removeFrom && c->GetName() == L"a")
                removeFrom->RemoveChildControl(c);
        }
    } watcher { &updated, control.Get() };
    using D = Core::CMethodDelegate2<Watcher, void, THolder<CControlBase>, const float&>;
    // These handles keep "a" alive after it has left the control tree, for the cleanup at the end.
    std::vector<THolder<CControlBase>> kids;
    for (const wchar_t* name : { L"a", L"b", L"c" }) {
        kids.push_back(AddControl<CControlBase>(*control, name, 0, 0, 1, 1));
        control->AddChildControl(kids.back());
        kids.back()->GetUpdateEvent().Add(D::Create(&watcher, &Watcher::On));
    }
    control->GetUpdateEvent().Add(D::Create(&watcher, &Watcher::On));
    Frame();
    EXPECT_EQ(updated, (std::vector<std::string> { "a", "b", "c", "pad" })) << "children before their parent";
    EXPECT_EQ(control->GetChildControls().size(), 2u);
    updated.clear();
    Frame();
    EXPECT_EQ(updated, (std::vector<std::string> { "b", "c", "pad" }));
    // RemoveChildControl took "a" out of the control tree only; Remove also detaches it from its
    // container parent.
    kids[0]->Remove(false);
}

// Closing goes from the parent down, and the links are cut in both trees: GetParentControl belongs
// to the control tree, GetParent to the container tree.
TEST_F(ControlBaseTest, RemoveRaisesClosedOnceThenTheChildControlsClosedAndCutsBothTrees)
{
    THolder<CControlBase> child = AddControl<CControlBase>(*control, L"child", 0, 0, 1, 1);
    control->AddChildControl(child);
    log.Watch(*child);
    control->Remove(false);
    EXPECT_EQ(log.Take(), (Lines { "pad closed", "child closed" }));
    EXPECT_FALSE(control->GetParentControl());
    EXPECT_FALSE(control->GetParent());
    EXPECT_TRUE(screen->GetChildControls().empty());
    EXPECT_TRUE(control->GetChildControls().empty());
    EXPECT_FALSE(child->GetParentControl());
    // The log had handlers on this event, so an empty event shows that Remove dropped them.
    EXPECT_TRUE(control->GetClickEvent().IsEmpty());
    EXPECT_FALSE(control->GetClickOutsideEvent().IsEmpty()) << "outside events keep their handlers";
    log.Unwatch(*child);
}

// A control has one parent control at a time. The pad was registered with the screen by Init, so
// adding it to "other" must also take it off the screen's list, or it would be walked twice.
TEST_F(ControlBaseTest, AddingToAnotherParentControlLeavesThePreviousOne)
{
    THolder<CControlBase> other = AddControl<CControlBase>(*screen, L"other", 0, 0, 1, 1);
    screen->AddChildControl(other);
    other->AddChildControl(control);
    EXPECT_EQ(control->GetParentControl(), other);
    ASSERT_EQ(screen->GetChildControls().size(), 1u);
    EXPECT_EQ(screen->GetChildControls().front(), other);
}

// Init looks for controls among the direct container children and does not search through a child
// that is no control. Such a nested control stays without a parent control until someone registers
// it by hand.
TEST_F(ControlBaseTest, InitSkipsControlsBelowAPlainContainer)
{
    THolder<CControlBase> root(new CControlBase());
    THolder<Core::CContainer> plain = Core::CContainer::Create();
    root->AddChild(plain);
    THolder<CControlBase> nested = AddControl<CControlBase>(*plain, L"nested", 0, 0, 1, 1);
    THolder<CControlBase> direct = AddControl<CControlBase>(*root, L"direct", 0, 0, 1, 1);
    root->Init();
    ASSERT_EQ(root->GetChildControls().size(), 1u);
    EXPECT_EQ(root->GetChildControls().front(), direct);
    EXPECT_FALSE(nested->GetParentControl());
    // This root stands apart from the fixture's screen, so TearDown does not reach it.
    root->Remove(false);
}

// A tool-tip maker that makes plain controls and records what it is asked.
class CFakeToolTips : public Core::UI::IToolTipMaker {
public:
    // Puts the tip into both trees of the screen, so that tests can check its parent control and
    // see it detached from its container parent later. The factory is recorded, not used.
    THolder<CControlBase> Create(THolder<Core::IContainerR> factory, THolder<CScreenBase> screen,
        const std::wstring& text, float showDelay, float fadeTime) override
    {
        THolder<CControlBase> tip(new CControlBase());
        tip->SetName(L"tip");
        screen->AddChild(tip);
        screen->AddChildControl(tip);
        made.push_back({ factory.Get(), text, showDelay, fadeTime });
        return tip;
    }
    void SetPlacement(CControlBase&, int p) override { placement = p; }
    // Reads the latest record, so Create must have run before; on an empty list back() would be
    // undefined.
    std::wstring GetText(CControlBase&) override { return L"text of " + made.back().text; }
    void SetText(CControlBase&, const std::wstring& text) override { finalText = text; }

    struct Made {
        // Not owned and only compared by address; the fixture's handle keeps the factory alive.
        Core::IContainerR* factory;
        std::wstring text;
        float delay, fade;
    };
    std::vector<Made> made;
    // Starts at a value no test passes, so a placement that was never set shows up.
    int placement = -1;
    std::wstring finalText;
};

class ToolTipTest : public ControlBaseTest {
protected:
    void SetUp() override
    {
        ControlBaseTest::SetUp();
        // The maker is registered by plain pointer to a fixture member. TearDown has to take it
        // back before the fixture, and tips with it, is destroyed.
        Core::UI::SetToolTipMaker(&tips);
    }
    void TearDown() override
    {
        Core::UI::SetToolTipMaker(nullptr);
        ControlBaseTest::TearDown();
    }

    // An eighth is exact in binary, so four steps add up to exactly 0.5 and a delay of 0.5 is
    // reached on the fourth frame without rounding doubt.
    static constexpr float kStep = 0.125f;

    // Hovers for the given number of frames of kStep seconds; the frame of the enter counts.
    void Hover(int frames)
    {
        Over();
        for (int i = 0; i < frames; ++i)
            Frame({}, kStep);
    }

    THolder<Core::IContainerR> factory = new Core::ContainerRImplement<CControlBase>();
    CFakeToolTips tips;
};

// Follows a tip from countdown to removal. The text passes through three stages: the configured
// string goes to Create, GetText reads it back from the maker, and after the handlers have edited
// it SetText receives the result.
TEST_F(ToolTipTest, ShownAfterTheDelayOfContinuousHoverAndRemovedOnLeave)
{
    struct Editor {
        void On(THolder<CControlBase>, THolder<CControlBase>, std::wstring& text) { text += L"!"; }
    } editor;
    control->GetToolTipEvent().Add(Core::CMethodDelegate3<Editor, void, THolder<CControlBase>,
        THolder<CControlBase>, std::wstring&>::Create(&editor, &Editor::On));
    control->SetToolTip(factory, L"UI.btnSkipDialogPopup", 0.5f, 0.25f, 2);

    Hover(3); // 0.375 s
    EXPECT_FALSE(control->GetShownToolTip());
    // The fourth step brings the hover to 0.5 s, which equals the delay and is enough.
    Frame({}, kStep);
    ASSERT_TRUE(control->GetShownToolTip());
    ASSERT_EQ(tips.made.size(), 1u);
    EXPECT_EQ(tips.made[0].factory, factory.Get());
    EXPECT_EQ(tips.made[0].text, L"UI.btnSkipDialogPopup");
    EXPECT_EQ(tips.made[0].delay, 0.0f) << "the control has waited already";
    EXPECT_EQ(tips.made[0].fade, 0.25f);
    EXPECT_EQ(tips.placement, 2);
    EXPECT_EQ(tips.finalText, L"text of UI.btnSkipDialogPopup!") << "handlers may change the text";
    EXPECT_EQ(control->GetShownToolTip()->GetParentControl(), THolder<CControlBase>(screen));

    // A second handle, since the control lets go of its own on the leave and the tip's parent is
    // checked after that.
    THolder<CControlBase> tip = control->GetShownToolTip();
    Away();
    Frame({}, kStep);
    EXPECT_FALSE(control->GetShownToolTip());
    EXPECT_FALSE(tip->GetParent()) << "the tool tip was removed";
}

// Two hovers of 0.375 s make 0.75 s together, more than the delay of 0.5 s, yet neither reaches it
// alone.
TEST_F(ToolTipTest, ShortHoversAndZeroDelaysShowNothing)
{
    control->SetToolTip(factory, L"tip", 0.5f, 0.0f, 0);
    Hover(3);
    Away();
    Frame({}, kStep);
    Hover(3);
    EXPECT_TRUE(tips.made.empty()) << "each hover starts the countdown afresh";
    // The pointer has not left since the second hover began, so this frame is its fourth and
    // completes 0.5 s.
    Hover(1);
    EXPECT_EQ(tips.made.size(), 1u);
    Away();
    Frame({}, kStep);

    control->SetToolTip(factory, L"tip", 0.0f, 0.0f, 0);
    // Runs 2.5 s of hover; the count stays at the one tip made earlier.
    Hover(20);
    EXPECT_EQ(tips.made.size(), 1u) << "a delay of 0 never shows the tool tip";
}

TEST_F(ToolTipTest, DisablingTakesTheToolTipsOfTheControlAndItsChildrenAway)
{
    control->SetToolTip(factory, L"tip", 0.2f, 0.0f, 0);
    // Two steps give 0.25 s, past the delay of 0.2 s.
    Hover(2);
    ASSERT_TRUE(control->GetShownToolTip());
    // Disables the parent, not the control that shows the tip, and runs no frame afterwards: the
    // tip has to go within SetEnabled itself.
    screen->SetEnabled(false);
    EXPECT_FALSE(control->GetShownToolTip());
}

// A control whose animator records the state clips' effect.
TEST_F(ControlBaseTest, BaseStateClipsPlayTheAnimatorBackwardsToTurnBack)
{
    THolder<Core::CAnimator> animator(new Core::CAnimator());
    animator->SetDuration(1.0f);
    animator->SetStartTime(0.2f);
    animator->SetEndTime(0.4f);
    control->SetAnimator(animator);

    control->PlayStateClip2(); // not playing: sets up clip 1, then plays backwards from the end
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(animator->GetSpeed(), -1.0f);
    EXPECT_EQ(animator->GetTime(), 0.4f);

    // Puts the clip halfway between 0.2 and 0.4, as if it were interrupted there. Turning back
    // must make 0.3 the new end and not jump to 0.4.
    animator->SetTime(0.3f);
    control->PlayStateClip4(); // playing: turns back where it is
    EXPECT_EQ(animator->GetEndTime(), 0.3f);
    EXPECT_EQ(animator->GetTime(), 0.3f);
    EXPECT_EQ(animator->GetSpeed(), -1.0f);

    control->PlayStateClip1();
    EXPECT_EQ(animator->GetSpeed(), 1.0f);
    animator->Stop();
}



// A control whose reactive area is a hit-box child, as generated controls with a "HitBox" have.
class CHitBoxControl : public CControlBase {
public:
    // The component returned here is what the pointer is tested against, in place of the control's
    // own area. It may be empty.
    THolder<Core::CComponent> GetSelf() override { return hitBox; }
    THolder<Core::CComponent> hitBox;
};

TEST_F(ControlBaseTest, TheHitComponentDecidesHoverAndTheEventsNameTheControlItself)
{
    // Covers 300..500 on both axes, while the hit box below covers 440..460. The box joins the
    // container tree only, so it is no child control and raises no lines of its own.
    THolder<CHitBoxControl> boxed = AddControl<CHitBoxControl>(*screen, L"boxed", 400, 400, 200, 200);
    boxed->hitBox = AddControl<CControlBase>(*boxed, L"HitBox", 450, 450, 20, 20);
    screen->AddChildControl(boxed);
    log.Watch(*boxed);

    MoveTo(350, 350); // inside the control's own pad, outside its hit box
    Frame();
    EXPECT_FALSE(boxed->IsHovered());
    MoveTo(450, 450);
    Frame();
    EXPECT_TRUE(boxed->IsHovered());
    EXPECT_EQ(log.Take(), Lines { "boxed enter" });

    // The pointer stays at 450, 450, so the leave comes purely from the loss of the component.
    // Unlike a hover lost while disabled, this one is reported.
    boxed->hitBox = THolder<Core::CComponent>();
    Frame();
    EXPECT_FALSE(boxed->IsHovered()) << "no hit component: nothing reacts";
    EXPECT_EQ(log.Take(), Lines { "boxed leave" });
    log.Unwatch(*boxed);
}

} // namespace
