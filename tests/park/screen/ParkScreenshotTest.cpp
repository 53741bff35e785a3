// The park screen on the sample data folder, drawn into the device's window and read back (needs an X
// display): the map is drawn through the camera, so scrolling it shifts the map's pixels by the distance
// scrolled while the interface, drawn with the unscrolled view, stays where it was; zoomed out to the
// overview the whole map fits the window; buying the carousel's next look through its panel changes the
// carousel's pixels on the map; a decoration bought for a spot is drawn there; the decoration panel's open
// row of decorations stands above its row of groups, and a group the spot does not take answers with its
// own hint alone. The frames are kept as PNG files in the build's screenshot folder.

#include "anims/images/ImageCatalogue.h"
#include "anims/story/MapDialog.h"
#include "anims/park/ParkPlayButton.h"
#include "anims/minigames/key_board/KeyBoardMessage.h"
#include "anims/park/DecorGroupScrollButton.h"
#include "anims/park/DecorGroupSelectButton.h"
#include "anims/park/DecorScrollButton.h"
#include "anims/park/DecorSelectButton.h"
#include "anims/park/DecorationMenuTop.h"
#include "anims/park/HOscenePopUpUI.h"
#include "anims/park/ISpyScenes.h"
#include "anims/park/NewDesignButtonButton.h"
#include "anims/park/ParkScreenUI.h"
#include "anims/park/ParkTrophyButton.h"
#include "anims/park/UpgradeNameAnim.h"
#include "anims/park/bench3.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/DecorList.h"
#include "app/gamedata/DefinitionFiles.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Container.h"
#include "core3/DataStream.h"
#include "core3/Layout1D.h"
#include "core3/Device.h"
#include "core3/ParticleDevice.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "core3/UpdaterList.h"
#include "core3/Xml/SceneCache.h"
#include "park/ParkScenePopupBase.h"
#include "park/ParkUpgradeButton.h"
#include "park/ParkUpgradePanel.h"
#include "park/camera/ScrollMapStrategy.h"
#include "park/decor/DecorationStrategy.h"
#include "park/decor/ParkDecorObject.h"
#include "park/obstacles/NewAreaUnlockPopupWindow.h"
#include "park/obstacles/ObstaclesStrategy.h"
#include "park/obstacles/ParkObstaclePopupWindow.h"
#include "park/walker/WalkingCharacter.h"
#include "park/walker/WalkingCharacterStrategy.h"
#include "park/board/ParkBoardEvents.h"
#include "park/crests/CastleCrestsPopupWindow.h"
#include "story/map/TheoDialogViewer.h"
#include "park/decor/ParkDecorPanel.h"
#include "park/screen/ParkScreen.h"
#include "park/upgrades/UpgradeParkMapStrategy.h"
#include "platform/d3d9/D3D9Ext.h"
#include "sfgfx/Device.h"
#include "sfgfx/Event.h"
#include "sfgfx/RenderWindow.h"
#include "story/map/ContentView.h"
#include "story/quests/QuestsData.h"
#include "tests/core3/DeviceScreenshot.h"
#include "story/map/DialogsStrategy.h"
#include "story/dialogue/DialogData.h"
#include "core3/Label.h"
#include "core3/Delegate.h"
#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "story/dialogue/Character.h"
#include "story/dialogue/DialogBubble.h"
#include "tests/core3/RenderTestHelpers.h"
#include "tests/support/TestPaths.h"
#include "tests/support/VisibleTexts.h"
#include "tests/platform/d3d9/GlDriverPin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Core::THolder;

using DeviceShot::kGameFolder;

using DeviceShot::Frame;
using DeviceShot::SavePng;

void Save(const Frame& frame, const std::string& name) { SavePng(frame, MD3_SCREENSHOT_DIR, name); }

bool Same(const std::uint8_t* a, const std::uint8_t* b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) <= 12;
}

// Of the pixels in the rectangle, the share that differ between the frames, after shifting the second
// frame's sampling by (dx, dy) pixels.
double DifferentShare(const Frame& a, const Frame& b, int left, int top, int right, int bottom, int dx, int dy)
{
    int differ = 0, all = 0;
    for (int y = top; y < bottom; y += 2)
        for (int x = left; x < right; x += 2) {
            ++all;
            if (!Same(a.At(x + dx, y + dy), b.At(x, y)))
                ++differ;
        }
    return all ? double(differ) / all : 0.0;
}

class ParkScreenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_previous = std::filesystem::current_path();
        std::filesystem::current_path(kGameFolder);
        Core::LoadTextTable("");
        Core::LoadFromFile(g_gameDatabase, (kGameFolder / "gamedata.bin").wstring());
        InitImageCatalogue();
        Core::Xml::CSceneCache::Instance().LoadScene("Map", "Scenes/Map/Map.xml", Core::Xml::SceneKindCutMap);
        if (!std::getenv("DISPLAY"))
            return;
        testsupport::pinGlDriver();
        void* probe = RenderTest::OpenDisplayWhenReady();
        Core::CDevice::Instance().Init(DeviceShot::Settings("Park"), false);
        RenderTest::CloseDisplay(probe);
    }

    static void TearDownTestSuite()
    {
        Core::CDevice::Instance().Shutdown();
        Core::CDevice::Instance().SetView(sf::View());
        g_gameDatabase = GameDatabase();
        std::filesystem::current_path(s_previous);
    }

    void SetUp() override
    {
        if (!Window())
            FAIL() << "the device window did not open (is DISPLAY set?)";
        Core::CDevice::Instance().SetClearColor(sf::Color(0, 0, 0));
        CParkScreen::SetSetUp(CParkScreen::SetUp::Game);
        // As a new player: no obstacle is being cleared (the camera would go there); past the story's
        // opening (no camera pan, no opening dialogues, the interface shown) unless a test says otherwise.
        CProfileManager::Instance().GetCurrentProfile().obstacleBeingCleared = -1;
        CProfileManager::Instance().GetCurrentProfile().wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2" };
        // The sample's map-tutorial obstacles (0 and 2) cleared: the camera stays at the map's centre.
        CProfileManager::Instance().GetCurrentProfile().shortLists[6] = { 1000, 0, 1000 };
    }

    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        Core::UI::CScreenManager::Instance().CloseAllScreens();
        CParkScreen::SetSetUp(std::nullopt);
        CProfileManager::Instance().GetCurrentProfile().wordLists.clear();
        CProfileManager::Instance().GetCurrentProfile().shortLists.erase(6);
    }

    static sf::RenderWindow* Window() { return Core::CDevice::Instance().GetWindow(); }

    // A frame drawn, and read back unless told not to (reading the whole window back costs more than
    // drawing it).
    static Frame Step(float dt, bool read = true)
    {
        Core::CInputManager::Instance().BeginFrame();
        Core::CUpdaterList::Instance().Update(dt);
        Core::UI::CScreenManager::Instance().Update(dt);
        Window()->activate();
        Core::CDevice::Instance().ApplyView(*Window());
        Core::CDevice::Instance().DrawFrame(*Window());
        Window()->display();
        Frame f;
        if (read)
            d3d9ext::readBackBuffer(sf::priv::deviceState().device, f.rgba, f.width, f.height);
        return f;
    }

    // A frame with one window event handled first (the pointer stays where it was put).
    static Frame StepWith(const sf::Event& event, float dt)
    {
        Core::CInputManager::Instance().BeginFrame();
        Core::CInputManager::Instance().HandleEvent(event);
        Core::CUpdaterList::Instance().Update(dt);
        Core::UI::CScreenManager::Instance().Update(dt);
        GetTransitionWorker().UpdateActions(dt);
        Window()->activate();
        Core::CDevice::Instance().ApplyView(*Window());
        Core::CDevice::Instance().DrawFrame(*Window());
        Window()->display();
        Frame f;
        d3d9ext::readBackBuffer(sf::priv::deviceState().device, f.rgba, f.width, f.height);
        return f;
    }

    // Frames of 0.05 s for the time given; the last one read back.
    static Frame Run(float seconds)
    {
        Frame f;
        for (float t = 0; t < seconds;) {
            t += 0.05f;
            f = Step(0.05f, t >= seconds);
            GetTransitionWorker().UpdateActions(0.05f);
        }
        return f;
    }

    // The pointer over a point of the design screen; then a press and a release there.
    static void ClickDesign(const Core::Vector2& at, float pixelsPerUnit)
    {
        Core::CInputManager::Instance().SetMousePosition(
            Core::Vector2(std::floor(at.x * pixelsPerUnit) + 0.5f, std::floor(at.y * pixelsPerUnit) + 0.5f));
        Run(0.1f);
        sf::Event press;
        press.type = sf::Event::MouseButtonPressed;
        press.mouseButton.button = sf::Mouse::Left;
        StepWith(press, 0.02f);
        sf::Event release = press;
        release.type = sf::Event::MouseButtonReleased;
        StepWith(release, 0.02f);
        Run(0.2f);
    }

    // The pointer glides over the design screen to the point as a hand moves it, at most 16 units (12
    // window pixels) a frame; with click, a press and a release follow there.
    static void GlideTo(const Core::Vector2& at, bool click = false)
    {
        const Core::Vector2 from = Core::CInputManager::Instance().m_mousePosition;
        const int steps = std::max(1, int(std::ceil(std::hypot(at.x - from.x, at.y - from.y) / 16.0f)));
        for (int i = 1; i <= steps; ++i) {
            const float k = float(i) / float(steps);
            Core::CInputManager::Instance().SetMousePosition(
                Core::Vector2(std::floor((from.x + (at.x - from.x) * k) * DeviceShot::kPixelsPerUnit) + 0.5f,
                    std::floor((from.y + (at.y - from.y) * k) * DeviceShot::kPixelsPerUnit) + 0.5f));
            Step(0.02f, false);
            GetTransitionWorker().UpdateActions(0.02f);
        }
        if (!click)
            return;
        Run(0.1f);
        sf::Event press;
        press.type = sf::Event::MouseButtonPressed;
        press.mouseButton.button = sf::Mouse::Left;
        StepWith(press, 0.02f);
        sf::Event release = press;
        release.type = sf::Event::MouseButtonReleased;
        StepWith(release, 0.02f);
        Run(0.2f);
    }

    static CScrollMapStrategy* Camera(const THolder<CParkScreen>& park)
    {
        for (const auto& strategy : park->GetBoard()->GetStrategies())
            if (auto* camera = dynamic_cast<CScrollMapStrategy*>(strategy.Get()))
                return camera;
        return nullptr;
    }

    // The park screen with its light rays hidden (only what a test does changes the picture), and its
    // decoration strategy.
    static THolder<CParkScreen> OpenStillPark()
    {
        const THolder<CParkScreen> park
            = Core::UI::CScreenBase::Create(Core::MakeFactory<CParkScreen>()).Cast<CParkScreen>();
        if (CScrollMapStrategy* camera = park ? Camera(park) : nullptr) {
            camera->GetMapRayLayer()->SetVisible(false);
            camera->GetOverlayRayLayer()->SetVisible(false);
        }
        return park;
    }
    static THolder<CDecorationStrategy> Decorations(const THolder<CParkScreen>& park)
    {
        for (const auto& strategy : park->GetBoard()->GetStrategies())
            if (const THolder<CDecorationStrategy> decorations = strategy.Cast<CDecorationStrategy>())
                return decorations;
        return {};
    }

    // A player with coins to spend who owns every decoration spot of the sample data, each still empty,
    // on the still park, put in design mode by the hand's click on its button.
    static THolder<CParkScreen> DesignModeOverEmptySpots()
    {
        PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
        profile.coins = 2000;
        profile.shortLists[5] = { 1 };
        for (const auto& [name, spot] : g_gameDatabase.decorations) {
            DecorationEntry& state = profile.decorations.owned[name];
            state.kind = name;
            state.decoration = spot.value;
            state.type = spot.type;
            state.hasDecoration = false;
        }
        const THolder<CParkScreen> park = OpenStillPark();
        if (!park || !Decorations(park))
            return park;
        Run(0.3f);
        Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
        Run(0.1f);
        GlideTo(park->GetParkScreenUI()->GetParkDesignBtn()->LocalToGlobal(Core::Vector2(0, 0)), true);
        Run(0.5f);
        return park;
    }

    // The hand's click on a decoration spot of the map in design mode; the decoration panel it opened.
    static THolder<CParkDecorPanel> ClickOnSpot(const THolder<CParkScreen>& park, const THolder<CParkDecorObject>& spot)
    {
        const Core::Vector2 at = spot->FindSprite()->LocalToGlobal(Core::Vector2(0, 0));
        const Core::Vector2 view = park->GetBoard()->GetViewPosition();
        GlideTo(Core::Vector2(at.x - view.x + 840, at.y - view.y + 525), true);
        return park->GetDecorationPanel();
    }

    inline static std::filesystem::path s_previous;
};

