// The minigame frame played as a player plays it, through the input manager: the puzzle selection's
// shells, level rings and locked pop-ups, the minigame screen with Key Board on the sample data's
// levels (won, lost, retried, reset, left, refused), the records a win writes and reads back after a
// restart, and the core base's reward rules.

#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/PuzzlesScreen.h"

#include "anims/hidden_object/HoMenuButton.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/menus/BlueButton.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/RedButton.h"
#include "anims/minigames/screen/MinigameResetButton.h"
#include "anims/minigames/screen/MinigameSkipButton.h"
#include "anims/extras/puzzle_menu/LockedMinigamePopup.h"
#include "anims/extras/puzzle_menu/MinigameSolvedBtn.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/DefinitionFiles.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/DataStream.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/UpdaterList.h"
#include "minigames/framework/MiniGameRecords.h"
#include "minigames/framework/MinigamesNumbersControl.h"
#include "minigames/key_board/KeyBoardCore.h"
#include "minigames/menu/PuzzleScreenButton.h"
#include "park/screen/ParkScreen.h"
#include "anims/menus/ControlPlace.h"
#include "anims/story/AcceptQuestButton.h"
#include "story/quests/QuestListInfo.h"
#include "story/quests/QuestsData.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/minigames/MinigamePlay.h"
#include "tests/support/TestPaths.h"

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

using Core::THolder;
using Core::Vector2;
using Core::UI::CScreenBase;

constexpr int kKeyBoard = 9;

using MinigamePlay::Profile;

class MinigameFrameTest : public MinigamePlay::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Profile().minigames = { { kKeyBoard, 0 }, { 15, 3 } };
    }

    THolder<CPuzzleScreenButton> Shell(const THolder<CPuzzlesScreen>& selection, int type)
    {
        const auto found = selection->GetButtons().find("Minigame" + std::to_string(type) + "Btn");
        return found == selection->GetButtons().end() ? THolder<CPuzzleScreenButton>()
                                                      : found->second.Cast<CPuzzleScreenButton>();
    }
    // A click on a Key Board cell, where the player sees it.
    void ClickCell(const THolder<CKeyBoardCore>& board, int column, int row)
    {
        const Vector2 at = CKeyBoardCore::CellPosition(column, row);
        ClickAt(Vector2(at.x + 840.0f, at.y + 525.0f));
    }
    void Join(const THolder<CKeyBoardCore>& board, int c1, int r1, int c2, int r2)
    {
        ClickCell(board, c1, r1);
        ClickCell(board, c2, r2);
    }
};

// ---- the puzzle selection ----

