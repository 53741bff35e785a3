// Emitter drawables and particle containers against the particle library, without a display: effect
// lookup and loading, independent copies, the modes handed to the library, the emission picture bytes and
// the particle quad's vertices.

#include "core3/Emitter.h"

#include "MediaTestHelpers.h"
#include "core3/MathTypes.h"
#include "core3/ParticleDevice.h"
#include "platform/magic/MP_Emitter.h"
#include "platform/magic/MP_Manager.h"
#include "platform/magic/Magic.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace Core;

namespace {

// The particle manager and the name lookup are global to the process, so each test has to leave
// them as it found them. Effects are written as files below the work folder and loaded from there
// by relative path.
class EmitterTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // A lookup left installed would rename effects in the tests that follow.
        SetEffectNameLookup(nullptr);
        // Empties the list of loaded effects. Tests that compare the complete list of names depend
        // on starting without any.
        ShutdownParticleManager();
    }

    // Goes from the drawable's id to the library's own object, so a test can compare what the
    // drawable reports with what the library really does. The result is null once that copy has
    // been deleted.
    static MP_Emitter* Emitter(const THolder<CEmitter>& drawable)
    {
        return MP_Manager::GetInstance().GetEmitter(drawable->GetEmitterId());
    }

    MediaTest::WorkFolder folder;
};

// A container named like a generated particle class.
template <class T> THolder<T> Particle(const std::wstring& animationName)
{
    THolder<T> container(new T());
    // The name has to be in place before Init, which creates the emitter child from it.
    container->GetAnimationName() = animationName;
    container->Init();
    return container;
}

// Gives an empty holder for no child as well as for several, so one ASSERT_TRUE covers both.
// Callers check it before they use the child.
THolder<CEmitter> OnlyEmitterChild(const THolder<CContainer>& container)
{
    if (container->GetChildren().size() != 1)
        return THolder<CEmitter>();
    return container->GetChildren().front().Cast<CEmitter>();
}

} // namespace

TEST_F(EmitterTest, SameEffectTwiceGivesIndependentCopiesOfOneLoadedEmitter)
{
    MediaTest::WriteEffect("Snow", "Snow");
    THolder<CEmitter> first = CEmitter::Create("Snow");
    ASSERT_TRUE(first->HasEmitter());
    // The second drawable must not need the file: the effect is loaded once.
    std::filesystem::remove("effects/Snow.ptc");
    THolder<CEmitter> second = CEmitter::Create("Snow");
    ASSERT_TRUE(second->HasEmitter());
    EXPECT_NE(first->GetEmitterId(), second->GetEmitterId());
    // Three emitters exist by now, the loaded one and two copies, yet the effect is listed once.
    EXPECT_EQ(CEmitter::GetEffectNames(), std::vector<std::string> { "Snow" });

    first->SetStopped(true);
    EXPECT_EQ(Emitter(first)->GetState(), MAGIC_STATE_STOP);
    EXPECT_EQ(Emitter(second)->GetState(), MAGIC_STATE_UPDATE);
    // The step lets the running copy fill up to its 20 particles, while the stopped one stays at
    // none. This shows that the two share no state.
    UpdateParticleManager(0.1f);
    EXPECT_EQ(Emitter(first)->GetParticleCount(0), 0u);
    EXPECT_EQ(Emitter(second)->GetParticleCount(0), 20u);

    // Destroying a drawable deletes its copy only.
    const int firstId = first->GetEmitterId();
    first = THolder<CEmitter>();
    // Looked up by the id saved beforehand, because the drawable that knew it is gone. The loaded
    // original, found by name, must remain for later drawables.
    EXPECT_EQ(MP_Manager::GetInstance().GetEmitter(firstId), nullptr);
    EXPECT_NE(MP_Manager::GetInstance().GetEmitterByName("Snow"), nullptr);
    EXPECT_NE(Emitter(second), nullptr);
}

