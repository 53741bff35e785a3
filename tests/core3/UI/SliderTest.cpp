// Sliders on a screen, dragged with the mouse and stepped with their buttons.

#include "core3/UI/Slider.h"

#include "ControlsTestHelpers.h"
#include "core3/Registry/ContainerR.h"
#include "core3/UI/Button.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace UiTest;
using Core::UI::CButton;
using Core::UI::CScreenBase;
using Core::UI::CSlider;
using Lines = std::vector<std::string>;

// A generated-style thumb: a small control whose hover-out clip is counted.
class CThumb : public CControlBase {
public:
    void PlayStateClip2() override { ++hoverOuts; }
    int hoverOuts = 0;
};

// A generated-style slider: a track image 220 x 20 centred at local (200, 0) and a 20 x 20 thumb; the
// optional fill and step buttons are added by the tests that need them.
class CTrackSlider : public CSlider {
public:
    CTrackSlider()
    {
        // The image spans local x 90 to 310: the thumb's centre travels from 100 to 300, and half
        // a thumb, 10, is added at both ends. With the slider at (200, 300) that is world x 290 to
        // 510.
        AddChild(CPad::Create(200, 0, 220, 20));
        thumb = AddControl<CThumb>(*this, L"thumb", 0, 0, 20, 20);
    }
    THolder<CControlBase> GetThumb() override { return thumb; }
    THolder<Core::CContainer> GetFill() override { return fill; }
    THolder<CControlBase> GetStepUpButton() override { return up; }
    THolder<CControlBase> GetStepDownButton() override { return down; }

    THolder<CThumb> thumb;
    // The fill and the two buttons stay empty holders unless a test sets them in its prepare
    // function, so most tests here also run the slider without these parts.
    THolder<Core::CContainer> fill;
    THolder<CButton> up;
    THolder<CButton> down;
};

class SliderTest : public ControlsFixture {
protected:
    void TearDown() override
    {
        slider = THolder<CTrackSlider>();
        screen = THolder<CScreenBase>();
        ControlsFixture::TearDown();
    }

    // A screen with a slider at (200, 300) whose animation moves the thumb from local (from) to (to);
    // prepare runs on the new slider before it is initialised.
    void Open(Vector2 from = Vector2(100, 0), Vector2 to = Vector2(300, 0), bool animated = true,
        std::function<void(CTrackSlider&)> prepare = {})
    {
        // The arguments are captured by value because s_build is static and the lambda is kept
        // after Open returns.
        CTestScreen::s_build = [=, this](CTestScreen& s) {
            // Built by hand instead of through AddControl, because the animator and the optional
            // parts have to be in place before Init is called.
            slider = THolder<CTrackSlider>(new CTrackSlider());
            slider->SetName(L"slider");
            slider->SetPosition(200, 300);
            if (animated)
                slider->SetAnimator(LineAnimation(slider->thumb, from, to));
            if (prepare)
                prepare(*slider);
            slider->Init();
            s.AddChild(slider);
        };
        screen = CScreenBase::Create(new Core::ContainerRImplement<CTestScreen>());
        // Each line pairs the new value with the thumb's x at the moment of the event. "value 50
        // thumb 100" means that the value is already 50 while the thumb still stands at 100.
        rec.Listen(slider->GetValueChangedEvent(), "value",
            [this] { return Num(slider->GetValue()) + " thumb " + Num(slider->thumb->GetPosition().x); });
        rec.ListenDrag(slider->GetDragStateEvent());
    }

    // Lets one test open several sliders in turn. The recorder is emptied last, so that nothing
    // raised by this slider, even while it is being removed, reaches the next round.
    void Close()
    {
        screen->Remove(false);
        slider = THolder<CTrackSlider>();
        screen = THolder<CScreenBase>();
        rec.Take();
    }

    THolder<CScreenBase> screen;
    THolder<CTrackSlider> slider;
    CRecorder rec;
};

