// The level statistics strategy on a board: the seek-and-sprint clock driven by frame updates, its
// holds, the loss when it runs out, and the gold and tokens handed to the panel's money counter.

#include "ispy/board/LevelStatisticStrategy.h"

#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/park/MoneyCounterPanel.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "ispy/board/ISpyBoard.h"
#include "tests/ispy/board/BoardTestHelpers.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using Core::THolder;
using namespace ISpy;

// Receiver for the board's state event. It keeps the states in order of arrival, so a test can
// check how often a state was announced as well as which one. The delegate holds its address, so
// it must outlive the registration.
struct StateLog {
    void On(int state) { seen.push_back(state); }
    std::vector<int> seen;
};

// Fixture for the clock: Start prepares a sprint level or a normal visit, and Play feeds the board
// frame times in place of a real game loop. The profile, the time limits and the sprint mode are
// shared by the whole process, so TearDown puts each of them back.
class LevelStatisticTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Core::SetLogStream(&logLines);
        saved = Profile();
        savedLimits = g_gameDatabase.sprintTimeLimits;
        // Level 1 has 80 s in full. The strategy treats 80 s left as a fresh level and 50 s as a
        // resumed one.
        g_gameDatabase.sprintTimeLimits = { 100, 80 };
        // Two records, so that index 1, which Start writes to, exists.
        Profile().sprintRounds.rounds.assign(2, SprintRound());
        panel = Anims::CISpyScreenUI::New();
    }
    void TearDown() override
    {
        // The board goes first, then the strategy, and last the panel that the strategy was given
        // to work on.
        if (board)
            board->Shutdown();
        board = {};
        strategy = {};
        panel->Remove(false);
        panel = {};
        // The mode is switched on through the manager in Start, so it is switched off there too;
        // otherwise a later normal visit could begin as a sprint.
        CProfileManager::Instance().ClearSeekAndSprintMode();
        g_gameDatabase.sprintTimeLimits = savedLimits;
        Profile() = saved;
        Core::SetLogStream(nullptr);
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    // A sprint level 1 with that many seconds left (its full time is 80), or a normal visit.
    void Start(bool sprint, int secondsLeft = 0)
    {
        if (sprint) {
            // The round record is filled before the strategy is created, because the clock takes
            // its first value from it.
            Profile().sprintRounds.rounds[1].value3 = secondsLeft;
            Profile().sprintRounds.activeRound = 1;
            CProfileManager::Instance().StartSprintRound(1, true);
        }
        board = THolder<CISpyBoard>(new CISpyBoard(L"SprintScene"));
        board->SetScene(BoardTest::MakeScene({}));
        strategy = THolder<CLevelStatisticStrategy>(new CLevelStatisticStrategy(panel));
        board->AddStrategy(strategy);
        // Initialising may need several calls, so this repeats until the board reports the end.
        while (!board->InitNextStrategy()) { }
        board->SetBoardState(BS_Play);
    }
    void Play(float seconds, float dt = 0.5f)
    {
        // The small tolerance keeps a rounding error in the summed t from adding an extra frame.
        // Play(10) with the default step makes 20 updates.
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            board->Update(dt);
    }

    std::ostringstream logLines;
    PlayerProfile saved;
    std::vector<int32_t> savedLimits;
    THolder<Anims::CISpyScreenUI> panel;
    THolder<CISpyBoard> board;
    THolder<CLevelStatisticStrategy> strategy;
};

// A fresh level stays at 80 through the first 10 s and is at 75 five seconds after BE_SprintStart.
// A resumed one goes from 50 to 40 without it, then to 35, so the event neither restarts nor
// doubles a running clock.
TEST_F(LevelStatisticTest, AFreshLevelWaitsForItsStartAResumedOneRunsAtOnce)
{
    struct Case {
        int secondsLeft;
        bool runsAtOnce;
    };
    for (const Case c : { Case { 80, false }, Case { 50, true } }) {
        Start(true, c.secondsLeft);
        EXPECT_FLOAT_EQ(board->GetSprintTimeLeft(), float(c.secondsLeft));
        Play(10.0f);
        EXPECT_FLOAT_EQ(board->GetSprintTimeLeft(), float(c.secondsLeft - (c.runsAtOnce ? 10 : 0)))
            << c.secondsLeft;
        board->SendEvent(BE_SprintStart);
        Play(5.0f);
        EXPECT_FLOAT_EQ(board->GetSprintTimeLeft(), float(c.secondsLeft - (c.runsAtOnce ? 15 : 5)));
        board->Shutdown();
        board = {};
    }
}