TEST_F(EmitterTest, CreationStateAndTheModesHandedToTheLibrary)
{
    MediaTest::WriteEffect("Glow", "Glow");
    THolder<CEmitter> e = CEmitter::Create("Glow");
    ASSERT_TRUE(e->HasEmitter());
    const int id = e->GetEmitterId();
    // The library's default position mode (0) is read as it is.
    EXPECT_FALSE(e->GetPositionMode());
    EXPECT_TRUE(e->GetLoopMode());
    EXPECT_FALSE(e->IsStopped());
    EXPECT_TRUE(e->GetRandomMode());
    EXPECT_TRUE(Emitter(e)->GetLoop());

    // The drawable's flag is the opposite of the library's mode: true is handed on as 0 and false
    // as 1. The value read at creation is not inverted, so library mode 0 reads as false on a new
    // drawable and as true after this call.
    e->SetPositionMode(true);
    EXPECT_TRUE(e->GetPositionMode());
    EXPECT_FALSE(Magic_GetEmitterPositionMode(id)) << "true sends 0";
    e->SetPositionMode(false);
    EXPECT_FALSE(e->GetPositionMode());
    EXPECT_TRUE(Magic_GetEmitterPositionMode(id)) << "false sends 1";

    e->SetLoopMode(false);
    EXPECT_FALSE(Emitter(e)->GetLoop());
    // Stopping and starting again must set even a non-looping effect running.
    e->SetStopped(true);
    e->SetStopped(false);
    EXPECT_EQ(Emitter(e)->GetState(), MAGIC_STATE_UPDATE);

    // An emitter is not hit even at its own origin, and cloning it yields nothing.
    EXPECT_FALSE(e->HitTest(Vector2(0.0f, 0.0f)));
    EXPECT_FALSE(e->Clone());
}

TEST_F(EmitterTest, UnknownOrDamagedEffectGivesAnInertDrawableAndLogsNothing)
{
    // The effect and emitter elements are never closed, so this file exists but cannot be parsed.
    // "Missing" covers the other case, where there is no file.
    folder.Write("effects/Broken.ptc", "<effect><emitter name=\"Broken\"><particles image=\"none.png\"/>");
    // Starts capturing before the first Create, so a message from a failed load would be caught.
    MediaTest::LogCapture log;
    for (const char* name : { "Missing", "Broken" }) {
        SCOPED_TRACE(name);
        THolder<CEmitter> e = CEmitter::Create(name);
        EXPECT_FALSE(e->HasEmitter());
        // The setters do not even store their flags.
        e->SetLoopMode(false);
        e->SetPositionMode(false);
        e->SetStopped(true);
        e->SetRandomMode(false);
        // These are the values of a drawable without a library emitter. Position mode is true
        // here, whereas a freshly loaded drawable reads false.
        EXPECT_TRUE(e->GetLoopMode());
        EXPECT_TRUE(e->GetPositionMode());
        EXPECT_FALSE(e->IsStopped());
        EXPECT_TRUE(e->GetRandomMode());
    }
    EXPECT_TRUE(CEmitter::GetEffectNames().empty());
    EXPECT_EQ(log.Text(), "");
}

TEST_F(EmitterTest, EmittersOutliveAManagerThatWasShutDown)
{
    MediaTest::WriteEffect("Snow", "Snow");
    THolder<CEmitter> e = CEmitter::Create("Snow");
    ASSERT_TRUE(e->HasEmitter());
    // TearDown shuts the manager down a second time, so a repeated shutdown has to be harmless as
    // well.
    ShutdownParticleManager();
    // The drawable still carries an id that no longer belongs to any emitter, and the setters must
    // cope with that.
    e->SetStopped(true);
    e->SetLoopMode(false);
    e = THolder<CEmitter>(); // its copy is gone already: nothing to delete, nothing to crash
    EXPECT_TRUE(CEmitter::GetEffectNames().empty());
}

TEST_F(EmitterTest, ParticleContainersCreateTheirEmitterChild)
{
    MediaTest::WriteEffect("Bubbles", "Bubbles");

    THolder<CMagicParticle> looping = Particle<CMagicParticle>(L"Bubbles");
    THolder<CEmitter> child = OnlyEmitterChild(looping);
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->IsVisible());
    EXPECT_TRUE(child->GetLoopMode());
    EXPECT_TRUE(Emitter(child)->GetLoop());

    THolder<CMagicParticleNoLoop> once = Particle<CMagicParticleNoLoop>(L"Bubbles");
    child = OnlyEmitterChild(once);
    ASSERT_TRUE(child);
    // Asked of the library rather than of the drawable, since the library's flag decides whether
    // the effect repeats.
    EXPECT_FALSE(Emitter(child)->GetLoop());

    THolder<CMagicParticleNoTail> noTail = Particle<CMagicParticleNoTail>(L"Bubbles");
    child = OnlyEmitterChild(noTail);
    ASSERT_TRUE(child);
    // A new drawable reports false too, so this line alone proves little. The library's mode of 1,
    // checked below, shows that the container really called the setter.
    EXPECT_FALSE(child->GetPositionMode());
    EXPECT_TRUE(child->GetLoopMode());
    EXPECT_TRUE(Magic_GetEmitterPositionMode(child->GetEmitterId())) << "particles move with the emitter";

    // An empty name adds nothing; an unknown effect adds a drawable that draws nothing.
    EXPECT_TRUE(Particle<CMagicParticle>(L"")->GetChildren().empty());
    THolder<CMagicParticle> fog = Particle<CMagicParticle>(L"Fog");
    child = OnlyEmitterChild(fog);
    EXPECT_TRUE(child && !child->HasEmitter());
    fog->RemoveAllChildren(); // parent and child hold each other

    looping->RemoveAllChildren();
    once->RemoveAllChildren();
    noTail->RemoveAllChildren();
}