TEST_F(MinigameFrameTest, TheSelectionOpensUnlockedTypesAndExplainsLockedOnes)
{
    Profile().value69 = 2; // puzzles solved: Four Elements needs 3
    const THolder<CPuzzlesScreen> selection = OpenSelection();
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->GetButtons().size(), 18u);
    EXPECT_FALSE(Shell(selection, kKeyBoard)->IsLocked());
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(Profile(), kKeyBoard), 1) << "a new type opens its first level";
    EXPECT_TRUE(Shell(selection, 15)->IsLocked());
    EXPECT_TRUE(Shell(selection, 14) == THolder<CPuzzleScreenButton>()) << "type 14 has no button in the map";
    EXPECT_FALSE(selection->GetRing(1));

    // The open shell fades open under the pointer and its ring flies out; the first level is open.
    const THolder<CPuzzleScreenButton> keys = Shell(selection, kKeyBoard);
    const Vector2 at = keys->LocalToGlobal(Vector2(0, 0));
    MoveTo(at.x, at.y);
    Run(0.4f);
    EXPECT_FLOAT_EQ(keys->GetShellO()->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(keys->GetShellC()->GetOpacity(), 0.0f);
    const THolder<CMinigamesNumbersControl> ring = selection->GetRing(kKeyBoard);
    ASSERT_EQ(ring->GetLevelButtons().size(), 15u);
    const struct {
        int index;
        Vector2 position;
    } places[] = { { 0, { -116, -42 } }, { 1, { -107, 4 } }, { 4, { 7, 70 } }, { 8, { 105, -65 } }, { 14, { -107, -87 } } };
    for (const auto& place : places) {
        EXPECT_FLOAT_EQ(ring->GetLevelButtons()[place.index]->GetPosition().x, place.position.x) << place.index;
        EXPECT_FLOAT_EQ(ring->GetLevelButtons()[place.index]->GetPosition().y, place.position.y) << place.index;
    }
    EXPECT_TRUE(ring->GetLevelButtons()[0]->IsEnabled());
    EXPECT_FALSE(ring->GetLevelButtons()[1]->IsEnabled());

    // A locked shell shows what it takes; leaving it takes the pop-up away, and the open ring folds.
    const Vector2 lockedAt = Shell(selection, 15)->LocalToGlobal(Vector2(0, 0));
    MoveTo(lockedAt.x, lockedAt.y);
    Run(0.1f);
    ASSERT_TRUE(selection->GetLockedPopup());
    EXPECT_EQ(selection->GetPopupType(), 15);
    EXPECT_FLOAT_EQ(ring->GetLevelButtons()[0]->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(Shell(selection, 15)->GetShellO()->GetOpacity(), 0.0f) << "a locked shell stays closed";
    MoveTo(5, 5);
    Run(0.1f);
    EXPECT_FALSE(selection->GetLockedPopup());
}

TEST_F(MinigameFrameTest, BackReturnsAHeldTokenAndGoesWhereTheSelectionCameFrom)
{
    for (const bool held : { true, false }) {
        Profile().puzzleTokens = 1;
        CProfileManager::Instance().SetProfileFlag(12, held);
        CPuzzlesScreen::s_openedFromMainMenu = false;
        const THolder<CPuzzlesScreen> selection = OpenSelection();
        ClickOn(selection->GetBackButton());
        EXPECT_EQ(Profile().puzzleTokens, held ? 2 : 1) << held;
        EXPECT_FALSE(CProfileManager::Instance().HasProfileFlag(12));
        EXPECT_TRUE(RunUntil<CParkScreen>(2.0f)) << held;
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
    }
}

// The sample data's unlock table, as a new player gets it, with the sample texts.
class SampleUnlockTableTest : public MinigameFrameTest {
protected:
    void SetUp() override
    {
        MinigameFrameTest::SetUp();
        Core::LoadTextTable(std::string(MD3_GAME_DIR) + "/");
        Profile().minigames.clear();
        ASSERT_TRUE(LoadMiniGames(std::string(MD3_GAME_DIR) + "/data/minigames.xml", Profile()));
    }
    void TearDown() override
    {
        Core::LoadTextTable(std::string(MD3_GAME_DIR) + "/none/");
        MinigameFrameTest::TearDown();
    }
    // The pointer rests on each shell of a new selection in turn: the number of puzzles its locked
    // pop-up asks for by type (-1 when the pop-up shows no number), open shells left out.
    std::map<int, int> LockedCounts()
    {
        const THolder<CPuzzlesScreen> selection = OpenSelection();
        std::map<int, int> counts;
        for (const auto& [name, button] : selection->GetButtons()) {
            MoveTo(button->LocalToGlobal(Vector2(0, 0)));
            Run(0.1f);
            if (const THolder<Anims::CLockedMinigamePopup> popup = selection->GetLockedPopup()) {
                const std::wstring text = popup->GetUnlockLabel()->GetText();
                const std::size_t digit = text.find_first_of(L"0123456789");
                counts[selection->GetPopupType()] = digit == std::wstring::npos ? -1 : std::stoi(text.substr(digit));
                // One puzzle still to solve reads as one: no plural after the number.
                if (counts[selection->GetPopupType()] == 1) {
                    EXPECT_EQ(text.find(L"puzzles", digit), std::wstring::npos) << Core::WideToUtf8(text);
                }
            }
            MoveTo(5, 5);
            Run(0.1f);
        }
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        return counts;
    }
};

TEST_F(SampleUnlockTableTest, EveryLockedGameCountsDownToItsUnlock)
{
    // A new player: every locked shell asks for one puzzle or more, and solving that many opens it.
    const std::map<int, int> locked = LockedCounts();
    EXPECT_FALSE(locked.empty()) << "the sample keeps some minigames for later";
    int most = 0;
    for (const auto& [type, count] : locked) {
        EXPECT_GT(count, 0) << "type " << type << " is locked and says " << count << " more puzzles";
        most = std::max(most, count);
    }
    for (int solved = 1; solved <= most; ++solved) {
        Profile().value69 = solved;
        const std::map<int, int> now = LockedCounts();
        for (const auto& [type, count] : locked) {
            const auto shown = now.find(type);
            if (count <= solved) {
                EXPECT_FALSE(now.contains(type)) << "type " << type << " stays locked after " << solved << " puzzles";
            } else {
                ASSERT_NE(shown, now.end()) << "type " << type << " opened after " << solved << " of " << count;
                EXPECT_EQ(shown->second, count - solved) << "type " << type << " after " << solved << " puzzles";
            }
        }
        for (const auto& [type, count] : now)
            EXPECT_TRUE(locked.contains(type)) << "type " << type << " locked again after " << solved << " puzzles";
    }
}

// ---- Key Board on the minigame screen ----

TEST_F(MinigameFrameTest, KeyBoardLevelOneIsWonRewardedAndRecordedAcrossARestart)
{
    const float coinsBefore = Profile().coins;
    const THolder<CPuzzlesScreen> selection = OpenSelection();
    const THolder<CMiniGameScreen> game = PickLevel(selection, kKeyBoard, 0);
    ASSERT_TRUE(game) << log.str();
    Run(1.0f);
    EXPECT_EQ(Profile().puzzleTokens, 1) << "the visit takes one token";
    const THolder<CKeyBoardCore> board = CoreOf<CKeyBoardCore>(game);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->GetMovesLeft(), 3);
    EXPECT_EQ(board->GetKeyCell(), CKeyBoardCore::Cell(3, 0)) << "the key in the last column";

    // A key and a plain sign do not join: the selection stays and no move is spent.
    Join(board, 0, 0, 1, 0);
    EXPECT_EQ(board->GetMovesLeft(), 3);
    EXPECT_EQ(board->GetFirstSelection(), board->GetSlot(0, 0));
    ClickCell(board, 0, 0); // pressing the selected sign again lets it go
    EXPECT_FALSE(board->GetFirstSelection());

    Join(board, 1, 0, 1, 1);
    EXPECT_EQ(board->GetMovesLeft(), 2);
    Run(2.5f);
    EXPECT_FALSE(board->GetSlot(1, 0)->HasSign());
    Join(board, 0, 0, 3, 0);
    EXPECT_EQ(board->GetBestCost(), 0);
    Run(5.0f);
    EXPECT_EQ(board->GetState(), 1);
    EXPECT_EQ(board->GetBonus(), 2) << "the two signs left become coins";
    EXPECT_TRUE(game->IsWinStarted());
    EXPECT_FALSE(game->GetResetButton()->IsEnabled());
    const THolder<CRewardScreen> reward = game->GetRewardScreen();
    ASSERT_TRUE(reward);
    EXPECT_EQ(ShownCoins(reward), 52);

    TakeReward(reward);
    EXPECT_FLOAT_EQ(Profile().coins, coinsBefore + 52.0f);
    const PuzzleLevelState& result = Profile().puzzleLevelStates[L"KeyBoard_0"];
    EXPECT_TRUE(result.firstFlag);
    EXPECT_TRUE(result.secondFlag);
    EXPECT_EQ(result.levelKey, L"KeyBoard_0");
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(Profile(), kKeyBoard), 2);
    EXPECT_EQ(Profile().value69, 1);
    EXPECT_EQ(Profile().statistics.values[29], 1) << "puzzles won, on the bonus screen's statistics page";
    EXPECT_EQ(Profile().shortLists[8].size(), 1u);
    // Tokens remain: back to the selection, where level 1 now shows solved and level 2 is open.
    const THolder<CPuzzlesScreen> again = RunUntil<CPuzzlesScreen>(3.0f);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->GetRing(kKeyBoard)->GetLevelButtons()[0].Cast<Anims::CMinigameSolvedBtn>());
    EXPECT_TRUE(again->GetRing(kKeyBoard)->GetLevelButtons()[1]->IsEnabled());

    // A restart reads the same records back from "Setting".
    const std::wstring name = Profile().name;
    PlayerProfile& reloaded = Restart();
    EXPECT_TRUE(reloaded.puzzleLevelStates[L"KeyBoard_0"].firstFlag);
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(reloaded, kKeyBoard), 2);
    EXPECT_FLOAT_EQ(reloaded.coins, coinsBefore + 52.0f);
}

