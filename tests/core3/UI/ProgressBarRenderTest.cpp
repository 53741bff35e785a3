// A progress bar drawn into the device's window: its fill shows the value's fraction of the range.

#include "../RenderWindowFixture.h"
#include "core3/Animator.h"
#include "core3/PropertyAnimators.h"
#include "core3/Scene.h"
#include "core3/Sprite.h"
#include "core3/Strategies.h"
#include "core3/TextureResource.h"
#include "core3/UI/ProgressBar.h"

using namespace Core;
using namespace RenderTest;

namespace {

const sf::Color kBarBackground(100, 100, 100);

// A generated-style bar: a white fill image, 20 pixels high on y = 50, whose animation grows it to the
// right from x = 100, to 300 pixels wide at progress 1.
class CWhiteBar : public UI::CProgressBar {
public:
    CWhiteBar()
    {
        fill = CContainer::Create();
        THolder<CSprite> image
            = CSprite::Create(CTextureResource::Create("white.png", Bounds(), 1), sf::Color::White, 0);
        fill->AddChild(image);
        THolder<CAnimator> animator(new CAnimator());
        // The image's left edge stays at x = 100 while it grows.
        animator->AddTrack(
            CPosAnimator::Create(DoLineStrategy<Vector2>::Create(Vector2(100, 50), Vector2(250, 50)), image));
        animator->AddTrack(
            CScaleAnimator::Create(DoLineStrategy<Vector2>::Create(Vector2(0, 20), Vector2(300, 20)), image));
        fill->SetAnimator(animator);
        AddChild(fill);
    }
    THolder<CContainer> GetFill() override { return fill; }
    THolder<CContainer> fill;
};

class ProgressBarRenderTest : public SceneWindowSuite {
protected:
    void SetUp() override
    {
        SceneWindowSuite::SetUp();
        if (!Window())
            return;
        owner = THolder<UI::CControlBase>(new UI::CControlBase());
        bar = THolder<CWhiteBar>(new CWhiteBar());
        bar->Init();
        bar->SetScene(scene);
        owner->AddChildControl(bar); // attached: the bar takes its fill
    }

    void TearDown() override
    {
        if (bar)
            bar->Remove(false);
        SceneWindowSuite::TearDown();
    }

    BackBuffer Frame() { return DrawFrame(*scene, kBarBackground); }

    // The white pixels of the row y = 50 around the bar (edges may fall a pixel either way).
    static int FillWidth(const BackBuffer& b)
    {
        int width = 0;
        for (unsigned x = 90; x < 420; ++x)
            width += Near(b.At(x, 50), sf::Color::White) ? 1 : 0;
        return width;
    }

    THolder<UI::CControlBase> owner;
    THolder<CWhiteBar> bar;
};

TEST_F(ProgressBarRenderTest, TheFillShowsTheValuesFractionOfTheRange)
{
    EXPECT_EQ(FillWidth(Frame()), 0) << "nothing before a value is set";
    bar->SetValue(25);
    EXPECT_NEAR(FillWidth(Frame()), 75, 1);
    bar->SetValue(120); // refused
    EXPECT_NEAR(FillWidth(Frame()), 75, 1);
    bar->SetRange(0, 50);
    bar->SetValue(50);
    const BackBuffer full = Frame();
    EXPECT_NEAR(FillWidth(full), 300, 1);
    EXPECT_TRUE(Near(full.At(98, 50), kBarBackground)) << "the fill starts at x = 100";
    EXPECT_TRUE(Near(full.At(200, 35), kBarBackground)) << "20 pixels high";
}

} // namespace
