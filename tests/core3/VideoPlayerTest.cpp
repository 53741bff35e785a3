// The video player without a display: clips opened from files encoded by the test, frame texture sizes
// per layout, the per-frame step to the end of a clip, the updater list registration, and files that
// can't be played. (Pixels are read back in VideoRenderTest.)

#include "MediaTestHelpers.h"
#include "core3/Device.h"
#include "core3/TextureResource.h"
#include "core3/UpdaterList.h"
#include "core3/Video.h"
#include "platform/theora/TheoraPlayer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace Core;

namespace {

constexpr TheoraWriter::Rgb kRed { 255, 0, 0 };
constexpr TheoraWriter::Rgb kGreen { 0, 255, 0 };
constexpr TheoraWriter::Rgb kBlue { 0, 0, 255 };

struct FinishedListener {
    void OnFinished(THolder<CVideoPlayer> p)
    {
        player = p;
        ++count;
    }
    // Keeps a reference to the player it was called with, until the test clears it.
    THolder<CVideoPlayer> player;
    int count = 0;
};

class VideoPlayerTest : public ::testing::Test {
protected:
    // Clips are opened through this manager. Without it a player is still created but has no clip,
    // which NoVideoManagerIsLoggedToo relies on.
    void SetUp() override { manager = std::make_unique<TheoraVideoManager>(2); }

    void TearDown() override
    {
        // After a failed assertion the list can still hold a player with an open clip. It lets go
        // of its players before the manager is destroyed.
        CUpdaterList::Instance().Clear();
        manager.reset();
    }

    // Steps the player like the frame loop does until pred holds (at most 3 s of real time).
    template <class Pred> bool Play(CVideoPlayer& player, Pred pred)
    {
        // A steady clock isn't moved by changes of the system time, so the limit holds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        // The condition is tested before the deadline, so one met in the last step still counts as
        // success.
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            CUpdaterList::Instance().Update(0.02f);
            // Each step advances the players by 20 ms but waits only about 1 ms, so a clip can run
            // faster than real time while other threads still get their turn.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    MediaTest::WorkFolder folder;
    std::unique_ptr<TheoraVideoManager> manager;
};

} // namespace

TEST_F(VideoPlayerTest, FrameTextureSizePerLayout)
{
    folder.WriteBytes("clip.ogv", MediaTest::SolidVideo({ kRed }, 200, 100));
    THolder<CVideoPlayer> player = CVideoPlayer::Create("clip.ogv");
    ASSERT_NE(player->GetClip(), nullptr);
    // Layout 0 shows the whole frame. Layout 1 halves the width and layout 2 the height, because
    // the other half holds the mask: 200 / 2 = 100 and 100 / 2 = 50.
    const struct {
        int layout;
        int width, height;
    } cases[] = { { 0, 200, 100 }, { 1, 100, 100 }, { 2, 200, 50 } };
    for (const auto& c : cases) {
        SCOPED_TRACE("layout " + std::to_string(c.layout));
        // Holding the old texture keeps its memory in use, so the new one can't appear at the same
        // address and pass for it.
        THolder<CTextureResource> before = player->GetTexture();
        player->SetFrameLayout(c.layout);
        THolder<CTextureResource> texture = player->GetTexture();
        ASSERT_TRUE(texture);
        EXPECT_NE(texture, before) << "a new texture every time";
        EXPECT_EQ(texture->GetWidth(), c.width);
        EXPECT_EQ(texture->GetHeight(), c.height);
        EXPECT_EQ(texture->GetHitMode(), 1);
        EXPECT_EQ(texture->GetSheet()->GetWidth(), unsigned(c.width));
        // The device finds the current sheet under the clip's file name, and a change of layout
        // replaces that entry.
        EXPECT_EQ(CDevice::Instance().FindSheet("clip.ogv"), texture->GetSheet());
    }
    THolder<CSprite> sprite = player->CreateSprite();
    EXPECT_EQ(sprite->GetTexture(), player->GetTexture());
    // The sprite takes its size from the texture of the last layout set, 200 by 50.
    EXPECT_EQ(sprite->GetScale().x, 200.0f);
    EXPECT_EQ(sprite->GetScale().y, 50.0f);
    EXPECT_EQ(sprite->GetName(), L"clip.ogv");
    player->Close();
    // Sheets stay with the device under their file name, and the other tests also use "clip.ogv".
    CDevice::Instance().UnloadAllSheets();
}

TEST_F(VideoPlayerTest, TwoPlayersOfOneFileKeepTheirOwnTextures)
{
    folder.WriteBytes("clip.ogv", MediaTest::SolidVideo({ kRed }, 64, 32));
    THolder<CVideoPlayer> a = CVideoPlayer::Create("clip.ogv");
    THolder<CVideoPlayer> b = CVideoPlayer::Create("clip.ogv");
    // Both players register a sheet under the same name. The later one takes over the name, while
    // the first keeps drawing from the sheet its texture holds: 64 / 2 = 32 wide against 32 / 2 =
    // 16 high.
    a->SetFrameLayout(1);
    b->SetFrameLayout(2);
    EXPECT_EQ(CDevice::Instance().FindSheet("clip.ogv"), b->GetTexture()->GetSheet()) << "the later one";
    EXPECT_NE(a->GetTexture()->GetSheet(), b->GetTexture()->GetSheet());
    EXPECT_EQ(a->GetTexture()->GetWidth(), 32);
    EXPECT_EQ(b->GetTexture()->GetHeight(), 16);
    a->Close();
    b->Close();
    CDevice::Instance().UnloadAllSheets();
}

TEST_F(VideoPlayerTest, ClipEndRaisesFinishedOnceAndStaysPaused)
{
    folder.WriteBytes("clip.ogv", MediaTest::SolidVideo({ kRed, kGreen, kBlue }, 32, 32, 10));
    THolder<CVideoPlayer> player = CVideoPlayer::Create("clip.ogv");
    ASSERT_NE(player->GetClip(), nullptr);
    FinishedListener listener;
    // The delegate stores the listener's plain address, so the listener must live as long as the
    // event can be raised.
    player->OnFinished += CMethodDelegate1<FinishedListener, void, THolder<CVideoPlayer>>::Create(
        &listener, &FinishedListener::OnFinished);
    ASSERT_TRUE(Play(*player, [&] { return listener.count > 0; }));
    EXPECT_EQ(listener.player, player);
    EXPECT_TRUE(player->GetClip()->isPaused());
    // Another 2 s of updates: a clip paused at its end must not report the end again.
    for (int i = 0; i < 20; ++i)
        CUpdaterList::Instance().Update(0.1f);
    EXPECT_EQ(listener.count, 1);
    // Drops the reference the callback stored before the player is closed.
    listener.player = THolder<CVideoPlayer>();
    player->Close();
    CDevice::Instance().UnloadAllSheets();
}

TEST_F(VideoPlayerTest, OpenRegistersAndCloseUnregistersOnce)
{
    folder.WriteBytes("clip.ogv", MediaTest::SolidVideo({ kRed }, 32, 32));
    // The list is shared by the whole process, so the test compares with the count it found
    // instead of a fixed number.
    const std::size_t before = CUpdaterList::Instance().GetCount();
    THolder<CVideo> video = CVideo::Create("clip.ogv");
    // This holder keeps the player alive after the video is removed, so that its closed state can
    // be examined.
    THolder<CVideoPlayer> player = video->GetPlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), before + 1);
    video->Remove(false);
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), before) << "Remove stops the updates";
    EXPECT_EQ(player->GetClip(), nullptr);
    EXPECT_FALSE(player->GetTexture());
    player->Close(); // again: harmless
    player->Update(0.1f);
    player->ShowFirstFrame();
    CDevice::Instance().UnloadAllSheets();
}

