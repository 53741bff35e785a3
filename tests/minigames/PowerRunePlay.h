/*
 * Drives the real puzzle selection and minigame screens from a test by feeding pointer events and
 * letting game time pass. SetUp swaps the global level tables, resets the current profile and
 * points saving at a temporary folder; TearDown puts the tables back and leaves a plain profile. A
 * test usually calls Open, clicks or drags at positions converted by World, then uses
 * WaitForReward and Answer. Waiting rests on Step, so nothing moves on between calls.
 */
#pragma once
// A player at the minigame screen, for the Power and Rune Matching tests: the sample data's level tables,
// a fresh profile with the minigame open and two puzzle tokens, a save folder of its own, and the hands
// (moves, clicks, drags) that go through the input manager as the window's events would.

#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/PuzzlesScreen.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/menus/BlueButton.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/RedButton.h"
#include "anims/minigames/screen/MinigameResetButton.h"
#include "anims/minigames/screen/MinigameSkipButton.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/DataStream.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/UpdaterList.h"
#include "minigames/framework/MiniGameRecords.h"
#include "minigames/framework/MinigamesNumbersControl.h"
#include "minigames/menu/PuzzleScreenButton.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/support/TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace PowerRunePlay {

using Core::THolder;
using Core::Vector2;
using Core::UI::CScreenBase;

// Returns a reference, so assigning to it replaces the whole current profile in place.
inline PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

class PlayFixture : public UiTest::UiFixture {
protected:
    explicit PlayFixture(int type) : m_type(type) { }
    static void SetUpTestSuite() { InitImageCatalogue(); }

