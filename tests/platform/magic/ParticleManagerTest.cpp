/*
 * Tests the particle manager from loading to drawing, with recording atlases in place of real
 * ones. A test loads an effect from a temporary folder, builds the atlas, duplicates the loaded
 * emitter and plays the copy. Time passes only through calls to Update, in milliseconds, so
 * births, deaths and positions can be worked out by hand. Results are read from particle counts,
 * emitter states and the quads that Render leaves in the shared log.
 */
#include "MagicTestSupport.h"
#include "core3/MathTypes.h"
#include "platform/magic/MP_Emitter.h"
#include "platform/magic/MP_Manager.h"
#include "platform/magic/Magic.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

using MagicTest::DrawnQuad;

// Particles every 100 ms that fly right at 100 px/s, fall with gravity 200 px/s², live 500 ms.
const char* const kLine = R"(<effect><emitter name="Line" duration="1000">
  <particles image="dot.png" rate="10" max="100">
    <life min="500"/><speed min="100"/><direction angle="0"/><gravity y="200"/>
    <size><key t="0" value="4"/></size>
    <color><key t="0" value="FF0000"/></color>
    <alpha><key t="0" value="1"/><key t="1" value="0"/></alpha>
  </particles></emitter></effect>)";

// Three particles at the start of each 100 ms cycle, living 300 ms; plays once unless told to loop.
const char* const kBoom = R"(<effect><emitter name="Boom" duration="100" loop="0">
  <particles image="dot.png" burst="3" intense="1"><life min="300"/></particles></emitter></effect>)";

// Motionless particles in a 100 × 40 area, ten a second, living long.
const char* const kStill = R"(<effect><emitter name="Still" duration="1000">
  <area width="100" height="40"/>
  <particles image="wide.png" rate="10"><life min="60000"/></particles></emitter></effect>)";

// Two layers, the second one additive; a spread so that random sequences show.
const char* const kTwoLayers = R"(<effect>
  <emitter name="Glow"><particles image="dot.png" rate="20"><life min="1000"/><speed min="10" max="50"/>
    <direction spread="180"/></particles>
    <particles image="wide.png" rate="10" intense="1"><life min="1000"/></particles></emitter>
  <emitter name="Other"><particles image="dot.png" rate="5"/></emitter>
</effect>)";

// Shared setup for the tests below, each of which gets its own folder, log, device and manager.
// The order of the members matters: they are destroyed in reverse, so the log and the folder
// outlive the device and the manager that may still use them.
class ParticleManager : public ::testing::Test {
protected:
    // The images have to exist before an effect is loaded, because a file that names a missing
    // image is refused. The fixed seed makes the random sequences the same in every run of the
    // tests.
    void SetUp() override
    {
        dir.WritePng("effects/dot.png", 8, 8);
        dir.WritePng("effects/wide.png", 16, 8);
        dir.Write("effects/Line.ptc", kLine);
        dir.Write("effects/Boom.ptc", kBoom);
        dir.Write("effects/Still.ptc", kStill);
        dir.Write("effects/Glow.ptc", kTwoLayers);
        manager.SetRandomSeed(7);
    }

    // Returns 0 when the manager refuses the file.
    HM_FILE Load(const std::string& name)
    {
        return manager.LoadEmittersFromFile(dir.Path("effects/" + name).c_str());
    }

    // Loads the effect, builds its atlas and returns a playing copy, as the engine's drawable does.
    HM_EMITTER Play(const std::string& name)
    {
        // The file is loaded only on the first call for a name; later calls just make another
        // copy. This relies on the file and the emitter having the same name, as with Flood.ptc
        // and the emitter Flood.
        if (!manager.GetEmitterByName(name.c_str())) {
            Load(name + ".ptc");
            manager.RefreshAtlas();
            manager.CloseFiles();
        }
        MP_Emitter* loaded = manager.GetEmitterByName(name.c_str());
        if (!loaded)
            return 0;
        // Tests play and change the copy, so the loaded emitter stays as it was and can be
        // duplicated again.
        const HM_EMITTER copy = manager.DuplicateEmitter(loaded->GetEmitter());
        manager.GetEmitter(copy)->SetState(MAGIC_STATE_UPDATE);
        return copy;
    }

    std::vector<DrawnQuad> Draw(HM_EMITTER emitter, float opacity = 1.0f)
    {
        // Clears what earlier calls recorded, so that the result holds this emitter's quads only.
        // The list of calls is emptied as well, but the record of texture loads is kept.
        log.drawn.clear();
        log.calls.clear();
        manager.GetEmitter(emitter)->Render(target, world, opacity);
        return log.drawn;
    }