TEST_F(EmitterTest, ParticleContainersPassTheirNameThroughTheDeviceVariantLookup)
{
    // No effect called plain "Snow" exists, so the child has an emitter only if the lookup was
    // applied before loading.
    MediaTest::WriteEffect("SnowLight", "SnowLight");
    SetEffectNameLookup([](const std::string& name) { return name == "Snow" ? name + "Light" : name; });
    THolder<CMagicParticle> snow = Particle<CMagicParticle>(L"Snow");
    THolder<CEmitter> child = OnlyEmitterChild(snow);
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->HasEmitter());
    // The library's copy carries the name of the effect it was made from, here the one the lookup
    // returned.
    EXPECT_STREQ(Emitter(child)->GetEmitterName(), "SnowLight");
    snow->RemoveAllChildren();
}

TEST_F(EmitterTest, StartUpLoadsTheListedEffectsStoppedAndInOrder)
{
    // The first argument names the file, the second the effect inside it. They differ here to show
    // that effects are listed by the name in the file.
    MediaTest::WriteEffect("One", "Sparks");
    MediaTest::WriteEffect("Two", "Rain");
    THolder<MP_Device_WRAP> device = SetupParticleManager();
    // Setting up the manager also makes the returned device the library's current one.
    EXPECT_EQ(MP_Device::GetCurrent(), device.Get());
    EXPECT_EQ(device->GetWidth(), 1024);
    EXPECT_EQ(device->GetHeight(), 768);
    // The result counts the files that loaded. A missing one is passed over and does not keep the
    // next from loading: 2 of 3.
    EXPECT_EQ(LoadParticleEffects({ "effects/One.ptc", "effects/Missing.ptc", "effects/Two.ptc" }), 2);
    EXPECT_EQ(CEmitter::GetEffectNames(), (std::vector<std::string> { "Sparks", "Rain" }));
    EXPECT_EQ(MP_Manager::GetInstance().GetEmitterByName("Rain")->GetState(), MAGIC_STATE_STOP);

    // A drawable plays its own copy of the stopped effect.
    THolder<CEmitter> rain = CEmitter::Create("Rain");
    ASSERT_TRUE(rain->HasEmitter());
    EXPECT_EQ(Emitter(rain)->GetState(), MAGIC_STATE_UPDATE);
    // Drawable, manager and device go in this order, so nothing that uses the device outlives it.
    // The current device becomes null when its last holder is emptied.
    rain = THolder<CEmitter>();
    ShutdownParticleManager();
    device = THolder<MP_Device_WRAP>();
    EXPECT_EQ(MP_Device::GetCurrent(), nullptr);
}

TEST(EmissionImageBytes, ThresholdAndBytesPerPixel)
{
    sf::Image picture;
    picture.create(4, 2, sf::Color(10, 20, 30, 200));
    // Alpha 100 here and 200 elsewhere lie on either side of the threshold of 120 used below.
    picture.setPixel(1, 0, sf::Color(40, 50, 60, 100));
    const Bounds whole(0, 4, 0, 2);
    // Threshold 0 gives 64 in every byte, whatever the pixel. With another threshold, 3 bytes per
    // pixel carry the colour and 1 byte carries the alpha, and a pixel whose alpha is below the
    // threshold becomes zeros.
    const struct {
        int bpp;
        // Signed, so 128 arrives as -128 and 255 as -1. No alpha is below a negative threshold, so
        // every pixel passes.
        signed char threshold;
        std::vector<unsigned char> firstTwoPixels;
    } cases[] = {
        { 3, 0, { 64, 64, 64, 64, 64, 64 } },
        { 1, 0, { 64, 64 } },
        { 3, 120, { 10, 20, 30, 0, 0, 0 } }, // alpha 100 is below 120
        { 1, 120, { 200, 0 } },
        { 1, static_cast<signed char>(128), { 200, 100 } }, // read as -128: nothing is below it
        { 3, static_cast<signed char>(-1), { 10, 20, 30, 40, 50, 60 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("bpp " + std::to_string(c.bpp) + " threshold " + std::to_string(c.threshold));
        const std::vector<unsigned char> bytes = EmissionImageBytes(picture, whole, c.bpp, c.threshold);
        // The picture has 4 × 2 = 8 pixels, so 8 bytes at one byte per pixel and 24 at three.
        ASSERT_EQ(bytes.size(), std::size_t(8 * c.bpp));
        EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 2 * c.bpp), c.firstTwoPixels);
    }
}

