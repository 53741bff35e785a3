// The shopper cards: the roles a card entry can take, the fitting of silhouettes, the row's slots and
// conveyor, the tick-off with card codes and prices, and the strategy that chooses the cards of a visit
// and wins the level when the row is empty.

#include "ispy/cards/ShopperCard.h"
#include "ispy/cards/ShopperCardsPanel.h"
#include "ispy/strategies/ShopperCardsStrategy.h"

#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/menus/Place.h"
#include "app/gamedata/ItemCatalogue.h"
#include "core3/Label.h"
#include "core3/Xml/SceneCache.h"
#include "ispy/strategies/CollectItemStrategy.h"
#include "tests/ispy/strategies/StrategyTestHelpers.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace StrategyTest;
using namespace ISpy;

// The prefix and the ending of the name decide the roles, and their order in the result is fixed:
// word, riddle, silhouette. With the riddle "cup", i_cup_a1_rs can take all three; with "pen", an
// _r item falls back to the plain word role. Group and pieces items take no other role.
TEST(ShopperCardDataTest, RolesComeFromTheFirstItemName)
{
    struct Case {
        const char* name;
        const char* riddle;
        std::vector<int> roles;
    };
    const Case cases[] = {
        { "i_cup_a1", "", { SCR_Word } },
        { "i_cup_a1_s", "", { SCR_Word, SCR_Silhouette } },
        { "i_cup_a1_r", "", { SCR_Word, SCR_Riddle } }, // an empty riddle names every riddle item
        { "i_cup_a1_r", "cup", { SCR_Word, SCR_Riddle } },
        { "i_cup_a1_r", "pen", { SCR_Word } },
        { "i_cup_a1_rs", "cup", { SCR_Word, SCR_Riddle, SCR_Silhouette } },
        { "i_cup_a1_ii", "", { SCR_Group } },
        { "im_cups_1", "", { SCR_Group } },
        { "it_cups_1", "", { SCR_Group } },
        { "ib_vase_1", "", { SCR_Pieces } },
        { "cup", "", { SCR_Word } },
    };
    for (const Case& c : cases) {
        CShopperCardData data({ L"Cup" }, { c.name });
        data.ComputeRoles(c.riddle);
        EXPECT_EQ(data.possibleRoles, c.roles) << c.name << " / " << c.riddle;
    }
}

