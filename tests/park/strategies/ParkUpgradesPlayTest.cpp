// The park's purchases on a real park screen (game set-up), played through the input manager: buying an
// attraction's upgrade from its panel (the map changes, the money counter counts down, a double click pays
// once, the purchase survives a restart), a purchase the player cannot afford, clearing an obstacle that
// opens a new area, and choosing the castle's crest once its first part is bought.

#include "tests/park/strategies/ParkBoardFixture.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/park/CastleUpgradeListButton.h"
#include "anims/park/MoneyCounterPanel.h"
#include "anims/park/ParkScreenUI.h"
#include "anims/park/UpgradeButtonHint.h"
#include "anims/story/CrestButton2.h"
#include "core3/Device.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/Xml/SceneCache.h"
#include "core3/Sprite.h"
#include "park/ObstacleQueries.h"
#include "park/ParkUpgradeButton.h"
#include "park/ParkUpgradePanel.h"
#include "park/crests/CastleCrestsPopupWindow.h"
#include "park/crests/CastleCrestsStrategy.h"
#include "park/obstacles/NewAreaUnlockPopupWindow.h"
#include "park/obstacles/ObstaclesStrategy.h"
#include "park/obstacles/ParkObstaclePopupWindow.h"
#include "park/upgrades/ParkCastleUpgradePanel.h"
#include "park/upgrades/ParkUpgradeData.h"
#include "park/upgrades/UpgradeParkMapStrategy.h"

#include <cstdlib>
#include <filesystem>

namespace {

using namespace ParkTest;
namespace fs = std::filesystem;

class ParkUpgradesPlayTest : public ParkTest::ParkPlayFixture {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }

