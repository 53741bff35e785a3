// Videos encoded by the test, played through video sprites into the device's window and read back:
// the frames in order, the first picture of a paused video, transparent layouts blended by their mask,
// and files that can't be played.

#include "MediaTestHelpers.h"
#include "RenderWindowFixture.h"
#include "core3/Scene.h"
#include "core3/TextureResource.h"
#include "core3/UpdaterList.h"
#include "core3/Video.h"
#include "platform/theora/TheoraPlayer.h"
#include "tests/platform/d3d9/GlDriverPin.h"

#include <chrono>
#include <thread>

using namespace Core;
using namespace RenderTest;

namespace {

// Grey differs from each clip colour and from black, so a sprite that draws nothing, draws black
// or blends can be told apart.
const sf::Color kVideoBackground(100, 100, 100);
constexpr TheoraWriter::Rgb kRed { 255, 0, 0 };
constexpr TheoraWriter::Rgb kGreen { 0, 255, 0 };
constexpr TheoraWriter::Rgb kBlue { 0, 0, 255 };
// Colours survive the codec within this much.
constexpr int kCodecTolerance = 12;

class VideoRenderTest : public SceneWindowSuite {
protected:
    static void SetUpTestSuite()
    {
        // The driver is pinned before the suite opens its window. The manager comes last and is
        // shared by the tests of the suite, hence the static pointer.
        testsupport::pinGlDriver();
        DeviceWindowSuite::SetUpTestSuite();
        s_manager = new TheoraVideoManager(2);
    }

    static void TearDownTestSuite()
    {
        // The reverse of the set-up: players leave the list first, then the manager goes, then the
        // window.
        CUpdaterList::Instance().Clear();
        delete s_manager;
        s_manager = nullptr;
        DeviceWindowSuite::TearDownTestSuite();
    }

    THolder<CVideo> Video(const std::string& file, int layout, float x, float y)
    {
        THolder<CVideo> video = CVideo::Create(file);
        video->GetPlayer()->SetFrameLayout(layout);
        video->SetPosition(x, y);
        // The size is set by hand, so each test samples the same spot whatever the dimensions of
        // its clip.
        video->SetScale(100, 100);
        video->SetScene(scene);
        return video;
    }

    // Draws the scene anew on each call, so the pixel reflects the updates made since the last
    // one.
    sf::Color Frame(unsigned x, unsigned y) { return DrawFrame(*scene, kVideoBackground).At(x, y); }

    inline static TheoraVideoManager* s_manager = nullptr;
};

sf::Color Colour(TheoraWriter::Rgb c) { return sf::Color(c.r, c.g, c.b); }

} // namespace

