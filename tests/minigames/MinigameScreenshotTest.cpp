// The puzzle selection and Key Board on the sample data folder, drawn into the device's window and read
// back (needs an X display): the selection hands level 1 over to the minigame screen, whose board shows
// its signs. The frames are kept as PNG files in the build's screenshot folder.

#include "anims/images/ImageCatalogue.h"
#include "app/GameDatabase.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/DataStream.h"
#include "core3/Device.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenManager.h"
#include "core3/UpdaterList.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/PuzzlesScreen.h"
#include "minigames/key_board/KeyBoardCore.h"
#include "platform/d3d9/D3D9Ext.h"
#include "sfgfx/Device.h"
#include "sfgfx/RenderWindow.h"
#include "tests/core3/RenderTestHelpers.h"
#include "tests/platform/d3d9/GlDriverPin.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Core::THolder;

const std::filesystem::path kMinigameGameFolder = MD3_GAME_DIR;

struct MinigameShot {
    std::vector<std::uint8_t> rgba;
    unsigned width = 0, height = 0;
    const std::uint8_t* At(int x, int y) const { return &rgba[(std::size_t(y) * width + std::size_t(x)) * 4]; }
};

class MinigameScreenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_previous = std::filesystem::current_path();
        std::filesystem::current_path(kMinigameGameFolder);
        Core::LoadTextTable("");
        Core::LoadFromFile(g_gameDatabase, (kMinigameGameFolder / "gamedata.bin").wstring());
        InitImageCatalogue();
        if (!std::getenv("DISPLAY"))
            return;
        testsupport::pinGlDriver();
        void* probe = RenderTest::OpenDisplayWhenReady();
        Core::CDeviceSettings s;
        s.title = "Minigames";
        s.designSize = { 1680, 1050 };
        s.narrowWindowSize = { 1024, 768 };
        s.wideLogicalSize = { 1680, 1050 };
        s.narrowLogicalSize = { 1400, 1050 };
        Core::CDevice::Instance().Init(s, false);
        RenderTest::CloseDisplay(probe);
    }
    static void TearDownTestSuite()
    {
        Core::CDevice::Instance().Shutdown();
        Core::CDevice::Instance().SetView(sf::View());
        g_gameDatabase = GameDatabase();
        std::filesystem::current_path(s_previous);
    }
    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        Core::UI::CScreenManager::Instance().CloseAllScreens();
        Core::CUpdaterList::Instance().Clear();
        CProfileManager::Instance().GetCurrentProfile() = PlayerProfile();
    }
    static sf::RenderWindow* Window() { return Core::CDevice::Instance().GetWindow(); }
    static MinigameShot Step(float dt)
    {
        Core::CInputManager::Instance().BeginFrame();
        Core::CUpdaterList::Instance().Update(dt);
        Core::UI::CScreenManager::Instance().Update(dt);
        GetTransitionWorker().UpdateActions(dt);
        Window()->activate();
        Core::CDevice::Instance().ApplyView(*Window());
        Core::CDevice::Instance().DrawFrame(*Window());
        Window()->display();
        MinigameShot f;
        d3d9ext::readBackBuffer(sf::priv::deviceState().device, f.rgba, f.width, f.height);
        return f;
    }
    static void Save(const MinigameShot& shot, const std::string& name)
    {
        const std::filesystem::path folder = MD3_SCREENSHOT_DIR;
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        RenderTest::Picture picture;
        picture.width = shot.width;
        picture.height = shot.height;
        picture.rgba = shot.rgba;
        for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
            picture.rgba[i] = 255;
        RenderTest::WritePng((folder / name).string(), picture);
    }
    inline static std::filesystem::path s_previous;
};

TEST_F(MinigameScreenshot, KeyBoardOpensFromThePuzzleSelection)
{
    ASSERT_TRUE(Window()) << "the device window did not open (is DISPLAY set?)";
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    profile.minigames = { { 9, 0 } };
    profile.puzzleTokens = 1;
    const THolder<CPuzzlesScreen> selection
        = Core::UI::CScreenBase::Create(Core::MakeFactory<CPuzzlesScreen>()).Cast<CPuzzlesScreen>();
    ASSERT_TRUE(selection);
    MinigameShot shot;
    for (int i = 0; i < 5; ++i)
        shot = Step(0.05f);
    Save(shot, "minigames-selection.png");
    selection->StartMinigame(9, 0);
    THolder<CMiniGameScreen> game;
    for (int i = 0; i < 60 && !game; ++i) {
        Step(0.05f);
        for (const THolder<Core::UI::CScreenBase>& screen : Core::UI::CScreenManager::Instance().GetScreens())
            if (const THolder<CMiniGameScreen> found = screen.Cast<CMiniGameScreen>())
                game = found;
    }
    ASSERT_TRUE(game);
    for (int i = 0; i < 30; ++i)
        shot = Step(0.05f);
    Save(shot, "minigames-keyboard.png");
    ASSERT_GT(shot.width, 0u);
    // A sign's cell and an empty cell of the first row look different.
    const float scale = float(shot.width) / 1680.0f;
    const auto pixel = [&](int column, int row) {
        const Core::Vector2 at = CKeyBoardCore::CellPosition(column, row);
        return shot.At(int((at.x + 840.0f) * scale), int((at.y + 525.0f) * scale));
    };
    const std::uint8_t* sign = pixel(1, 0);
    const std::uint8_t* empty = pixel(2, 0);
    EXPECT_GT(std::abs(sign[0] - empty[0]) + std::abs(sign[1] - empty[1]) + std::abs(sign[2] - empty[2]), 12)
        << "the board's signs are not drawn";
}

} // namespace