// Traces one clock: 30 - 4 = 26, held through the menu, 24 after 2 s more, set to 3 by the forward
// event, 2.5 after one frame.
TEST_F(LevelStatisticTest, TheClockHoldsForTheMenuStopsAtTheWinAndLosesAtZero)
{
    Start(true, 30);
    Play(4.0f);
    board->SendEvent(BE_MenuOpened);
    Play(10.0f);
    EXPECT_FLOAT_EQ(strategy->GetTimeLeft(), 26.0f) << "the menu freezes the clock";
    board->SendEvent(BE_MenuClosed);
    Play(2.0f);
    EXPECT_FLOAT_EQ(strategy->GetTimeLeft(), 24.0f);
    board->SendEvent(BE_SprintTimeForward);
    EXPECT_FLOAT_EQ(strategy->GetTimeLeft(), 3.0f) << "the debug forward leaves 3 s";
    Play(0.5f);
    board->SendEvent(BE_LevelComplete);
    Play(5.0f);
    EXPECT_FLOAT_EQ(strategy->GetTimeLeft(), 2.5f) << "the win stops the clock for good";
    // The win event alone does not change the board's state here, so the same board can go on to
    // the loss below.
    EXPECT_EQ(board->GetBoardState(), BS_Play);

    // 2.5 s left and one frame of 3 s: the level is lost, once.
    StateLog states;
    const auto onState = Core::CMethodDelegate1<StateLog, void, int>::Create(&states, &StateLog::On);
    board->GetStateChangedEvent().Add(onState);
    // Closing the menu sets the clock going again, even after BE_LevelComplete, and the test
    // relies on this to run it down to zero.
    board->SendEvent(BE_MenuClosed);
    // 2.5 - 3 would be -0.5; the time left is held at 0, in the strategy and on the board alike.
    board->Update(3.0f);
    EXPECT_FLOAT_EQ(strategy->GetTimeLeft(), 0.0f);
    EXPECT_FLOAT_EQ(board->GetSprintTimeLeft(), 0.0f);
    EXPECT_EQ(board->GetBoardState(), BS_Lost);
    // A further frame at zero must not announce the loss again.
    board->Update(1.0f);
    EXPECT_EQ(states.seen, (std::vector<int> { BS_Lost })) << "lost once";
    // The receiver is a local variable while the board lives until TearDown, so the delegate is
    // taken off before the test returns.
    board->GetStateChangedEvent().Remove(onState);
}

// In a normal visit the events that start the sprint clock have no effect, and a time left of 0 is
// not taken for a loss.
TEST_F(LevelStatisticTest, OutsideSprintTheClockNeverRunsButTheCounterIsFed)
{
    Start(false);
    EXPECT_FALSE(strategy->IsSprint());
    board->SendEvent(BE_MenuClosed);
    board->SendEvent(BE_SprintStart);
    Play(5.0f);
    EXPECT_FLOAT_EQ(board->GetSprintTimeLeft(), 0.0f);
    EXPECT_EQ(board->GetBoardState(), BS_Play);

    const THolder<Anims::CMoneyCounterPanel> counter = panel->GetMoneyCounter();
    // The checks compare with what the counter shows now, so they do not depend on the profile's
    // balances. Of 25.7 gold, 25 whole coins arrive.
    const int gold = counter->GetShownGold();
    const int tokens = counter->GetShownTokens();
    board->SendEvent(BE_GoldEarned, CBoardValueData(25.7f));
    board->SendEvent(BE_PuzzleTokensEarned, CBoardValueData(2.0f));
    EXPECT_EQ(counter->GetShownGold(), gold + 25);
    EXPECT_EQ(counter->GetShownTokens(), tokens + 2);
}

} // namespace