TEST_F(VideoRenderTest, FramesAreDrawnOneAfterTheOtherFromAStillFirstPicture)
{
    WriteBytes(s_folder->File("rgb.ogv"), MediaTest::SolidVideo({ kRed, kGreen, kBlue }, 64, 32, 10));
    THolder<CVideo> video = Video("rgb.ogv", 0, 300, 200);
    THolder<CVideoPlayer> player = video->GetPlayer();
    ASSERT_NE(player->GetClip(), nullptr);

    // As the callers show a still picture: first frame, then pause.
    player->ShowFirstFrame();
    player->Pause();
    // 0.3 s of updates pass in total, and the picture must not move on while the player is paused.
    for (int i = 0; i < 3; ++i) {
        CUpdaterList::Instance().Update(0.1f);
        EXPECT_TRUE(Near(Frame(300, 200), Colour(kRed), kCodecTolerance)) << "paused on the first picture";
    }

    // Playing: every frame reaches the screen, in order.
    player->Play();
    // Red is already on the screen from the first picture, so it is entered by hand.
    std::vector<sf::Color> seen { Colour(kRed) };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The clip pauses itself at its end, which normally ends the loop. The deadline stops a clip
    // that hangs, and the assertion after the loop tells the two apart.
    while (!player->GetClip()->isPaused() && std::chrono::steady_clock::now() < deadline) {
        CUpdaterList::Instance().Update(1.0f / 30.0f);
        const sf::Color now = Frame(300, 200);
        // A colour is added only when it differs from the last one, so a frame drawn many times
        // counts once. Exactly three entries then mean that no frame was skipped and none was torn
        // or mixed.
        if (!Near(now, seen.back(), kCodecTolerance))
            seen.push_back(now);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(player->GetClip()->isPaused()) << "the clip reached its end";
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(Near(seen[1], Colour(kGreen), kCodecTolerance));
    EXPECT_TRUE(Near(seen[2], Colour(kBlue), kCodecTolerance));
    EXPECT_TRUE(Near(Frame(300, 200), Colour(kBlue), kCodecTolerance)) << "stays on its last picture";
    // A sprite of 100 by 100 at (300, 200) doesn't cover this point.
    EXPECT_TRUE(Near(Frame(400, 300), kVideoBackground)) << "the sprite's size is the caller's";
    video->Remove(false);
}

TEST_F(VideoRenderTest, TransparentLayoutsBlendByTheirMask)
{
    // Each layout is tried with an opaque, a half transparent and an empty mask.
    const struct {
        int layout;
        unsigned char mask;
    } cases[] = { { 1, 255 }, { 1, 128 }, { 1, 0 }, { 2, 255 }, { 2, 128 }, { 2, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE("layout " + std::to_string(c.layout) + " mask " + std::to_string(c.mask));
        // Sheets are found by file name, so each case gets a name of its own.
        const std::string file = "masked" + std::to_string(c.layout) + "_" + std::to_string(c.mask) + ".ogv";
        WriteBytes(s_folder->File(file), MediaTest::MaskedVideo(kRed, c.mask, 32, 32, c.layout));
        THolder<CVideo> video = Video(file, c.layout, 300, 200);
        ASSERT_NE(video->GetPlayer()->GetClip(), nullptr);
        video->GetPlayer()->ShowFirstFrame();
        video->GetPlayer()->Pause();
        const float a = c.mask / 255.0f;
        // Plain alpha blending over the grey. Mask 128 gives a = 0.502, so red is 128 + 49.8 and
        // green and blue are 49.8, truncated to (177, 49, 49). Mask 255 leaves pure red and mask 0
        // the background.
        const sf::Color expected(
            sf::Uint8(255 * a + 100 * (1 - a)), sf::Uint8(100 * (1 - a)), sf::Uint8(100 * (1 - a)));
        EXPECT_TRUE(Near(Frame(300, 200), expected, kCodecTolerance));
        // The picture is half the frame: the mask half is never drawn.
        EXPECT_EQ(video->GetPlayer()->GetTexture()->GetWidth(), 32);
        EXPECT_EQ(video->GetPlayer()->GetTexture()->GetHeight(), 32);
        // Otherwise this sprite would stay in the scene at the point where the next case is
        // measured.
        video->Remove(false);
    }
}

TEST_F(VideoRenderTest, AVideoThatCantBePlayedIsLoggedAndDrawsNothing)
{
    std::vector<unsigned char> damaged = MediaTest::SolidVideo({ kRed, kGreen }, 64, 32);
    damaged.resize(damaged.size() / 4);
    WriteBytes(s_folder->File("damaged.ogv"), damaged);
    // The capture has to exist before the video is created, because opening the file is what logs
    // the failure.
    RenderTest::LogCapture log;
    THolder<CVideo> video = Video("damaged.ogv", 1, 300, 200);
    video->GetPlayer()->ShowFirstFrame();
    CUpdaterList::Instance().Update(0.1f);
    // The sprite has a size and is part of the scene but has no picture, so the background must
    // show through.
    EXPECT_TRUE(Near(Frame(300, 200), kVideoBackground));
    EXPECT_NE(log.Text().find("damaged.ogv"), std::string::npos);
    video->Remove(false);
}
