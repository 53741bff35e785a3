// The park's purchases on a real park screen (game set-up), played through the input manager: buying an
// attraction's upgrade from its panel (the map changes, the money counter counts down, a double click pays
// once, the purchase survives a restart), a purchase the player cannot afford, clearing an obstacle that
// opens a new area, and choosing the castle's crest once its first part is bought.

#include "tests/park/strategies/ParkBoardFixture.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/images/ImageHandles.h"
#include "anims/park/CastleUpgradeListButton.h"
#include "anims/park/EyeButton.h"
#include "anims/park/FollowTheodoreBtn.h"
#include "anims/park/MoneyCounterPanel.h"
#include "anims/park/NewDesignButtonButton.h"
#include "anims/park/ParkPlayButton.h"
#include "anims/park/ParkScreenUI.h"
#include "anims/park/UpgradeButtonHint.h"
#include "anims/park/UpgradeNameAnim.h"
#include "anims/menus/TutorClickToClose.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/story/CrestButton2.h"
#include "core3/Device.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/Xml/SceneCache.h"
#include "core3/Sprite.h"
#include "core3/TextTable.h"
#include "core3/TextureResource.h"
#include "core3/Transitions.h"
#include "core3/Video.h"
#include "app/profiles/ProfileRewards.h"
#include "park/ObstacleQueries.h"
#include "park/ParkUpgradeButton.h"
#include "park/ParkUpgradePanel.h"
#include "park/camera/ParkSceneStates.h"
#include "park/crests/CastleCrestsPopupWindow.h"
#include "park/crests/CastleCrestsStrategy.h"
#include "park/obstacles/NewAreaUnlockPopupWindow.h"
#include "park/obstacles/ObstaclesStrategy.h"
#include "park/obstacles/ParkObstaclePopupWindow.h"
#include "park/upgrades/ParkCastleUpgradePanel.h"
#include "park/upgrades/ParkUpgradeData.h"
#include "park/upgrades/UpgradeParkMapStrategy.h"
#include "screens/NetbookModeScreen.h"
#include "story/TutorShow.h"
#include "story/map/TutorialsStrategy.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

using namespace ParkTest;
namespace fs = std::filesystem;

// The fixture builds a small park in the global game database and the shared profile, and each
// test then adjusts the profile, opens the screen and drives it with pointer and time steps. Tests
// change the database, the profile and the map layers first and call OpenPark afterwards, because
// the park they then check is built from them. Clicks go through OnScreen for things that stand on
// the map and through plain LocalToGlobal for panels and interface buttons. Results are read back
// from the profile as well as from the screen. TearDown puts the shared globals back, so no test
// inherits another's purchases.
class ParkUpgradesPlayTest : public ParkTest::ParkPlayFixture {
protected:
    // Runs once, before the first test of the suite; the image handles compared later, such as the
    // check mark's texture, come from this catalogue.
    static void SetUpTestSuite() { InitImageCatalogue(); }

    // The base set-up runs first, then the profile and database are filled, and only then does the
    // map begin and receive its layers. A test changes these defaults in its own body, before it
    // opens the park.
    void SetUp() override
    {
        ParkTest::ParkPlayFixture::SetUp();
        Profile() = PlayerProfile();
        // Past the story's opening: no camera pan, no opening dialogues, the interface shown.
        Profile().wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2" };
        // Here -1 means that no obstacle is being cleared. It can't be 0, because 0 is the index
        // of the first obstacle. The crest state below uses -1 in the same way, for a crest not
        // yet chosen.
        Profile().obstacleBeingCleared = -1;
        Profile().castleCrestState = -1;
        // The lists get their full length up front because the tests index them directly: counters
        // 36 and 37 here, and events 19 and 29 in the next list.
        Profile().statisticCounters.assign(60, 0);
        Profile().achievementEventCounters.assign(60, 0);
        // One level per upgrade, indexed by the upgrade's id, so the length must exceed the
        // highest castle id, 34. A positive value is the level held; -1 marks a castle part that
        // is on offer but has no level bought.
        Profile().shortLists[1].assign(36, 0);
        // One flag per unlock entry, with entry 0 granted from the start. Tests also set index 3,
        // which puts up the castle's sign, and read index 9, the area behind the castle, so the
        // list needs its ten places.
        Profile().shortLists[5] = { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
        // Progress per obstacle, by index: 0 is untouched and 1000 is cleared and taken off the
        // map.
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
            // For a castle part this names the part that completing it unlocks: CastleUpgradePack1
            // names CastleUpgradePack2, and an empty string ends the chain.
            data.objectName = std::move(unlocks);
            data.pair2 = { false, 0, 100 };
            data.pair3 = { false, 0, -60 };
            return data;
        };
        g_gameDatabase.parkUpgrades = { upgrade(L"Carousel", 0, false, 100, ""),
            upgrade(L"CastleUpgradePack1", 30, true, 0, "CastleUpgradePack2"),
            upgrade(L"CastleUpgradePack2", 31, true, 0, "") };
        // One price per castle level, running on across the parts: levels 1 to 3 of the first part
        // cost 10, 20 and 30, those of the second 40, 50 and 60. The coin sums in the castle tests
        // rest on these figures.
        g_gameDatabase.castlePrices = { 10, 20, 30, 40, 50, 60 };
        // Each entry holds a name, the scene it opens and the ids of the upgrades it makes
        // available. The second one therefore opens FerrisWheel and puts castle part 30 on offer
        // when it is granted.
        g_gameDatabase.parkMap.unlocks = { { "Start", "", { 0 } }, { "East", "FerrisWheel", { 30 } } };
        AD::ObstacleData obstacle;
        // These numbers are one higher than the index in shortLists[5]: 1 asks for flag 0 before
        // the obstacle can be cleared, and 2 is the entry granted afterwards, seen as flag 1.
        obstacle.unlockEntries = { 1, 2 };
        // Two finished scenes clear the obstacle, which is why the tests type L twice before they
        // check it.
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

    // Undoes SetUp in the shared singletons as well as in the fixture, and the base class goes
    // last. The save folder is reset before the directory is deleted, so that nothing later writes
    // into a removed path.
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

    // Creates the screen, lets it run for 0.2 s so that its strategies and map objects exist, and
    // then gives the objects something to hit. Tests that measure time from the opening must count
    // those 0.2 s. The new screen replaces the one held in the fixture, so objects fetched from an
    // earlier park have to be fetched again.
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
        // The look of a level that isn't showing is detached, so going through the scene alone
        // would not find it. The looks are therefore taken from the upgrade controls, and only the
        // obstacles and their glows from the scene.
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

    // Gives the object a visual container if it has none, and a pad only if that container is
    // empty. Calling it again for the same object therefore adds nothing, and a picture that is
    // already there stays the only child.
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

    // The number on display, which runs behind Profile().coins while the counter is still
    // counting.
    int ShownGold() { return park->GetParkScreenUI()->GetMoneyCounterPanel()->GetShownGold(); }

    // One more map layer (a 10 x 10 picture at x, y of the map), before the park opens.
    static void Layer(const char* name, float x, float y)
    {
        Core::Xml::CLayerData data;
        data.name = name;
        data.posX = x;
        data.posY = y;
        data.layerwidth = 10;
        data.layerheight = 10;
        data.layer = 5;
        Core::Xml::CSceneCache::Instance().FindScene("Map").layers.push_back(data);
    }

    // An attraction with the carousel's price and no castle flag. It belongs to no unlock entry
    // until a test lists its id in one.
    static AD::ParkUpgradeData Attraction(const wchar_t* name, int id)
    {
        AD::ParkUpgradeData data;
        data.name = name;
        data.id = id;
        data.value = 100;
        data.pair3 = { false, 0, -60 };
        return data;
    }

    // Saves go to a fresh folder of their own, removed after the test.
    void SaveToTemporaryFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "md3-upgrades-XXXXXX").string();
        // mkdtemp replaces the six X characters in the string itself, hence the writable data()
        // pointer, and the string then holds the real path.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        saveFolder = pattern;
        CProfileManager::Instance().SetSaveFolder(saveFolder.wstring() + L"/");
    }

    // Closes the screens and drops the queued transitions before it builds a new park, so that no
    // action of the old screen runs into the new one. The profile stays as it is in memory; a test
    // of saving has to call LoadSettings itself.
    void Reopen()
    {
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        OpenPark();
    }

    // Holds the screen that the helpers work on. They use it without a check, so OpenPark or
    // Reopen must come first.
    THolder<CParkScreen> park;
    // Stays empty in tests that save nowhere special, and TearDown then has nothing to delete.
    fs::path saveFolder;
};

