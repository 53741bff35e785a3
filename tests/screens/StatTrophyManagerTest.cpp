// The statistics and trophy manager on the current profile and a small game database: trophy steps won
// by increments and amounts, achievement goals and groups, the coin goal, rewards paid as coins, and
// the pop-ups it shows (their place, their burst order, their end and a click's fade).

#include "bonus/StatTrophyManager.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/story/AchievementEventPopUp.h"
#include "anims/story/AchievementEventPopUpAnim.h"
#include "anims/story/AchievementPopUp.h"
#include "anims/story/AchievementPopUpAnim.h"
#include "anims/story/TrophyPopUp.h"
#include "anims/story/TrophyPopUpAnim.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UpdaterList.h"
#include "park/decor/DecorationStrategy.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/support/TestPaths.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Core::THolder;

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

class StatTrophyManagerTest : public UiTest::UiFixture {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }

    void SetUp() override
    {
        UiFixture::SetUp();
        ClearTables();
        savedProfile = Profile();
        Profile() = PlayerProfile();
        Profile().statisticCounters.assign(53, 0);
        Profile().achievementEventCounters.assign(53, 0);
        Manager().Reset();
        Manager().SetClock([this] { return now; });
    }

    void TearDown() override
    {
        Manager().Reset();
        Manager().SetClock(nullptr);
        ClearTables();
        Profile() = savedProfile;
        UiFixture::TearDown();
    }

    // The manager's tables of the game database (its last member, the profiles, stays).
    static void ClearTables()
    {
        g_gameDatabase.trophySteps.clear();
        g_gameDatabase.achievements.clear();
        g_gameDatabase.trophies.clear();
    }
    static CStatTrophyManager& Manager() { return CStatTrophyManager::Instance(); }
    static int32_t Stat(int id) { return Profile().statisticCounters[std::size_t(id)]; }
    static int32_t Event(int id) { return Profile().achievementEventCounters[std::size_t(id)]; }

    static void Step(int stat, int target, int reward, bool counted)
    {
        g_gameDatabase.trophySteps.push_back(TrophyStep { target, stat, reward, counted, false });
    }
    static void Group(const std::string& name, std::vector<AchievementGoal> goals, int reward)
    {
        g_gameDatabase.achievements[name] = AchievementGroup { std::move(goals), name, reward };
    }

    // The pop-ups on the screen stack, oldest first, each in its own screen.
    template <class T> std::vector<THolder<T>> Popups() const
    {
        std::vector<THolder<T>> found;
        for (const THolder<Core::UI::CScreenBase>& screen : Screens().GetScreens())
            for (const THolder<Core::CComponent>& child : screen->GetChildren())
                if (const THolder<T> popup = child.Cast<T>())
                    found.insert(found.begin(), popup);
        return found;
    }
    std::size_t PopupCount() const
    {
        return Popups<Anims::CTrophyPopUpAnim>().size() + Popups<Anims::CAchievementPopUpAnim>().size()
            + Popups<Anims::CAchievementEventPopUpAnim>().size();
    }

    // Frames of the game: the manager's sequence (unless a modal screen is open, which pauses it), the
    // animators, the screens.
    void Run(float seconds, float dt = 0.05f, bool modalOpen = false)
    {
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            if (!modalOpen)
                Manager().Update(dt);
            Core::CUpdaterList::Instance().Update(dt);
            Frame({}, dt);
        }
    }

    PlayerProfile savedProfile;
    int64_t now = 1000;
};

