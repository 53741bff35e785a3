// Corner Block opened from the puzzle selection on the sample data folder, drawn into the device's
// window and read back (needs an X display): the board of level 1 shows its jellyfish over the
// background, and the net meter stands full at its side. The frame is kept in the build's screenshot
// folder.

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "minigames/corner_block/CornerBlockCore.h"
#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/PuzzlesScreen.h"
#include "tests/core3/DeviceScreenshot.h"

#include <array>

namespace {

using Core::THolder;

class CornerBlockScreenshot : public DeviceShot::Fixture {
protected:
    static void SetUpTestSuite()
    {
        OpenOnSampleData("Corner Block");
        Core::LoadFromFile(g_gameDatabase, (DeviceShot::kGameFolder / "gamedata.bin").wstring());
    }
    static void TearDownTestSuite()
    {
        g_gameDatabase = GameDatabase();
        CloseSampleData();
    }
    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        DeviceShot::Fixture::TearDown();
        Core::CUpdaterList::Instance().Clear();
        CProfileManager::Instance().GetCurrentProfile() = PlayerProfile();
    }
    static DeviceShot::Frame Advance(int frames)
    {
        DeviceShot::Frame f;
        for (int i = 0; i < frames; ++i) {
            f = Step();
            GetTransitionWorker().UpdateActions(0.05f);
        }
        return f;
    }
};

TEST_F(CornerBlockScreenshot, LevelOneOpensFromThePuzzleSelection)
{
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    profile.minigames = { { CCornerBlockCore::kType, 0 } };
    profile.puzzleTokens = 1;
    const THolder<CPuzzlesScreen> selection
        = Core::UI::CScreenBase::Create(Core::MakeFactory<CPuzzlesScreen>()).Cast<CPuzzlesScreen>();
    ASSERT_TRUE(selection);
    Advance(5);
    selection->StartMinigame(CCornerBlockCore::kType, 0);
    THolder<CMiniGameScreen> game;
    for (int i = 0; i < 60 && !game; ++i) {
        Advance(1);
        for (const THolder<Core::UI::CScreenBase>& screen : Core::UI::CScreenManager::Instance().GetScreens())
            if (const THolder<CMiniGameScreen> found = screen.Cast<CMiniGameScreen>())
                game = found;
    }
    ASSERT_TRUE(game);
    const DeviceShot::Frame shot = Advance(30);
    RenderTest::Picture picture { shot.width, shot.height, shot.rgba };
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
        picture.rgba[i] = 255;
    std::filesystem::create_directories(MD3_SCREENSHOT_DIR);
    RenderTest::WritePng((std::filesystem::path(MD3_SCREENSHOT_DIR) / "minigames-cornerblock.png").string(), picture);
    DeviceShot::ExpectDrawn(shot, 0.9);

    // A jellyfish's cell and the background beside the board look different.
    const THolder<CCornerBlockCore> board = game->GetCore().Cast<CCornerBlockCore>();
    ASSERT_TRUE(board);
    const Core::Vector2 jelly = board->FindSlotByCell(1, 1)->GetJelly()->GetPosition();
    const auto mean = [&](const DeviceShot::Area& r) {
        long sum[3] = { 0, 0, 0 };
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                for (int k = 0; k < 3; ++k)
                    sum[k] += shot.rgba[(std::size_t(y) * shot.width + std::size_t(x)) * 4 + std::size_t(k)];
        const long n = r.Size();
        return std::array<long, 3> { sum[0] / n, sum[1] / n, sum[2] / n };
    };
    const std::array<long, 3> cell = mean(DeviceShot::Area::Centred(jelly.x, jelly.y, 40, 40));
    const std::array<long, 3> beside = mean(DeviceShot::Area::Centred(jelly.x - 350.0f, jelly.y, 40, 40));
    EXPECT_GT(std::abs(cell[0] - beside[0]) + std::abs(cell[1] - beside[1]) + std::abs(cell[2] - beside[2]), 12)
        << "the jellyfish are not drawn";
}

} // namespace
