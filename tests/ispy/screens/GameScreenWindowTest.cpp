// A visit of a hidden-object scene as a player makes it, through the input manager on the running
// screen stack, frame by frame: entered from the scene loading screen, clicks on the scene and the two
// interface buttons, the in-game menu and its exit, a win paid and saved, the progress kept for the next
// visit and read back from "Setting" by a new start, the counters' tool tips and the cheat screen's quest
// buttons. Needs a display (the in-game menu asks for the desktop's size).

#include "anims/extras/puzzle_menu/PuzzleTokenToolTip.h"
#include "anims/hidden_object/HoHintButton.h"
#include "anims/hidden_object/HoMenuLongButton.h"
#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/ControlPlace.h"
#include "anims/menus/RedButton.h"
#include "app/Application.h"
#include "app/ApplicationParts.h"
#include "app/GameDatabase.h"
#include "app/KeyboardShortcuts.h"
#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/debug/CheatScreen.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/TextureResource.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/ScreenManager.h"
#include "core3/Xml/SceneCache.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/screens/GameScreen.h"
#include "ispy/strategies/StrategyHelpers.h"
#include "park/screen/ParkScreen.h"
#include "screens/ConfirmScreen.h"
#include "screens/IngameMenuScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/SceneLoadingScreen.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/ispy/VisitFixture.h"
#include "tests/ispy/board/BoardTestHelpers.h"
#include "tests/support/TestPaths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using BoardTest::CRecordingStrategy;
using Core::THolder;
using Core::Vector2;
using namespace ISpy;

// Positions in the scene "ConcessionStand": the lamp i_lamp_a1 (the middle of its layer) and a spot with no item.
const Vector2 kLamp(164.0f, 180.0f);
const Vector2 kEmptyFloor(1000.0f, 60.0f);

// The game program's cheat screen.
class CheatParts : public IApplicationParts {
public:
    ScreenHolder OpenCheatScreen(ScreenHolder parent) override
    {
        return Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CCheatScreen>(), parent);
    }
    bool IsCheatScreenShown(Core::UI::CScreenBase& screen) override
    {
        auto* cheat = dynamic_cast<CCheatScreen*>(&screen);
        return cheat && cheat->IsShown();
    }
};

class GameScreenVisit : public IspyVisit::VisitFixture {
protected:
    // The pictures of the generated scenes as the game declares them at start-up: the interface's hit areas.
    static void SetUpTestSuite() { InitImageCatalogue(); }
    void SetUp() override
    {
        VisitFixture::SetUp();
        std::string pattern = (fs::temp_directory_path() / "md3-hovisit-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root = pattern;
        previous = fs::current_path();
        // The sample data folder: the plain scene "ConcessionStand" and the pictures of the interface.
        fs::current_path(MD3_GAME_DIR);
        Core::SetLogStream(&log);
        CProfileManager& profiles = Profiles();
        profiles.SetSaveFolder(root.wstring() + L"/");
        profiles.GetCollection().currentPlayerName = L"Tester";
        profiles.ApplyNewProfileDefaults(L"Tester");
        // The scene has not been visited yet: the visit shows it unmirrored.
        Profile().puzzleLevelStates.erase(L"ConcessionStand");
        savedQuests = g_gameDatabase.quests;
    }
    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        if (cheatKeys) {
            Input().GetCharDelegates().Remove(
                CheatCharCall::Create(&CCheatClass::Instance(), &CCheatClass::OnChar));
            Input().GetKeyDownDelegates().Remove(
                AppKeyCall::Create(&Application::Instance(), &Application::OnKeyPressed));
        }
        if (CCheatClass::Instance().IsCheatMode())
            for (const wchar_t c : std::wstring(L"#quillkap"))
                CCheatClass::Instance().OnChar(c);
        UiFixture::TearDown();
        // Closing a scene's dialogs hands the scene over (a sprint round's to the main menu): no
        // transition is left for the next test.
        GetTransitionWorker().ClearActions();
        Application::Instance().SetParts(nullptr);
        g_gameDatabase.quests = savedQuests;
        Core::LoadTextTable(root.string() + "/"); // no texts for the next test
        Profiles().GetProfiles().clear();
        Profiles().GetCollection().currentPlayerName.clear();
        Profiles().SetSaveFolder(L"");
        SetRequestedScene(std::wstring());
        Core::SetLogStream(nullptr);
        fs::current_path(previous);
        fs::remove_all(root);
    }
    static CProfileManager& Profiles() { return CProfileManager::Instance(); }
    static PlayerProfile& Profile() { return Profiles().GetCurrentProfile(); }

