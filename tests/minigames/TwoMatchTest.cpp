// Two Match played as a player plays it, through the input manager on the minigame screen: level 1 of
// the sample data won by clicking and dragging pairs, the best score kept across a restart; selecting,
// moving and clearing the selection; a cleared line falling and the cogwheels turning; the level lost
// when no pair of the target kinds is left, retried and left; reset and back; levels refused at load;
// and the counters' flip cards, the card slots and the lamp chase on their own.

#include "minigames/two_match/TwoMatchCore.h"

#include "anims/minigames/two_match/FleepTopCard4.h"
#include "anims/minigames/two_match/FleepTopCard5.h"
#include "core3/Label.h"
#include "minigames/framework/MiniGameRecords.h"
#include "tests/minigames/MinigamePlay.h"
#include "tests/minigames/TwoMatchPlayer.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>
#include <utility>

namespace {

using Core::THolder;
using Core::Vector2;
using MinigamePlay::Profile;

constexpr int kTwoMatch = 4;
using TwoMatchPlayer::Pair;

// Kinds 0 and 1 by turns: rows of five make a board where every two touching cards differ.
int g_dealt = 0;
int Alternate() { return g_dealt++ % 2; }
int AllZero() { return 0; }

class TwoMatchPlayTest : public MinigamePlay::Fixture {
protected:
    // The board reads whether the left button is held; a click rests a single frame before the press
    // and a reset does not ask first.
    TwoMatchPlayTest()
        : Fixture({ kTwoMatch })
    {
        window.trackButtons = true;
        clickSettleFrames = 1;
        confirmReset = false;
    }
    void TearDown() override
    {
        CTwoMatchCore::SetDealer(nullptr);
        Fixture::TearDown();
    }
    THolder<CTwoMatchCore> Open() { return OpenCore<CTwoMatchCore>(kTwoMatch); }
    // A level of its own, dealt by the dealer.
    THolder<CTwoMatchCore> OpenDealt(CTwoMatchCore::Dealer dealer, int goal)
    {
        g_dealt = 0;
        CTwoMatchCore::SetDealer(dealer);
        g_gameDatabase.minigameLevels.twoMatch = { { goal, 0, {} } };
        return Open();
    }
    static Vector2 Where(const THolder<CTwoMatchSlot>& slot) { return slot->GetItem()->LocalToGlobal(Vector2(0, 0)); }
    static Pair FindPair(const THolder<CTwoMatchCore>& board, bool horizontalOnly = false)
    {
        return TwoMatchPlayer::FindPair(board, horizontalOnly);
    }
    void ClickPair(const Pair& pair)
    {
        ClickAt(Where(pair.first));
        ClickAt(Where(pair.second));
        Run(1.0f);
    }
    // Presses on the first card, moves onto the second holding the button, lets go there.
    void DragPair(const Pair& pair)
    {
        const Vector2 from = Where(pair.first), to = Where(pair.second);
        MoveTo(from.x, from.y);
        Step();
        Frame({ UiTest::Press() });
        Step();
        MoveTo(to.x, to.y);
        Step();
        Frame({ UiTest::Release() });
    }
    static int Shown(const std::vector<THolder<CFlipCard>>& cards)
    {
        int value = 0;
        for (const THolder<CFlipCard>& card : cards)
            value = value * 10 + card->GetDigit();
        return value;
    }
};

TEST_F(TwoMatchPlayTest, LevelOneIsWonByPairsAndTheBestScoreIsKeptAcrossARestart)
{
    std::srand(11);
    const float coinsBefore = Profile().coins;
    const THolder<CTwoMatchCore> board = Open();
    ASSERT_TRUE(board) << log.str();
    EXPECT_EQ(board->GetGoal(), 3);
    EXPECT_EQ(Shown(board->GetGoalCards()), 3);
    EXPECT_EQ(Shown(board->GetScoreCards()), 0);
    EXPECT_TRUE(Profile().numberSet.contains(23));
    // Every card on the board put its kind into the deck, and the targets took two out.
    EXPECT_EQ(board->GetKindDeck().size(), 33u);

    // A pair by clicks: the two cards leave their cells, the score counts and flips.
    const Pair first = FindPair(board);
    ASSERT_TRUE(first.first) << "no pair of the target kinds on the board";
    ClickPair(first);
    EXPECT_EQ(board->GetScore(), 1);
    EXPECT_TRUE(first.first->IsRemoved());
    EXPECT_TRUE(first.second->IsRemoved());
    EXPECT_EQ(first.first->GetKind(), -1);
    Run(1.0f);
    EXPECT_EQ(Shown(board->GetScoreCards()), 1);

    // A pair by dragging one card onto the other resolves 0.6 s later.
    const Pair second = FindPair(board);
    ASSERT_TRUE(second.first);
    DragPair(second);
    EXPECT_EQ(board->GetScore(), 1);
    EXPECT_TRUE(board->IsInputBlocked());
    Run(0.7f);
    EXPECT_EQ(board->GetScore(), 2);
    Run(0.5f);

    ClickPair(FindPair(board));
    EXPECT_EQ(board->GetScore(), 3);
    const THolder<CRewardScreen> reward = WaitForReward(game, 5.0f);
    ASSERT_TRUE(reward);
    EXPECT_EQ(board->GetState(), 1);
    EXPECT_EQ(ShownCoins(reward), 50);
    EXPECT_EQ(CTwoMatchCore::BestScore(), 3);
    TakeReward(reward);
    EXPECT_FLOAT_EQ(Profile().coins, coinsBefore + 50.0f);

    Restart();
    EXPECT_TRUE(Profile().puzzleLevelStates[L"TwoMatch_0"].firstFlag);
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(Profile(), kTwoMatch), 2);
    EXPECT_EQ(CTwoMatchCore::BestScore(), 3);
}