// One factor serves both sides, so proportions are kept: the smaller of box width / width and box
// height / height, at most 1. For 200 x 200 in 150 x 120 these are 0.75 and 0.6, and 0.6 is needed
// for the height to fit.
TEST(ShopperCardTest, PicturesAreShrunkToFitButNeverEnlarged)
{
    const struct {
        float w, h, boxW, boxH, factor;
    } cases[] = {
        { 300, 100, 150, 150, 0.5f }, // wide: by width
        { 100, 300, 150, 150, 0.5f }, // tall: by height
        { 100, 50, 150, 150, 1.0f }, // smaller than the box
        { 200, 200, 150, 120, 0.6f }, // square in a wide box: by height
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(FitPictureFactor(c.w, c.h, c.boxW, c.boxH), c.factor) << c.w << "x" << c.h;
}

// A leading hoitems_x_ is dropped and spaces become underscores. When nothing follows that prefix,
// the text is returned as it is, so the key does not end up empty.
TEST(ShopperCardTest, RiddleKeys)
{
    EXPECT_EQ(CShopperCard::GetRiddleKey(L"hoitems_x_red umbrella"), L"red_umbrella");
    EXPECT_EQ(CShopperCard::GetRiddleKey(L"old key"), L"old_key");
    EXPECT_EQ(CShopperCard::GetRiddleKey(L"hoitems_x"), L"hoitems_x");
}

// The first half follows 8t^4 and the second 1 - 8(1 - t)^4. At t = 0.25 that is 8 x 0.00390625 =
// 0.03125, so x is 3.125 and y is 10 + 10 x 0.03125 = 10.3125. Starting y at 10 shows that the
// start value is added and not scaled.
TEST(DoExpStrategyTest, QuarticEaseInAndOut)
{
    const THolder<Core::DoBaseStrategy<Core::Vector2>> ease
        = DoExpStrategy<Core::Vector2>::Create(Core::Vector2(0, 10), Core::Vector2(100, 20));
    const std::pair<float, float> cases[] = { { 0.0f, 0.0f }, { 0.25f, 0.03125f }, { 0.5f, 0.5f },
        { 0.75f, 0.96875f }, { 1.0f, 1.0f } };
    for (const auto& [t, d] : cases) {
        Core::Vector2 out;
        ASSERT_TRUE(ease->Calc(out, t));
        EXPECT_NEAR(out.x, 100 * d, 1e-4) << t;
        EXPECT_NEAR(out.y, 10 + 10 * d, 1e-4) << t;
    }
}

// Fixture for the panel without its strategy: the test builds the cards itself, queues them with
// AddCard and moves time on through Update, whose result is the list of items that have just
// become findable.
class ShopperPanelTest : public BoardFixture {
protected:
    // Makes a card for one item with the role set directly, not computed from the name. The item's
    // name goes into the caption, so a test can tell which card was ticked off. It is widened
    // character by character, which suits the plain ASCII names used here.
    THolder<CShopperCard> Card(const std::string& item, int role, const THolder<CISpyGameObject>& object)
    {
        THolder<CShopperCardData> data(new CShopperCardData({ L"Caption " + std::wstring(item.begin(), item.end()) }, { item }));
        data->SetRole(role);
        THolder<CShopperCard> card(new CShopperCard(data));
        card->BuildVisual(THolder<Core::CSprite>());
        card->AddItem(object);
        return card;
    }

    void TearDown() override
    {
        BoardFixture::TearDown();
        if (place)
            place->Remove(true);
    }

    THolder<CShopperCardsPanel> Panel()
    {
        place = Anims::CPlace::New();
        // The slots take their positions and depth from this place, so 462 and 4001 come back in
        // the expected values below.
        place->SetPosition(462, 435);
        place->SetDepth(4001);
        return THolder<CShopperCardsPanel>(new CShopperCardsPanel(place));
    }

    THolder<Anims::CPlace> place;
};

// The homes are 185 apart and end one step left of the place: -278, -93, 92 and 277. The list runs
// from left to right while the names count from the right, so index 0 is "3 slot".
TEST_F(ShopperPanelTest, FourSlotsToTheLeftOfThePlace)
{
    const THolder<CShopperCardsPanel> panel = Panel();
    ASSERT_EQ(panel->GetSlots().size(), 4u);
    const float xs[] = { 462 - 740, 462 - 555, 462 - 370, 462 - 185 };
    const wchar_t* names[] = { L"3 slot", L"2 slot", L"1 slot", L"0 slot" };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(panel->GetSlots()[size_t(i)]->GetPosition().x, xs[i]);
        EXPECT_EQ(panel->GetSlots()[size_t(i)]->GetName(), names[i]);
        EXPECT_EQ(panel->GetSlotPositions()[size_t(i)].x, xs[i]);
        EXPECT_EQ(panel->GetSlots()[size_t(i)]->GetDepth(), 4001);
    }
    EXPECT_TRUE(panel->AreAllSlotsEmpty());
    panel->Remove(true);
}

