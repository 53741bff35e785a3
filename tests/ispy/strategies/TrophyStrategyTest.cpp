// The trophy strategy on a board: statistics and achievement events counted through the trophy manager
// (which writes the profile's counters), the visit's streaks and the profile's marks.

#include "ispy/strategies/TrophyStrategy.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Log.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/board/ISpyServices.h"
#include "tests/ispy/board/BoardTestHelpers.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using Core::THolder;
using namespace ISpy;
using Marks = CTrophyStrategy::Marks;

// Plays board visits against the one current profile, which outlives each board. A test sends
// board events and lets frames pass with Play, then reads the counters and marks the strategy left
// in the profile. NewVisit swaps board and strategy but leaves the profile alone, so a test can
// follow a mark from visit to visit and must clear counters itself when it wants a fresh count.
class TrophyStrategyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Core::SetLogStream(&logLines);
        // Copied before anything is changed, because the profile is shared by the whole test
        // process and TearDown puts this copy back.
        saved = Profile();
        Profile().statisticCounters.assign(60, 0);
        Profile().achievementEventCounters.assign(30, 0);
        NewVisit();
    }
    void TearDown() override
    {
        // The visit ends before the profile is restored, so whatever the shutdown writes is
        // overwritten too. The log stream is let go last, while logLines still exists.
        EndVisit();
        Profile() = saved;
        Core::SetLogStream(nullptr);
    }
    // A new board with a new trophy strategy, playing; the profile stays as it is.
    void NewVisit()
    {
        EndVisit();
        board = THolder<CISpyBoard>(new CISpyBoard(L"TrophyScene"));
        board->SetScene(BoardTest::MakeScene({}));
        trophy = THolder<CTrophyStrategy>(new CTrophyStrategy());
        board->AddStrategy(trophy);
        // Strategies are initialised step by step until the call returns true; only then is the
        // board set to play.
        while (!board->InitNextStrategy()) { }
        board->SetBoardState(BS_Play);
    }
    void EndVisit()
    {
        // The first call from SetUp finds no board yet, and TearDown may follow a visit already
        // ended, so an empty holder is accepted.
        if (board)
            board->Shutdown();
        board = {};
        trophy = {};
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }
    // The index is not checked: n has to stay below the 60 counters (30 for events) that SetUp
    // assigns.
    static int Stat(int n) { return Profile().statisticCounters[std::size_t(n)]; }
    static int Event(int n) { return Profile().achievementEventCounters[std::size_t(n)]; }
    // Frames of play.
    void Play(float seconds, float dt = 0.05f)
    {
        // The small margin keeps a rounded sum that ends just under the target from adding one
        // more frame.
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            board->Update(dt);
    }
    // Without an object the event carries an empty holder, which the tests use for a click or a
    // puzzle event that has no object.
    void Send(int id, THolder<CISpyGameObject> object = {}) { board->SendEvent(id, CBoardValueData(object)); }
    void Find() { Send(BE_ItemFound, MakeObject("food_apple_1", { "ClickableObject", "GameObject" })); }
    // A scene object of the board's scene (the scene lets go of it when the board shuts down).
    THolder<CISpyGameObject> MakeObject(const std::string& name, std::initializer_list<std::string> tags)
    {
        // The qualifier is needed: the plain name would find this method again and recurse.
        const THolder<CISpyGameObject> object = BoardTest::MakeObject(name, tags);
        board->GetScene()->AddChild(object);
        return object;
    }
    static void SetCompletedScenes(int n) { Profile().statistics.values[20] = n; }

    std::ostringstream logLines;
    PlayerProfile saved;
    THolder<CISpyBoard> board;
    THolder<CTrophyStrategy> trophy;
};

TEST_F(TrophyStrategyTest, SixFastFindsCountOnlyAsTheFirstSixOfTheVisit)
{
    // The finds begin ten seconds into the visit, so the 5 s must run from the first find: 10 s to
    // 15 s, five gaps of 1 s.
    Play(10.0f);
    for (int i = 0; i < 6; ++i) {
        Find();
        Play(1.0f);
    }
    EXPECT_EQ(Stat(0), 1) << "six finds within 5 s";
    for (int i = 0; i < 6; ++i)
        Find();
    EXPECT_EQ(Stat(0), 1) << "a later fast run of six raises nothing";

    // Slow first six: nothing.
    NewVisit();
    // NewVisit keeps the 1 counted above, so the counters are cleared by hand. Five gaps of 1.5 s
    // then span 7.5 s, over the limit.
    Profile().statisticCounters.assign(60, 0);
    for (int i = 0; i < 6; ++i) {
        Find();
        Play(1.5f);
    }
    EXPECT_EQ(Stat(0), 0);
}