    void SetUp() override
    {
        ParkTest::ParkPlayFixture::SetUp();
        Profile() = PlayerProfile();
        // Past the story's opening: no camera pan, no opening dialogues, the interface shown.
        Profile().wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2" };
        Profile().obstacleBeingCleared = -1;
        Profile().castleCrestState = -1;
        Profile().statisticCounters.assign(60, 0);
        Profile().achievementEventCounters.assign(60, 0);
        Profile().shortLists[1].assign(36, 0);
        Profile().shortLists[5] = { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
        Profile().shortLists[6].assign(12, 0);
        g_gameDatabase.waypointGraphs.assign(3, AD::WaypointGraph {});
        // The carousel (id 0) and the castle's parts 30 to 34; unlock entry 0 makes the carousel
        // available, entry 1 (granted by clearing obstacle 0) opens a scene and the castle.
        auto upgrade = [](const wchar_t* name, int id, bool castle, float price, std::string unlocks) {
            AD::ParkUpgradeData data;
            data.name = name;
            data.id = id;
            data.flag = castle;
            data.value = price;
            data.objectName = std::move(unlocks);
            data.pair2 = { false, 0, 100 };
            data.pair3 = { false, 0, -60 };
            return data;
        };
        g_gameDatabase.parkUpgrades = { upgrade(L"Carousel", 0, false, 100, ""),
            upgrade(L"CastleUpgradePack1", 30, true, 0, "CastleUpgradePack2"),
            upgrade(L"CastleUpgradePack2", 31, true, 0, "") };
        g_gameDatabase.castlePrices = { 10, 20, 30, 40, 50, 60 };
        g_gameDatabase.parkMap.unlocks = { { "Start", "", { 0 } }, { "East", "FerrisWheel", { 30 } } };
        AD::ObstacleData obstacle;
        obstacle.unlockEntries = { 1, 2 };
        obstacle.target = 2;
        obstacle.name = "O1";
        obstacle.markerPosition = { false, 0, -60 };
        g_gameDatabase.parkMap.obstacles = { obstacle };
        BeginParkMap();
        // Around the map's centre (2520, 1575), where the camera starts.
        for (const char* name : { "place_Carousel_1", "place_Carousel_2", "place_Carousel_3" })
            AddMapLayer(name, 2395, 1495);
        for (const char* name : { "place_CastleUpgradePack1_1", "place_CastleUpgradePack1_2",
                 "place_CastleUpgradePack1_3", "place_CastleUpgradePack2_1" })
            AddMapLayer(name, 2195, 1395);
        AddMapLayer("Obstacle_01_glow", 2595, 1695);
        AddMapLayer("Obstacle_01", 2595, 1695);
    }

    void TearDown() override
    {
        EndParkMap();
        g_gameDatabase = GameDatabase();
        CProfileManager::Instance().GetPositionCache().clear();
        CProfileManager::Instance().SetSaveFolder(L"");
        Profile() = PlayerProfile();
        if (!saveFolder.empty())
            fs::remove_all(saveFolder);
        ParkTest::ParkPlayFixture::TearDown();
    }

    THolder<CParkScreen> OpenPark()
    {
        park = Core::UI::CScreenBase::Create(Core::MakeFactory<CParkScreen>()).Cast<CParkScreen>();
        Wait(0.2f);
        // The map objects' pictures: 60 x 60 pads the pointer can hit.
        for (const auto& object : AllMapObjects())
            if (object->GetObjectName().find("Carousel") != std::string::npos
                || object->GetObjectName().starts_with("Obstacle")
                || object->GetObjectName().find("CastleUpgradePack") != std::string::npos)
                Pad(object);
        return park;
    }

    // Every map object, also those taken off the map.
    std::vector<THolder<CParkObject>> AllMapObjects()
    {
        std::vector<THolder<CParkObject>> all;
        const THolder<CUpgradeParkMapStrategy> upgrades = Upgrades();
        if (upgrades)
            for (const auto& [name, control] : upgrades->GetControls())
                for (const auto& object : control->GetUpgradeObjects())
                    all.push_back(object->GetParkObject());
        for (const auto& object : park->GetBoard()->GetScene()->GetObjects())
            if (object->GetObjectName().starts_with("Obstacle"))
                all.push_back(object);
        return all;
    }

    static void Pad(const THolder<CParkObject>& object)
    {
        THolder<Core::CContainer> visual = object->GetObjectChild();
        if (!visual) {
            visual = Core::CContainer::Create();
            visual->SetName(L"object");
            object->AddChild(visual);
            object->SetVisual(visual);
        }
        if (visual->GetChildren().empty())
            visual->AddChild(UiTest::CPad::Create(0, 0, 60, 60));
    }

    THolder<CUpgradeParkMapStrategy> Upgrades() const
    {
        return park->GetBoard()->FindStrategy("UpgradeParkMap").Cast<CUpgradeParkMapStrategy>();
    }

    // Where a map object shows on the design screen.
    Core::Vector2 OnScreen(const THolder<Core::CComponent>& object, Core::Vector2 local = Core::Vector2(0, 0))
    {
        const Core::Vector2 world = object->LocalToGlobal(local);
        const Core::Vector2 view = park->GetBoard()->GetViewPosition();
        return Core::Vector2(world.x - view.x + 840, world.y - view.y + 525);
    }

    // Clicks the carousel as it shows now and waits for the camera and the panel.
    THolder<CParkUpgradePanel> OpenCarouselPanel()
    {
        const auto control = Upgrades()->GetControl("Carousel");
        const auto shown = control->FindUpgradeObject(control->GetLevel());
        ClickAt(OnScreen(shown->GetParkObject()));
        Wait(2.0f);
        return park->GetUpgradePanel();
    }

    int ShownGold() { return park->GetParkScreenUI()->GetMoneyCounterPanel()->GetShownGold(); }

    THolder<CParkScreen> park;
    fs::path saveFolder;
};

TEST_F(ParkUpgradesPlayTest, BuyingAnUpgradeChangesTheMapPaysOnceAndSurvivesARestart)
{
    Profile().coins = 120;
    Profile().shortLists[1][0] = 1;
    std::string pattern = (fs::temp_directory_path() / "md3-upgrades-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    saveFolder = pattern;
    CProfileManager::Instance().SetSaveFolder(saveFolder.wstring() + L"/");

    OpenPark();
    const auto control = Upgrades()->GetControl("Carousel");
    ASSERT_TRUE(control);
    ASSERT_TRUE(control->IsBought()) << "level 1 shows and unlock entry 0 makes it available";
    const auto level1 = control->FindUpgradeObject(1)->GetParkObject();
    const auto level2 = control->GetUpgradeObjects()[1]->GetParkObject();
    EXPECT_FALSE(level1->IsDetached());
    EXPECT_TRUE(level2->IsDetached());
    EXPECT_EQ(ShownGold(), 120);

    const THolder<CParkUpgradePanel> panel = OpenCarouselPanel();
    ASSERT_TRUE(panel) << "a click on a bought attraction opens its panel once the camera is there";
    EXPECT_TRUE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput));
    const auto buttons = panel->GetLevelButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_FALSE(buttons[0]->IsEnabled()) << "the level bought shows its check mark";
    EXPECT_EQ(panel->GetPriceLabel()->GetText(), L"50");

