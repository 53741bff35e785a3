// The level progress strategy on a board: the visit's tokens kept only for a completed level, the visit
// and riddle cycles, gold of the scene, completed saved cards and the interactive index.

#include "ispy/board/LevelProgresStrategy.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Log.h"
#include "ispy/board/ISpyBoard.h"
#include "tests/ispy/board/BoardTestHelpers.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using Core::THolder;
using namespace ISpy;

// Fixture that runs the strategy against the manager's current profile, not a copy: SetUp keeps a
// copy of that profile and TearDown writes it back. Each test begins with a visit already started,
// and a test may call Start again to go through a further visit on the same profile.
class LevelProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Core::SetLogStream(&logLines);
        saved = Profile();
        Start();
    }
    void TearDown() override
    {
        // Shutdown has to come before the profile is restored: ending an incomplete visit takes
        // its tokens out of the profile, which would otherwise change the values just put back.
        if (board)
            board->Shutdown();
        board = {};
        Profile() = saved;
        // The log writes into a member of this fixture, so it is detached before that member is
        // destroyed.
        Core::SetLogStream(nullptr);
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    // A visit of the scene "Progress" with the strategy alone on its board.
    void Start()
    {
        // The earlier visit is ended first, so its tokens are settled before the new board reads
        // the same profile.
        if (board)
            board->Shutdown();
        board = THolder<CISpyBoard>(new CISpyBoard(L"Progress"));
        strategy = THolder<CLevelProgresStrategy>(new CLevelProgresStrategy());
        board->AddStrategy(strategy);
        // With a single strategy on the board, the first call already reports that initialising is
        // done.
        EXPECT_TRUE(board->InitNextStrategy());
    }
    HOSceneBoardState& Progress() { return board->GetSceneProgress(); }
    HOSceneProgress& Stats() { return board->GetSceneStats(); }

    std::ostringstream logLines;
    PlayerProfile saved;
    THolder<CISpyBoard> board;
    THolder<CLevelProgresStrategy> strategy;
};

// Tokens are booked at once and taken back in Shutdown unless BE_LevelComplete came before it.
// Three events of 1 raise the balance from 4 to 7 and the count from 5 to 8; leaving early returns
// them to 4 and 5.
TEST_F(LevelProgressTest, TokensOfAVisitCountOnlyWhenTheLevelIsComplete)
{
    // The statistics' tokens collected (cell 17, on the bonus screen's statistics page) go with the
    // balance, and never below 0.
    struct Case {
        const char* what;
        bool complete;
        bool clearedMeanwhile;
        int32_t balanceAfter;
        int32_t collectedAfter;
    };
    for (const Case c : { Case { "left through the menu", false, false, 4, 5 }, Case { "completed", true, false, 7, 8 },
             Case { "left, the count cleared meanwhile", false, true, 4, 0 } }) {
        SCOPED_TRACE(c.what);
        Start();
        // A leftover on the first board, so the check after the second Start proves a reset and
        // not merely a default of 0.
        Progress().TokensThisVisit() = 9;
        Start();
        EXPECT_EQ(Progress().TokensThisVisit(), 0) << "a new visit starts from nothing";
        // Set after the second Start, because that call shuts down an incomplete visit and so may
        // itself take tokens out of both values.
        Profile().puzzleTokens = 4;
        Profile().statistics.values[17] = 5;
        for (int i = 0; i < 3; ++i)
            board->SendEvent(BE_PuzzleTokensEarned, CBoardValueData(1.0f));
        EXPECT_EQ(Profile().puzzleTokens, 7);
        EXPECT_EQ(Profile().statistics.values[17], 8);
        EXPECT_EQ(Progress().TokensThisVisit(), 3);
        // Taking 3 back from a cleared count would give -3; it is held at 0, while the balance
        // still drops from 7 to 4.
        if (c.clearedMeanwhile)
            Profile().statistics.values[17] = 0;
        if (c.complete)
            board->SendEvent(BE_LevelComplete);
        board->Shutdown();
        EXPECT_EQ(Profile().puzzleTokens, c.balanceAfter);
        EXPECT_EQ(Profile().statistics.values[17], c.collectedAfter);
        // Released here so that the next Start does not shut the same board down a second time.
        board = {};
    }
}

