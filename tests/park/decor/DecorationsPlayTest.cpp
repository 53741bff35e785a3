// The park's decorations played on a real park screen (game set-up) through the input manager: design
// mode shows the empty spots, a click opens the decoration panel beside the spot, hovering previews,
// a click buys and places (once, however often it is clicked), the flip button mirrors, the delete
// button gives the spot its base decoration back after a confirmation, a decoration the player cannot
// pay is refused with the panel's hint, and a restart finds the placed decoration and the money.

#include "tests/park/strategies/ParkBoardFixture.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/RedButton.h"
#include "anims/park/DecorDeleteButton.h"
#include "anims/park/DecorGroupScrollButton.h"
#include "anims/park/NewDesignButtonButton.h"
#include "anims/park/ParkScreenUI.h"
#include "anims/park/bench3.h"
#include "anims/park/flower0.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/DataStream.h"
#include "core3/Device.h"
#include "core3/KeyFrameStore.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/Xml/SceneCache.h"
#include "park/decor/DecorationStrategy.h"
#include "park/decor/ParkDecorObject.h"
#include "park/decor/ParkDecorPanel.h"
#include "tests/support/TestPaths.h"

#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace ParkTest;
using Core::Vector2;

AD::DecorData Spot(const std::string& name, int type, const std::string& base, std::vector<int32_t> groups,
    int area, float x, float y)
{
    AD::DecorData spot;
    spot.name = name;
    spot.type = type;
    spot.value = base;
    spot.available = std::move(groups);
    spot.area = area;
    spot.layer = 20;
    spot.position = Vector2(x, y);
    return spot;
}

class DecorationsPlayTest : public ParkTest::ParkPlayFixture {
protected:
    static void SetUpTestSuite()
    {
        InitImageCatalogue();
        // The sample data's key frames: the panel's own animation lifts its row of decorations above
        // the row of groups, where the player points at them.
        const Core::THolder<Core::CDataInputStream> frames = Core::CDataInputStream::Create();
        if (frames->Open((std::filesystem::path(MD3_GAME_DIR) / "AnimFramesData.bin").wstring()))
            Core::CAnimFramesData::Instance().Load(frames);
    }
    static void TearDownTestSuite()
    {
        const Core::THolder<Core::CMemoryOutputStream> none = Core::CMemoryOutputStream::Create();
        Core::SaveAnimFramesData(*none, {}, {}, {});
        Core::CAnimFramesData::Instance().Load(Core::CMemoryInputStream::Create(none->Bytes()));
    }

    void SetUp() override
    {
        ParkTest::ParkPlayFixture::SetUp();
        savedDatabase = g_gameDatabase.decorations;
        g_gameDatabase.decorations.clear();
        // Near the map centre (2520, 1575), where the park screen's camera starts; one spot on an area
        // that is not open yet.
        for (const AD::DecorData& spot : { Spot("FlowerSpotNEW", 5, "flower2", { 5, 3, 1 }, 1, 2520, 1575),
                 Spot("BenchSpot", 1, "bench3", { 1, 5 }, 1, 2820, 1575),
                 Spot("LockedSpotNEW", 1, "bench0", { 1 }, 2, 2220, 1575) })
            g_gameDatabase.decorations[spot.name] = spot;
        ResetProfile();
        g_gameDatabase.waypointGraphs.assign(3, AD::WaypointGraph {});
        BeginParkMap();
        // Purchases are saved at once: into a folder of the test's own.
        saveFolder = std::filesystem::temp_directory_path() / ("md3_decorations_" + std::to_string(::getpid()));
        std::filesystem::create_directories(saveFolder);
        CProfileManager::Instance().SetSaveFolder(saveFolder.wstring() + L"/");
    }

    void TearDown() override
    {
        EndParkMap();
        g_gameDatabase.waypointGraphs.clear();
        g_gameDatabase.decorations = savedDatabase;
        g_gameDatabase.trophies.clear();
        g_gameDatabase.trophySteps.clear();
        Profile() = PlayerProfile();
        CProfileManager::Instance().SetSaveFolder(L"");
        std::filesystem::remove_all(saveFolder);
        ParkTest::ParkPlayFixture::TearDown();
    }

