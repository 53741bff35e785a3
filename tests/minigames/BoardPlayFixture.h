#pragma once
// Playing a board minigame as a player does, through the input manager, on the sample data's level
// tables: the puzzle selection opens the level, the pointer moves, presses, holds and releases (the
// stand-in window reports the held button as the window system would), and the minigame screen runs
// frame by frame. Used by the tests of the minigames that read the live button state.

#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/PuzzlesScreen.h"

#include "anims/hidden_object/HoMenuButton.h"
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

namespace BoardPlay {

using Core::THolder;
using Core::Vector2;
using Core::UI::CScreenBase;

inline PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// The stand-in window, which also reports whether the left button is held right now.
class CHeldButtonWindow : public UiTest::CFakeWindow {
public:
    bool IsMouseButtonDown(sf::Mouse::Button button) override { return button == sf::Mouse::Left && held; }
    bool held = false;
};

class BoardFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }

    // The profile opens the minigame of that type at its first level, with two puzzle tokens.
    void Open(int type)
    {
        Input().SetWindow(&window);
        Input().HandleEvent(UiTest::Plain(sf::Event::MouseEntered));
        Input().BeginFrame();
        Core::SetLogStream(&log);
        savedTables = g_gameDatabase.minigameLevels;
        GameDatabase sample;
        ASSERT_TRUE(Core::LoadFromFile((std::filesystem::path(MD3_GAME_DIR) / "gamedata.bin").wstring(),
            [&](THolder<Core::IDataInputStream> stream) { return sample.Deserialize(stream); }));
        g_gameDatabase.minigameLevels = sample.minigameLevels;
        Profile() = PlayerProfile();
        Profile().minigames = { { type, 0 } };
        Profile().puzzleTokens = 2;
        Profile().confirmReset = true;
        startCoins = Profile().coins;
        std::string pattern = (std::filesystem::temp_directory_path() / "md3-boardplay-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        saveFolder = pattern;
        CProfileManager::Instance().SetSaveFolder(saveFolder.wstring() + L"/");
        CPuzzlesScreen::s_openedFromMainMenu = false;
        opened = true;
    }
    void TearDown() override
    {
        if (!opened)
            return;
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        Core::CUpdaterList::Instance().Clear();
        CProfileManager::Instance().SetSaveFolder(L"");
        std::filesystem::remove_all(saveFolder);
        g_gameDatabase.minigameLevels = savedTables;
        Profile() = PlayerProfile();
        Input().SetCursor(THolder<Core::CComponent>());
        Input().SetWindow(nullptr);
        Input().GetKeyDownDelegates().Clear();
        Input().GetCharDelegates().Clear();
        Input().GetMouseWheelDelegates().Clear();
        Core::SetLogStream(nullptr);
    }

    static Core::CInputManager& Input() { return Core::CInputManager::Instance(); }
    static Core::UI::CScreenManager& Screens() { return Core::UI::CScreenManager::Instance(); }

    // One frame as the application runs it, with the window's events of that frame.
    void Step(std::initializer_list<sf::Event> events = {}, float dt = 0.02f)
    {
        Input().BeginFrame();
        for (const sf::Event& e : events)
            Input().HandleEvent(e);
        Screens().Update(dt);
        GetTransitionWorker().UpdateActions(dt);
        Core::CUpdaterList::Instance().Update(dt);
    }
    void Run(float seconds)
    {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            Step();
    }
    // The pointer moves to a world (design screen) position.
    void MoveTo(Vector2 at)
    {
        window.pointer = sf::Vector2i(int(at.x / UiTest::CFakeWindow::kWorldPerPixel), int(at.y / UiTest::CFakeWindow::kWorldPerPixel));
    }
    void Press()
    {
        window.held = true;
        Step({ UiTest::Press() });
    }
    void Release()
    {
        window.held = false;
        Step({ UiTest::Release() });
    }
    // Moves there, rests a frame, presses and releases, and lets a tenth of a second pass.
    void ClickAt(Vector2 at)
    {
        MoveTo(at);
        Step();
        Step();
        Press();
        Release();
        Run(0.1f);
    }
    void ClickOn(const THolder<Core::CComponent>& component) { ClickAt(component->LocalToGlobal(Vector2(0, 0))); }
    // Presses at one position, moves with the button held through the others, releases at the last.
    void Drag(std::initializer_list<Vector2> path)
    {
        bool first = true;
        for (const Vector2& at : path) {
            MoveTo(at);
            if (first) {
                Step();
                Press();
                first = false;
            } else {
                Step();
            }
        }
        Release();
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
        for (float t = 0; t < seconds && !OnStack<T>(); t += 0.02f)
            Step();
        return OnStack<T>();
    }
    THolder<CPuzzlesScreen> OpenSelection()
    {
        const THolder<CPuzzlesScreen> selection
            = CScreenBase::Create(Core::MakeFactory<CPuzzlesScreen>()).Cast<CPuzzlesScreen>();
        Run(0.1f);
        return selection;
    }
    // Hovers the minigame's shell on the selection, waits for its ring and clicks the level's button.
    THolder<CMiniGameScreen> PickLevel(int type, int level)
    {
        const THolder<CPuzzlesScreen> selection = OpenSelection();
        const auto found = selection->GetButtons().find("Minigame" + std::to_string(type) + "Btn");
        EXPECT_TRUE(found != selection->GetButtons().end());
        if (found == selection->GetButtons().end())
            return {};
        MoveTo(found->second->LocalToGlobal(Vector2(0, 0)));
        Run(0.4f);
        ClickOn(selection->GetRing(type)->GetLevelButtons()[static_cast<std::size_t>(level)]);
        const THolder<CMiniGameScreen> game = RunUntil<CMiniGameScreen>(2.0f);
        if (game)
            Run(1.0f);
        return game;
    }
    void Answer(const THolder<Core::UI::CControlBase>& button)
    {
        ClickOn(button);
        Run(0.5f);
    }
    // Takes the reward of a won level (paid once, on top of the coins the test began with), checks the
    // record it writes and reads it back after a restart.
    void CollectAndCheckRecord(const THolder<CMiniGameScreen>& game, const std::wstring& key)
    {
        for (float t = 0; t < 3.0f && !game->GetRewardScreen(); t += 0.02f)
            Step();
        ASSERT_TRUE(game->IsWinStarted());
        Run(0.5f);
        const THolder<CRewardScreen> reward = game->GetRewardScreen();
        ASSERT_TRUE(reward);
        const float coinsBefore = startCoins;
        const int shown = reward->GetShownReward();
        EXPECT_GT(shown, 0);
        Answer(reward->GetYesButton());
        EXPECT_FLOAT_EQ(Profile().coins, coinsBefore + float(shown));
        EXPECT_TRUE(Profile().puzzleLevelStates[key].firstFlag);
        EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f)) << "a token is left: back to the selection";
        Screens().CloseAllScreens();
        Profile() = PlayerProfile();
        CProfileManager::Instance().LoadSettings();
        PlayerProfile& reloaded = CProfileManager::Instance().GetCurrentProfile();
        EXPECT_TRUE(reloaded.puzzleLevelStates[key].firstFlag);
        EXPECT_EQ(reloaded.puzzleLevelStates[key].levelKey, key);
        EXPECT_FLOAT_EQ(reloaded.coins, coinsBefore + float(shown));
    }
    // Resets through the reset button and its confirmation.
    void ResetThroughButton(const THolder<CMiniGameScreen>& game)
    {
        ClickOn(game->GetResetButton());
        Run(0.5f);
        ASSERT_TRUE(game->GetResetConfirm());
        Answer(game->GetResetConfirm()->GetYesButton());
    }
    // Leaves through the back button; nothing is recorded.
    void LeaveThroughBack(const THolder<CMiniGameScreen>& game, const std::wstring& key)
    {
        ClickOn(game->GetSkipButton());
        Run(0.5f);
        ASSERT_TRUE(game->GetExitConfirm());
        Answer(game->GetExitConfirm()->GetYesButton());
        EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));
        EXPECT_FALSE(Profile().puzzleLevelStates[key].firstFlag);
    }
    // Each table is refused at the level's start: logged with the prefix, the selection stays, no token
    // is spent.
    template <class Level>
    void ExpectRefused(int type, std::vector<Level>& table, const std::vector<std::pair<const char*, std::vector<Level>>>& cases,
        const std::string& prefix)
    {
        for (const auto& [what, levels] : cases) {
            table = levels;
            log.str("");
            EXPECT_FALSE(PickLevel(type, 0)) << what;
            EXPECT_TRUE(OnStack<CPuzzlesScreen>()) << what;
            EXPECT_NE(log.str().find(prefix), std::string::npos) << what << log.str();
            EXPECT_EQ(Profile().puzzleTokens, 2) << what;
            Screens().CloseAllScreens();
            GetTransitionWorker().ClearActions();
        }
    }

    CHeldButtonWindow window;
    std::ostringstream log;
    AD::MinigameLevelTables savedTables;
    std::filesystem::path saveFolder;
    bool opened = false;
    float startCoins = 0.0f;
};

} // namespace BoardPlay
