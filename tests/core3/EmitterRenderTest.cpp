// Particle effects drawn into the device's window through the engine's particle device and atlases, and
// read back: particles show where the emitter is, in their picture's colour, faded by the parents'
// opacity, added in when intense, in one draw call, and start on an emission picture taken from a sprite.

#include "MediaTestHelpers.h"
#include "RenderWindowFixture.h"
#include "core3/Container.h"
#include "core3/Emitter.h"
#include "core3/ParticleDevice.h"
#include "core3/Scene.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "platform/magic/MP_Manager.h"
#include "tests/platform/d3d9/GlDriverPin.h"

using namespace Core;
using namespace RenderTest;

namespace {

// Neither black nor white, so a faded, an added and a missing particle each leave a different
// pixel value here.
const sf::Color kEmitterBackground(100, 100, 100);

// Window and particle device are shared by the whole suite: set up once in the order driver,
// window, particle device, and taken down in reverse. A test puts its own emitters into the scene
// and removes them again at its end.
class EmitterRenderTest : public SceneWindowSuite {
protected:
    static void SetUpTestSuite()
    {
        testsupport::pinGlDriver();
        DeviceWindowSuite::SetUpTestSuite();
        // Kept behind a raw pointer so that TearDownTestSuite decides when the reference is
        // dropped. A plain static holder would last until static destruction, long after the
        // window is gone.
        s_particleDevice = new THolder<MP_Device_WRAP>(SetupParticleManager());
        // A fixed seed makes the random part of the emission repeat from run to run.
        MP_Manager::GetInstance().SetRandomSeed(7);
    }

    static void TearDownTestSuite()
    {
        // The atlas textures go before the engine device.
        ShutdownParticleManager();
        delete s_particleDevice;
        s_particleDevice = nullptr;
        DeviceWindowSuite::TearDownTestSuite();
    }

    // Places the emitter but does not show it: the caller still has to give it a scene or a
    // parent.
    THolder<CEmitter> Emitter(const std::string& name, float x, float y)
    {
        THolder<CEmitter> emitter = CEmitter::Create(name);
        emitter->SetPosition(x, y);
        return emitter;
    }

    // One frame of the scene over the background; the back buffer afterwards.
    BackBuffer Frame(unsigned* drawCalls = nullptr)
    {
        IDirect3DDevice9* d3d = sf::priv::deviceState().device;
        Window()->activate();
        Device().ApplyView(*Window());
        Window()->clear(kEmitterBackground);
        // Reset after the window's clear and read after display, so the count covers the scene's
        // drawing and whatever display submits, but not the clearing.
        d3d9ext::clearDrawCallCount(d3d);
        scene->Draw(*Window());
        Window()->display();
        if (drawCalls)
            *drawCalls = d3d9ext::drawCallCount(d3d);
        return ReadBackBuffer();
    }

    inline static THolder<MP_Device_WRAP>* s_particleDevice = nullptr;
};

} // namespace

TEST_F(EmitterRenderTest, ParticlesShowAtTheEmitterInTheirPicturesColourInOneDrawCall)
{
    MediaTest::WriteEffect("RedDot", "RedDot", sf::Color(220, 30, 30), 16);
    THolder<CEmitter> emitter = Emitter("RedDot", 300, 200);
    ASSERT_TRUE(emitter->HasEmitter());
    // Rotation and scale are set before the emitter joins the scene, and the end of the test
    // expects them to read 0 and 1 again.
    emitter->SetRotation(1.0f);
    emitter->SetScale(5.0f, 5.0f);
    emitter->SetScene(scene);
    UpdateParticleManager(0.05f);

    unsigned drawCalls = 0;
    const BackBuffer pixels = Frame(&drawCalls);
    EXPECT_TRUE(Near(pixels.At(300, 200), sf::Color(220, 30, 30), 6)) << "the atlas holds the picture";
    // A 16-pixel quad reaches 8 pixels from its centre, to 308. With the scale of 5 applied it
    // would reach 340 and cover this point.
    EXPECT_TRUE(Near(pixels.At(312, 200), kEmitterBackground))
        << "16-pixel particles, never scaled by their own node";
    EXPECT_TRUE(Near(pixels.At(600, 400), kEmitterBackground));
    EXPECT_EQ(drawCalls, 1u) << "20 particles of one atlas and blend mode";
    EXPECT_EQ(emitter->GetRotation(), 0.0f);
    EXPECT_EQ(emitter->GetScale().x, 1.0f);

    // Stopped: nothing left to draw.
    emitter->SetStopped(true);
    // No manager update runs between the stop and this frame, so stopping has to take the
    // particles away at once.
    EXPECT_TRUE(Near(Frame().At(300, 200), kEmitterBackground));
    emitter->Remove(false);
}