TEST_F(ParkScreenshot, TheMapScrollsUnderTheInterfaceAndTheOverviewShowsItWhole)
{
    const THolder<CParkScreen> park
        = Core::UI::CScreenBase::Create(Core::MakeFactory<CParkScreen>()).Cast<CParkScreen>();
    ASSERT_TRUE(park);
    CScrollMapStrategy* camera = Camera(park);
    ASSERT_TRUE(camera);
    // Only the scrolling may change the picture: the rays' particles keep out of it.
    camera->GetMapRayLayer()->SetVisible(false);
    camera->GetOverlayRayLayer()->SetVisible(false);

    for (int i = 0; i < 5; ++i)
        Step(0.05f);
    const Frame before = Step(0.05f);
    ASSERT_GT(before.width, 0u);
    const float pixelsPerUnit = float(before.width) / 1680.0f;
    // The map's centre is drawn at the window's centre: the sample map's layer there is no plain black.
    const std::uint8_t* centre = before.At(int(before.width / 2), int(before.height / 2));
    EXPECT_GT(centre[0] + centre[1] + centre[2], 30) << "the map is drawn";

    // Scroll 210 units right and 105 down (a jump request, as the park's strategies send it).
    CParkBoardValueData jump(Core::Vector2(2520.0f + 210.0f, 1575.0f + 105.0f));
    park->GetBoard()->SendEvent(ParkEvents::JumpTo, &jump);
    const Frame after = Step(0.05f);
    Save(before, "park-before-scroll.png");
    Save(after, "park-after-scroll.png");

    // The upper map area (above the interface's bottom bar) moved by the distance scrolled ...
    const int dx = int(std::lround(210.0f * pixelsPerUnit)), dy = int(std::lround(105.0f * pixelsPerUnit));
    const int left = int(before.width) / 8, right = int(before.width) * 5 / 8;
    const int top = int(before.height) / 4, bottom = int(before.height) / 2;
    EXPECT_LT(DifferentShare(before, after, left, top, right, bottom, dx, dy), 0.05)
        << "the map did not move by the distance scrolled";
    EXPECT_GT(DifferentShare(before, after, left, top, right, bottom, 0, 0), 0.05) << "the map kept still";
    // ... while the interface's Play button stayed in place.
    const Core::Vector2 play = park->GetParkScreenUI()->GetPlayButton()->LocalToGlobal(Core::Vector2(0, 0));
    const int playX = int(play.x * pixelsPerUnit), playY = int(play.y * pixelsPerUnit);
    const int half = int(30 * pixelsPerUnit);
    EXPECT_LT(DifferentShare(before, after, playX - half, playY - half, playX + half, playY + half, 0, 0), 0.05)
        << "the interface moved with the map";
    // The trophy button lies over Play's left side, its picture clear there: Play's frame (136 x 140) looks
    // the same without it.
    const THolder<Anims::CParkTrophyButton> trophy = park->GetParkScreenUI()->GetTrophyButton();
    trophy->SetVisible(false);
    const Frame withoutTrophy = Step(0.05f);
    trophy->SetVisible(true);
    const int frameX = int(68 * pixelsPerUnit), frameY = int(70 * pixelsPerUnit);
    EXPECT_EQ(DifferentShare(after, withoutTrophy, playX - frameX, playY - frameY, playX + frameX, playY + frameY, 0, 0),
        0.0)
        << "the trophy button covers the Play button";

    // The overview: zoomed out to 3, the whole 5040 x 3150 map fills the window.
    camera->EnterOverview(THolder<Core::UI::CControlBase>());
    Frame overview;
    for (int i = 0; i < 25; ++i)
        overview = Step(0.05f);
    Save(overview, "park-overview.png");
    EXPECT_FLOAT_EQ(camera->GetZoom(), 3.0f);
    EXPECT_EQ(park->GetCamera()->GetView().getSize(), sf::Vector2f(5040, 3150));
    EXPECT_EQ(park->GetCamera()->GetView().getCenter(), sf::Vector2f(0, 0));
    park->Remove(false);
}

TEST_F(ParkScreenshot, ABoughtDecorationIsDrawnOnItsSpot)
{
    ASSERT_TRUE(ReadDecorList("data/decor.xml"));
    // The purchase is saved at once: into a folder of the test's own.
    const std::filesystem::path saveFolder = std::filesystem::temp_directory_path() / "md3_park_decoration_shot";
    std::filesystem::create_directories(saveFolder);
    CProfileManager::Instance().SetSaveFolder(saveFolder.wstring() + L"/");
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const PlayerProfile saved = profile;
    profile.coins = 100;
    profile.shortLists[5] = { 1 };
    const THolder<CParkScreen> park = OpenStillPark();
    ASSERT_TRUE(park && Camera(park));
    const THolder<CDecorationStrategy> decorations = Decorations(park);
    ASSERT_TRUE(decorations);
    // The sample's bench spot, still empty for this player: hidden, a marker over it.
    const THolder<CParkDecorObject> spot = decorations->FindSpot("BenchSpot");
    ASSERT_TRUE(spot);

    for (int i = 0; i < 5; ++i)
        Step(0.05f);
    const Frame before = Step(0.05f);
    // Empty spots are bought in design mode; leaving it shows the decorated spot whole.
    CParkBoardValueData design(true);
    park->GetBoard()->SendEvent(ParkEvents::DesignMode, &design);
    Step(0.05f);
    decorations->OnDecorChosen(spot, ParkDecor::Benches, "bench3", false);
    design.boolValue = false;
    park->GetBoard()->SendEvent(ParkEvents::DesignMode, &design);
    Frame after;
    for (int i = 0; i < 14; ++i)
        after = Step(0.05f);
    Save(before, "park-before-decoration.png");
    Save(after, "park-after-decoration.png");
    EXPECT_EQ(profile.coins, 50.0f);

    // The bench's picture covers most of its rectangle on screen; the map around it stays as it was.
    const THolder<Core::CSprite> bench = spot->FindSprite();
    ASSERT_TRUE(bench);
    const float pixelsPerUnit = float(after.width) / 1680.0f;
    const Core::Vector2 view = park->GetBoard()->GetViewPosition();
    const Core::Vector2 at = bench->LocalToGlobal(Core::Vector2(0, 0));
    const Core::Vector2 size = bench->GetScale();
    const int left = int((at.x - view.x + 840 - size.x * 0.4f) * pixelsPerUnit);
    const int right = int((at.x - view.x + 840 + size.x * 0.4f) * pixelsPerUnit);
    const int top = int((at.y - view.y + 525 - size.y * 0.4f) * pixelsPerUnit);
    const int bottom = int((at.y - view.y + 525 + size.y * 0.4f) * pixelsPerUnit);
    ASSERT_GT(left, 0);
    ASSERT_LT(bottom, int(after.height));
    EXPECT_GT(DifferentShare(before, after, left, top, right, bottom, 0, 0), 0.5) << "the bench is not drawn";
    EXPECT_LT(DifferentShare(before, after, int(after.width) / 16, int(after.height) / 8, int(after.width) / 4,
                  int(after.height) / 4, 0, 0),
        0.05)
        << "the map away from the spot changed";
    park->Remove(false);
    profile = saved;
    CProfileManager::Instance().SetSaveFolder(L"");
    std::filesystem::remove_all(saveFolder);
}

} // namespace