TEST_F(MinigameFrameTest, RunningOutOfMovesLosesAndTheLostDialogRetriesOrLeaves)
{
    // Two plain pairs and one move: the join spends it while the key pair still stands.
    AD::KeyBoardLevelData level = g_gameDatabase.minigameLevels.keyBoard[0];
    level.value4 = 1;
    g_gameDatabase.minigameLevels.keyBoard = { level };
    const THolder<CMiniGameScreen> game = PickLevel(OpenSelection(), kKeyBoard, 0);
    ASSERT_TRUE(game);
    Run(1.0f);
    THolder<CKeyBoardCore> board = CoreOf<CKeyBoardCore>(game);
    Join(board, 1, 0, 1, 1);
    Run(3.0f);
    ASSERT_TRUE(game->GetLostScreen());
    EXPECT_EQ(game->GetLostScreen()->GetText()->GetText(), L"Minigames.loosetext_9");

    // Retry: the same level again, its moves back.
    Answer(game->GetLostScreen()->GetYesButton());
    EXPECT_FALSE(game->GetLostScreen());
    EXPECT_EQ(board->GetMovesLeft(), 1);
    EXPECT_TRUE(board->GetSlot(1, 0)->HasSign());
    EXPECT_FALSE(board->IsInputBlocked());

    // Lost again; exit leaves without recording anything.
    Join(board, 1, 0, 1, 1);
    Run(3.0f);
    ASSERT_TRUE(game->GetLostScreen());
    Answer(game->GetLostScreen()->GetNoButton());
    EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));
    EXPECT_FALSE(Profile().puzzleLevelStates[L"KeyBoard_0"].firstFlag);
    EXPECT_EQ(Profile().value69, 0);
}

