// The tour's park panels: a player some way into the game (coins to spend, the park's areas open, the
// carousel's and the castle's first looks bought, the baker's quest offered) comes into the park from the
// main menu and opens each of its panels as a player does, by clicks on the map and the interface with a
// gliding pointer: the quest board and a quest's card, design mode with each decoration group, each
// group's row of decorations on a spot that takes it with a decoration of it bought, an attraction's
// upgrade panel, the castle's upgrade panel (both also short of coins), the arcade window and the crests.
// Every screen on the stack is held to the screen rules at each stop. Where prices show, the coin beside
// each draws as the money counter's coin, the coin they are paid in, and as no gem.

#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "anims/park/ArcadeZoneIconButton.h"
#include "anims/park/CastleUpgradeListButton.h"
#include "anims/park/DecorGroupScrollButton.h"
#include "anims/park/DecorGroupSelectButton.h"
#include "anims/park/DecorSelectButton.h"
#include "anims/park/DecorationMenuTop.h"
#include "anims/park/MoneyCounterPanel.h"
#include "anims/park/UpgradePanelParent.h"
#include "anims/story/QuestListButton.h"
#include "app/profiles/ProfileManager.h"
#include "core3/PictureFile.h"
#include "core3/StringUtils.h"
#include "park/ParkObject.h"
#include "park/ParkUpgradePanel.h"
#include "park/crests/CastleCrestsPopupWindow.h"
#include "park/crests/CastleCrestsStrategy.h"
#include "park/decor/DecorationStrategy.h"
#include "park/decor/ParkDecorObject.h"
#include "park/decor/ParkDecorPanel.h"
#include "park/screen/ParkQuestPanelParent.h"
#include "park/strategies/ArcadeZoneStrategy.h"
#include "park/upgrades/ParkUpgradeObject.h"
#include "park/upgrades/ParkCastleUpgradePanel.h"
#include "park/upgrades/ParkUpgradeData.h"
#include "park/upgrades/ParkUpgradeObjectControl.h"
#include "park/upgrades/UpgradeParkMapStrategy.h"
#include "screens/MoneyLabel.h"
#include "tests/support/BoardRules.h"
#include "tests/tour/TourFixture.h"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Core::THolder;

class TourParkPanels : public Tour::TourFixture {
protected:
    // The player made as the game makes a new one, then brought on: past the intro and the park's first
    // dialogues, the first obstacle being cleared, the baker's quest offered, coins to spend, every area
    // open, the carousel's first look and the castle's first look bought (which opens the castle's looks
    // to buy, so that the castle panel shows their prices, red while the player is short of coins).
    static void MakePlayer(const std::wstring& name)
    {
        CProfileManager& profiles = CProfileManager::Instance();
        ASSERT_TRUE(profiles.CreateProfile(name, false));
        ASSERT_TRUE(profiles.SelectProfile(name, true));
        PlayerProfile& player = profiles.GetCurrentProfile();
        player.introShown = true;
        player.wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2" };
        player.obstacleBeingCleared = 0;
        QuestEntry tea;
        tea.questNumber = 1;
        tea.state = 1;
        tea.target = 1;
        player.questEntries.push_back(tea);
        player.coins = 5000;
        player.shortLists[5].assign(10, 1);
        player.shortLists[1].resize(36, 0);
        player.shortLists[1][0] = 1;
        player.shortLists[1][30] = 1;
        player.wordLists[5].push_back(L"CastleUpgradePack1_1");
    }

    // From the splash to the main menu, the player there from the start.
    static void ToTheMenuAsMadePlayer()
    {
        ASSERT_TRUE(Until([] { return Top() == "CSplashScreen"; }, 30.0f)) << Controls();
        for (int i = 0; i < 6 && Top() == "CSplashScreen"; ++i) {
            ClickAt(840.0f, 525.0f);
            Frames(1.5f);
        }
        ASSERT_TRUE(UntilTop("CMainMenuScreen", 60.0f)) << Controls();
        Frames(2.0f);
    }

    static THolder<CParkScreen> Park() { return TopScreen<CParkScreen>(); }

