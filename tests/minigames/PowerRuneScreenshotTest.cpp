// Power and Rune Matching opened from the puzzle selection on the sample data folder, drawn into the
// device's window and read back (needs an X display). The frames are kept as PNG files in the build's
// screenshot folder.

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
#include "minigames/power/PowerCore.h"
#include "minigames/rune_matching/RuneMatchingCore.h"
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

const std::filesystem::path kPowerRuneGameFolder = MD3_GAME_DIR;

struct PowerRuneShot {
    std::vector<std::uint8_t> rgba;
    unsigned width = 0, height = 0;
    const std::uint8_t* At(int x, int y) const { return &rgba[(std::size_t(y) * width + std::size_t(x)) * 4]; }
};

class PowerRuneScreenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_previous = std::filesystem::current_path();
        std::filesystem::current_path(kPowerRuneGameFolder);
        Core::LoadTextTable("");
        Core::LoadFromFile(g_gameDatabase, (kPowerRuneGameFolder / "gamedata.bin").wstring());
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
    static PowerRuneShot Step(float dt)
    {
        Core::CInputManager::Instance().BeginFrame();
        Core::CUpdaterList::Instance().Update(dt);
        Core::UI::CScreenManager::Instance().Update(dt);
        GetTransitionWorker().UpdateActions(dt);
        Window()->activate();
        Core::CDevice::Instance().ApplyView(*Window());
        Core::CDevice::Instance().DrawFrame(*Window());
        Window()->display();
        PowerRuneShot f;
        d3d9ext::readBackBuffer(sf::priv::deviceState().device, f.rgba, f.width, f.height);
        return f;
    }
    static void Save(const PowerRuneShot& shot, const std::string& name)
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
    // Opens the level from the puzzle selection and draws a second of it.
    static PowerRuneShot OpenAndDraw(int type, THolder<CMiniGameScreen>& game)
    {
        PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
        profile.minigames = { { type, 0 } };
        profile.puzzleTokens = 1;
        const THolder<CPuzzlesScreen> selection
            = Core::UI::CScreenBase::Create(Core::MakeFactory<CPuzzlesScreen>()).Cast<CPuzzlesScreen>();
        PowerRuneShot shot;
        if (!selection)
            return shot;
        for (int i = 0; i < 5; ++i)
            Step(0.05f);
        selection->StartMinigame(type, 0);
        for (int i = 0; i < 60 && !game; ++i) {
            Step(0.05f);
            for (const THolder<Core::UI::CScreenBase>& screen : Core::UI::CScreenManager::Instance().GetScreens())
                if (const THolder<CMiniGameScreen> found = screen.Cast<CMiniGameScreen>())
                    game = found;
        }
        for (int i = 0; i < 30; ++i)
            shot = Step(0.05f);
        return shot;
    }
    static int Difference(const std::uint8_t* a, const std::uint8_t* b)
    {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }
    inline static std::filesystem::path s_previous;
};

TEST_F(PowerRuneScreenshot, PowerOpensFromThePuzzleSelection)
{
    ASSERT_TRUE(Window()) << "the device window did not open (is DISPLAY set?)";
    THolder<CMiniGameScreen> game;
    const PowerRuneShot shot = OpenAndDraw(CPowerCore::kType, game);
    ASSERT_TRUE(game);
    const THolder<CPowerCore> core = game->GetCore().Cast<CPowerCore>();
    ASSERT_TRUE(core);
    Save(shot, "minigames-power.png");
    ASSERT_GT(shot.width, 0u);
    // The start item's cell and an empty board cell look different.
    const float scale = float(shot.width) / 1680.0f;
    const auto pixel = [&](Core::Vector2 at, float dy) {
        return shot.At(int((at.x + 840.0f) * scale), int((at.y + dy + 525.0f) * scale));
    };
    const THolder<CPowerItem> start = core->GetStartItem();
    EXPECT_GT(Difference(pixel(core->BoardCellCentre(start->m_x, start->m_y), -8.0f), pixel(core->BoardCellCentre(6, 1), 0.0f)), 12)
        << "the board's items are not drawn";
}

TEST_F(PowerRuneScreenshot, RuneMatchingOpensFromThePuzzleSelection)
{
    ASSERT_TRUE(Window()) << "the device window did not open (is DISPLAY set?)";
    THolder<CMiniGameScreen> game;
    const PowerRuneShot shot = OpenAndDraw(CRuneMatchingCore::kType, game);
    ASSERT_TRUE(game);
    const THolder<CRuneMatchingCore> core = game->GetCore().Cast<CRuneMatchingCore>();
    ASSERT_TRUE(core);
    Save(shot, "minigames-rune-matching.png");
    ASSERT_GT(shot.width, 0u);
    // A feeder rune's half and the empty board beside the feeders look different.
    const float scale = float(shot.width) / 1680.0f;
    const auto pixel = [&](Core::Vector2 at, float dx) {
        return shot.At(int((at.x + dx + 840.0f) * scale), int((at.y + 525.0f) * scale));
    };
    const Core::Vector2 feeder = core->GetFeederSlots()[0]->GetPosition();
    EXPECT_GT(Difference(pixel(feeder, -90.0f), pixel(feeder, -200.0f)), 12)
        << "the feeder runes are not drawn";
}

} // namespace