TEST_F(MinigameFrameTest, ResetAsksFirstAndBackLeavesAfterConfirmation)
{
    const THolder<CMiniGameScreen> game = PickLevel(OpenSelection(), kKeyBoard, 0);
    ASSERT_TRUE(game);
    Run(1.0f);
    const THolder<CKeyBoardCore> board = CoreOf<CKeyBoardCore>(game);
    Join(board, 1, 0, 1, 1);
    Run(2.5f);
    ASSERT_EQ(board->GetMovesLeft(), 2);

    // Reset, asked first: no keeps the board, yes rebuilds it.
    ClickOn(game->GetResetButton());
    Run(0.5f);
    ASSERT_TRUE(game->GetResetConfirm());
    Answer(game->GetResetConfirm()->GetNoButton());
    EXPECT_EQ(board->GetMovesLeft(), 2);
    ClickOn(game->GetResetButton());
    Run(0.5f);
    ASSERT_TRUE(game->GetResetConfirm());
    Answer(game->GetResetConfirm()->GetYesButton());
    EXPECT_EQ(board->GetMovesLeft(), 3);
    EXPECT_TRUE(board->GetSlot(1, 0)->HasSign());

    // Back asks too; yes leaves for the selection (a token is left) and records nothing.
    ClickOn(game->GetSkipButton());
    Run(0.5f);
    ASSERT_TRUE(game->GetExitConfirm());
    Answer(game->GetExitConfirm()->GetYesButton());
    EXPECT_EQ(Profile().puzzleTokens, 1) << "the dialogs closing took no further token";
    EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));
    EXPECT_TRUE(Profile().puzzleLevelStates[L"KeyBoard_0"].levelKey.empty());
}

