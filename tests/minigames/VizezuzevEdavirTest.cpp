// Vizezuzev Edavir played as a player plays it, through the input manager on the minigame screen: the
// chip moved, cards repaired and chests grabbed with the buttons offered over the cards, the turn cards
// drawn after every second action, the sample data's level 1 won and recorded across a restart, the
// two losses on small hand-made islands, the retry, the way out, and the level records the screen
// refuses.

#include "minigames/vizezuzev_edavir/ForbiddenIslandCore.h"
#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/PuzzlesScreen.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/menus/BlueButton.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/RedButton.h"
#include "anims/minigames/screen/MinigameResetButton.h"
#include "anims/minigames/screen/MinigameSkipButton.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenCardAnim.h"
#include "app/GameDatabase.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/DataStream.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/UpdaterList.h"
#include "minigames/framework/MiniGameRecords.h"
#include "minigames/framework/MinigamesNumbersControl.h"
#include "minigames/menu/PuzzleScreenButton.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/minigames/MinigamePlay.h"
#include "tests/support/TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Core::THolder;
using Core::Vector2;
using Core::UI::CScreenBase;

constexpr int kIsland = 19;

using MinigamePlay::Profile;

struct Card {
    int column, row;
    int treasure = -1;
    bool flooded = false;
};

// Twelve empty entries first, so that every card takes the kind it lists: all cards of one kind, and a
// turn deck of that one card.
AD::ForbiddenIslandLevelData OneKindIsland(std::vector<Card> cards, int startColumn, int startRow)
{
    AD::ForbiddenIslandLevelData level;
    for (int i = 0; i < 12; ++i) {
        AD::ForbiddenIslandItemData empty;
        empty.flag1 = true;
        level.items.push_back(empty);
    }
    for (const Card& card : cards) {
        AD::ForbiddenIslandItemData cell;
        cell.value1 = card.treasure;
        cell.flag2 = card.flooded;
        cell.value2 = card.column;
        cell.value3 = card.row;
        cell.value4 = 5;
        level.items.push_back(cell);
    }
    level.value1 = 3;
    level.value3 = startColumn;
    level.value4 = startRow;
    level.value5 = 4;
    level.value7 = 4;
    return level;
}

class VizezuzevEdavirTest : public MinigamePlay::Fixture {
protected:
    // A click rests a single frame before the press.
    VizezuzevEdavirTest()
        : Fixture({ kIsland })
    {
        clickSettleFrames = 1;
    }

    // Points at the card, as the player sees it, and waits a frame for its buttons.
    void PointAt(const THolder<CForbiddenIslandCore>& board, int column, int row)
    {
        const Vector2 at = board->GetCard(column, row)->LocalToGlobal(Vector2(0, 0));
        MoveTo(at.x, at.y);
        Step();
        Step();
    }
    // Points at the card, clicks the button offered over it, and waits until the player may act again
    // (or the level ends).
    void Act(const THolder<CForbiddenIslandCore>& board, int column, int row, THolder<Anims::CForbiddenIslandBtn> button)
    {
        PointAt(board, column, row);
        ASSERT_FLOAT_EQ(button->GetOpacity(), 1.0f) << "not offered on " << column << "," << row;
        ClickOn(button);
        for (float t = 0; t < 20.0f && board->IsInputBlocked() && board->GetState() == 0 && !Lost(); t += 0.02f)
            Step();
    }
    void Move(const THolder<CForbiddenIslandCore>& board, int column, int row)
    {
        Act(board, column, row, board->GetMoveButton());
        EXPECT_EQ(board->GetChipColumn(), column);
        EXPECT_EQ(board->GetChipRow(), row);
    }
    void Grab(const THolder<CForbiddenIslandCore>& board)
    {
        Act(board, board->GetChipColumn(), board->GetChipRow(), board->GetGrabButton());
    }
    void Repair(const THolder<CForbiddenIslandCore>& board)
    {
        Act(board, board->GetChipColumn(), board->GetChipRow(), board->GetRepairButton());
    }
    bool Lost() const
    {
        const THolder<CMiniGameScreen> game = OnStack<CMiniGameScreen>();
        return game && game->GetLostScreen();
    }
    // Once the dialog has come in.
    void Answer(const THolder<Core::UI::CControlBase>& button)
    {
        Run(0.5f);
        Fixture::Answer(button);
    }
};