    // Expects the spot to show the decoration of that group and name: the picture drawn on the spot is
    // the decoration's own, shown (in design mode the spot pulses between a third and a half of its
    // opacity).
    static void ExpectOnTheSpot(
        const THolder<CParkDecorObject>& spot, int type, const std::string& decoration)
    {
        const ParkDecor::ClassMap& classes = ParkDecor::ClassTable(type);
        const auto factory = classes.find(decoration);
        ASSERT_TRUE(factory != classes.end() && factory->second) << "no decoration " << decoration;
        const THolder<Core::CContainer> made = factory->second->Create();
        std::vector<THolder<Core::CSprite>> pictures;
        if (made)
            ScreenRules::detail::ShownSprites(made, pictures);
        const std::string picture
            = pictures.empty() ? std::string() : pictures.front()->GetTexture()->GetSheetName();
        pictures.clear();
        if (made)
            made->Remove(false);
        ASSERT_FALSE(picture.empty()) << decoration << " draws no picture";
        const THolder<Core::CSprite> shown = spot->FindSprite();
        EXPECT_TRUE(shown && shown->GetTexture() && VisibleTexts::detail::ShowsWithParents(*shown)
            && shown->GetGlobalOpacity() >= 0.1f && shown->GetTexture()->GetSheetName() == picture)
            << spot->GetSpotName() << " does not show " << decoration << " (" << picture << ") but "
            << (shown && shown->GetTexture() ? shown->GetTexture()->GetSheetName() : std::string("nothing"));
    }

    template <class T> static THolder<T> Strategy()
    {
        for (const auto& strategy : Park()->GetBoard()->GetStrategies())
            if (const THolder<T> found = strategy.template Cast<T>())
                return found;
        return {};
    }

    // Where a point of the map (world coordinates) shows on the design screen.
    static Core::Vector2 OnScreen(const Core::Vector2& world)
    {
        const Core::Vector2 view = Park()->GetBoard()->GetViewPosition();
        return Core::Vector2(world.x - view.x + 840.0f, world.y - view.y + 525.0f);
    }
    static Core::Vector2 OnScreen(const THolder<Core::CComponent>& onMap)
    {
        const Core::Bounds b = onMap->GetBounds();
        return OnScreen(Core::Vector2((b.left + b.right) / 2.0f, (b.top + b.bottom) / 2.0f));
    }

    // The hand drags the map so that the point of it comes near the middle of the screen.
    static void BringIntoView(const THolder<Core::CComponent>& onMap)
    {
        for (int i = 0; i < 4; ++i) {
            const Core::Vector2 at = OnScreen(onMap);
            const float dx = 840.0f - at.x, dy = 480.0f - at.y;
            if (std::abs(dx) < 250.0f && std::abs(dy) < 200.0f)
                return;
            const float step = 500.0f / std::max(500.0f, std::max(std::abs(dx), std::abs(dy)));
            const Core::Vector2 from(840.0f - dx * step / 2.0f, 480.0f - dy * step / 2.0f);
            GlideTo(from.x, from.y);
            Frame({ Button(sf::Event::MouseButtonPressed) });
            GlideTo(from.x + dx * step, from.y + dy * step);
            Frame({ Button(sf::Event::MouseButtonReleased) });
            Frames(1.5f);
        }
    }

    static void ClickOnMap(const THolder<Core::CComponent>& onMap)
    {
        ASSERT_TRUE(onMap);
        BringIntoView(onMap);
        const Core::Vector2 at = OnScreen(onMap);
        ClickAt(at.x, at.y);
    }

    static void ClickOnControl(const THolder<Core::CComponent>& control)
    {
        ASSERT_TRUE(control) << Controls();
        ClickOn(control);
    }

    // Whether a price paid or a reward gained rises from the money counter.
    static bool CostRising()
    {
        for (const THolder<Core::UI::CScreenBase>& screen : Screens())
            if (Find(THolder<Core::CContainer>(screen), [](Core::CComponent& c) {
                    return dynamic_cast<CMoneyLabel*>(&c) && VisibleTexts::detail::ShowsWithParents(c);
                }))
                return true;
        return false;
    }