TEST(EmissionImageBytes, RectangleEdgesNeverWritePastTheBytes)
{
    sf::Image picture;
    picture.create(4, 4, sf::Color(255, 255, 255, 255));
    // Part of the rectangle lies outside the picture: those pixels are empty.
    std::vector<unsigned char> bytes = EmissionImageBytes(picture, Bounds(2, 6, 0, 1), 1, 1);
    // Columns 2 and 3 are inside the 4-pixel picture and give their alpha; columns 4 and 5 are
    // outside and give 0.
    EXPECT_EQ(bytes, (std::vector<unsigned char> { 255, 255, 0, 0 }));
    // Edges that are not whole numbers: 1.5 × 1.5 truncates to one byte while the loops visit four pixels.
    bytes = EmissionImageBytes(picture, Bounds(0.5f, 2.0f, 0.5f, 2.0f), 1, 1);
    // 1.5 × 1.5 = 2.25 is cut to 1, so what the other three visited pixels would write has to be
    // dropped.
    EXPECT_EQ(bytes.size(), 1u);
    // Reversed edges count their size but visit nothing.
    bytes = EmissionImageBytes(picture, Bounds(3, 1, 0, 1), 3, 1);
    // The size comes from the distance between the edges, 2 × 1 pixels × 3 bytes = 6, and the
    // bytes keep their initial zeros.
    EXPECT_EQ(bytes, std::vector<unsigned char>(6, 0));
    // An oversized rectangle is refused with an empty result instead of a huge allocation.
    EXPECT_TRUE(EmissionImageBytes(picture, Bounds(0, 100000, 0, 1), 1, 1).empty());
}

TEST(ParticleQuad, ColourTextureCoordinatesAndPositions)
{
    // Corners run clockwise from the top left, 8 units either side of the particle's centre, each
    // with its texture coordinate as a fraction of the atlas.
    MAGIC_PARTICLE_VERTEXES quad;
    quad.vertex1 = { -8, -8, 0.25f, 0.5f };
    quad.vertex2 = { 8, -8, 0.5f, 0.5f };
    quad.vertex3 = { 8, 8, 0.5f, 0.75f };
    quad.vertex4 = { -8, 8, 0.25f, 0.75f };
    // Alpha is the top byte: 0x80 is 128, and the opacity of 0.5 passed below halves it to the 64
    // expected in each vertex.
    quad.color = 0x80FF0000u;
    Matrix3 world; // translation by (100, 50), doubled
    // Elements 0 and 4 scale x and y, 6 and 7 move them. The rest keep what the constructor set,
    // so the test relies on a new Matrix3 being the identity.
    world[0] = 2.0f;
    world[4] = 2.0f;
    world[6] = 100.0f;
    world[7] = 50.0f;
    sf::Vertex v[4];
    BuildParticleQuad(quad, world, 0.5f, sf::Vector2u(1024, 1024), v);
    for (const sf::Vertex& vertex : v)
        EXPECT_EQ(vertex.color, sf::Color(255, 0, 0, 64));
    // Fractions are multiplied by the atlas size, and the left and top edges then move in by one
    // texel: 0.25 × 1024 + 1 = 257 and 0.5 × 1024 + 1 = 513. The right and bottom edges stay at
    // 512 and 768.
    EXPECT_EQ(v[0].texCoords, sf::Vector2f(257, 513));
    EXPECT_EQ(v[1].texCoords, sf::Vector2f(512, 513));
    EXPECT_EQ(v[2].texCoords, sf::Vector2f(512, 768));
    EXPECT_EQ(v[3].texCoords, sf::Vector2f(257, 768));
    // Scaled first, then moved: -8 × 2 + 100 = 84 and -8 × 2 + 50 = 34. The opposite corner gives
    // 116 and 66.
    EXPECT_EQ(v[0].position, sf::Vector2f(84, 34));
    EXPECT_EQ(v[2].position, sf::Vector2f(116, 66));
}