// Each BE_LevelFinished moves the visit cycle on by one modulo 5 and the riddle index modulo 10.
// Starting from 3 and 8, ten events wrap the first twice and the second once.
TEST_F(LevelProgressTest, FinishedLevelsTurnTheVisitAndRiddleCyclesAndEmptyTheSavedCards)
{
    Stats().VisitCycle() = 3;
    Stats().RiddleIndex() = 8;
    std::vector<int> visits;
    std::vector<int> riddles;
    for (int i = 0; i < 10; ++i) {
        // Refilled in each round, so the empty map and text below are the work of that round's
        // event.
        Progress().SavedCards()[L"Lamp"].names = { L"food_lamp_a1" };
        board->GetCardText() = L"cards";
        board->SendEvent(BE_LevelFinished);
        visits.push_back(Stats().VisitCycle());
        riddles.push_back(Stats().RiddleIndex());
        EXPECT_TRUE(Progress().SavedCards().empty());
        EXPECT_TRUE(board->GetCardText().empty());
    }
    EXPECT_EQ(visits, (std::vector<int> { 4, 0, 1, 2, 3, 4, 0, 1, 2, 3 }));
    EXPECT_EQ(riddles, (std::vector<int> { 9, 0, 1, 2, 3, 4, 5, 6, 7, 8 }));
}

TEST_F(LevelProgressTest, GoldPuzzlesAndCompletedCardsAreKeptInTheRecords)
{
    // 5 and 2.7 on top of 10 make 17.7, kept as 17; rounding to the nearest coin would show 18.
    Progress().GoldOfScene() = 10;
    board->SendEvent(BE_GoldEarned, CBoardValueData(5.0f));
    board->SendEvent(BE_GoldEarned, CBoardValueData(2.7f));
    EXPECT_EQ(Progress().GoldOfScene(), 17) << "added to, as whole coins";

    Stats().InteractiveIndex() = 1;
    board->SendEvent(BE_PuzzleTaken);
    EXPECT_EQ(Stats().InteractiveIndex(), 1) << "a token without an object";
    const THolder<CISpyGameObject> puzzle = BoardTest::MakeObject("puzzle_piece_1", {});
    board->SendEvent(BE_PuzzleTaken, CBoardValueData(puzzle));
    EXPECT_EQ(Stats().InteractiveIndex(), 2);

    // A completed card: its item is in the third part of the payload.
    Progress().SavedCards()[L"Lamp"].names = { L"food_lamp_a1" };
    Progress().SavedCards()[L"Book"].names = { L"food_book_a2" };
    const THolder<CISpyGameObject> lamp = BoardTest::MakeObject("food_lamp_a1", {});
    // The payload has five parts, the same number the shopper cards send with this event. The
    // strategy finds the item at index 2, so the other parts can stay empty.
    CBoardValueData completed;
    for (int i = 0; i < 5; ++i)
        completed.parts.push_back(THolder<CBoardValueData>(new CBoardValueData()));
    (*std::next(completed.parts.begin(), 2))->object = lamp;
    board->SendEvent(BE_CardCompleted, completed);
    EXPECT_FALSE(Progress().SavedCards().contains(L"Lamp"));
    EXPECT_TRUE(Progress().SavedCards().contains(L"Book"));
    // The same payload again: Lamp is already erased, so nothing is left to match and Book must
    // survive, yet the visit's counter goes from 1 to 2.
    board->SendEvent(BE_CardCompleted, completed);
    EXPECT_EQ(Progress().SavedCards().size(), 1u) << "no card holds the lamp any more";
    EXPECT_EQ(Progress().CardsCompletedThisVisit(), 2) << "the count rises all the same";
    puzzle->Remove(false);
    lamp->Remove(false);
}

// Two records work together at index 3: the statistic counter decides whether to report, and the
// achievement counter adds up what is reported. Balances of 10 and 11 each add 10, which makes 20;
// once the statistic counter stands at 10, a further token adds nothing.
TEST_F(LevelProgressTest, TheTokenTrophyIsReportedWhileItsCounterIsBelowTen)
{
    // Both lists get eight zeros, so that index 3 exists and starts from a known value whatever
    // the profile held.
    Profile().achievementEventCounters.assign(8, 0);
    Profile().statisticCounters.assign(8, 0);
    Profile().puzzleTokens = 8;
    board->SendEvent(BE_PuzzleTokensEarned, CBoardValueData(1.0f));
    EXPECT_EQ(Profile().achievementEventCounters[3], 0) << "9 tokens";
    board->SendEvent(BE_PuzzleTokensEarned, CBoardValueData(1.0f));
    board->SendEvent(BE_PuzzleTokensEarned, CBoardValueData(1.0f));
    EXPECT_EQ(Profile().achievementEventCounters[3], 20) << "reported with 10, twice";
    Profile().statisticCounters[3] = 10;
    board->SendEvent(BE_PuzzleTokensEarned, CBoardValueData(1.0f));
    EXPECT_EQ(Profile().achievementEventCounters[3], 20) << "the counter reached 10";
    // Marks the visit as complete, so the Shutdown in TearDown takes no tokens back.
    board->SendEvent(BE_LevelComplete);
}

} // namespace