TEST_F(SliderTest, ANewSliderHasNoValueAndItsThumbWaitsAtTheTrackStart)
{
    Open();
    // -1 lies outside the range of 0 to 100 and means that no value has been set. A first drag to
    // 0 is therefore a change and raises its event.
    EXPECT_EQ(slider->GetValue(), -1.0f);
    EXPECT_FALSE(slider->IsVertical());
    EXPECT_EQ(slider->GetTrackStart(), 100.0f);
    EXPECT_EQ(slider->GetTrackEnd(), 300.0f);
    EXPECT_EQ(slider->thumb->GetPosition(), Vector2(100, 0)) << "the animation is left at progress 0";
    EXPECT_TRUE(rec.Take().empty()) << "attaching raises nothing";
}

TEST_F(SliderTest, DraggingTheThumbFollowsThePointerAndStopsAtTheEnds)
{
    Open(); // thumb at world x 300 .. 500, y 300
    MoveTo(300, 300);
    Step();
    Step({ Press() });
    // The track covers world x 300 to 500, so the value is (x - 300) / 2: 400 gives 50 and 450
    // gives 75. Positions beyond the ends, 800 and 100, give 100 and 0. The 4 pixels in y do not
    // matter on a horizontal track.
    MoveTo(400, 304);
    Step();
    EXPECT_TRUE(slider->IsDragging());
    MoveTo(800, 300); // beyond the end
    Step();
    MoveTo(100, 300); // before the start
    Step();
    MoveTo(450, 300);
    Step();
    Step({ Release() });
    EXPECT_FALSE(slider->IsDragging());
    // The drag is over, so this move adds no line to the log.
    MoveTo(350, 300);
    Step();
    // The value is raised before the thumb moves to it.
    EXPECT_EQ(rec.Take(),
        (Lines { "drag true", "value 0 thumb 100", "value 50 thumb 100", "value 100 thumb 200",
            "value 0 thumb 300", "value 75 thumb 100", "drag false" }));
    // The thumb stands at 75 percent of the way from 100 to 300, which is 100 + 0.75 * 200 = 250.
    EXPECT_EQ(slider->thumb->GetPosition(), Vector2(250, 0));
    EXPECT_EQ(slider->thumb->hoverOuts, 0) << "released over the thumb";
}

TEST_F(SliderTest, APressOnTheTrackJumpsThereAndAClickEndsTheDragInItsOwnFrame)
{
    Open();
    MoveTo(350, 300);
    Step();
    // Press and release arrive in one frame. The jump to (350 - 300) / 2 = 25 must still be taken
    // before the drag ends.
    Step({ Press(), Release() });
    EXPECT_EQ(rec.Take(), (Lines { "drag true", "value 25 thumb 100", "drag false" }));
    EXPECT_EQ(slider->thumb->hoverOuts, 1) << "the drag ended away from the thumb";
}

TEST_F(SliderTest, ARightButtonPressDragsUntilAnUpdateFindsTheLeftButtonUp)
{
    Open();
    MoveTo(400, 300);
    Step();
    // A drag goes on only while the left button is found down. Without this, the update after the
    // right press would end it at once.
    g_leftHeld = true; // the left button is still down from elsewhere
    Step({ Press(sf::Mouse::Right) });
    EXPECT_TRUE(slider->IsDragging());
    MoveTo(420, 300);
    Step({ Release(sf::Mouse::Right) });
    EXPECT_TRUE(slider->IsDragging()) << "the right button's release does not end it";
    MoveTo(440, 300);
    // The pointer's last position still counts in the frame that ends the drag: 70 is raised
    // before "drag false". The thumb stands at 220 at that moment, the place of the earlier value
    // 60.
    Step({ Release() });
    EXPECT_EQ(rec.Take(),
        (Lines {
            "drag true", "value 50 thumb 100", "value 60 thumb 200", "value 70 thumb 220", "drag false" }));
}