TEST_F(VizezuzevEdavirTest, LevelOneIsWonInFiveActionsRewardedAndRecordedAcrossARestart)
{
    const float coinsBefore = Profile().coins;
    const THolder<CMiniGameScreen> game = Open(kIsland, 0);
    ASSERT_TRUE(game) << log.str();
    const THolder<CForbiddenIslandCore> board = CoreOf<CForbiddenIslandCore>(game);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->GetFloodDeck().size(), 12u) << "one turn card per island picture";
    EXPECT_EQ(board->GetChip()->GetPosition(), board->GetCard(1, 1)->GetPosition());

    // Buttons are offered on the chip's own card (grab) and its four neighbours (move), not diagonally.
    PointAt(board, 2, 2);
    for (const auto& button : { board->GetMoveButton(), board->GetGrabButton(), board->GetRepairButton() })
        EXPECT_FLOAT_EQ(button->GetOpacity(), 0.0f);
    PointAt(board, 1, 2);
    EXPECT_FLOAT_EQ(board->GetMoveButton()->GetOpacity(), 1.0f);
    EXPECT_EQ(board->GetMoveButton()->GetPosition(), board->GetCard(1, 2)->GetPosition());

    // Turn 1: the chest under the chip, then a step right; three turn cards are drawn.
    Grab(board);
    EXPECT_EQ(board->GetTreasuresTaken(), 1);
    EXPECT_EQ(board->GetStep(), 1);
    EXPECT_FALSE(board->GetCard(1, 1)->GetChest());
    Move(board, 2, 1);
    EXPECT_EQ(board->GetStep(), 0) << "a new turn";
    EXPECT_EQ(board->GetFloodDeck().size(), 9u);
    EXPECT_EQ(board->GetFloodDiscard().size(), 3u);
    int cracked = 0;
    // The sample island's bottom row holds no card.
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 3; ++row) {
            ASSERT_TRUE(board->GetCard(column, row)) << column << ", " << row;
            EXPECT_FALSE(board->GetCard(column, row)->IsBroken()) << "a dry card only cracks";
            cracked += board->GetCard(column, row)->IsCracked() ? 1 : 0;
        }
    EXPECT_GE(cracked, 3);

    // Turns 2 and 3: the next chest, a step right, the last chest: won.
    Grab(board);
    Move(board, 3, 1);
    Grab(board);
    EXPECT_EQ(board->GetState(), 1);
    Run(3.0f);
    EXPECT_TRUE(game->IsWinStarted());
    const THolder<CRewardScreen> reward = game->GetRewardScreen();
    ASSERT_TRUE(reward);
    EXPECT_EQ(ShownCoins(reward), 50);
    TakeReward(reward);
    EXPECT_FLOAT_EQ(Profile().coins, coinsBefore + 50.0f);
    EXPECT_TRUE(Profile().puzzleLevelStates[L"ForbiddenIsland_0"].firstFlag);
    ASSERT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));

    PlayerProfile& reloaded = Restart();
    EXPECT_TRUE(reloaded.puzzleLevelStates[L"ForbiddenIsland_0"].firstFlag);
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(reloaded, kIsland), 2);
    EXPECT_FLOAT_EQ(reloaded.coins, coinsBefore + 50.0f);
}