TEST_F(ParkUpgradesPlayTest, BuyingAnUpgradeChangesTheMapPaysOnceAndSurvivesARestart)
{
    // Level 2 costs 50, so 120 leaves 70. A second charge would leave 20, which is how the double
    // click would show up.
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
    // FindUpgradeObject takes a level, counted from 1, while GetUpgradeObjects is a list counted
    // from 0; index 1 is therefore the look of level 2.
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
    int checkMarks = 0;
    for (const THolder<Core::CComponent>& child : buttons[0]->GetChildren()) {
        const THolder<Core::CSprite> mark = child.Cast<Core::CSprite>();
        if (!mark || mark->GetTexture() != Anims::Images::Img_UpgradeScreen_ConfirmCheckMark_png())
            continue;
        ++checkMarks;
        EXPECT_EQ(mark->GetDepth(), buttons[0]->GetDepth() + 10) << "drawn over its button, not under the map";
    }
    EXPECT_EQ(checkMarks, 1);
    // The label shows the next level's price, not the attraction's own value of 100.
    EXPECT_EQ(panel->GetPriceLabel()->GetText(), L"50");
    // Each button carries the icon of its look, named "icon".
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const THolder<Core::CContainer> icon = buttons[i]->FindChild(L"icon").Cast<Core::CContainer>();
        ASSERT_TRUE(icon) << "button " << i << " has no child named icon";
        EXPECT_EQ(icon->GetAnimationName(), L"Carousel_" + std::to_wstring(i + 1));
        EXPECT_FLOAT_EQ(icon->GetScale().x, 0.81f);
    }

    // Hovering level 2 previews it on the map; leaving to nowhere restores level 1.
    const Core::Vector2 level2Button = buttons[1]->LocalToGlobal(Core::Vector2(0, 0));
    // The preview changes the level the control shows, not the one the profile holds. GetLevel is
    // therefore no proof of a purchase, and the checks after the click read the profile too.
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
    // Counts the purchase itself, so it would reach 2 if the second click had bought again.
    EXPECT_EQ(Profile().statisticCounters[36], 1);

    // The counter counts down over a second.
    const int midway = ShownGold();
    EXPECT_LT(midway, 120);
    Wait(1.2f);
    EXPECT_EQ(ShownGold(), 70);

    // Restart: the profile comes back from "Setting" as the purchase left it.
    Screens().CloseAllScreens();
    GetTransitionWorker().ClearActions();
    // Spoils the values in memory first. Without this the checks after LoadSettings would pass
    // even if nothing had been read back.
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