    // Vertices 1 and 3 are opposite corners, so their midpoint is the centre of the quad. The
    // coordinates are relative to the emitter, not to the screen.
    static float CentreX(const MAGIC_PARTICLE_VERTEXES& q) { return (q.vertex1.x + q.vertex3.x) / 2.0f; }
    static float CentreY(const MAGIC_PARTICLE_VERTEXES& q) { return (q.vertex1.y + q.vertex3.y) / 2.0f; }

    MagicTest::TempDir dir;
    MagicTest::Log log;
    std::unique_ptr<MagicTest::RecordingDevice> device = std::make_unique<MagicTest::RecordingDevice>(log);
    MP_Manager manager;
    sf::RenderTarget target;
    Core::Matrix3 world;
};

std::vector<std::string> LoadedNames(const MP_Manager& manager)
{
    std::vector<std::string> names;
    auto& m = const_cast<MP_Manager&>(manager);
    // A handle of 0 ends the walk. Only loaded emitters are visited, not their duplicates.
    for (HM_EMITTER e = m.GetFirstEmitter(); e != 0; e = m.GetNextEmitter(e))
        names.push_back(m.GetEmitter(e)->GetEmitterName());
    return names;
}

TEST_F(ParticleManager, FindsLoadedEmittersByExactNameInLoadOrder)
{
    EXPECT_NE(Load("Glow.ptc"), 0);
    EXPECT_NE(Load("Line.ptc"), 0);
    // Glow.ptc holds two emitters, so the order is that of the files first and of the emitters
    // within each file second.
    EXPECT_EQ(LoadedNames(manager), (std::vector<std::string> { "Glow", "Other", "Line" }));
    ASSERT_NE(manager.GetEmitterByName("Line"), nullptr);
    EXPECT_STREQ(manager.GetEmitterByName("Line")->GetEmitterName(), "Line");
    // The lookup respects case, does not accept a mere beginning of a name, and takes null as a
    // name that is not found.
    EXPECT_EQ(manager.GetEmitterByName("line"), nullptr);
    EXPECT_EQ(manager.GetEmitterByName("Lin"), nullptr);
    EXPECT_EQ(manager.GetEmitterByName(nullptr), nullptr);

    // Opening a file again adds no second emitter of a known name.
    EXPECT_NE(Load("Line.ptc"), 0);
    EXPECT_EQ(LoadedNames(manager).size(), 3u);
}

TEST_F(ParticleManager, AFileThatCannotBeReadLeavesTheManagerUnchanged)
{
    ASSERT_NE(Load("Line.ptc"), 0);
    manager.RefreshAtlas();
    // Taken after the refresh, so that the images of Line are already counted and any later
    // increase would come from a refused file.
    const std::size_t loads = log.loads.size();

    dir.Write("effects/Broken.ptc", "<effect><emitter name=\"Broken\">");
    dir.Write("effects/NoImage.ptc",
        "<effect><emitter name=\"NoImage\"><particles image=\"absent.png\"/></emitter></effect>");
    // The extension is right but the content is not, so the check has to look at the bytes of the
    // image.
    dir.Write("effects/fake.png", "GIF89a not a png at all, but long enough");
    // The first emitter is fine and only the second is bad. Since A must not appear in the list
    // afterwards, a file is taken whole or not at all.
    dir.Write("effects/NotPng.ptc",
        "<effect><emitter name=\"A\"><particles image=\"dot.png\"/></emitter>"
        "<emitter name=\"B\"><particles image=\"fake.png\"/></emitter></effect>");
    // The header is valid and the height small, so the width of 2048 is what gets this image
    // refused.
    dir.WritePng("effects/huge.png", 2048, 16);
    dir.Write("effects/Huge.ptc",
        "<effect><emitter name=\"Huge\"><particles image=\"huge.png\"/></emitter></effect>");
    for (const char* file : { "Missing.ptc", "Broken.ptc", "NoImage.ptc", "NotPng.ptc", "Huge.ptc" })
        EXPECT_EQ(Load(file), 0) << file;
    EXPECT_EQ(manager.LoadEmittersFromFile(nullptr), 0);

    EXPECT_EQ(LoadedNames(manager), (std::vector<std::string> { "Line" }));
    manager.CloseFiles();
    EXPECT_EQ(log.loads.size(), loads) << "no image of a refused file reaches an atlas";
}

