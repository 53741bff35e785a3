// The game's main menu on the sample data folder, drawn into the device's window and read back (needs
// an X display): the figure's tail and the ripple buttons move by the deform animations of the game
// database, so two frames a moment apart differ where they are. Both frames are kept as PNG files in the
// build's screenshot folder.

#include "anims/images/ImageCatalogue.h"
#include "anims/menus/MenuButtonPlay.h"
#include "app/GameDatabase.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/DataStream.h"
#include "core3/DeformGrid.h"
#include "core3/Device.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "core3/UpdaterList.h"
#include "core3/WaveAnimation.h"
#include "platform/d3d9/D3D9Ext.h"
#include "screens/MainMenuScreen.h"
#include "screens/RippleButton.h"
#include "sfgfx/Device.h"
#include "sfgfx/RenderWindow.h"
#include "tests/core3/RenderTestHelpers.h"
#include "tests/platform/d3d9/GlDriverPin.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Core::THolder;

const std::filesystem::path kGameFolder = MD3_GAME_DIR;

// The design area (1680 x 1050) fills the 1280 x 800 window.
constexpr float kPixelsPerUnit = 1280.0f / 1680.0f;

Core::CDeviceSettings Settings()
{
    Core::CDeviceSettings s;
    s.title = "Main menu";
    s.designSize = { 1680, 1050 };
    s.narrowWindowSize = { 1024, 768 };
    s.wideLogicalSize = { 1680, 1050 };
    s.narrowLogicalSize = { 1400, 1050 };
    return s;
}

struct Frame {
    std::vector<std::uint8_t> rgba;
    unsigned width = 0, height = 0;
};

// A rectangle of the window, in window pixels, from a rectangle of the design area.
struct Area {
    int left, top, right, bottom;

    static Area FromDesign(float left, float top, float right, float bottom)
    {
        return { int(left * kPixelsPerUnit), int(top * kPixelsPerUnit), int(right * kPixelsPerUnit),
            int(bottom * kPixelsPerUnit) };
    }
};

void Save(const Frame& frame, const std::string& name)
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

// Pixels of the area that differ clearly between two frames.
int ChangedPixels(const Frame& a, const Frame& b, const Area& area)
{
    int changed = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const std::size_t i = (std::size_t(y) * a.width + std::size_t(x)) * 4;
            if (std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1])
                    + std::abs(a.rgba[i + 2] - b.rgba[i + 2])
                > 24)
                ++changed;
        }
    return changed;
}

// The design rectangle of a drawable that spans size around the point at of the menu screen, whose
// origin is the design centre.
Area DesignAreaOf(const Core::Vector2& at, const Core::Vector2& size)
{
    const float x = 840.0f + at.x, y = 525.0f + at.y;
    return Area::FromDesign(x - std::fabs(size.x) / 2, y - std::fabs(size.y) / 2, x + std::fabs(size.x) / 2,
        y + std::fabs(size.y) / 2);
}

class MainMenuScreenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_previous = std::filesystem::current_path();
        std::filesystem::current_path(kGameFolder);
        Core::LoadTextTable("");
        Core::LoadFromFile(g_gameDatabase, (kGameFolder / "gamedata.bin").wstring());
        InitImageCatalogue();
        if (!std::getenv("DISPLAY"))
            return;
        testsupport::pinGlDriver();
        void* probe = RenderTest::OpenDisplayWhenReady();
        Core::CDevice::Instance().Init(Settings(), false);
        RenderTest::CloseDisplay(probe);
    }

    static void TearDownTestSuite()
    {
        Core::CDevice::Instance().Shutdown();
        Core::CDevice::Instance().SetView(sf::View());
        g_gameDatabase = GameDatabase();
        std::filesystem::current_path(s_previous);
    }

    void SetUp() override
    {
        if (!Window())
            FAIL() << "the device window did not open (is DISPLAY set?)";
        Core::CDevice::Instance().SetClearColor(sf::Color(0, 0, 0));
        CProfileManager::Instance().GetCurrentProfile().name = L"Ann"; // a returning player: no dialog
    }

    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        Core::UI::CScreenManager::Instance().CloseAllScreens();
        CProfileManager::Instance().GetCurrentProfile().name.clear();
    }

    static sf::RenderWindow* Window() { return Core::CDevice::Instance().GetWindow(); }

    // One pass of the game loop, then the frame drawn and read back.
    static Frame Step(float dt)
    {
        Core::CInputManager::Instance().BeginFrame();
        Core::CUpdaterList::Instance().Update(dt);
        Core::UI::CScreenManager::Instance().Update(dt);
        Window()->activate();
        Core::CDevice::Instance().ApplyView(*Window());
        Core::CDevice::Instance().DrawFrame(*Window());
        Window()->display();
        Frame f;
        d3d9ext::readBackBuffer(sf::priv::deviceState().device, f.rgba, f.width, f.height);
        return f;
    }

    inline static std::filesystem::path s_previous;
};

TEST_F(MainMenuScreenshot, TheTailAndTheRippleButtonsMoveByTheirDeformAnimations)
{
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    const THolder<CMainMenuScreen> menu
        = Core::UI::CScreenBase::Create(Core::MakeFactory<CMainMenuScreen>()).Cast<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    // Only the figure's grids and the buttons' ripples may move: the waves and the bubbles keep still.
    for (const auto& wave : menu->GetWaves()) {
        if (wave)
            wave->SetVisible(false);
    }
    for (const auto& place : menu->GetBubblePlaces())
        place->SetVisible(false);

    const THolder<CDeformGrid> tail = menu->GetDeformGrids()[1];
    ASSERT_TRUE(tail);
    ASSERT_TRUE(tail->GetMesh()) << "the tail grid has frames from the game database";
    EXPECT_GT(tail->GetColumns(), 2);
    const Area tailArea = DesignAreaOf(tail->GetPosition(), tail->GetScale());
    const THolder<CRippleButton> play = menu->GetButtonPlay();
    ASSERT_TRUE(play->GetSharpMesh());
    const Area playArea = DesignAreaOf(play->GetPosition(), play->GetSharpMesh()->GetScale());

    for (int i = 0; i < 10; ++i)
        Step(0.05f);
    const Frame first = Step(0.05f);
    const Frame later = Step(0.4f);
    Save(first, "mainmenu-motion-1.png");
    Save(later, "mainmenu-motion-2.png");

    // The tail is drawn at its picture's size (the grid does not collapse to a point) ...
    tail->SetVisible(false);
    const Frame withoutTail = Step(0.0f);
    tail->SetVisible(true);
    const int tailPixels = (tailArea.right - tailArea.left) * (tailArea.bottom - tailArea.top);
    EXPECT_GT(ChangedPixels(later, withoutTail, tailArea), tailPixels / 3) << "the tail is not drawn";
    // ... and sways: a good part of it moved in 0.4 s.
    EXPECT_GT(ChangedPixels(first, later, tailArea), tailPixels / 20) << "the tail keeps still";

    // The caption of Play ripples.
    EXPECT_GT(ChangedPixels(first, later, playArea), 50) << "the ripple keeps still";
}

} // namespace
