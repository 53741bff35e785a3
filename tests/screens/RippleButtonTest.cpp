// The ripple button: hover fades, the stir of the water on mouse movement, and the caption blur.

#include "screens/RippleButton.h"

#include "core3/Sprite.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

namespace {

// A hit area that the pointer is always over.
class CHitPad : public Core::CContainer {
public:
    bool HitTest(const Core::Vector2&) override { return true; }
};

class CTestRipple : public CRippleButton {
public:
    CTestRipple()
    {
        AddChild(caption);
        AddChild(hitArea);
    }
    Core::THolder<Core::CComponent> GetSelf() override { return hitArea; }
    Core::THolder<Core::CComponent> GetText() override { return caption; }
    Core::THolder<Core::CContainer> caption { new Core::CContainer() };
    Core::THolder<CHitPad> hitArea { new CHitPad() };
};

class RippleButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        button = Core::THolder<CTestRipple>(new CTestRipple());
        button->OnAttached();
    }
    void TearDown() override { button->Remove(true); }
    void Advance(float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f)
            button->Update(0.02f);
    }
    Core::THolder<CTestRipple> button;
};

TEST_F(RippleButtonTest, RestsAtHalfOpacityAndFadesWithHover)
{
    EXPECT_FLOAT_EQ(button->GetOpacity(), 0.5f);
    ASSERT_TRUE(button->GetSharpMesh());
    ASSERT_TRUE(button->GetGlowMesh());
    EXPECT_EQ(button->GetSharpMesh()->GetDepth() - button->GetDepth(), 100);
    EXPECT_EQ(button->GetGlowMesh()->GetDepth() - button->GetDepth(), 99);

    button->OnMouseEnter();
    Advance(0.1f);
    const float midway = button->GetOpacity();
    EXPECT_GT(midway, 0.5f);
    EXPECT_LT(midway, 1.0f);
    // Leaving half way ends the running fade and starts from the current opacity.
    button->OnMouseLeave();
    button->Update(0.0f);
    EXPECT_NEAR(button->GetOpacity(), midway, 0.05f);
    Advance(0.22f);
    EXPECT_FLOAT_EQ(button->GetOpacity(), 0.5f);
    button->OnMouseEnter();
    Advance(0.22f);
    EXPECT_FLOAT_EQ(button->GetOpacity(), 1.0f);
}

TEST_F(RippleButtonTest, MovementKicksWobbleWhichDecaysToFloor)
{
    button->HandleInput({ 0.0f, 0.0f });
    ASSERT_TRUE(button->IsHovered());
    Advance(0.5f);
    // Holding still at the attach position (0, 0) does not kick.
    EXPECT_FLOAT_EQ(button->GetWobbleAmplitude(), 1.25f);

    button->HandleInput({ 3.0f, 1.0f });
    button->UpdateRipple(0.0f);
    EXPECT_FLOAT_EQ(button->GetWobbleAmplitude(), 2.5f);
    EXPECT_FLOAT_EQ(button->GetCycleSpeed(), 2.0f);
    Advance(0.5f);
    EXPECT_GT(button->GetWobbleAmplitude(), 1.25f);
    Advance(0.52f);
    EXPECT_FLOAT_EQ(button->GetWobbleAmplitude(), 1.25f);
    EXPECT_FLOAT_EQ(button->GetCycleSpeed(), 1.0f);

    // After the first leave the resting wobble is 1.5.
    button->OnMouseLeave();
    EXPECT_FLOAT_EQ(button->GetWobbleFloor(), 1.5f);
}

TEST_F(RippleButtonTest, CyclePositionStartsInRange)
{
    EXPECT_GE(button->GetCyclePosition(), 0.0f);
    EXPECT_LE(button->GetCyclePosition(), 2.475f);
}

TEST(RippleBlur, SpreadsAndAveragesBordersOverTapsInsideOnly)
{
    sf::Image image;
    image.create(512, 128, sf::Color(0, 0, 0, 0));
    // A uniform pad stays uniform only if the borders divide by the weights actually used.
    for (unsigned y = 0; y < 70; ++y)
        for (unsigned x = 0; x < 320; ++x)
            image.setPixel(x, y, sf::Color(200, 100, 50, 255));
    image.setPixel(400, 100, sf::Color::White); // outside the pad: untouched
    CRippleButton::BlurImage(image);
    EXPECT_EQ(image.getPixel(0, 0), sf::Color(200, 100, 50, 255));
    EXPECT_EQ(image.getPixel(319, 69), sf::Color(200, 100, 50, 255));
    EXPECT_EQ(image.getPixel(320, 0), sf::Color(0, 0, 0, 0));
    EXPECT_EQ(image.getPixel(400, 100), sf::Color::White);

    sf::Image dot;
    dot.create(512, 128, sf::Color(0, 0, 0, 0));
    dot.setPixel(100, 30, sf::Color(255, 255, 255, 255));
    CRippleButton::BlurImage(dot);
    EXPECT_LT(dot.getPixel(100, 30).a, 255);
    EXPECT_GT(dot.getPixel(103, 33).a, 0);
    EXPECT_EQ(dot.getPixel(109, 30).a, 0); // the outermost taps weigh nothing
}

TEST(RippleBlur, SmallerImageIsNotReadOutside)
{
    sf::Image image;
    image.create(10, 5, sf::Color(10, 20, 30, 40));
    CRippleButton::BlurImage(image);
    EXPECT_EQ(image.getPixel(9, 4), sf::Color(10, 20, 30, 40));
}

} // namespace