TEST_F(ParticleManager, DuplicatesAreIndependentAndDeletedByHandle)
{
    const HM_EMITTER a = Play("Glow");
    const HM_EMITTER b = Play("Glow");
    const MP_Emitter* original = manager.GetEmitterByName("Glow");
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_NE(a, original->GetEmitter());
    EXPECT_STREQ(manager.GetEmitter(a)->GetEmitterName(), "Glow");
    EXPECT_EQ(LoadedNames(manager).size(), 2u) << "copies are not listed as loaded emitters";

    manager.Update(400.0);
    const auto quadsA = Draw(a);
    const auto quadsB = Draw(b);
    ASSERT_EQ(quadsA.size(), quadsB.size());
    ASSERT_FALSE(quadsA.empty());
    // Quad 0 belongs to the first layer, whose random speed and direction make the two copies
    // differ.
    EXPECT_NE(CentreX(quadsA[0].quad), CentreX(quadsB[0].quad)) << "each copy has its own random sequence";

    // Stopping one copy leaves the other playing.
    manager.GetEmitter(a)->SetState(MAGIC_STATE_STOP);
    EXPECT_FALSE(Magic_InInterval(a));
    EXPECT_TRUE(Magic_InInterval(b));
    EXPECT_TRUE(Draw(a).empty());

    // After deletion the handle is dead: a second delete, a lookup, a setting and a duplication
    // all report failure, while the loaded emitter is unaffected.
    EXPECT_TRUE(manager.DeleteEmitter(a));
    EXPECT_FALSE(manager.DeleteEmitter(a));
    EXPECT_EQ(manager.GetEmitter(a), nullptr);
    EXPECT_EQ(Magic_SetLoopMode(a, 1), MAGIC_ERROR);
    EXPECT_FALSE(Magic_InInterval(a));
    EXPECT_EQ(manager.GetEmitterByName("Glow"), original);
    EXPECT_EQ(manager.DuplicateEmitter(a), 0);
}

TEST_F(ParticleManager, ParticleCountsAndPathsFollowTheEffect)
{
    const HM_EMITTER e = Play("Line");
    const MAGIC_POSITION at { 100.0f, 50.0f };
    ASSERT_EQ(Magic_SetEmitterPosition(e, &at), MAGIC_SUCCESS);

    manager.Update(250.0); // births at 100 and 200 ms
    // The third particle is due only at 300 ms.
    EXPECT_EQ(manager.GetEmitter(e)->GetParticleCount(0), 2u);

    manager.Update(750.0); // one particle every 100 ms up to 1000 ms, each living 500 ms
    const auto quads = Draw(e);
    // Five and not six: the particle born at 500 ms is exactly 500 ms old at 1000 ms, and a
    // particle is gone once its age reaches its life.
    ASSERT_EQ(quads.size(), 5u);
    // Ages 400, 300, 200, 100 and 0 ms: x = 100 px/s · t, y = ½ · 200 px/s² · t², relative to the emitter.
    for (std::size_t i = 0; i < quads.size(); ++i) {
        // Quads come oldest first. For i = 0, t is 0.4 s, giving x = 40 and y = 16; for i = 4, t
        // is 0 and the particle sits on the emitter.
        const float t = (400.0f - 100.0f * static_cast<float>(i)) / 1000.0f;
        EXPECT_NEAR(CentreX(quads[i].quad), 100.0f * t, 1e-3f) << i;
        EXPECT_NEAR(CentreY(quads[i].quad), 100.0f * t * t, 1e-3f) << i;
    }
}