    void SetUp() override
    {
        UiTest::UiFixture::SetUp();
        Core::SetLogStream(&log);
        // Copied before the first assertion: a failed ASSERT ends SetUp early, yet TearDown still
        // runs and writes this copy back.
        savedTables = g_gameDatabase.minigameLevels;
        GameDatabase sample;
        ASSERT_TRUE(Core::LoadFromFile((std::filesystem::path(MD3_GAME_DIR) / "gamedata.bin").wstring(),
            [&](THolder<Core::IDataInputStream> stream) { return sample.Deserialize(stream); }));
        // Just the level tables are taken from the sample; the rest of the global database stays
        // as it was.
        g_gameDatabase.minigameLevels = sample.minigameLevels;
        Profile() = PlayerProfile();
        Profile().minigames = { { m_type, 0 } };
        Profile().puzzleTokens = 2;
        Profile().confirmReset = true;
        std::string pattern = (std::filesystem::temp_directory_path() / "md3-play-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and
        // pattern holds the real folder name afterwards.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        saveFolder = pattern;
        CProfileManager::Instance().SetSaveFolder(saveFolder.wstring() + L"/");
        CPuzzlesScreen::s_openedFromMainMenu = false;
    }
    void TearDown() override
    {
        Screens().CloseAllScreens();
        // Queued actions and updaters are global; left in place, they would run on in the next
        // test's frames.
        GetTransitionWorker().ClearActions();
        Core::CUpdaterList::Instance().Clear();
        CProfileManager::Instance().SetSaveFolder(L"");
        std::filesystem::remove_all(saveFolder);
        g_gameDatabase.minigameLevels = savedTables;
        Profile() = PlayerProfile();
        UiTest::UiFixture::TearDown();
        // The stream is a member of this fixture, so the global log must let go of it before the
        // fixture is destroyed.
        Core::SetLogStream(nullptr);
    }

    void Step(float dt = 0.02f)
    {
        Frame({}, dt);
        GetTransitionWorker().UpdateActions(dt);
        Core::CUpdaterList::Instance().Update(dt);
    }
    void Run(float seconds)
    {
        // The small margin absorbs float rounding: Run(0.1f) makes five steps of 0.02, where a sum
        // just under 0.1 would otherwise add a sixth.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            Step();
    }
    // Takes a screen position, as World returns it: the container's centre (0, 0) is (840, 525)
    // here.
    void MoveToWorld(Vector2 at)
    {
        MoveTo(at.x, at.y);
        Step();
    }
    void ClickAt(Vector2 at, sf::Mouse::Button button = sf::Mouse::Left)
    {
        MoveToWorld(at);
        Step();
        // Press and release go in separate frames, after two frames with the pointer already in
        // place.
        Frame({ UiTest::Press(button) });
        Frame({ UiTest::Release(button) });
        Run(0.3f);
    }
    void ClickOn(const THolder<Core::CComponent>& component) { ClickAt(component->LocalToGlobal(Vector2(0, 0))); }
    // Press, hold, move there (what was taken follows) and let go.
    void DragTo(Vector2 from, Vector2 to)
    {
        MoveToWorld(from);
        Frame({ UiTest::Press() });
        Run(0.3f);
        // Stops halfway for one frame, so a drag from (100, 100) to (300, 200) passes through
        // (200, 150) instead of jumping.
        MoveToWorld(Vector2((from.x + to.x) / 2, (from.y + to.y) / 2));
        MoveToWorld(to);
        Step();
        Frame({ UiTest::Release() });
        Run(0.1f);
    }
    template <class T> THolder<T> OnStack() const
    {
        for (const THolder<CScreenBase>& screen : Screens().GetScreens())
            if (const THolder<T> found = screen.Cast<T>())
                return found;
        return {};
    }
    template <class T> THolder<T> RunUntil(float seconds)
    {
        // Checks before stepping, so a screen already on the stack costs no time; after the time
        // limit the result is empty.
        for (float t = 0; t < seconds && !OnStack<T>(); t += 0.02f)
            Step();
        return OnStack<T>();
    }
    // From the puzzle selection: hovers the minigame's shell and clicks the level's button.
    THolder<CMiniGameScreen> Open(int level)
    {
        const THolder<CPuzzlesScreen> selection
            = CScreenBase::Create(Core::MakeFactory<CPuzzlesScreen>()).Cast<CPuzzlesScreen>();
        Run(0.1f);
        const auto found = selection->GetButtons().find("Minigame" + std::to_string(m_type) + "Btn");
        // ASSERT cannot be used in a function that returns a value, hence the EXPECT followed by
        // an explicit return.
        EXPECT_NE(found, selection->GetButtons().end());
        if (found == selection->GetButtons().end())
            return {};
        const Vector2 at = found->second->LocalToGlobal(Vector2(0, 0));
        MoveTo(at.x, at.y);
        Run(0.4f);
        const THolder<CMinigamesNumbersControl> ring = selection->GetRing(m_type);
        // Levels count from zero. A negative level turns into a huge size_t and is refused here
        // too.
        if (!ring || static_cast<std::size_t>(level) >= ring->GetLevelButtons().size())
            return {};
        ClickOn(ring->GetLevelButtons()[static_cast<std::size_t>(level)]);
        const THolder<CMiniGameScreen> game = RunUntil<CMiniGameScreen>(2.0f);
        if (game)
            Run(1.0f);
        return game;
    }
    // Plays on until the reward screen of a won level shows.
    THolder<CRewardScreen> WaitForReward(const THolder<CMiniGameScreen>& game, float seconds = 8.0f)
    {
        // The game must not be empty. If no reward appears in time, the returned holder is empty,
        // so callers check it.
        for (float t = 0; t < seconds && !game->GetRewardScreen(); t += 0.02f)
            Step();
        Run(1.0f); // it springs open
        return game->GetRewardScreen();
    }
    void Answer(const THolder<Core::UI::CControlBase>& button)
    {
        ClickOn(button);
        Run(0.5f);
    }
    // A container position (origin at the design centre) where the player sees it.
    static Vector2 World(Vector2 at) { return Vector2(at.x + 840.0f, at.y + 525.0f); }

    int m_type;
    std::ostringstream log;
    AD::MinigameLevelTables savedTables;
    std::filesystem::path saveFolder;
};

} // namespace PowerRunePlay