namespace {

TEST_F(ParkScreenshot, BuyingTheCarouselsNextLookChangesItOnTheMap)
{
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const PlayerProfile kept = profile;
    profile.shortLists[1].assign(36, 0);
    profile.shortLists[1][0] = 1;
    profile.shortLists[5] = { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    profile.coins = 200;
    profile.netbookMode = false;
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "md3-park-shot";
    std::filesystem::create_directories(saves);
    CProfileManager::Instance().SetSaveFolder(saves.wstring() + L"/");

    const THolder<CParkScreen> park = OpenStillPark();
    ASSERT_TRUE(park && Camera(park));
    const auto upgrades = park->GetBoard()->FindStrategy("UpgradeParkMap").Cast<CUpgradeParkMapStrategy>();
    ASSERT_TRUE(upgrades);
    const auto carousel = upgrades->GetControl("Carousel");
    ASSERT_TRUE(carousel) << "the sample map has the carousel's looks";
    ASSERT_EQ(carousel->GetLevel(), 1);
    const THolder<CParkObject> shown = carousel->FindUpgradeObject(1)->GetParkObject();

    // The camera on the carousel; the frame before.
    CParkBoardValueData jump(shown->GetPosition());
    park->GetBoard()->SendEvent(ParkEvents::JumpTo, &jump);
    const Frame before = Run(0.3f);
    const float pixelsPerUnit = float(before.width) / 1680.0f;
    const auto onScreen = [&](const THolder<Core::CComponent>& c) {
        const Core::Vector2 world = c->LocalToGlobal(Core::Vector2(0, 0));
        const Core::Vector2 view = park->GetBoard()->GetViewPosition();
        return Core::Vector2(world.x - view.x + 840, world.y - view.y + 525);
    };
    const Core::Vector2 carouselAt = onScreen(shown);
    const auto draw = [] { return Step(0.0f); };
    VisibleTexts::ExpectReadable(THolder<Core::CContainer>(park), draw, "the park with its interface");

    // The pointer, coming from the corner, on the carousel writes its name over it, on the map.
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    Run(0.1f);
    const auto name = [&] {
        for (const THolder<Core::CComponent>& child : shown->GetChildren())
            if (const THolder<Anims::CUpgradeNameAnim> found = child.Cast<Anims::CUpgradeNameAnim>())
                return found;
        return THolder<Anims::CUpgradeNameAnim>();
    };
    // (The name comes with the pointer's first move over the carousel and follows it.)
    for (const float nudge : { 0.0f, 1.0f }) {
        Core::CInputManager::Instance().SetMousePosition(
            Core::Vector2(std::floor(carouselAt.x * pixelsPerUnit) + 0.5f + nudge,
                std::floor(carouselAt.y * pixelsPerUnit) + 0.5f));
        Run(0.1f);
    }
    ASSERT_TRUE(name() && name()->GetGlobalOpacity() >= 0.99f) << "no name over the carousel";
    Save(draw(), "park-carousel-name.png");
    VisibleTexts::ExpectReadable(THolder<Core::CContainer>(name()), draw, "the carousel's name over it",
        VisibleTexts::ThroughCamera(park->GetBoard()->GetViewPosition(), Camera(park)->GetZoom()));

    // A click on the carousel opens its panel; level 2 costs 50.
    ClickDesign(carouselAt, pixelsPerUnit);
    Run(2.0f);
    const THolder<CParkUpgradePanel> panel = park->GetUpgradePanel();
    ASSERT_TRUE(panel) << "the click did not open the carousel's panel";
    VisibleTexts::ExpectReadable(THolder<Core::CContainer>(panel), draw, "the carousel's upgrade panel");
    const auto buttons = panel->GetLevelButtons();
    ClickDesign(buttons[1]->LocalToGlobal(Core::Vector2(0, 0)), pixelsPerUnit);
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    const Frame after = Run(1.5f);
    Save(before, "park-before-upgrade.png");
    Save(after, "park-after-upgrade.png");
    EXPECT_FALSE(park->GetUpgradePanel());
    EXPECT_EQ(carousel->GetLevel(), 2);
    EXPECT_EQ(profile.coins, 150.0f);

    // The carousel's area (220 x 200 around its centre, less a margin) looks different.
    const int cx = int(carouselAt.x * pixelsPerUnit), cy = int(carouselAt.y * pixelsPerUnit);
    const int hw = int(90 * pixelsPerUnit), hh = int(80 * pixelsPerUnit);
    EXPECT_GT(DifferentShare(before, after, cx - hw, cy - hh, cx + hw, cy + hh, 0, 0), 0.3)
        << "the carousel looks the same after the purchase";
    park->Remove(false);
    CProfileManager::Instance().SetSaveFolder(L"");
    std::filesystem::remove_all(saves);
    profile = kept;
}

// A new player's first visit: after the camera's pan over the park the first story dialogue dims the
// map and shows Leona with her words in the big bubble; once it has been played the park is as bright as
// before.
TEST_F(ParkScreenshot, TheFirstDialogueOfANewPlayerIsDrawnOverThePark)
{
    // The park's walker draws random numbers as time goes on; the tests after this one find the random
    // generator as it was before it.
    static char generator[128];
    char* const previousGenerator = initstate(1, generator, sizeof generator);
    const DialogStore savedStore = DialogsStore();
    ASSERT_TRUE(LoadDialogs("data/dialogs.xml"));
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    profile.wordLists[2].clear();
    profile.name = L"Ann";
    const THolder<CParkScreen> park = OpenStillPark();
    ASSERT_TRUE(park && Camera(park));
    THolder<CDialogContainer> panel;
    const auto pageShown = [&] {
        for (const auto& strategy : park->GetBoard()->GetStrategies())
            if (auto* story = dynamic_cast<CDialogsStrategy*>(strategy.Get()))
                panel = story->GetDialogPanel();
        return panel && panel->GetBigBubble()->GetOpacity() >= 1.0f;
    };
    Frame shown;
    for (float t = 0; t < 15.0f && !pageShown(); t += 0.05f) {
        shown = Step(0.05f);
        GetTransitionWorker().UpdateActions(0.05f);
    }
    ASSERT_TRUE(pageShown()) << "the first dialogue did not come";
    shown = Run(0.2f);
    Save(shown, "park-first-dialogue.png");
    EXPECT_EQ(panel->GetBigBubble()->GetText()->GetText(),
        L"Welcome to Marrowdeep, Ann! The old park has seen better days.");

    // Three clicks on the park play the dialogue's other lines and end it.
    const float pixelsPerUnit = float(shown.width) / 1680.0f;
    const Core::Vector2 bubble = panel->GetBigBubble()->LocalToGlobal(Core::Vector2(0, 0));
    // The window's pixel of a design point, measured through the input manager.
    const auto worldOf = [](const Core::Vector2& pixel) {
        Core::CInputManager::Instance().SetMousePosition(pixel);
        Run(0.05f);
        return Core::CInputManager::Instance().m_mousePosition;
    };
    const Core::Vector2 a = worldOf(Core::Vector2(100.5f, 100.5f));
    const Core::Vector2 b = worldOf(Core::Vector2(300.5f, 300.5f));
    const Core::Vector2 target(840, 300);
    const Core::Vector2 pixel(
        100.5f + (target.x - a.x) * 200.0f / (b.x - a.x), 100.5f + (target.y - a.y) * 200.0f / (b.y - a.y));
    for (int line = 0; line < 3; ++line) {
        ClickDesign(pixel, 1.0f);
        Run(0.6f);
    }
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    const Frame after = Run(1.5f);
    Save(after, "park-after-first-dialogue.png");
    EXPECT_FALSE(panel->GetParent()) << "the dialogue panel has left the park";

    // The bubble's area looked different; a corner of the map away from figures and bubble was dimmed.
    const int bx = int(bubble.x * pixelsPerUnit), by = int(bubble.y * pixelsPerUnit);
    const int hw = int(150 * pixelsPerUnit), hh = int(80 * pixelsPerUnit);
    EXPECT_GT(DifferentShare(shown, after, bx - hw, by - hh, bx + hw, by + hh, 0, 0), 0.5)
        << "no bubble was drawn";
    const auto brightness = [&](const Frame& f) {
        long sum = 0;
        for (int y = int(150 * pixelsPerUnit); y < int(250 * pixelsPerUnit); y += 2)
            for (int x = int(1050 * pixelsPerUnit); x < int(1200 * pixelsPerUnit); x += 2)
                sum += f.At(x, y)[0] + f.At(x, y)[1] + f.At(x, y)[2];
        return sum;
    };
    EXPECT_LT(brightness(shown), brightness(after) * 0.8) << "the park was not dimmed behind the dialogue";

    park->Remove(false);
    profile.name.clear();
    DialogsStore() = savedStore;
    DeviceShot::EmptyStore();
    setstate(previousGenerator);
}

} // namespace

namespace {

// Stands in for the park's story strategy as the owner of a dialogue panel: after a line's action the
// dialogue goes on with its next line, and the end is noted.
struct DialogueOwner {
    THolder<CDialogContainer> panel;
    bool closed = false;