TEST_F(ParkUpgradesPlayTest, AnUpgradePanelPointsItsTutorialAtItselfUntilThePlayerHasSeenIt)
{
    Profile().shortLists[1][0] = 1;
    for (const bool seen : { false, true }) {
        SCOPED_TRACE(seen ? "seen before" : "not seen yet");
        Profile().showTutorials = true;
        // Assigned anew in each pass, so that whatever the first pass added to the set can't make
        // the second one pass. Number 121 is the panel's own tutorial.
        Profile().shownTutorials = { 1, 20, 110 }; // the map's first steps are done
        if (seen)
            Profile().shownTutorials.insert(121);
        Reopen();
        const THolder<CParkUpgradePanel> panel = OpenCarouselPanel();
        ASSERT_TRUE(panel);
        const THolder<CTutorialsStrategy> tutorials
            = park->GetBoard()->FindStrategy("Tutorials").Cast<CTutorialsStrategy>();
        ASSERT_TRUE(tutorials);
        Wait(0.5f);
        EXPECT_EQ(tutorials->GetOverlay()->IsCurrent(121), !seen) << "the panel's tutorial";
        if (!seen) {
            // It points at the panel: the panel's place from the screen's centre, 80 higher.
            const Core::Vector2 place = tutorials->GetOverlay()->GetPlace(121);
            EXPECT_FLOAT_EQ(place.x, panel->GetPosition().x - 840.0f);
            // The 605 is the 525 of the screen's middle plus the 80 by which the tutorial stands
            // higher.
            EXPECT_FLOAT_EQ(place.y, panel->GetPosition().y - 605.0f);
        }
        // Closing the panel takes its tutorial away.
        ClickAt(Core::Vector2(100, 100));
        Wait(0.5f);
        ASSERT_FALSE(park->GetUpgradePanel());
        EXPECT_FALSE(tutorials->GetOverlay()->IsCurrent(121));
    }
}

// The tutorial over the panel takes the click on its scroll for itself: the panel beneath stays open,
// and the next click outside it closes it as before.
TEST_F(ParkUpgradesPlayTest, ClickingThePanelsTutorialAwayLeavesThePanelOpen)
{
    Profile().shortLists[1][0] = 1;
    Profile().showTutorials = true;
    Profile().shownTutorials = { 1, 20, 110 };
    OpenPark();
    const THolder<CParkUpgradePanel> panel = OpenCarouselPanel();
    ASSERT_TRUE(panel);
    const THolder<CTutorShow> overlay
        = park->GetBoard()->FindStrategy("Tutorials").Cast<CTutorialsStrategy>()->GetOverlay();
    // The tutorial must be fully up, not merely current, before its scroll is asked for a
    // position; the two assertions below make sure of both.
    Wait(0.6f);
    ASSERT_TRUE(overlay->IsCurrent(121));
    ASSERT_TRUE(overlay->IsShown());
    const Core::Vector2 close = overlay->GetScroll()->GetClickToClose()->LocalToGlobal(Core::Vector2(0, 0));
    // These two assertions fix what the click proves: the point is covered by the scroll and lies
    // outside the panel. Without the scroll the same click would close the panel, so a panel that
    // stays open shows that the tutorial took the click.
    ASSERT_TRUE(overlay->IsClickBlocked(close)) << "the point lies on the scroll, off its OpenAll button";
    ASSERT_FALSE(panel->HitTest(close)) << "the point lies outside the panel";

    ClickAt(close);
    Wait(0.6f);
    EXPECT_FALSE(overlay->IsCurrent(121)) << "the click did not take the tutorial away";
    EXPECT_EQ(park->GetUpgradePanel(), panel) << "the tutorial's click closed the panel beneath";
    EXPECT_FALSE(panel->IsClosing());

    ClickAt(Core::Vector2(100, 100));
    Wait(0.5f);
    EXPECT_FALSE(park->GetUpgradePanel()) << "a click outside no longer closes the panel";
}

TEST_F(ParkUpgradesPlayTest, AnUnaffordableLevelShowsTheHintAndBuysNothing)
{
    // With 30 gold even level 2, at 50, is out of reach, so the price label turns red before any
    // button is touched.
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
    // The hint is a child of the button under the pointer, so it belongs to level 3 and not to the
    // panel as a whole.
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
    // The hover had put a preview on the map; closing the panel must bring back the level in the
    // profile.
    EXPECT_EQ(Upgrades()->GetControl("Carousel")->GetLevel(), 1);
}

TEST_F(ParkUpgradesPlayTest, TheLevelBoughtStaysUnclickableWhenThePanelStopsWaitingForTheTrain)
{
    Profile().coins = 120;
    Profile().shortLists[1][0] = 1;
    OpenPark();
    const THolder<CParkUpgradePanel> panel = OpenCarouselPanel();
    ASSERT_TRUE(panel);
    const auto buttons = panel->GetLevelButtons();
    // The tour train drives to its depot and arrives: the rail road locks the panel, then frees it.
    panel->SetWaitingForTrain(true);
    EXPECT_FALSE(buttons[1]->IsEnabled());
    // Freeing the panel must not simply enable all the buttons, because the bought level is
    // disabled for a reason of its own. Buttons 1 and 0 are checked together to tell the two
    // causes apart.
    panel->SetWaitingForTrain(false);
    EXPECT_TRUE(buttons[1]->IsEnabled());
    EXPECT_FALSE(buttons[0]->IsEnabled()) << "the level bought keeps its check mark and stays disabled";

    ClickAt(buttons[0]->LocalToGlobal(Core::Vector2(0, 0)));
    Wait(0.5f);
    EXPECT_EQ(Profile().coins, 120.0f);
    // The coins alone would not reveal a purchase that cost nothing, so the purchase and
    // achievement counters have to stay at 0 as well.
    EXPECT_EQ(Profile().statisticCounters[36], 0);
    EXPECT_EQ(Profile().statisticCounters[37], 0);
    EXPECT_EQ(Profile().achievementEventCounters[19], 0);
    EXPECT_TRUE(park->GetUpgradePanel()) << "nothing bought, the panel stays";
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
    // The clearing is settled while the park opens: the progress jumps to 1000 and the obstacle in
    // progress is released. Map input stays blocked from here until the pop-up is closed.
    EXPECT_EQ(Profile().shortLists[6][0], 1000);
    EXPECT_EQ(Profile().obstacleBeingCleared, -1);
    EXPECT_TRUE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput));
    // With the 0.2 s that OpenPark took, this passes the 2 s mark and still leaves the pop-up less
    // than a second old, which the early click below depends on.
    Wait(2.2f);
    const THolder<CNewAreaUnlockPopupWindow> area = park->GetNewAreaPopup();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->GetMode(), 0);
    EXPECT_EQ(area->GetLevelsList()->GetText(), Core::GetTextByKey(L"FerrisWheel", L"SCENES"));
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
    // The objects are looked up in the newly built scene, which shows that the cleared state in
    // the profile keeps them off the map.
    EXPECT_FALSE(park->GetBoard()->GetScene()->FindObject("Obstacle_01"));
    EXPECT_FALSE(park->GetBoard()->GetScene()->FindObject("Obstacle_01_glow"));
}