    template <class T> THolder<T> OnStack(const std::wstring& name = L"") const
    {
        for (const THolder<Core::UI::CScreenBase>& screen : Screens().GetScreens())
            if (const THolder<T> found = screen.Cast<T>(); found && (name.empty() || screen->GetName() == name))
                return found;
        return THolder<T>();
    }

    // Opens the scene through the scene loading screen, as the park does; recorder joins the board's
    // strategies. Returns the game screen once it is on the stack.
    THolder<CGameScreen> Enter(const std::wstring& scene, THolder<CRecordingStrategy> recorder = {})
    {
        SetRequestedScene(scene);
        const THolder<CSceneLoadingScreen> loading
            = Core::UI::CScreenBase::Create(Core::MakeFactory<IspyVisit::CQuickSceneLoading>())
                  .Cast<CSceneLoadingScreen>();
        EXPECT_TRUE(loading);
        if (!loading)
            return {};
        const THolder<CGameScreen> game = loading->GetGameScreen();
        if (recorder)
            game->GetBoard()->AddStrategy(recorder);
        for (int i = 0; i < 200 && !OnStack<CGameScreen>(); ++i)
            Step();
        Settle(30);
        EXPECT_TRUE(OnStack<CGameScreen>());
        EXPECT_FALSE(OnStack<CSceneLoadingScreen>());
        return game;
    }
    // The keys reach the cheat-word detector and the application's F3, as in the game program.
    void ListenToCheatKeys()
    {
        Input().GetCharDelegates().Add(CheatCharCall::Create(&CCheatClass::Instance(), &CCheatClass::OnChar));
        Input().GetKeyDownDelegates().Add(
            AppKeyCall::Create(&Application::Instance(), &Application::OnKeyPressed));
        cheatKeys = true;
    }
    THolder<CRecordingStrategy> Recorder(std::list<int> ids)
    {
        const THolder<CRecordingStrategy> recorder(new CRecordingStrategy("rec", std::move(ids), events));
        recorder->logUpdates = false;
        return recorder;
    }

    using CheatCharCall = Core::CMethodDelegate1<CCheatClass, void, wchar_t>;
    using AppKeyCall = Core::CMethodDelegate1<Application, void, sf::Keyboard::Key>;

    CheatParts cheatParts;
    bool cheatKeys = false;
    std::vector<AD::QuestData> savedQuests;
    fs::path root;
    fs::path previous;
    std::ostringstream log;
    std::vector<std::string> events;
};