    void OnLineAction(AD::DialogAction, THolder<CCharacter>) { panel->ShowPage(); }
    void OnClosed(AD::Dialog) { closed = true; }
};

// The pictures of the dialogue's figures (bodies, hands and faces, not the bubbles that hang on them).
std::vector<THolder<Core::CComponent>> FigurePictures(const THolder<Core::CContainer>& node, bool inBubble = false)
{
    std::vector<THolder<Core::CComponent>> pictures;
    for (const THolder<Core::CComponent>& child : node->GetChildren()) {
        const bool bubble = inBubble || bool(child.Cast<CDialogBubble>());
        if (!bubble && child.Cast<Core::CSprite>())
            pictures.push_back(child);
        if (const THolder<Core::CContainer> inner = child.Cast<Core::CContainer>(); inner && !child.Cast<Core::CLabel>())
            for (const THolder<Core::CComponent>& picture : FigurePictures(inner, bubble))
                pictures.push_back(picture);
    }
    return pictures;
}

void ShowAll(const std::vector<THolder<Core::CComponent>>& components, bool shown)
{
    for (const THolder<Core::CComponent>& component : components)
        component->SetVisible(shown);
}

// Of the pixels of an area, those that differ between the frames a and b and also between c and d.
int ChangedInBoth(const Frame& a, const Frame& b, const Frame& c, const Frame& d, const DeviceShot::Area& r)
{
    int both = 0;
    for (int y = std::max(0, r.top); y < std::min(int(a.height), r.bottom); ++y)
        for (int x = std::max(0, r.left); x < std::min(int(a.width), r.right); ++x)
            if (!Same(a.At(x, y), b.At(x, y)) && !Same(c.At(x, y), d.At(x, y)))
                ++both;
    return both;
}

// Of the pixels of an area, those where a figure covers the bubble: the bubble draws there (alone, the
// frames c and d differ), and so does the figure (a and c differ), yet with the figure shown the bubble
// changes nothing (a and b are the same). Where the figure lies under the bubble, the bubble's edge
// blends with it and a and b differ.
int CoveredBy(const Frame& a, const Frame& b, const Frame& c, const Frame& d, const DeviceShot::Area& r)
{
    int covered = 0;
    for (int y = std::max(0, r.top); y < std::min(int(a.height), r.bottom); ++y)
        for (int x = std::max(0, r.left); x < std::min(int(a.width), r.right); ++x)
            if (Same(a.At(x, y), b.At(x, y)) && !Same(c.At(x, y), d.At(x, y)) && !Same(a.At(x, y), c.At(x, y)))
                ++covered;
    return covered;
}

} // namespace

// Every story dialogue of the sample data, played over the park with its interface shown as a player
// reaches them: on every page the bubble lies inside the screen and each of its texts shows, no figure's
// body or face lies over the bubble (its name, line and prompt, and the rest of it), and the park's
// interface (money counter, minigame buttons, trophy and play buttons) lies over no figure.
TEST_F(ParkScreenshot, EveryStoryDialogueShowsItsSpeakersAndEveryTextOfItsBubbles)
{
    const DialogStore savedStore = DialogsStore();
    ASSERT_TRUE(LoadDialogs("data/dialogs.xml"));
    const std::vector<AD::QuestData> savedQuests = g_gameDatabase.quests;
    g_gameDatabase.quests.clear();
    ASSERT_TRUE(CQuestsData::Instance().LoadQuests()); // the quest offers' cards
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    profile.name = L"Ann";
    const bool advanced = profile.advanceDialogue;
    profile.advanceDialogue = false; // each page stays until the click
    const THolder<CParkScreen> park = OpenStillPark();
    ASSERT_TRUE(park && Camera(park));
    Run(1.0f);
    const THolder<Core::CComponent> ui = park->GetParkScreenUI();
    ASSERT_TRUE(ui && ui->IsVisible());
    std::vector<THolder<Core::CComponent>> interface { ui };
    for (const wchar_t* name : { L"CheckBoxText", L"CheckBox", L"TextBack" })
        if (const THolder<Core::CComponent> child = park->FindChild(name))
            interface.push_back(child);
    const auto draw = [] { return Step(0.0f); };

    int pages = 0;
    for (const auto& [id, dialog] : DialogsStore()) {
        if (id.rfind("STORYDIALOGUE", 0) != 0)
            continue;
        SCOPED_TRACE(id);
        DialogueOwner owner;
        owner.panel = THolder<CDialogContainer>(Anims::CMapDialog::New());
        owner.panel->lineActionEvent.Add(
            Core::CMethodDelegate2<DialogueOwner, void, AD::DialogAction, THolder<CCharacter>>::Create(
                &owner, &DialogueOwner::OnLineAction));
        owner.panel->GetDialogClosedEvent().Add(
            Core::CMethodDelegate1<DialogueOwner, void, AD::Dialog>::Create(&owner, &DialogueOwner::OnClosed));
        owner.panel->StartDialog(id);
        owner.panel->SetDepth(ui->GetDepth() - 20);
        park->AddChild(THolder<Core::CComponent>(owner.panel));
        park->AddChildControl(THolder<Core::UI::CControlBase>(owner.panel));
        std::vector<THolder<CCharacter>> figures;
        for (const AD::DialogLine& line : dialog.lines)
            if (const THolder<CCharacter> figure = owner.panel->FindFigure(line.speaker, line.side))
                if (std::find(figures.begin(), figures.end(), figure) == figures.end())
                    figures.push_back(figure);
        std::vector<THolder<Core::CComponent>> pictures;
        for (const THolder<CCharacter>& figure : figures)
            for (const THolder<Core::CComponent>& picture : FigurePictures(figure))
                pictures.push_back(picture);

        // Page by page until the dialogue ends or a line opens a screen of its own (the quest offer).
        std::wstring previous;
        for (int page = 0; page < 12 && !owner.closed && !owner.panel->GetModalScreen(); ++page) {
            THolder<CDialogBubble> bubble;
            const auto shown = [&] {
                for (const THolder<CDialogBubble>& b : { owner.panel->GetBigBubble(), owner.panel->GetSmallBubble() })
                    if (b && b->GetOpacity() >= 1.0f && b->GetText()->GetText() != previous)
                        bubble = b;
                return bubble && !owner.panel->IsBusy();
            };
            for (float t = 0; t < 5.0f && !shown() && !owner.closed && !owner.panel->GetModalScreen(); t += 0.05f)
                Run(0.05f);
            if (!shown())
                break;
            Run(0.3f); // the figures' faces and slides settle
            const std::wstring text = bubble->GetText()->GetText();
            SCOPED_TRACE(Core::WideToUtf8(text));
            ++pages;
            VisibleTexts::ExpectReadable(THolder<Core::CContainer>(owner.panel), draw, id);
            // Only the tail, out from the point it reaches for, may run past the edge towards a speaker who
            // stands beyond it.
            const Core::Bounds whole = bubble->GetBounds();
            const Core::Vector2 reached = bubble->LocalToGlobal(Core::Vector2(0.0f, 0.0f));
            EXPECT_TRUE(std::max(whole.left, reached.x) >= 0.0f && std::min(whole.right, reached.x) <= 1680.0f
                && whole.top >= 0.0f && whole.bottom <= 1050.0f)
                << "the bubble runs past the screen's edge: (" << whole.left << ", " << whole.top << ") to ("
                << whole.right << ", " << whole.bottom << "), its tail reaching for (" << reached.x << ", "
                << reached.y << ")";

            // (Showing a picture again may draw it after others of its depth: the frames with all the
            // figures come before any is hidden.)
            const Frame all = draw();
            ShowAll(interface, false);
            const Frame noInterface = draw();
            ShowAll(pictures, false);
            const Frame neither = draw();
            ShowAll(interface, true);
            const Frame noFigures = draw();
            bubble->SetVisible(false);
            const Frame noBubble = draw();
            ShowAll(pictures, true);
            const Frame figuresNoBubble = draw();
            bubble->SetVisible(true);
            const DeviceShot::Area screen { 0, 0, int(all.width), int(all.height) };
            EXPECT_EQ(CoveredBy(all, figuresNoBubble, noFigures, noBubble, screen), 0)
                << "a figure lies over the bubble";
            for (const THolder<Core::CLabel>& label : { bubble->GetSpeaker(), bubble->GetText(), bubble->GetClickLabel() }) {
                if (!label || label->GetText().empty() || label->GetGlobalOpacity() < 0.1f)
                    continue;
                const Core::Bounds b = label->GetTextContainer()->GetBounds();
                const DeviceShot::Area area = DeviceShot::Area::Design(b.left, b.top, b.right, b.bottom);
                EXPECT_EQ(ChangedInBoth(all, noFigures, all, noFigures, area), 0)
                    << "a figure lies over the label \"" << Core::WideToUtf8(label->GetName()) << "\" ("
                    << Core::WideToUtf8(label->GetText()) << ")";
            }
            EXPECT_EQ(ChangedInBoth(all, noInterface, noInterface, neither, screen), 0)
                << "the park's interface lies over a figure";
            Save(all, "park-dialogue-" + id.substr(13) + "-" + std::to_string(page) + ".png");

            previous = text;
            ClickDesign(Core::Vector2(840.0f, 120.0f), float(all.width) / 1680.0f);
        }
        for (float t = 0; t < 3.0f && !owner.closed && !owner.panel->GetModalScreen(); t += 0.05f)
            Run(0.05f);
        // The quest offer opens on its giver: each text of its card shows, and no figure lies over one.
        if (const THolder<Core::UI::CControlBase> offer = owner.panel->GetModalScreen()) {
            for (float t = 0; t < 3.0f && offer->GetGlobalOpacity() < 1.0f; t += 0.05f)
                Run(0.05f);
            Run(0.3f); // the card's own build-up settles
            VisibleTexts::ExpectReadable(THolder<Core::CContainer>(offer), draw, id + " quest offer");
            const Frame all = draw();
            ShowAll(pictures, false);
            const Frame noFigures = draw();
            ShowAll(pictures, true);
            for (const VisibleTexts::Shown& shown : VisibleTexts::ShownLabels(THolder<Core::CContainer>(offer)))
                EXPECT_EQ(ChangedInBoth(all, noFigures, all, noFigures, shown.area), 0)
                    << "a figure lies over the quest card's \"" << Core::WideToUtf8(shown.label->GetName()) << "\" ("
                    << Core::WideToUtf8(shown.label->GetText()) << ")";
            Save(all, "park-dialogue-" + id.substr(13) + "-quest.png");
        }
        owner.panel->Remove(false);
        park->RemoveChildControl(THolder<Core::UI::CControlBase>(owner.panel));
        Run(0.1f);
    }
    EXPECT_GE(pages, 20) << "the sample's story dialogues have that many pages before their quest offers";

    park->Remove(false);
    profile.name.clear();
    profile.advanceDialogue = advanced;
    DialogsStore() = savedStore;
    g_gameDatabase.quests = savedQuests;
}

// A new player after the first dialogue: the walker stands beside the first obstacle saying his two lines,
// and his speech bubble stays up. The pointer on the obstacle opens its pop-up: the bubble lies over
// neither, each text of both shows, and the pop-up's button starts the clearing.
TEST_F(ParkScreenshot, TheWalkersBubbleLeavesTheFirstObstacleAndItsPopupInSight)
{
    static char generator[128];
    char* const previousGenerator = initstate(1, generator, sizeof generator);
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const PlayerProfile kept = profile;
    profile.wordLists[2] = { L"STORYDIALOGUE1" };
    profile.shortLists[6] = { 0 };
    profile.shortLists[5] = { 1, 0, 0, 0 };
    ASSERT_TRUE(LoadPointsData("data/pointsData.xml")); // his lines
    DeviceShot::LoadSampleStore(); // his bubble grows in its clip
    const DialogStore savedStore = DialogsStore();
    ASSERT_TRUE(LoadDialogs("data/dialogs.xml"));
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "md3-park-obstacle-shot";
    std::filesystem::create_directories(saves);
    CProfileManager::Instance().SetSaveFolder(saves.wstring() + L"/");
    const THolder<CParkScreen> park = OpenStillPark();
    ASSERT_TRUE(park && Camera(park));
    const auto obstacles = park->GetBoard()->FindStrategy("Obstacles").Cast<CObstaclesStrategy>();
    const auto walker = park->GetBoard()->FindStrategy("WalkingCharacter").Cast<CWalkingCharacterStrategy>();
    ASSERT_TRUE(obstacles && walker);
    const THolder<CParkObject> obstacle = obstacles->FindObstacleObject(0);
    ASSERT_TRUE(obstacle);

    // The first dialogue has just ended: he says his first line, the second follows 6 s later.
    CParkBoardValueData ended(std::string("StoryDialogue 1"));
    park->GetBoard()->SendEvent(ParkEvents::DialogueEnded, &ended);
    const THolder<CTheoDialogViewer> bubble = walker->GetCharacter()->GetViewer();
    const std::wstring second = Core::GetText(L"Points.Tutorial_1b");
    for (float t = 0; t < 10.0f && bubble->GetTextLabel()->GetText() != second; t += 0.05f)
        Run(0.05f);
    ASSERT_EQ(bubble->GetTextLabel()->GetText(), second);
    Frame shown = Run(1.0f); // the bubble has grown (the park opened on the obstacle)
    Save(shown, "park-first-obstacle-arrow.png");
    const float pixelsPerUnit = float(shown.width) / 1680.0f;
    const auto onScreen = [&](const THolder<Core::CComponent>& c, const Core::Vector2& at = Core::Vector2(0, 0)) {
        const Core::Vector2 world = c->LocalToGlobal(at);
        const Core::Vector2 view = park->GetBoard()->GetViewPosition();
        return Core::Vector2(world.x - view.x + 840, world.y - view.y + 525);
    };

    // The pointer comes onto the obstacle, as a player finds it: the map hovers what the pointer moves
    // onto, and the pointer began in the window's corner, away from the obstacle the camera brought to the
    // middle of the window (where a fresh display's pointer rests).
    const Core::Vector2 obstacleAt = onScreen(obstacle);
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(
        std::floor(obstacleAt.x * pixelsPerUnit) + 0.5f, std::floor(obstacleAt.y * pixelsPerUnit) + 0.5f));
    for (float t = 0; t < 3.0f && !(obstacles->GetPopup() && obstacles->GetPopup()->IsVisible()); t += 0.05f)
        Run(0.05f);
    shown = Run(0.5f); // the pop-up has faded in
    const THolder<CParkObstaclePopupWindow> popup = obstacles->GetPopup();
    ASSERT_TRUE(popup && popup->IsVisible()) << "no pop-up over the obstacle";
    Save(shown, "park-first-obstacle-popup.png");
    ASSERT_GT(bubble->GetGlobalOpacity(), 0.9f) << "his bubble is up";

