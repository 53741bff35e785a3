// The reward window of a won minigame level as the player meets it: the rows it shows and what it pays
// for the records a level may carry, the win statistics it counts, and the click anywhere on it that
// saves and reports the prize.

#include "tests/minigames/MinigamePlay.h"

#include "anims/menus/BlueButton.h"
#include "anims/menus/OrangeButton.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/TextTable.h"
#include "story/rewards/RewardScreen.h"
#include "tests/support/TestPaths.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace {

using namespace MinigamePlay;

// Builds a level's record: the gems of kinds 1 to 5 go to value1 to value5, the coins to value8,
// and the prize's key and number to text2 and value7. An empty {} for gems means five zeros, and
// an empty prize means none.
MinigameReward Record(std::array<int32_t, 5> gems, int32_t coins, std::string prize = {}, int32_t prizeNumber = 0)
{
    MinigameReward record;
    record.value1 = gems[0];
    record.value2 = gems[1];
    record.value3 = gems[2];
    record.value4 = gems[3];
    record.value5 = gems[4];
    record.value7 = prizeNumber;
    record.value8 = coins;
    record.text2 = std::move(prize);
    record.value9 = 2;
    return record;
}

// The width of what the component draws. For a label this is the text's own width, which differs
// from GetBoxWidth, the box the text is set in.
float Width(const THolder<Core::CComponent>& component)
{
    const Core::Bounds bounds = component->GetLocalBounds();
    return std::fabs(bounds.right - bounds.left);
}

class RewardWindow : public Fixture {
protected:
    // The sample texts (the prize's name) and a player's statistics counters.
    void SetUp() override
    {
        Fixture::SetUp();
        Core::LoadTextTable(std::string(MD3_GAME_DIR) + "/");
        // The statistics read here go up to 34, so 64 zeroed counters hold them all.
        Profile().statisticCounters.assign(64, 0);
    }
    void TearDown() override
    {
        Core::LoadTextTable(std::string(MD3_GAME_DIR) + "/none/");
        Fixture::TearDown();
    }
    THolder<CRewardScreen> OpenWindow()
    {
        // The cast gives null if no such window was made; the tests check the handle before they
        // use it.
        const THolder<CRewardScreen> window = CScreenBase::Create(Core::MakeFactory<CRewardScreen>()).Cast<CRewardScreen>();
        // The listener is in place before the window is handed out, so a report cannot slip by
        // between opening and the click.
        if (window)
            window->resultEvent.Add(
                Core::CMethodDelegate2<RewardWindow, void, std::string, int>::Create(this, &RewardWindow::OnResult));
        return window;
    }
    // Keeps the last report and counts them all, so a second report shows up in the count even if
    // it carries the same prize.
    void OnResult(std::string key, int number)
    {
        ++results;
        result = { std::move(key), number };
    }
    static int Stat(int id)
    {
        // An id beyond the counters reads as 0 instead of running past the end; so does a negative
        // id, which becomes huge in the cast.
        const std::vector<int32_t>& counters = Profile().statisticCounters;
        return static_cast<std::size_t>(id) < counters.size() ? counters[static_cast<std::size_t>(id)] : 0;
    }

    int results = 0;
    std::optional<std::pair<std::string, int>> result;
};

struct Case {
    const char* name;
    MinigameReward record;
    // Adds the repeat statistics to the win statistics, unless the host counts.
    bool solvedBefore;
    // When true the window leaves all five statistics alone, also for a level solved before.
    bool hostCountsStats;
    // What shows: the coin row's text, the gem row's marker (1 to 5, 0 for none) and text, the prize
    // row's text; empty texts for rows that stay hidden.
    std::wstring coins;
    // One marker stands for the whole row: 3 gems of kind 3 and 2 of kind 4 show marker 3 and the
    // text 5, the sum.
    int gem;
    std::wstring gems;
    std::wstring prize;
    bool nothing;
    int winStats;    // added to statistics 28, 29 and 30
    int repeatStats; // added to statistics 33 and 34
    // Without a prize the report is an empty key and -1, although the record's own prize number is
    // 0 then.
    std::pair<std::string, int> reported;
};