TEST_F(StatTrophyManagerTest, TrophyStepsAreWonByTheirTargetOrByTheFirstIncrementAndPayTheLastStepsReward)
{
    Step(5, 0, 0, false); // any first increment
    Step(5, 1, 10, true);
    Step(5, 7, 70, true);
    Step(5, 5, 50, true); // listed out of order: the table sorts by target
    Step(5, 6, 60, true);
    Step(52, 2, 0, true); // a step of the trophies-won statistic itself

    EXPECT_EQ(Manager().IncrementStat(5), 10) << "the uncounted step and target 1, the last one's reward";
    EXPECT_EQ(Stat(5), 1);
    EXPECT_EQ(Stat(52), 2) << "one per step of another statistic; its own step did not count it again";
    EXPECT_EQ(Event(CStatTrophyManager::kEventTrophyWon), 3) << "two steps of 5 and the step of 52";
    EXPECT_EQ(Profile().statistics.values[CStatTrophyManager::kTrophiesWonCell], 3);
    EXPECT_EQ(Profile().coins, 10.0f) << "trophy rewards are coins";
    EXPECT_EQ(Stat(49), 10) << "coins earned count as statistic 49";
    EXPECT_EQ(Popups<Anims::CTrophyPopUpAnim>().size(), 3u);

    Manager().IncrementStat(5);
    Manager().IncrementStat(5);
    EXPECT_EQ(Stat(52), 2) << "targets 2 and 3 have no step";
    EXPECT_EQ(Manager().IncrementStat(5), 0);
    EXPECT_EQ(Manager().IncrementStat(5), 50) << "target 5 is won when the counter goes from 4 to 5";
    EXPECT_EQ(Stat(52), 3);

    // From 5, an amount of 3 passes 6, 7 (and 8): two steps, two pop-ups, only the last reward paid.
    Profile().statisticCounters[5] = 4;
    const float coins = Profile().coins;
    EXPECT_EQ(Manager().AddStatValue(5, 3.0f), 70) << "targets 5, 6 and 7 won in that order";
    EXPECT_EQ(Stat(5), 7);
    EXPECT_EQ(Stat(52), 6);
    EXPECT_EQ(Profile().coins, coins + 70.0f);

    // Taking a decoration away lowers the counter and wins nothing; a fraction is cut off.
    Profile().statisticCounters[41] = 3;
    EXPECT_EQ(Manager().AddStatValue(41, -1.0f), 0);
    EXPECT_EQ(Stat(41), 2);
    EXPECT_EQ(Manager().AddStatValue(41, 2.9f), 0);
    EXPECT_EQ(Stat(41), 4);
}

TEST_F(StatTrophyManagerTest, ATrophyOfAParkTrophyObjectsStatisticWonByAnIncrementCountsTheParkTrophies)
{
    // Won by an increment it counts; won by an amount it is a trophy only.
    for (const bool byAmount : { false, true }) {
        SCOPED_TRACE(byAmount ? "by an amount" : "by an increment");
        Manager().Reset();
        ClearTables();
        Profile().statisticCounters.assign(53, 0);
        Profile().achievementEventCounters.assign(53, 0);
        g_gameDatabase.trophies["flower13"] = AD::TrophyData { "flower13", 8 };
        Step(8, 3, 0, true);
        Group("Cartographer", { { 1, CStatTrophyManager::kEventParkTrophy } }, 0);
        Profile().statisticCounters[42] = 48;
        Profile().statisticCounters[8] = 2;
        const std::size_t shown = Popups<Anims::CAchievementPopUpAnim>().size();

        if (byAmount)
            Manager().AddStatValue(8, 1.0f);
        else
            Manager().IncrementStat(8);
        EXPECT_EQ(Stat(52), 1) << "the trophy is won either way";
        EXPECT_EQ(Stat(42), byAmount ? 48 : 49);
        EXPECT_EQ(Event(CStatTrophyManager::kEventParkTrophy), byAmount ? 0 : 1);
        EXPECT_EQ(Popups<Anims::CAchievementPopUpAnim>().size(), shown + (byAmount ? 0 : 1))
            << "its one goal completes the group";
    }
}