TEST_F(TwoMatchPlayTest, ClicksSelectMoveAndClearTheSelection)
{
    // One kind everywhere: any two touching cards fit the targets.
    const THolder<CTwoMatchCore> board = OpenDealt(&AllZero, 50);
    ASSERT_TRUE(board);
    const THolder<CTwoMatchSlot> a = board->GetSlot(0, 0), far = board->GetSlot(4, 6), diagonal = board->GetSlot(1, 1);
    ClickAt(Where(a));
    EXPECT_EQ(board->GetFirstSelection(), a);
    EXPECT_FLOAT_EQ(a->GetSelection()->GetOpacity(), 1.0f);
    ClickAt(Where(a));
    EXPECT_FALSE(board->GetFirstSelection()) << "the selected card again lets it go";
    EXPECT_FALSE(a->IsSelected());
    ClickAt(Where(a));
    ClickAt(Where(far));
    EXPECT_EQ(board->GetFirstSelection(), far) << "a card that does not fit takes the selection";
    EXPECT_FALSE(a->IsSelected());
    ClickAt(Vector2(20, 20));
    EXPECT_FALSE(board->GetFirstSelection()) << "a click beside the board clears it";
    EXPECT_FALSE(far->IsSelected());

    // Dragging onto a diagonal neighbour does nothing; the selection stays.
    DragPair({ a, diagonal });
    Run(1.0f);
    EXPECT_EQ(board->GetScore(), 0);
    EXPECT_EQ(board->GetFirstSelection(), a);
    EXPECT_FALSE(diagonal->IsRemoved());
}

// A frame on a busy machine can outlast a click: its press and release come in one frame's events, and
// the board, which looks at the button once a frame, still takes it.
TEST_F(TwoMatchPlayTest, AClickShorterThanAFrameIsTaken)
{
    const THolder<CTwoMatchCore> board = OpenDealt(&AllZero, 50);
    ASSERT_TRUE(board);
    const THolder<CTwoMatchSlot> a = board->GetSlot(0, 6), b = board->GetSlot(1, 6);
    const auto quickClick = [&](const THolder<CTwoMatchSlot>& slot) {
        PointAt(Where(slot), 1);
        Frame({ UiTest::Press(), UiTest::Release() });
        Run(0.1f);
    };
    quickClick(a);
    EXPECT_EQ(board->GetFirstSelection(), a);
    quickClick(b);
    Run(1.0f);
    EXPECT_EQ(board->GetScore(), 1);
    EXPECT_TRUE(a->IsRemoved());
}

TEST_F(TwoMatchPlayTest, AClearedLineFallsAndTurnsTheCogwheels)
{
    // One kind everywhere: every two touching cards fit the targets.
    const THolder<CTwoMatchCore> board = OpenDealt(&AllZero, 50);
    ASSERT_TRUE(board);
    const THolder<CTwoMatchSlot> above = board->GetSlot(0, 5);
    const THolder<Core::CContainer> aboveCard = above->GetItem();
    const float lineY = board->GetSlot(0, 6)->GetItem()->GetPosition().y;
    ClickPair({ board->GetSlot(0, 6), board->GetSlot(1, 6) });
    ClickPair({ board->GetSlot(2, 6), board->GetSlot(3, 6) });
    ClickPair({ board->GetSlot(4, 6), board->GetSlot(4, 5) });
    EXPECT_EQ(board->GetScore(), 3);
    // The bottom line is gone: line 5 moved into it (its hole at column 4 with it), a new line came in.
    EXPECT_EQ(board->GetSlot(0, 6), above);
    EXPECT_EQ(above->GetCell(), std::make_pair(0, 6));
    EXPECT_TRUE(board->GetSlot(4, 6)->IsRemoved());
    ASSERT_TRUE(board->GetSlot(0, 0));
    EXPECT_TRUE(board->GetSlot(0, 0)->GetItem());
    Run(0.5f);
    EXPECT_NEAR(aboveCard->GetPosition().y, lineY, 1e-3f) << "the card fell one line";
    EXPECT_NEAR(board->GetSlot(0, 0)->GetItem()->GetPosition().y, board->GetBoardOrigin().y, 1e-3f);
    // Clearing line 6 turns each cogwheel by seven of its steps.
    EXPECT_NEAR(board->GetScene()->GetCogwheels()[0]->GetRotation(), 7 * std::numbers::pi_v<float> / 6, 1e-3f);
    EXPECT_NEAR(board->GetScene()->GetCogwheels()[1]->GetRotation(), -7 * std::numbers::pi_v<float> / 2, 1e-3f);
}