// The new area's scene was open from the start: the pop-up still names it, beside the
// castle's part that the area brings, and the scene is not opened again.
TEST_F(ParkUpgradesPlayTest, ANewAreaNamesItsScenesAlsoOneThatWasOpenBefore)
{
    UnlockScene(L"FerrisWheel");
    Profile().sceneTable[L"FerrisWheel"].IsNew = false;
    // Read after UnlockScene, so the scene opened by hand is already in the figure and any later
    // rise comes from the new area.
    const int32_t unlocked = Profile().statistics.values[32]; // the scenes unlocked
    OpenPark();
    const auto obstacles = park->GetBoard()->FindStrategy("Obstacles").Cast<CObstaclesStrategy>();
    Hover(OnScreen(obstacles->GetObstacles().front()));
    ASSERT_TRUE(obstacles->GetPopup());
    ClickAt(OnScreen(obstacles->GetPopup()->GetButtonMask()));
    Tick({ UiTest::Text('L') });
    Tick({ UiTest::Text('L') });
    ASSERT_TRUE(IsObstacleCleared(0));
    Reopen();
    Wait(2.2f);
    const THolder<CNewAreaUnlockPopupWindow> area = park->GetNewAreaPopup();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->GetLevelsList()->GetText(), Core::GetTextByKey(L"FerrisWheel", L"SCENES"));
    EXPECT_EQ(Profile().statistics.values[32], unlocked) << "the open scene was opened again";
    EXPECT_EQ(area->GetUpgradesList()->GetText(), Core::GetTextByKey(L"CastleUpgradePack1", L"UPGRADES"));
}