TEST_F(ParticleManager, OneShotEffectsEndAndLoopingOnesRepeat)
{
    const HM_EMITTER once = Play("Boom");
    const HM_EMITTER looped = Play("Boom");
    ASSERT_EQ(Magic_SetLoopMode(looped, 1), MAGIC_SUCCESS);
    // Only 0 and 1 are valid modes. The refused call must leave looping on, which the counts below
    // depend on.
    EXPECT_EQ(Magic_SetLoopMode(looped, 2), MAGIC_ERROR);

    manager.Update(50.0);
    // The burst comes at the very start of the cycle, not after an interval as with a rate.
    EXPECT_EQ(manager.GetEmitter(once)->GetParticleCount(0), 3u);
    EXPECT_EQ(manager.GetEmitter(looped)->GetParticleCount(0), 3u);

    manager.Update(60.0); // the looping copy starts its second cycle at 100 ms
    // At 110 ms the one-shot cycle of 100 ms is over, but its particles live until 300 ms, so the
    // count stays at 3. The looping copy adds a second burst to the first.
    EXPECT_EQ(manager.GetEmitter(once)->GetParticleCount(0), 3u);
    EXPECT_EQ(manager.GetEmitter(looped)->GetParticleCount(0), 6u);

    manager.Update(200.0); // the burst of 0 ms dies at 300 ms
    // The clock stands at 310 ms. A one-shot effect ends when its last particle has died, not when
    // its cycle is over, and it then changes to the stopped state by itself. The looping copy
    // still has later bursts alive.
    EXPECT_EQ(manager.GetEmitter(once)->GetParticleCount(0), 0u);
    EXPECT_FALSE(Magic_InInterval(once));
    EXPECT_EQ(manager.GetEmitter(once)->GetState(), MAGIC_STATE_STOP);
    EXPECT_TRUE(Magic_InInterval(looped));
    EXPECT_GT(manager.GetEmitter(looped)->GetParticleCount(0), 0u);

    // Playing again restarts the one-shot effect from its beginning.
    manager.GetEmitter(once)->SetState(MAGIC_STATE_UPDATE);
    manager.Update(10.0);
    EXPECT_EQ(manager.GetEmitter(once)->GetParticleCount(0), 3u);

    // A looping effect switched to one-shot finishes its cycle and ends.
    ASSERT_EQ(Magic_SetLoopMode(looped, 0), MAGIC_SUCCESS);
    // The looping copy is at 320 ms. Its current cycle ends at 400 ms and the burst of 300 ms dies
    // at 600 ms, so another 1000 ms leaves ample time for it to end.
    for (int i = 0; i < 10; ++i)
        manager.Update(100.0);
    EXPECT_FALSE(Magic_InInterval(looped));
}

TEST_F(ParticleManager, StoppedEmittersAndOddTimesDoNotAdvance)
{
    const HM_EMITTER e = Play("Line");
    manager.GetEmitter(e)->SetState(MAGIC_STATE_STOP);
    manager.Update(500.0);
    EXPECT_EQ(manager.GetEmitter(e)->GetParticleCount(0), 0u);

    manager.GetEmitter(e)->SetState(MAGIC_STATE_UPDATE);
    // Negative, undefined and zero times are ignored. A NaN that got into the emitter's clock
    // would spoil every later time calculation.
    manager.Update(-5.0);
    manager.Update(std::nan(""));
    manager.Update(0.0);
    EXPECT_EQ(manager.GetEmitter(e)->GetParticleCount(0), 0u);
    manager.Update(1e12); // a long stall costs no more than a second's work
    // At one birth per 100 ms and a life of 500 ms, no more than 5 particles can be alive at once,
    // however long the step was.
    EXPECT_LE(manager.GetEmitter(e)->GetParticleCount(0), 5u);
}

TEST_F(ParticleManager, ParticleCountsStayWithinTheLayerCap)
{
    // The burst alone far exceeds the cap of 50. A life of 600 seconds outlasts the 5 seconds
    // played, so no particle dies and the count must sit exactly at the cap.
    dir.Write("effects/Flood.ptc", R"(<effect><emitter name="Flood" duration="100000">
        <particles image="dot.png" rate="10000" burst="4096" max="50"><life min="600000"/></particles>
        </emitter></effect>)");
    const HM_EMITTER e = Play("Flood");
    for (int i = 0; i < 5; ++i)
        manager.Update(1000.0);
    EXPECT_EQ(manager.GetEmitter(e)->GetParticleCount(0), 50u);
}

TEST_F(ParticleManager, RandomModeDecidesWhetherRunsRepeat)
{
    // Stopping and starting again restarts the effect, so each run covers the same first 300 ms.
    // That matters because Update advances both copies: while one is being measured the other
    // moves on too, and the restart discards that.
    const auto firstRun = [&](HM_EMITTER e) {
        manager.GetEmitter(e)->SetState(MAGIC_STATE_STOP);
        manager.GetEmitter(e)->SetState(MAGIC_STATE_UPDATE);
        manager.Update(300.0);
        std::vector<float> xs;
        for (const DrawnQuad& d : Draw(e))
            xs.push_back(CentreX(d.quad));
        return xs;
    };
    const HM_EMITTER a = Play("Glow");
    const HM_EMITTER b = Play("Glow");
    // Random mode is on for a new copy, so two runs of the same copy differ.
    EXPECT_NE(firstRun(a), firstRun(a));

    ASSERT_EQ(Magic_SetRandomMode(a, false), MAGIC_SUCCESS);
    ASSERT_EQ(Magic_SetRandomMode(b, false), MAGIC_SUCCESS);
    const auto run = firstRun(a);
    EXPECT_FALSE(run.empty());
    EXPECT_EQ(firstRun(a), run);
    EXPECT_EQ(firstRun(b), run) << "without random mode every copy repeats the same particles";
}