// The sample data's game database: the park trophy opens the decoration "flower13" and completes the
// Cartographer's goal when the map opens a third scene (the map counts statistic 8 one by one, from 2 for
// a new player); five decorations placed (counted by amounts) win their trophy and no park trophy.
TEST_F(StatTrophyManagerTest, TheSampleParkTrophyIsWonByTheThirdSceneOpenedAndNotByDecorations)
{
    GameDatabase sample;
    ASSERT_TRUE(Core::LoadFromFile(sample, (std::filesystem::path(MD3_SAMPLE_DATA) / "gamedata.bin").wstring()));
    g_gameDatabase.trophySteps = sample.trophySteps;
    g_gameDatabase.achievements = sample.achievements;
    g_gameDatabase.trophies = sample.trophies;
    ASSERT_TRUE(g_gameDatabase.trophies.count("flower13"));
    Manager().Reset();
    Profile().statisticCounters.assign(53, 0);
    Profile().achievementEventCounters.assign(53, 0);
    Profile().statisticCounters[8] = 2;
    Profile().statisticCounters[42] = 48;
    EXPECT_TRUE(ParkDecor::IsLockedByTrophy("Flower13"));

    // Five decorations placed, as the decoration strategy counts them.
    for (int placed = 0; placed < 5; ++placed)
        Manager().AddStatValue(40, 1.0f);
    EXPECT_EQ(Stat(52), 1) << "the decorations' trophy";
    EXPECT_EQ(Stat(42), 48);
    EXPECT_EQ(Event(CStatTrophyManager::kEventParkTrophy), 0);

    // The third scene opened on the map.
    Manager().IncrementStat(8);
    EXPECT_EQ(Stat(52), 2);
    EXPECT_EQ(Stat(42), 49);
    EXPECT_EQ(Event(CStatTrophyManager::kEventParkTrophy), 1) << "the Cartographer's park trophy goal";
    EXPECT_FALSE(ParkDecor::IsLockedByTrophy("Flower13"));
}

TEST_F(StatTrophyManagerTest, AGroupShowsEachReachedGoalAndIsCompletedAndPaidOnceByItsLastGoal)
{
    Group("Adventurer", { { 5, 13 }, { 20, 15 } }, 300);
    Profile().achievementEventCounters[13] = 4;
    Profile().achievementEventCounters[15] = 12;

    EXPECT_EQ(Manager().OnStatEvent(13), 0);
    ASSERT_EQ(Popups<Anims::CAchievementEventPopUpAnim>().size(), 1u) << "the goal pop-up";
    EXPECT_EQ(Popups<Anims::CAchievementPopUpAnim>().size(), 0u);
    EXPECT_EQ(Profile().coins, 0.0f);

    Profile().achievementEventCounters[15] = 19;
    EXPECT_EQ(Manager().OnStatEvent(15), 300);
    EXPECT_EQ(Popups<Anims::CAchievementPopUpAnim>().size(), 1u) << "the group's pop-up";
    EXPECT_EQ(Profile().coins, 300.0f);

    EXPECT_EQ(Manager().OnStatEvent(15), 0);
    EXPECT_EQ(Manager().OnStatEvent(13), 0);
    EXPECT_EQ(PopupCount(), 2u) << "nothing more is shown";
    EXPECT_EQ(Profile().coins, 300.0f);

    // An event no group mentions is only counted.
    EXPECT_EQ(Manager().OnStatEvent(40), 0);
    EXPECT_EQ(Event(40), 1);
    EXPECT_EQ(PopupCount(), 2u);

    // An amount of 10 reaches a goal of 10 at once.
    Group("Puzzler", { { 10, 3 } }, 25);
    EXPECT_EQ(Manager().AddStatEventValue(3, 10.0f), 25);
    EXPECT_EQ(Event(3), 10);
}

TEST_F(StatTrophyManagerTest, TheCoinGoalIsReachedOnceTheBalanceStandsAt6000)
{
    Group("Achiever", { { 1, CStatTrophyManager::kEventCoinGoal }, { 1, 6 } }, 0);
    Profile().coins = 5999.0f;
    EXPECT_EQ(Manager().AddStatEventValue(CStatTrophyManager::kEventCoinGoal, 0.0f), 0);
    EXPECT_EQ(Event(CStatTrophyManager::kEventCoinGoal), 0) << "below 6000 nothing changes";
    EXPECT_EQ(PopupCount(), 0u);

    Profile().coins = 6000.0f;
    Manager().OnStatEvent(6);
    EXPECT_EQ(Event(CStatTrophyManager::kEventCoinGoal), 1);
    ASSERT_EQ(Popups<Anims::CAchievementEventPopUpAnim>().size(), 1u) << "the coin goal's pop-up first";
    EXPECT_EQ(Popups<Anims::CAchievementPopUpAnim>().size(), 1u) << "then event 6 completes the group";
    EXPECT_EQ(Popups<Anims::CAchievementEventPopUpAnim>()[0]->GetPosition().y, 75.0f);
    EXPECT_EQ(Popups<Anims::CAchievementPopUpAnim>()[0]->GetPosition().y, 227.0f);

    Manager().OnStatEvent(6);
    EXPECT_EQ(Event(CStatTrophyManager::kEventCoinGoal), 1) << "raised once";
    EXPECT_EQ(PopupCount(), 2u);
}