// Follows six cards through the row: filling, sliding, the wait between fillings, then the
// tick-off of one card and its removal. The exact frame times matter, because the cool-down is
// checked update by update.
TEST_F(ShopperPanelTest, CardsSlideInFromTheEntryAndWordCardsShareASlot)
{
    std::vector<THolder<CISpyGameObject>> items;
    const THolder<CShopperCardsPanel> panel = Panel();
    const int roles[] = { SCR_Word, SCR_Word, SCR_Silhouette, SCR_Word, SCR_Riddle, SCR_Word };
    for (int i = 0; i < 6; ++i) {
        items.push_back(Add("i_item" + std::to_string(i) + "_a1", { "ClickableObject", "GameObject" }, 100.0f * i, 100));
        panel->AddCard(Card(items.back()->GetObjectName(), roles[i], items.back()));
    }
    // The first filling: two word cards in the leftmost slot, their items findable at once.
    const std::vector<THolder<CISpyGameObject>> first = panel->Update(0.01f);
    // Update returns the items of the filled slot, and just these become active; the silhouette's
    // item still waits, as its card is in the queue.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_FALSE(items[0]->IsInactive());
    EXPECT_FALSE(items[1]->IsInactive());
    EXPECT_TRUE(items[2]->IsInactive());
    // Filling takes the front slot, moves it to the back of the list and sets it at the entry, x =
    // 462. The test keeps this holder to follow the same slot while the list changes.
    const THolder<CShopperCardSlot> filled = panel->GetSlots().back(); // jumped to the entry, now rightmost
    EXPECT_EQ(filled->GetPosition().x, 462.0f);
    ASSERT_EQ(filled->GetCards().size(), 2u);
    // Two word cards share a slot one above the other, 34 from its middle. Both carry the same
    // order number, so the card code needs the upper or lower place to tell them apart.
    EXPECT_EQ(filled->GetCards()[0]->GetVisual()->GetPosition().y, -34.0f);
    EXPECT_EQ(filled->GetCards()[1]->GetVisual()->GetPosition().y, 34.0f);
    EXPECT_EQ(filled->GetCards()[0]->order, filled->GetCards()[1]->order);
    EXPECT_NEAR(panel->GetCoolDown(), 0.1925f - 0.01f, 1e-5) << "0.35 x 0.55, less the update's time";
    // It slides to the leftmost home in 0.35 s; the next filling waits for the cool-down.
    EXPECT_TRUE(panel->Update(0.1f).empty());
    EXPECT_TRUE(panel->Update(0.1f).empty());
    EXPECT_TRUE(panel->Update(0.1f).empty()) << "a cool-down that ends below 0 blocks one more update";
    const std::vector<THolder<CISpyGameObject>> second = panel->Update(0.1f);
    ASSERT_EQ(second.size(), 1u) << "the silhouette fills a slot alone";
    EXPECT_EQ(second[0], items[2]);
    // One more second is enough for the remaining cards to be placed. Six cards fit into four
    // slots because word cards double up, so the queue ends empty.
    for (int i = 0; i < 10; ++i)
        panel->Update(0.1f);
    EXPECT_EQ(filled->GetPosition().x, 462.0f - 740.0f);
    EXPECT_TRUE(panel->GetQueue().empty());

    // Ticking off: the card code is lower + order x 10; the completed card is priced and retired.
    CItemCatalogue::Instance().FindOrAdd("item1").price = 7;
    std::wstring caption;
    ShopperTickOff record;
    EXPECT_TRUE(panel->TickOffItem(items[1], caption, record));
    EXPECT_EQ(caption, L"Caption i_item1_a1");
    // The lower card adds 1 and its order, 1, adds 10, giving 11. The upper card of the same slot
    // would give 10.
    EXPECT_EQ(record.cardCode, 1 + 10);
    EXPECT_EQ(record.role, SCR_Word);
    EXPECT_EQ(record.price, 7.0f);
    ShopperTickOff none;
    // The card has not yet faded from its slot, but the item is already off it, so a second
    // tick-off of the same item fails and the record keeps the role SCR_NoCard.
    EXPECT_FALSE(panel->TickOffItem(items[1], caption, none)) << "on no card any more";
    EXPECT_EQ(none.role, SCR_NoCard);
    for (int i = 0; i < 12; ++i)
        panel->Update(0.1f);
    // After 1.2 s the ticked card has left, while the card of item 0 still holds the slot.
    EXPECT_EQ(filled->GetCards().size(), 1u) << "flashed, faded and taken out of its slot";
    panel->Remove(true);
}

// Fixture for the whole path: items and card descriptions go in through the scene cache, the
// strategy picks the visit's cards from them, and clicks on the board tick them off. The recorder
// from the base fixture counts the events sent on the way.
class ShopperStrategyTest : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        ui = Anims::CISpyScreenUI::New();
    }
    void TearDown() override
    {
        BoardFixture::TearDown();
        ui->Remove(true);
        // The description sits in a shared cache, so an empty one replaces it; otherwise the next
        // test would begin with these cards as well.
        Core::Xml::CSceneCache::Instance().FindScene("Hall") = Core::Xml::CSceneDescription();
    }
    // n word items with their cards in the scene description.
    void Items(int n, const std::string& suffix = "")
    {
        Core::Xml::CSceneDescription& description = Core::Xml::CSceneCache::Instance().FindScene("Hall");
        for (int i = 0; i < n; ++i) {
            const std::string name = "i_thing" + std::to_string(i) + "_a1" + suffix;
            Add(name, { "ClickableObject", "GameObject" }, 60.0f + 70.0f * i, 100);
            description.cards.emplace_back(std::vector<std::string> { name }, std::vector<std::wstring> { L"Thing" });
        }
    }
    void StartCards()
    {
        cards = THolder<CShopperCardsStrategy>(new CShopperCardsStrategy(ui));
        // The collecting strategy is started as well, since the tests find items by real clicks on
        // the board.
        Start({ THolder<CBoardStrategyBase>(cards), THolder<CBoardStrategyBase>(new CCollectItemStrategy()) });
    }

    THolder<Anims::CISpyScreenUI> ui;
    THolder<CShopperCardsStrategy> cards;
};