TEST_F(ParticleManager, TheSameSeedGivesTheSameParticles)
{
    // Takes the manager as a parameter and renders directly, because Play and Draw use the
    // fixture's own manager. The seed is set before anything is loaded or copied, so both managers
    // start from the same point. The copy plays without a call to SetState.
    const auto run = [&](MP_Manager& m) {
        m.SetRandomSeed(42);
        m.LoadEmittersFromFile(dir.Path("effects/Glow.ptc").c_str());
        m.RefreshAtlas();
        const HM_EMITTER copy = m.DuplicateEmitter(m.GetEmitterByName("Glow")->GetEmitter());
        m.Update(500.0);
        // Both managers draw into the same log, so the quads of the first run have to go before
        // the second.
        log.drawn.clear();
        m.GetEmitter(copy)->Render(target, world, 1.0f);
        std::vector<float> xs;
        for (const DrawnQuad& d : log.drawn)
            xs.push_back(CentreX(d.quad));
        return xs;
    };
    MP_Manager first;
    MP_Manager second;
    const auto xs = run(first);
    EXPECT_FALSE(xs.empty());
    EXPECT_EQ(run(second), xs);
}

TEST_F(ParticleManager, PositionModeDecidesWhetherParticlesFollowTheEmitter)
{
    const auto offsetAfterMove = [&](bool follow) {
        const HM_EMITTER e = Play("Still");
        // The same particles in both runs, so that only the mode differs.
        Magic_SetRandomMode(e, false);
        // Restarts the copy after the change of random mode, so that its particles come from the
        // repeatable sequence from the first one on.
        manager.GetEmitter(e)->SetState(MAGIC_STATE_STOP);
        manager.GetEmitter(e)->SetState(MAGIC_STATE_UPDATE);
        EXPECT_EQ(Magic_SetEmitterPositionMode(e, follow), MAGIC_SUCCESS);
        EXPECT_EQ(Magic_GetEmitterPositionMode(e), follow);
        const MAGIC_POSITION start { 10.0f, 20.0f };
        const MAGIC_POSITION moved { 60.0f, 20.0f };
        Magic_SetEmitterPosition(e, &start);
        // At ten a second the first particle is born at 100 ms and the next at 200 ms, so exactly
        // one exists when the emitter moves.
        manager.Update(150.0);
        Magic_SetEmitterPosition(e, &moved);
        const auto quads = Draw(e);
        // An ASSERT cannot be used in a lambda that returns a value, so the size is only expected
        // here and the return below guards against an empty list.
        EXPECT_EQ(quads.size(), 1u);
        return quads.empty() ? 0.0f : CentreX(quads[0].quad);
    };
    // The particle started somewhere in the area (±50 around the emitter); moving the emitter 50 px
    // to the right leaves it behind, unless it follows.
    const float stays = offsetAfterMove(false);
    const float follows = offsetAfterMove(true);
    EXPECT_GE(follows, -50.0f);
    EXPECT_LE(follows, 50.0f);
    // For example, a particle born 30 px right of the emitter is at x = 40. With the emitter moved
    // to 60 it is drawn at -20 if it stays and at 30 if it follows, a difference of 50.
    EXPECT_NEAR(stays, follows - 50.0f, 1e-3f);

    // Particles emitted before the emitter was first placed belong to its first place.
    const HM_EMITTER late = Play("Still");
    manager.Update(150.0);
    const MAGIC_POSITION place { 500.0f, 300.0f };
    Magic_SetEmitterPosition(late, &place);
    const auto quads = Draw(late);
    ASSERT_EQ(quads.size(), 1u);
    // The limits are half of the 100 × 40 area. Had the particle kept its place from before the
    // emitter was positioned, it would be about 500 px to the left.
    EXPECT_LE(std::abs(CentreX(quads[0].quad)), 50.0f);
    EXPECT_LE(std::abs(CentreY(quads[0].quad)), 20.0f);
}

