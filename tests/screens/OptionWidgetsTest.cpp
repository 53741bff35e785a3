// The toggle button, the cursor check box and the double progress bar, driven through their input
// handlers as the control tree would.

#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "screens/CursorCheckbox.h"
#include "screens/DoubleProgressBar.h"
#include "screens/ToggleButton.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Core::THolder;
using Core::UI::CControlBase;

// Writes every state clip and event it sees into one trace.
class Recorder {
public:
    // Clips and events share this one list, so a test can compare the order in which they came as
    // well as their number.
    std::vector<std::string> trace;

    void OnEvent(THolder<CControlBase>) { trace.push_back("event"); }
    void OnMouse(THolder<CControlBase>, const Core::Vector2&, sf::Mouse::Button) { trace.push_back("click"); }
    void Clear() { trace.clear(); }
};

using EventDelegate = Core::CMethodDelegate1<Recorder, void, THolder<CControlBase>>;
using MouseDelegate
    = Core::CMethodDelegate3<Recorder, void, THolder<CControlBase>, const Core::Vector2&, sf::Mouse::Button>;

// Overrides the three clip hooks to log a name, so the toggle logic of CToggleButton runs as it is
// and only the playing of the looks is replaced.
class TracedToggle : public CToggleButton {
public:
    explicit TracedToggle(Recorder& recorder)
        : m_recorder(recorder)
    {
    }
    void PlayStateClip1() override { m_recorder.trace.push_back("clip1"); }
    void PlayStateClip2() override { m_recorder.trace.push_back("clip2"); }
    void PlayStateClip3() override { m_recorder.trace.push_back("clip3"); }

private:
    // Held by reference, so the recorder must outlive the button. The fixture declares its
    // recorder before the button, and members are destroyed in reverse order.
    Recorder& m_recorder;
};

class ToggleButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        button = THolder<TracedToggle>(new TracedToggle(recorder));
        // Entering and leaving both log the same word "event"; a test tells them apart only by
        // which handler it has just called.
        button->GetMouseEnterEvent().Add(EventDelegate::Create(&recorder, &Recorder::OnEvent));
        button->GetMouseLeaveEvent().Add(EventDelegate::Create(&recorder, &Recorder::OnEvent));
        button->GetClickEvent().Add(MouseDelegate::Create(&recorder, &Recorder::OnMouse));
    }
    void Click()
    {
        button->OnMouseDown({ 0, 0 }, sf::Mouse::Left);
        button->OnMouseUp({ 0, 0 }, sf::Mouse::Left);
    }

    Recorder recorder;
    THolder<TracedToggle> button;
};

TEST_F(ToggleButton, FirstClickStaysDownAndIgnoresHoverSecondClickReleases)
{
    button->OnMouseEnter();
    Click();
    EXPECT_TRUE(button->IsToggled());
    // Entering gives clip1 and then its event; the whole click adds clip3 and a single click
    // event, with no clip2, because the button stays down.
    EXPECT_EQ(recorder.trace, (std::vector<std::string> { "clip1", "event", "clip3", "click" }));

    recorder.Clear();
    button->OnMouseLeave();
    button->OnMouseEnter();
    button->OnMouseDown({ 0, 0 }, sf::Mouse::Left);
    // An empty trace means that the enter and leave events are held back too, not just the clips.
    EXPECT_TRUE(recorder.trace.empty()) << "a toggled button ignores hovering and pressing";

    button->OnMouseUp({ 0, 0 }, sf::Mouse::Left);
    EXPECT_FALSE(button->IsToggled());
    // The release plays clip2 before it raises the click event.
    EXPECT_EQ(recorder.trace, (std::vector<std::string> { "clip2", "click" }));

    // The hover-out look has played already: leaving now plays it no second time.
    recorder.Clear();
    button->OnMouseLeave();
    EXPECT_EQ(recorder.trace, (std::vector<std::string> { "event" }));
}

TEST_F(ToggleButton, SetToggledPlaysTheLookOnlyOnAChange)
{
    // A new button is not toggled, so this call changes nothing.
    button->SetToggled(false);
    EXPECT_TRUE(recorder.trace.empty());
    button->SetToggled(true);
    button->SetToggled(true);
    button->SetToggled(false);
    // Of the calls true, true, false, the second repeats the state and adds nothing. Setting the
    // state from code raises no click event either.
    EXPECT_EQ(recorder.trace, (std::vector<std::string> { "clip1", "clip2" }));
}

