// Coins, puzzle tokens and gems on a board with the collect-item strategy: revealed by the items they
// belong to, clicked, flown to the counters and paid on arrival; gems kept three per visit and given back
// when a visit is left unfinished.

#include "ispy/strategies/CoinsStrategy.h"

#include "anims/hidden_object/ISpyScreenUI.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "ispy/strategies/CollectItemStrategy.h"
#include "ispy/strategies/GemsStrategy.h"
#include "tests/ispy/strategies/StrategyTestHelpers.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using namespace StrategyTest;
using namespace ISpy;

// Runs the gems, collect-item and coins strategies together on one board and follows a reward from
// its click to its payment. The collect-item strategy turns the click into a found event, and the
// strategy for that reward answers with a flight and pays when it ends. Tests add their objects
// before StartAll, because the start hides, opens or thins them out. Run then moves time up to and
// past the arrival, and the results are read from the recorded events and the shared profile.
class CoinsGemsTest : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        // The flights' curve: a gentle arc along the line.
        g_gameDatabase.motionPaths["DiamondMove"].points = { Vector2(0, 0), Vector2(0.5f, 0.2f), Vector2(1, 0) };
    }

    // The coins and gems strategies get an empty screen holder, so the tests check events and
    // balances instead of counters on a screen. With clutter false, coins and tokens start hidden
    // until their item is found; with true they can be clicked at once.
    void StartAll(bool clutter = false)
    {
        gems = THolder<CGemsStrategy>(new CGemsStrategy(THolder<Anims::CISpyScreenUI>()));
        Start({ THolder<CBoardStrategyBase>(gems), THolder<CBoardStrategyBase>(new CCollectItemStrategy()),
                  THolder<CBoardStrategyBase>(new CCoinsStrategy(THolder<Anims::CISpyScreenUI>())) },
            clutter);
    }

    // Adds up the amounts carried by the events of one id, where Count would only tell how many
    // were sent. The sum is 0 if there were none.
    float Earned(int id) const
    {
        float sum = 0.0f;
        for (const auto& e : recorder->events)
            sum += e.id == id ? e.value : 0.0f;
        return sum;
    }

    THolder<CGemsStrategy> gems;
};

TEST_F(CoinsGemsTest, AFoundItemRevealsItsCoinAndToken)
{
    const auto item = Add("i_cup_2", { "ClickableObject", "GameObject" }, 100, 100);
    // The names tie rewards to items: both gold_cup_2 coins share cup and 2 with i_cup_2, the
    // token shares only cup, and gold_lamp_1 belongs to another item.
    const auto coin = Add("gold_cup_2_a", { "ClickableObject", "GoldObject" }, 300, 100);
    const auto second = Add("gold_cup_2_b", { "ClickableObject", "GoldObject" }, 400, 100);
    const auto token = Add("puzzle_cup", { "ClickableObject", "PuzzleObject" }, 500, 100);
    const auto other = Add("gold_lamp_1", { "ClickableObject", "GoldObject" }, 600, 100);
    StartAll();
    for (const auto& o : { coin, second, token, other }) {
        EXPECT_TRUE(o->IsInactive());
        EXPECT_FALSE(o->IsVisible());
    }
    Click(400, 100);
    EXPECT_EQ(recorder->Count(BE_GoldFound), 0) << "a hidden coin cannot be clicked";

    // An item has to be active for the click to count as a find, and it is the find that reveals
    // the rewards.
    item->SetInactive(false);
    Click(100, 100);
    EXPECT_FALSE(coin->IsInactive());
    EXPECT_TRUE(coin->IsVisible());
    EXPECT_TRUE(second->IsInactive()) << "only the first coin of the item";
    EXPECT_FALSE(token->IsInactive());
    EXPECT_TRUE(other->IsInactive());
    // Both tutorials are asked for, the token's only once its progress value is set.
    EXPECT_EQ(recorder->Count(BE_Tutorial), 1);
    EXPECT_EQ(recorder->Last(BE_Tutorial)->value, 106.0f);
}

TEST_F(CoinsGemsTest, ACoinFliesAndPaysOnArrivalThenLeaves)
{
    const auto coin = Add("gold_cup_2", { "ClickableObject", "GoldObject" }, 300, 100);
    const auto token = Add("puzzle_cup", { "ClickableObject", "PuzzleObject" }, 500, 100);
    // The counter checked below sits at index 15, so the list needs at least 16 entries and a
    // known start of 0.
    Profile().achievementEventCounters.assign(20, 0);
    StartAll(true); // a clutter scene: coins and tokens lie open
    EXPECT_FALSE(coin->IsInactive());
    EXPECT_TRUE(coin->IsVisible());

    Click(300, 100);
    Click(500, 100);
    EXPECT_EQ(Profile().achievementEventCounters[15], 1) << "counted at the click";
    EXPECT_EQ(recorder->Count(BE_PuzzleTaken), 1) << "at the click";
    EXPECT_EQ(coin->GetDepth(), 4200);
    // The flight ends between 1.9 s and 2.15 s after the click: nothing is paid at the first
    // check, and 5 gold and 1 token are paid at the second.
    Run(1.9f);
    EXPECT_EQ(recorder->Count(BE_GoldEarned), 0);
    EXPECT_NE(coin->GetPosition().x, 300.0f) << "on its way";
    Run(0.25f);
    EXPECT_FLOAT_EQ(Earned(BE_GoldEarned), 5.0f);
    EXPECT_FLOAT_EQ(Earned(BE_PuzzleTokensEarned), 1.0f);
    EXPECT_TRUE(coin->GetParent().IsValid());
    // Arrival is at 2.15 s at the latest and removal 0.3 s after it, so both objects are gone by
    // 2.55 s.
    Run(0.4f);
    EXPECT_FALSE(coin->GetParent().IsValid()) << "removed 0.3 s after arrival";
    EXPECT_FALSE(token->GetParent().IsValid());
}