// Plays a visit to its end: ten of the twelve cards are chosen, every find completes a card, and
// the level is won once no card is left.
TEST_F(ShopperStrategyTest, AVisitShowsTenCardsAndIsWonWhenTheyAreDone)
{
    Items(12);
    StartCards();
    EXPECT_FALSE(ui->GetItemsCounterLbl()->IsVisible());
    EXPECT_EQ(cards->GetWordNames().size(), 10u);
    EXPECT_EQ(board->GetSceneProgress().SavedCards().size(), 1u) << "the cards share one caption";
    Run(0.1f);
    // The limit of 40 rounds ends the loop even if the level is not won; the state check after it
    // then fails instead of the test hanging.
    for (int round = 0; round < 40 && board->GetBoardState() == BS_Play; ++round) {
        const auto items = board->GetActiveItems();
        // Between two fillings there may be nothing to find, so a round without active items just
        // lets time pass.
        if (!items.empty())
            Click(items.front()->GetPosition().x, items.front()->GetPosition().y);
        Run(0.3f);
    }
    EXPECT_EQ(board->GetBoardState(), BS_Win);
    EXPECT_EQ(recorder->Count(BE_CardCompleted), 10);
    EXPECT_EQ(recorder->Count(BE_LevelComplete), 1);
    // A slot holds at most two word cards, so ten cards need at least five fillings, each
    // announcing its items.
    EXPECT_GE(recorder->Count(BE_CardItemsShown), 5);
    EXPECT_FALSE(ui->IsEnabled());
    const auto* completed = recorder->Last(BE_CardCompleted);
    // The progress strategy depends on this shape, as it reads the completed item from the third
    // of these parts.
    EXPECT_EQ(completed->parts, 5u);
    // The use of words is counted when the level is finished, so each chosen name goes from no use
    // to 1.
    board->SendEvent(BE_LevelFinished);
    for (const std::string& name : cards->GetWordNames())
        EXPECT_EQ(board->GetSceneStats().WordUsage()[name].value, 1) << name;
}

// Ten cards are drawn from twelve. A purely random draw could leave out either of the two unused
// ones; with counts of 0 against 5, both have to be chosen.
TEST_F(ShopperStrategyTest, LaterVisitsPreferCardsUsedLess)
{
    Items(12);
    HOSceneProgress& stats = Profile().sceneProgress[sceneName];
    for (int i = 0; i < 12; ++i) {
        const std::string name = "i_thing" + std::to_string(i) + "_a1";
        stats.WordUsage()[name] = NamedValue { i < 2 ? 0 : 5, name };
    }
    StartCards();
    const std::vector<std::string>& chosen = cards->GetWordNames();
    EXPECT_NE(std::find(chosen.begin(), chosen.end(), "i_thing0_a1"), chosen.end());
    EXPECT_NE(std::find(chosen.begin(), chosen.end(), "i_thing1_a1"), chosen.end());
}

// Special roles have limits and come before plain words: nine items could be silhouettes, but
// three are shown that way. The riddle and pieces cards must be in the visit although they are two
// among eleven descriptions.
TEST_F(ShopperStrategyTest, SilhouetteRiddleAndPiecesCardsAreChosenFirst)
{
    Items(9, "_s");
    Core::Xml::CSceneDescription& description = Core::Xml::CSceneCache::Instance().FindScene("Hall");
    Add("i_umbrella_a2_r", { "ClickableObject", "GameObject", "Riddle" }, 800, 300);
    description.cards.emplace_back(std::vector<std::string> { "i_umbrella_a2_r" }, std::vector<std::wstring> { L"Umbrella" });
    Add("ib_vase_1", { "ClickableObject", "GameObject", "Broken" }, 900, 300);
    Add("ib_vase_2", { "ClickableObject", "GameObject", "Broken" }, 1000, 300);
    const auto piece = Add("ibo_vase_1", {}, 950, 600);
    // The first name, ib_vase_1, makes this a pieces card. The ibo_ object is also one of its
    // items, and the card takes it out of the scene.
    description.cards.emplace_back(
        std::vector<std::string> { "ib_vase_1", "ib_vase_2", "ibo_vase_1" }, std::vector<std::wstring> { L"Vase" });
    StartCards();
    EXPECT_EQ(cards->GetSilhouetteNames().size(), 3u);
    EXPECT_FALSE(InScene(piece)) << "the pieces card took the piece picture";
    const auto& saved = board->GetSceneProgress().SavedCards();
    ASSERT_TRUE(saved.contains(L"Vase"));
    // Saved cards are stored by caption, with the role in value, so both the choice and the role
    // of a card are recorded.
    EXPECT_EQ(saved.at(L"Vase").value, SCR_Pieces);
    ASSERT_TRUE(saved.contains(L"Umbrella"));
    EXPECT_EQ(saved.at(L"Umbrella").value, SCR_Riddle);
}