TEST_F(SliderTest, ADisabledSliderTakesNoPressAndDisablesItsParts)
{
    Open(Vector2(100, 0), Vector2(300, 0), true, [](CTrackSlider& s) {
        s.up = AddControl<CButton>(s, L"up", 350, 0, 20, 20);
        s.down = AddControl<CButton>(s, L"down", 50, 0, 20, 20);
    });
    slider->SetEnabled(false);
    EXPECT_FALSE(slider->thumb->IsEnabled());
    EXPECT_FALSE(slider->up->IsEnabled());
    EXPECT_FALSE(slider->down->IsEnabled());
    // The same point on the track gives the value 25 on an enabled slider, so the empty log comes
    // from the disabling and not from a miss.
    MoveTo(350, 300);
    Step({ Press(), Release() });
    EXPECT_TRUE(rec.Take().empty());
    slider->SetEnabled(true);
    EXPECT_TRUE(slider->thumb->IsEnabled() && slider->up->IsEnabled() && slider->down->IsEnabled());
}

TEST_F(SliderTest, SetValueClampsAndRaisesUnlessTheValueIsAlreadyTheCurrentOne)
{
    Open();
    struct Case {
        float asked;
        const char* raised; // empty: nothing raised
    };
    // The cases run on one slider in this order, and each starts from the value and thumb position
    // the one before it left. That is why the thumb is at 300 for the second case, and why asking
    // for 100 in the third raises nothing.
    const Case cases[] = {
        { 150, "value 100 thumb 100" }, // clamped; the thumb moves after the event
        { 150, "value 100 thumb 300" }, // compared before clamping: raised again
        { 100, "" },
        { -20, "value 0 thumb 300" },
        { 30, "value 30 thumb 100" },
    };
    for (const Case& c : cases) {
        slider->SetValue(c.asked);
        EXPECT_EQ(rec.Take(), *c.raised ? Lines { c.raised } : Lines {}) << "SetValue(" << c.asked << ")";
    }
    // The last value, 30, puts the thumb at 100 + 0.3 * 200 = 160.
    EXPECT_EQ(slider->thumb->GetPosition().x, 160.0f);
}

TEST_F(SliderTest, StepButtonsMoveTheValueByAStepOfTheRange)
{
    // A slider with step buttons takes presses on its track only, or pressing a button would drag too.
    Open(Vector2(100, 0), Vector2(300, 0), true, [](CTrackSlider& s) {
        s.up = AddControl<CButton>(s, L"up", 350, 0, 20, 20); // world (550, 300)
        s.down = AddControl<CButton>(s, L"down", 50, 0, 20, 20); // world (250, 300)
        // The rectangle is the track image in world coordinates. The buttons cover x 540 to 560
        // and 240 to 260, so both lie outside it.
        s.SetHitRect(290, 510, 290, 310);
    });
    const auto press = [this](float x) {
        MoveTo(x, 300);
        Step();
        Step({ Press(), Release() });
        Step({}, 0.1f); // the button's click follows its release
    };
    slider->SetValue(95);
    rec.Take();
    // 95 + 10 is 105, clamped to 100. The second press asks for 110, which differs from the
    // current 100 before clamping, so 100 is raised again. The press on the other button then
    // gives 90.
    press(550);
    press(550);
    press(250);
    EXPECT_EQ(rec.Take(), (Lines { "value 100 thumb 290", "value 100 thumb 300", "value 90 thumb 300" }));

    slider->SetRange(0, 10);
    // The step is a percentage of the range: 25 percent of 10 is 2.5, so one press moves 5 to 7.5.
    // The thumb is still at 200, the middle, when the event is raised.
    slider->SetStep(25);
    slider->SetValue(5);
    rec.Take();
    press(550);
    EXPECT_EQ(rec.Take(), Lines { "value 7.5 thumb 200" });
}

