// Buttons and check boxes on a screen, clicked with the mouse and pressed with hot keys.

#include "core3/UI/Button.h"

#include "UiTestHelpers.h"
#include "core3/Animator.h"
#include "core3/UI/CheckBox.h"
#include "core3/Registry/ContainerR.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace UiTest;
using Core::UI::CButton;
using Core::UI::CCheckBox;
using Core::UI::CControlBase;
using Core::UI::CScreenBase;
using Lines = std::vector<std::string>;

// Shared by the recording controls: which state clips and looks were played.
Lines* g_clips = nullptr;

// Feeds mouse and key input to a test screen frame by frame and compares what its controls raise
// and play with expected lines. Control events go to the fixture's event log, while the state
// clips of the recording controls go through one global pointer to the fixture's list. A release
// starts a delay of 0.1 s that the frame updates run down, and the click is raised when it has
// passed. A test therefore takes the lines of press and release first and those of the click after
// further frames.
void Clip(const std::wstring& name, const char* what)
{
    if (g_clips)
        g_clips->push_back(std::string(name.begin(), name.end()) + " " + what);
}

// A generated-style button: its state clips record themselves.
class CClipButton : public CButton {
public:
    void PlayStateClip1() override { Clip(GetName(), "hoverIn"); }
    void PlayStateClip2() override { Clip(GetName(), "hoverOut"); }
    void PlayStateClip3() override { Clip(GetName(), "press"); }
    void PlayStateClip4() override { Clip(GetName(), "release"); }
    void PlayStateClip5() override { Clip(GetName(), "disabled"); }
};

// A generated-style check box with a check-mark part and recorded looks.
class CMarkedCheckBox : public CCheckBox {
public:
    // The mark exists from construction on, so the base class can show or hide it as soon as it
    // asks for it.
    CMarkedCheckBox()
    {
        mark = CPad::Create(0, 0, 1, 1);
        mark->SetName(L"mark");
        AddChild(mark);
    }
    THolder<Core::CComponent> GetCheckMark() override { return mark; }
    // Of the numbered clips this one alone is recorded, so hovering in and pressing leave no line
    // for a check box.
    void PlayStateClip2() override { Clip(GetName(), "hoverOut"); }
    void OnDisabledChecked() override { Clip(GetName(), "disabledChecked"); }
    void OnDisabledUnchecked() override { Clip(GetName(), "disabledUnchecked"); }

    THolder<Core::CComponent> mark;
};

class ButtonTest : public UiFixture {
protected:
    // A screen with the button "ok" over 100..200 x 100..150 and the check box "check" over
    // 300..340 x 100..140.
    void SetUp() override
    {
        UiFixture::SetUp();
        g_clips = &clips;
        // Runs while the screen is being created below, so it must be set before that; it also
        // fills the two holders the tests use.
        CTestScreen::s_build = [this](CTestScreen& s) {
            s.SetName(L"screen");
            // The numbers are centre and size: 150 with a width of 100 covers 100 to 200, and 125
            // with a height of 50 covers 100 to 150.
            button = AddControl<CClipButton>(s, L"ok", 150, 125, 100, 50);
            check = AddControl<CMarkedCheckBox>(s, L"check", 320, 120, 40, 40);
        };
        screen = CScreenBase::Create(new Core::ContainerRImplement<CTestScreen>());
        // Each test watches the control it drives; the other one's outside events would only add noise.
        log.Watch(*button);
        // Drops the looks played while the screen was built, so each test starts with an empty
        // list.
        clips.clear();
    }

    void TearDown() override
    {
        // Both are unwatched because a test may have moved the log from the button to the check
        // box.
        log.Unwatch(*button);
        log.Unwatch(*check);
        button = THolder<CClipButton>();
        check = THolder<CMarkedCheckBox>();
        screen = THolder<CScreenBase>();
        UiFixture::TearDown();
        // The list is a member of this fixture, so the global pointer must not outlast it.
        g_clips = nullptr;
    }

    THolder<CScreenBase> screen;
    THolder<CClipButton> button;
    THolder<CMarkedCheckBox> check;
    CEventLog log;
    Lines clips;
};