    // A player as the new-profile set-up leaves one: spots from the decoration list, those named "NEW"
    // empty; the first unlock entry granted.
    static void ResetProfile()
    {
        Profile() = PlayerProfile();
        Profile().obstacleBeingCleared = -1;
        // Past the story's opening: no camera pan, no opening dialogues.
        Profile().wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2" };
        Profile().coins = 200;
        Profile().statisticCounters.assign(60, 0);
        Profile().shortLists[5] = { 1, 0 };
        for (const auto& [name, spot] : g_gameDatabase.decorations) {
            DecorationEntry& state = Profile().decorations.owned[name];
            state.kind = name;
            state.decoration = spot.value;
            state.type = spot.type;
            state.hasDecoration = !name.ends_with("NEW");
        }
    }

    static Vector2 Centre(const THolder<Core::CComponent>& c) { return c->LocalToGlobal(Vector2(0, 0)); }

    THolder<CParkScreen> OpenPark()
    {
        park = Core::UI::CScreenBase::Create(Core::MakeFactory<CParkScreen>()).Cast<CParkScreen>();
        Wait(0.2f);
        return park;
    }
    THolder<CDecorationStrategy> Strategy() const
    {
        for (const auto& strategy : park->GetBoard()->GetStrategies())
            if (const THolder<CDecorationStrategy> decor = strategy.Cast<CDecorationStrategy>())
                return decor;
        return {};
    }
    // Where the spot's decoration shows on the design screen.
    Vector2 OnScreen(const THolder<CParkDecorObject>& spot) const
    {
        const Vector2 p = spot->FindSprite()->LocalToGlobal(Vector2(0, 0));
        const Vector2 view = park->GetBoard()->GetViewPosition();
        return Vector2(p.x - view.x + 840, p.y - view.y + 525);
    }
    THolder<CParkDecorPanel> Panel() const { return park->GetDecorationPanel(); }
    // The decoration class shown on the spot, as the test's probe T sees it.
    template <class T> static bool Shows(const THolder<CParkDecorObject>& spot)
    {
        const auto& children = spot->GetObjectChild()->GetChildren();
        return children.size() == 1 && children.front().Cast<T>();
    }
    // Opens the group in the panel as a player does: scroll the row until the group's button shows
    // whole, then click it.
    void OpenGroup(int type)
    {
        const THolder<CParkDecorPanel> panel = Panel();
        const CParkDecorPanel::DecorGroup* group = panel->FindGroup(type);
        ASSERT_NE(group, nullptr);
        for (int i = 0; i < 6 && group->button->GetGlobalOpacity() <= 0.99f; ++i) {
            ClickAt(Centre(panel->GetDecorGroupScrollButtonRight()));
            Wait(1.1f);
        }
        ClickAt(Centre(group->button));
        Wait(0.6f);
        ASSERT_EQ(panel->GetCurrentGroup(), type);
    }
    const CParkDecorPanel::DecorItem& Item(const std::string& name)
    {
        for (const auto& item : Panel()->FindGroup(Panel()->GetCurrentGroup())->items)
            if (item.name == name)
                return item;
        ADD_FAILURE() << name << " is not in the open group";
        return Panel()->FindGroup(Panel()->GetCurrentGroup())->items.front();
    }

    THolder<CParkScreen> park;
    std::filesystem::path saveFolder;
    std::map<std::string, AD::DecorData> savedDatabase;
};