    // Without the bubble the obstacle and its pop-up look the same.
    const auto draw = [] { return Step(0.0f); };
    const Frame with = draw();
    bubble->SetVisible(false);
    const Frame without = draw();
    bubble->SetVisible(true);
    for (const THolder<Core::CComponent>& part : { THolder<Core::CComponent>(popup), THolder<Core::CComponent>(obstacle) }) {
        const Core::Bounds b = part.Cast<Core::CContainer>()->GetBounds();
        const Core::Vector2 view = park->GetBoard()->GetViewPosition();
        const DeviceShot::Area area = DeviceShot::Area::Design(
            b.left - view.x + 840, b.top - view.y + 525, b.right - view.x + 840, b.bottom - view.y + 525);
        EXPECT_EQ(ChangedInBoth(with, without, with, without, area), 0)
            << "the walker's bubble lies over " << Core::WideToUtf8(part->GetName());
    }

    // The pop-up stands on the map: its texts are read where the park's camera shows them, with the
    // pointer on its button too.
    const auto throughCamera = [&] {
        return VisibleTexts::ThroughCamera(park->GetBoard()->GetViewPosition(), Camera(park)->GetZoom());
    };
    VisibleTexts::ExpectReadable(
        THolder<Core::CContainer>(popup), draw, "the obstacle's pop-up", throughCamera());
    const Core::Vector2 buttonAt = onScreen(popup->GetButtonMask());
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(
        std::floor(buttonAt.x * pixelsPerUnit) + 0.5f, std::floor(buttonAt.y * pixelsPerUnit) + 0.5f));
    Save(Run(0.5f), "park-first-obstacle-popup-button.png");
    VisibleTexts::ExpectReadable(THolder<Core::CContainer>(popup), draw,
        "the obstacle's pop-up, its button pointed at", throughCamera());

    // The player clicks the pop-up's button where it shows.
    ClickDesign(buttonAt, pixelsPerUnit);
    EXPECT_EQ(profile.obstacleBeingCleared, 0) << "the pop-up's button did not start the clearing";

    // Over the obstacle being cleared the pop-up says so, and over another one that the walker is busy;
    // on one that needs gloves a player without them is told so.
    for (const auto& [being, gloves, what] : { std::tuple { 0, true, "the obstacle being cleared" },
             std::tuple { 1, true, "another obstacle while one is cleared" },
             std::tuple { -1, false, "an obstacle that needs gloves" } }) {
        profile.obstacleBeingCleared = being;
        const bool hadGloves = profile.hasGloves;
        profile.hasGloves = gloves;
        auto& needs = g_gameDatabase.parkMap.obstacles.at(0).needsGloves;
        const bool needed = needs;
        needs = !gloves;
        popup->SetVisible(true); // as the strategy shows it, then fills it
        popup->SetObstacle(0);
        Save(Run(0.6f), std::string("park-obstacle-popup-") + std::to_string(being + 1) + ".png");
        VisibleTexts::ExpectReadable(THolder<Core::CContainer>(popup), draw,
            std::string("the obstacle's pop-up over ") + what, throughCamera());
        needs = needed;
        profile.hasGloves = hadGloves;
    }
    popup->SetVisible(false);
    profile.obstacleBeingCleared = 0;

    // The obstacle's scenes won (the game's key "L" stands for one each) fill in what it opens; the park
    // announces the new area as it does 2 s after the obstacle's clearing ends, and the pop-up shows every
    // text it has.
    for (int scene = 0; scene < 4; ++scene) {
        sf::Event typed;
        typed.type = sf::Event::TextEntered;
        typed.text.unicode = 'L';
        StepWith(typed, 0.05f);
    }
    ASSERT_FALSE(profile.unlockSummary1.empty());
    park->ShowNewAreaPopup(0);
    const THolder<CNewAreaUnlockPopupWindow> area = park->GetNewAreaPopup();
    ASSERT_TRUE(area) << "no pop-up of the new area";
    Save(Run(1.0f), "park-new-area-popup.png");
    VisibleTexts::ExpectReadable(THolder<Core::CContainer>(area), draw, "the new area's pop-up");

    park->Remove(false);
    CProfileManager::Instance().SetSaveFolder(L"");
    std::filesystem::remove_all(saves);
    profile = kept;
    DialogsStore() = savedStore;
    DeviceShot::EmptyStore();
    setstate(previousGenerator);
}