TEST_F(ParkUpgradesPlayTest, TheCastlesFirstPartHangsACrestThatThePlayerChooses)
{
    Profile().coins = 100;
    // The part is on offer through its -1 without an obstacle having been cleared, which spares
    // the test that whole path.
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
    // Five parts of three levels each. An item's index is three times the part, counted from 0,
    // plus the level less one, so index 3 is level 1 of the second part.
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
    // The crest state is still -1 at this point. Once the chooser stores 3, the opacity goes to 1.
    EXPECT_EQ(crests->GetCrest()->GetOpacity(), 0.5f);
    Wait(2.0f);
    // OpenPark gave out its pads before the crest was hung, so the crest needs one here to be
    // clickable.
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
    // Level 1 was the third purchase here, not the first, so the rule that closes the panel after
    // the first castle level must not apply.
    EXPECT_FALSE(panel->IsFirstCastleUpgradeBought());

    // 1.5 s later the strip moves a page on and the next part's three levels open one by one.
    MoveTo(5, 5);
    // The click and this wait make 1.2 s, just short of the 1.5 s at which the strip moves, so
    // nothing may have changed yet. The next wait brings the total to 4 s, after the move and the
    // three openings.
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

TEST_F(ParkUpgradesPlayTest, ClosingTheCastlePanelLateInTheGameChecksEveryPuzzleSolvedToItsLastLevel)
{
    // Minigame types 0 to 19 (1 and 14 never count), each at its last level, 15.
    for (int type = 0; type < 20; ++type)
        g_gameDatabase.minigameLevels.miniGameEntries.push_back({ L"Game" + std::to_wstring(type), type, {} });
    // Puts the profile into the state where every counted puzzle is finished: level 15 reached and
    // a result stored under a key such as Game7_15. Types 1 and 14 stay at 2 with no result, so
    // the test fails if they are ever counted.
    const auto solveAll = [] {
        Profile().values58.assign(20, 15);
        Profile().values58[1] = Profile().values58[14] = 2;
        for (int type = 0; type < 20; ++type)
            if (type != 1 && type != 14)
                Profile().puzzleLevelStates[L"Game" + std::to_wstring(type) + L"_15"].levelKey = L"solved";
    };
    // Each case starts from everything solved and breaks one condition. The marker is expected to
    // become -1 when all is done and 0 when a puzzle is still open. With only 5 castle levels the
    // check doesn't run, and the 7 set beforehand remains.
    const struct {
        const char* name;
        int castleLevels;
        std::function<void()> puzzles;
        int marker;
        bool reminder;
    } cases[] = {
        { "every puzzle solved", 6, solveAll, -1, false },
        { "one level short", 6, [&] { solveAll(); Profile().values58[19] = 14; }, 0, true },
        { "the last level's result missing", 6, [&] { solveAll(); Profile().puzzleLevelStates.erase(L"Game7_15"); }, 0, true },
        { "early in the castle", 5, solveAll, 7, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Profile().puzzleLevelStates.clear();
        Profile().shownTutorials.clear();
        Profile().showTutorials = true;
        Profile().shortLists[1][30] = -1;
        Profile().shortLists[5][3] = 1; // the castle's sign is up
        // A value the closing panel would not write by itself in these cases, so an untouched
        // marker can be told from one set to 0 or -1.
        Profile().value74 = 7;
        // The function returns a reference, so the count can be set directly, without buying
        // levels.
        ParkUpgrades::CastleUpgradeCount() = c.castleLevels;
        c.puzzles();
        Reopen();
        ClickAt(OnScreen(Upgrades()->GetControl("CastleUpgradePack1")->GetSign()));
        Wait(2.0f);
        ASSERT_TRUE(park->GetCastleUpgradePanel());
        ClickAt(Core::Vector2(100, 100));
        Wait(0.5f);
        ASSERT_FALSE(park->GetCastleUpgradePanel()) << "a click outside closes it";
        EXPECT_EQ(Profile().value74, c.marker) << "the pending-reward marker";
        // Number 119 is marked as seen only in the case that ends with -1; in the others the
        // puzzles' tutorial may still come.
        EXPECT_EQ(Profile().shownTutorials.contains(119), c.marker == -1) << "done with the puzzles' tutorial";
        CTutorialsStrategy* tutorials = nullptr;
        for (const auto& strategy : park->GetBoard()->GetStrategies())
            if (auto* found = dynamic_cast<CTutorialsStrategy*>(strategy.Get()))
                tutorials = found;
        ASSERT_TRUE(tutorials);
        Wait(1.0f);
        EXPECT_EQ(tutorials->GetOverlay()->IsCurrent(119), c.reminder) << "the puzzles' tutorial";
    }
}

TEST_F(ParkUpgradesPlayTest, TheObstaclePopupSaysWhyItCannotStartAndCountsDotsOverTheObstacleBeingCleared)
{
    AD::ObstacleData second = g_gameDatabase.parkMap.obstacles.front();
    second.name = "O2";
    // The second obstacle is there so that index 1, used by the case of another one in progress,
    // names a real entry. The pointer still goes to the first.
    g_gameDatabase.parkMap.obstacles.push_back(second);
    struct Case {
        // The fields are inputs except for the text. The value of busy is the index of the
        // obstacle being cleared: -1 for none, 0 for the one under the pointer and 1 for the
        // other.
        const char* what;
        bool open, needsGloves, hasGloves;
        int busy;
        const wchar_t* text; // shown instead of the button; none: the button is offered
    };
    const Case cases[] = {
        { "free", true, false, false, -1, nullptr },
        { "gloves at hand", true, true, true, -1, nullptr },
        { "gloves missing", true, true, false, -1, L"UI.NeedGlovesForObstacle" },
        { "another obstacle in progress", true, false, false, 1, L"UI.TheoBusy" },
        { "this obstacle in progress", true, false, false, 0, L"UI.ClearingObstacle" },
        { "not open yet", false, false, false, -1, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_gameDatabase.parkMap.obstacles[0].needsGloves = c.needsGloves;
        Profile().hasGloves = c.hasGloves;
        Profile().obstacleBeingCleared = c.busy;
        Profile().shortLists[5][0] = c.open ? 1 : 0; // the first of the obstacle's unlock entries
        Reopen();
        const auto obstacles = park->GetBoard()->FindStrategy("Obstacles").Cast<CObstaclesStrategy>();
        Hover(OnScreen(obstacles->GetObstacles().front()));
        if (!c.open) {
            // A pop-up that was never created and one that is hidden are both accepted for an
            // obstacle that isn't open.
            EXPECT_FALSE(obstacles->GetPopup() && obstacles->GetPopup()->IsVisible());
            EXPECT_FALSE(obstacles->GetGlows().front()->IsVisible());
            continue;
        }
        const THolder<CParkObstaclePopupWindow> popup = obstacles->GetPopup();
        ASSERT_TRUE(popup && popup->IsVisible());
        const auto button = popup->GetClearButton();
        const auto text = popup->GetClearingText();
        EXPECT_EQ(button->IsVisible(), c.text == nullptr);
        EXPECT_EQ(text->IsVisible(), c.text != nullptr);
        if (!c.text) {
            EXPECT_EQ(button->GetLabel()->GetText(), Core::GetText(L"UI.ClearObstacle"));
        } else {
            EXPECT_EQ(text->GetText(), Core::GetText(c.text));
        }

        if (c.busy == 0) {
            // Over the obstacle in progress the text counts 0 to 3 dots, one more every half second.
            const std::wstring base = Core::GetText(L"UI.ClearingObstacle");
            // Equal texts in a row are folded into one run with its number of frames, so the order
            // of the texts and their duration can be checked separately.
            std::vector<std::pair<std::wstring, int>> runs; // text, frames shown
            // At 50 frames a second 120 frames are 2.4 s. Four runs of about 26 frames take 104,
            // which leaves enough to see the fifth begin again without dots.
            for (int frame = 0; frame < 120; ++frame) {
                Tick();
                if (runs.empty() || runs.back().first != text->GetText())
                    runs.emplace_back(text->GetText(), 0);
                ++runs.back().second;
            }
            ASSERT_GE(runs.size(), 5u);
            for (std::size_t i = 0; i < 5; ++i)
                EXPECT_EQ(runs[i].first, base + std::wstring(i % 4, L'.')) << i;
            // The first run is left out because part of it had passed before the counting began,
            // and the fifth because the loop ends inside it.
            for (std::size_t i = 1; i < 4; ++i)
                EXPECT_NEAR(runs[i].second, 26, 1) << "half a second at 50 frames a second";
        }
        // Where the button stands a click starts the clearing only when the button is offered.
        ClickAt(OnScreen(popup->GetButtonMask()));
        // A blocked obstacle must leave the profile at the value it came with, be it -1, 0 or 1;
        // an offered one must store index 0.
        EXPECT_EQ(Profile().obstacleBeingCleared, c.text ? c.busy : 0);
        EXPECT_EQ(popup->IsVisible(), c.text != nullptr);
    }
}

TEST_F(ParkUpgradesPlayTest, DesignModeFadesInTheSignsOfBoughtAttractionsOnlyAndFadesThemOutAgain)
{
    // Swing gets level 1 in the profile as the carousel does, but no granted entry lists its id 1.
    // It therefore counts as not bought: a level alone is not enough.
    g_gameDatabase.parkUpgrades.push_back(Attraction(L"Swing", 1)); // in no granted unlock entry
    Layer("place_Swing_1", 2795, 1495);
    Profile().shortLists[1][0] = 1;
    Profile().shortLists[1][1] = 1;
    OpenPark();
    const THolder<CParkObject> carousel = Upgrades()->GetControl("Carousel")->GetSign();
    const THolder<CParkObject> swing = Upgrades()->GetControl("Swing")->GetSign();
    ASSERT_TRUE(carousel && swing);
    ASSERT_FALSE(Upgrades()->GetControl("Swing")->IsBought());
    EXPECT_FALSE(carousel->IsVisible()) << "an attraction's sign waits for design mode";
    EXPECT_FALSE(swing->IsVisible());

    const auto design = park->GetParkScreenUI()->GetParkDesignBtn();
    const Core::Vector2 button = design->LocalToGlobal(Core::Vector2(0, 0));
    ClickAt(button);
    EXPECT_TRUE(carousel->IsVisible());
    EXPECT_GT(carousel->GetOpacity(), 0.0f);
    // The click takes about 0.2 s of the 0.3 s fade, so the opacity is caught on its way. A slower
    // click helper would break this check and the one on the fade out below.
    EXPECT_LT(carousel->GetOpacity(), 1.0f) << "it fades in over 0.3 s";
    Wait(0.3f);
    EXPECT_EQ(carousel->GetOpacity(), 1.0f);
    EXPECT_FALSE(swing->IsVisible()) << "the sign of an attraction not bought never shows";
    EXPECT_EQ(swing->GetOpacity(), 0.0f);

    // Off and at once on again: the fade out is dropped before its end and the sign stays.
    ClickAt(button);
    EXPECT_LT(carousel->GetOpacity(), 1.0f);
    // The pointer still rests on the button, and a bare press and release come before the 0.3 s
    // fade out has ended. A full ClickAt could take too long for that.
    Tick({ UiTest::Press() });
    Tick({ UiTest::Release() });
    Wait(0.5f);
    EXPECT_TRUE(carousel->IsVisible());
    EXPECT_EQ(carousel->GetOpacity(), 1.0f);

    // Off: hidden once faded out.
    ClickAt(button);
    // The sign has to stay visible while it fades; hiding it at once would cut the fade off.
    EXPECT_TRUE(carousel->IsVisible());
    Wait(0.3f);
    EXPECT_FALSE(carousel->IsVisible());
    EXPECT_EQ(carousel->GetOpacity(), 0.0f);
}

TEST_F(ParkUpgradesPlayTest, ABoughtAttractionShowsItsNameBesideThePointerUntilThePointerLeaves)
{
    Profile().shortLists[1][0] = 1;
    OpenPark();
    const auto control = Upgrades()->GetControl("Carousel");
    const THolder<CParkObject> shown = control->FindUpgradeObject(1)->GetParkObject();
    const Core::Vector2 at = OnScreen(shown);
    Hover(at);
    const THolder<Anims::CUpgradeNameAnim> marker = control->GetHoverMarker();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->GetParent(), THolder<Core::CContainer>(shown));
    EXPECT_EQ(marker->GetText()->GetText(), Core::GetTextByKey(L"Carousel", L"Upgrades"));
    // The marker is created by the hover but placed and shown by the next move, so it never
    // flashes at a wrong spot.
    EXPECT_EQ(marker->GetOpacity(), 0.0f) << "shown with the pointer's first move";

    const Core::Vector2 before = marker->LocalToGlobal(Core::Vector2(0, 0));
    Hover(Core::Vector2(at.x + 10, at.y + 5));
    const Core::Vector2 after = marker->LocalToGlobal(Core::Vector2(0, 0));
    EXPECT_NEAR(after.x - before.x, 10.0f, 0.5f) << "it follows the pointer";
    EXPECT_NEAR(after.y - before.y, 5.0f, 0.5f);
    EXPECT_EQ(control->GetHoverMarker(), marker) << "one marker, moved";
    EXPECT_EQ(marker->GetOpacity(), 1.0f);

    // Off and back within a tenth of a second keeps the marker; off for longer takes it away.
    MoveTo(100, 100);
    // Two steps are only a few hundredths of a second, under the tenth after which the marker
    // goes. The 0.2 s after the return then shows that the removal was called off and not just
    // late.
    Tick();
    Tick();
    EXPECT_TRUE(control->GetHoverMarker());
    Hover(at);
    Wait(0.2f);
    EXPECT_EQ(control->GetHoverMarker(), marker);
    MoveTo(100, 100);
    Wait(0.2f);
    EXPECT_FALSE(control->GetHoverMarker());
    // The test's own holder keeps the marker alive, so it can be seen that it was taken off the
    // attraction and not only forgotten by the control.
    EXPECT_FALSE(marker->GetParent());
}

namespace {

// What the application does with the netbook question's answer: a click on it switches to netbook mode.
struct NetbookAnswer : Core::CRefCount {
    void OnClosed(THolder<Core::UI::CControlBase> closed)
    {
        const auto question = closed.Cast<Core::UI::CDialogScreen<Core::UI::DialogResult>>();
        if (question && question->m_result == Core::UI::DialogResult::Yes)
            CProfileManager::Instance().GetCurrentProfile().netbookMode = true;
    }
};

} // namespace

TEST_F(ParkUpgradesPlayTest, SwitchingToNetbookModeReplacesAnAttractionsClipByItsStill)
{
    Profile().shortLists[1][0] = 2;
    // The part of the name after _video_ is the clip, and the still is looked up from it:
    // CarouselSpin gives Images/Videos/CarouselSpin_static.png.
    Layer("place_Carousel_2_video_CarouselSpin", 2395, 1495);
    OpenPark();
    const auto control = Upgrades()->GetControl("Carousel");
    THolder<CParkUpgradeObject> spinning;
    for (const auto& object : control->GetUpgradeObjects())
        if (object->GetParkObject()->GetObjectName() == "place_Carousel_2_video_CarouselSpin")
            spinning = object;
    ASSERT_TRUE(spinning);
    ASSERT_TRUE(spinning->GetVideo());
    EXPECT_FALSE(spinning->GetStill());

    // The delegate is built from the plain pointer, so this holder has to outlive each question
    // that is asked.
    const THolder<NetbookAnswer> application(new NetbookAnswer());
    // Opens the question over the park as the application does when the game runs too slowly.
    const auto ask = [&] {
        const THolder<Core::UI::CScreenBase> question
            = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CNetbookModeScreen>(), THolder<Core::UI::CScreenBase>(park));
        question->SetName(L"NotebookConfirm");
        question->SetPosition(840, 525);
        // Added ahead of the park's own handler: the mode has to be set by the time the park
        // reacts to the same closing, or it would rebuild its looks for the old one.
        question->GetClosedEvent().Add(Core::CMethodDelegate1<NetbookAnswer, void, THolder<Core::UI::CControlBase>>::Create(
            application.Get(), &NetbookAnswer::OnClosed));
        question->GetClosedEvent().Add(Core::CMethodDelegate1<Core::UI::CScreenBase, void, THolder<Core::UI::CControlBase>>::Create(
            park.Get(), &Core::UI::CScreenBase::OnChildScreenClosed));
        question->SetDepth(2000000);
        GetTransitionWorker().QueueTransition(
            THolder<Core::UI::CScreenBase>(park), question, CRubberEffect::Create(false, true, 0.2f, true), false, false);
        Wait(0.4f);
        return question;
    };

    // A click on the question: the clip makes way for its still, of the same place and size.
    ask();
    ClickAt(Core::Vector2(840, 525));
    ASSERT_TRUE(Profile().netbookMode);
    EXPECT_FALSE(spinning->GetVideo());
    const THolder<Core::CSprite> still = spinning->GetStill();
    ASSERT_TRUE(still);
    EXPECT_EQ(still->GetParent(), THolder<Core::CContainer>(spinning->GetParkObject()));
    ASSERT_TRUE(still->GetTexture());
    EXPECT_EQ(still->GetTexture()->GetSheetName(), "Images/Videos/CarouselSpin_static.png");

    // The same answer again changes nothing; a question closed otherwise rebuilds the looks once more,
    // and the still is replaced, not stacked.
    ask();
    ClickAt(Core::Vector2(840, 525));
    // Compares the object itself, not just its presence, so a rebuild that put up an identical
    // picture would be noticed.
    EXPECT_EQ(spinning->GetStill(), still);
    // Closes the question without an answer. The mode remains on from before, so the rebuild
    // yields a still again, but a new one.
    ask()->Remove(false);
    Wait(0.1f);
    ASSERT_TRUE(spinning->GetStill());
    EXPECT_NE(spinning->GetStill(), still);
    EXPECT_FALSE(still->GetParent());
    // Counts the sprites on the map object, since an old still left under the new one would not
    // show in GetStill.
    std::size_t stills = 0;
    for (const auto& child : spinning->GetParkObject()->GetChildren())
        stills += child.Cast<Core::CSprite>() ? 1 : 0;
    EXPECT_EQ(stills, 1u);
}

TEST_F(ParkUpgradesPlayTest, TheCastlesFifthPartClosesThePanelAndItsAreaPartShowsTheNewArea)
{
    Profile().coins = 1000;
    Profile().shortLists[5][3] = 1; // the castle's sign is up
    Profile().shortLists[1][30] = 3;
    Profile().shortLists[1][31] = -1;
    Profile().wordLists[5] = { L"CastleUpgradePack1_1", L"CastleUpgradePack1_2", L"CastleUpgradePack1_3" };
    // Three levels are recorded as bought and the count is set to 4 by hand, so that the next
    // purchase is the castle's fifth whichever level it is.
    ParkUpgrades::CastleUpgradeCount() = 4;
    // The area behind the castle is entry 9, so the list has to grow to ten; the entries in
    // between stay empty.
    g_gameDatabase.parkMap.unlocks.resize(10);
    g_gameDatabase.parkMap.unlocks[9] = { "Castle area", "Lighthouse", {} };
    // Has to come before the panel closes, because that close does the saving and the test never
    // saves by itself.
    SaveToTemporaryFolder();
    OpenPark();
    ClickAt(OnScreen(Upgrades()->GetControl("CastleUpgradePack1")->GetSign()));
    Wait(2.0f);
    const THolder<CParkCastleUpgradePanel> panel = park->GetCastleUpgradePanel();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->GetFirstIndex(), 3) << "the strip starts at the part on offer";

    // The second part's last level is the castle's fifth: the panel closes at once for the story,
    // the area behind the castle opens and a second later the new-area pop-up says so.
    ClickAt(panel->GetItems()[5]->LocalToGlobal(Core::Vector2(0, 0)));
    EXPECT_EQ(ParkUpgrades::CastleUpgradeCount(), 5);
    EXPECT_EQ(Profile().coins, 940.0f);
    EXPECT_EQ(Profile().shortLists[5][9], 1);
    EXPECT_TRUE(Profile().sceneTable[L"Lighthouse"].IsOpened);
    // Early enough that the panel has gone while the pop-up hasn't come yet; the next second
    // brings it up.
    Wait(0.1f);
    EXPECT_FALSE(park->GetCastleUpgradePanel());
    EXPECT_FALSE(park->GetNewAreaPopup());
    Wait(1.0f);
    const THolder<CNewAreaUnlockPopupWindow> area = park->GetNewAreaPopup();
    ASSERT_TRUE(area);
    // The mode tells the two kinds of new area apart: 0 after an obstacle, -1 after the castle.
    EXPECT_EQ(area->GetMode(), -1);
    EXPECT_NE(area->GetLevelsList()->GetText().find(Core::GetTextByKey(L"Lighthouse", L"SCENES")), std::wstring::npos);

    // The panel's close saved the purchase: a restart finds the part, the count, the area and the money.
    Screens().CloseAllScreens();
    GetTransitionWorker().ClearActions();
    // Lets go of the closed park before the profile is replaced. The fresh profile knows nothing
    // of the purchase, so what the checks find can only come from the saved file.
    park = {};
    Profile() = PlayerProfile();
    CProfileManager::Instance().LoadSettings();
    EXPECT_EQ(Profile().coins, 940.0f);
    EXPECT_EQ(ParkUpgrades::CastleUpgradeCount(), 5);
    EXPECT_TRUE(ParkUpgrades::IsApplied(L"CastleUpgradePack2_3"));
    EXPECT_EQ(Profile().shortLists[5][9], 1);
    EXPECT_TRUE(Profile().sceneTable[L"Lighthouse"].IsOpened);
}

