// The title logo's ring of lights: stepping, lit time, wrap, low frame rates and the intro chain.

#include "core3/Sprite.h"
#include "screens/LogoLightsController.h"

#include <gtest/gtest.h>

namespace {

// Hands the controller sprites of its own through the overridden getters, so the ring can run
// without a title screen, and counts the requests for the logo clip instead of playing it.
class CTestLogo : public CLogoLightsController {
public:
    CTestLogo()
    {
        for (int i = 0; i < 24; ++i) {
            lights.push_back(Core::CSprite::CreateEmpty());
            lights.back()->SetOpacity(0.0f);
        }
        for (int i = 0; i < 3; ++i)
            lamps.push_back(Core::CSprite::CreateEmpty());
        // Both start visible, so a test can tell whether they were left alone or faded to zero.
        // The member initialisers have already created them when this body runs.
        fader->SetOpacity(0.8f);
        darkSpot->SetOpacity(0.65f);
    }
    std::vector<Core::THolder<Core::CComponent>>& GetLightSprites() override { return lights; }
    std::vector<Core::THolder<Core::CComponent>>& GetLampSprites() override { return lamps; }
    Core::THolder<Core::CComponent> GetFader() override { return fader; }
    Core::THolder<Core::CComponent> GetDarkSpot() override { return darkSpot; }
    void PlayLogoClip() override { ++clipPlays; }

    int LitCount() const
    {
        int lit = 0;
        for (const auto& light : lights)
            lit += light->GetOpacity() > 0.5f ? 1 : 0;
        return lit;
    }

    std::vector<Core::THolder<Core::CComponent>> lights;
    std::vector<Core::THolder<Core::CComponent>> lamps;
    Core::THolder<Core::CComponent> fader = Core::CSprite::CreateEmpty();
    Core::THolder<Core::CComponent> darkSpot = Core::CSprite::CreateEmpty();
    int clipPlays = 0;
};

void Advance(CLogoLightsController& logo, float seconds, float dt = 0.02f)
{
    // The small margin keeps float rounding from adding a step: 0.14 s at 0.02 s gives exactly 7
    // updates, though the summed t may end just below 0.14.
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
        logo.Update(dt);
}

TEST(LogoLights, BlockedRingDoesNotMove)
{
    Core::THolder<CTestLogo> logo(new CTestLogo());
    Advance(*logo, 3.0f);
    EXPECT_EQ(logo->LitCount(), 0);
    EXPECT_EQ(logo->GetCurrentBulb(), 0);
}

TEST(LogoLights, ReleasedRingLightsNextBulbAndKeepsItLitTwoSeconds)
{
    Core::THolder<CTestLogo> logo(new CTestLogo());
    logo->m_lightsBlocked = false;
    // The ring starts at bulb 0 and moves on before it lights, so the first bulb to light is 1.
    Advance(*logo, 0.14f);
    EXPECT_EQ(logo->GetCurrentBulb(), 1);
    EXPECT_FLOAT_EQ(logo->lights[1]->GetOpacity(), 1.0f);
    EXPECT_EQ(logo->LitCount(), 1);
    EXPECT_EQ(logo->clipPlays, 0);
    // About 20 bulbs are lit while the ring runs, and a bulb goes dark after 2 s.
    Advance(*logo, 2.1f);
    EXPECT_GE(logo->LitCount(), 17);
    EXPECT_LE(logo->LitCount(), 21);
    EXPECT_FLOAT_EQ(logo->lights[1]->GetOpacity(), 0.0f);
    // Lamps, fader and dark spot are left as built.
    EXPECT_FLOAT_EQ(logo->fader->GetOpacity(), 0.8f);
}

TEST(LogoLights, LowFrameRateStepsOncePerFrameAndWraps)
{
    Core::THolder<CTestLogo> logo(new CTestLogo());
    logo->m_lightsBlocked = false;
    // A frame of 0.25 s is longer than the ring's step, yet each moves it by one bulb: 23 frames
    // reach bulb 23, and the next wraps to 0.
    for (int i = 0; i < 23; ++i)
        logo->Update(0.25f);
    EXPECT_EQ(logo->GetCurrentBulb(), 23);
    logo->Update(0.25f);
    EXPECT_EQ(logo->GetCurrentBulb(), 0);
}

TEST(LogoLights, IntroClearsOverlaysAndReleasesRingAfterFourSeconds)
{
    Core::THolder<CTestLogo> logo(new CTestLogo());
    // Lit by hand, so the intro has a lamp to clear.
    logo->lamps[0]->SetOpacity(1.0f);
    logo->StartLights();
    EXPECT_EQ(logo->clipPlays, 1);
    Advance(*logo, 3.9f);
    // At 3.9 s the ring is still blocked; the next 0.2 s cross the four second mark.
    EXPECT_TRUE(logo->m_lightsBlocked);
    EXPECT_EQ(logo->LitCount(), 0);
    Advance(*logo, 0.2f);
    EXPECT_FALSE(logo->m_lightsBlocked);
    EXPECT_FLOAT_EQ(logo->fader->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(logo->darkSpot->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(logo->lamps[0]->GetOpacity(), 0.0f);
    Advance(*logo, 0.2f);
    EXPECT_GE(logo->LitCount(), 1);
}

} // namespace