    // Hovering level 2 previews it on the map; leaving to nowhere restores level 1.
    const Core::Vector2 level2Button = buttons[1]->LocalToGlobal(Core::Vector2(0, 0));
    Hover(level2Button);
    EXPECT_EQ(control->GetLevel(), 2);
    EXPECT_FALSE(level2->IsDetached());
    EXPECT_TRUE(level1->IsDetached());

    // A double click buys once: 50 gold, level 2 recorded and shown, the panel gone.
    Tick({ UiTest::Press() });
    Tick({ UiTest::Release() });
    Tick({ UiTest::Press() });
    Tick({ UiTest::Release() });
    Wait(0.5f);
    EXPECT_EQ(Profile().coins, 70.0f);
    EXPECT_EQ(Profile().shortLists[1][0], 2);
    EXPECT_TRUE(ParkUpgrades::IsApplied(L"Carousel_2"));
    EXPECT_TRUE(ParkUpgrades::IsApplied(L"Carousel_1")) << "the level held before counts as applied";
    EXPECT_FALSE(park->GetUpgradePanel());
    EXPECT_FALSE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput));
    EXPECT_FALSE(level2->IsDetached());
    EXPECT_TRUE(level1->IsDetached());
    EXPECT_EQ(Profile().statisticCounters[36], 1);

    // The counter counts down over a second.
    const int midway = ShownGold();
    EXPECT_LT(midway, 120);
    Wait(1.2f);
    EXPECT_EQ(ShownGold(), 70);

    // Restart: the profile comes back from "Setting" as the purchase left it.
    Screens().CloseAllScreens();
    GetTransitionWorker().ClearActions();
    Profile().coins = 0;
    Profile().shortLists[1][0] = 1;
    CProfileManager::Instance().LoadSettings();
    EXPECT_EQ(Profile().coins, 70.0f);
    EXPECT_EQ(Profile().shortLists[1][0], 2);
    OpenPark();
    const auto again = Upgrades()->GetControl("Carousel");
    EXPECT_EQ(again->GetLevel(), 2);
    EXPECT_FALSE(again->GetUpgradeObjects()[1]->GetParkObject()->IsDetached());
}

TEST_F(ParkUpgradesPlayTest, AnUnaffordableLevelShowsTheHintAndBuysNothing)
{
    Profile().coins = 30;
    Profile().shortLists[1][0] = 1;
    OpenPark();
    const THolder<CParkUpgradePanel> panel = OpenCarouselPanel();
    ASSERT_TRUE(panel);
    const auto buttons = panel->GetLevelButtons();
    EXPECT_FALSE(buttons[2]->IsAffordable());
    EXPECT_EQ(panel->GetPriceLabel()->GetColor(), sf::Color(255, 0, 0, 255)) << "50 gold is more than 30";

    const Core::Vector2 level3 = buttons[2]->LocalToGlobal(Core::Vector2(0, 0));
    Hover(level3);
    ASSERT_TRUE(panel->GetHint()) << "the \"not enough gold\" hint";
    EXPECT_EQ(panel->GetHint()->GetParent(), THolder<Core::CContainer>(buttons[2]));
    Tick({ UiTest::Press() });
    Tick({ UiTest::Release() });
    Wait(0.5f);
    EXPECT_EQ(Profile().coins, 30.0f);
    EXPECT_EQ(Profile().shortLists[1][0], 1);
    EXPECT_TRUE(park->GetUpgradePanel()) << "nothing bought, the panel stays";

    // A click outside closes it and the carousel shows its bought level again.
    ClickAt(Core::Vector2(100, 100));
    Wait(0.3f);
    EXPECT_FALSE(park->GetUpgradePanel());
    EXPECT_EQ(Upgrades()->GetControl("Carousel")->GetLevel(), 1);
}

