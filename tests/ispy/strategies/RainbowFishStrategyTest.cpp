// The rainbow fish on a board with the collect-item strategy: when it comes, what a click on it
// fetches, and who finds the item first.

#include "ispy/strategies/RainbowFishStrategy.h"

#include "anims/hidden_object/ISpyScreenUI.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "ispy/strategies/CollectItemStrategy.h"
#include "tests/ispy/strategies/StrategyTestHelpers.h"

#include <gtest/gtest.h>

namespace {

using namespace StrategyTest;
using namespace ISpy;

class RainbowFishTest : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        // With 0 here the strategy stays out of the visit, as the first test checks.
        Profile().statistics.values[20] = 1; // one completed scene
        AD::RainbowFishData place;
        place.name = "Hall_Rainbow1";
        place.value1 = 1.0f;
        // Becomes the fish's depth, which the click tests rely on: 50 is compared with the depth
        // of objects lying over it.
        place.value3 = 50;
        // The fish's path runs from left to right at a height of 400, from x = 100 to x = 1500.
        place.pair3 = { false, 100, 400 }; // start
        place.pair1 = { false, 1500, 400 }; // end
        g_gameDatabase.rainbowFish[place.name] = place;
    }
    void TearDown() override
    {
        BoardFixture::TearDown();
        // Empties the whole table, so a test that follows finds no fish place left over from here.
        g_gameDatabase.rainbowFish.clear();
    }

    void StartFish(const std::wstring& name = L"Hall")
    {
        // The fixture keeps its own typed holder so that tests can ask for the fish, while the
        // board receives the strategy as a base holder. The screen UI is left empty.
        fish = THolder<CRainbowFishStrategy>(new CRainbowFishStrategy(name, THolder<Anims::CISpyScreenUI>()));
        Start({ THolder<CBoardStrategyBase>(new CCollectItemStrategy()), THolder<CBoardStrategyBase>(fish) });
    }

    // A fish called up at once, given a picture of 80 x 40 that the click can hit (the test data folder
    // has no frame animation).
    THolder<CISpyGameObject> CallFish()
    {
        board->SendEvent(BE_FishHint);
        const THolder<CISpyGameObject> f = fish->GetFish();
        // The fish is empty when the strategy found nothing to fetch, and a fish that already has
        // a picture keeps it.
        if (f && f->GetChildren().empty()) {
            const THolder<Core::CSprite> picture
                = Core::CSprite::Create(Core::CTextureResource::CreateEmpty(), sf::Color::White, 0);
            picture->SetScale(80, 40);
            f->AddChild(picture);
        }
        return f;
    }

    THolder<CRainbowFishStrategy> fish;
};

TEST_F(RainbowFishTest, NoFishInClutterScenesOrBeforeTheFirstCompletedScene)
{
    StartFish(L"ClutterScene1");
    EXPECT_TRUE(board->GetSubscribers(BE_FishHint).empty());
    // The first board is shut down and released before the second visit starts. That visit uses
    // Hall, which has a fish place, so the zero count of completed scenes is what keeps the fish
    // away.
    board->Shutdown();
    board = THolder<CISpyBoard>();
    Profile().statistics.values[20] = 0;
    StartFish();
    EXPECT_TRUE(board->GetSubscribers(BE_FishHint).empty());
}