TEST_F(GameScreenVisit, EnteredClickedLeftThroughTheMenuAndEnteredAgainWithTheProgressKept)
{
    const THolder<CGameScreen> game = Enter(L"ConcessionStand",
        Recorder({ BE_LevelStarted, BE_SceneClick, BE_HudClick, BE_HintPressed, BE_MenuOpened, BE_MenuClosed }));
    ASSERT_TRUE(game);
    EXPECT_NE(log.str().find("Ispy start:\t'ConcessionStand'\n"), std::string::npos) << log.str();
    THolder<CISpyBoard> board = game->GetBoard();
    EXPECT_EQ(board->GetBoardState(), BS_Play);
    EXPECT_FALSE(board->IsMirrored());
    EXPECT_EQ(events, (std::vector<std::string> { "rec 23" })) << "the level started once";
    EXPECT_TRUE(GetRequestedScene().empty()) << "the request is used up";

    // A click on the lamp reaches the board at the lamp, in scene coordinates.
    std::vector<Vector2> presses;
    THolder<CRecordingStrategy> clicks = Recorder({ BE_SceneClick });
    clicks->onEvent = [&](int, CBoardValueData& d) { presses.push_back(d.position); };
    board->AddStrategy(clicks);
    board->InitNextStrategy();
    events.clear();
    ClickAt(kLamp);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0], kLamp);
    ASSERT_TRUE(board->GetScene()->FindObjectAt(presses[0]));
    // One of the slot's two lamps, as the visit's placement chose.
    EXPECT_EQ(board->GetScene()->FindObjectAt(presses[0])->GetObjectName().rfind("i_lamp_", 0), 0u);

    // The hint button: a press on the panel, then the hint.
    events.clear();
    const THolder<Anims::CISpyScreenUI> ui = game->GetUI();
    ClickOn(ui->GetHintButton());
    EXPECT_EQ(events, (std::vector<std::string> { "rec 20", "rec 13" }));
    // The hint waits for a card; a click on the scene takes it back.
    ClickAt(kEmptyFloor);
    Settle(15);
    EXPECT_FALSE(board->IsPaused(BP_Hint));

    // Gold and tokens the visit earns, as the coins strategy reports them.
    const int32_t tokensBefore = Profile().puzzleTokens;
    board->SendEvent(BE_GoldEarned, CBoardValueData(5.0f));
    board->SendEvent(BE_PuzzleTokensEarned, CBoardValueData(2.0f));
    EXPECT_EQ(Profile().puzzleTokens, tokensBefore + 2);

    // The menu button: the scene darkens and the in-game menu opens over it.
    events.clear();
    ClickOn(ui->GetMenuButton());
    Settle(30);
    EXPECT_EQ(events, (std::vector<std::string> { "rec 20", "rec 61" }));
    const THolder<CIngameMenuScreen> menu = OnStack<CIngameMenuScreen>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(game->GetIngameMenu(), menu);
    EXPECT_TRUE(board->IsPaused(BP_Input));
    EXPECT_FLOAT_EQ(game->GetFader()->GetOpacity(), 0.5f);
    EXPECT_FALSE(game->IsEnabled());

    // A click beside the menu closes it: back to the scene, which did not take the click.
    events.clear();
    ClickAt(kLamp);
    Settle(30);
    EXPECT_EQ(presses.size(), 2u) << "the scene takes no clicks under the menu (the lamp's and the one that took the hint back)";
    EXPECT_EQ(events, (std::vector<std::string> { "rec 62" }));
    EXPECT_FALSE(game->GetIngameMenu());
    EXPECT_FALSE(board->IsPaused(BP_Input));
    EXPECT_TRUE(game->IsEnabled());

    // Opened again; Exit, then yes: saved, and on to the park.
    ClickOn(ui->GetMenuButton());
    const THolder<CIngameMenuScreen> again = OnStack<CIngameMenuScreen>();
    ASSERT_TRUE(again);
    events.clear();
    ClickOn(again->GetExitButton());
    Settle(30);
    const THolder<CConfirmScreen> confirm = OnStack<CConfirmScreen>(L"ConfirmExitLevelScreen");
    ASSERT_TRUE(confirm);
    ClickOn(confirm->GetYesButton());
    Settle(90);
    EXPECT_FALSE(OnStack<CGameScreen>()) << "the scene is left";
    EXPECT_TRUE(OnStack<CParkScreen>()) << "the park hand-over";
    EXPECT_EQ(events, (std::vector<std::string> { "rec 62", "rec shutdown", "rec shutdown" }))
        << "the menu closed once, for the confirmation; the board shut down with the screen";
    EXPECT_NE(log.str().find("To parkScreen from ISPY"), std::string::npos);
    EXPECT_EQ(Profile().puzzleTokens, tokensBefore) << "a visit left unfinished takes its tokens back";
    EXPECT_EQ(Profile().boardStates.at(L"ConcessionStand").GoldOfScene(), 5) << "its gold waits for a won visit";

    // Entered again: the scene's records are those of the last visit.
    events.clear();
    Screens().CloseAllScreens();
    const THolder<CGameScreen> next = Enter(L"ConcessionStand");
    ASSERT_TRUE(next);
    EXPECT_NE(next, game);
    EXPECT_EQ(next->GetBoard()->GetSceneProgress().GoldOfScene(), 5);
    // A new placement of the visit: one variant of each slot, the card pictures of the broken item gone.
    EXPECT_LT(next->GetBoard()->GetScene()->GetObjects().size(),
        Core::Xml::CSceneCache::Instance().FindScene("ConcessionStand").layers.size());
    EXPECT_FALSE(next->GetBoard()->GetScene()->GetObjects().empty());
}