    // What a sprite draws now: the mean colour of the pixels that change when it is put aside.
    static BoardRules::detail::Look DrawnLook(const THolder<Core::CComponent>& sprite)
    {
        const DeviceShot::Frame with = Shot();
        BoardRules::detail::States states;
        BoardRules::detail::Remember(sprite, states);
        sprite->SetVisible(false);
        const DeviceShot::Frame without = Shot();
        BoardRules::detail::GiveBack(states);
        BoardRules::detail::Look look
            = BoardRules::detail::LookOf(with, without, BoardRules::detail::OnWindow(sprite->GetBounds()));
        if (look.pixels > 0) {
            look.r /= look.pixels;
            look.g /= look.pixels;
            look.b /= look.pixels;
        }
        Shot();
        return look;
    }

    // The mean colour of a picture of the data folder where it is opaque.
    static BoardRules::detail::Look PictureLook(const std::string& path)
    {
        BoardRules::detail::Look look;
        sf::Image picture;
        if (!Core::ReadPicture((s_data / path).string(), picture))
            return look;
        for (unsigned y = 0; y < picture.getSize().y; ++y)
            for (unsigned x = 0; x < picture.getSize().x; ++x)
                if (const sf::Color c = picture.getPixel(x, y); c.a > 128) {
                    look.r += c.r;
                    look.g += c.g;
                    look.b += c.b;
                    ++look.pixels;
                }
        if (look.pixels > 0) {
            look.r /= look.pixels;
            look.g /= look.pixels;
            look.b /= look.pixels;
        }
        return look;
    }

