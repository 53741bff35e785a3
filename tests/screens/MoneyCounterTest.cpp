// The money counter counts its numbers towards the profile's balances and lets labels rise from them.

#include "screens/MoneyCounter.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Label.h"
#include "screens/MoneyLabel.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// The counter asks its subclass where its numbers go. This one answers with two bare containers
// that stay public, so a test can look through their children for the number label and the rising
// labels.
class CTestCounter : public CMoneyCounter {
public:
    CTestCounter()
    {
        AddChild(moneyPlace);
        AddChild(puzzlePlace);
    }
    Core::THolder<Core::CComponent> GetMoneyPlace() override { return moneyPlace; }
    Core::THolder<Core::CComponent> GetPuzzlePlace() override { return puzzlePlace; }

    // Both places are made by their initializers, before the constructor body adds them as
    // children.
    Core::THolder<Core::CContainer> moneyPlace { new Core::CContainer() };
    Core::THolder<Core::CContainer> puzzlePlace { new Core::CContainer() };
};

// The rising labels of a place (every child but the number label).
std::vector<Core::THolder<CMoneyLabel>> Rising(Core::CContainer& place)
{
    // The labels come out in child order. The number label fails the cast and is passed over.
    std::vector<Core::THolder<CMoneyLabel>> out;
    for (const auto& child : place.GetChildren()) {
        if (auto label = child.Cast<CMoneyLabel>())
            out.push_back(label);
    }
    return out;
}

class MoneyCounterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The balances are set before Init, which takes its starting numbers from them: the gold
        // label reads 100 before any update. The current profile is shared between tests, so both
        // are set afresh each time.
        Profile().coins = 100.0f;
        Profile().puzzleTokens = 7;
        counter = Core::THolder<CTestCounter>(new CTestCounter());
        counter->Init();
    }
    void TearDown() override { counter->Remove(true); }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }
    void Advance(float seconds)
    {
        // The small slack keeps rounding in the summed steps from adding one more: 0.5 s is ten
        // updates of 0.05 s, not eleven.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f)
            counter->Update(0.05f);
    }

    Core::THolder<CTestCounter> counter;
};

TEST_F(MoneyCounterTest, GainCountsUpAndRaisesWhitePlusLabelForTwoSeconds)
{
    EXPECT_EQ(counter->GetGoldLabel()->GetText(), L"100");
    Profile().coins = 125.7f; // fractions never show
    // An update of no length is enough for the counter to notice the new balance, set its target
    // and raise the label.
    counter->Update(0.0f);
    // This is the target, reached at once, while the label's text still counts towards it. 125.7
    // is cut to 125, and 125 - 100 gives the 25 that rises.
    EXPECT_EQ(counter->GetShownGold(), 125);
    auto rising = Rising(*counter->moneyPlace);
    ASSERT_EQ(rising.size(), 1u);
    EXPECT_EQ(rising[0]->GetText(), L"25");
    ASSERT_TRUE(rising[0]->GetPrefix());
    EXPECT_EQ(rising[0]->GetPrefix()->GetText(), L"+");
    EXPECT_EQ(rising[0]->GetColor(), sf::Color::White);
    EXPECT_EQ(rising[0]->GetDepth(), CMoneyCounter::kGoldLabelDepth);

    Advance(0.5f);
    const int halfway = std::stoi(counter->GetGoldLabel()->GetText());
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 125);
    Advance(0.6f);
    EXPECT_EQ(counter->GetGoldLabel()->GetText(), L"125");
    EXPECT_NEAR(rising[0]->GetPosition().y, -100.0f, 30.0f);
    // 0.5 + 0.6 + 1.0 = 2.1 s have now passed, just beyond the label's two seconds.
    Advance(1.0f);
    EXPECT_TRUE(Rising(*counter->moneyPlace).empty());
}

