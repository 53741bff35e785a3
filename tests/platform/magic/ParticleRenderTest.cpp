/*
 * Checks how images from loaded effects are packed into atlases and how emitters are turned into
 * textured quads. Each test writes pictures and effect files to a temporary directory, loads them
 * through the manager, and calls RefreshAtlas while a recording device is current. The device, its
 * atlases and the test share one log, which is then compared with the expected calls. Order
 * matters: images wait until a device exists, and an emitter has to be loaded before it can be
 * copied.
 */
#include "MagicTestSupport.h"
#include "core3/MathTypes.h"
#include "platform/magic/MP_Emitter.h"
#include "platform/magic/MP_Manager.h"
#include "platform/magic/Magic.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using MagicTest::Log;
using MagicTest::RecordingDevice;

class ParticleRender : public ::testing::Test {
protected:
    void SetUp() override { manager.SetRandomSeed(3); }

    // The name serves both as file name and as emitter name, so Load and Copy can be given the
    // same string.
    void Effect(const std::string& name, const std::string& particles)
    {
        dir.Write(name + ".ptc",
            "<effect><emitter name=\"" + name + "\" duration=\"1000\">" + particles + "</emitter></effect>");
    }
    // Gives 0 when the effect is refused, for example because a picture does not fit into an
    // atlas.
    HM_FILE Load(const std::string& name)
    {
        return manager.LoadEmittersFromFile(dir.Path(name + ".ptc").c_str());
    }
    // The named emitter must have been loaded: the result of the lookup is used without a check.
    // Tests play the copy, not the loaded original.
    HM_EMITTER Copy(const std::string& name)
    {
        return manager.DuplicateEmitter(manager.GetEmitterByName(name.c_str())->GetEmitter());
    }

    MagicTest::TempDir dir;
    // Declared before manager and so destroyed after it, which lets calls made during the
    // manager's destruction still be logged.
    Log log;
    MP_Manager manager;
    sf::RenderTarget target;
    Core::Matrix3 world;
};

TEST_F(ParticleRender, AtlasesAreCreatedThroughTheCurrentDeviceAndFilledWithEachImageOnce)
{
    dir.WritePng("a.png", 8, 8);
    dir.WritePng("b.png", 16, 4);
    Effect("A", "<particles image=\"a.png\"/><particles image=\"b.png\"/>");
    Effect("B", "<particles image=\"b.png\"/>");
    ASSERT_NE(Load("A"), 0);
    ASSERT_NE(Load("B"), 0);

    // Without a device the images wait.
    manager.RefreshAtlas();
    EXPECT_EQ(manager.GetAtlasCount(), 0);

    RecordingDevice device(log);
    EXPECT_EQ(MP_Device::GetCurrent(), &device);
    manager.RefreshAtlas();
    // Three image references but two loads: both effects name b.png, which is placed once.
    EXPECT_EQ(log.calls, (std::vector<std::string> { "new atlas 1024x1024", "load 0", "load 0" }));
    ASSERT_EQ(log.loads.size(), 2u);
    EXPECT_EQ(log.loads[0].type, MAGIC_CHANGE_ATLAS_LOAD);
    EXPECT_EQ(log.loads[0].x, 0);
    EXPECT_EQ(log.loads[0].y, 0);
    EXPECT_EQ(log.loads[0].width, 8);
    EXPECT_EQ(log.loads[0].height, 8);
    EXPECT_EQ(log.loadedData[0], MagicTest::PngBytes(8, 8)) << "the atlas gets the encoded picture";
    // The first picture takes columns 0 to 7 and one column stays free, so the second starts at 8
    // + 1 = 9.
    EXPECT_EQ(log.loads[1].x, 9) << "one pixel apart";
    EXPECT_EQ(log.loads[1].y, 0);
    EXPECT_EQ(log.loads[1].width, 16);
    EXPECT_EQ(log.loads[1].height, 4);
    EXPECT_EQ(log.loadedData[1], MagicTest::PngBytes(16, 4));

    // Nothing more to do: the shared image of "B" is already in place.
    log.calls.clear();
    manager.CloseFiles();
    EXPECT_TRUE(log.calls.empty());
    manager.Destroy();
}