TEST_F(DecorationsPlayTest, InDesignModeAnEmptySpotIsBoughtOncePlacedAndFoundAgainAfterARestart)
{
    ASSERT_TRUE(OpenPark());
    const THolder<CParkDecorObject> spot = Strategy()->FindSpot("FlowerSpotNEW");
    ASSERT_TRUE(spot);
    EXPECT_FALSE(spot->IsVisible());
    EXPECT_EQ(spot->GetOpacity(), 0.0f);
    EXPECT_TRUE(spot->GetMarker()) << "an empty spot carries the marker effect";
    EXPECT_TRUE(Strategy()->FindSpot("BenchSpot")->IsVisible());

    // Design mode: the usable empty spot blinks between 0.3 and 0.55 and is selected; the locked one stays.
    ClickAt(Centre(park->GetParkScreenUI()->GetParkDesignBtn()));
    Wait(0.5f);
    EXPECT_TRUE(Strategy()->IsDesignMode());
    EXPECT_TRUE(spot->IsVisible());
    EXPECT_GE(spot->GetOpacity(), 0.3f);
    EXPECT_LE(spot->GetOpacity(), 0.55f);
    EXPECT_TRUE(spot->HasSelectionGlow());
    EXPECT_FALSE(Strategy()->FindSpot("LockedSpotNEW")->IsVisible());
    // Pointing at the selected spot turns its selection glow yellow; leaving it, light blue again.
    Hover(OnScreen(spot));
    EXPECT_EQ(spot->GetSelectionGlow()->GetColor(), CParkDecorObject::kHoverColour);
    EXPECT_FALSE(spot->IsPulsing());
    Hover(Vector2(60, 1000));
    EXPECT_EQ(spot->GetSelectionGlow()->GetColor(), CParkDecorObject::kSelectionColour);
    EXPECT_TRUE(spot->IsPulsing());

    ClickAt(OnScreen(spot));
    const THolder<CParkDecorPanel> panel = Panel();
    ASSERT_TRUE(panel) << "the click did not open the decoration panel";
    EXPECT_EQ(panel->GetSpot(), spot);
    EXPECT_TRUE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput));
    EXPECT_EQ(panel->GetCurrentGroup(), 0) << "an empty spot opens no group";
    EXPECT_FALSE(panel->GetDecorDeleteButton()->IsVisible());

    OpenGroup(ParkDecor::Flowers);
    // Hovering previews without buying.
    Hover(Centre(Item("flower0").button));
    EXPECT_TRUE(Shows<Anims::Cflower0>(spot));
    EXPECT_FALSE(Profile().decorations.owned["FlowerSpotNEW"].hasDecoration);
    EXPECT_EQ(Profile().coins, 200.0f);

    // A double click buys once.
    ClickAt(Centre(Item("flower0").button));
    Tick({ UiTest::Press() });
    Tick({ UiTest::Release() });
    Wait(0.2f);
    EXPECT_EQ(Profile().coins, 150.0f);
    const DecorationEntry& state = Profile().decorations.owned["FlowerSpotNEW"];
    EXPECT_TRUE(state.hasDecoration);
    EXPECT_EQ(state.decoration, "flower0");
    EXPECT_EQ(state.type, ParkDecor::Flowers);
    EXPECT_EQ(Profile().decorations.placedCount, 1);
    EXPECT_EQ(Profile().statisticCounters[41], 1);
    EXPECT_FALSE(spot->GetMarker());
    EXPECT_EQ(Item("flower0").button->GetCheck()->GetOpacity(), 1.0f);
    EXPECT_FALSE(Profile().decorations.marks["flower0"].isNew) << "the shown page's NEW marks are cleared";

    // A click outside closes the panel and gives the map its input back.
    ClickAt(Vector2(60, 1000));
    Wait(0.2f);
    EXPECT_FALSE(Panel());
    EXPECT_FALSE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput));

    // The program ends without saving and starts again: the purchase's own save brings back the
    // decoration and the money.
    Screens().CloseAllScreens();
    GetTransitionWorker().ClearActions();
    park = {};
    CProfileManager& manager = CProfileManager::Instance();
    manager.GetCollection() = ProfileCollection();
    manager.LoadSettings();
    EXPECT_EQ(Profile().coins, 150.0f);

    ASSERT_TRUE(OpenPark());
    const THolder<CParkDecorObject> again = Strategy()->FindSpot("FlowerSpotNEW");
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->IsVisible());
    EXPECT_EQ(again->GetOpacity(), 1.0f);
    EXPECT_TRUE(Shows<Anims::Cflower0>(again));
    EXPECT_FALSE(again->GetMarker());
}