// The menu's Exit asks its question in words, in a scene and in a seek-and-sprint round, on the sample
// data's texts; No leads back to the scene.
TEST_F(GameScreenVisit, TheMenusExitQuestionIsWrittenOutInASceneAndInASprintRound)
{
    Core::LoadTextTable(std::string(MD3_GAME_DIR) + "/");
    for (const bool sprint : { false, true }) {
        SCOPED_TRACE(sprint ? "seek and sprint" : "scene");
        Screens().CloseAllScreens();
        Profiles().SetSeekAndSprintMode(sprint);
        const THolder<CGameScreen> game = Enter(L"ConcessionStand");
        ASSERT_TRUE(game);
        ClickOn(game->GetUI()->GetMenuButton());
        Settle(30);
        const THolder<CIngameMenuScreen> menu = OnStack<CIngameMenuScreen>();
        ASSERT_TRUE(menu);
        ClickOn(menu->GetExitButton());
        Settle(30);
        const THolder<CConfirmScreen> confirm = OnStack<CConfirmScreen>(L"ConfirmExitLevelScreen");
        ASSERT_TRUE(confirm);
        const std::wstring question = confirm->GetText()->GetText();
        EXPECT_FALSE(question.empty());
        EXPECT_EQ(question.find(L"ExitSceneConfirm"), std::wstring::npos) << Core::WideToUtf8(question);
        ClickOn(confirm->GetNoButton());
        Settle(30);
        EXPECT_FALSE(OnStack<CConfirmScreen>(L"ConfirmExitLevelScreen"));
        EXPECT_TRUE(OnStack<CGameScreen>()) << "still in the scene";
    }
    Profiles().ClearSeekAndSprintMode();
    EXPECT_EQ(log.str().find("Text table: no text for"), std::string::npos) << log.str();
}

// Every visit is counted in the scene's location record, which the save keeps: the first visit shows the
// scene as it was drawn, later ones are mirrored by the scene's mirror chance.
TEST_F(GameScreenVisit, AFirstVisitIsShownPlainAndLaterVisitsFollowTheMirrorChance)
{
    struct Case {
        int chance;
        bool mirrored;
    };
    int visits = 0;
    for (const Case c : { Case { 100, false }, Case { 100, true }, Case { 0, false } }) {
        SCOPED_TRACE(visits + 1);
        Profile().sceneTable[L"ConcessionStand"].MirrorChance = c.chance;
        Screens().CloseAllScreens();
        const THolder<CGameScreen> game = Enter(L"ConcessionStand");
        ASSERT_TRUE(game);
        ++visits;
        const THolder<CISpyBoard> board = game->GetBoard();
        EXPECT_EQ(board->IsMirrored(), c.mirrored);
        EXPECT_FLOAT_EQ(board->GetScene()->GetScale().x, c.mirrored ? -1.0f : 1.0f);
        const PuzzleLevelState& location = Profile().puzzleLevelStates.at(L"ConcessionStand");
        EXPECT_EQ(location.value3, visits);
        EXPECT_EQ(location.levelKey, L"ConcessionStand");
    }
    ASSERT_TRUE(Profiles().SaveSettings());
    Profiles().GetProfiles().clear();
    ASSERT_EQ(Profiles().LoadSettings(), SettingsReadResult::Read);
    EXPECT_EQ(Profiles().GetCurrentProfile().puzzleLevelStates.at(L"ConcessionStand").value3, visits);
}