TEST_F(ParkUpgradesPlayTest, ClearingAnObstacleOpensANewArea)
{
    OpenPark();
    const auto obstacles = park->GetBoard()->FindStrategy("Obstacles").Cast<CObstaclesStrategy>();
    ASSERT_TRUE(obstacles);
    ASSERT_EQ(obstacles->GetObstacles().size(), 1u);
    ASSERT_EQ(obstacles->GetGlows().size(), 1u);
    const THolder<CParkObject> obstacle = obstacles->GetObstacles().front();

    // Resting on the obstacle lights it and brings up its pop-up.
    Hover(OnScreen(obstacle));
    const auto popup = obstacles->GetPopup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_TRUE(obstacles->GetGlows().front()->IsVisible());
    EXPECT_TRUE(popup->IsAllowed());

    // Its button starts the clearing.
    ClickAt(OnScreen(popup->GetButtonMask()));
    EXPECT_EQ(Profile().obstacleBeingCleared, 0);
    EXPECT_FALSE(popup->IsVisible());

    // Two finished scenes (typed "L" counts as one each) clear it; back on the map it goes and, 2 s
    // later, the new area shows.
    Tick({ UiTest::Text('L') });
    Tick({ UiTest::Text('l') });
    Tick({ UiTest::Text('L') });
    EXPECT_TRUE(IsObstacleCleared(0));
    EXPECT_EQ(Profile().shortLists[5][1], 1) << "its unlock entry is granted";
    EXPECT_TRUE(Profile().sceneTable[L"FerrisWheel"].IsOpened);
    EXPECT_EQ(Profile().shortLists[1][30], -1) << "the castle's first part is on offer";

    Screens().CloseAllScreens();
    GetTransitionWorker().ClearActions();
    OpenPark();
    EXPECT_EQ(Profile().shortLists[6][0], 1000);
    EXPECT_EQ(Profile().obstacleBeingCleared, -1);
    EXPECT_TRUE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput));
    Wait(2.2f);
    const THolder<CNewAreaUnlockPopupWindow> area = park->GetNewAreaPopup();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->GetMode(), 0);
    EXPECT_FALSE(area->GetLevelsList()->GetText().empty());
    // A click before a second has passed does nothing; one after closes it.
    ClickAt(OnScreen(area));
    EXPECT_TRUE(park->GetNewAreaPopup());
    Wait(1.0f);
    ClickAt(Core::Vector2(840, 525));
    Wait(0.2f);
    EXPECT_FALSE(park->GetNewAreaPopup());
    EXPECT_FALSE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput));

    // The next visit finds the obstacle gone.
    Screens().CloseAllScreens();
    GetTransitionWorker().ClearActions();
    OpenPark();
    EXPECT_FALSE(park->GetBoard()->GetScene()->FindObject("Obstacle_01"));
    EXPECT_FALSE(park->GetBoard()->GetScene()->FindObject("Obstacle_01_glow"));
}

TEST_F(ParkUpgradesPlayTest, TheCastlesFirstPartHangsACrestThatThePlayerChooses)
{
    Profile().coins = 100;
    Profile().shortLists[1][30] = -1;
    Profile().shortLists[5][3] = 1; // the castle's sign is up
    OpenPark();
    const auto crests = park->GetBoard()->FindStrategy("CastleCrests").Cast<CCastleCrestsStrategy>();
    ASSERT_TRUE(crests);
    EXPECT_FALSE(crests->IsShown());
    const auto castle = Upgrades()->GetControl("CastleUpgradePack1");
    ASSERT_TRUE(castle);
    const THolder<CParkObject> sign = castle->GetSign();
    ASSERT_TRUE(sign) << "the castle's sign";

    // The sign opens the castle panel; level 1 of the first part costs 10.
    ClickAt(OnScreen(sign));
    Wait(2.0f);
    const THolder<CParkCastleUpgradePanel> panel = park->GetCastleUpgradePanel();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->GetItems().size(), 15u);
    EXPECT_EQ(panel->GetFirstIndex(), 0);
    EXPECT_TRUE(panel->GetItems()[3]->IsInactive()) << "the second part is still locked";
    ClickAt(panel->GetItems()[0]->LocalToGlobal(Core::Vector2(0, 0)));
    Wait(0.5f);
    EXPECT_EQ(Profile().coins, 90.0f);
    EXPECT_TRUE(ParkUpgrades::IsApplied(L"CastleUpgradePack1_1"));
    EXPECT_EQ(ParkUpgrades::CastleUpgradeCount(), 1);
    EXPECT_FALSE(park->GetCastleUpgradePanel()) << "the first castle level closes the panel";

    // The crest hangs, half transparent until chosen; the chooser sets crest 3.
    ASSERT_TRUE(crests->IsShown());
    const THolder<CParkObject> crest = crests->GetCrestObject();
    EXPECT_EQ(crests->GetCrest()->GetOpacity(), 0.5f);
    Wait(2.0f);
    crest->AddChild(UiTest::CPad::Create(0, 0, 60, 60));
    ClickAt(OnScreen(crest));
    Wait(0.3f);
    const THolder<CCastleCrestsPopupWindow> chooser = park->GetCastleCrestsPopup();
    ASSERT_TRUE(chooser);
    ClickAt(chooser->GetCrestButton2()->LocalToGlobal(Core::Vector2(0, 0)));
    Wait(0.3f);
    EXPECT_FALSE(park->GetCastleCrestsPopup());
    EXPECT_EQ(Profile().castleCrestState, 3);
    EXPECT_EQ(crests->GetCrest()->GetOpacity(), 1.0f);
}