TEST_F(DecorationsPlayTest, ADecoratedSpotIsFlippedAndAfterAConfirmationGivenItsBaseDecorationBack)
{
    ASSERT_TRUE(OpenPark());
    const THolder<CParkDecorObject> spot = Strategy()->FindSpot("BenchSpot");
    ASSERT_TRUE(spot);
    EXPECT_TRUE(Shows<Anims::Cbench3>(spot));
    ClickAt(OnScreen(spot));
    const THolder<CParkDecorPanel> panel = Panel();
    ASSERT_TRUE(panel);
    // The spot's own group opens at once, with its decoration checked.
    EXPECT_EQ(panel->GetCurrentGroup(), ParkDecor::Benches);
    EXPECT_EQ(Item("bench3").button->GetCheck()->GetOpacity(), 1.0f);
    EXPECT_GT(Item("bench3").button->GetGlobalOpacity(), 0.99f) << "the own decoration is scrolled into view";

    // The flip button mirrors the shown decoration and, being the spot's own, stores it; it buys nothing.
    ClickAt(Centre(Item("bench3").button->GetFlipButton()));
    EXPECT_TRUE(Profile().decorations.owned["BenchSpot"].flipped);
    EXPECT_LT(spot->GetObjectChild()->GetChildren().front()->GetScale().x, 0.0f);
    EXPECT_LT(Item("bench3").button->GetFrame()->GetScale().x, 0.0f);
    EXPECT_EQ(Profile().coins, 200.0f);

    // No keeps everything; yes removes the decoration and closes the panel.
    ClickAt(Centre(panel->GetDecorDeleteButton()));
    Wait(0.5f);
    THolder<CConfirmScreen> prompt = panel->GetDeletePrompt();
    ASSERT_TRUE(prompt);
    ClickAt(Centre(prompt->GetNoButton()));
    Wait(0.5f);
    EXPECT_FALSE(panel->GetDeletePrompt());
    EXPECT_TRUE(Panel());
    EXPECT_TRUE(Profile().decorations.owned["BenchSpot"].hasDecoration);

    ClickAt(Centre(panel->GetDecorDeleteButton()));
    Wait(0.5f);
    prompt = panel->GetDeletePrompt();
    ASSERT_TRUE(prompt);
    ClickAt(Centre(prompt->GetYesButton()));
    Wait(0.5f);
    EXPECT_FALSE(Panel());
    const DecorationEntry& state = Profile().decorations.owned["BenchSpot"];
    EXPECT_FALSE(state.hasDecoration);
    EXPECT_EQ(state.decoration, "bench3");
    EXPECT_FALSE(state.flipped);
    EXPECT_EQ(spot->GetOpacity(), 0.0f);
    EXPECT_TRUE(spot->GetMarker());
    EXPECT_EQ(Profile().decorations.placedCount, -1);
    EXPECT_EQ(Profile().coins, 200.0f);
}

TEST_F(DecorationsPlayTest, WithoutFiftyCoinsTheHintShowsAndNothingIsBoughtAndOtherGroupsOnlyHint)
{
    Profile().coins = 20;
    Profile().decorations.owned["BenchSpot"].flipped = true;
    ASSERT_TRUE(OpenPark());
    const THolder<CParkDecorObject> spot = Strategy()->FindSpot("BenchSpot");
    // A flipped decoration is mirrored, and so is its hover glow, at the mirrored place.
    EXPECT_LT(spot->GetObjectChild()->GetChildren().front()->GetScale().x, 0.0f);
    Hover(OnScreen(spot));
    ASSERT_TRUE(spot->GetHoverGlow());
    EXPECT_EQ(spot->GetHoverGlow()->GetColor(), CParkDecorObject::kHoverColour);
    EXPECT_EQ(spot->GetHoverGlow()->GetPosition().x, -spot->FindSprite()->GetPosition().x);
    EXPECT_TRUE(std::signbit(spot->GetHoverGlow()->GetScale().x));
    ClickAt(OnScreen(spot));
    EXPECT_FALSE(spot->GetHoverGlow()) << "the panel takes the hover glow away";
    const THolder<CParkDecorPanel> panel = Panel();
    ASSERT_TRUE(panel);

    Hover(Centre(Item("bench2").button));
    EXPECT_TRUE(panel->GetNotEnoughMoneyHint());
    ClickAt(Centre(Item("bench2").button));
    EXPECT_EQ(Profile().coins, 20.0f);
    EXPECT_EQ(Profile().decorations.owned["BenchSpot"].decoration, "bench3");
    // Leaving the row takes the hint away and puts the spot's own decoration back.
    Hover(Vector2(840, 1000));
    EXPECT_FALSE(panel->GetNotEnoughMoneyHint());
    EXPECT_TRUE(Shows<Anims::Cbench3>(spot));

    // The spot takes benches and flowers only: the lampposts button answers with a hint, not a click.
    const CParkDecorPanel::DecorGroup* lampposts = panel->FindGroup(ParkDecor::Lampposts);
    ASSERT_NE(lampposts, nullptr);
    EXPECT_FALSE(lampposts->button->GetInteractive());
    ClickAt(Centre(lampposts->button));
    EXPECT_TRUE(panel->GetGroupHint());
    Wait(0.5f);
    EXPECT_EQ(panel->GetCurrentGroup(), ParkDecor::Benches);
}

