// A quest from the offer to its reward as a player plays it, on the sample data folder through the input
// manager: the park offers the library's lamp quest once a scene is won, the player takes it on the
// park's quest board, finds the lamp in the bazaar, sees the quest's pop-up pay its gold, wins the scene
// and finds the quest completed when the game is started again. Needs a display (the hidden-object
// screen's menu asks for the desktop's size).

#include "anims/images/ImageCatalogue.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/park/ParkQuestButton.h"
#include "anims/park/ParkScreenUI.h"
#include "anims/story/AcceptQuestButton.h"
#include "anims/story/NewQuestAnim.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/ScreenManager.h"
#include "core3/UpdaterList.h"
#include "ispy/board/BoardEvents.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/screens/GameScreen.h"
#include "park/screen/ParkQuestPanelParent.h"
#include "park/screen/ParkScreen.h"
#include "story/quests/QuestListInfo.h"
#include "story/quests/QuestsData.h"
#include "tests/core3/UI/SampleFolderFixture.h"
#include "tests/ispy/VisitFixture.h"
#include "tests/support/TestPaths.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Core::THolder;
using Core::Vector2;

// The lamp of the scene "ConcessionStand" (the middle of its slot, either variant).
const Vector2 kLamp(164.0f, 180.0f);
// The profile's statistic of won hidden-object scenes.
constexpr std::size_t kScenesWonStatistic = 20;

class QuestChain : public UiTest::SampleFolderFixture {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }
    void SetUp() override
    {
        UiFixture::SetUp();
        std::string pattern = (fs::temp_directory_path() / "md3-questchain-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        saves = pattern;
        folderBefore = fs::current_path();
        fs::current_path(MD3_GAME_DIR);
        Core::SetLogStream(&log);
        savedQuests = g_gameDatabase.quests;
        g_gameDatabase.quests.clear();
        ASSERT_TRUE(Profiles().GetQuestsData().LoadQuests());
        CParkScreen::SetSetUp(CParkScreen::SetUp::Game);
        Profiles().SetSaveFolder(saves.wstring() + L"/");
        Profiles().GetCollection().currentPlayerName = L"Tester";
        Profiles().ApplyNewProfileDefaults(L"Tester");
        // A player past the story's opening, with one scene won and back on the park.
        Profile().wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2" };
        Profile().puzzleLevelStates.erase(L"ConcessionStand"); // the next visit is a first one: not mirrored
        Profile().statistics.values[kScenesWonStatistic] = 1;
        ASSERT_EQ(GetCompletedSceneCount(), 1);
        Profiles().SetProfileFlag(2, true);
    }
    void TearDown() override
    {
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        Core::CUpdaterList::Instance().Clear();
        UiFixture::TearDown();
        CParkScreen::SetSetUp(std::nullopt);
        Profiles().GetProfiles().clear();
        Profiles().GetCollection().currentPlayerName.clear();
        Profiles().SetSaveFolder(L"");
        SetRequestedScene(std::wstring());
        g_gameDatabase.quests = savedQuests;
        Core::SetLogStream(nullptr);
        fs::current_path(folderBefore);
        fs::remove_all(saves);
    }
    static CProfileManager& Profiles() { return CProfileManager::Instance(); }
    static PlayerProfile& Profile() { return Profiles().GetCurrentProfile(); }
    static int LampQuestState(PlayerProfile& profile)
    {
        const int index = Profiles().GetQuestsData().FindQuestByKey(L"FindLamp").index;
        for (const QuestEntry& entry : profile.questEntries)
            if (entry.questNumber == index)
                return entry.state;
        return -1;
    }
    template <class T> THolder<T> OnStack() const
    {
        for (const THolder<Core::UI::CScreenBase>& screen : Screens().GetScreens())
            if (const THolder<T> found = screen.Cast<T>())
                return found;
        return {};
    }

    void Step(std::initializer_list<sf::Event> events = {})
    {
        Frame(events, 0.02f);
        GetTransitionWorker().UpdateActions(0.02f);
        Core::CUpdaterList::Instance().Update(0.02f);
    }
    void Play(float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f)
            Step();
    }
    void ClickAt(Vector2 at)
    {
        MoveTo(at.x, at.y);
        Step();
        Step({ UiTest::Press(), UiTest::Release() });
    }
    void ClickOn(const THolder<Core::UI::CControlBase>& control)
    {
        ASSERT_TRUE(control);
        const THolder<Core::CComponent> self = control->GetSelf();
        ASSERT_TRUE(self);
        ClickAt(self->LocalToGlobal(Vector2(0.0f, 0.0f)));
        Play(0.4f);
    }

    fs::path saves, folderBefore;
    std::vector<AD::QuestData> savedQuests;
};

