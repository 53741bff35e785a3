// Progress bars on a screen: values in and out of the range and the fill's animation.

#include "core3/UI/ProgressBar.h"

#include "ControlsTestHelpers.h"
#include "core3/Registry/ContainerR.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace UiTest;
using Core::UI::CProgressBar;
using Core::UI::CScreenBase;
using Lines = std::vector<std::string>;

// A generated-style bar: its fill's animation stretches a bar image from nothing to 300 pixels.
class CFilledBar : public CProgressBar {
public:
    CFilledBar()
    {
        fill = Core::CContainer::Create();
        image = CPad::Create(0, 0, 0, 20);
        fill->AddChild(image);
        THolder<Core::CAnimator> animator(new Core::CAnimator());
        // The scale is the width in pixels, so the image is 300 * progress wide: progress 0.25
        // gives 75. The height stays 20.
        animator->AddTrack(Core::CScaleAnimator::Create(
            Core::DoLineStrategy<Vector2>::Create(Vector2(0, 20), Vector2(300, 20)), image));
        fill->SetAnimator(animator);
        AddChild(fill);
    }
    THolder<Core::CContainer> GetFill() override { return fill; }

    THolder<Core::CContainer> fill;
    THolder<Core::CComponent> image;
};

class ProgressBarTest : public ControlsFixture {
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        CTestScreen::s_build = [this](CTestScreen& s) {
            bar = THolder<CFilledBar>(new CFilledBar());
            bar->Init();
            s.AddChild(bar);
            // A bare CProgressBar, to show that values and events work without a fill to animate.
            plain = THolder<CProgressBar>(new CProgressBar());
            plain->Init();
            s.AddChild(plain);
        };
        screen = CScreenBase::Create(new Core::ContainerRImplement<CTestScreen>());
        rec.Listen(bar->GetValueChangedEvent(), "bar", [this] { return Num(bar->GetValue()); });
        rec.Listen(plain->GetValueChangedEvent(), "plain", [this] { return Num(plain->GetValue()); });
    }

    void TearDown() override
    {
        bar = THolder<CFilledBar>();
        plain = THolder<CProgressBar>();
        screen = THolder<CScreenBase>();
        ControlsFixture::TearDown();
    }

    float Width() { return bar->image->GetScale().x; }

    THolder<CScreenBase> screen;
    THolder<CFilledBar> bar;
    THolder<CProgressBar> plain;
    CRecorder rec;
};

TEST_F(ProgressBarTest, AttachingShowsNothingUntilAValueIsSet)
{
    // The starting value -1 lies outside the default range of 0 to 100, so it cannot be mistaken
    // for a value that was set.
    EXPECT_EQ(bar->GetValue(), -1.0f);
    EXPECT_EQ(Width(), 0.0f);
    EXPECT_TRUE(rec.Take().empty());
}

TEST_F(ProgressBarTest, ValuesInTheRangeMoveTheFillAndOthersAreRefused)
{
    struct Case {
        float value;
        bool taken;
        float width; // of the fill's image afterwards
    };
    // The cases run in order on one bar and build on each other: a refused value must leave the
    // width of the case before it, and the second 0 is refused only because the first one was
    // taken. NaN compares false with everything, so a check that merely looks for values below or
    // above the range would let it through.
    const Case cases[] = {
        { 100, true, 300 },
        { 100.5f, false, 300 },
        { -5, false, 300 },
        { 0, true, 0 },
        { 0, false, 0 }, // the current value
        { 25, true, 75 },
        { std::numeric_limits<float>::quiet_NaN(), false, 75 },
    };
    for (const Case& c : cases) {
        bar->SetValue(c.value);
        EXPECT_EQ(rec.Take(), c.taken ? Lines { "bar " + Num(c.value) } : Lines {})
            << "SetValue(" << c.value << ")";
        EXPECT_FLOAT_EQ(Width(), c.width) << "SetValue(" << c.value << ")";
    }
    EXPECT_EQ(bar->GetValue(), 25.0f);
}

TEST_F(ProgressBarTest, ARangeMapsItsEndsToTheFillsEnds)
{
    bar->SetRange(5, 5);
    bar->SetRange(10, 5);
    EXPECT_EQ(bar->GetRange(), 100.0f) << "an empty or inverted range is ignored";
    // The new range is also 100 long, and GetRange gives the length, so it cannot show that the
    // ends moved. Refusing 20, which the old range would have taken, does.
    bar->SetRange(50, 150);
    EXPECT_EQ(bar->GetRange(), 100.0f);
    EXPECT_TRUE(rec.Take().empty());
    bar->SetValue(20);
    EXPECT_EQ(bar->GetValue(), -1.0f) << "below the new range";
    bar->SetValue(75);
    // (75 - 50) / 100 = 0.25: progress is measured from the lower end of the range, not from zero.
    EXPECT_FLOAT_EQ(bar->fill->GetAnimator()->GetProgress(), 0.25f);
    bar->SetValue(150);
    EXPECT_FLOAT_EQ(Width(), 300.0f);
    EXPECT_EQ(rec.Take(), (Lines { "bar 75", "bar 150" }));
}

TEST_F(ProgressBarTest, ABarWithoutAFillKeepsAndReportsItsValue)
{
    // Only the first call counts: the second repeats the current value and 140 is above the
    // default range.
    plain->SetValue(40);
    plain->SetValue(40);
    plain->SetValue(140);
    EXPECT_EQ(plain->GetValue(), 40.0f);
    EXPECT_EQ(rec.Take(), Lines { "plain 40" });
}

} // namespace
