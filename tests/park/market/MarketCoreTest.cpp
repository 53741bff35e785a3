// The park's market: its interval, selling piece by piece from the current player's goods, the catalogue
// size that lengthens the next interval, and the frame step that stands still in seek-and-sprint rounds.

#include "app/Profile.h"
#include "app/gamedata/ItemCatalogue.h"
#include "app/profiles/ProfileManager.h"
#include "ispy/GameProgress.h"
#include "park/market/MarketCore.h"

#include <gtest/gtest.h>

namespace {

class MarketCoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Profile() = PlayerProfile();
        Profile().marketSpace = 256;
        CItemCatalogue::Instance().Clear();
        CItemCatalogue::Instance().FindOrAdd("vase") = CItemCatalogue::Item { 15, 20 };
    }
    void TearDown() override
    {
        Profile() = PlayerProfile();
        CItemCatalogue::Instance().Clear();
        CProfileManager::Instance().SetSeekAndSprintMode(false);
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }
    static MarketEntry Good(const std::string& name, int quantity, int price)
    {
        MarketEntry good;
        good.name = name;
        good.quantity = quantity;
        good.price = price;
        return good;
    }
    static int Sold() { return CMarketCore::SalesCount(Profile()); }
    static int Total() { return CMarketCore::SalesTotal(Profile()); }
};

TEST_F(MarketCoreTest, TheIntervalFollowsTheMarketSpaceWithAFloorOfFourSeconds)
{
    const std::pair<int, float> cases[] = { { 256, 115.2f }, { 100, 45.0f }, { 8, 4.0f }, { 0, 4.0f }, { -5, 4.0f } };
    for (const auto& [space, interval] : cases) {
        Profile().marketSpace = space;
        const CMarketCore market;
        EXPECT_FLOAT_EQ(market.GetInterval(), interval) << "space " << space;
    }
}

TEST_F(MarketCoreTest, EachIntervalSellsOnePieceUntilTheGoodIsGone)
{
    Profile().marketEntries = { Good("vase", 2, 10) };
    CMarketCore market;
    market.Update(115.0f);
    EXPECT_EQ(Sold(), 0) << "sold before the interval passed";
    market.Update(0.25f);
    EXPECT_EQ(Sold(), 1);
    EXPECT_EQ(Total(), 10);
    ASSERT_EQ(Profile().marketEntries.size(), 1u);
    EXPECT_EQ(Profile().marketEntries[0].quantity, 1);
    EXPECT_EQ(Profile().marketSpace, 276);
    EXPECT_FLOAT_EQ(market.GetInterval(), 124.2f);
    EXPECT_FLOAT_EQ(market.GetTimer(), 0.0f);

    market.Update(124.2f);
    EXPECT_TRUE(Profile().marketEntries.empty());
    EXPECT_EQ(Sold(), 2);
    EXPECT_EQ(Total(), 20);
    // The counts are the market's own: the statistics the bonus screen shows (hints, scenes played and the
    // rest) stay as they were.
    EXPECT_EQ(Profile().statistics, PlayerProfile().statistics);
    EXPECT_EQ(Profile().namedNumbers.at("MarketSalesCount").name, "MarketSalesCount") << "saved under its name";
    EXPECT_EQ(Profile().namedNumbers.at("MarketSalesTotal").value, 20);
    EXPECT_EQ(Profile().marketSpace, 296);
    EXPECT_FLOAT_EQ(market.GetInterval(), 133.2f);

    // Nothing left: intervals pass without effect.
    market.Update(200.0f);
    EXPECT_EQ(Sold(), 2);
    EXPECT_FLOAT_EQ(market.GetTimer(), 0.0f);
}

TEST_F(MarketCoreTest, SellingAnUnknownOrDuplicateNameTakesFromTheFirstMatchOnly)
{
    Profile().marketEntries = { Good("vase", 3, 10), Good("mystery", 1, 7), Good("vase", 5, 99) };
    CMarketCore market;
    market.SellItem("vase");
    EXPECT_EQ(Profile().marketEntries[0].quantity, 2);
    EXPECT_EQ(Profile().marketEntries[2].quantity, 5);
    EXPECT_EQ(Total(), 10);

    // A good the catalogue does not know sells for its price but leaves the space as it was.
    market.SellItem("mystery");
    ASSERT_EQ(Profile().marketEntries.size(), 2u);
    EXPECT_EQ(Profile().marketEntries[1].price, 99) << "the goods behind the sold-out one move up in order";
    EXPECT_EQ(Profile().marketSpace, 276);
    EXPECT_EQ(Total(), 17);

    market.SellItem("nothing");
    EXPECT_EQ(Sold(), 2);
}

TEST_F(MarketCoreTest, TheGameProgressHoldsOneMarketThatStandsStillInSeekAndSprint)
{
    Profile().marketSpace = 8;
    Profile().marketEntries = { Good("vase", 5, 10) };
    CGameProgress& progress = CGameProgress::Instance();
    progress.CreateMarket();
    ASSERT_TRUE(progress.GetMarket());

    CProfileManager::Instance().SetSeekAndSprintMode(true);
    progress.UpdateMarket(10.0f);
    EXPECT_EQ(Sold(), 0);
    EXPECT_FLOAT_EQ(progress.GetMarket()->GetTimer(), 0.0f);

    CProfileManager::Instance().SetSeekAndSprintMode(false);
    progress.UpdateMarket(4.0f);
    EXPECT_EQ(Sold(), 1);

    // A new player gets a market of their own, with their own interval.
    Profile().marketSpace = 256;
    progress.CreateMarket();
    EXPECT_FLOAT_EQ(progress.GetMarket()->GetInterval(), 115.2f);
}

} // namespace