TEST_F(EmitterRenderTest, ParentsPlaceAndFadeTheEffectAndIntenseParticlesAdd)
{
    // The check below needs a single layer of white. A second half-opaque layer would already lift
    // the pixel from 177 to about 216.
    MediaTest::WriteEffect("WhiteDot", "WhiteDot", sf::Color::White, 16, false, 1);
    // Overlapping particles do no harm in this effect: added red stays clamped at 255, while green
    // and blue gain 0 and keep the background's 100.
    MediaTest::WriteEffect("HotDot", "HotDot", sf::Color(255, 0, 0), 16, true);
    THolder<CContainer> parent = CContainer::Create();
    parent->SetPosition(500, 300);
    parent->SetOpacity(0.5f);
    parent->SetScene(scene);
    // Sits at its parent's origin, so it should show at 500, 300. It reaches the scene through the
    // parent alone.
    THolder<CEmitter> faded = Emitter("WhiteDot", 0, 0);
    parent->AddChild(faded);
    THolder<CEmitter> hot = Emitter("HotDot", 200, 400);
    hot->SetScene(scene);
    UpdateParticleManager(0.05f);

    const BackBuffer pixels = Frame();
    // 0.5 × 255 + 0.5 × 100 = 177.5 in each channel.
    EXPECT_TRUE(Near(pixels.At(500, 300), sf::Color(177, 177, 177), 4)) << "half of white over grey";
    EXPECT_TRUE(Near(pixels.At(0, 0), kEmitterBackground)) << "placed by the parent, not at its own origin";
    EXPECT_TRUE(Near(pixels.At(200, 400), sf::Color(255, 100, 100), 4)) << "added to the background";
    // Parent and child hold each other, so the children are detached first; otherwise neither
    // would be freed.
    parent->RemoveAllChildren();
    parent->Remove(false);
    hot->Remove(false);
}

TEST_F(EmitterRenderTest, ChangeImageMakesASpritesOpaquePixelsTheEmissionArea)
{
    MediaTest::WriteEffect("Pin", "Pin", sf::Color::White, 4);
    // A 64 × 1 strip, transparent but for its last pixel.
    Picture strip = Picture::Filled(64, 1, sf::Color(0, 0, 0, 0));
    strip.Set(63, 0, sf::Color::White);
    WritePng("strip.png", strip);
    // The sprite is never put into the scene. It serves purely as the source of the emission
    // picture, so white pixels in the frame come from particles.
    THolder<CSprite> sprite
        = CSprite::Create(CTextureResource::Create("strip.png", Bounds(0, 64, 0, 1), 1), sf::Color::White, 0);

    THolder<CEmitter> emitter = Emitter("Pin", 300, 200);
    emitter->SetScene(scene);
    emitter->ChangeImage(sprite, 3, 1);
    emitter->SetStopped(true); // a new start emits from the new area
    emitter->SetStopped(false);
    UpdateParticleManager(0.05f);
    const BackBuffer pixels = Frame();
    // Pixel 63 of a 64-pixel strip centred at 32 lies 31 to the right: 300 + 31 = 331. The points
    // checked next are the strip's middle and the mirrored place, 300 - 31 = 269, where a flipped
    // or ignored picture would show.
    EXPECT_TRUE(Near(pixels.At(331, 200), sf::Color::White, 6))
        << "the strip's last pixel, centred on the emitter";
    EXPECT_TRUE(Near(pixels.At(300, 200), kEmitterBackground));
    EXPECT_TRUE(Near(pixels.At(269, 200), kEmitterBackground));
    emitter->Remove(false);
}