TEST_F(GameScreenVisit, AWonSceneIsPaidSavedAndReadBackByTheNextStart)
{
    const THolder<CGameScreen> game = Enter(L"ConcessionStand", Recorder({ BE_LevelFinished, BE_Tutorial }));
    ASSERT_TRUE(game);
    const THolder<CISpyBoard> board = game->GetBoard();
    board->SendEvent(BE_GoldEarned, CBoardValueData(15.0f));
    const float coinsBefore = Profile().coins;
    const int completedBefore = GetCompletedSceneCount();
    const int visitBefore = board->GetSceneStats().VisitCycle();
    events.clear();

    // What the shopper cards do when the last card is done (the debug "Complete level" does the same).
    board->SendEvent(BE_LevelComplete);
    board->SetBoardState(BS_Win);
    EXPECT_EQ(events, (std::vector<std::string> { "rec 33" }));
    EXPECT_TRUE(board->IsPaused(BP_LevelEnd));
    EXPECT_EQ(GetCompletedSceneCount(), completedBefore + 1);
    EXPECT_NE(log.str().find("Ispy:\t BS_Win\n"), std::string::npos);
    ClickAt(kLamp);
    Step();
    EXPECT_TRUE(game->IsLevelEnded());
    EXPECT_EQ(events, (std::vector<std::string> { "rec 33", "rec 40" })) << "tutorials are closed";
    EXPECT_TRUE(OnStack<CGameScreen>()) << "the win is shown for a while";
    for (int i = 0; i < 250; ++i)
        Step();
    EXPECT_FALSE(OnStack<CGameScreen>());
    EXPECT_TRUE(OnStack<CParkScreen>());
    EXPECT_FLOAT_EQ(Profile().coins, coinsBefore + 15.0f + 3.0f) << "the scene's gold is paid, and the no-hints goal's";
    EXPECT_EQ(Profile().boardStates.at(L"ConcessionStand").GoldOfScene(), 0) << "and not paid again";
    EXPECT_EQ(Profile().sceneProgress.at(L"ConcessionStand").VisitCycle(), (visitBefore + 1) % 5);

    // The next start of the game reads it all back from "Setting".
    const PlayerProfile before = Profile();
    Profiles().GetProfiles().clear();
    ASSERT_EQ(Profiles().LoadSettings(), SettingsReadResult::Read);
    PlayerProfile& read = Profiles().GetCurrentProfile();
    EXPECT_FLOAT_EQ(read.coins, before.coins);
    EXPECT_EQ(read.statistics.values, before.statistics.values);
    EXPECT_EQ(read.sceneProgress.at(L"ConcessionStand").VisitCycle(), (visitBefore + 1) % 5);
    EXPECT_EQ(read.boardStates.at(L"ConcessionStand").GoldOfScene(), 0);
    EXPECT_EQ(read.wideTexts51, (std::vector<std::wstring> { L"ConcessionStand" })) << "the scene completed last";
}

// Scenes ended while a quest is active are counted; after the seventh, the next visit reminds the player
// of the quest (tutorial 35) and the count starts again.
TEST_F(GameScreenVisit, TheSeventhSceneEndedWithAQuestActiveBringsTheQuestReminder)
{
    AD::QuestData kite;
    kite.index = 0;
    kite.ItemID = L"kite";
    kite.ItemsCount = 1;
    g_gameDatabase.quests = { kite };
    Profile().questEntries = { QuestEntry { 0, 0, 0, 2, 1 } };
    for (const int seen : { 3, 4, 11 }) // the visit's opening tutorials
        Profile().shownTutorials.insert(seen);
    QuestReminderCounter(Profile()) = 6;
    std::vector<int> helpPages;
    const auto pages = [&] {
        THolder<CRecordingStrategy> recorder = Recorder({ BE_HelpStep });
        recorder->onEvent = [&](int, CBoardValueData& d) {
            if (d.name.empty())
                helpPages.push_back(static_cast<int>(d.value));
        };
        return recorder;
    };
    const THolder<CGameScreen> game = Enter(L"ConcessionStand", pages());
    ASSERT_TRUE(game);
    const THolder<CISpyBoard> board = game->GetBoard();
    Settle(60);
    EXPECT_EQ(std::count(helpPages.begin(), helpPages.end(), 35), 0) << "six scenes are not enough";

    // The scene won, as in the test above; its end counts it.
    board->SendEvent(BE_LevelComplete);
    board->SetBoardState(BS_Win);
    ClickAt(kLamp);
    Step();
    ASSERT_TRUE(game->IsLevelEnded());
    EXPECT_EQ(QuestReminderCounter(Profile()), 7);
    for (int i = 0; i < 250 && OnStack<CGameScreen>(); ++i)
        Step();
    ASSERT_FALSE(OnStack<CGameScreen>());

    Screens().CloseAllScreens();
    helpPages.clear();
    const THolder<CGameScreen> next = Enter(L"ConcessionStand", pages());
    ASSERT_TRUE(next);
    for (int i = 0; i < 300 && std::count(helpPages.begin(), helpPages.end(), 35) == 0; ++i)
        Step();
    EXPECT_EQ(std::count(helpPages.begin(), helpPages.end(), 35), 1) << "the quest reminder";
    EXPECT_EQ(QuestReminderCounter(Profile()), 0);
}