TEST_F(ParticleRender, ImagesThatDoNotFitStartANewAtlasOfTheConfiguredSize)
{
    RecordingDevice device(log);
    // Has to come before the loads, because Load already measures pictures against the 64 x 32
    // atlas: 65 pixels of width are refused there.
    manager.Initialization(0, 1, 0, 2, 64, 32, 1, 1.0f, 0.1f, false);
    // Two pictures of 40 x 20 cannot share a 64 x 32 atlas: side by side they need 80 columns,
    // stacked 40 rows.
    dir.WritePng("big.png", 40, 20);
    dir.WritePng("huge.png", 65, 8);
    Effect("Big", "<particles image=\"big.png\"/>");
    // The first image is the one "Big" already uses and is shared. The second has the same file
    // name in another directory and counts as a different image, so two atlases are needed in all.
    Effect("Second", "<particles image=\"big.png\"/><particles image=\"sub/big.png\"/>");
    dir.WritePng("sub/big.png", 40, 20);
    Effect("Huge", "<particles image=\"huge.png\"/>");
    EXPECT_EQ(Load("Huge"), 0) << "an image larger than an atlas is refused";
    ASSERT_NE(Load("Big"), 0);
    ASSERT_NE(Load("Second"), 0);
    manager.RefreshAtlas();
    EXPECT_EQ(
        log.calls, (std::vector<std::string> { "new atlas 64x32", "load 0", "new atlas 64x32", "load 1" }));
    EXPECT_EQ(manager.GetAtlasCount(), 2);

    log.calls.clear();
    manager.Destroy();
    // The device is told first, then the atlases are destroyed and deleted one after the other.
    EXPECT_EQ(log.calls,
        (std::vector<std::string> {
            "device destroy", "atlas destroy", "atlas deleted", "atlas destroy", "atlas deleted" }));
    EXPECT_EQ(log.atlasesAlive, 0);
    EXPECT_EQ(manager.GetEmitterByName("Big"), nullptr);
    EXPECT_EQ(manager.GetAtlasCount(), 0);
}

TEST_F(ParticleRender, ParticleListsGiveCornersColoursAndTextureCoordinates)
{
    RecordingDevice device(log);
    dir.WritePng("dot.png", 8, 8);
    dir.WritePng("wide.png", 16, 8);
    // One motionless particle per layer at 500 ms, living 1000 ms; looked at 250 ms later (t = 0.25).
    Effect("Two",
        "<particles image=\"dot.png\" rate=\"2\"><life min=\"1000\"/>"
        "<size><key t=\"0\" value=\"4\"/><key t=\"0.5\" value=\"8\"/></size>"
        "<color><key t=\"0\" value=\"FF0000\"/><key t=\"0.5\" value=\"0000FF\"/></color>"
        "<alpha><key t=\"0\" value=\"1\"/><key t=\"1\" value=\"0\"/></alpha></particles>"
        "<particles image=\"wide.png\" rate=\"2\" intense=\"1\"><life min=\"1000\"/></particles>");
    ASSERT_NE(Load("Two"), 0);
    manager.RefreshAtlas();
    const HM_EMITTER e = Copy("Two");
    // A position away from the origin tells world coordinates from relative ones: the lists give
    // 297 where Render gives -3.
    const MAGIC_POSITION at { 300.0f, 200.0f };
    Magic_SetEmitterPosition(e, &at);
    // The particle is 750 - 500 = 250 ms old. That is half way between the keys at 0 and 0.5, so
    // the size is 4 + 4 * 0.5 = 6 and red and blue are 0x80 each. Alpha falls over the whole life:
    // 1 - 0.25 = 0.75, and 0.75 * 255 is about 191, or 0xBF.
    manager.Update(750.0);

    // What the library hands out, in world pixels.
    MAGIC_RENDERING list;
    // The lists are walked with a cursor kept inside the library: the first call picks the
    // emitter, Magic_GetNextParticleVertexes steps through the current list until it gives null,
    // and the next-list call moves on.
    ASSERT_EQ(Magic_CreateFirstRenderedParticlesList(e, &list), MAGIC_SUCCESS);
    EXPECT_EQ(list.count, 1);
    EXPECT_EQ(list.texture_id, 0);
    EXPECT_FALSE(list.intense);
    const MAGIC_PARTICLE_VERTEXES* q = Magic_GetNextParticleVertexes();
    ASSERT_NE(q, nullptr);
    // Size 6 at t = 0.25: corners ±3 around (300, 200), clockwise from the top left.
    EXPECT_FLOAT_EQ(q->vertex1.x, 297.0f);
    EXPECT_FLOAT_EQ(q->vertex1.y, 197.0f);
    EXPECT_FLOAT_EQ(q->vertex2.x, 303.0f);
    EXPECT_FLOAT_EQ(q->vertex2.y, 197.0f);
    EXPECT_FLOAT_EQ(q->vertex3.x, 303.0f);
    EXPECT_FLOAT_EQ(q->vertex3.y, 203.0f);
    EXPECT_FLOAT_EQ(q->vertex4.x, 297.0f);
    EXPECT_FLOAT_EQ(q->vertex4.y, 203.0f);
    // Half way from red to blue, alpha 0.75.
    EXPECT_EQ(q->color, 0xBF800080u);
    // The image's place in the 1024 × 1024 atlas.
    EXPECT_FLOAT_EQ(q->vertex1.u, 0.0f);
    EXPECT_FLOAT_EQ(q->vertex1.v, 0.0f);
    EXPECT_FLOAT_EQ(q->vertex3.u, 8.0f / 1024.0f);
    EXPECT_FLOAT_EQ(q->vertex3.v, 8.0f / 1024.0f);
    EXPECT_FLOAT_EQ(q->vertex2.u, 8.0f / 1024.0f);
    EXPECT_FLOAT_EQ(q->vertex4.v, 8.0f / 1024.0f);
    EXPECT_EQ(Magic_GetNextParticleVertexes(), nullptr);

    ASSERT_EQ(Magic_CreateNextRenderedParticlesList(&list), MAGIC_SUCCESS);
    EXPECT_EQ(list.count, 1);
    EXPECT_TRUE(list.intense);
    q = Magic_GetNextParticleVertexes();
    ASSERT_NE(q, nullptr);
    // Default size: the image's width, keeping its 2:1 shape; default colour opaque white.
    EXPECT_FLOAT_EQ(q->vertex3.x - q->vertex1.x, 16.0f);
    EXPECT_FLOAT_EQ(q->vertex3.y - q->vertex1.y, 8.0f);
    EXPECT_EQ(q->color, 0xFFFFFFFFu);
    // The wide picture lies to the right of the 8 pixel one, after the free column.
    EXPECT_FLOAT_EQ(q->vertex1.u, 9.0f / 1024.0f);

    // Running out of lists is a success with a count of 0; an unknown emitter is an error.
    ASSERT_EQ(Magic_CreateNextRenderedParticlesList(&list), MAGIC_SUCCESS);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(Magic_GetNextParticleVertexes(), nullptr);
    EXPECT_EQ(Magic_CreateFirstRenderedParticlesList(0, &list), MAGIC_ERROR);

    // Drawn through the atlas: every list with its blend mode, quads relative to the emitter.
    manager.GetEmitter(e)->Render(target, world, 0.5f);
    // The log was not cleared, so the atlas calls from RefreshAtlas come first.
    EXPECT_EQ(log.calls,
        (std::vector<std::string> { "new atlas 1024x1024", "load 0", "load 0", "begin emitter",
            "begin list 1", "alpha", "end list", "begin list 1", "intense", "end list", "end emitter" }));
    ASSERT_EQ(log.drawn.size(), 2u);
    // The emitter's position is taken off again: 297 - 300 = -3 and 203 - 200 = 3. The opacity of
    // 0.5 is passed beside the quad and leaves its colour unchanged.
    EXPECT_FLOAT_EQ(log.drawn[0].quad.vertex1.x, -3.0f);
    EXPECT_FLOAT_EQ(log.drawn[0].quad.vertex3.y, 3.0f);
    EXPECT_EQ(log.drawn[0].quad.color, 0xBF800080u);
    EXPECT_FLOAT_EQ(log.drawn[0].opacity, 0.5f);
    EXPECT_FALSE(log.drawn[0].intense);
    EXPECT_TRUE(log.drawn[1].intense);
    manager.Destroy();
}