TEST_F(VizezuzevEdavirTest, SinkingCardsLoseUnlessRepairedAndTheLostDialogRetriesOrLeaves)
{
    // Three chests in the top row, the chip below the first; every card of one picture. The player
    // steps right and back, and the one turn card hits every card.
    const struct {
        const char* what;
        Card cracked;
        const wchar_t* text;
    } cases[] = { { "a cracked chest card", { 0, 0, 1, true }, L"Minigames.lostatreasure" },
        { "the chip's card cracked", { 0, 1, -1, true }, L"Minigames.fellintotheabyss" } };
    for (const auto& c : cases) {
        std::vector<Card> cards = { { 0, 0, 1 }, { 1, 0, 2 }, { 2, 0, 3 }, { 0, 1 }, { 1, 1 } };
        for (Card& card : cards)
            if (card.column == c.cracked.column && card.row == c.cracked.row)
                card.flooded = true;
        g_gameDatabase.minigameLevels.forbiddenIsland = { OneKindIsland(cards, 0, 1) };
        Profile().puzzleTokens = 2;
        const THolder<CMiniGameScreen> game = Open(kIsland, 0);
        const THolder<CForbiddenIslandCore> board = CoreOf<CForbiddenIslandCore>(game);
        ASSERT_TRUE(board) << log.str();
        EXPECT_EQ(board->GetFloodDeck().size(), 1u);
        Move(board, 1, 1);
        Move(board, 0, 1);
        ASSERT_TRUE(game->GetLostScreen()) << c.what;
        EXPECT_EQ(game->GetLostScreen()->GetText()->GetText(), Core::GetText(c.text)) << c.what;
        EXPECT_TRUE(board->GetCard(c.cracked.column, c.cracked.row)->IsBroken());

        // Retry: the same island, mended; a repair first saves it through the turn.
        Answer(game->GetLostScreen()->GetYesButton());
        EXPECT_FALSE(game->GetLostScreen());
        EXPECT_EQ(board->GetStep(), 0);
        ASSERT_TRUE(board->GetCard(c.cracked.column, c.cracked.row)->IsCracked());
        Repair(board);
        EXPECT_FALSE(board->GetCard(c.cracked.column, c.cracked.row)->IsCracked()) << c.what;
        Move(board, 1, 1);
        EXPECT_FALSE(Lost()) << c.what;
        EXPECT_EQ(board->GetStep(), 0);
        EXPECT_FALSE(board->GetCard(c.cracked.column, c.cracked.row)->IsBroken()) << c.what;
        EXPECT_TRUE(board->GetCard(c.cracked.column, c.cracked.row)->IsCracked()) << "hit once more";
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
    }

    // Lost once more, the player leaves; nothing is recorded.
    Profile().puzzleTokens = 2;
    const THolder<CMiniGameScreen> game = Open(kIsland, 0);
    const THolder<CForbiddenIslandCore> board = CoreOf<CForbiddenIslandCore>(game);
    ASSERT_TRUE(board);
    Move(board, 1, 1);
    Move(board, 0, 1);
    ASSERT_TRUE(game->GetLostScreen());
    Answer(game->GetLostScreen()->GetNoButton());
    EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));
    EXPECT_FALSE(Profile().puzzleLevelStates[L"ForbiddenIsland_0"].firstFlag);
}

TEST_F(VizezuzevEdavirTest, ALevelThatStartsWithATreasureTakenIsWonAfterARetry)
{
    // One treasure counts as taken from the start, two chests lie on the island; the chip stands on a
    // cracked card, which the first turn card sinks under it.
    AD::ForbiddenIslandLevelData level = OneKindIsland({ { 0, 0, 1 }, { 1, 0, 2 }, { 0, 1, -1, true }, { 1, 1 } }, 0, 1);
    level.value2 = 1;
    g_gameDatabase.minigameLevels.forbiddenIsland = { level };
    const THolder<CMiniGameScreen> game = Open(kIsland, 0);
    const THolder<CForbiddenIslandCore> board = CoreOf<CForbiddenIslandCore>(game);
    ASSERT_TRUE(board) << log.str();
    EXPECT_EQ(board->GetTreasuresTaken(), 1);
    Move(board, 1, 1);
    Move(board, 0, 1);
    ASSERT_TRUE(game->GetLostScreen());
    EXPECT_EQ(game->GetLostScreen()->GetText()->GetText(), Core::GetText(L"Minigames.fellintotheabyss"));

    // The retry starts from the level's own count: the two chests on the board still win it.
    Answer(game->GetLostScreen()->GetYesButton());
    EXPECT_EQ(board->GetTreasuresTaken(), 1);
    Move(board, 0, 0);
    ASSERT_FALSE(Lost()) << "a treasure counted lost after the retry";
    Grab(board);
    EXPECT_FALSE(Lost());
    Move(board, 1, 0);
    Grab(board);
    EXPECT_EQ(board->GetState(), 1);
    EXPECT_TRUE(WaitForReward(game));
}