TEST_F(GameScreenVisit, HeldInputBecomesHelpClicksAndTheHintAndMenuWaitForTheHintPause)
{
    const THolder<CGameScreen> game = Enter(L"ConcessionStand", Recorder({ BE_SceneClick, BE_HelpClick, BE_HintPressed, BE_MenuOpened }));
    ASSERT_TRUE(game);
    const THolder<CISpyBoard> board = game->GetBoard();
    const THolder<Anims::CISpyScreenUI> ui = game->GetUI();
    events.clear();
    board->SetHelpStep(3.0f);
    board->SetPause(BP_Input);
    ClickAt(kEmptyFloor);
    EXPECT_EQ(events, (std::vector<std::string> { "rec 45" }));
    board->UnsetPause(BP_Input);

    struct Case {
        float helpStep;
        bool hinted;
    };
    board->SetPause(BP_Hint);
    EXPECT_FALSE(ui->GetMenuButton()->IsEnabled()) << "the menu waits for the hint";
    for (const Case c : { Case { 3.0f, false }, Case { 5.0f, true } }) {
        SCOPED_TRACE(c.helpStep);
        events.clear();
        board->SetHelpStep(c.helpStep);
        ClickOn(ui->GetHintButton());
        EXPECT_EQ(events, c.hinted ? std::vector<std::string> { "rec 13" } : std::vector<std::string> {});
    }
    board->UnsetPause(BP_Hint);
    // The last press started a hint that waits for a card; a click on the scene takes it back.
    ClickAt(kEmptyFloor);
    Settle(15);
    EXPECT_TRUE(ui->GetMenuButton()->IsEnabled());
}

TEST_F(GameScreenVisit, RestingOnTheCountersShowsWhatTheyCount)
{
    Core::LoadTextTable(""); // the texts the game reads at start-up
    const THolder<CGameScreen> game = Enter(L"ConcessionStand");
    ASSERT_TRUE(game);
    const THolder<Anims::CISpyScreenUI> ui = game->GetUI();
    struct Case {
        const char* what;
        THolder<Anims::CControlPlace> place;
        const wchar_t* key;
    };
    for (const Case& c : { Case { "puzzle tokens", ui->GetPuzzleTipPlace(), L"UI.HOPuzzleCounterTip" },
             Case { "gold", ui->GetGoldTipPlace(), L"UI.MoneyCounterTip" } }) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.place);
        const std::wstring text = Core::GetText(c.key);
        EXPECT_FALSE(text.empty() || text == c.key) << "the sample data has the text";
        EXPECT_FALSE(c.place->GetShownToolTip());
        const Vector2 at = c.place->LocalToGlobal(Vector2(0.0f, 0.0f));
        MoveTo(at.x, at.y);
        Settle(25);
        const THolder<Anims::CPuzzleTokenToolTip> tip
            = c.place->GetShownToolTip().Cast<Anims::CPuzzleTokenToolTip>();
        ASSERT_TRUE(tip) << "no tool tip in the counters' look after resting on the place";
        EXPECT_EQ(tip->GetLabel()->GetText(), text);
        // The pointer leaves for the scene: the tip goes.
        MoveTo(kEmptyFloor.x, kEmptyFloor.y);
        Settle(25);
        EXPECT_FALSE(c.place->GetShownToolTip());
    }
}