TEST_F(ParkUpgradesPlayTest, AfterTwoWinsPlayPointsAtAnObstacleThePlayerMayClearOrEndsTheHintsForGood)
{
    struct Case {
        const char* what;
        int16_t granted, progress;
        // The number of wins expected after the click on Play, starting from 2.
        int winsAfter; // 0: the hint shows; -1: no obstacle to show, hints end
    };
    const Case cases[] = {
        { "open and not cleared", 1, 0, 0 },
        { "not open yet", 0, 0, -1 },
        { "cleared", 1, 1000, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile().shortLists[5][0] = c.granted;
        Profile().shortLists[6][0] = c.progress;
        // Number 120 in this set ends the hints for good, so it has to be cleared or a case that
        // ended them would decide the next one.
        Profile().numberSet.clear();
        auto& stage = Profile().namedNumbers["StoryStage"];
        // The entry may have just been created by the lookup, so its name is filled in as well as
        // its value.
        stage.name = "StoryStage";
        stage.value = 4;
        ParkScenes::SetHintWins(Profile(), 2);
        Reopen();
        Wait(1.0f); // Play waits for the story's first check
        ASSERT_TRUE(park->GetParkScreenUI()->GetPlayButton()->IsEnabled());
        ClickAt(park->GetParkScreenUI()->GetPlayButton()->LocalToGlobal(Core::Vector2(0, 0)));
        EXPECT_EQ(ParkScenes::GetHintWins(Profile()), c.winsAfter);
        EXPECT_EQ(Profile().numberSet.count(120), c.winsAfter < 0 ? 1u : 0u);
    }
}

TEST_F(ParkUpgradesPlayTest, AMinuteOfFollowingTheWalkerCountsItsAchievementEventOnce)
{
    OpenPark();
    ClickAt(park->GetParkScreenUI()->GetFollowTheoBtn()->LocalToGlobal(Core::Vector2(0, 0)));
    // Large steps keep the test short: 116 of 0.5 s make 58 s, just under the minute, and six more
    // reach 61 s. The last 130 add 65 s, enough for a second minute to count if it could.
    for (int i = 0; i < 116; ++i)
        Tick({}, 0.5f);
    EXPECT_EQ(Profile().achievementEventCounters[29], 0);
    for (int i = 0; i < 6; ++i)
        Tick({}, 0.5f);
    EXPECT_EQ(Profile().achievementEventCounters[29], 1);
    for (int i = 0; i < 130; ++i)
        Tick({}, 0.5f);
    EXPECT_EQ(Profile().achievementEventCounters[29], 1) << "once while the park is open";
}

TEST_F(ParkUpgradesPlayTest, AnAttractionsSignOpensItsPanelAndStaysUnlessALevelIsBought)
{
    Profile().coins = 120;
    Profile().shortLists[1][0] = 1;
    OpenPark();
    const THolder<CParkObject> sign = Upgrades()->GetControl("Carousel")->GetSign();
    ASSERT_TRUE(sign);
    // Design mode is needed because the sign is hidden without it; the wait covers its 0.3 s fade.
    ClickAt(park->GetParkScreenUI()->GetParkDesignBtn()->LocalToGlobal(Core::Vector2(0, 0)));
    Wait(0.4f);
    ASSERT_EQ(sign->GetOpacity(), 1.0f);

    // The panel hides the sign it was opened from; a click outside brings the sign back.
    ClickAt(OnScreen(sign));
    Wait(2.0f);
    ASSERT_TRUE(park->GetUpgradePanel()) << "the sign opens the attraction's panel";
    // While the panel is open the sign is only transparent and still on the map, which lets
    // closing the panel bring it back.
    EXPECT_EQ(sign->GetOpacity(), 0.0f);
    ClickAt(Core::Vector2(100, 100));
    Wait(0.3f);
    EXPECT_FALSE(park->GetUpgradePanel());
    EXPECT_EQ(sign->GetOpacity(), 1.0f);

    // Buying a level from it takes the sign off the map.
    ClickAt(OnScreen(sign));
    Wait(2.0f);
    const THolder<CParkUpgradePanel> panel = park->GetUpgradePanel();
    ASSERT_TRUE(panel);
    ClickAt(panel->GetLevelButtons()[1]->LocalToGlobal(Core::Vector2(0, 0)));
    Wait(0.3f);
    EXPECT_EQ(Profile().coins, 70.0f);
    EXPECT_FALSE(park->GetUpgradePanel());
    // After a purchase the sign is detached and the control drops it. The local holder is what
    // still allows its parent to be checked.
    EXPECT_FALSE(sign->GetParent());
    EXPECT_FALSE(Upgrades()->GetControl("Carousel")->GetSign());
}

TEST_F(ParkUpgradesPlayTest, ZoomingOutTakesTheObstaclePopupAway)
{
    OpenPark();
    const auto obstacles = park->GetBoard()->FindStrategy("Obstacles").Cast<CObstaclesStrategy>();
    Hover(OnScreen(obstacles->GetObstacles().front()));
    const THolder<CParkObstaclePopupWindow> popup = obstacles->GetPopup();
    ASSERT_TRUE(popup && popup->IsVisible());
    ClickAt(park->GetParkScreenUI()->GetEyeButton()->LocalToGlobal(Core::Vector2(0, 0)));
    // Here the pop-up is given up altogether, with the strategy's reference cleared and the window
    // detached, whereas starting a clearing only hides it.
    EXPECT_FALSE(obstacles->GetPopup());
    EXPECT_FALSE(popup->GetParent());
}

} // namespace