TEST_F(VizezuzevEdavirTest, AnEmptyDeckIsShuffledAgainAtTheNextFloodAndHitsEveryCardOnceMore)
{
    // One picture, so the deck is one card: the first turn's draw empties it.
    g_gameDatabase.minigameLevels.forbiddenIsland
        = { OneKindIsland({ { 0, 0, 1 }, { 1, 0, 2 }, { 2, 0, 3 }, { 0, 1 }, { 1, 1 } }, 1, 0) };
    const THolder<CMiniGameScreen> game = Open(kIsland, 0);
    const THolder<CForbiddenIslandCore> board = CoreOf<CForbiddenIslandCore>(game);
    ASSERT_TRUE(board) << log.str();
    PointAt(board, 1, 0);
    EXPECT_FLOAT_EQ(board->GetRepairButton()->GetOpacity(), 0.0f) << "nothing to repair yet";
    EXPECT_FLOAT_EQ(board->GetGrabButton()->GetOpacity(), 1.0f);
    Move(board, 1, 1);
    Move(board, 1, 0);
    EXPECT_TRUE(board->GetFloodDeck().empty());
    EXPECT_TRUE(board->GetCard(0, 1)->IsCracked());

    // The repair mends the chip's card and its neighbours, not the card two steps away.
    Repair(board);
    for (const auto& [column, row] : { std::pair(1, 0), std::pair(0, 0), std::pair(2, 0), std::pair(1, 1) })
        EXPECT_FALSE(board->GetCard(column, row)->IsCracked()) << column << "," << row;
    EXPECT_TRUE(board->GetCard(0, 1)->IsCracked());
    Move(board, 1, 1);
    EXPECT_FALSE(Lost());
    EXPECT_EQ(board->GetStep(), 0) << "a new turn after the reshuffled draw";
    EXPECT_TRUE(board->GetCard(0, 1)->IsBroken()) << "hit a second time";
    EXPECT_TRUE(board->GetCard(1, 1)->IsCracked());
    EXPECT_TRUE(board->GetFloodDeck().empty());
    EXPECT_EQ(board->GetFloodDiscard().size(), 1u);
    // A sunk card is not offered.
    PointAt(board, 0, 1);
    EXPECT_FLOAT_EQ(board->GetMoveButton()->GetOpacity(), 0.0f) << "a sunk card cannot be walked on";
}

TEST_F(VizezuzevEdavirTest, BadLevelRecordsAreRefusedAndTheSelectionStays)
{
    const std::vector<Card> cards = { { 0, 0, 1 }, { 1, 0, 2 }, { 2, 0, 3 }, { 0, 1 } };
    AD::ForbiddenIslandLevelData wide = OneKindIsland(cards, 0, 1);
    wide.value7 = 5;
    AD::ForbiddenIslandLevelData outside = OneKindIsland({ { 0, 0, 1 }, { 1, 0, 2 }, { 2, 4, 3 }, { 0, 1 } }, 0, 1);
    AD::ForbiddenIslandLevelData adrift = OneKindIsland(cards, 3, 3);
    AD::ForbiddenIslandLevelData twoChests = OneKindIsland({ { 0, 0, 1 }, { 1, 0, 2 }, { 2, 0, 0 }, { 0, 1 } }, 0, 1);
    const struct {
        const char* what;
        std::vector<AD::ForbiddenIslandLevelData> table;
    } cases[] = { { "empty table", {} }, { "five columns", { wide } }, { "a card outside", { outside } },
        { "the chip on no card", { adrift } }, { "two treasures", { twoChests } } };
    for (const auto& c : cases) {
        g_gameDatabase.minigameLevels.forbiddenIsland = c.table;
        log.str("");
        EXPECT_FALSE(Open(kIsland, 0)) << c.what;
        EXPECT_TRUE(OnStack<CPuzzlesScreen>()) << c.what;
        EXPECT_NE(log.str().find("ForbiddenIsland:"), std::string::npos) << c.what << log.str();
        EXPECT_EQ(Profile().puzzleTokens, 2) << c.what;
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
    }
    g_gameDatabase.minigameLevels.forbiddenIsland = { OneKindIsland(cards, 0, 1) };
    const THolder<CMiniGameScreen> game = CMiniGameScreen::Create();
    EXPECT_FALSE(game->StartGame(kIsland, 1)) << "a level past the table";
    EXPECT_TRUE(game->StartGame(kIsland, 0));
}

// ---- the cards ----

TEST_F(VizezuzevEdavirTest, AnIslandCardCracksSinksIsMendedAndGivesUpItsChest)
{
    const struct {
        int chest;
        bool cracked;
    } cases[] = { { -1, false }, { 0, false }, { 2, true } };
    for (const auto& c : cases) {
        const THolder<Anims::CForbiddenCardAnim> card = Anims::CForbiddenCardAnim::New();
        card->Setup(3, 2, 7, c.cracked, c.chest);
        const THolder<Core::CContainer> place = card->GetPlace().Cast<Core::CContainer>();
        EXPECT_EQ(card->GetCell(), std::make_pair(3, 2));
        EXPECT_EQ(card->GetType(), 7);
        EXPECT_EQ(card->IsCracked(), c.cracked);
        EXPECT_EQ(card->GetChestIndex(), c.chest);
        EXPECT_EQ(bool(card->GetChest()), c.chest >= 0) << "a chest from index 0 on";
        EXPECT_EQ(bool(card->GetEmitter()), c.chest >= 0);
        EXPECT_EQ(place->GetChildren().size(), c.chest >= 0 ? 3u : 2u) << "its own marker, the face, and the chest";

        // Cracked, repaired, cracked again, then broken.
        if (c.cracked)
            card->Repair();
        EXPECT_FALSE(card->IsCracked());
        card->Crack();
        EXPECT_TRUE(card->IsCracked());
        EXPECT_FALSE(card->IsBroken());
        card->Crack();
        EXPECT_TRUE(card->IsBroken());

        const THolder<Core::CContainer> chest = card->GetChest();
        card->TakeChest();
        card->RemoveEmitter(); // nothing left to take off
        if (chest) // a grab puts it on the board; here it goes
            chest->Remove(false);
        EXPECT_EQ(card->GetChestIndex(), 0) << "taken, not -1";
        EXPECT_FALSE(card->GetChest());
        EXPECT_FALSE(card->GetEmitter());
        EXPECT_EQ(place->GetChildren().size(), 2u);
        card->Remove(false); // the scene tree lets go of its pieces
    }
}