TEST_F(ParticleRender, NothingIsDrawnWithoutParticlesAtlasOrDevice)
{
    dir.WritePng("dot.png", 8, 8);
    Effect("Dot", "<particles image=\"dot.png\" rate=\"10\"/>");
    ASSERT_NE(Load("Dot"), 0);
    const HM_EMITTER e = Copy("Dot");
    manager.Update(500.0);

    // Particles but no atlas yet (no device): no list.
    MAGIC_RENDERING list;
    ASSERT_EQ(Magic_CreateFirstRenderedParticlesList(e, &list), MAGIC_SUCCESS);
    EXPECT_EQ(list.count, 0);
    manager.GetEmitter(e)->Render(target, world, 1.0f);

    // Held by pointer so that the test can end the device half way through; constructing it makes
    // it current.
    auto device = std::make_unique<RecordingDevice>(log);
    manager.RefreshAtlas();
    // Device and atlas are there now, so it is the stopped emitter that keeps the drawing empty.
    manager.GetEmitter(e)->SetState(MAGIC_STATE_STOP);
    manager.GetEmitter(e)->Render(target, world, 1.0f);
    EXPECT_TRUE(log.drawn.empty());

    // The emitter runs again and gets time to make particles, which leaves the removed device as
    // the reason that nothing is drawn.
    manager.GetEmitter(e)->SetState(MAGIC_STATE_UPDATE);
    manager.Update(500.0);
    device.reset();
    EXPECT_EQ(MP_Device::GetCurrent(), nullptr);
    manager.GetEmitter(e)->Render(target, world, 1.0f);
    EXPECT_TRUE(log.drawn.empty());
    manager.Destroy();
}

}