TEST_F(StatTrophyManagerTest, PopupsShowTheirTextsAtTheUpperRightAndLeaveAfterFiveSeconds)
{
    Group("Tasker", { { 10, 13 }, { 3, 14 } }, 0);
    Step(7, 1, 0, true);
    Manager().IncrementStat(7);
    const std::vector<THolder<Anims::CTrophyPopUpAnim>> trophies = Popups<Anims::CTrophyPopUpAnim>();
    ASSERT_EQ(trophies.size(), 1u);
    EXPECT_EQ(trophies[0]->GetPosition(), Core::Vector2(1534.0f, 75.0f));
    const THolder<Anims::CTrophyPopUp> trophy = trophies[0]->GetValues();
    EXPECT_EQ(trophy->GetTrophyName()->GetText(), L"Trophy.Trophy_7") << "the key stands where the table lacks it";
    EXPECT_FALSE(trophy->GetCoin()->IsVisible()) << "no reward: no coin";
    EXPECT_FALSE(trophy->GetRewardValue()->IsVisible());
    EXPECT_EQ(trophy->GetDecoration()->GetOpacity(), 1.0f);

    // Ten events on 13, once the trophy's notice has gone: its goal of 10 is reached; both placeholders
    // take the reached value.
    Run(5.2f);
    ASSERT_EQ(PopupCount(), 0u);
    now += 10;
    Profile().achievementEventCounters[13] = 9;
    Manager().OnStatEvent(13);
    const std::vector<THolder<Anims::CAchievementEventPopUpAnim>> goals = Popups<Anims::CAchievementEventPopUpAnim>();
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_EQ(goals[0]->GetPosition(), Core::Vector2(1534.0f, 75.0f)) << "a new burst starts at the top";
    EXPECT_EQ(goals[0]->GetValues()->GetTrophyName()->GetText(), L"Achievements.Tasker");
    EXPECT_EQ(goals[0]->GetValues()->GetEventName()->GetText(), L"Achievements.StatEvents_13_popup");

    const std::size_t screens = Screens().GetScreens().size();
    Run(4.9f);
    EXPECT_EQ(PopupCount(), 1u);
    Run(0.3f);
    EXPECT_EQ(PopupCount(), 0u) << "it left with its screen";
    EXPECT_EQ(Screens().GetScreens().size(), screens - 1);
}