TEST_F(CoinsGemsTest, ACoinTakenAfterTheWinPaysAtOnce)
{
    Add("gold_cup_2", { "ClickableObject", "GoldObject" }, 300, 100);
    StartAll(true);
    board->SetBoardState(BS_Win);
    Click(300, 100);
    // No Run comes before this check, so the 5 gold must be paid without waiting for the flight.
    EXPECT_FLOAT_EQ(Earned(BE_GoldEarned), 5.0f);
}

TEST_F(CoinsGemsTest, AVisitKeepsThreeGemsAtRandom)
{
    for (int i = 0; i < 5; ++i)
        Add("gem_" + std::to_string(i % 5 + 1) + "_x", { "ClickableObject", "GemObject" }, 100.0f + 100 * i, 100);
    // The three gems are drawn during the start, so the seed has to be set before it. The checks
    // hold for whichever three are kept.
    std::srand(7);
    StartAll();
    EXPECT_EQ(scene->GetObjectsWithData("GemObject").size(), 3u);
    for (const auto& gem : scene->GetObjectsWithData("GemObject"))
        EXPECT_FALSE(gem->IsInactive());
    EXPECT_FALSE(board->GetSubscribers(BE_GemFound).empty());
}

TEST_F(CoinsGemsTest, AGemIsCountedAfterItsFlightAndGivenBackWhenTheVisitIsLeft)
{
    // With exactly three gems the limit removes none, so both clicks below are sure to find
    // theirs.
    const auto gem = Add("gem_4_ruby", { "ClickableObject", "GemObject" }, 100, 100);
    Add("gem_2_a", { "ClickableObject", "GemObject" }, 300, 100);
    Add("gem_2_b", { "ClickableObject", "GemObject" }, 500, 100);
    const int before = Profile().rewardBalances[3];
    StartAll();
    Click(100, 100);
    Click(300, 100);
    Run(1.9f);
    EXPECT_EQ(recorder->Count(BE_GoldEarned), 0);
    Run(0.25f);
    // The 10 gold for the two gems comes on arrival, while the gem balances follow later, by 2.5 s
    // after the clicks.
    EXPECT_FLOAT_EQ(Earned(BE_GoldEarned), 10.0f);
    EXPECT_EQ(recorder->Count(CGemsStrategy::BE_GemsChanged), 0);
    Run(0.35f);
    EXPECT_EQ(recorder->Count(CGemsStrategy::BE_GemsChanged), 2);
    // A gem of kind n is booked at index n - 1: gem_4 raises index 3 and gem_2 raises index 1. The
    // visit's own tally uses the same index.
    EXPECT_EQ(Profile().rewardBalances[3], before + 1);
    EXPECT_EQ(Profile().rewardBalances[1], 1);
    EXPECT_EQ(board->GetVisitRewards()[3], 1);
    Run(0.1f);
    EXPECT_FALSE(gem->GetParent().IsValid());

    // Shutting down without a BE_LevelComplete event before it is what makes the visit count as
    // unfinished.
    board->ShutdownStrategies();
    EXPECT_EQ(Profile().rewardBalances[3], before) << "the unfinished visit gives its gems back";
    EXPECT_EQ(Profile().rewardBalances[1], 0);
}

TEST_F(CoinsGemsTest, ACompletedVisitKeepsItsGems)
{
    Add("gem_1_a", { "ClickableObject", "GemObject" }, 100, 100);
    StartAll();
    Click(100, 100);
    // The gem must have landed and been booked before the level completes, and 2.5 s covers both.
    // The completion event then has to come before the shutdown for the gem to be kept.
    Run(2.5f);
    board->SendEvent(BE_LevelComplete);
    board->ShutdownStrategies();
    EXPECT_EQ(Profile().rewardBalances[0], 1);
}

TEST(GemKindTest, TheSecondNamePartsLeadingDigits)
{
    // Only kinds 1 to 5 are valid, and everything else gives 0: a missing second part, one that
    // starts with a letter, a number out of range, or one too large for an int. Digits are read up
    // to the first other character, so 5x gives 5.
    const std::pair<const char*, int> cases[] = { { "gem_4_ruby", 4 }, { "gem_1", 1 }, { "gem_5x_a", 5 },
        { "gem_0_a", 0 }, { "gem_6_a", 0 }, { "gem_a4", 0 }, { "gem", 0 }, { "gem_99999999999999", 0 } };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(CGemsStrategy::GetGemKind(name), kind) << name;
}

} // namespace