TEST_F(TrophyStrategyTest, TenFindsWithinTwelveSecondsCountAtEveryFurtherFind)
{
    // Nine finds 1.25 s apart, the tenth 2 s later: ten finds that span exactly 12 s.
    for (int i = 0; i < 10; ++i) {
        // Eight gaps of 1.25 s and one of 2 s make 12 s. Frames of 0.25 s add up without rounding
        // in binary, so the inclusive limit is met exactly.
        if (i > 0)
            Play(i == 9 ? 2.0f : 1.25f, 0.25f);
        Find();
    }
    EXPECT_EQ(Stat(1), 1) << "ten finds within 12.0 s, inclusive";
    // The eleventh find comes at 12.25 s and the oldest of the latest ten at 1.25 s, a span of 11
    // s. After 5 s more, the span from 2.5 s to 17.25 s is 14.75 s and nothing is raised.
    Play(0.25f, 0.25f);
    Find();
    EXPECT_EQ(Stat(1), 2) << "the latest ten still lie within 12 s";
    Play(5.0f);
    Find();
    EXPECT_EQ(Stat(1), 2);
}

TEST_F(TrophyStrategyTest, FastLevelsAndTheBestTime)
{
    struct Case {
        float extra; // played after 45 s
        int fastStat;
    };
    for (const Case c : { Case { 0.0f, 1 }, Case { 0.1f, 0 } }) {
        NewVisit();
        Profile().statisticCounters.assign(60, 0);
        // Zero stands for no best time yet. Without the reset, the second case's 45.1 s would lose
        // to the 45 s kept from the first.
        Profile().statistics.value10 = 0.0f;
        Play(45.0f, 0.25f);
        if (c.extra > 0)
            board->Update(c.extra);
        Send(BE_LevelComplete);
        EXPECT_EQ(Stat(2), c.fastStat) << c.extra;
        EXPECT_FLOAT_EQ(Marks::BestLevelTime(Profile()), 45.0f + c.extra) << "a fresh profile's first visit";
    }
    NewVisit();
    Profile().statistics.value10 = 30.0f;
    Play(40.0f, 0.25f);
    Send(BE_LevelComplete);
    EXPECT_FLOAT_EQ(Marks::BestLevelTime(Profile()), 30.0f) << "a slower visit keeps the best";
    // The 30 s best is still in the profile here, and 20 s beats it.
    NewVisit();
    Play(20.0f, 0.25f);
    Send(BE_LevelComplete);
    EXPECT_FLOAT_EQ(Marks::BestLevelTime(Profile()), 20.0f);
}

TEST_F(TrophyStrategyTest, AnInteractiveItemCountsOnlyTheFirstTimeItIsUsed)
{
    // Each call makes a new object, so a repeat can only be recognised by its name, not by the
    // object.
    const auto used = [&](const char* name) {
        const THolder<CISpyGameObject> item = MakeObject(name, { "Interactive" });
        item->SetKind(OK_Interactive);
        Send(BE_InteractiveUsed, item);
    };
    used("ibo_ladder_1");
    EXPECT_EQ(Stat(12), 1);
    EXPECT_EQ(Stat(13), 1);
    EXPECT_EQ(Stat(14), 1);
    EXPECT_EQ(Event(10), 1);
    EXPECT_EQ(Marks::UsedInteractiveItems(Profile()), (std::vector<std::wstring> { L"ladder" }));
    used("ibo_ladder_2");
    EXPECT_EQ(Stat(12), 1) << "the same item (second name part) in a later use raises nothing";
    used("ibo_rope_1");
    EXPECT_EQ(Stat(12), 2);
    // A found plain object is no interactive item.
    Find();
    EXPECT_EQ(Stat(12), 2);
}

TEST_F(TrophyStrategyTest, OnlyMissesOnOrdinaryObjectsArePenalties)
{
    SetCompletedScenes(7);
    Send(BE_MissClick);
    Send(BE_MissClick, MakeObject("puzzle_piece", { "Puzzle" }));
    Send(BE_LockedObjectClicked, MakeObject("fish_1", { "RainbowFish" }));
    EXPECT_FALSE(trophy->HasClickPenalty());
    Send(BE_LockedObjectClicked, MakeObject("food_pear_1", { "GameObject" }));
    EXPECT_TRUE(trophy->HasClickPenalty());
    EXPECT_EQ(Marks::LastPenaltyScene(Profile()), 7);
    Send(BE_LevelComplete);
    // Reading with at() throws if the entry was never written, where operator[] would quietly
    // insert a default one.
    EXPECT_FLOAT_EQ(Profile().namedFloats.at("LastLevelWoClickPenalty").value, 7.0f);
    EXPECT_EQ(Profile().namedFloats.at("LastLevelWoClickPenalty").name, "LastLevelWoClickPenalty");
}

TEST_F(TrophyStrategyTest, PenaltyFreeVisitsCountFromThreeScenesAfterThePenalty)
{
    // A visit with a penalty at completed scene count 10.
    SetCompletedScenes(10);
    // An object without tags counts as an ordinary one, so this miss is a penalty and leaves scene
    // 10 as the mark the later visits are measured from.
    Send(BE_MissClick, MakeObject("food_pear_1", {}));
    Send(BE_LevelComplete);
    // Penalty-free visits completed at 11 to 14 raise 0, 0, 2 and 1.
    const int expected[] = { 0, 0, 2, 1 };
    for (int i = 0; i < 4; ++i) {
        NewVisit();
        SetCompletedScenes(11 + i);
        // The counter runs on through the four visits, so each is judged by its own increase. The
        // distances from the penalty are 1, 2, 3 and 4 scenes, and the first increase comes at 13
        // - 10 = 3.
        const int before = Stat(24);
        Send(BE_LevelComplete);
        EXPECT_EQ(Stat(24) - before, expected[i]) << "at " << 11 + i;
    }
}