// The scene selection for a player whose sample scenes have all just opened, with the map's effects
// playing: the Play button zooms out to the whole map, each new entrance is revealed with its glow, and
// with the pointer on each one its caption, the scene's title, is whole (no effect drawn over it: the
// glows, the map's bubbles, a train's puffs) and reads on the map.
TEST_F(ParkScreenshot, EachNewScenesCaptionReadsOverTheMapAndItsEffects)
{
    // The effects play as in the game: the particle manager set up, and advanced with every frame; the
    // new-scene message grows in its clip.
    const THolder<MP_Device_WRAP> particles = Core::SetupParticleManager();
    DeviceShot::LoadSampleStore();
    const auto play = [](float seconds) {
        Frame f;
        for (float t = 0; t < seconds;) {
            t += 0.05f;
            Core::UpdateParticleManager(0.05f);
            f = Step(0.05f, t >= seconds);
            GetTransitionWorker().UpdateActions(0.05f);
        }
        return f;
    };
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const PlayerProfile kept = profile;
    const std::vector<std::wstring> scenes { L"Carousel", L"ConcessionStand", L"FerrisWheel",
        L"PuppetTheatre", L"SuvenirShop", L"TicketBooth" };
    for (const std::wstring& name : scenes) {
        AD::HOLocationData& scene = profile.sceneTable[name];
        scene.SceneName = name;
        scene.IsActive = scene.IsOpened = scene.IsNew = true;
    }
    const THolder<CParkScreen> park = OpenStillPark();
    ASSERT_TRUE(park && Camera(park));
    const Frame start = play(0.5f);
    const float pixelsPerUnit = float(start.width) / 1680.0f;
    ClickDesign(park->GetParkScreenUI()->GetPlayButton()->LocalToGlobal(Core::Vector2(0, 0)), pixelsPerUnit);
    // The zoom-out and the reveal: over each new entrance its message grows and fades; it reads on the
    // entrance and its glow when it stands whole.
    const THolder<Anims::CISpyScenes> panel = park->GetScenePanel();
    ASSERT_TRUE(panel);
    const auto draw = [] { return Step(0.0f); };
    const auto messages = [&] {
        std::vector<THolder<Anims::CKeyBoardMessage>> found;
        for (const THolder<Core::CComponent>& entrance : panel->GetChildren())
            if (const THolder<Core::CContainer> inner = entrance.Cast<Core::CContainer>())
                for (const THolder<Core::CComponent>& child : inner->GetChildren())
                    if (const THolder<Anims::CKeyBoardMessage> message
                        = child.Cast<Anims::CKeyBoardMessage>())
                        found.push_back(message);
        return found;
    };
    for (float t = 0; t < 8.0f
         && (messages().size() != scenes.size() || messages().front()->GetText()->GetGlobalOpacity() < 0.95f);
         t += 0.05f)
        play(0.05f);
    ASSERT_EQ(messages().size(), scenes.size()) << "each new scene is announced";
    Save(draw(), "park-new-scene-message.png");
    for (const THolder<Anims::CKeyBoardMessage>& message : messages())
        VisibleTexts::ExpectReadable(THolder<Core::CContainer>(message), draw, "the new scene's message",
            VisibleTexts::ThroughCamera(park->GetBoard()->GetViewPosition(), Camera(park)->GetZoom()));
    // The panel takes the pointer once the reveal is over; the glows rise.
    for (float t = 0; t < 8.0f && (Camera(park)->GetZoom() < 3.0f || !panel->IsEnabled()); t += 0.05f)
        play(0.05f);
    ASSERT_TRUE(panel->IsEnabled()) << "the Play button did not open the scene selection";
    Save(play(3.0f), "park-scene-selection.png");

    int captions = 0;
    for (const THolder<Core::UI::CControlBase>& control : panel->GetChildControls()) {
        const THolder<CParkScenePopupBase> entrance = control.Cast<CParkScenePopupBase>();
        const std::wstring name = control->GetAnimationName();
        if (!entrance || std::find(scenes.begin(), scenes.end(), name) == scenes.end())
            continue;
        SCOPED_TRACE(Core::WideToUtf8(name));
        const THolder<Anims::CHOscenePopUpUI> ui = entrance->GetPopUpUI().Cast<Anims::CHOscenePopUpUI>();
        ASSERT_TRUE(ui && ui->GetSceneName());
        const VisibleTexts::ToScreen toScreen
            = VisibleTexts::ThroughCamera(park->GetBoard()->GetViewPosition(), Camera(park)->GetZoom());
        const Core::Vector2 at = toScreen(entrance->LocalToGlobal(Core::Vector2(0, 0)));
        Core::CInputManager::Instance().SetMousePosition(
            Core::Vector2(std::floor(at.x * pixelsPerUnit) + 0.5f, std::floor(at.y * pixelsPerUnit) + 0.5f));
        for (float t = 0; t < 2.0f && ui->GetHighLighter()->GetOpacity() < 0.2f; t += 0.05f)
            play(0.05f);
        EXPECT_GE(ui->GetHighLighter()->GetOpacity(), 0.2f) << "the pointer is not on the entrance";
        Save(play(0.2f), "park-scene-caption-" + Core::WideToUtf8(name) + ".png");
        ASSERT_EQ(ui->GetSceneName()->GetText(), Core::GetText(L"SCENES." + name));
        VisibleTexts::ExpectReadable(
            THolder<Core::CContainer>(ui), draw, "the scene entrance's caption", toScreen);
        ++captions;
    }
    EXPECT_EQ(captions, int(scenes.size())) << "each open scene has its entrance on the map";

    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    park->Remove(false);
    Step(0.0f, false);
    Core::ShutdownParticleManager();
    DeviceShot::EmptyStore();
    profile = kept;
}

// A player back in the park while the walker clears the first obstacle: the camera comes to the obstacle,
// he works beside it, and now and then says his line in his speech bubble; the park's interface leaves
// the line whole and it reads on its ground.
TEST_F(ParkScreenshot, TheWalkersLineWhileHeClearsAnObstacleReadsClearOfTheInterface)
{
    static char generator[128];
    char* const previousGenerator = initstate(1, generator, sizeof generator);
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const PlayerProfile kept = profile;
    profile.shortLists[6] = { 0 };
    profile.shortLists[5] = { 1, 0, 0, 0 };
    profile.obstacleBeingCleared = 0;
    ASSERT_TRUE(LoadPointsData("data/pointsData.xml")); // his lines
    DeviceShot::LoadSampleStore(); // his bubble grows in its clip
    const THolder<CParkScreen> park = OpenStillPark();
    ASSERT_TRUE(park && Camera(park));
    const auto walker = park->GetBoard()->FindStrategy("WalkingCharacter").Cast<CWalkingCharacterStrategy>();
    ASSERT_TRUE(walker);
    const THolder<CTheoDialogViewer> bubble = walker->GetCharacter()->GetViewer();
    const std::wstring line = Core::GetText(L"Points.Debris_1");
    ASSERT_EQ(line, L"Nearly done here!");
    for (float t = 0; t < 120.0f && bubble->GetTextLabel()->GetText() != line; t += 0.1f) {
        Step(0.1f, false);
        GetTransitionWorker().UpdateActions(0.1f);
    }
    ASSERT_EQ(bubble->GetTextLabel()->GetText(), line) << "he never spoke while clearing";
    const Frame shown = Run(1.0f); // the bubble has grown
    Save(shown, "park-walker-clearing-line.png");
    ASSERT_GT(bubble->GetGlobalOpacity(), 0.9f) << "his bubble is up";
    const THolder<Core::CComponent> ui = park->GetParkScreenUI();
    ASSERT_TRUE(ui && ui->IsVisible() && ui->GetOpacity() >= 1.0f) << "the interface is shown";
    VisibleTexts::ExpectReadable(
        THolder<Core::CContainer>(bubble), [] { return Step(0.0f); }, "the walker's line while he clears",
        VisibleTexts::ThroughCamera(park->GetBoard()->GetViewPosition(), Camera(park)->GetZoom()));

    park->Remove(false);
    profile = kept;
    DeviceShot::EmptyStore();
    setstate(previousGenerator);
}

// The crest chooser over the park, for a player who holds no title: its caption and, with the pointer
// on a locked crest, the hint that names the title it waits for, read on their grounds.
TEST_F(ParkScreenshot, TheCrestChooserAndALockedCrestsHintRead)
{
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    const THolder<CParkScreen> park = OpenStillPark();
    ASSERT_TRUE(park);
    Run(0.5f);
    const THolder<CCastleCrestsPopupWindow> chooser = park->OpenCastleCrestsPopup();
    ASSERT_TRUE(chooser);
    const auto draw = [] { return Step(0.0f); };
    Save(Run(1.0f), "park-crests.png");
    VisibleTexts::ExpectReadable(THolder<Core::CContainer>(chooser), draw, "the crest chooser");

    const Frame shown = draw();
    const float pixelsPerUnit = float(shown.width) / 1680.0f;
    const Core::Vector2 crest = chooser->GetCrestButtons().at(1)->LocalToGlobal(Core::Vector2(0, 0));
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(
        std::floor(crest.x * pixelsPerUnit) + 0.5f, std::floor(crest.y * pixelsPerUnit) + 0.5f));
    Save(Run(0.5f), "park-crests-locked.png");
    ASSERT_TRUE(chooser->GetLockedPopup()) << "no hint over the locked crest";
    VisibleTexts::ExpectReadable(chooser->GetLockedPopup(), draw, "a locked crest's hint");
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    park->Remove(false);
}

