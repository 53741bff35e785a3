// The bonus screen's statistics page after a player's own play on the sample data folder, through the
// input manager: Four Elements level 1 won from the puzzle selection, the bazaar entered, its puzzle
// token picked up and the lamp of an active quest found, the scene left unwon through the in-game menu
// before the quest's pop-up has counted it, and the page opened from the park's trophy button. Needs a
// display (the hidden-object screen's menu asks for the desktop's size).

#include "anims/hidden_object/HoMenuLongButton.h"
#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/park/ParkScreenUI.h"
#include "anims/park/ParkTrophyButton.h"
#include "anims/story/BonusTopStats.h"
#include "anims/story/StatsFrame.h"
#include "app/ProfileCollection.h"
#include "app/gamedata/StaticDefaults.h"
#include "bonus/BonusScreen.h"
#include "core3/Label.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/UI/ScreenBase.h"
#include "core3/Xml/SceneCache.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/screens/GameScreen.h"
#include "minigames/four_elements/FourElementsCore.h"
#include "park/screen/ParkScreen.h"
#include "screens/ConfirmScreen.h"
#include "screens/IngameMenuScreen.h"
#include "story/quests/QuestsData.h"
#include "tests/core3/UI/SampleFolderFixture.h"
#include "tests/ispy/VisitFixture.h"
#include "tests/minigames/MinigamePlay.h"
#include "tests/support/TestPaths.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Core::THolder;
using Core::Vector2;

// Four Elements (its minigame type) and its fire and water elements.
constexpr int kPlayedFourElements = 15;
constexpr int kPlayedFire = 0, kPlayedWater = 9;
// The lamp of the scene "ConcessionStand" (the middle of its slot, either variant).
const Vector2 kBazaarLamp(164.0f, 180.0f);

// The sample folder fixture's picture loading, for the park's and the bonus screen's hit areas.
struct StatisticsPictures : UiTest::SampleFolderFixture {
    using SampleFolderFixture::LoadPictures;
};

class StatisticsPlay : public MinigamePlay::Fixture {
protected:
    StatisticsPlay()
        : Fixture({ kPlayedFourElements })
    {
    }
    void SetUp() override
    {
        Fixture::SetUp();
        folderBefore = fs::current_path();
        fs::current_path(MD3_GAME_DIR);
        Core::LoadTextTable("");
        savedQuests = g_gameDatabase.quests;
        g_gameDatabase.quests.clear();
        CProfileManager& profiles = CProfileManager::Instance();
        ASSERT_TRUE(profiles.GetQuestsData().LoadQuests());
        CParkScreen::SetSetUp(CParkScreen::SetUp::Game);
        profiles.GetCollection().currentPlayerName = L"Tester";
        profiles.ApplyNewProfileDefaults(L"Tester");
        // A player past the story's opening who has taken the lamp quest, with Four Elements open.
        Player().wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2" };
        Player().puzzleLevelStates.erase(L"ConcessionStand"); // a first visit: not mirrored
        // The book among the first visit's cards (the scene offers more words than a visit deals): every
        // other word of the scene has been a card once before.
        ASSERT_TRUE(Core::Xml::CSceneCache::Instance().LoadSceneByName("ConcessionStand"));
        HOSceneProgress& stats = Player().sceneProgress[L"ConcessionStand"];
        for (const Core::Xml::CSceneCard& card : Core::Xml::CSceneCache::Instance().FindScene("ConcessionStand").cards) {
            const std::string& name = card.items.at(0);
            const std::vector<std::string> parts = SplitString(name, "_", -1);
            if (name.rfind("i_", 0) != 0 || name.find("_ii") != std::string::npos)
                continue;
            if (parts.size() > 3 && parts[3].find('s') != std::string::npos)
                stats.SilhouetteUsage()[name] = NamedValue { 0, name };
            else
                stats.WordUsage()[name] = NamedValue { parts.at(1) == "book" ? 0 : 1, name };
        }
        Player().minigames = { { kPlayedFourElements, 0 } };
        Player().puzzleTokens = 2;
        profiles.GetQuestsData().AcceptQuestByKey(L"FindLamp");
    }
    void TearDown() override
    {
        game = {};
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        CParkScreen::SetSetUp(std::nullopt);
        SetRequestedScene(std::wstring());
        g_gameDatabase.quests = savedQuests;
        CProfileManager::Instance().GetProfiles().clear();
        CProfileManager::Instance().GetCollection().currentPlayerName.clear();
        Core::LoadTextTable(saveFolder.string() + "/"); // no texts for the next test
        fs::current_path(folderBefore);
        Fixture::TearDown();
    }
    static PlayerProfile& Player() { return MinigamePlay::Profile(); }
    // The puzzle token lying open in the scene, or empty.
    static THolder<CISpyGameObject> OpenToken(const ISpy::CISpyBoard& board)
    {
        for (const THolder<CISpyGameObject>& object : board.GetScene()->GetObjectsWithData("PuzzleObject"))
            if (object->IsVisible() && !object->IsInactive())
                return object;
        return {};
    }

    fs::path folderBefore;
    std::vector<AD::QuestData> savedQuests;
};

