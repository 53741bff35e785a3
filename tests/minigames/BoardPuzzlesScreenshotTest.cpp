// Lock, Magic Painting, Mystery Castle and Virodaraz opened from the puzzle selection on the sample data
// folder, drawn into the device's window and read back (needs an X display): each board shows its
// pieces. The frames are kept as PNG files in the build's screenshot folder.

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/PuzzlesScreen.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/support/TestPaths.h"

namespace {

using Core::THolder;

class BoardPuzzlesScreenshot : public DeviceShot::Fixture {
protected:
    static void SetUpTestSuite()
    {
        OpenOnSampleData("Board puzzles");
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
    static DeviceShot::Frame Pass(float dt = 0.05f)
    {
        GetTransitionWorker().UpdateActions(dt);
        return Step(dt);
    }
    static void Save(const DeviceShot::Frame& frame, const std::string& name)
    {
        const std::filesystem::path folder = MD3_SCREENSHOT_DIR;
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        RenderTest::Picture picture;
        picture.width = frame.width;
        picture.height = frame.height;
        picture.rgba = frame.rgba;
        for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
            picture.rgba[i] = 255;
        RenderTest::WritePng((folder / name).string(), picture);
    }
};

TEST_F(BoardPuzzlesScreenshot, EachBoardOpensFromThePuzzleSelection)
{
    const struct {
        int type;
        const char* file;
        // A part of the board where the minigame draws its pieces, relative to the design centre.
        float x, y, w, h;
    } games[] = { { 13, "minigames-lock.png", -40, -150, 700, 500 }, { 3, "minigames-magic-painting.png", -250, -200, 300, 300 },
        { 11, "minigames-mystery-castle.png", -80, -80, 600, 600 }, { 12, "minigames-virodaraz.png", -150, -300, 1000, 300 } };
    for (const auto& game : games) {
        PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
        profile = PlayerProfile();
        profile.minigames = { { game.type, 0 } };
        profile.puzzleTokens = 1;
        const THolder<CPuzzlesScreen> selection
            = Core::UI::CScreenBase::Create(Core::MakeFactory<CPuzzlesScreen>()).Cast<CPuzzlesScreen>();
        ASSERT_TRUE(selection);
        DeviceShot::Frame before;
        for (int i = 0; i < 5; ++i)
            before = Pass();
        selection->StartMinigame(game.type, 0);
        THolder<CMiniGameScreen> screen;
        for (int i = 0; i < 60 && !screen; ++i) {
            Pass();
            for (const THolder<Core::UI::CScreenBase>& open : Core::UI::CScreenManager::Instance().GetScreens())
                if (const THolder<CMiniGameScreen> found = open.Cast<CMiniGameScreen>())
                    screen = found;
        }
        ASSERT_TRUE(screen) << game.file;
        ASSERT_TRUE(screen->GetCore()) << game.file;
        DeviceShot::Frame shot;
        for (int i = 0; i < 30; ++i)
            shot = Pass();
        Save(shot, game.file);
        DeviceShot::ExpectDrawn(shot, 0.5);
        const DeviceShot::Area board = DeviceShot::Area::Centred(game.x, game.y, game.w, game.h);
        EXPECT_GT(DeviceShot::ChangedPixels(before, shot, board), board.Size() / 10) << game.file << ": the board is not drawn";
        Core::UI::CScreenManager::Instance().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        Core::CUpdaterList::Instance().Clear();
    }
}

} // namespace
