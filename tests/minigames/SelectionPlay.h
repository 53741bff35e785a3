// Minigames played as a player plays them, through the input manager: the sample data's level tables
// loaded, a fresh profile with the minigame's type unlocked and two puzzle tokens, its save in a
// folder of its own; the puzzle selection opened and the level's button clicked; frames stepped as the
// application steps them.
#pragma once

#include "anims/images/ImageCatalogue.h"
#include "anims/menus/BlueButton.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/Place.h"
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
#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/MinigamesNumbersControl.h"
#include "minigames/framework/PuzzlesScreen.h"
#include "minigames/menu/PuzzleScreenButton.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/support/TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace SelectionPlay {

inline PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

class Fixture : public UiTest::UiFixture {
protected:
    explicit Fixture(int type)
        : m_type(type)
    {
    }
    static void SetUpTestSuite() { InitImageCatalogue(); }

    void SetUp() override
    {
        UiTest::UiFixture::SetUp();
        // The minigames read the left button's state, as the window system reports it.
        window.trackButtons = true;
        Core::SetLogStream(&log);
        savedTables = g_gameDatabase.minigameLevels;
        GameDatabase sample;
        ASSERT_TRUE(Core::LoadFromFile((std::filesystem::path(MD3_GAME_DIR) / "gamedata.bin").wstring(),
            [&](Core::THolder<Core::IDataInputStream> stream) { return sample.Deserialize(stream); }));
        g_gameDatabase.minigameLevels = sample.minigameLevels;
        Profile() = PlayerProfile();
        Profile().minigames = { { m_type, 0 } };
        Profile().puzzleTokens = 2;
        Profile().confirmReset = false;
        std::string pattern = (std::filesystem::temp_directory_path() / "md3-minigame-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        saveFolder = pattern;
        CProfileManager::Instance().SetSaveFolder(saveFolder.wstring() + L"/");
        CPuzzlesScreen::s_openedFromMainMenu = false;
    }
    void TearDown() override
    {
        game = {};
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

    void Step(float dt = 0.02f)
    {
        Frame({}, dt);
        GetTransitionWorker().UpdateActions(dt);
        Core::CUpdaterList::Instance().Update(dt);
    }
    void Run(float seconds)
    {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            Step();
    }
    // The pointer to the world point, a frame, then a press and a release of the button there.
    void PressAt(Core::Vector2 at, sf::Mouse::Button button = sf::Mouse::Left)
    {
        MoveTo(at.x, at.y);
        Step();
        Frame({ UiTest::Press(button) });
        Frame({ UiTest::Release(button) });
    }
    void ClickAt(Core::Vector2 at)
    {
        PressAt(at);
        Run(0.1f);
    }
    void ClickOn(const Core::THolder<Core::CComponent>& component) { ClickAt(component->LocalToGlobal(Core::Vector2(0, 0))); }
    template <class T> Core::THolder<T> OnStack() const
    {
        for (const Core::THolder<Core::UI::CScreenBase>& screen : Screens().GetScreens())
            if (const Core::THolder<T> found = screen.Cast<T>())
                return found;
        return {};
    }
    template <class T> Core::THolder<T> RunUntil(float seconds)
    {
        for (float t = 0; t < seconds && !OnStack<T>(); t += 0.02f)
            Step();
        return OnStack<T>();
    }
    // From the puzzle selection: the minigame's shell, its ring, the level's button; the screen's core
    // a second later, or empty when no minigame screen came.
    template <class TCore> Core::THolder<TCore> Open(int level = 0)
    {
        const Core::THolder<CPuzzlesScreen> selection
            = Core::UI::CScreenBase::Create(Core::MakeFactory<CPuzzlesScreen>()).Cast<CPuzzlesScreen>();
        Run(0.1f);
        const auto shell = selection->GetButtons().find("Minigame" + std::to_string(m_type) + "Btn");
        if (shell == selection->GetButtons().end())
            return {};
        const Core::Vector2 at = shell->second->LocalToGlobal(Core::Vector2(0, 0));
        MoveTo(at.x, at.y);
        Run(0.4f);
        ClickOn(selection->GetRing(m_type)->GetLevelButtons()[std::size_t(level)]);
        game = RunUntil<CMiniGameScreen>(2.0f);
        if (!game)
            return {};
        // The screen takes input once its transition has brought it in, which takes longer the more
        // pictures the board loads.
        for (float t = 0; t < 5.0f && !game->IsEnabled(); t += 0.02f)
            Step();
        Run(1.0f);
        return game->GetCore().template Cast<TCore>();
    }
    // Steps until the win's reward dialog shows (at most five seconds) and has come in.
    Core::THolder<CRewardScreen> AwaitReward()
    {
        for (float t = 0; t < 5.0f && game && !game->GetRewardScreen(); t += 0.02f)
            Step();
        Run(1.0f);
        return game ? game->GetRewardScreen() : Core::THolder<CRewardScreen>();
    }
    void Answer(const Core::THolder<Core::UI::CControlBase>& button)
    {
        ClickOn(button);
        Run(0.5f);
    }
    // The level key's won flag and the open levels, in a profile read back from "Setting".
    void Restart()
    {
        game = {};
        Screens().CloseAllScreens();
        Profile() = PlayerProfile();
        CProfileManager::Instance().LoadSettings();
    }
    // A level refused: no minigame screen, the selection stays, the token kept, a line in the log.
    template <class TCore> void ExpectRefused(const char* what, const std::string& logPrefix)
    {
        log.str("");
        EXPECT_FALSE(Open<TCore>()) << what;
        EXPECT_TRUE(OnStack<CPuzzlesScreen>()) << what;
        EXPECT_NE(log.str().find(logPrefix), std::string::npos) << what << log.str();
        EXPECT_EQ(Profile().puzzleTokens, 2) << what;
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
    }
    // Back, confirmed: the selection again, and no record of the level.
    void LeaveByBack(const std::wstring& levelKey)
    {
        ClickOn(game->GetSkipButton());
        Run(0.5f);
        ASSERT_TRUE(game->GetExitConfirm());
        Answer(game->GetExitConfirm()->GetYesButton());
        EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));
        EXPECT_FALSE(Profile().puzzleLevelStates[levelKey].firstFlag);
    }

    std::ostringstream log;
    AD::MinigameLevelTables savedTables;
    std::filesystem::path saveFolder;
    Core::THolder<CMiniGameScreen> game;

private:
    int m_type;
};

} // namespace SelectionPlay