TEST_F(TwoMatchPlayTest, NoPairOfTheTargetKindsLosesAndTheLostDialogRetriesOrLeaves)
{
    std::srand(5);
    const THolder<CTwoMatchCore> board = OpenDealt(&Alternate, 50);
    ASSERT_TRUE(board);
    // Pairs side by side, never a whole line: the board keeps its alternating kinds, and sooner or later
    // the targets are two equal kinds, which no two touching cards show.
    for (int pairs = 0; pairs < 14 && !game->GetLostScreen(); ++pairs) {
        const Pair pair = FindPair(board, true);
        if (!pair.first) {
            EXPECT_FALSE(board->HasPairOnBoard());
            Run(1.0f);
            break;
        }
        ClickPair(pair);
        Run(0.5f);
    }
    ASSERT_TRUE(game->GetLostScreen());
    EXPECT_EQ(game->GetLostScreen()->GetText()->GetText(), L"Minigames.loosetext_4");
    EXPECT_EQ(board->GetTarget(0)->GetKind(), board->GetTarget(1)->GetKind());

    // Retry, once the dialog has come in: a new board, the score from the start again.
    Run(1.0f);
    const THolder<CTwoMatchSlot> corner = board->GetSlot(4, 6);
    ClickOn(game->GetLostScreen()->GetYesButton());
    for (float t = 0; t < 2.0f && board->GetSlot(4, 6) == corner; t += 0.02f)
        Step();
    EXPECT_FALSE(board->GetSlot(4, 6) == corner);
    EXPECT_EQ(board->GetScore(), 0);
    EXPECT_FALSE(board->GetSlot(4, 6)->IsRemoved());
    EXPECT_EQ(Shown(board->GetScoreCards()), 0);
    Run(0.5f);
    // Lost again at once or after a few pairs; exit leaves without a record.
    for (int pairs = 0; pairs < 14 && !game->GetLostScreen(); ++pairs) {
        const Pair pair = FindPair(board, true);
        if (!pair.first) {
            Run(1.0f);
            break;
        }
        ClickPair(pair);
        Run(0.5f);
    }
    ASSERT_TRUE(game->GetLostScreen());
    Run(1.0f);
    Answer(game->GetLostScreen()->GetNoButton());
    EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));
    EXPECT_FALSE(Profile().puzzleLevelStates[L"TwoMatch_0"].firstFlag);
}

TEST_F(TwoMatchPlayTest, ResetDealsAgainAndBackLeaves)
{
    std::srand(11);
    const THolder<CTwoMatchCore> board = Open();
    ASSERT_TRUE(board);
    const std::size_t children = board->GetContainer()->GetChildren().size();
    ClickPair(FindPair(board));
    ASSERT_EQ(board->GetScore(), 1);
    ClickOn(game->GetResetButton());
    Run(1.0f);
    EXPECT_EQ(board->GetScore(), 0);
    EXPECT_EQ(Shown(board->GetScoreCards()), 0);
    for (int column = 0; column < CTwoMatchCore::kColumns; ++column)
        for (int line = 0; line < CTwoMatchCore::kLines; ++line)
            EXPECT_FALSE(board->GetSlot(column, line)->IsRemoved());
    EXPECT_EQ(board->GetContainer()->GetChildren().size(), children) << "the old board is gone";
    EXPECT_FALSE(board->IsInputBlocked());
    LeaveThroughBack(game, L"TwoMatch_0");
}

