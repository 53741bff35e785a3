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
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenManager.h"
#include "core3/UpdaterList.h"
#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/PuzzlesScreen.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/support/TestPaths.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace MinigameShot {

class Fixture : public DeviceShot::Fixture {
protected:
    // The window's title for the suite (SetUpTestSuite of a suite that names its own).
    static void OpenSuite(const std::string& title)
    {
        OpenOnSampleData(title);
        Core::LoadFromFile(g_gameDatabase, (DeviceShot::kGameFolder / "gamedata.bin").wstring());
    }
    static void SetUpTestSuite() { OpenSuite("Minigames"); }
    static void TearDownTestSuite()
    {
        CloseSampleData();
        g_gameDatabase = GameDatabase();
    }
    void TearDown() override
    {
        if (pointerBefore) // the next test finds the pointer where it was
            Core::CInputManager::Instance().SetMousePosition(
                Core::Vector2(float(pointerBefore->x) + 0.5f, float(pointerBefore->y) + 0.5f));
        selection = {};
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
    // The selection opened with the type unlocked (kept in selection, its frame kept when asked for),
    // the level picked, the minigame screen run for settlePasses passes; empty when the screen did not
    // come.
    Core::THolder<CMiniGameScreen> Open(
        int type, int level, DeviceShot::Frame& shot, DeviceShot::Frame* selectionShot = nullptr, int settlePasses = 30)
    {
        PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
        profile.minigames = { { type, 0 } };
        profile.puzzleTokens = 1;
        selection = Core::UI::CScreenBase::Create(Core::MakeFactory<CPuzzlesScreen>()).Cast<CPuzzlesScreen>();
        if (!selection)
            return {};
        DeviceShot::Frame first;
        for (int i = 0; i < 5; ++i)
            first = Pass();
        if (selectionShot)
            *selectionShot = first;
        selection->StartMinigame(type, level);
        Core::THolder<CMiniGameScreen> game;
        for (int i = 0; i < 60 && !game; ++i) {
            Pass();
            for (const Core::THolder<Core::UI::CScreenBase>& screen : Core::UI::CScreenManager::Instance().GetScreens())
                if (const Core::THolder<CMiniGameScreen> found = screen.Cast<CMiniGameScreen>())
                    game = found;
        }
        for (int i = 0; game && i < settlePasses; ++i)
            shot = Pass();
        return game;
    }
    // The pointer put on a point of the design screen (origin at its top left corner); put back when the
    // test ends.
    void PointAt(Core::Vector2 at, float pixelsPerUnit)
    {
        if (!pointerBefore)
            pointerBefore = sf::Mouse::getPosition(*Window());
        Core::CInputManager::Instance().SetMousePosition(
            Core::Vector2(std::floor(at.x * pixelsPerUnit) + 0.5f, std::floor(at.y * pixelsPerUnit) + 0.5f));
    }
    // The pointer put on a design point (origin at the design centre) and pressed and let go there through
    // the input manager, with a pass for each; the frame after the release.
    DeviceShot::Frame ClickDesign(Core::Vector2 at, float pixelsPerUnit)
    {
        PointAt(Core::Vector2(at.x + 840.0f, at.y + 525.0f), pixelsPerUnit);
        Pass();
        LeftButton(sf::Event::MouseButtonPressed);
        return LeftButton(sf::Event::MouseButtonReleased);
    }
    // The left button pressed or let go where the pointer is, through the input manager, with a pass;
    // the frame after it.
    static DeviceShot::Frame LeftButton(sf::Event::EventType type)
    {
        sf::Event event;
        event.type = type;
        event.mouseButton.button = sf::Mouse::Left;
        Core::CInputManager::Instance().BeginFrame();
        Core::CInputManager::Instance().HandleEvent(event);
        Core::CUpdaterList::Instance().Update(0.02f);
        Core::UI::CScreenManager::Instance().Update(0.02f);
        return Pass(0.0f);
    }
    // The pointer glides from where it is to a design point (origin at the design centre) in steps of
    // about ten units, a pass for each, as a hand moves it.
    void GlideTo(Core::Vector2 to, float pixelsPerUnit = DeviceShot::kPixelsPerUnit)
    {
        const Core::Vector2 target(to.x + 840.0f, to.y + 525.0f);
        if (!hand) {
            const sf::Vector2i now = sf::Mouse::getPosition(*Window());
            hand = Core::Vector2(float(now.x) / pixelsPerUnit, float(now.y) / pixelsPerUnit);
        }
        const Core::Vector2 from = *hand;
        const int steps = std::max(1, int(std::hypot(target.x - from.x, target.y - from.y) / 10.0f));
        for (int i = 1; i <= steps; ++i) {
            const float k = float(i) / float(steps);
            PointAt(Core::Vector2(from.x + (target.x - from.x) * k, from.y + (target.y - from.y) * k), pixelsPerUnit);
            Pass(0.02f);
        }
        hand = target;
    }
    // Glides there and clicks (ClickDesign); the frame after the release.
    DeviceShot::Frame GlideAndClick(Core::Vector2 at, float pixelsPerUnit = DeviceShot::kPixelsPerUnit)
    {
        GlideTo(at, pixelsPerUnit);
        return ClickDesign(at, pixelsPerUnit);
    }
    static void Save(const DeviceShot::Frame& shot, const std::string& name)
    {
        DeviceShot::SavePng(shot, MD3_SCREENSHOT_DIR, name);
    }
    // The colour distance of two pixels.
    static int Difference(const std::uint8_t* a, const std::uint8_t* b)
    {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }
    // The mean colour (red, green, blue) of an area of a frame.
    static std::array<long, 3> MeanColour(const DeviceShot::Frame& frame, const DeviceShot::Area& r)
    {
        long sum[3] = { 0, 0, 0 };
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                for (int k = 0; k < 3; ++k)
                    sum[k] += frame.At(x, y)[k];
        const long n = r.Size();
        return { sum[0] / n, sum[1] / n, sum[2] / n };
    }
    // Pixels of the area that pass the test (a predicate on a pixel's red, green, blue, alpha).
    template <typename Test>
    static int CountPixels(const DeviceShot::Frame& frame, const DeviceShot::Area& area, Test test)
    {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                n += test(frame.At(x, y)) ? 1 : 0;
        return n;
    }
    // Pixels that differ clearly (by more than the threshold) between two equal-sized areas of a frame.
    static int Differing(const DeviceShot::Frame& frame, const DeviceShot::Area& a, const DeviceShot::Area& b, int threshold = 24)
    {
        int differing = 0;
        for (int y = 0; y < a.bottom - a.top; ++y)
            for (int x = 0; x < a.right - a.left; ++x)
                if (Difference(frame.At(a.left + x, a.top + y), frame.At(b.left + x, b.top + y)) > threshold)
                    ++differing;
        return differing;
    }
    // Window pixels of two equal design squares (centred on container points) that differ clearly.
    static int DifferentPixels(const DeviceShot::Frame& shot, Core::Vector2 a, Core::Vector2 b, float size)
    {
        return Differing(shot, DeviceShot::Area::Centred(a.x, a.y, size, size), DeviceShot::Area::Centred(b.x, b.y, size, size), 60);
    }

    Core::THolder<CPuzzlesScreen> selection;
    std::optional<sf::Vector2i> pointerBefore;
    // Where GlideTo left the pointer (design units, origin at the top left corner).
    std::optional<Core::Vector2> hand;
};

} // namespace MinigameShot
