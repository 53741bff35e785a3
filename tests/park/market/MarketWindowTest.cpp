// The park market's window on a screen, as the generated market picture builds it: attached, the seller
// stands at the seller place and the player's gold shows at the money place; customers walk in one after
// another from the start place, stop at a buy place picked at random, and walk on to the end place.

#include "park/MarketWindow.h"

#include "anims/minigames/market/MarketPlace.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Registry/ContainerR.h"
#include "core3/UI/ScreenBase.h"
#include "screens/MoneyLabel.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace {

using Core::THolder;
using Core::Vector2;

constexpr float kFrame = 0.05f;

class MarketWindowTest : public UiTest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        saved = Profile();
        Profile().coins = 125.0f;
        std::srand(7);
        screen = Core::UI::CScreenBase::Create(Core::MakeFactory<Core::UI::CScreenBase>());
        market = Anims::CMarketPlace::New();
        market->SetPosition(300.0f, 200.0f);
        screen->AddChild(market);
        screen->AddChildControl(market);
    }
    void TearDown() override
    {
        market = {};
        screen = {};
        UiFixture::TearDown();
        Profile() = saved;
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }
    CMarketWindow& Window() { return *market; }

    // Frames until the customer on its way stands at the point (or the seconds have run); the time taken.
    float WalkTo(const Vector2& point, float seconds)
    {
        float t = 0.0f;
        for (; t < seconds; t += kFrame) {
            const THolder<Core::CContainer> customer = Window().GetCustomer();
            if (customer && Near(customer->GetPosition(), point))
                break;
            Frame({}, kFrame);
        }
        return t;
    }
    static bool Near(const Vector2& a, const Vector2& b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.5f; }
    static float Distance(const Vector2& a, const Vector2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

    PlayerProfile saved;
    THolder<Core::UI::CScreenBase> screen;
    THolder<Anims::CMarketPlace> market;
};

TEST_F(MarketWindowTest, AttachedTheSellerAndThePlayersGoldStandInTheirPlaces)
{
    const THolder<Core::CContainer> seller = Window().GetSeller();
    ASSERT_TRUE(seller);
    EXPECT_EQ(seller->GetParent(), THolder<Core::CContainer>(market));
    EXPECT_EQ(seller->GetPosition(), Window().GetSellerPlace()->GetPosition());
    const THolder<CMoneyLabel> counter = Window().GetMoneyCounter();
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->GetPosition(), Window().GetMoneyPlace()->GetPosition());
    EXPECT_GT(counter->GetDepth(), market->FindChild(L"tempComponent4")->GetDepth()) << "over the money board";
    EXPECT_EQ(counter->GetText(), L"125");

    // The counter follows the player's gold.
    Profile().coins = 140.0f;
    Frame({}, kFrame);
    EXPECT_EQ(counter->GetText(), L"140");
    // A damaged balance shows as the money counter shows it.
    const struct {
        float coins;
        const wchar_t* shown;
    } damaged[] = {
        { 5e9f, L"1000000000" },
        { -std::numeric_limits<float>::infinity(), L"-1000000000" },
        { std::numeric_limits<float>::quiet_NaN(), L"0" },
    };
    for (const auto& c : damaged) {
        Profile().coins = c.coins;
        Frame({}, kFrame);
        EXPECT_EQ(counter->GetText(), c.shown) << c.coins;
    }

    // Attached again (the window moved to another screen): still one seller, one counter, one customer.
    const THolder<Core::UI::CScreenBase> other = Core::UI::CScreenBase::Create(Core::MakeFactory<Core::UI::CScreenBase>());
    screen->RemoveChildControl(market);
    other->AddChild(market);
    other->AddChildControl(market);
    int sellers = 0, customers = 0, counters = 0;
    for (const THolder<Core::CComponent>& child : market->GetChildren()) {
        sellers += child->GetName() == L"Seller";
        customers += child->GetName() == L"Customer";
        counters += child->GetName() == L"MoneyCounter";
    }
    EXPECT_EQ(sellers, 1);
    EXPECT_EQ(customers, 1);
    EXPECT_EQ(counters, 1);
}

TEST_F(MarketWindowTest, CustomersWalkToARandomBuyPlaceStopThereAndWalkOnToTheEnd)
{
    const Vector2 start = Window().GetStartPlace()->GetPosition();
    const Vector2 end = Window().GetEndPlace()->GetPosition();
    std::set<const Core::CComponent*> placesUsed;
    for (int visitor = 0; visitor < 8; ++visitor) {
        SCOPED_TRACE(visitor);
        // The next customer sets out from the start place (at most one frame's walk away).
        const THolder<Core::CContainer> customer = Window().GetCustomer();
        ASSERT_TRUE(customer);
        EXPECT_LT(Distance(customer->GetPosition(), start), CMarketWindow::kWalkSpeed * kFrame + 0.5f);
        EXPECT_EQ(customer->GetParent(), THolder<Core::CContainer>(market));
        const THolder<Core::CComponent> buyPlace = Window().GetCustomerBuyPlace();
        ASSERT_TRUE(buyPlace);
        const auto& buyPlaces = Window().GetBuyPlaces();
        ASSERT_NE(std::find(buyPlaces.begin(), buyPlaces.end(), buyPlace), buyPlaces.end());
        placesUsed.insert(buyPlace.Get());

        // At walking pace to the buy place, where it stands for a while.
        const Vector2 buy = buyPlace->GetPosition();
        const float in = WalkTo(buy, 20.0f);
        EXPECT_NEAR(in, Distance(start, buy) / CMarketWindow::kWalkSpeed, 0.15f);
        for (float t = 0.0f; t < CMarketWindow::kBuyTime - 0.15f; t += kFrame)
            Frame({}, kFrame);
        EXPECT_TRUE(Near(customer->GetPosition(), buy)) << "still buying";

        // On to the end place, where it leaves the window; the next one follows a little later.
        const float out = WalkTo(end, 20.0f);
        EXPECT_NEAR(out, 0.15f + Distance(buy, end) / CMarketWindow::kWalkSpeed, 0.2f);
        for (int i = 0; i < 3; ++i)
            Frame({}, kFrame);
        EXPECT_FALSE(customer->GetParent()) << "gone at the end place";
        EXPECT_FALSE(Window().GetCustomer());
        float pause = 0.0f;
        for (; pause < 5.0f && !Window().GetCustomer(); pause += kFrame)
            Frame({}, kFrame);
        EXPECT_NEAR(pause, CMarketWindow::kNextCustomerDelay, 0.2f) << "the next one a little later";
    }
    EXPECT_GE(placesUsed.size(), 2u) << "the buy place is picked anew for each customer";

    // Taken off the map, the window ends its walks.
    market->Remove(false);
    EXPECT_TRUE(Window().GetActions().empty());
}

} // namespace