TEST_F(QuestChain, ALampQuestTakenOnTheParkIsFoundInTheConcessionStandPaidAndKeptCompleted)
{
    // On the park the quest bound to one won scene is offered: the board's mark shows it.
    const THolder<CParkScreen> park = Core::UI::CScreenBase::Create(Core::MakeFactory<CParkScreen>()).Cast<CParkScreen>();
    ASSERT_TRUE(park);
    EXPECT_EQ(LampQuestState(Profile()), int(AD::QuestState::Offered));
    LoadPictures(THolder<Core::CComponent>(park->GetParkScreenUI()));
    Play(0.6f);
    const THolder<CParkQuestPanelParent> board = park->GetQuestPanel();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->GetNewMark()->GetOpacity(), 1.0f);

    // The board opened, the quest's row picked and its card's Accept pressed.
    ClickOn(THolder<Core::UI::CControlBase>(board->GetParkQuestButton()));
    Play(0.5f);
    ASSERT_TRUE(board->IsOpen());
    LoadPictures(THolder<Core::CComponent>(board));
    ASSERT_FALSE(board->GetItems().empty());
    ClickOn(THolder<Core::UI::CControlBase>(board->GetItems().front()));
    const THolder<CQuestListInfo> card = board->GetInfoPanel();
    ASSERT_TRUE(card);
    LoadPictures(THolder<Core::CComponent>(card));
    ClickOn(THolder<Core::UI::CControlBase>(card->GetAcceptButton()));
    EXPECT_EQ(LampQuestState(Profile()), int(AD::QuestState::Active));

    // Into the bazaar (the scene loading screen, as the park's entrance leads there).
    Screens().CloseAllScreens();
    GetTransitionWorker().ClearActions();
    SetRequestedScene(L"ConcessionStand");
    const THolder<CSceneLoadingScreen> loading
        = Core::UI::CScreenBase::Create(Core::MakeFactory<IspyVisit::CQuickSceneLoading>()).Cast<CSceneLoadingScreen>();
    ASSERT_TRUE(loading);
    const THolder<ISpy::CGameScreen> game = loading->GetGameScreen();
    for (int i = 0; i < 200 && !OnStack<ISpy::CGameScreen>(); ++i)
        Step();
    Play(0.6f);
    ASSERT_TRUE(OnStack<ISpy::CGameScreen>());
    const THolder<ISpy::CISpyBoard> scene = game->GetBoard();

    // The lamp found: the quest's pop-up rises and pays its gold into the scene's takings.
    const int goldBefore = scene->GetSceneProgress().GoldOfScene();
    ClickAt(kLamp);
    Play(3.0f);
    EXPECT_NE(log.str().find("quest item fly to Qpanel"), std::string::npos) << "the lamp is the quest's item";
    EXPECT_EQ(scene->GetSceneProgress().GoldOfScene(), goldBefore + 100) << "the quest's 100 gold";

    // The scene won (what the last shopper card does) and left: the quest is completed and the gold paid.
    const float coinsBefore = Profile().coins;
    scene->SendEvent(ISpy::BE_LevelComplete);
    scene->SetBoardState(ISpy::BS_Win);
    ClickAt(Vector2(1000.0f, 60.0f));
    for (int i = 0; i < 1000 && OnStack<ISpy::CGameScreen>(); ++i)
        Step();
    ASSERT_FALSE(OnStack<ISpy::CGameScreen>()) << "the won scene is left";
    EXPECT_EQ(LampQuestState(Profile()), int(AD::QuestState::Completed));
    EXPECT_GE(Profile().coins, coinsBefore + 100.0f);

    // The next start reads the completed quest back from "Setting".
    Screens().CloseAllScreens();
    GetTransitionWorker().ClearActions();
    Profiles().GetProfiles().clear();
    ASSERT_EQ(Profiles().LoadSettings(), SettingsReadResult::Read);
    EXPECT_EQ(LampQuestState(Profiles().GetCurrentProfile()), int(AD::QuestState::Completed));
    EXPECT_TRUE(Profiles().GetQuestsData().IsQuestCompletedByKey(L"FindLamp"));
}

} // namespace