TEST_F(ParticleManager, AnEmissionImageDecidesWhereParticlesStart)
{
    const HM_EMITTER e = Play("Still");
    // 4 × 2 pixels, 3 bytes each; only pixel (3, 1) emits.
    std::vector<unsigned char> mask(4 * 2 * 3, 0);
    // Index (1 * 4 + 3) * 3 + 1 = 22 is the middle byte of the last pixel. One byte that is not
    // zero is enough to make a pixel emit.
    mask[(1 * 4 + 3) * 3 + 1] = 64;
    ASSERT_EQ(Magic_ChangeImage(e, -1, 4, 2, mask.data(), 3), MAGIC_SUCCESS);
    manager.Update(1000.0);
    const auto quads = Draw(e);
    ASSERT_EQ(quads.size(), 10u);
    // The picture spans x from -2 to 2 and y from -1 to 1, so column 3 and row 1 give the limits
    // below. Without the mask the particles would be spread over the whole 100 × 40 area.
    for (const DrawnQuad& d : quads) {
        // Pixel (3, 1) of a picture centred on the emitter covers x 1..2 and y 0..1.
        EXPECT_GE(CentreX(d.quad), 1.0f);
        EXPECT_LE(CentreX(d.quad), 2.0f);
        EXPECT_GE(CentreY(d.quad), 0.0f);
        EXPECT_LE(CentreY(d.quad), 1.0f);
    }

    // Each call below has one bad argument: the index, the bytes per pixel, a zero width, an
    // excessive width, missing data or the handle. The buffer holds a single pixel, so the width
    // of 5000 must be refused before any pixel is read.
    const unsigned char pixel[3] = { 1, 1, 1 };
    EXPECT_EQ(Magic_ChangeImage(e, 0, 1, 1, pixel, 3), MAGIC_ERROR);
    EXPECT_EQ(Magic_ChangeImage(e, -1, 1, 1, pixel, 2), MAGIC_ERROR);
    EXPECT_EQ(Magic_ChangeImage(e, -1, 0, 1, pixel, 3), MAGIC_ERROR);
    EXPECT_EQ(Magic_ChangeImage(e, -1, 5000, 1, pixel, 3), MAGIC_ERROR);
    EXPECT_EQ(Magic_ChangeImage(e, -1, 1, 1, nullptr, 3), MAGIC_ERROR);
    EXPECT_EQ(Magic_ChangeImage(0, -1, 1, 1, pixel, 3), MAGIC_ERROR);
}


TEST_F(ParticleManager, TheScaleEnlargesTheParticlesAndTheirDistancesFromTheEmitter)
{
    const HM_EMITTER e = Play("Still");
    std::vector<unsigned char> mask(4 * 2 * 3, 0);
    mask[(1 * 4 + 3) * 3 + 1] = 64; // pixel (3, 1): x 1..2, y 0..1 from the emitter
    ASSERT_EQ(Magic_ChangeImage(e, -1, 4, 2, mask.data(), 3), MAGIC_SUCCESS);
    // Gives ten particles, all at least 1 px to the right of the emitter, so a doubled distance
    // cannot be hidden by an offset of zero.
    manager.Update(1000.0);
    const auto plain = Draw(e);
    ASSERT_EQ(Magic_SetScale(e, 2.0), MAGIC_SUCCESS);
    EXPECT_EQ(Magic_GetScale(e), 2.0);
    // There is no Update between the two drawings: the scale acts on particles that already exist,
    // and the quads can be compared one by one. A centre at x = 1.5 moves to 3.
    const auto scaled = Draw(e);
    ASSERT_EQ(scaled.size(), plain.size());
    ASSERT_FALSE(scaled.empty());
    for (std::size_t i = 0; i < scaled.size(); ++i) {
        EXPECT_FLOAT_EQ(CentreX(scaled[i].quad), 2.0f * CentreX(plain[i].quad));
        EXPECT_FLOAT_EQ(CentreY(scaled[i].quad), 2.0f * CentreY(plain[i].quad));
        // The distance between opposite corners doubles too, so the particle itself grows and does
        // not merely move outwards.
        EXPECT_FLOAT_EQ(scaled[i].quad.vertex3.x - scaled[i].quad.vertex1.x,
            2.0f * (plain[i].quad.vertex3.x - plain[i].quad.vertex1.x));
    }

    EXPECT_EQ(Magic_SetScale(e, 0.0), MAGIC_ERROR);
    EXPECT_EQ(Magic_SetScale(0, 1.05), MAGIC_ERROR);
    // The refused scale of 0 leaves the earlier value in place.
    EXPECT_EQ(Magic_GetScale(e), 2.0);
}

}