TEST_F(StatisticsPlay, ThePageCountsTheElementsMadeAndNothingOfAVisitLeftUnwon)
{
    // Four Elements level 1: fire and water make steam, the player's first element.
    game = PickLevel(OpenSelection(), kPlayedFourElements, 0);
    ASSERT_TRUE(game) << log.str();
    WaitUntilPlayable(game);
    const THolder<CFourElementsCore> elements = CoreOf<CFourElementsCore>(game);
    ASSERT_TRUE(elements);
    for (const int type : { kPlayedFire, kPlayedWater }) {
        const CFourElementsCore::Element element = elements->FindBoardElement(type);
        ASSERT_TRUE(element) << type;
        ClickAt(OnScreen(element->GetPosition()));
    }
    const THolder<CRewardScreen> reward = WaitForReward(game);
    ASSERT_TRUE(reward) << "the level is won";
    TakeReward(reward);
    game = {};
    Screens().CloseAllScreens();
    GetTransitionWorker().ClearActions();

    // Into the bazaar, as the park's entrance leads there.
    SetRequestedScene(L"ConcessionStand");
    const THolder<CSceneLoadingScreen> loading
        = Core::UI::CScreenBase::Create(Core::MakeFactory<IspyVisit::CQuickSceneLoading>())
              .Cast<CSceneLoadingScreen>();
    ASSERT_TRUE(loading);
    const THolder<ISpy::CGameScreen> scene = loading->GetGameScreen();
    ASSERT_TRUE(RunUntil<ISpy::CGameScreen>(4.0f));
    Run(0.6f);
    const THolder<ISpy::CISpyBoard> board = scene->GetBoard();

    // Items of the cards found until the book's find shows the token, and the token picked up.
    const int tokensBefore = Player().puzzleTokens;
    for (int round = 0; round < 40 && !OpenToken(*board); ++round) {
        ASSERT_EQ(board->GetBoardState(), ISpy::BS_Play) << "the scene was won before the token showed";
        for (const THolder<CISpyGameObject>& item : board->GetActiveItems())
            if (item->GetObjectName().find("_lamp_") == std::string::npos) {
                ClickAt(item->LocalToGlobal(Vector2(0.0f, 0.0f)));
                break;
            }
        Run(0.3f);
    }
    const THolder<CISpyGameObject> token = OpenToken(*board);
    ASSERT_TRUE(token) << "no card item revealed the token";
    ClickAt(token->LocalToGlobal(Vector2(0.0f, 0.0f)));
    Run(2.0f);
    ASSERT_EQ(Player().puzzleTokens, tokensBefore + 1) << "the token reached its counter";
    EXPECT_EQ(Player().statistics.values[17], 1);

    // The lamp completes the quest; the player leaves through the menu while its pop-up is still due.
    ClickAt(kBazaarLamp);
    EXPECT_NE(log.str().find("quest item fly to Qpanel"), std::string::npos) << "the lamp is the quest's item";
    ClickOn(scene->GetUI()->GetMenuButton());
    Run(0.4f);
    const THolder<CIngameMenuScreen> menu = OnStack<CIngameMenuScreen>();
    ASSERT_TRUE(menu);
    ClickOn(menu->GetExitButton());
    Run(0.4f);
    const THolder<CConfirmScreen> confirm = OnStack<CConfirmScreen>();
    ASSERT_TRUE(confirm);
    ASSERT_EQ(Player().statistics.values[30], 0) << "the quest's pop-up has not counted it yet";
    ClickOn(confirm->GetYesButton());
    const THolder<CParkScreen> park = RunUntil<CParkScreen>(5.0f);
    ASSERT_TRUE(park) << "the scene is left for the park";
    Run(0.5f);
    EXPECT_EQ(Player().puzzleTokens, tokensBefore) << "the visit's token is taken back";

    // As in a save from before the count was kept beside the elements' flags: the page counts the flags.
    Player().statistics.values[39] = 0;
    FourElementsRecords::ElementsDiscovered(Player()) = 0;

    // The park's trophy button opens the bonus screen; its statistics tab shows the page.
    StatisticsPictures::LoadPictures(THolder<Core::CComponent>(park->GetParkScreenUI()));
    ClickOn(park->GetParkScreenUI()->GetTrophyButton());
    const THolder<CBonusScreen> bonus = RunUntil<CBonusScreen>(2.0f);
    ASSERT_TRUE(bonus);
    Run(0.5f);
    StatisticsPictures::LoadPictures(THolder<Core::CComponent>(bonus));
    ClickOn(bonus->GetBonusTopStats());
    Run(0.5f);
    ASSERT_EQ(bonus->GetCurrentPage(), THolder<Core::UI::CControlBase>(bonus->GetStatsFrame()));
    const THolder<Anims::CStatsFrame> page = bonus->GetStatsFrame();
    EXPECT_EQ(page->GetLabel34()->GetText(), L"Elements collected: 1");
    EXPECT_EQ(page->GetLabel7()->GetText(), L"Puzzle tokens collected: 0");
    EXPECT_EQ(page->GetLabel3()->GetText(), L"Quests completed: 0");
}

} // namespace