TEST_F(VideoPlayerTest, MissingOrDamagedFileIsLoggedAndThePlayerDoesNothing)
{
    std::vector<unsigned char> damaged = MediaTest::SolidVideo({ kRed, kGreen }, 32, 32);
    // Keeps a third of the bytes: the file still begins like a video but can't be opened, unlike
    // the text file, which never was one.
    damaged.resize(damaged.size() / 3);
    folder.WriteBytes("cut.ogv", damaged);
    folder.Write("text.ogv", "not a video at all");
    for (const char* file : { "missing.ogv", "cut.ogv", "text.ogv" }) {
        SCOPED_TRACE(file);
        MediaTest::LogCapture log;
        THolder<CVideo> video = CVideo::Create(file);
        THolder<CVideoPlayer> player = video->GetPlayer();
        // A player exists even when the file can't be opened, so callers can use it without
        // checking first.
        ASSERT_TRUE(player);
        EXPECT_EQ(player->GetClip(), nullptr);
        EXPECT_FALSE(player->GetTexture());
        EXPECT_NE(log.Text().find(file), std::string::npos) << log.Text();
        // With no clip there is no frame size to derive a texture from, so setting a layout must
        // not create one.
        player->SetFrameLayout(1);
        player->ShowFirstFrame();
        player->Play();
        player->Update(0.1f);
        // A null target is acceptable here because there is no frame to copy.
        player->CopyFrame(nullptr);
        EXPECT_FALSE(player->GetTexture());
        video->Remove(false);
    }
}

TEST_F(VideoPlayerTest, NoVideoManagerIsLoggedToo)
{
    // The file itself is valid, so the missing manager is the one reason left for the failure.
    manager.reset();
    folder.WriteBytes("clip.ogv", MediaTest::SolidVideo({ kRed }, 32, 32));
    MediaTest::LogCapture log;
    THolder<CVideoPlayer> player = CVideoPlayer::Create("clip.ogv");
    EXPECT_EQ(player->GetClip(), nullptr);
    EXPECT_NE(log.Text().find("clip.ogv"), std::string::npos);
    player->Close();
}