TEST_F(RainbowFishTest, AClickedFishFetchesAnItemAndSwimsAway)
{
    const auto item = Add("i_cup_a1", { "ClickableObject", "GameObject" }, 900, 600);
    item->SetInactive(false);
    item->SetKind(0);
    StartFish();
    const THolder<CISpyGameObject> f = CallFish();
    ASSERT_TRUE(f);
    EXPECT_EQ(recorder->Count(CRainbowFishStrategy::BE_FishSpawned), 1);
    EXPECT_TRUE(InScene(f));
    EXPECT_EQ(f->GetDepth(), 50);
    Run(1.0f);
    // The fish keeps moving, so its position is read right before the click.
    const Core::Vector2 at = f->GetPosition();
    Click(at.x, at.y);
    ASSERT_EQ(recorder->Count(CRainbowFishStrategy::BE_FishClicked), 1);
    // The item to fetch is already settled at the click and travels with the event; it is
    // delivered later.
    EXPECT_EQ(recorder->Last(CRainbowFishStrategy::BE_FishClicked)->object, item);
    EXPECT_FALSE(fish->IsClickable());
    // Raised from 50 to 2001 while it carries out the fetch.
    EXPECT_EQ(f->GetDepth(), 2001);
    Run(6.0f);
    ASSERT_EQ(recorder->Count(BE_ItemFound), 1) << "delivered as a find";
    // The name tells a delivery by the fish from a find made by the player's own click.
    EXPECT_EQ(recorder->Last(BE_ItemFound)->name, "fish");
    EXPECT_TRUE(item->IsInactive());
    EXPECT_EQ(recorder->Count(BE_FishTargetTaken), 0);
    Run(8.0f);
    // The strategy has let go of the fish; the test's own holder keeps the object alive for the
    // scene check below.
    EXPECT_FALSE(fish->GetFish()) << "gone once it swam away";
    EXPECT_FALSE(InScene(f));
}

TEST_F(RainbowFishTest, APlayerWhoTakesTheItemFirstIsTold)
{
    const auto item = Add("i_cup_a1", { "ClickableObject", "GameObject" }, 900, 600);
    item->SetInactive(false);
    item->SetKind(0);
    StartFish();
    const THolder<CISpyGameObject> f = CallFish();
    ASSERT_TRUE(f);
    Click(f->GetPosition().x, f->GetPosition().y);
    ASSERT_EQ(recorder->Count(CRainbowFishStrategy::BE_FishClicked), 1);
    // The item is clicked before the fish has delivered it, so the collect-item strategy takes it
    // and the fish's target is gone.
    Click(900, 600);
    EXPECT_EQ(recorder->Count(BE_FishTargetTaken), 1);
    Run(6.0f);
    // The one find is the player's click. The 6 s played are as long as a delivery gets in the
    // test above, so a second find would show here.
    EXPECT_EQ(recorder->Count(BE_ItemFound), 1) << "the fish delivers nothing";
}

TEST_F(RainbowFishTest, AFishUnderAnotherObjectOrWithNothingToFetch)
{
    StartFish();
    board->SendEvent(BE_FishHint);
    EXPECT_FALSE(fish->GetFish()) << "nothing to fetch: no fish";

    const auto item = Add("i_cup_a1", { "ClickableObject", "GameObject" }, 900, 600);
    item->SetInactive(false);
    item->SetKind(0);
    const THolder<CISpyGameObject> f = CallFish();
    ASSERT_TRUE(f);
    // Placed exactly on the fish with depth 60 against the fish's 50, so the click point lies
    // inside both.
    const auto cover = Add("i_lamp_a2", { "ClickableObject", "GameObject" }, f->GetPosition().x, f->GetPosition().y, 40, 40, 60);
    Click(f->GetPosition().x, f->GetPosition().y);
    EXPECT_EQ(recorder->Count(CRainbowFishStrategy::BE_FishClicked), 0) << "drawn over the fish";
    // No time is played between the two clicks, so the fish has not moved and the depth is the
    // only difference.
    cover->SetDepth(50);
    Click(f->GetPosition().x, f->GetPosition().y);
    EXPECT_EQ(recorder->Count(CRainbowFishStrategy::BE_FishClicked), 1) << "equal depth counts for the fish";
}

TEST_F(RainbowFishTest, NoFishAfterTheWin)
{
    const auto item = Add("i_cup_a1", { "ClickableObject", "GameObject" }, 900, 600);
    item->SetInactive(false);
    StartFish();
    // The win is set after the strategies have started, so this covers a hint that comes late in a
    // visit.
    board->SetBoardState(BS_Win);
    board->SendEvent(BE_FishHint);
    EXPECT_FALSE(fish->GetFish());
}

} // namespace