TEST_F(VizezuzevEdavirTest, ATurnCardShowsItsBackThenTurnsOverInTwoHalves)
{
    const THolder<CForbiddenIslandTurn> turn(new CForbiddenIslandTurn(4));
    EXPECT_FLOAT_EQ(turn->GetFace()->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(turn->GetShadow()->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(turn->GetBack()->GetOpacity(), 1.0f);
    const std::vector<THolder<Core::CActionBase>> flip = turn->Flip(1.0f);
    ASSERT_EQ(flip.size(), 4u);
    EXPECT_TRUE(turn->IsFlipped());
    Core::CActionWorker worker;
    worker.AddAction(flip[0])->Then(flip[1]);
    worker.AddAction(flip[2])->Then(flip[3]);
    worker.UpdateActions(0.49f);
    EXPECT_FALSE(flip[0]->IsFinished()) << "each half lasts half the time";
    worker.UpdateActions(0.02f);
    worker.UpdateActions(0.0f);
    EXPECT_FLOAT_EQ(turn->GetBack()->GetScale().x, 0.0f) << "the back edge-on";
    EXPECT_FLOAT_EQ(turn->GetFace()->GetOpacity(), 1.0f);
    worker.UpdateActions(0.51f);
    worker.UpdateActions(0.0f);
    EXPECT_TRUE(worker.GetActions().empty());
    EXPECT_FLOAT_EQ(turn->GetFace()->GetScale().x, 1.0f);
    EXPECT_FLOAT_EQ(turn->GetFace()->GetScale().y, 1.0f);
    EXPECT_FLOAT_EQ(turn->GetShadow()->GetScale().y, -1.0f) << "the shadow's second half is mirrored";
    EXPECT_FLOAT_EQ(turn->GetShadow()->GetOpacity(), 0.0f);
    turn->Remove(false);
}

TEST_F(VizezuzevEdavirTest, ALostTreasureIsReportedBeforeAFallAndSunkCardsAreNotFound)
{
    g_gameDatabase.minigameLevels.forbiddenIsland
        = { OneKindIsland({ { 0, 0, 1 }, { 1, 0, 2 }, { 2, 0, 3 }, { 0, 1 }, { 1, 1 } }, 0, 0) };
    const THolder<Core::CContainer> container = Core::CContainer::Create();
    const THolder<CForbiddenIslandCore> core(new CForbiddenIslandCore(0, container));
    core->StartLevel();
    EXPECT_EQ(core->CheckLoss(), -1);
    const Vector2 over = container->LocalToGlobal(CForbiddenIslandCore::CellPosition(1, 1));
    EXPECT_EQ(core->FindCardAt(over), core->GetCard(1, 1));
    EXPECT_FALSE(core->FindCardAt(container->LocalToGlobal(CForbiddenIslandCore::CellPosition(3, 3)))) << "no card there";
    for (int hit = 0; hit < 2; ++hit)
        core->GetCard(1, 1)->Crack();
    EXPECT_FALSE(core->FindCardAt(over)) << "a sunk card is not found";
    EXPECT_EQ(core->CheckLoss(), -1) << "nothing lost on it";
    // The chip's own card sinks with its chest: the treasure is named.
    for (int hit = 0; hit < 2; ++hit)
        core->GetCard(0, 0)->Crack();
    EXPECT_EQ(core->CheckLoss(), 0);
    core->HideActions();
    for (const auto& button : { core->GetMoveButton(), core->GetGrabButton(), core->GetRepairButton() })
        EXPECT_FLOAT_EQ(button->GetOpacity(), 0.0f);
    EXPECT_FALSE(core->GetTargetCard());
    container->Remove(false);
}

} // namespace