TEST_F(RewardWindow, ShowsAndPaysTheLevelsRewardCountsTheWinAndReportsTheClick)
{
    const Case cases[] = {
        { "only gems", Record({ 0, 0, 3, 2, 0 }, 0), false, false, L"", 3, L"5", L"", false, 1, 0, { "", -1 } },
        { "coins and a prize", Record({}, 60, "chestprize", 4), false, false, L"60", 0, L"", L"The forbidden chest",
            false, 1, 0, { "chestprize", 4 } },
        { "nothing, solved before", Record({}, 0), true, false, L"", 0, L"", L"", true, 1, 1, { "", -1 } },
        { "all three, the host counts", Record({ 1, 0, 0, 0, 0 }, 10, "chestprize", 2), true, true, L"10", 1, L"1",
            L"The forbidden chest", false, 0, 0, { "chestprize", 2 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Coins and gems start afresh in each case, so what the profile holds afterwards is this
        // case's pay alone.
        Profile().coins = 100.0f;
        Profile().rewardBalances = {};
        results = 0;
        result.reset();
        // The counters run on through the cases, so each case compares with the values from before
        // its window opened.
        const std::array<int, 5> statsBefore { Stat(28), Stat(29), Stat(30), Stat(33), Stat(34) };

        const THolder<CRewardScreen> window = OpenWindow();
        ASSERT_TRUE(window);
        // This call fills the rows and also pays and counts, so it must come after the values
        // above are read.
        window->SetReward(c.record, c.solvedBefore, c.hostCountsStats);
        Run(0.2f);

        // Rows are hidden by their opacity, not by their visible flag, so that is what is asked
        // here.
        const auto shown = [](const auto& child) { return child->GetOpacity() > 0.5f; };
        EXPECT_EQ(shown(window->GetText0()), !c.coins.empty());
        EXPECT_EQ(shown(window->GetIcon0()), !c.coins.empty());
        if (!c.coins.empty()) {
            EXPECT_EQ(window->GetText0()->GetText(), c.coins);
        }
        const std::array<THolder<Core::CSprite>, 5> gems { window->GetGem1(), window->GetGem2(), window->GetGem3(),
            window->GetGem4(), window->GetGem5() };
        // With c.gem at 0 no kind matches, so all five markers must be hidden.
        for (int kind = 1; kind <= 5; ++kind)
            EXPECT_EQ(shown(gems[std::size_t(kind - 1)]), kind == c.gem) << "gem marker " << kind;
        EXPECT_EQ(shown(window->GetText1()), !c.gems.empty());
        if (!c.gems.empty()) {
            EXPECT_EQ(window->GetText1()->GetText(), c.gems);
        }
        EXPECT_EQ(shown(window->GetText2()), !c.prize.empty());
        EXPECT_EQ(shown(window->GetIcon2()), !c.prize.empty());
        if (!c.prize.empty()) {
            EXPECT_EQ(window->GetText2()->GetText(), c.prize);
        }
        EXPECT_EQ(shown(window->GetNothing()), c.nothing);
        // The window goes without its two buttons: the click further down lands on the window
        // itself.
        EXPECT_FALSE(window->GetAcceptBtn()->IsVisible());
        EXPECT_FALSE(window->GetRetryBtn()->IsEnabled());

        // Paid at once, before any click.
        const int coins = c.coins.empty() ? 0 : std::stoi(c.coins);
        // The expected pay is read from the coin row's text, so the row and the purse must agree:
        // "60" makes 160 of 100.
        EXPECT_FLOAT_EQ(Profile().coins, 100.0f + float(coins));
        const std::array<int32_t, 5> gemsPaid { c.record.value1, c.record.value2, c.record.value3, c.record.value4,
            c.record.value5 };
        // The row shows gems as one sum, but each kind is paid to its own balance: 3 and 2, not 5
        // of one kind.
        EXPECT_EQ(Profile().rewardBalances, gemsPaid);
        EXPECT_EQ(Stat(28) - statsBefore[0], c.winStats);
        EXPECT_EQ(Stat(29) - statsBefore[1], c.winStats);
        EXPECT_EQ(Stat(30) - statsBefore[2], c.winStats);
        EXPECT_EQ(Stat(33) - statsBefore[3], c.repeatStats);
        EXPECT_EQ(Stat(34) - statsBefore[4], c.repeatStats);

        // A click on the window's edge, far from any row: saved, answered and reported once.
        std::filesystem::remove(saveFolder / "Setting");
        // The settings file was removed just before, so finding it afterwards shows that this
        // click saved. The point is in the window's own coordinates and is turned into the
        // screen's.
        ClickAt(window->LocalToGlobal(Vector2(-280.0f, -110.0f)));
        EXPECT_EQ(results, 1);
        EXPECT_EQ(result, std::optional(c.reported));
        EXPECT_EQ(window->m_result, Core::UI::DialogResult::Yes);
        EXPECT_TRUE(std::filesystem::exists(saveFolder / "Setting"));
        ClickAt(window->LocalToGlobal(Vector2(0.0f, 0.0f)));
        EXPECT_EQ(results, 1) << "one click counts";
        // The window must be gone before the next case opens its own, or two would stand on the
        // screen; the short run gives the removal time to take effect.
        window->Remove(false);
        Run(0.1f);
    }
}

// One pair stands centred on the reward line; with two, the second follows the first's text.
TEST_F(RewardWindow, TheRowsOfOneOrTwoRewardsFollowEachOtherOnTheRewardLine)
{
    const THolder<CRewardScreen> one = OpenWindow();
    ASSERT_TRUE(one);
    // The host counts here, so this test leaves the statistics out of play.
    one->SetReward(Record({}, 75), false, true);
    Run(0.1f);
    const THolder<Core::CComponent> coin = one->GetIcon0().Cast<Core::CComponent>();
    const THolder<Core::CLabel> amount = one->GetText0();
    EXPECT_EQ(coin->GetPosition().y, 45.0f);
    EXPECT_EQ(amount->GetPosition().y, 45.0f);
    EXPECT_EQ(amount->GetBoxWidth(), 400.0f);
    // A picture's position is its centre, so half its width leads to its left edge.
    const float left = coin->GetPosition().x - Width(coin) / 2.0f;
    // The text starts at the left edge of its box, and the box is centred on the position: the
    // text ends at x minus half the box plus the text's own width.
    const float right = amount->GetPosition().x - amount->GetBoxWidth() / 2.0f + Width(amount.Cast<Core::CComponent>());
    // Centred on 0, the two outer edges are opposite numbers and cancel out. A shift of the pair
    // by 6 changes the sum by 12, which is as far as the tolerance goes.
    EXPECT_NEAR(left + right, 0.0f, 12.0f) << "the coin and its amount together are centred";
    // The text starts 10 to the right of the coin's right edge.
    EXPECT_NEAR(amount->GetPosition().x - amount->GetBoxWidth() / 2.0f, coin->GetPosition().x + Width(coin) / 2.0f + 10.0f, 0.5f);
    // The first window is taken away before the second opens, so they do not overlap.
    one->Remove(false);

    const THolder<CRewardScreen> two = OpenWindow();
    ASSERT_TRUE(two);
    two->SetReward(Record({}, 75, "chestprize", 1), false, true);
    Run(0.1f);
    const THolder<Core::CLabel> first = two->GetText0();
    const THolder<Core::CComponent> chest = two->GetIcon2().Cast<Core::CComponent>();
    const THolder<Core::CLabel> prize = two->GetText2();
    // With two pairs on the line the prize's text box is narrower, 300 instead of the 400 of a
    // single pair.
    EXPECT_EQ(prize->GetBoxWidth(), 300.0f);
    // Where the coins' text ends, worked out as for the single pair. The chest need only start
    // beyond it; the exact gap is left open.
    const float firstEnd = first->GetPosition().x - first->GetBoxWidth() / 2.0f + Width(first.Cast<Core::CComponent>());
    EXPECT_GT(chest->GetPosition().x - Width(chest) / 2.0f, firstEnd) << "the chest follows the coins' amount";
    // Inside the second pair the gap between picture and text is again 10.
    EXPECT_NEAR(prize->GetPosition().x - prize->GetBoxWidth() / 2.0f, chest->GetPosition().x + Width(chest) / 2.0f + 10.0f, 0.5f);
    EXPECT_EQ(chest->GetPosition().y, 45.0f);
}

} // namespace