    static double Apart(const BoardRules::detail::Look& a, const BoardRules::detail::Look& b)
    {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    static std::string Rgb(const BoardRules::detail::Look& look)
    {
        return "(" + std::to_string(int(look.r)) + "," + std::to_string(int(look.g)) + "," + std::to_string(int(look.b))
            + ")";
    }

    // The coins that the shown prices stand beside: the decoration row's, the attraction upgrade panel's
    // and each of the castle panel's.
    static std::vector<std::pair<std::string, THolder<Core::CComponent>>> PriceCoins()
    {
        std::vector<std::pair<std::string, THolder<Core::CComponent>>> coins;
        const std::function<void(const THolder<Core::CComponent>&)> visit = [&](const THolder<Core::CComponent>& part) {
            THolder<Core::CComponent> coin;
            std::string what;
            if (auto* top = dynamic_cast<Anims::CDecorationMenuTop*>(part.Get()))
                coin = THolder<Core::CComponent>(top->GetGoldIcon()), what = "the decoration price's coin";
            else if (auto* item = dynamic_cast<Anims::CCastleUpgradeListButton*>(part.Get()))
                coin = THolder<Core::CComponent>(item->GetGoldIcon()), what = "a castle price's coin";
            else if (auto* panel = dynamic_cast<Anims::CUpgradePanelParent*>(part.Get()))
                coin = panel->GetCoinIcon(), what = "the upgrade price's coin";
            if (coin && BoardRules::detail::Shows(*coin) && coin->GetGlobalOpacity() > 0.9f)
                coins.push_back({ what, coin });
            if (const THolder<Core::CContainer> inner = part.Cast<Core::CContainer>())
                for (const THolder<Core::CComponent>& child : inner->GetChildren())
                    visit(child);
        };
        for (const THolder<Core::UI::CScreenBase>& screen : Screens())
            visit(THolder<Core::CComponent>(screen));
        return coins;
    }

    // The coin of the money counter the park shows, with what it draws.
    static std::pair<THolder<Core::CComponent>, BoardRules::detail::Look> CountersCoin()
    {
        const THolder<Core::CComponent> counter = Find(THolder<Core::CContainer>(Park()), [](Core::CComponent& c) {
            return dynamic_cast<Anims::CMoneyCounterPanel*>(&c) && BoardRules::detail::Shows(c);
        });
        if (!counter)
            return {};
        const THolder<Core::CComponent> coin(counter.Cast<Anims::CMoneyCounterPanel>()->GetGoldIcon());
        return { coin, DrawnLook(coin) };
    }

    // A price is paid in the coins the money counter counts: the coin beside each shown price draws as
    // the counter's coin does (their colours as the screen shows them lie close) and whole.
    static void ExpectPricesInTheCountersCoin(const std::string& where)
    {
        SCOPED_TRACE(where);
        const auto [counterCoin, coin] = CountersCoin();
        ASSERT_TRUE(counterCoin) << "no money counter shows";
        ASSERT_GT(coin.pixels, 0) << "the money counter's coin draws nothing";
        const auto prices = PriceCoins();
        ASSERT_FALSE(prices.empty()) << "no price's coin shows\n" << Controls();
        const double counterFills = Fills(counterCoin, coin);
        for (const auto& [what, priceCoin] : prices) {
            const BoardRules::detail::Look look = DrawnLook(priceCoin);
            ASSERT_GT(look.pixels, 0) << what << " draws nothing";
            EXPECT_LT(Apart(look, coin), kSameCoin) << what << " " << BoardRules::detail::Named(priceCoin) << " draws "
                                                    << Rgb(look) << ", the money counter's coin "
                                                    << BoardRules::detail::PictureOf(*counterCoin) << " " << Rgb(coin);
            // whole, as the counter's: a coin squeezed into a few rows of its picture fills less of it
            EXPECT_GT(Fills(priceCoin, look), kWholeCoin * counterFills)
                << what << " " << BoardRules::detail::Named(priceCoin) << " fills " << int(100 * Fills(priceCoin, look))
                << "% of its place, the money counter's coin " << int(100 * counterFills) << "%";
        }
    }

    // The share of a sprite's place on the window that it draws.
    static double Fills(const THolder<Core::CComponent>& sprite, const BoardRules::detail::Look& look)
    {
        const int area = BoardRules::detail::OnWindow(sprite->GetBounds()).Size();
        return area > 0 ? double(look.pixels) / double(area) : 0.0;
    }
    // A price's coin fills at least this share of what the counter's coin fills of its place.
    static constexpr double kWholeCoin = 0.75;

    // The gems a player earns (the gem counters' and rewards' pictures) differ from the coin the money
    // counter draws as kinds a player tells apart do.
    static void ExpectGemsUnlikeTheCountersCoin()
    {
        const auto [counterCoin, coin] = CountersCoin();
        ASSERT_TRUE(counterCoin && coin.pixels > 0) << "no money counter's coin shows";
        for (const char* gem : { "Images/ui/Gems/Gem_2.png", "Images/ui/Gems/Gem_3.png", "Images/ui/Gems/Gem_5.png" }) {
            const BoardRules::detail::Look look = PictureLook(gem);
            ASSERT_GT(look.pixels, 0) << gem;
            EXPECT_GE(Apart(look, coin), BoardRules::kKindsApart)
                << "the gem " << gem << " " << Rgb(look) << " looks like the money counter's coin " << Rgb(coin);
        }
    }
    // Two draws of one coin lie closer than this (red, green and blue apart, summed, out of 765).
    static constexpr double kSameCoin = 45.0;

    // The decoration panel's row of groups scrolled by its arrows, right as far as it goes, then left,
    // until the group's button shows whole; a stop at each scroll.
    static void ScrollGroupIntoView(const THolder<CParkDecorPanel>& panel, const CParkDecorPanel::DecorGroup& group)
    {
        for (int i = 0; i < 12 && group.button->GetGlobalOpacity() <= 0.99f; ++i) {
            const THolder<Core::UI::CControlBase> arrow = i < 6
                ? THolder<Core::UI::CControlBase>(panel->GetDecorGroupScrollButtonRight())
                : THolder<Core::UI::CControlBase>(panel->GetDecorGroupScrollButtonLeft());
            if (!arrow->IsEnabled() || !VisibleTexts::detail::ShowsWithParents(*arrow))
                continue;
            ClickOn(THolder<Core::CComponent>(arrow));
            Frames(1.2f);
            Look("the decoration panel, its groups scrolled");
        }
        ASSERT_GT(group.button->GetGlobalOpacity(), 0.99f) << "the row's arrows never bring group " << group.type;
    }
};

TEST_F(TourParkPanels, EachPanelOfTheParkInTurn)
{
    ASSERT_NO_FATAL_FAILURE(MakePlayer(L"Dee"));
    ASSERT_NO_FATAL_FAILURE(ToTheMenuAsMadePlayer());
    ClickOn(Named(L"ButtonPlay"));
    ASSERT_TRUE(UntilTop("CParkScreen", 40.0f)) << Controls();
    Frames(4.0f);
    Look("the park");
    ExpectGemsUnlikeTheCountersCoin();

    // The quest board slides up from its button; a quest chosen shows its card on the board.
    ClickOn(Named(L"ParkQuestButton"));
    Frames(2.0f);
    LookAtTurned("the quest board", THolder<Core::CContainer>(Park()->GetQuestPanel()), "the quest board");
    const THolder<Core::CComponent> entry = Find(THolder<Core::CContainer>(Park()), [](Core::CComponent& c) {
        return dynamic_cast<Anims::CQuestListButton*>(&c) && VisibleTexts::detail::ShowsWithParents(c);
    });
    ASSERT_NO_FATAL_FAILURE(ClickOnControl(entry));
    Frames(2.0f);
    LookAtTurned("the quest board, a quest's card",
        Park()->GetQuestPanel() ? THolder<Core::CContainer>(Park()->GetQuestPanel()->GetInfoPanel())
                                : THolder<Core::CContainer>(),
        "the quest's card");
    ClickOn(Named(L"ParkQuestButton"));
    Frames(2.0f);
    Look("the park, the quest board closed");

    // Design mode; a spot's decoration panel, each group of its row scrolled into view and opened.
    ClickOn(Named(L"ParkDesignBtn"));
    Frames(1.5f);
    Look("design mode");
    const THolder<CDecorationStrategy> decorations = Strategy<CDecorationStrategy>();
    ASSERT_TRUE(decorations && decorations->IsDesignMode());
    const THolder<CParkDecorObject> spot = decorations->FindSpot("FlowerSpotNEW");
    ASSERT_TRUE(spot);
    ASSERT_NO_FATAL_FAILURE(ClickOnMap(THolder<Core::CComponent>(spot->FindSprite())));
    Frames(1.0f);
    const THolder<CParkDecorPanel> panel = Park()->GetDecorationPanel();
    ASSERT_TRUE(panel) << Controls();
    LookAtTurned("the decoration panel", THolder<Core::CContainer>(panel), "the decoration panel");
    for (const CParkDecorPanel::DecorGroup& group : panel->GetGroups()) {
        ASSERT_NO_FATAL_FAILURE(ScrollGroupIntoView(panel, group));
        ClickOn(THolder<Core::CComponent>(group.button));
        Frames(1.0f);
        Look("the decoration panel, group " + std::to_string(group.type));
    }
    GlideTo(60.0f, 1000.0f);
    Click();
    Frames(1.0f);
    ASSERT_FALSE(Park()->GetDecorationPanel());
    Look("design mode, the decoration panel closed");

    // Each group's row of decorations on a spot that takes it, with the price of a decoration, and the
    // first decoration in view that the spot does not carry already bought by a click (the notices of what
    // the purchases earn come with them): the decoration shows on the spot.
    const std::pair<int, const char*> kGroupSpots[] = { { 2, "LamppostSpotNEW" }, { 1, "BenchSpot" },
        { 5, "FlowerSpotNEW" }, { 6, "TableSpot" }, { 3, "BushSpotNEW" }, { 4, "FigureSpot" } };
    for (const auto& [type, name] : kGroupSpots) {
        SCOPED_TRACE(name);
        const THolder<CParkDecorObject> place = decorations->FindSpot(name);
        ASSERT_TRUE(place);
        ASSERT_NO_FATAL_FAILURE(ClickOnMap(THolder<Core::CComponent>(place->FindSprite())));
        Frames(1.0f);
        const THolder<CParkDecorPanel> shop = Park()->GetDecorationPanel();
        ASSERT_TRUE(shop) << Controls();
        const auto& groups = shop->GetGroups();
        const auto group = std::find_if(groups.begin(), groups.end(),
            [type = type](const CParkDecorPanel::DecorGroup& g) { return g.type == type; });
        ASSERT_NE(group, groups.end());
        if (shop->GetCurrentGroup() != type) {
            ASSERT_NO_FATAL_FAILURE(ScrollGroupIntoView(shop, *group));
            ClickOn(THolder<Core::CComponent>(group->button));
            Frames(1.0f);
        }
        ASSERT_EQ(shop->GetCurrentGroup(), type) << Controls();
        const std::string row = "the decoration panel, the row of group " + std::to_string(type);
        ExpectValueShown(row, group->button->GetDecorText().Cast<Core::CLabel>(), "the group's name");
        const THolder<Core::CLabel> price = shop->GetDecorationMenuTop()->GetGold50();
        ExpectValueShown(row, price, "the price of a decoration", std::to_wstring(ParkDecor::kPrice));
        LookAtTurned(row, THolder<Core::CContainer>(shop), "the decoration panel");
        ExpectPricesInTheCountersCoin(row);
        PlayerProfile& buyer = CProfileManager::Instance().GetCurrentProfile();
        const DecorationEntry carried = buyer.decorations.owned[name];
        const int first = std::max(0, shop->GetItemLayout().firstIndex);
        int pick = first;
        while (pick + 1 < first + CParkDecorPanel::kShownItems && std::size_t(pick + 1) < group->items.size()
            && carried.hasDecoration && group->items[std::size_t(pick)].name == carried.decoration)
            ++pick;
        const CParkDecorPanel::DecorItem& item = group->items[std::size_t(pick)];
        ASSERT_FALSE(carried.hasDecoration && carried.decoration == item.name)
            << "the row shows only " << item.name << ", which the spot carries already";
        ClickOn(THolder<Core::CComponent>(item.button));
        Frames(0.5f);
        const DecorationEntry& state = buyer.decorations.owned[name];
        EXPECT_TRUE(state.hasDecoration && state.decoration == item.name) << item.name << " was not bought";
        // Looked at once the price paid has risen out of the money counter, as it does on purpose.
        ASSERT_TRUE(Until([] { return !CostRising(); }, 10.0f)) << Controls();
        Look("the decoration panel, " + item.name + " bought");
        GlideTo(60.0f, 1000.0f);
        Click();
        ASSERT_TRUE(Until([] { return !Park()->GetDecorationPanel(); }, 5.0f)) << Controls();
        Frames(1.0f);
        // Once the panel has closed (a decoration pointed at in its row shows on the spot only while
        // pointed at), the one bought stands there.
        ExpectOnTheSpot(place, type, item.name);
    }
    Look("design mode, decorations bought");
    ClickOn(Named(L"ParkDesignBtn"));
    Frames(1.5f);
    Look("the park, design mode left");

    // The carousel's upgrade panel.
    const THolder<CUpgradeParkMapStrategy> upgrades = Strategy<CUpgradeParkMapStrategy>();
    ASSERT_TRUE(upgrades);
    const auto carousel = upgrades->GetControl("Carousel");
    ASSERT_TRUE(carousel);
    ASSERT_NO_FATAL_FAILURE(ClickOnMap(THolder<Core::CComponent>(carousel->FindUpgradeObject(1)->GetParkObject())));
    Frames(2.0f);
    ASSERT_TRUE(Park()->GetUpgradePanel()) << Controls();
    GlideTo(60.0f, 1000.0f);
    Frames(0.5f);
    ExpectValueShown("the carousel's upgrade panel", Park()->GetUpgradePanel()->GetPriceLabel(),
        "the price of a new look");
    LookAtTurned("the carousel's upgrade panel", THolder<Core::CContainer>(Park()->GetUpgradePanel()),
        "the upgrade panel");
    ExpectPricesInTheCountersCoin("the carousel's upgrade panel");
    Click();
    Frames(1.5f);
    Look("the park, the upgrade panel closed");
    // Again for a player short of coins (as though spent elsewhere): the price of a new look shows red.
    PlayerProfile& player = CProfileManager::Instance().GetCurrentProfile();
    const float coins = player.coins;
    player.coins = 10;
    ASSERT_NO_FATAL_FAILURE(ClickOnMap(THolder<Core::CComponent>(carousel->FindUpgradeObject(1)->GetParkObject())));
    Frames(2.0f);
    ASSERT_TRUE(Park()->GetUpgradePanel()) << Controls();
    GlideTo(60.0f, 1000.0f);
    Frames(0.5f);
    ExpectValueShown("the carousel's upgrade panel, short of coins",
        Park()->GetUpgradePanel()->GetPriceLabel(), "the price of a new look");
    Look("the carousel's upgrade panel, short of coins");
    Click();
    Frames(1.5f);
    player.coins = coins;

    // The castle's upgrade panel, from the castle's sign; again for a player short of coins, whose
    // prices show red.
    const auto castle = upgrades->GetControl("CastleUpgradePack1");
    ASSERT_TRUE(castle && castle->GetSign()) << "the castle has no sign";
    for (const float purse : { coins, 10.0f }) {
        player.coins = purse;
        ASSERT_NO_FATAL_FAILURE(ClickOnMap(THolder<Core::CComponent>(castle->GetSign())));
        Frames(2.0f);
        const THolder<CParkCastleUpgradePanel> castlePanel = Park()->GetCastleUpgradePanel();
        ASSERT_TRUE(castlePanel) << Controls();
        GlideTo(60.0f, 1000.0f);
        Frames(1.0f);
        const std::string where
            = purse < 50.0f ? "the castle's upgrade panel, short of coins" : "the castle's upgrade panel";
        // Each look in view shows what it costs.
        const auto& looks = castlePanel->GetItems();
        for (int i = castlePanel->GetFirstIndex();
             i < castlePanel->GetFirstIndex() + 3 && std::size_t(i) < looks.size(); ++i) {
            const auto& look = looks[std::size_t(i)];
            ExpectValueShown(where, look->GetUpgradePriceAnim(),
                "the price of castle part " + std::to_string(look->GetUpgradeName()) + ", level "
                    + std::to_string(look->GetTagValue()),
                std::to_wstring(ParkUpgrades::GetPrice(look->GetUpgradeName(), look->GetTagValue())));
        }
        LookAtTurned(where, THolder<Core::CContainer>(castlePanel), "the castle's upgrade panel");
        ExpectPricesInTheCountersCoin(where);
        Click();
        ASSERT_TRUE(Until([] { return !Park()->GetCastleUpgradePanel(); }, 5.0f)) << Controls();
        Frames(1.0f);
    }
    player.coins = coins;
    Look("the park, the castle's upgrade panel closed");

    // The arcade window, from its icon on the map.
    const THolder<CArcadeZoneStrategy> arcade = Strategy<CArcadeZoneStrategy>();
    ASSERT_TRUE(arcade && arcade->GetIconButton());
    ASSERT_NO_FATAL_FAILURE(ClickOnMap(THolder<Core::CComponent>(arcade->GetIconButton())));
    Frames(2.0f);
    ASSERT_TRUE(Park()->GetArcadeZoneWindow()) << Controls();
    LookAtTurned(
        "the arcade window", THolder<Core::CContainer>(Park()->GetArcadeZoneWindow()), "the arcade window");
    ClickOn(Named(L"CloseButton"));
    ASSERT_TRUE(UntilTop("CParkScreen")) << Controls();
    Look("the park, the arcade window closed");

    // The castle's crest, shown since its first look was bought, opens the crest chooser; a locked
    // crest pointed at shows its hint.
    const THolder<CCastleCrestsStrategy> crests = Strategy<CCastleCrestsStrategy>();
    ASSERT_TRUE(crests && crests->GetCrestObject());
    ASSERT_NO_FATAL_FAILURE(ClickOnMap(THolder<Core::CComponent>(crests->GetCrest())));
    Frames(2.0f);
    const THolder<CCastleCrestsPopupWindow> chooser = Park()->GetCastleCrestsPopup();
    ASSERT_TRUE(chooser) << Controls();
    LookAtTurned("the crest chooser", THolder<Core::CContainer>(chooser), "the crest chooser");
    // (The last crest's: the hint of the second crest stands over the chooser's caption.)
    const Core::Vector2 locked = MiddleOf(THolder<Core::CComponent>(chooser->GetCrestButtons().back()));
    GlideTo(locked.x, locked.y);
    Frames(1.0f);
    ASSERT_TRUE(chooser->GetLockedPopup()) << "no hint over the locked crest";
    LookAtTurned(
        "the crest chooser, a locked crest's hint", chooser->GetLockedPopup(), "the locked crest's hint");
    GlideTo(60.0f, 1000.0f);
    Frames(0.5f);
    Click();
    ASSERT_TRUE(Until([&] { return !Park()->GetCastleCrestsPopup(); }, 5.0f)) << Controls();
    Frames(1.0f);
    Look("the park, the crest chooser closed");
}

} // namespace