TEST_F(TrophyStrategyTest, StreaksOfTheVisitCountOnce)
{
    for (int i = 0; i < 4; ++i)
        Send(CTrophyStrategy::kFishClicked);
    EXPECT_EQ(Stat(22), 4);
    EXPECT_EQ(Stat(21), 1) << "the third fish click, not the fourth";
    EXPECT_EQ(Marks::FishClicksTotal(Profile()), 4);
    for (int i = 0; i < 11; ++i)
        Send(BE_BonusGoalAchieved);
    EXPECT_EQ(Event(6), 11);
    EXPECT_EQ(Event(7), 1) << "the tenth bonus goal";
    for (int i = 0; i < 6; ++i)
        Send(BE_PanelGoalCompleted);
    EXPECT_EQ(Event(9), 1) << "the fifth panel goal";
    EXPECT_EQ(Stat(3), 6);
    EXPECT_EQ(Marks::PanelGoalsTotal(Profile()), 6);
    // The bests per visit are read only after the level is completed, unlike the running totals
    // checked above.
    Send(BE_LevelComplete);
    EXPECT_EQ(Marks::MostPanelGoals(Profile()), 6);
    EXPECT_EQ(Marks::MostBonusGoals(Profile()), 11);

    // The cells of the profile's statistics that the bonus screen's statistics page shows them in.
    const std::pair<std::size_t, int> page[] = { { 31, 4 }, { 19, 11 }, { 22, 11 }, { 1, 6 }, { 21, 6 } };
    for (const auto& [cell, count] : page)
        EXPECT_EQ(Profile().statistics.values[cell], count) << "cell " << cell;
}

TEST_F(TrophyStrategyTest, AGemCountsTwiceAtOnceAndOnceMoreLater)
{
    Send(BE_GemFound, MakeObject("gem_ruby", { "GemObject" }));
    EXPECT_EQ(Stat(20), 1);
    EXPECT_EQ(Event(14), 1);
    // 2.4 s falls just short of the delay and the next 0.2 s passes it, so the two checks enclose
    // the 2.5 s.
    Play(2.4f);
    EXPECT_EQ(Stat(19), 0);
    Play(0.2f);
    EXPECT_EQ(Stat(19), 1) << "2.5 s later, on the board's own queue";

    // Leaving the visit sooner clears the queue: no delayed statistic.
    Send(BE_GemFound, MakeObject("gem_ruby", { "GemObject" }));
    Play(1.0f);
    // Only the strategies are shut down, 1 s into the second gem's delay. The board is still
    // updated for 3 s, well past the due time, and the count stays at 1.
    board->ShutdownStrategies();
    Play(3.0f);
    EXPECT_EQ(Stat(19), 1);
}

TEST_F(TrophyStrategyTest, CardsHintsPuzzlesAndQuestItems)
{
    SetCompletedScenes(20);
    // The mark is handed out by reference and can be set directly. With 20 completed scenes it
    // lies 20 - 10 = 10 scenes back.
    Marks::RiddleHintScene(Profile()) = 10;
    CBoardValueData card;
    // A card event carries its data in five parts; the 2 in the last one makes this a riddle card.
    for (int part = 0; part < 5; ++part)
        card.parts.push_back(THolder<CBoardValueData>(new CBoardValueData(part == 4 ? 2.0f : 0.0f)));
    board->SendEvent(BE_CardCompleted, card);
    EXPECT_EQ(Stat(15), 1);
    EXPECT_EQ(Stat(18), 1);
    EXPECT_EQ(Stat(11), 1) << "a riddle card ten scenes after the last riddle hint";
    EXPECT_EQ(Marks::CardsCompletedTotal(Profile()), 1);

    Send(BE_HintUsed);
    EXPECT_EQ(Marks::LastHintScene(Profile()), 20);

    // With no object this counts as an empty puzzle event. The next one, with an object, raises
    // the same statistic 13 and event 10 as the first use of an interactive item.
    Send(BE_PuzzleTaken);
    EXPECT_EQ(Event(16), 1);
    EXPECT_EQ(Marks::EmptyPuzzleEventsTotal(Profile()), 1);
    Send(BE_PuzzleTaken, MakeObject("puzzle_piece3", {}));
    EXPECT_EQ(Stat(13), 1);
    EXPECT_EQ(Event(10), 1);

    Send(CTrophyStrategy::kQuestItemFound, MakeObject("q_lamp", {}));
    EXPECT_EQ(Event(11), 1);
    Send(BE_FishTargetTaken, MakeObject("food_apple", {}));
    EXPECT_EQ(Stat(23), 1);
}

} // namespace
