// Screenshot tests of minigames opened from the puzzle selection on the sample data folder, in the
// device's window (needs an X display): the selection hands the level over to the minigame screen, and
// the frame is read back and kept as a PNG file in the build's screenshot folder.
#pragma once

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

#include <filesystem>
#include <string>

namespace SelectionShot {

class Fixture : public DeviceShot::Fixture {
protected:
    static void SetUpTestSuite()
    {
        OpenOnSampleData("Minigames");
        Core::LoadFromFile(g_gameDatabase, (DeviceShot::kGameFolder / "gamedata.bin").wstring());
    }
    static void TearDownTestSuite()
    {
        CloseSampleData();
        g_gameDatabase = GameDatabase();
    }
    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        DeviceShot::Fixture::TearDown();
        Core::CUpdaterList::Instance().Clear();
        CProfileManager::Instance().GetCurrentProfile() = PlayerProfile();
    }
    // One pass of the game loop with the screen transitions.
    static DeviceShot::Frame Pass(float dt = 0.05f)
    {
        GetTransitionWorker().UpdateActions(dt);
        return Step(dt);
    }
    // The selection opened with the type unlocked, the level picked, the minigame screen run for a
    // second and a half; empty when the screen did not come.
    static Core::THolder<CMiniGameScreen> Open(int type, int level, DeviceShot::Frame& shot)
    {
        PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
        profile.minigames = { { type, 0 } };
        profile.puzzleTokens = 1;
        const Core::THolder<CPuzzlesScreen> selection
            = Core::UI::CScreenBase::Create(Core::MakeFactory<CPuzzlesScreen>()).Cast<CPuzzlesScreen>();
        if (!selection)
            return {};
        for (int i = 0; i < 5; ++i)
            Pass();
        selection->StartMinigame(type, level);
        Core::THolder<CMiniGameScreen> game;
        for (int i = 0; i < 60 && !game; ++i) {
            Pass();
            for (const Core::THolder<Core::UI::CScreenBase>& screen : Core::UI::CScreenManager::Instance().GetScreens())
                if (const Core::THolder<CMiniGameScreen> found = screen.Cast<CMiniGameScreen>())
                    game = found;
        }
        for (int i = 0; game && i < 30; ++i)
            shot = Pass();
        return game;
    }
    static void Save(const DeviceShot::Frame& shot, const std::string& name)
    {
        RenderTest::Picture picture;
        picture.width = shot.width;
        picture.height = shot.height;
        picture.rgba = shot.rgba;
        for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
            picture.rgba[i] = 255;
        const std::filesystem::path folder = MD3_SCREENSHOT_DIR;
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        RenderTest::WritePng((folder / name).string(), picture);
    }
    // Window pixels of two equal design squares (centred on container points) that differ clearly.
    static int DifferentPixels(const DeviceShot::Frame& shot, Core::Vector2 a, Core::Vector2 b, float size)
    {
        const DeviceShot::Area first = DeviceShot::Area::Centred(a.x, a.y, size, size);
        const DeviceShot::Area second = DeviceShot::Area::Centred(b.x, b.y, size, size);
        int different = 0;
        for (int y = 0; y < first.bottom - first.top; ++y)
            for (int x = 0; x < first.right - first.left; ++x) {
                const std::uint8_t* p = &shot.rgba[(std::size_t(first.top + y) * shot.width + std::size_t(first.left + x)) * 4];
                const std::uint8_t* q = &shot.rgba[(std::size_t(second.top + y) * shot.width + std::size_t(second.left + x)) * 4];
                if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60)
                    ++different;
            }
        return different;
    }
};

} // namespace SelectionShot