// Four descriptions are fewer than the ten a first visit asks for. The strategy then shows no card
// at all, and the empty row counts as a finished one.
TEST_F(ShopperStrategyTest, TooFewCardsForTheVisitShowNoneAndTheLevelIsWonAtOnce)
{
    Items(4);
    StartCards();
    Run(0.2f);
    EXPECT_EQ(board->GetBoardState(), BS_Win);
    EXPECT_EQ(recorder->Count(BE_LevelComplete), 1);
}

// The countdown starts at 5 and falls with each find: finds 1 to 4 send nothing, the fifth sends
// BE_Tutorial, and the sixth shows that it is not sent again.
TEST_F(ShopperStrategyTest, TheFifthFindAsksForTheCardsTutorialOnce)
{
    // More items than the sixteen cards wanted, so the visit is not cut to none for lack of cards.
    Items(20);
    Profile().statistics.values[20] = 3; // three completed scenes: sixteen cards
    StartCards();
    EXPECT_EQ(cards->GetTutorialCountdown(), 5);
    EXPECT_EQ(cards->GetWordNames().size(), 16u);
    Run(0.1f);
    for (int find = 1; find <= 6; ++find) {
        // A full second before each click lets the row refill, so there is an item to find in
        // every round.
        Run(1.0f);
        const auto items = board->GetActiveItems();
        ASSERT_FALSE(items.empty());
        Click(items.front()->GetPosition().x, items.front()->GetPosition().y);
        // Read straight after the click with no update between, so the event must be sent while
        // the find is being handled.
        EXPECT_EQ(recorder->Count(BE_Tutorial), find >= 5 ? 1 : 0) << find;
    }
    EXPECT_EQ(recorder->Last(BE_Tutorial)->value, 108.0f);
}

TEST_F(ShopperStrategyTest, APressOnACardPicksOneOfItsItems)
{
    Items(12);
    StartCards();
    Run(0.3f);
    const THolder<CShopperCardsPanel> panel = cards->GetPanel();
    THolder<CShopperCard> shown;
    // The loop does not stop at the first match, so shown ends as the first card of the last
    // filled slot in the list.
    for (const auto& slot : panel->GetSlots())
        if (!slot->GetCards().empty())
            shown = slot->GetCards().front();
    ASSERT_TRUE(shown);
    // A press is given in global coordinates, so the middle of the card is converted from its own
    // local ones.
    const Core::Vector2 at = shown->GetVisual()->LocalToGlobal(Core::Vector2(0, 0));
    CBoardValueData press(at);
    board->SendEvent(BE_HudClick, press);
    ASSERT_EQ(recorder->Count(BE_CardPicked), 1);
    EXPECT_EQ(recorder->Last(BE_CardPicked)->object, shown->GetItems().front());
    // Far outside every card: a press that hits none is reported as BE_CardMissed.
    CBoardValueData elsewhere(Core::Vector2(-5000, -5000));
    board->SendEvent(BE_HudClick, elsewhere);
    EXPECT_EQ(recorder->Count(BE_CardMissed), 1);
    // The position is the same for both help steps, so the step number in value alone decides
    // whether the press is passed on.
    CBoardValueData help(at);
    help.value = 5;
    board->SendEvent(BE_HelpClick, help);
    EXPECT_EQ(recorder->Count(BE_CardPicked), 1) << "help step 5 does nothing";
    help.value = 6;
    board->SendEvent(BE_HelpClick, help);
    EXPECT_EQ(recorder->Count(BE_CardPicked), 2) << "help step 6 is a press on the HUD";
}

// The strategy makes no panel and takes no subscription to finds in a clutter scene. The items
// counter, which a visit with cards hides, stays visible.
TEST_F(ShopperStrategyTest, AClutterSceneHasNoCards)
{
    Items(12);
    cards = THolder<CShopperCardsStrategy>(new CShopperCardsStrategy(ui));
    Start({ THolder<CBoardStrategyBase>(cards) }, true);
    EXPECT_FALSE(cards->GetPanel());
    EXPECT_TRUE(ui->GetItemsCounterLbl()->IsVisible());
    EXPECT_TRUE(board->GetSubscribers(BE_ItemFound).empty());
}

} // namespace