class TracedCursorBox : public CCursorCheckbox {
public:
    explicit TracedCursorBox(Recorder& recorder)
        : m_recorder(recorder)
    {
    }
    void PlayStateClip1() override { m_recorder.trace.push_back("hover in"); }
    void PlayStateClip2() override { m_recorder.trace.push_back("hover out"); }
    // An empty holder: these tests run the check box without a dark back.
    THolder<Core::CComponent> GetDarkBack() override { return THolder<Core::CComponent>(); }

private:
    Recorder& m_recorder;
};

TEST(CursorCheckbox, CheckedBoxKeepsItsHighlightUncheckingPlaysHoverOut)
{
    Recorder recorder;
    const THolder<TracedCursorBox> box(new TracedCursorBox(recorder));
    // Puts the box into a known state first; whatever that plays is cleared and not tested.
    box->SetChecked(false);
    recorder.Clear();

    box->OnMouseEnter();
    box->SetChecked(true);
    recorder.Clear();
    box->OnMouseLeave();
    box->OnMouseEnter();
    EXPECT_TRUE(recorder.trace.empty()) << "a checked box ignores hovering";

    // Unchecked with the mouse still over it: the hover-out look all the same.
    box->SetChecked(false);
    // An assertion that stops the test, since back() on an empty vector is undefined. Just the
    // last entry is compared, so other clips may come before it.
    ASSERT_FALSE(recorder.trace.empty());
    EXPECT_EQ(recorder.trace.back(), "hover out");
    recorder.Clear();
    box->OnMouseEnter();
    // No OnMouseLeave came in between: unchecking has already played the hover-out look, so the
    // next enter must play the hover-in look again, once.
    EXPECT_EQ(recorder.trace, (std::vector<std::string> { "hover in" }));
}

// Gives the progress bar two empty containers as its fills, each with its own animator, so that
// progress can be read without any artwork.
class TwoFillBar : public CDoubleProgressBar {
public:
    TwoFillBar()
    {
        for (THolder<Core::CContainer>* fill : { &main, &second }) {
            *fill = Core::CContainer::Create();
            (*fill)->SetAnimator(THolder<Core::CAnimator>(new Core::CAnimator()));
        }
    }
    // A container and its animator hold each other until the container is removed.
    ~TwoFillBar() override
    {
        main->Remove(false);
        second->Remove(false);
    }
    THolder<Core::CContainer> GetFill() override { return main; }
    THolder<Core::CContainer> GetSecondFill() override { return second; }

    // The second fill's progress as a share from 0 to 1, not as a value in the bar's range.
    float Trailing() { return second->GetAnimator()->GetProgress(); }

    THolder<Core::CContainer> main;
    THolder<Core::CContainer> second;
};

TEST(DoubleProgressBar, SecondFillCatchesUpInFiveSecondsAndDropsAtOnce)
{
    const THolder<TwoFillBar> bar(new TwoFillBar());
    bar->OnAttached();
    // With the range 0 to 1 the value and the animator's progress are the same number, so the two
    // can be compared directly.
    bar->SetRange(0, 1);
    bar->SetValue(0.2f);
    bar->Update(0.1f);
    EXPECT_FLOAT_EQ(bar->Trailing(), 0.2f) << "the second fill starts where the first one is";

    bar->SetValue(0.7f);
    // The gap of 0.5 closes in 5 s, that is 0.1 per second: 49 steps of 0.1 s give 0.2 + 0.49 =
    // 0.69. The tolerance allows for the rounding of repeated float steps.
    for (int i = 0; i < 49; ++i)
        bar->Update(0.1f);
    EXPECT_NEAR(bar->Trailing(), 0.69f, 1e-4f);
    // The 50th step arrives at 0.7; the 51st would reach 0.71 if the second fill were not held at
    // the first.
    bar->Update(0.1f);
    bar->Update(0.1f);
    EXPECT_FLOAT_EQ(bar->Trailing(), 0.7f) << "never past the first fill";

    bar->SetValue(0.3f);
    // No time passes in this update, so the fall to 0.3 can't come from gradual movement.
    bar->Update(0.0f);
    EXPECT_FLOAT_EQ(bar->Trailing(), 0.3f);
}

TEST(DoubleProgressBar, WithoutFillsNothingHappens)
{
    // The plain class, without the fills that TwoFillBar supplies. The calls must still work and
    // the value 50 must be kept, with no SetRange before it.
    const THolder<CDoubleProgressBar> bar(new CDoubleProgressBar());
    bar->OnAttached();
    bar->SetValue(50);
    bar->Update(1.0f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 50);
}

} // namespace