namespace {

// The pixels of the rectangle (window pixels) that are drawn in a hint's red.
std::vector<bool> RedText(const Frame& f, const Core::Bounds& box)
{
    std::vector<bool> red;
    for (int y = int(box.top); y < int(box.bottom); ++y)
        for (int x = int(box.left); x < int(box.right); ++x) {
            const std::uint8_t* p = f.At(x, y);
            red.push_back(p[0] > 150 && p[0] - std::max(p[1], p[2]) > 100);
        }
    return red;
}

// A spot with a bench, a player without 50 coins: the panel opens on the benches. Its row of decorations
// rises above the row of groups, where the player sees and points at them; pointing at the lampposts,
// which the spot does not take, shows that group's hint alone: no decoration hidden under the group is
// pointed at as well (its not-enough-gold hint over the group's, its preview on the spot): the hint looks
// as it does for a player who can pay.
TEST_F(ParkScreenshot, TheDecorationPanelsOpenRowStandsAboveItsGroupsAndADimmedGroupHintsAlone)
{
    // The tests after this one find the random generator as it was before it (the park's walker draws
    // from it).
    static char generator[128];
    char* const previousGenerator = initstate(1, generator, sizeof generator);
    ASSERT_TRUE(ReadDecorList("data/decor.xml"));
    // The panel's own animation lifts its row of decorations.
    DeviceShot::LoadSampleStore();
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const PlayerProfile saved = profile;
    profile.coins = 20;
    profile.shortLists[5] = { 1 };
    DecorationEntry& bench = profile.decorations.owned["BenchSpot"];
    bench.kind = "BenchSpot";
    bench.decoration = "bench3";
    bench.type = ParkDecor::Benches;
    bench.hasDecoration = true;
    const THolder<CParkScreen> park = OpenStillPark();
    ASSERT_TRUE(park && Decorations(park));
    const THolder<CParkDecorObject> spot = Decorations(park)->FindSpot("BenchSpot");
    ASSERT_TRUE(spot);
    const Frame start = Run(0.3f);
    const float pixelsPerUnit = float(start.width) / 1680.0f;
    const Core::Vector2 at = spot->FindSprite()->LocalToGlobal(Core::Vector2(0, 0));
    const Core::Vector2 view = park->GetBoard()->GetViewPosition();
    ClickDesign(Core::Vector2(at.x - view.x + 840, at.y - view.y + 525), pixelsPerUnit);
    const THolder<CParkDecorPanel> panel = park->GetDecorationPanel();
    ASSERT_TRUE(panel) << "the click did not open the decoration panel";
    ASSERT_EQ(panel->GetCurrentGroup(), ParkDecor::Benches);
    Run(0.5f);
    const auto shown = [&] { return spot->GetObjectChild()->GetChildren().front().Cast<Anims::Cbench3>(); };
    ASSERT_TRUE(shown()) << "the spot shows its own bench";
    VisibleTexts::ExpectReadable(THolder<Core::CContainer>(panel), [] { return Step(0.0f); }, "the decoration panel");

    // The shown decorations lie wholly above the group buttons.
    const CParkDecorPanel::DecorGroup* benches = panel->FindGroup(ParkDecor::Benches);
    const CParkDecorPanel::DecorGroup* lampposts = panel->FindGroup(ParkDecor::Lampposts);
    ASSERT_TRUE(benches && lampposts);
    const float groupsTop = lampposts->button->GetFrame().Cast<Core::CSprite>()->GetBounds().top;
    int inView = 0;
    for (const CParkDecorPanel::DecorItem& item : benches->items) {
        if (item.button->GetGlobalOpacity() < 0.99f)
            continue;
        ++inView;
        EXPECT_LT(item.button->GetBounds().bottom, groupsTop) << item.name << " lies on the groups";
    }
    EXPECT_EQ(inView, CParkDecorPanel::kShownItems);

    // The pointer on the lampposts' button: their hint, and nothing else.
    const Core::Vector2 lamp = lampposts->button->LocalToGlobal(Core::Vector2(0, 0));
    Core::CInputManager::Instance().SetMousePosition(
        Core::Vector2(std::floor(lamp.x * pixelsPerUnit) + 0.5f, std::floor(lamp.y * pixelsPerUnit) + 0.5f));
    Frame open;
    for (float t = 0; t < 2.0f && !panel->GetGroupHint(); t += 0.05f)
        open = Run(0.05f);
    ASSERT_TRUE(panel->GetGroupHint()) << "no hint over the lampposts";
    open = Run(0.3f);
    Save(open, "park-decoration-panel-dimmed-group.png");
    // Each group's name reads on the strip as it is drawn, the lampposts' too, dimmed as the spot does not
    // take them (and looking so).
    EXPECT_FALSE(lampposts->button->GetInteractive());
    EXPECT_LT(lampposts->button->GetDecorText()->GetGlobalOpacity(), 0.6f) << "the lampposts' name looks enabled";
    for (const CParkDecorPanel::DecorGroup& group : panel->GetGroups())
        for (const std::string& line : VisibleTexts::FaintlyDrawnTexts(THolder<Core::CContainer>(group.button),
                 [] { return Step(0.0f); }, VisibleTexts::kReadableContrast))
            ADD_FAILURE() << "the decoration panel's groups: " << line;
    EXPECT_FALSE(panel->GetNotEnoughMoneyHint()) << "a decoration under the group is pointed at too";
    EXPECT_TRUE(shown()) << "a decoration under the group is previewed";
    const Core::Bounds hint = panel->GetGroupHint()->GetBounds();
    const Core::Bounds box { hint.left * pixelsPerUnit + 2, hint.right * pixelsPerUnit - 2,
        hint.top * pixelsPerUnit + 2, hint.bottom * pixelsPerUnit - 2 };

    // The same hint for a player who can pay, where no decoration puts up a hint of its own.
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    for (float t = 0; t < 2.0f && (panel->GetGroupHint() || panel->GetNotEnoughMoneyHint()); t += 0.05f)
        Run(0.05f);
    ASSERT_FALSE(panel->GetGroupHint() || panel->GetNotEnoughMoneyHint()) << "the hints stay off the panel";
    profile.coins = 200;
    Core::CInputManager::Instance().SetMousePosition(
        Core::Vector2(std::floor(lamp.x * pixelsPerUnit) + 0.5f, std::floor(lamp.y * pixelsPerUnit) + 0.5f));
    Frame paying;
    for (float t = 0; t < 2.0f && !panel->GetGroupHint(); t += 0.05f)
        paying = Run(0.05f);
    ASSERT_TRUE(panel->GetGroupHint());
    paying = Run(0.3f);
    Save(paying, "park-decoration-panel-dimmed-group-paying.png");
    const std::vector<bool> poor = RedText(open, box);
    const std::vector<bool> rich = RedText(paying, box);
    ASSERT_EQ(poor.size(), rich.size());
    int text = 0, differ = 0;
    for (std::size_t i = 0; i < poor.size(); ++i) {
        text += rich[i];
        differ += poor[i] != rich[i];
    }
    EXPECT_GT(text, 50) << "the hint's text is not drawn";
    EXPECT_LT(differ, text / 20) << "another text is drawn over the group's hint";
    // The spot never takes lampposts: the hint says so, and does not call the group locked.
    const THolder<Core::CLabel> words = panel->GetGroupHint()->GetChildren().front().Cast<Core::CLabel>();
    ASSERT_TRUE(words);
    EXPECT_EQ(words->GetText().find(L"ocked"), std::wstring::npos) << Core::WideToUtf8(words->GetText());
    // Its red text stands in the middle of the pop-up picture, which the white tool tips share and whose
    // top and bottom carry the yellow captions: it reads on the picture's middle, by its brightness, not
    // by its hue alone (red is as bright as a mid grey).
    VisibleTexts::ExpectReadable(
        THolder<Core::CContainer>(panel->GetGroupHint()), [] { return Step(0.0f); }, "the group's hint");

    park->Remove(false);
    profile = saved;
    DeviceShot::EmptyStore();
    setstate(previousGenerator);
}

// A player with coins and every decoration spot of the sample empty, in design mode, under the game
// program's rules of the strip layout: on each spot's panel the group row shows only the groups its back
// holds (three at once), the row's arrows bring each group the spot takes into view, and clicks on its
// button and on its first decoration buy it there; the row of decorations scrolled by its arrows brings a
// middle one and the last one, each bought by a click as well. No group button shows past the panel's
// back, however the row is scrolled. A player short of coins who points at a decoration gets the hint,
// and a click buys nothing.
TEST_F(ParkScreenshot, EveryDecorationGroupIsScrolledIntoViewAndBoughtByClicks)
{
    struct GameRules {
        GameRules() { Core::CLayout1D<Core::LayoutAnimTrait>::SetGameProgramRules(true); }
        ~GameRules() { Core::CLayout1D<Core::LayoutAnimTrait>::SetGameProgramRules(false); }
    } rules;
    static char generator[128];
    char* const previousGenerator = initstate(1, generator, sizeof generator);
    ASSERT_TRUE(ReadDecorList("data/decor.xml"));
    DeviceShot::LoadSampleStore();
    const std::filesystem::path saveFolder = std::filesystem::temp_directory_path() / "md3_park_decor_groups";
    std::filesystem::create_directories(saveFolder);
    CProfileManager::Instance().SetSaveFolder(saveFolder.wstring() + L"/");
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const PlayerProfile saved = profile;
    const THolder<CParkScreen> park = DesignModeOverEmptySpots();
    ASSERT_TRUE(park && Decorations(park));
    ASSERT_TRUE(Decorations(park)->IsDesignMode());

    const auto outsideBack = [](const THolder<CParkDecorPanel>& panel) {
        const Core::Bounds back = panel->GetBackPanel()->GetBounds();
        std::string outside;
        for (const CParkDecorPanel::DecorGroup& group : panel->GetGroups()) {
            if (!group.button->IsVisible() || group.button->GetGlobalOpacity() <= 0.01f)
                continue;
            const Core::Bounds b = group.button->GetFrame()->GetBounds();
            if (b.left < back.left || b.right > back.right)
                outside += " " + std::to_string(group.type);
        }
        return outside;
    };
    // Each group, with a spot that takes it.
    const std::pair<int, const char*> kGroups[] = { { ParkDecor::Lampposts, "LamppostSpotNEW" },
        { ParkDecor::Benches, "BenchSpot" }, { ParkDecor::Flowers, "FlowerSpotNEW" },
        { ParkDecor::Tables, "TableSpot" }, { ParkDecor::Bushes, "BushSpotNEW" },
        { ParkDecor::Figures, "FigureSpot" } };
    float coins = profile.coins;
    for (const auto& [type, name] : kGroups) {
        SCOPED_TRACE(name);
        const THolder<CParkDecorObject> spot = Decorations(park)->FindSpot(name);
        ASSERT_TRUE(spot);
        const THolder<CParkDecorPanel> panel = ClickOnSpot(park, spot);
        ASSERT_TRUE(panel) << "the click did not open the decoration panel";
        Run(0.3f);
        EXPECT_EQ(outsideBack(panel), "") << "group buttons show past the panel's back";
        const auto& groups = panel->GetGroups();
        EXPECT_EQ(std::count_if(groups.begin(), groups.end(),
                      [](const CParkDecorPanel::DecorGroup& g) { return g.button->GetGlobalOpacity() > 0.99f; }),
            3);

        const CParkDecorPanel::DecorGroup* group = panel->FindGroup(type);
        ASSERT_TRUE(group);
        for (int i = 0; i < 6 && group->button->GetGlobalOpacity() <= 0.99f; ++i) {
            GlideTo(panel->GetDecorGroupScrollButtonRight()->LocalToGlobal(Core::Vector2(0, 0)), true);
            Run(1.1f);
            EXPECT_EQ(outsideBack(panel), "") << "group buttons show past the panel's back, scrolled " << i + 1;
        }
        ASSERT_GT(group->button->GetGlobalOpacity(), 0.99f) << "the row's arrows never bring the group in";
        GlideTo(group->button->LocalToGlobal(Core::Vector2(0, 0)), true);
        Run(0.6f);
        ASSERT_EQ(panel->GetCurrentGroup(), type) << "the group did not open";
        ASSERT_FALSE(group->items.empty());
        // The first decoration, then one from the middle and the last, each scrolled into view by the
        // row's right arrow and bought by a click. Decorations a trophy locks come last: a click on
        // one buys nothing (its pop-up shows), and the last before them is bought.
        const std::size_t count = group->items.size();
        const std::size_t unlocked = std::size_t(std::count_if(group->items.begin(), group->items.end(),
            [&](const CParkDecorPanel::DecorItem& item) { return !profile.decorations.marks[item.name].locked; }));
        ASSERT_GT(unlocked, 2u);
        std::vector<std::size_t> picks = { 0, unlocked / 2, unlocked - 1 };
        if (count > unlocked)
            picks.push_back(count - 1);
        for (const std::size_t index : picks) {
            const CParkDecorPanel::DecorItem& item = group->items[index];
            SCOPED_TRACE(item.name);
            const THolder<Core::CComponent> arrow = panel->GetDecorationMenuTop()->GetDecorScrollButtonRight();
            for (int i = 0; i < 20 && panel->GetItemLayout().firstIndex + CParkDecorPanel::kShownItems <= int(index)
                 && arrow->IsVisible();
                 ++i)
                GlideTo(arrow->LocalToGlobal(Core::Vector2(0, 0)), true);
            Run(1.1f);
            ASSERT_EQ(item.button->GetGlobalOpacity(), 1.0f) << "the row shows it whole";
            const std::string before = profile.decorations.owned[name].decoration;
            GlideTo(item.button->LocalToGlobal(Core::Vector2(0, 0)), true);
            Run(0.3f);
            const DecorationEntry& state = profile.decorations.owned[name];
            if (index >= unlocked) {
                EXPECT_TRUE(panel->GetLockedPopup()) << "no pop-up over a locked decoration";
                EXPECT_EQ(state.decoration, before) << "a locked decoration was bought";
                EXPECT_EQ(profile.coins, coins);
                continue;
            }
            EXPECT_TRUE(state.hasDecoration) << "nothing was bought";
            EXPECT_EQ(state.decoration, item.name);
            EXPECT_EQ(profile.coins, coins - 50.0f);
            coins = profile.coins;
        }
        if (type == ParkDecor::Figures)
            Save(Step(0.0f), "park-decoration-panel-figures.png");

        GlideTo(Core::Vector2(60, 1000), true);
        Run(0.3f);
        ASSERT_FALSE(park->GetDecorationPanel()) << "a click outside did not close the panel";
    }

    // Short of coins: the bench spot's panel opens on its benches; the first bench the row shows whole,
    // pointed at, brings the hint, and a click on it buys nothing.
    profile.coins = 20;
    const THolder<CParkDecorObject> bench = Decorations(park)->FindSpot("BenchSpot");
    ASSERT_TRUE(bench);
    const std::string own = profile.decorations.owned["BenchSpot"].decoration;
    const THolder<CParkDecorPanel> poor = ClickOnSpot(park, bench);
    ASSERT_TRUE(poor) << "the click did not open the decoration panel";
    Run(0.3f);
    ASSERT_EQ(poor->GetCurrentGroup(), ParkDecor::Benches);
    const CParkDecorPanel::DecorItem& first
        = poor->FindGroup(ParkDecor::Benches)->items[std::size_t(poor->GetItemLayout().firstIndex)];
    ASSERT_EQ(first.button->GetGlobalOpacity(), 1.0f);
    GlideTo(first.button->LocalToGlobal(Core::Vector2(0, 0)));
    Run(0.2f);
    EXPECT_TRUE(poor->GetNotEnoughMoneyHint()) << "no hint over " << first.name;
    GlideTo(first.button->LocalToGlobal(Core::Vector2(0, 0)), true);
    EXPECT_EQ(profile.coins, 20.0f);
    EXPECT_EQ(profile.decorations.owned["BenchSpot"].decoration, own);
    GlideTo(Core::Vector2(60, 1000), true);
    Run(0.3f);

    park->Remove(false);
    profile = saved;
    CProfileManager::Instance().SetSaveFolder(L"");
    std::filesystem::remove_all(saveFolder);
    DeviceShot::EmptyStore();
    setstate(previousGenerator);
}

// The open group's button marks it in the group row by its lit frame, in the game program's rules and
// with the gliding hand: on the table spot, which takes benches and tables, the benches opened by a click
// light their button's frame and no other; once the row's arrow has scrolled the benches out of view, no
// group shown in the row looks open while the row still shows benches (the tables, taken by the spot,
// show bright, but unframed); the tables opened light theirs and put out the benches'.
TEST_F(ParkScreenshot, OnlyTheOpenDecorationGroupLooksOpenHoweverTheGroupRowIsScrolled)
{
    struct GameRules {
        GameRules() { Core::CLayout1D<Core::LayoutAnimTrait>::SetGameProgramRules(true); }
        ~GameRules() { Core::CLayout1D<Core::LayoutAnimTrait>::SetGameProgramRules(false); }
    } rules;
    ASSERT_TRUE(ReadDecorList("data/decor.xml"));
    DeviceShot::LoadSampleStore();
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const PlayerProfile saved = profile;
    const THolder<CParkScreen> park = DesignModeOverEmptySpots();
    ASSERT_TRUE(park && Decorations(park));
    const THolder<CParkDecorObject> spot = Decorations(park)->FindSpot("TableSpot");
    ASSERT_TRUE(spot);
    const THolder<CParkDecorPanel> panel = ClickOnSpot(park, spot);
    ASSERT_TRUE(panel) << "the click did not open the decoration panel";
    Run(0.3f);

    // The groups whose buttons show in the row with their frame lit.
    const auto lookOpen = [&] {
        std::vector<int> open;
        for (const CParkDecorPanel::DecorGroup& group : panel->GetGroups())
            if (group.button->GetGlobalOpacity() > 0.99f && group.button->GetFrame()->GetGlobalOpacity() > 0.9f)
                open.push_back(group.type);
        return open;
    };
    const auto openByClick = [&](int type) {
        GlideTo(panel->FindGroup(type)->button->LocalToGlobal(Core::Vector2(0, 0)), true);
        Run(1.2f);
        ASSERT_EQ(panel->GetCurrentGroup(), type) << "the group did not open";
    };
    EXPECT_EQ(lookOpen(), std::vector<int>()) << "a group looks open before any is";
    ASSERT_NO_FATAL_FAILURE(openByClick(ParkDecor::Benches));
    EXPECT_EQ(lookOpen(), std::vector<int> { ParkDecor::Benches });
    const CParkDecorPanel::DecorGroup* tables = panel->FindGroup(ParkDecor::Tables);
    for (int i = 0; i < 6 && panel->FindGroup(ParkDecor::Benches)->button->GetGlobalOpacity() > 0.0f; ++i) {
        GlideTo(panel->GetDecorGroupScrollButtonRight()->LocalToGlobal(Core::Vector2(0, 0)), true);
        Run(1.2f);
    }
    ASSERT_EQ(panel->FindGroup(ParkDecor::Benches)->button->GetGlobalOpacity(), 0.0f) << "the benches never left the row";
    ASSERT_GT(tables->button->GetGlobalOpacity(), 0.99f) << "the tables are not in the row";
    ASSERT_EQ(panel->GetCurrentGroup(), ParkDecor::Benches) << "the row no longer shows benches";
    EXPECT_EQ(lookOpen(), std::vector<int>()) << "a group looks open while the row shows benches";
    Save(Step(0.0f), "park-decoration-groups-scrolled-benches-open.png");
    ASSERT_NO_FATAL_FAILURE(openByClick(ParkDecor::Tables));
    EXPECT_EQ(lookOpen(), std::vector<int> { ParkDecor::Tables });
    EXPECT_LT(panel->FindGroup(ParkDecor::Benches)->button->GetFrame()->GetGlobalOpacity(), 0.1f)
        << "the benches still look open";
    Save(Step(0.0f), "park-decoration-groups-tables-open.png");

    GlideTo(Core::Vector2(60, 1000), true);
    Run(0.3f);
    park->Remove(false);
    profile = saved;
    DeviceShot::EmptyStore();
}

// A player short of coins clicks the carousel, its first look bought: the panel's three buttons each show
// their look's icon under the button's picture (the bought one under its check mark as well), and the
// price of a new look, red as the player cannot pay it, reads on its ground.
TEST_F(ParkScreenshot, TheUpgradePanelShowsEveryLooksIconAndAPriceThePlayerCannotPayReads)
{
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const PlayerProfile kept = profile;
    profile.shortLists[1].assign(36, 0);
    profile.shortLists[1][0] = 1;
    profile.shortLists[5] = { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    profile.coins = 10;
    profile.netbookMode = false;
    const THolder<CParkScreen> park = OpenStillPark();
    ASSERT_TRUE(park && Camera(park));
    const auto upgrades = park->GetBoard()->FindStrategy("UpgradeParkMap").Cast<CUpgradeParkMapStrategy>();
    ASSERT_TRUE(upgrades);
    const auto carousel = upgrades->GetControl("Carousel");
    ASSERT_TRUE(carousel);
    const THolder<CParkObject> shown = carousel->FindUpgradeObject(1)->GetParkObject();
    CParkBoardValueData jump(shown->GetPosition());
    park->GetBoard()->SendEvent(ParkEvents::JumpTo, &jump);
    Run(0.3f);
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    Run(0.1f);
    const Core::Vector2 world = shown->LocalToGlobal(Core::Vector2(0, 0));
    const Core::Vector2 view = park->GetBoard()->GetViewPosition();
    GlideTo(Core::Vector2(world.x - view.x + 840, world.y - view.y + 525), true);
    Run(2.0f);
    const THolder<CParkUpgradePanel> panel = park->GetUpgradePanel();
    ASSERT_TRUE(panel) << "the click did not open the carousel's panel";
    GlideTo(Core::Vector2(60, 1000));
    const auto draw = [] { return Step(0.0f); };
    const Frame open = Run(0.5f);
    Save(open, "park-upgrade-panel-unaffordable.png");

    const auto buttons = panel->GetLevelButtons();
    ASSERT_EQ(buttons.size(), 3u);
    for (std::size_t level = 1; level <= buttons.size(); ++level) {
        THolder<Core::CContainer> icon;
        for (const THolder<Core::CComponent>& child : buttons[level - 1]->GetChildren())
            if (const THolder<Core::CContainer> scene = child.Cast<Core::CContainer>();
                scene && scene->GetAnimationName() == L"Carousel_" + std::to_wstring(level))
                icon = scene;
        ASSERT_TRUE(icon) << "level " << level << " has no icon";
        const Core::Bounds b = icon->GetBounds();
        const DeviceShot::Area over = DeviceShot::Area::Design(b.left, b.top, b.right, b.bottom);
        icon->SetVisible(false);
        const Frame without = draw();
        icon->SetVisible(true);
        EXPECT_GT(DeviceShot::ChangedPixels(draw(), without, over), over.Size() / 5)
            << "the icon of level " << level << " is hidden under its button";
    }
    EXPECT_EQ(profile.coins, 10.0f);
    VisibleTexts::ExpectReadable(THolder<Core::CContainer>(panel), draw, "the carousel's panel, short of coins");

    park->Remove(false);
    profile = kept;
}

} // namespace
