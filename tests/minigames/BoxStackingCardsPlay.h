// A minigame played as a player plays it, for the Box Stacking and Cards tests: the sample data's level
// tables, a fresh profile and save folder, the game loop one frame at a time, and the pointer and the
// left button through the input manager. The minigame is opened from the puzzle selection.
#pragma once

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
#include "minigames/framework/MinigamesNumbersControl.h"
#include "minigames/menu/PuzzleScreenButton.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/support/TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace BoxCardsPlay {

inline PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// Runs the real screens on top of the UI fixture's window and input. OpenLevel goes from a fresh
// selection to the running minigame, and the click and run helpers then play it frame by frame.
// The level tables, profile, save folder and log stream are shared by the whole process, so SetUp
// replaces them and TearDown puts them back or empties them.
class Fixture : public UiTest::UiFixture {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }

    void SetUp() override
    {
        UiTest::UiFixture::SetUp();
        Core::SetLogStream(&log);
        savedTables = g_gameDatabase.minigameLevels;
        // The sample is loaded into a local database and only its level tables are taken over; the
        // rest of the global database stays as it was. A failed load is fatal, so the test body
        // does not run.
        GameDatabase sample;
        ASSERT_TRUE(Core::LoadFromFile((std::filesystem::path(MD3_GAME_DIR) / "gamedata.bin").wstring(),
            [&](Core::THolder<Core::IDataInputStream> stream) { return sample.Deserialize(stream); }));
        g_gameDatabase.minigameLevels = sample.minigameLevels;
        Profile() = PlayerProfile();
        Profile().puzzleTokens = 2;
        Profile().confirmReset = true;
        // mkdtemp writes the unique name over the six X's in place, so the pattern has to be a
        // writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "md3-boxcards-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        saveFolder = pattern;
        CProfileManager::Instance().SetSaveFolder(saveFolder.wstring() + L"/");
        // A static flag keeps its value from one test to the next, so it is set anew here.
        CPuzzlesScreen::s_openedFromMainMenu = false;
    }
    void TearDown() override
    {
        // Screens, queued actions and updaters go first, so nothing from this test runs on into
        // the next. The save folder is unset before it is deleted.
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        Core::CUpdaterList::Instance().Clear();
        CProfileManager::Instance().SetSaveFolder(L"");
        std::filesystem::remove_all(saveFolder);
        g_gameDatabase.minigameLevels = savedTables;
        Profile() = PlayerProfile();
        UiTest::UiFixture::TearDown();
        Core::SetLogStream(nullptr);
    }

    // One frame as the application runs it.
    void Step(float dt = 0.02f)
    {
        Frame({}, dt);
        GetTransitionWorker().UpdateActions(dt);
        Core::CUpdaterList::Instance().Update(dt);
    }
    void Run(float seconds)
    {
        // The margin absorbs rounding in the summed time: 0.1 s is five frames, not six.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            Step();
    }
    // The pointer to a design position, two frames to get there.
    void PointAt(Core::Vector2 at)
    {
        MoveTo(at.x, at.y);
        Step();
        Step();
    }
    // Only the UI frame runs here. The transition queue and the updater list stand still until the
    // next Step, which is why the click helpers go on with Run.
    void Press() { Frame({ UiTest::Press() }); }
    void Release() { Frame({ UiTest::Release() }); }
    void ClickAt(Core::Vector2 at)
    {
        PointAt(at);
        Press();
        Release();
        Run(0.1f);
    }
    void ClickOn(const Core::THolder<Core::CComponent>& component) { ClickAt(component->LocalToGlobal(Core::Vector2(0, 0))); }
    void Answer(const Core::THolder<Core::UI::CControlBase>& button)
    {
        ClickOn(button);
        Run(0.5f);
    }
    template <class T> Core::THolder<T> OnStack() const
    {
        // The first screen in the manager's order that casts to T is returned, or an empty holder
        // if there is none.
        for (const Core::THolder<Core::UI::CScreenBase>& screen : Screens().GetScreens())
            if (const Core::THolder<T> found = screen.Cast<T>())
                return found;
        return {};
    }
    template <class T> Core::THolder<T> RunUntil(float seconds)
    {
        // Stops at the first frame that shows the screen. When the time runs out the result is an
        // empty holder, so callers have to test it.
        for (float t = 0; t < seconds && !OnStack<T>(); t += 0.02f)
            Step();
        return OnStack<T>();
    }

    // The puzzle selection, the minigame's shell hovered and the level's ring button clicked.
    Core::THolder<CMiniGameScreen> OpenLevel(int type, int level)
    {
        // Set before the selection is created, so that it offers this minigame at its first level.
        // The tokens are refilled to two on every call, whatever an earlier level used up.
        Profile().minigames = { { type, 0 } };
        Profile().puzzleTokens = 2;
        const Core::THolder<CPuzzlesScreen> selection
            = Core::UI::CScreenBase::Create(Core::MakeFactory<CPuzzlesScreen>()).Cast<CPuzzlesScreen>();
        Run(0.1f);
        const auto found = selection->GetButtons().find("Minigame" + std::to_string(type) + "Btn");
        EXPECT_TRUE(found != selection->GetButtons().end());
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // above and the method leaves by hand.
        if (found == selection->GetButtons().end())
            return {};
        PointAt(found->second->LocalToGlobal(Core::Vector2(0, 0)));
        // The pointer rests on the shell for twenty frames, giving its ring time to appear before
        // a level button is clicked.
        Run(0.4f);
        const Core::THolder<CMinigamesNumbersControl> ring = selection->GetRing(type);
        EXPECT_TRUE(ring);
        // Levels count from zero, so with five buttons the last valid level is 4. A higher one
        // gives an empty holder.
        if (!ring || static_cast<int>(ring->GetLevelButtons().size()) <= level)
            return {};
        ClickOn(ring->GetLevelButtons()[static_cast<std::size_t>(level)]);
        return RunUntil<CMiniGameScreen>(2.0f);
    }

    // Takes the reward, then restarts the profiles from "Setting".
    PlayerProfile& RestartFromSave()
    {
        Screens().CloseAllScreens();
        // The profile in memory is wiped before loading, so what the caller reads afterwards comes
        // from the save folder and not from the play before it.
        Profile() = PlayerProfile();
        CProfileManager::Instance().LoadSettings();
        return CProfileManager::Instance().GetCurrentProfile();
    }

    std::ostringstream log;
    AD::MinigameLevelTables savedTables;
    std::filesystem::path saveFolder;
};

} // namespace BoxCardsPlay
