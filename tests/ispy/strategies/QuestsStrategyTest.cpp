// The quests strategy on a board with the quest panel: the rows, finds counted with the trail and the
// row's new count, a quest completed with its reward pop-up, pop-ups kept 3.5 s apart, and a visit that
// is won or left unwon.

#include "ispy/strategies/QuestsStrategy.h"

#include "anims/menus/Place.h"
#include "anims/minigames/trivia/TriviaMarkerCorrect.h"
#include "anims/story/QuestCompletedName.h"
#include "anims/story/QuestItemAnim.h"
#include "anims/story/QuestList.h"
#include "anims/story/QuestRewardTextLong.h"
#include "anims/story/QuestsList.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Sprite.h"
#include "core3/UI/Slider.h"
#include "ispy/board/ISpyBoard.h"
#include "tests/ispy/board/BoardTestHelpers.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using BoardTest::CRecordingStrategy;
using Core::THolder;
using namespace ISpy;

// The strategy's wall clock, moved by hand. Play() advances board time only, so a test that needs
// wall time to pass adds to g_now itself.
int64_t g_now = 0;
int64_t TestClock() { return g_now; }

// The reward is a list of kind:value entries separated by semicolons. The title id is built from
// the item, so "lamp" gives "Quests.Find_lamp", the text the pop-up test looks for.
AD::QuestData Quest(int index, const wchar_t* item, int count, const wchar_t* reward)
{
    AD::QuestData quest;
    quest.index = index;
    quest.ItemID = item;
    quest.ItemsCount = count;
    quest.LocalizedQuestTitleTextId = std::wstring(L"Quests.Find_") + item;
    quest.LocalizedRequiredItemTextId = item;
    quest.Reward = reward;
    return quest;
}

class QuestsStrategyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Core::SetLogStream(&logLines);
        // The profile and the quest table are shared by the whole process, so both are copied here
        // and put back in TearDown; otherwise one test's finds would leak into the next.
        saved = Profile();
        savedQuests = g_gameDatabase.quests;
        g_gameDatabase.quests = { Quest(0, L"lamp", 2, L"Gold:100;Scene:Attic"), Quest(1, L"book", 3, L"Rubies:2"),
            Quest(2, L"vase", 1, L"PuzToken:3") };
        Profile().questEntries.clear();
        // Each entry's quest index equals its position, which lets Entry(i) and quests[i] speak of
        // the same quest. The 2 is the state of an active quest (a completed one has 3), and the
        // last value is the number of copies to find.
        for (int i = 0; i < 3; ++i)
            Profile().questEntries.push_back(QuestEntry { 0, 0, i, 2, int(g_gameDatabase.quests[std::size_t(i)].ItemsCount) });
        // Both counter lists get 30 zeros because the tests read fixed slots of them (4 to 6, and
        // 12) and compare with exact values.
        Profile().statisticCounters.assign(30, 0);
        Profile().achievementEventCounters.assign(30, 0);
        Profile().rewardBalances = {};
        g_now = 1000;
        CQuestsStrategy::SetClock(&TestClock);
    }
    void TearDown() override
    {
        // Ending the visit comes first because shutting the board down can still change the
        // profile; restoring the profile before that would let the visit's take-back hit the
        // restored copy.
        EndVisit();
        CQuestsStrategy::SetClock(nullptr);
        // The Seek and Sprint test leaves the mode switched on, and in that mode the strategy
        // lists no quests, so later tests depend on this reset.
        CProfileManager::Instance().ClearSeekAndSprintMode();
        g_gameDatabase.quests = savedQuests;
        Profile() = saved;
        // The log must let go of logLines before the fixture, which owns it, is destroyed.
        Core::SetLogStream(nullptr);
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    // Can be called several times in one test, with EndVisit() between. The profile is kept from
    // visit to visit, and so are the recorded events.
    void StartVisit()
    {
        panel = Anims::CQuestList::New();
        board = THolder<CISpyBoard>(new CISpyBoard(L"QuestScene"));
        // The assignments inside the list fill the fixture's object members while the scene is
        // built. Object names carry the quest item as one of their parts ("food_lamp_1", "x_book")
        // or as the whole name ("vase").
        board->SetScene(BoardTest::MakeScene({ lamp1 = BoardTest::MakeObject("food_lamp_1", { "GameObject" }, 400, 300),
            lamp2 = BoardTest::MakeObject("food_lamp_2", { "GameObject" }), book = BoardTest::MakeObject("x_book", {}),
            vase = BoardTest::MakeObject("vase", {}) }));
        quests = THolder<CQuestsStrategy>(new CQuestsStrategy(panel));
        board->AddStrategy(quests);
        recorder = THolder<CRecordingStrategy>(
            new CRecordingStrategy("recorder", { BE_GoldEarned, BE_PuzzleTokensEarned, BE_GemsChanged }, events));
        board->AddStrategy(recorder);
        // Each call initialises one step and the loop runs until the board reports that it is
        // done; only then is play switched on.
        while (!board->InitNextStrategy()) { }
        board->SetBoardState(BS_Play);
        // Taken after initialisation, so that Popups() counts only what was added to the place
        // during play.
        placeChildren = panel->GetPopUpPlace()->GetChildren().size();
    }
    // Shutdown is the moment an unwon visit takes back its finds, so tests check the profile after
    // this call. The null checks let TearDown call it again after a test has already ended its
    // visit.
    void EndVisit()
    {
        if (board)
            board->Shutdown();
        board = {};
        quests = {};
        recorder = {};
        if (panel)
            panel->Remove(false);
        panel = {};
    }
    void Play(float seconds)
    {
        // The small margin keeps rounding in t from adding a step: 0.2 s gives exactly four
        // updates of 0.05 s, at t = 0, 0.05, 0.10 and 0.15.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f)
            board->Update(0.05f);
    }
    // Sends the find straight to the subscribers, with no click or collect-item strategy involved.
    void Found(const THolder<CISpyGameObject>& object) { board->SendEvent(BE_QuestItemFound, CBoardValueData(object)); }
    QuestEntry& Entry(int index) { return Profile().questEntries[std::size_t(index)]; }
    // Empty when the item has no row at the moment, which includes a quest scrolled out of view.
    THolder<Anims::CQuestItemAnim> Row(const std::wstring& item) { return quests->FindItemRow(item); }
    std::size_t Popups() { return panel->GetPopUpPlace()->GetChildren().size() - placeChildren; }
    // The events the recorder received (its updates left out).
    std::vector<std::string> Events() const
    {
        std::vector<std::string> received;
        for (const std::string& line : events)
            if (line.find("update") == std::string::npos)
                received.push_back(line);
        return received;
    }

    std::ostringstream logLines;
    PlayerProfile saved;
    std::vector<AD::QuestData> savedQuests;
    std::vector<std::string> events;
    THolder<Anims::CQuestList> panel;
    THolder<CISpyBoard> board;
    THolder<CQuestsStrategy> quests;
    THolder<CRecordingStrategy> recorder;
    THolder<CISpyGameObject> lamp1, lamp2, book, vase;
    std::size_t placeChildren = 0;
};

TEST_F(QuestsStrategyTest, TheRowsListTheActiveQuests)
{
    StartVisit();
    EXPECT_FALSE(panel->GetLblNoActiveQuests()->GetParent()) << "the no-quest label goes";
    EXPECT_EQ(panel->GetScrolList()->GetItemCount(), 3);
    EXPECT_FALSE(panel->GetScrolList()->GetScrollBar()->IsVisible()) << "three quests fit";
    // Without a scroll bar the limit is 86; the eight-quest test gets 79 because the bar takes
    // room.
    EXPECT_FLOAT_EQ(quests->GetTickLimit(), 86.0f);
    ASSERT_TRUE(Row(L"LAMP")) << "rows are found ignoring case";
    EXPECT_EQ(Row(L"lamp")->GetNameLabel()->GetText(), L"lamp (0/2)");
    // No food_lamp_7 exists in the scene: the name alone decides. The shared "food" prefix is not
    // enough, as food_apple_1 shows.
    EXPECT_TRUE(IsActiveQuestItem("food_lamp_7"));
    EXPECT_TRUE(IsActiveQuestItem("vase"));
    EXPECT_FALSE(IsActiveQuestItem("food_apple_1"));
    EXPECT_EQ(board->GetSubscribers(BE_QuestItemFound).size(), 1u);
}