TEST_F(StatTrophyManagerTest, ABurstStacksDownwardsAndStartsOneSecondApartAndAClickFadesAPopupOut)
{
    Step(1, 1, 5, true);
    Step(2, 1, 5, true);
    Step(3, 1, 5, true);
    Step(4, 1, 5, true);
    Manager().IncrementStat(1);
    Manager().IncrementStat(2);
    Manager().IncrementStat(3);
    const std::vector<THolder<Anims::CTrophyPopUpAnim>> popups = Popups<Anims::CTrophyPopUpAnim>();
    ASSERT_EQ(popups.size(), 3u);
    EXPECT_EQ(popups[0]->GetPosition().y, 75.0f);
    EXPECT_EQ(popups[1]->GetPosition().y, 227.0f);
    EXPECT_EQ(popups[2]->GetPosition().y, 379.0f);
    EXPECT_TRUE(popups[0]->GetAnimator()->IsPlaying());
    EXPECT_FALSE(popups[1]->GetAnimator()->IsPlaying()) << "waits for its turn";
    EXPECT_FALSE(popups[2]->GetAnimator()->IsPlaying());

    Run(1.05f);
    EXPECT_TRUE(popups[1]->GetAnimator()->IsPlaying());
    EXPECT_FALSE(popups[2]->GetAnimator()->IsPlaying());
    Run(1.0f);
    EXPECT_TRUE(popups[2]->GetAnimator()->IsPlaying());
    EXPECT_EQ(Manager().GetWaitingPopupCount(), 0u);

    // The player clicks the third pop-up: it fades out over a second and leaves with its screen.
    MoveTo(1534.0f, 379.0f);
    Click();
    EXPECT_FALSE(popups[2]->GetAnimator()->IsPlaying());
    Run(0.5f);
    EXPECT_NEAR(popups[2]->GetOpacity(), 0.5f, 0.1f);
    Run(0.6f);
    EXPECT_EQ(Popups<Anims::CTrophyPopUpAnim>().size(), 2u);

    // Six seconds after the last one, once the others have gone, a pop-up starts a new burst at the top.
    Run(3.0f);
    ASSERT_EQ(PopupCount(), 0u);
    now += 6;
    Manager().IncrementStat(4);
    const std::vector<THolder<Anims::CTrophyPopUpAnim>> later = Popups<Anims::CTrophyPopUpAnim>();
    EXPECT_EQ(later.back()->GetPosition().y, 75.0f);
    EXPECT_TRUE(later.back()->GetAnimator()->IsPlaying());
}

// Two notices never stand on one place. A new burst finds the top still held when the calendar ran on
// through a long frame while the notice there had not yet had its five seconds, and a row further down
// held by a notice still waiting for its turn while a modal screen paused the starts: each new notice
// takes the next free row.
TEST_F(StatTrophyManagerTest, ANoticeNeverStandsOnThePlaceOfOneStillOnTheScreen)
{
    Group("Tasker", { { 10, 13 }, { 30, 13 } }, 0);
    for (int stat = 1; stat <= 4; ++stat)
        Step(stat, 1, 5, true);
    const auto rows = [&] {
        std::vector<float> ys;
        for (const auto& p : Popups<Anims::CTrophyPopUpAnim>())
            ys.push_back(p->GetPosition().y);
        for (const auto& p : Popups<Anims::CAchievementEventPopUpAnim>())
            ys.push_back(p->GetPosition().y);
        for (const auto& p : Popups<Anims::CAchievementPopUpAnim>())
            ys.push_back(p->GetPosition().y);
        std::sort(ys.begin(), ys.end());
        return ys;
    };

    Manager().IncrementStat(1);
    Run(1.0f);
    now += 6; // a long frame: the calendar ran on, the notice's time did not
    Profile().achievementEventCounters[13] = 9;
    Manager().OnStatEvent(13);
    EXPECT_EQ(rows(), (std::vector<float> { 75.0f, 227.0f })) << "the goal's notice over the trophy's";
    Run(6.0f);
    ASSERT_EQ(PopupCount(), 0u);

    // A burst of two under a modal screen: the second waits; the first has gone when the next burst comes.
    now += 10;
    Manager().IncrementStat(2);
    Manager().IncrementStat(3);
    Run(5.5f, 0.05f, true);
    ASSERT_EQ(Manager().GetWaitingPopupCount(), 1u);
    now += 6;
    Manager().IncrementStat(4);
    Profile().achievementEventCounters[13] = 29;
    Manager().OnStatEvent(13);
    EXPECT_EQ(rows(), (std::vector<float> { 75.0f, 227.0f, 379.0f })) << "the new burst's second on the waiting one";
}

TEST_F(StatTrophyManagerTest, TheNextGoalTextNamesTheFirstOpenGoalOfAGroupAndIsEmptyOnceAllAreReached)
{
    Group("Puzzler", { { 5, 0 }, { 2, 1 } }, 0);
    Profile().achievementEventCounters[0] = 7;
    Profile().achievementEventCounters[1] = 1;
    EXPECT_EQ(GetNextAchievementGoalText(0), L"Achievements.StatEvents_1");
    Profile().achievementEventCounters[1] = 2;
    EXPECT_EQ(GetNextAchievementGoalText(0), L"");
    EXPECT_EQ(GetNextAchievementGoalText(1), L"") << "a group the database lacks holds nothing back";
}

} // namespace