TEST_F(MoneyCounterTest, LossShowsRedMinusLabel)
{
    Profile().coins = 60.0f;
    counter->Update(0.0f);
    auto rising = Rising(*counter->moneyPlace);
    ASSERT_EQ(rising.size(), 1u);
    // 60 - 100 is -40: the text holds the bare amount and the prefix the sign.
    EXPECT_EQ(rising[0]->GetText(), L"40");
    EXPECT_EQ(rising[0]->GetPrefix()->GetText(), L"-");
    EXPECT_EQ(rising[0]->GetColor(), sf::Color(255, 0, 0, 255));
}

TEST_F(MoneyCounterTest, SecondChangeCountsOnFromEarlierTarget)
{
    counter->AddGold(10);
    Advance(0.3f);
    counter->AddGold(10);
    counter->Update(0.0f);
    const int shown = std::stoi(counter->GetGoldLabel()->GetText());
    // After 0.3 s the first count is still short of 110. The second starts from that target, not
    // from the number then on screen, and ends at 120.
    EXPECT_GE(shown, 110);
    Advance(1.1f);
    EXPECT_EQ(counter->GetGoldLabel()->GetText(), L"120");
    // The older label is 1.4 s old here, so neither has gone yet.
    EXPECT_EQ(Rising(*counter->moneyPlace).size(), 2u);
}

TEST_F(MoneyCounterTest, DirectGoldLeavesLastSeenButDirectTokensSetIt)
{
    counter->AddGold(5);
    Profile().coins = 105.0f;
    counter->Update(0.0f);
    // The profile change is animated again: 100 + 5 + 5.
    EXPECT_EQ(counter->GetShownGold(), 110);

    // Unlike gold, this also moves the last seen balance, to 7 + 3 = 10, so the profile's
    // unchanged 7 then reads as a loss of 3.
    counter->AddPuzzleTokens(3);
    EXPECT_EQ(counter->GetShownTokens(), 10);
    EXPECT_EQ(Rising(*counter->puzzlePlace).front()->GetDepth(), CMoneyCounter::kTokenLabelDepth);
    // The profile still holds 7: the next update counts back to it.
    counter->Update(0.0f);
    EXPECT_EQ(counter->GetShownTokens(), 7);
}

TEST_F(MoneyCounterTest, ADamagedBalanceShowsAsAWholeNumberOfCoins)
{
    struct Case {
        float coins;
        const wchar_t* shown;
    };
    // Not-a-number counts as zero and anything too large stops at one billion either way, which
    // fits an int where 2^31 does not.
    const Case cases[] = {
        { std::numeric_limits<float>::quiet_NaN(), L"0" },
        { 2147483648.0f, L"1000000000" }, // 2^31
        { std::numeric_limits<float>::infinity(), L"1000000000" },
        { -1e30f, L"-1000000000" },
    };
    for (const Case& c : cases) {
        // Read when the counter is made and again as the balance changes under it.
        Profile().coins = c.coins;
        const Core::THolder<CTestCounter> fresh(new CTestCounter());
        fresh->Init();
        EXPECT_EQ(fresh->GetGoldLabel()->GetText(), c.shown) << c.coins;
        fresh->Remove(true);
        Profile().coins = c.coins;
        // A count is over within about 1.1 s, so 1.5 s lets the text settle on its target.
        Advance(1.5f);
        EXPECT_EQ(counter->GetGoldLabel()->GetText(), c.shown) << c.coins;
        // Going back to 100 shows that the counter recovers from the damaged value, and gives the
        // next case the same start.
        Profile().coins = 100.0f;
        Advance(1.5f);
        EXPECT_EQ(counter->GetGoldLabel()->GetText(), L"100") << c.coins;
    }
}

TEST_F(MoneyCounterTest, ZeroDoesNothing)
{
    counter->AddGold(0);
    counter->AddPuzzleTokens(0);
    EXPECT_TRUE(Rising(*counter->moneyPlace).empty());
    EXPECT_TRUE(Rising(*counter->puzzlePlace).empty());
}

} // namespace