TEST_F(GameScreenVisit, InCheatModeEachActiveQuestHasAButtonThatCountsItsItem)
{
    // Two active quests of one item each: the lamp of the scene and a kite it does not have.
    const auto quest = [](int index, const wchar_t* item) {
        AD::QuestData q;
        q.index = index;
        q.ItemID = item;
        q.ItemsCount = 1;
        q.LocalizedQuestTitleTextId = std::wstring(L"Quests.Find_") + item;
        q.LocalizedRequiredItemTextId = item;
        return q;
    };
    g_gameDatabase.quests = { quest(0, L"lamp"), quest(1, L"kite") };
    Profile().questEntries = { QuestEntry { 0, 0, 0, 2, 1 }, QuestEntry { 0, 0, 1, 2, 1 } };
    Application::Instance().SetParts(&cheatParts);
    ListenToCheatKeys();

    std::vector<std::string> finished;
    THolder<CRecordingStrategy> recorder = Recorder({ BE_FinishQuest });
    recorder->onEvent = [&](int, CBoardValueData& d) { finished.push_back(d.name); };
    const THolder<CGameScreen> game = Enter(L"ConcessionStand", recorder);
    ASSERT_TRUE(game);
    const THolder<CCheatScreen> cheat = Application::Instance().GetCheatScreen().Cast<CCheatScreen>();
    ASSERT_TRUE(cheat);
    const auto captionOf = [](const THolder<Core::UI::CControlBase>& row) {
        for (const THolder<Core::CComponent>& child : row->GetChildren())
            if (const THolder<Core::CLabel> label = child.Cast<Core::CLabel>())
                return label->GetText();
        return std::wstring();
    };
    std::vector<std::wstring> captions;
    for (const THolder<Core::UI::CControlBase>& row : cheat->GetRows())
        captions.push_back(captionOf(row));
    EXPECT_EQ(captions,
        (std::vector<std::wstring> { L"Collect item", L"Collect gem", L"Hint", L"Fish Hint",
            L"Complete Bonus", L"Reset Bonus", L"Restart", L"Complete level", L"Unlock Upgrade", L"Main menu",
            L"FinishQuest|lamp", L"FinishQuest|kite" }));

    // The player types the cheat word and slides the strip in with F3, then clicks the lamp's button.
    for (const wchar_t c : std::wstring(L"quillkap"))
        Step({ UiTest::Text(sf::Uint32(c)) });
    ASSERT_TRUE(CCheatClass::Instance().IsCheatMode());
    Step({ UiTest::Key(sf::Keyboard::F3) });
    Settle(60);
    ASSERT_TRUE(cheat->IsShown());
    const auto lampRow = std::find_if(cheat->GetRows().begin(), cheat->GetRows().end(),
        [&](const THolder<Core::UI::CControlBase>& row) { return captionOf(row) == L"FinishQuest|lamp"; });
    ASSERT_NE(lampRow, cheat->GetRows().end());
    ClickOn(*lampRow);
    EXPECT_EQ(finished, (std::vector<std::string> { "lamp" }));
    EXPECT_EQ(Profile().questEntries[0].progress, 1) << "the lamp's quest has its one find";
    EXPECT_EQ(Profile().questEntries[1].progress, 0);
}

TEST_F(GameScreenVisit, ScenesWithoutObjectsOrFilesStillPlay)
{
    struct Case {
        const char* what;
        std::wstring scene;
    };
    for (const Case& c : { Case { "no file", L"Nowhere" }, Case { "a name leading outside", L"../ConcessionStand" } }) {
        SCOPED_TRACE(c.what);
        const THolder<CGameScreen> game = Enter(c.scene);
        ASSERT_TRUE(game);
        // With nothing to find, the shopper cards have no card to show and win the level at once.
        EXPECT_NE(game->GetBoard()->GetBoardState(), BS_Lost);
        EXPECT_TRUE(game->GetBoard()->GetScene()->GetObjects().empty());
        ClickAt(kLamp);
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
    }
    EXPECT_NE(log.str().find("has no objects"), std::string::npos);
}

} // namespace