TEST_F(QuestsStrategyTest, EightQuestsKeepTheScrollBarAndTheNarrowTickLimit)
{
    // Five more quests join the three of SetUp. The table and the profile's entries have to grow
    // together, with matching indices.
    for (int i = 3; i < 8; ++i) {
        const std::wstring item = L"item" + std::to_wstring(i);
        g_gameDatabase.quests.push_back(Quest(i, item.c_str(), 1, L""));
        Profile().questEntries.push_back(QuestEntry { 0, 0, i, 2, 1 });
    }
    StartVisit();
    EXPECT_TRUE(panel->GetScrolList()->GetScrollBar()->IsVisible());
    EXPECT_FLOAT_EQ(quests->GetTickLimit(), 79.0f);
    EXPECT_FALSE(Row(L"item7")) << "the eighth quest is below the seven rows";
    board->SendEvent(BE_FinishQuest, CBoardValueData(std::string("item7")));
    EXPECT_TRUE(Row(L"item7")) << "a find scrolls its row into view";
}

TEST_F(QuestsStrategyTest, NoQuestsInSeekAndSprint)
{
    const std::vector<int32_t> limits = g_gameDatabase.sprintTimeLimits;
    g_gameDatabase.sprintTimeLimits = { 600 };
    Profile().sprintRounds.rounds.assign(1, SprintRound());
    Profile().sprintRounds.activeRound = 0;
    CProfileManager::Instance().StartSprintRound(0, true);
    // Put back before the assertion below, which would leave the test on failure; TearDown does
    // not restore the time limits.
    g_gameDatabase.sprintTimeLimits = limits;
    ASSERT_TRUE(CProfileManager::Instance().IsSeekAndSprintMode());
    StartVisit();
    EXPECT_TRUE(panel->GetLblNoActiveQuests()->GetParent());
    EXPECT_FLOAT_EQ(panel->GetLblNoActiveQuests()->GetOpacity(), 0.5f);
    EXPECT_FALSE(panel->GetScrolList()->IsVisible());
    // The strategy does not subscribe at all in this mode, so the find sent next has no quest
    // counting to reach.
    EXPECT_TRUE(board->GetSubscribers(BE_QuestItemFound).empty());
    Found(lamp1);
    EXPECT_EQ(Entry(0).progress, 0) << "nothing is counted";
}

TEST_F(QuestsStrategyTest, AQuestAdvancesThenCompletesWithItsPopUp)
{
    StartVisit();
    Found(lamp1);
    EXPECT_EQ(Entry(0).progress, 1);
    // The count and the object change at once, inside the event; only the row waits for the trail.
    EXPECT_TRUE(lamp1->IsInactive());
    EXPECT_EQ(Row(L"lamp")->GetNameLabel()->GetText(), L"lamp (0/2)") << "the row changes when the trail arrives";
    Play(1.8f);
    EXPECT_EQ(Row(L"lamp")->GetNameLabel()->GetText(), L"lamp (1/2)");
    // Passes whether the found lamp has left the board or is still there but inactive.
    EXPECT_FALSE(board->HasObjectNamed("food_lamp_1") && !lamp1->IsInactive());
    EXPECT_EQ(Popups(), 0u);

    Found(lamp2);
    EXPECT_EQ(Entry(0).progress, 2);
    Play(1.4f);
    ASSERT_EQ(Popups(), 1u) << "the completion's pop-up";
    EXPECT_EQ(quests->GetRewardPopupsCount(), 1);
    EXPECT_EQ(Events(), (std::vector<std::string> { "recorder 18" })) << "the gold is granted at the pop-up";
    EXPECT_FALSE(Profile().sceneTable.contains(L"Attic")) << "the scene reward waits for a won visit";
    // The newest pop-up is the last child of the place, and the quest's name is the second child
    // inside it.
    const auto popup = panel->GetPopUpPlace()->GetChildren().back().Cast<Core::CContainer>();
    ASSERT_TRUE(popup);
    const auto name = std::next(popup->GetChildren().begin())->Cast<Anims::CQuestCompletedName>();
    ASSERT_TRUE(name);
    EXPECT_EQ(name->GetLabel()->GetText(), L"\"Quests.Find_lamp\"");
    Play(1.0f);
    EXPECT_FLOAT_EQ(Row(L"lamp")->GetCheckMark()->GetOpacity(), 1.0f) << "the done mark";
    EXPECT_EQ(Row(L"lamp")->GetNameLabel()->GetColor(), sf::Color(128, 128, 128, 255)) << "the row greys";
    EXPECT_EQ(Profile().numberedFloats[kNumberCompletedQuests], 0);
    // The two checks bracket 2.45 s whenever the pop-up appeared within the 1.4 s played above. At
    // the earlier check it is at most 1.4 + 1.0 = 2.4 s old, so nothing is counted; now it is at
    // least 1.0 + 1.5 = 2.5 s old.
    Play(1.5f);
    EXPECT_EQ(Profile().numberedFloats[kNumberCompletedQuests], 1) << "the completion is counted 2.45 s into the pop-up";
    EXPECT_EQ(Profile().statisticCounters[4], 1);
    EXPECT_EQ(Profile().achievementEventCounters[12], 1);
    EXPECT_EQ(Profile().statistics.values[30], 1) << "quests completed, on the bonus screen's statistics page";
    Play(2.0f);
    EXPECT_EQ(Popups(), 0u) << "the pop-up has gone";
    EXPECT_EQ(quests->GetRewardPopupsCount(), 0);
    EXPECT_TRUE(panel->GetScrolList()->IsEnabled());

    // The won visit completes the quest and grants its deferred reward once.
    board->SendEvent(BE_LevelComplete);
    EXPECT_EQ(Entry(0).state, 3);
    EXPECT_TRUE(Profile().sceneTable.at(L"Attic").IsOpened);
    EndVisit();
    EXPECT_EQ(Entry(0).progress, 2) << "a won visit keeps its counts";
}