TEST_F(MinigameFrameTest, BadLevelRecordsAreRefusedAndTheSelectionStays)
{
    AD::KeyBoardLevelData good = g_gameDatabase.minigameLevels.keyBoard[0];
    AD::KeyBoardLevelData noColumns = good;
    noColumns.value5 = 0;
    AD::KeyBoardLevelData outside = good;
    outside.keys[3].value2 = 40;
    AD::KeyBoardLevelData noKey = good;
    noKey.keys[0].value1 = 3;
    noKey.keys[1].value1 = 3;
    AD::KeyBoardLevelData huge = good;
    huge.value3 = 100000;
    const struct {
        const char* what;
        std::vector<AD::KeyBoardLevelData> table;
    } cases[] = { { "empty table", {} }, { "no columns", { noColumns } }, { "placement outside", { outside } },
        { "no key", { noKey } }, { "huge board", { huge } } };
    for (const auto& c : cases) {
        g_gameDatabase.minigameLevels.keyBoard = c.table;
        log.str("");
        const THolder<CPuzzlesScreen> selection = OpenSelection();
        EXPECT_FALSE(PickLevel(selection, kKeyBoard, 0)) << c.what;
        EXPECT_TRUE(OnStack<CPuzzlesScreen>()) << c.what;
        EXPECT_NE(log.str().find("KeyBoard:"), std::string::npos) << c.what << log.str();
        EXPECT_EQ(Profile().puzzleTokens, 2) << c.what;
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
    }
    // A level past the table.
    g_gameDatabase.minigameLevels.keyBoard = { good };
    const THolder<CMiniGameScreen> game = CMiniGameScreen::Create();
    EXPECT_FALSE(game->StartGame(kKeyBoard, 3));
    EXPECT_FALSE(game->StartGame(1, 0)) << "a type without a core";
}

TEST_F(MinigameFrameTest, KeyBoardPathsCountTheirTurns)
{
    // An open 5 x 4 board with a wall of signs in column 2 but for its bottom cell, and a sign in column 3.
    AD::KeyBoardLevelData level;
    level.value1 = 1;
    level.value3 = 4;
    level.value5 = 5;
    level.value4 = 5;
    level.keys = { { 10, 0, 0 }, { 11, 4, 0 }, { 0, 2, 0 }, { 0, 2, 1 }, { 1, 2, 2 }, { 1, 3, 2 } };
    g_gameDatabase.minigameLevels.keyBoard = { level };
    const THolder<CMiniGameScreen> game = PickLevel(OpenSelection(), kKeyBoard, 0);
    ASSERT_TRUE(game);
    Run(1.0f);
    const THolder<CKeyBoardCore> board = CoreOf<CKeyBoardCore>(game);
    const struct {
        int column, row, turns;
    } cases[] = { { 1, 0, 0 }, { 1, 3, 1 }, { 4, 0, 2 }, { 4, 1, 2 }, { 3, 0, 4 } };
    for (const auto& c : cases) {
        board->FindPath(0, 0, c.column, c.row);
        EXPECT_EQ(board->GetBestCost(), c.turns) << c.column << "," << c.row;
    }
    // Key to key goes down, along the bottom and up: two turns, so the join is allowed.
    ClickCell(board, 0, 0);
    const Vector2 key = CKeyBoardCore::CellPosition(4, 0);
    MoveTo(key.x + 840.0f, key.y + 525.0f);
    Run(0.1f);
    EXPECT_EQ(board->GetBestCost(), 2);
    EXPECT_GT(board->GetPathContainer()->GetChildren().size(), 0u);
    // Two signs side by side.
    board->FindPath(2, 2, 3, 2);
    EXPECT_EQ(board->GetBestCost(), 0);
}