TEST_F(ButtonTest, ClickIsRaisedATenthOfASecondAfterTheReleaseWithItsPositionAndButton)
{
    MoveTo(150, 125);
    Frame();
    Frame({ Press() });
    MoveTo(180, 140); // released elsewhere on the button
    Frame({ Release() }, 0.06f);
    EXPECT_EQ(log.Take(), (Lines { "ok enter", "ok down L 150,124", "ok up L 180,140" }));
    EXPECT_FLOAT_EQ(button->GetClickDelay(), 0.04f) << "the release frame's own update ran the delay down";
    EXPECT_EQ(clips, (Lines { "ok hoverIn", "ok press", "ok release" }));
    // 0.04 s of the delay are left and this frame brings 0.06 s, so the click comes now, with the
    // place of the release and not of the press.
    Frame({}, 0.06f);
    EXPECT_EQ(log.Take(), Lines { "ok click L 180,140" });
    Frame({}, 0.06f);
    Frame({}, 0.06f);
    EXPECT_TRUE(log.Take().empty()) << "one click";
}

TEST_F(ButtonTest, RightClickRaisesTheClickWithTheRightButton)
{
    MoveTo(150, 125);
    Frame();
    log.Take();
    Click(sf::Mouse::Right);
    Frame({}, 0.1f);
    EXPECT_EQ(log.Take(), (Lines { "ok down R 150,124", "ok up R 150,124", "ok click R 150,124" }));
}