TEST_F(DecorationsPlayTest, ScrollingTheGroupRowDuringAGroupSwitchLeavesThePanelWorking)
{
    ASSERT_TRUE(OpenPark());
    const THolder<CParkDecorObject> spot = Strategy()->FindSpot("FlowerSpotNEW");
    ClickAt(Centre(park->GetParkScreenUI()->GetParkDesignBtn()));
    Wait(0.5f);
    ClickAt(OnScreen(spot));
    const THolder<CParkDecorPanel> panel = Panel();
    ASSERT_TRUE(panel);
    OpenGroup(ParkDecor::Flowers);

    // Benches, and the row's arrow while the flowers close and the benches open.
    ClickAt(Centre(panel->FindGroup(ParkDecor::Benches)->button));
    ASSERT_TRUE(panel->IsBusy()) << "the arrow must come during the switch";
    ClickAt(Centre(panel->GetDecorGroupScrollButtonRight()));
    Wait(1.2f);
    EXPECT_FALSE(panel->IsBusy());
    EXPECT_EQ(panel->GetCurrentGroup(), ParkDecor::Benches);
    EXPECT_TRUE(panel->FindGroup(ParkDecor::Benches)->page->IsVisible()) << "the benches' row opened";

    // The groups and items still answer: the flowers open again, and hovering one previews it.
    ClickAt(Centre(panel->FindGroup(ParkDecor::Flowers)->button));
    Wait(0.6f);
    EXPECT_EQ(panel->GetCurrentGroup(), ParkDecor::Flowers);
    Hover(Centre(Item("flower0").button));
    EXPECT_TRUE(Shows<Anims::Cflower0>(spot));
}

TEST_F(DecorationsPlayTest, ATrophyLockedDecorationComesLastDimmedUntilThePlayerEarnsItsTrophy)
{
    g_gameDatabase.trophies["bench0"] = AD::TrophyData { "bench0", 45 };
    g_gameDatabase.trophySteps = { AD::TrophyStepData { 5, 45, 0, false, false } };
    ASSERT_TRUE(OpenPark());
    const THolder<CParkDecorObject> spot = Strategy()->FindSpot("BenchSpot");
    ClickAt(OnScreen(spot));
    ASSERT_TRUE(Panel());
    std::vector<std::string> order;
    for (const auto& item : Panel()->FindGroup(ParkDecor::Benches)->items)
        order.push_back(item.name);
    EXPECT_EQ(order, (std::vector<std::string> { "bench1", "bench2", "bench3", "bench4", "bench5", "bench6", "bench7",
                         "bench8", "bench9", "bench10", "bench11", "bench12", "bench13", "bench0" }));
    const auto& locked = Item("bench0");
    EXPECT_EQ(locked.button->GetLock()->GetOpacity(), 1.0f);
    EXPECT_EQ(locked.button->GetNewLabel()->GetOpacity(), 0.0f);
    EXPECT_FALSE(locked.button->GetFlipButton().Cast<Core::UI::CControlBase>()->IsEnabled());
    EXPECT_EQ(locked.button->GetFrame().Cast<Core::CContainer>()->GetChildren().back()->GetOpacity(), 0.5f);
    EXPECT_EQ(Item("bench1").button->GetLock()->GetOpacity(), 0.0f);
    EXPECT_EQ(Item("bench5").button->GetNewLabel()->GetOpacity(), 1.0f) << "a decoration not yet seen is NEW";

    // With the trophy earned the next panel shows it in its place, unlocked.
    ClickAt(Vector2(60, 1000));
    Wait(0.2f);
    Profile().statisticCounters[45] = 5;
    ClickAt(OnScreen(spot));
    ASSERT_TRUE(Panel());
    EXPECT_EQ(Panel()->FindGroup(ParkDecor::Benches)->items.front().name, "bench0");
    EXPECT_EQ(Item("bench0").button->GetLock()->GetOpacity(), 0.0f);
}

} // namespace