TEST_F(QuestsStrategyTest, PopUpsOfQuestsCompletedTogetherFollow3Point5SecondsApart)
{
    // With a target of one copy, a single finish event completes the book quest, as it does the
    // vase quest.
    Entry(1).target = 1;
    StartVisit();
    board->SendEvent(BE_FinishQuest, CBoardValueData(std::string("vase")));
    EXPECT_EQ(Popups(), 1u);
    g_now += 1;
    board->SendEvent(BE_FinishQuest, CBoardValueData(std::string("book")));
    EXPECT_EQ(Popups(), 1u) << "the second waits";
    // The clock stands still during Play(), so the wait is fixed when the second quest completes
    // and then runs down in board time: nothing at 2.4 s, the pop-up by 2.6 s.
    Play(2.4f);
    EXPECT_EQ(Popups(), 1u);
    Play(0.2f);
    EXPECT_EQ(Popups(), 2u) << "(1 - 1) x 3.5 + (3.5 - 1) = 2.5 s later";
    // Rewards follow the order of completion: the vase's tokens first, then the book's rubies.
    EXPECT_EQ(Events(), (std::vector<std::string> { "recorder 53", "recorder 47" }));
    EXPECT_EQ(Profile().rewardBalances[1], 2) << "rubies, at the pop-up";
}

TEST_F(QuestsStrategyTest, AVisitLeftUnwonTakesBackItsFinds)
{
    // One copy of a 3-copy quest, and the whole 1-copy quest.
    StartVisit();
    Found(book);
    Found(vase);
    // Long enough for the vase's trail, its pop-up and the count 2.45 s into it, so the visit has
    // a counted completion to take back. The book has one of its three copies and stays
    // incomplete.
    Play(6.0f);
    EXPECT_EQ(Entry(1).progress, 1);
    EXPECT_EQ(Entry(2).progress, 1);
    EXPECT_EQ(Profile().numberedFloats[kNumberCompletedQuests], 1);
    EndVisit();
    EXPECT_EQ(Entry(1).progress, 0);
    EXPECT_EQ(Entry(2).progress, 0);
    EXPECT_EQ(Entry(2).state, 2) << "the quest stays active";
    EXPECT_EQ(Profile().numberedFloats[kNumberCompletedQuests], 0) << "the tally loses the completion its pop-up counted";
    EXPECT_EQ(Profile().statisticCounters[5], 0) << "the completion's statistics are taken back";
    EXPECT_EQ(Profile().statistics.values[30], 0) << "and the completed quest";
    EXPECT_EQ(Profile().achievementEventCounters[12], 0);
    EXPECT_EQ(Profile().puzzleTokens, 0);
}