// ---- the core base ----

class PlainCore : public CMiniGameCoreBase {
public:
    using CMiniGameCoreBase::CMiniGameCoreBase;
    void Reset() override { }
    void OnScreenClick() override { }
    void OnMouseDown(Vector2, sf::Mouse::Button) override { }
    int GetType() override { return 9; }
    void AddBonus(int bonus) { m_bonus += bonus; }
};

TEST(MinigameCoreBaseTest, RewardsFollowTheLevelAndWhetherItWasSolved)
{
    const struct {
        int level;
        bool solved;
        int bonus;
        int reward;
    } cases[] = { { 0, false, 0, 50 }, { 0, false, 3, 53 }, { 14, false, 0, 190 }, { 15, false, 0, 777 },
        { -1, false, 0, 777 }, { 7, true, 2, 12 } };
    for (const auto& c : cases) {
        PlainCore core(c.level, Core::CContainer::Create());
        core.SetSolvedBefore(c.solved);
        core.AddBonus(c.bonus);
        EXPECT_EQ(core.GetReward(), c.reward) << c.level;
    }
    PlainCore core(0, {});
    EXPECT_TRUE(core.IsInputBlocked());
    core.StartLevel();
    EXPECT_FALSE(core.IsInputBlocked());
    EXPECT_TRUE(core.Finish());
    EXPECT_TRUE(core.Finish());
    EXPECT_EQ(core.GetState(), 1);
    EXPECT_TRUE(core.IsInputBlocked());
    EXPECT_EQ(IntToString(0, -1), "0");
    EXPECT_EQ(IntToString(-7, -1), "-7");
    EXPECT_EQ(IntToString(12, -1), "12");
}

} // namespace

namespace {

// A core that asks for a quest gets the quest window over the minigame; its Accept takes the quest, the
// window closes by itself and the core hears of it.
TEST_F(MinigameFrameTest, ACoresQuestRequestOpensTheQuestWindowAndItsAcceptTakesTheQuest)
{
    const std::vector<AD::QuestData> savedQuests = g_gameDatabase.quests;
    struct RestoreQuests {
        const std::vector<AD::QuestData>& saved;
        ~RestoreQuests() { g_gameDatabase.quests = saved; }
    } restore { savedQuests };
    g_gameDatabase.quests.clear();
    CQuestsData& quests = CProfileManager::Instance().GetQuestsData();
    quests.ReadQuestFile((std::filesystem::path(MD3_GAME_DIR) / "Data/quests.xml").string());
    quests.AddProgressEntries(Profile());

    const THolder<CMiniGameScreen> game = PickLevel(OpenSelection(), kKeyBoard, 0);
    ASSERT_TRUE(game);
    Run(1.0f);
    game->GetCore()->GetMessageEvent().Invoke("WINDOWSHOPPING", Vector2(300.0f, 200.0f));
    Run(0.5f);
    const THolder<CQuestScreen> window = game->GetQuestScreen();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetQuestKey(), L"WINDOWSHOPPING");
    EXPECT_EQ(window->GetPosition(), Vector2(285.0f, 200.0f));
    EXPECT_EQ(window->GetQuestInfoPlace()->GetPosition().x, 10.0f) << "the card moved 10 to the right";
    EXPECT_GT(window->GetDepth(), game->GetDepth());

    ClickOn(THolder<Core::CComponent>(window->GetInfoPanel()->GetAcceptButton()->GetSelf()));
    EXPECT_TRUE(quests.FindQuestByKey(L"windowshopping").index >= 0);
    EXPECT_EQ(quests.RefreshActiveQuests().size(), 1u);
    Run(2.0f);
    EXPECT_FALSE(game->GetQuestScreen()) << "closed a second after the Accept";
    EXPECT_TRUE(game->GetCore()) << "the minigame goes on";
}

} // namespace
