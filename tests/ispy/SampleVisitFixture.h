#pragma once
// A hidden-object visit of a sample scene as a new player makes it: the sample data folder's game
// database and texts read as start-up reads them, a new player whose save lies in a folder of the test's
// own, and the scene entered through the scene loading screen on the running screen stack.

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/ScreenManager.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/screens/GameScreen.h"
#include "screens/SceneLoadingScreen.h"
#include "tests/ispy/VisitFixture.h"
#include "tests/support/TestPaths.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace IspyVisit {

class SampleVisitFixture : public VisitFixture {
protected:
    void SetUp() override
    {
        VisitFixture::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "md3-visit-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root = pattern;
        previous = std::filesystem::current_path();
        std::filesystem::current_path(MD3_GAME_DIR);
        Core::SetLogStream(&log);
        ASSERT_TRUE(Core::LoadFromFile(g_gameDatabase, L"gamedata.bin"));
        Core::LoadTextTable("");
        CProfileManager& profiles = CProfileManager::Instance();
        profiles.SetSaveFolder(root.wstring() + L"/");
        profiles.GetCollection().currentPlayerName = L"Tester";
        profiles.ApplyNewProfileDefaults(L"Tester");
    }
    void TearDown() override
    {
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        UiFixture::TearDown();
        CProfileManager::Instance().GetProfiles().clear();
        CProfileManager::Instance().GetCollection().currentPlayerName.clear();
        CProfileManager::Instance().SetSaveFolder(L"");
        SetRequestedScene(std::wstring());
        g_gameDatabase = GameDatabase();
        Core::LoadTextTable(root.string() + "/");
        Core::SetLogStream(nullptr);
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(root);
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    // The scene entered, with the strategy (when one is given) on its board too, once the hidden-object
    // screen is on the stack and settled.
    Core::THolder<ISpy::CGameScreen> EnterScene(const std::wstring& scene,
        const Core::THolder<ISpy::CBoardStrategyBase>& strategy = {}, int settle = 30)
    {
        SetRequestedScene(scene);
        const Core::THolder<CSceneLoadingScreen> loading
            = Core::UI::CScreenBase::Create(Core::MakeFactory<CQuickSceneLoading>()).Cast<CSceneLoadingScreen>();
        if (!loading)
            return {};
        const Core::THolder<ISpy::CGameScreen> game = loading->GetGameScreen();
        if (strategy)
            game->GetBoard()->AddStrategy(strategy);
        for (int i = 0; i < 200 && !game->GetParent(); ++i)
            Step();
        Settle(settle);
        return game;
    }

    std::filesystem::path root;
    std::filesystem::path previous;
    std::ostringstream log;
};

} // namespace IspyVisit