TEST_F(ButtonTest, ASecondReleaseWithinTheDelayRestartsItAndGivesOneClick)
{
    MoveTo(150, 125);
    Frame();
    Click(sf::Mouse::Left, 0.05f);
    MoveTo(120, 110);
    // Without the restart the first delay, down to 0.05 s, would run out in this very frame.
    Click(sf::Mouse::Right, 0.05f); // restarts the delay, which this frame runs down to 0.05 s
    Frame({}, 0.04f);
    for (const std::string& line : log.Take())
        EXPECT_EQ(line.find("click"), std::string::npos) << line;
    // 0.05 s less the 0.04 s above leaves 0.01 s, which this frame covers; the click carries the
    // button and place of the later release.
    Frame({}, 0.02f);
    EXPECT_EQ(log.Take(), Lines { "ok click R 120,110" });
    Frame({}, 0.2f);
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(ButtonTest, AButtonDisabledRightAfterItsReleaseStillClicks)
{
    MoveTo(150, 125);
    Frame();
    Click();
    // Disabling stops new input but not a delay that is already running, so the accepted click is
    // still delivered.
    button->SetEnabled(false);
    log.Take();
    Frame({}, 0.1f);
    EXPECT_EQ(log.Take(), Lines { "ok click L 150,124" });
}

TEST_F(ButtonTest, HotKeysPressTheButtonFromTheKeyboardWhereverThePointerIs)
{
    button->AddHotKey(sf::Keyboard::F);
    MoveTo(1000, 1000);
    Frame({ Key(sf::Keyboard::G) });
    // One key press stands for both press and release. The pointer takes no part, so the position
    // is 0,0 and no enter event or hover clip appears.
    Frame({ Key(sf::Keyboard::F) });
    EXPECT_EQ(log.Take(), (Lines { "ok down L 0,0", "ok up L 0,0" }));
    EXPECT_EQ(clips, (Lines { "ok press", "ok release" }));
    Frame({}, 0.1f);
    EXPECT_EQ(log.Take(), Lines { "ok click L 0,0" });

    button->SetVisible(false);
    Frame({ Key(sf::Keyboard::F) });
    EXPECT_EQ(log.Take().size(), 2u) << "a hidden button still takes its hot key";
    // Lets the pending click arrive and be thrown away, so it cannot be mistaken for a reaction of
    // the disabled button below.
    Frame({}, 0.1f);
    log.Take();

    button->SetEnabled(false);
    Frame({ Key(sf::Keyboard::F) });
    Frame({}, 0.2f);
    EXPECT_TRUE(log.Take().empty()) << "a disabled button ignores its hot keys";
}

TEST_F(ButtonTest, TheHotKeyHandlerIsRegisteredWhileTheButtonHasHotKeys)
{
    auto& keyEvent = Input().GetKeyDownDelegates();
    button->AddHotKey(sf::Keyboard::F);
    // A key added twice is kept once, so the single removal below empties the list and takes the
    // handler away with it.
    button->AddHotKey(sf::Keyboard::F);
    EXPECT_EQ(button->GetHotKeys().size(), 1u);
    button->RemoveHotKey(sf::Keyboard::F);
    EXPECT_TRUE(button->GetHotKeys().empty());
    EXPECT_TRUE(keyEvent.IsEmpty());

    button->AddHotKey(sf::Keyboard::A);
    button->AddHotKey(sf::Keyboard::B);
    button->ClearHotKeys();
    EXPECT_TRUE(keyEvent.IsEmpty());

    button->AddHotKey(sf::Keyboard::A);
    screen->Remove(false); // closing the button drops its handler and keeps its keys
    EXPECT_TRUE(keyEvent.IsEmpty());
    EXPECT_EQ(button->GetHotKeys().size(), 1u);
}

TEST_F(ButtonTest, AButtonLetGoWithoutBeingRemovedLeavesNoHandlerBehind)
{
    {
        THolder<CButton> loose(new CButton());
        loose->AddHotKey(sf::Keyboard::Space);
        EXPECT_FALSE(Input().GetKeyDownDelegates().IsEmpty());
    }
    EXPECT_TRUE(Input().GetKeyDownDelegates().IsEmpty());
    // A handler left behind would now be called for a button that has been destroyed.
    Frame({ Key(sf::Keyboard::Space) });
}

TEST_F(ButtonTest, DisablingPlaysTheDisabledLookOrLeavesWhenAsked)
{
    MoveTo(150, 125);
    Frame();
    clips.clear();
    // By default the button keeps its hovered state when disabled and only changes its look.
    button->SetEnabled(false);
    EXPECT_EQ(clips, Lines { "ok disabled" });
    EXPECT_TRUE(button->IsHovered());

    button->SetEnabled(true);
    button->SetLeaveOnDisable(true);
    clips.clear();
    button->SetEnabled(false);
    // Leaving replaces the disabled look: the hover-out clip is the only one played.
    EXPECT_EQ(clips, Lines { "ok hoverOut" });
    EXPECT_FALSE(button->IsHovered());
}

TEST_F(ButtonTest, EnablingRewindsTheButtonsAnimationToItsFirstFrame)
{
    THolder<Core::CAnimator> animator(new Core::CAnimator());
    animator->SetDuration(1.0f);
    button->SetAnimator(animator);
    animator->SetProgress(0.7f);
    // The button is enabled already, so the rewind follows from the call itself and not from a
    // change of state.
    button->SetEnabled(true);
    EXPECT_EQ(animator->GetProgress(), 0.0f);
}

TEST_F(ButtonTest, CheckBoxTogglesAtTheReleaseAndClicksLater)
{
    EXPECT_TRUE(check->IsChecked()) << "a new check box is checked";
    int changes = 0;
    struct Counter {
        int* n;
        void On(THolder<CControlBase>) { ++*n; }
    } counter { &changes };
    check->GetCheckedChangedEvent().Add(
        Core::CMethodDelegate1<Counter, void, THolder<CControlBase>>::Create(&counter, &Counter::On));

    log.Unwatch(*button);
    log.Watch(*check);
    MoveTo(320, 120);
    Frame();
    log.Take();
    Click();
    // The state flips with the release, before the delayed click is raised, so a click handler
    // sees the new value.
    EXPECT_FALSE(check->IsChecked());
    EXPECT_FALSE(check->mark->IsVisible());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(log.Take(), (Lines { "check down L 320,120", "check up L 320,120" }));
    Frame({}, 0.1f);
    EXPECT_EQ(log.Take(), Lines { "check click L 320,120" });
    EXPECT_FALSE(check->IsChecked()) << "the delayed click does not toggle again";

    // Setting the value it already has raises no event, while a real change made from code does,
    // just like one made with the mouse.
    check->SetChecked(false);
    EXPECT_EQ(changes, 1);
    check->SetChecked(true);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(check->mark->IsVisible());
}

TEST_F(ButtonTest, CheckBoxLooksForEnablingAndDisabling)
{
    check->SetEnabled(false);
    // Together this call and the next play the unchecked look once, not twice.
    check->SetChecked(false);
    check->SetEnabled(false);
    // The hover-out clip doubles as the normal look to which an enabled check box returns.
    check->SetEnabled(true);
    EXPECT_EQ(clips, (Lines { "check disabledChecked", "check disabledUnchecked", "check hoverOut" }));
    EXPECT_EQ(check->GetSoundName(), "checkbox");
    EXPECT_EQ(button->GetHoverSound(), "btnOver");
    EXPECT_EQ(button->GetPressSound(), "btnDown");
}

TEST_F(ButtonTest, CheckBoxAppliesItsLookWhenAttached)
{
    THolder<CMarkedCheckBox> box(new CMarkedCheckBox());
    box->SetName(L"late");
    screen->AddChild(box);
    // Disabled while not yet attached as a control; the look played here is cleared, so the line
    // expected below comes from attaching.
    box->SetEnabled(false);
    clips.clear();
    screen->AddChildControl(box);
    EXPECT_EQ(clips, Lines { "late disabledChecked" });
}

} // namespace