TEST_F(ParkUpgradesPlayTest, CompletingACastlePartOpensTheNextOneInThePanel)
{
    Profile().coins = 100;
    Profile().shortLists[1][30] = -1;
    Profile().shortLists[5][3] = 1;
    OpenPark();
    const auto castle = Upgrades()->GetControl("CastleUpgradePack1");
    ClickAt(OnScreen(castle->GetSign()));
    Wait(2.0f);
    const THolder<CParkCastleUpgradePanel> panel = park->GetCastleUpgradePanel();
    ASSERT_TRUE(panel);
    const auto& items = panel->GetItems();

    // Levels 2 and 3 first (level 1 alone would close the panel), then level 1 completes the part.
    ClickAt(items[1]->LocalToGlobal(Core::Vector2(0, 0)));
    ClickAt(items[2]->LocalToGlobal(Core::Vector2(0, 0)));
    EXPECT_TRUE(park->GetCastleUpgradePanel());
    EXPECT_TRUE(items[1]->IsInactive()) << "a bought level is checked off";
    ClickAt(items[1]->LocalToGlobal(Core::Vector2(0, 0)));
    EXPECT_EQ(Profile().coins, 50.0f) << "a bought level is not paid twice";
    ClickAt(items[0]->LocalToGlobal(Core::Vector2(0, 0)));
    EXPECT_EQ(Profile().coins, 40.0f);
    EXPECT_EQ(ParkUpgrades::CastleUpgradeCount(), 3);
    EXPECT_EQ(Profile().shortLists[1][31], -3) << "the next part is unlocked";
    EXPECT_FALSE(panel->IsFirstCastleUpgradeBought());

    // 1.5 s later the strip moves a page on and the next part's three levels open one by one.
    MoveTo(5, 5);
    Wait(1.0f); // the click itself took 0.2 s
    EXPECT_EQ(panel->GetFirstIndex(), 0);
    EXPECT_TRUE(items[3]->IsInactive());
    Wait(2.8f);
    EXPECT_EQ(panel->GetFirstIndex(), 3);
    for (std::size_t i = 3; i < 6; ++i) {
        EXPECT_FALSE(items[i]->IsInactive()) << i;
        EXPECT_TRUE(items[i]->IsEnabled()) << i;
    }
    EXPECT_TRUE(park->GetCastleUpgradePanel()) << "the panel stays open for the next part";

    // The next part's first level costs 40: affordable with 40, then nothing is left for the rest.
    ClickAt(items[3]->LocalToGlobal(Core::Vector2(0, 0)));
    EXPECT_EQ(Profile().coins, 0.0f);
    Hover(items[4]->LocalToGlobal(Core::Vector2(0, 0)));
    EXPECT_TRUE(panel->GetHint()) << "50 gold is more than nothing";
    ClickAt(items[4]->LocalToGlobal(Core::Vector2(0, 0)));
    EXPECT_EQ(Profile().coins, 0.0f);
    EXPECT_FALSE(ParkUpgrades::IsApplied(L"CastleUpgradePack2_2"));
}

} // namespace
