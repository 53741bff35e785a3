// Playing a minigame of the sample data as a player does, through the input manager: the puzzle
// selection opens, the pointer hovers a minigame's shell and clicks a level of its ring, and the
// minigame screen takes the clicks and drags. The sample data's level tables are loaded for each test
// and the player's profile starts plain, with a save folder of its own.
#pragma once

#include "anims/images/ImageCatalogue.h"
#include "anims/menus/BlueButton.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/RedButton.h"
#include "app/GameDatabase.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/Profile.h"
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
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace PlayedMinigame {

using Core::THolder;
using Core::Vector2;
using Core::UI::CScreenBase;

inline PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

class Fixture : public UiTest::UiFixture {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }

    // The minigame types whose shells are open (none needs a solved puzzle).
    explicit Fixture(std::vector<int> openTypes)
        : m_openTypes(std::move(openTypes))
    {
    }

    void SetUp() override
    {
        UiTest::UiFixture::SetUp();
        Core::SetLogStream(&log);
        savedTables = g_gameDatabase.minigameLevels;
        GameDatabase sample;
        ASSERT_TRUE(Core::LoadFromFile((std::filesystem::path(MD3_GAME_DIR) / "gamedata.bin").wstring(),
            [&](THolder<Core::IDataInputStream> stream) { return sample.Deserialize(stream); }));
        g_gameDatabase.minigameLevels = sample.minigameLevels;
        Profile() = PlayerProfile();
        for (const int type : m_openTypes)
            Profile().minigames.push_back({ type, 0 });
        Profile().puzzleTokens = 2;
        Profile().confirmReset = true;
        std::string pattern = (std::filesystem::temp_directory_path() / "md3-played-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        saveFolder = pattern;
        CProfileManager::Instance().SetSaveFolder(saveFolder.wstring() + L"/");
        CPuzzlesScreen::s_openedFromMainMenu = false;
    }
    void TearDown() override
    {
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
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            Step();
    }
    // Screen positions (origin top left) of the minigame's container positions (origin at the centre).
    static Vector2 OnScreen(Vector2 at) { return Vector2(at.x + 840.0f, at.y + 525.0f); }
    void ClickAt(Vector2 at)
    {
        MoveTo(at.x, at.y);
        Step();
        Step();
        Frame({ UiTest::Press() });
        Frame({ UiTest::Release() });
        Run(0.1f);
    }
    void ClickOn(const THolder<Core::CComponent>& component) { ClickAt(component->LocalToGlobal(Vector2(0, 0))); }
    // Press at one screen position, move to the other in a few frames, hold a moment and let go.
    void Drag(Vector2 from, Vector2 to)
    {
        MoveTo(from.x, from.y);
        Step();
        Frame({ UiTest::Press() });
        for (int i = 1; i <= 5; ++i) {
            const float k = float(i) / 5.0f;
            MoveTo(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k);
            Step(0.06f);
        }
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
    // Hovers the minigame's shell, waits for its ring and clicks the level's button; the minigame
    // screen once it is on the stack, else empty.
    THolder<CMiniGameScreen> PickLevel(const THolder<CPuzzlesScreen>& selection, int type, int level)
    {
        const auto found = selection->GetButtons().find("Minigame" + std::to_string(type) + "Btn");
        EXPECT_NE(found, selection->GetButtons().end());
        if (found == selection->GetButtons().end())
            return {};
        const Vector2 at = found->second->LocalToGlobal(Vector2(0, 0));
        MoveTo(at.x, at.y);
        Run(0.4f);
        ClickOn(selection->GetRing(type)->GetLevelButtons()[static_cast<std::size_t>(level)]);
        return RunUntil<CMiniGameScreen>(2.0f);
    }
    // The minigame screen takes input once its fade in has ended.
    void WaitUntilPlayable(const THolder<CMiniGameScreen>& game)
    {
        for (float t = 0; game && !game->IsEnabled() && t < 3.0f; t += 0.02f)
            Step();
        Run(0.1f);
    }
    void Answer(const THolder<Core::UI::CControlBase>& button)
    {
        ClickOn(button);
        Run(0.5f);
    }
    // Level 1 of each table refused in turn: the selection stays, nothing is spent and
    // the reason is logged under the minigame's name.
    template <class Table, class Case> void ExpectRefused(int type, Table& table, const std::vector<Case>& cases, const std::string& logName)
    {
        for (const Case& c : cases) {
            table = c.table;
            log.str("");
            const THolder<CPuzzlesScreen> selection = OpenSelection();
            EXPECT_FALSE(PickLevel(selection, type, 0)) << c.what;
            EXPECT_TRUE(OnStack<CPuzzlesScreen>()) << c.what;
            EXPECT_NE(log.str().find(logName + ":"), std::string::npos) << c.what << log.str();
            EXPECT_EQ(Profile().puzzleTokens, 2) << c.what;
            Screens().CloseAllScreens();
            GetTransitionWorker().ClearActions();
        }
    }
    // A restart: the profile is read back from the save folder.
    PlayerProfile& Restart()
    {
        Screens().CloseAllScreens();
        Profile() = PlayerProfile();
        CProfileManager::Instance().LoadSettings();
        return CProfileManager::Instance().GetCurrentProfile();
    }

    std::ostringstream log;
    AD::MinigameLevelTables savedTables;
    std::filesystem::path saveFolder;

private:
    std::vector<int> m_openTypes;
};

} // namespace PlayedMinigame