// Gems are paid at the pop-up; an unwon visit opens the quest again, and takes its gems back with it, so
// that leaving and replaying pays them once.
TEST_F(QuestsStrategyTest, AQuestsGemsArePaidOnceHoweverOftenItsVisitIsLeftUnwon)
{
    Entry(1).target = 1;
    Profile().rewardBalances[1] = 5;
    // The balance runs 5, 7, 5, 7, 5 over the two unwon visits and ends at 7 after the won one. If
    // the gems were not taken back, it would climb to 7, 9 and 11.
    for (int visit = 0; visit < 2; ++visit) {
        StartVisit();
        Found(book);
        Play(6.0f);
        EXPECT_EQ(Profile().rewardBalances[1], 7) << "rubies, at the pop-up of visit " << visit;
        EndVisit();
        EXPECT_EQ(Profile().rewardBalances[1], 5) << "left unwon";
        EXPECT_EQ(Entry(1).state, 2) << "the quest is open again";
    }
    StartVisit();
    Found(book);
    Play(6.0f);
    board->SendEvent(BE_LevelComplete);
    EndVisit();
    EXPECT_EQ(Entry(1).state, 3);
    EXPECT_EQ(Profile().rewardBalances[1], 7) << "the won visit keeps them";
}

// The completion pop-up counts its quest 2.45 s after it shows; a player who leaves unwon before then
// takes back nothing of it, and no count goes below what the player had before the visit.
TEST_F(QuestsStrategyTest, AVisitLeftUnwonTakesBackOnlyTheCompletionsItsPopUpsCounted)
{
    struct Case {
        const char* when;
        float played;
        int before;
    };
    // Starting from 0 shows a count that would drop below zero; starting from 3 shows a wrong
    // subtraction that a floor at zero would hide. The pop-up is still absent at 0.5 s, so it
    // cannot count before 2.95 s, which keeps 2.5 s ahead of the count and 6 s well after it.
    const Case cases[] = {
        { "before the pop-up showed", 0.5f, 3 },
        { "while the pop-up showed, before it counted", 2.5f, 0 },
        { "while the pop-up showed, before it counted, after other quests", 2.5f, 3 },
        { "after the pop-up counted", 6.0f, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // All cases share one fixture and one profile, so every value checked below is set afresh
        // for each case.
        Entry(2).progress = 0;
        Profile().numberedFloats[kNumberCompletedQuests] = float(c.before);
        Profile().statistics.values[30] = c.before;
        for (std::size_t statistic : { 4u, 5u, 6u })
            Profile().statisticCounters[statistic] = c.before;
        Profile().achievementEventCounters[12] = c.before;
        StartVisit();
        Found(vase); // the whole 1-copy quest
        Play(c.played);
        EndVisit();
        EXPECT_EQ(Entry(2).progress, 0);
        EXPECT_EQ(Entry(2).state, 2) << "the quest stays active";
        EXPECT_EQ(Profile().numberedFloats[kNumberCompletedQuests], float(c.before));
        EXPECT_EQ(Profile().statistics.values[30], c.before) << "quests completed, on the statistics page";
        for (std::size_t statistic : { 4u, 5u, 6u })
            EXPECT_EQ(Profile().statisticCounters[statistic], c.before) << statistic;
        EXPECT_EQ(Profile().achievementEventCounters[12], c.before);
    }
}

TEST_F(QuestsStrategyTest, TheRewardLineShowsTheFirstReward)
{
    struct Case {
        const wchar_t* reward;
        std::wstring text;
    };
    // Only the first entry of the reward is shown, so the rubies are ignored. In a scene list,
    // newpath becomes the path text followed by the last scene, and an unknown kind gives no text.
    const Case cases[] = {
        { L"Gold:100;Rubies:2", L"100" },
        { L"Scene:a,newpath,b", L"UI.QuestNewPathReward, Scenes.b" },
        { L"Scene:newpath", L"UI.QuestNewPathReward" },
        { L"Nothing:1", L"" },
    };
    for (const Case& c : cases) {
        std::ostringstream log;
        Core::SetLogStream(&log);
        const THolder<Core::CContainer> line = BuildRewardLine(Quest(0, L"x", 1, c.reward));
        // Detached as soon as the line is built, since the log stream lives only for this pass of
        // the loop.
        Core::SetLogStream(nullptr);
        std::wstring shown;
        for (const auto& part : line->GetChildren())
            if (const auto text = part.Cast<Anims::CQuestRewardTextLong>())
                shown = text->GetText()->GetText();
        EXPECT_EQ(shown, c.text) << c.reward;
        // The new path is a text of its own, not a scene's name.
        EXPECT_EQ(log.str().find("Scenes.newpath"), std::string::npos) << log.str();
        line->RemoveAllChildren();
    }
}

} // namespace