TEST_F(TwoMatchPlayTest, LevelsThatCannotBePlayedAreRefused)
{
    const struct {
        const char* what;
        std::vector<AD::TwoMatchLevelData> table;
    } cases[] = { { "empty table", {} }, { "goal 0", { { 0, 0, {} } } }, { "goal 100", { { 100, 0, {} } } },
        { "score below 0", { { 5, -1, {} } } } };
    for (const auto& c : cases) {
        g_gameDatabase.minigameLevels.twoMatch = c.table;
        ExpectRefused(kTwoMatch, c.what, "TwoMatch:");
    }
    g_gameDatabase.minigameLevels.twoMatch = { { 5, 0, {} } };
    const THolder<CMiniGameScreen> screen = CMiniGameScreen::Create();
    EXPECT_FALSE(screen->StartGame(kTwoMatch, 1));
}

TEST(TwoMatchPieces, FlipCardsFoldToTheNewDigit)
{
    InitImageCatalogue();
    const THolder<CFlipCard> card = CFlipCard::Create(10, 20, 28);
    card->SetDigit(4, 0);
    EXPECT_EQ(card->GetBack()->GetPosition(), Vector2(10, 20));
    EXPECT_TRUE(card->GetTopHalf().Cast<Anims::CFleepTopCard4>());
    card->FlipTo(4, 0);
    EXPECT_TRUE(card->GetActions().empty()) << "the digit shown already";
    card->FlipTo(5, 0);
    EXPECT_EQ(card->GetDigit(), 5);
    EXPECT_TRUE(card->GetTopHalf().Cast<Anims::CFleepTopCard4>()) << "the old top folds down";
    EXPECT_TRUE(card->GetNextTopHalf().Cast<Anims::CFleepTopCard5>());
    EXPECT_FLOAT_EQ(card->GetBottomHalf()->GetScale().y, 0.0f);
    const std::size_t children = card->GetBack()->GetChildren().size();
    // A second flip before the first ends replaces the four halves.
    card->UpdateActions(0.1f);
    card->FlipTo(6, 0);
    EXPECT_EQ(card->GetBack()->GetChildren().size(), children);
    for (int i = 0; i < 50; ++i)
        card->UpdateActions(0.02f);
    EXPECT_NEAR(card->GetTopHalf()->GetScale().y, 0.0f, 1e-4f);
    EXPECT_NEAR(card->GetBottomHalf()->GetScale().y, 1.0f, 1e-4f);
    EXPECT_NEAR(card->GetBottomHalf()->GetPosition().y, 14.0f, 1e-4f);
    card->ClearActions();
    card->GetBack()->RemoveAllChildren();
}

TEST(TwoMatchPieces, SlotsAndTheLampChase)
{
    const THolder<CTwoMatchSlot> slot = CTwoMatchSlot::Create(Core::CContainer::Create(), Core::CContainer::Create(), Vector2(5, 7), 2, 3, 1);
    const struct {
        int column, line;
        bool neighbour;
    } cells[] = { { 2, 3, false }, { 1, 3, true }, { 3, 3, true }, { 2, 2, true }, { 2, 4, true }, { 3, 4, false }, { 4, 3, false } };
    for (const auto& c : cells)
        EXPECT_EQ(slot->IsNeighbour(c.column, c.line), c.neighbour) << c.column << "," << c.line;
    slot->MoveDown(1);
    EXPECT_EQ(slot->GetCell(), std::make_pair(2, 4));
    EXPECT_FLOAT_EQ(slot->GetSelection()->GetPosition().y, 107.0f);
    EXPECT_FLOAT_EQ(slot->GetItem()->GetPosition().y, 7.0f) << "the owner moves the card";
    slot->Select();
    slot->MarkRemoved();
    slot->MarkRemoved();
    EXPECT_TRUE(slot->IsRemoved());
    EXPECT_EQ(slot->GetKind(), -1);
    EXPECT_FLOAT_EQ(slot->GetSelection()->GetOpacity(), 0.0f);

    // The chase lights its lamps in turn, one every half second, and starts over.
    std::vector<THolder<Core::CComponent>> lamps;
    for (int i = 0; i < 3; ++i) {
        lamps.push_back(Core::CContainer::Create());
        lamps.back()->SetOpacity(0.0f);
    }
    const THolder<CBlinkStrategyChain> chase = CBlinkStrategyChain::Create();
    chase->SetTargets(lamps);
    chase->Next();
    std::vector<int> order;
    for (int step = 0; step < 100; ++step) {
        chase->Update(0.02f);
        if (step % 25 == 12)
            order.push_back(chase->GetIndex());
    }
    EXPECT_EQ(order, (std::vector<int> { 0, 1, 2, 0 }));
    EXPECT_GT(lamps[0]->GetOpacity(), 0.9f) << "lit again from 1.5 s";
    EXPECT_LT(lamps[2]->GetOpacity(), 0.1f) << "lit from 1 s, dark again by 2 s";
}

} // namespace