TEST_F(SliderTest, TheTrackIsMeasuredFromTheSlidersAnimation)
{
    struct Case {
        const char* what;
        Vector2 from, to;
        bool animated;
        bool vertical;
        float start, end;
        // Values after pressing at the thumb and dragging far towards either end.
        float dragBack, dragOn;
    };
    // A track whose ends differ in x is horizontal, even a diagonal one; with equal x it is
    // vertical and measured in y. That is why the single point (50, 0) reports 0 and 0, its y,
    // instead of 50.
    const Case cases[] = {
        { "horizontal", { 100, 0 }, { 300, 0 }, true, false, 100, 300, 0, 100 },
        { "vertical", { 0, -100 }, { 0, 100 }, true, true, -100, 100, 0, 100 },
        { "diagonal counts as horizontal", { 100, -50 }, { 300, 50 }, true, false, 100, 300, 0, 100 },
        { "reversed track gives only the minimum", { 300, 0 }, { 100, 0 }, true, false, 300, 100, 0, 0 },
        { "one point is a vertical track of no length", { 50, 0 }, { 50, 0 }, true, true, 0, 0, 0, 0 },
        { "no animation: the thumb where it is", {}, {}, false, true, 0, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.from, c.to, c.animated);
        EXPECT_EQ(slider->IsVertical(), c.vertical);
        EXPECT_EQ(slider->GetTrackStart(), c.start);
        EXPECT_EQ(slider->GetTrackEnd(), c.end);
        // The press has to hit the thumb on any of these tracks, so its place is asked for instead
        // of being calculated from the case.
        const Vector2 thumb = slider->thumb->LocalToGlobal(Vector2(0, 0));
        MoveTo(thumb.x, thumb.y);
        Step({ Press() });
        // 400 in both directions goes past the end of a 200 long track, whether it is horizontal
        // or vertical.
        MoveTo(thumb.x - 400, thumb.y - 400);
        Step();
        EXPECT_EQ(slider->GetValue(), c.dragBack);
        MoveTo(thumb.x + 400, thumb.y + 400);
        // The move and the release fall into the same frame, and the new position must still set
        // the value.
        Step({ Release() });
        EXPECT_EQ(slider->GetValue(), c.dragOn);
        // A track of no length must not turn a division by zero into the value.
        EXPECT_FALSE(std::isnan(slider->GetValue()));
        Close();
    }
}

TEST_F(SliderTest, RangeStepAndTheFillFollowTheValue)
{
    THolder<Core::CContainer> fill = Core::CContainer::Create();
    THolder<Core::CComponent> bar = CPad::Create(0, 0, 1, 1);
    fill->AddChild(bar);
    // The bar moves by a single unit; the test reads only the progress of this animation, not the
    // bar's position.
    fill->SetAnimator(LineAnimation(bar, Vector2(0, 0), Vector2(1, 0)));
    Open(Vector2(100, 0), Vector2(300, 0), true, [&](CTrackSlider& s) {
        s.fill = fill;
        s.AddChild(fill);
    });

    slider->SetValue(30);
    EXPECT_FLOAT_EQ(fill->GetAnimator()->GetProgress(), 0.3f);
    rec.Take();

    slider->SetRange(10, 10);
    slider->SetRange(20, 10);
    EXPECT_EQ(slider->GetRange(), 100.0f) << "an empty or inverted range is ignored";
    // GetRange returns the width, 50 - (-50) = 100, so it is the same as before although both
    // limits have changed.
    slider->SetRange(-50, 50);
    EXPECT_EQ(slider->GetRange(), 100.0f);
    EXPECT_TRUE(rec.Take().empty()) << "a new range raises nothing";
    // 160 is still the place of the value 30 in the old range. The new limits show only at the
    // next SetValue.
    EXPECT_EQ(slider->thumb->GetPosition().x, 160.0f) << "and moves nothing";
    // In the range -50 to 50 the value 0 is halfway: (0 + 50) / 100 = 0.5, which puts the thumb at
    // 200.
    slider->SetValue(0);
    EXPECT_FLOAT_EQ(fill->GetAnimator()->GetProgress(), 0.5f);
    EXPECT_EQ(slider->thumb->GetPosition().x, 200.0f);
    // Clamped to the new minimum, -50, where the fill is at progress 0.
    slider->SetValue(-80);
    EXPECT_EQ(slider->GetValue(), -50.0f);
    EXPECT_FLOAT_EQ(fill->GetAnimator()->GetProgress(), 0.0f);
    EXPECT_EQ(slider->GetStep(), 10.0f);
}

} // namespace
