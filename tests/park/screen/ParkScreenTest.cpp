// The park screen on the screen stack, driven through the input manager as a player would: the two
// set-ups, dragging the map (with its glide, and kept inside the map), presses on the interface, the
// overview, the scene selection with its entrances (entering an open scene, the reveal of a newly opened
// one) and bad data (open scenes without a scene file or without an entrance, a missing map object).

#include "park/screen/ParkScreen.h"

#include "app/Application.h"
#include "app/ApplicationParts.h"
#include "app/KeyboardShortcuts.h"
#include "app/debug/CheatScreen.h"
#include "core3/Delegate.h"
#include "core3/UI/InputManager.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/park/EyeButton.h"
#include "anims/park/ISpyScenes.h"
#include "anims/park/ParkPlayButton.h"
#include "anims/park/ParkScreenUI.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Device.h"
#include "core3/Emitter.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/Xml/SceneCache.h"
#include "ispy/GameProgress.h"
#include "ispy/screens/GameScreen.h"
#include "ispy/HOItemsData.h"
#include "anims/menus/MenuButtonPlay.h"
#include "screens/MainMenuScreen.h"
#include "park/ParkScenePopupBase.h"
#include "park/camera/ScrollMapStrategy.h"
#include "park/screen/ParkQuestPanelParent.h"
#include "story/dialogue/DialogueProgress.h"
#include "platform/magic/Magic.h"
#include "anims/menus/Place.h"
#include "anims/story/NewQuestAnim.h"
#include "anims/park/ParkQuestButton.h"
#include "anims/story/AcceptQuestButton.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Label.h"
#include "core3/TextTable.h"
#include "story/quests/QuestListInfo.h"
#include "story/quests/QuestScreen.h"
#include "story/quests/QuestsData.h"
#include "story/dialogue/DialogData.h"
#include "story/map/ContentView.h"
#include "tests/core3/UI/SampleFolderFixture.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <SFML/Graphics/View.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Core::THolder;
using Core::Vector2;
class ParkScreenTest;
using ClickCall = Core::CMethodDelegate3<ParkScreenTest, void, THolder<Core::UI::CControlBase>, const Vector2&,
    sf::Mouse::Button>;

class ParkScreenTest : public UiTest::SampleFolderFixture {
public:
    void OnClicked(THolder<Core::UI::CControlBase>, const Vector2&, sf::Mouse::Button) { clicked = true; }

protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }
    void SetUp() override
    {
        SampleFolderFixture::SetUp();
        // The sample data's pictures, fonts and texts (the interface is hit-tested by its pictures); the
        // scenes are the test's own.
        ASSERT_NO_FATAL_FAILURE(EnterSampleFolder("md3-park", "Scenes"));
        CParkScreen::SetSetUp(CParkScreen::SetUp::Game);
        savedMap = Cache().FindScene("Map");
        Cache().FindScene("Map") = MapDescription();
        savedProfile = Profile();
        Profile().sceneTable.clear();
        Profile().namedNumbers.clear();
        // A player past the story's opening: no camera pan, no opening dialogues, the interface shown.
        Profile().wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2" };
        transitionsBefore = GetTransitionWorker().GetActions().size();
    }
    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        park = {};
        SampleFolderFixture::TearDown();
        CParkScreen::SetSetUp(std::nullopt);
        Cache().FindScene("Map") = savedMap;
        Profile().sceneTable.clear();
        Profile().namedNumbers.clear();
        Profile().wordLists.clear();
        Profile() = savedProfile;
        CHOItemsData::Instance().CurrentScene().clear();
        LeaveSampleFolder();
    }

    static Core::Xml::CSceneCache& Cache() { return Core::Xml::CSceneCache::Instance(); }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    // The whole map as one background layer, and a walker's layer at the centre holding one figure.
    static Core::Xml::CSceneDescription MapDescription()
    {
        Core::Xml::CSceneDescription map;
        map.kind = Core::Xml::SceneKindCutMap;
        Core::Xml::CLayerData background;
        background.name = "background";
        background.layerwidth = 5040;
        background.layerheight = 3150;
        map.layers.push_back(background);
        Core::Xml::CLayerData place;
        place.name = "place_Walker";
        place.posX = 2520;
        place.posY = 1575;
        place.layer = 30;
        map.layers.push_back(place);
        return map;
    }

    void WriteScene(const std::string& name)
    {
        fs::create_directories("Scenes/" + name);
        std::ofstream("Scenes/" + name + "/" + name + "_1.xml") << "<Scene><Layers /></Scene>";
    }
    void OpenScene(const std::wstring& name, bool isNew = false)
    {
        AD::HOLocationData& scene = Profile().sceneTable[name];
        scene.SceneName = name;
        scene.IsActive = true;
        scene.IsOpened = true;
        scene.IsNew = isNew;
    }

    // Without a window nothing loads pictures: the test loads those of the subtree, which the hit tests by
    // picture read.
    void Open()
    {
        park = Core::UI::CScreenBase::Create(Core::MakeFactory<CParkScreen>()).Cast<CParkScreen>();
        ASSERT_TRUE(park);
        LoadPictures(THolder<Core::CComponent>(park->GetParkScreenUI()));
        if (park->GetScenePanel())
            LoadPictures(THolder<Core::CComponent>(park->GetScenePanel()));
        Frame();
        // The story's check on arrival, which lets the Play button work.
        for (int frame = 0; frame < 30; ++frame)
            Frame();
    }
    CScrollMapStrategy& Camera()
    {
        for (const auto& strategy : park->GetBoard()->GetStrategies())
            if (auto* camera = dynamic_cast<CScrollMapStrategy*>(strategy.Get()))
                return *camera;
        ADD_FAILURE() << "no camera strategy";
        throw std::runtime_error("no camera strategy");
    }
    // Frames of 20 ms for the given time, the pointer where it is.
    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f)
            Frame();
    }
    // The screen point at which a camera point is drawn now.
    Vector2 ScreenPoint(const Vector2& camera)
    {
        const CScrollMapStrategy& c = Camera();
        return Vector2((camera.x - c.GetViewCentre().x) / c.GetZoom() + 840.0f,
            (camera.y - c.GetViewCentre().y) / c.GetZoom() + 525.0f);
    }
    void ClickAt(const Vector2& screen)
    {
        MoveTo(screen.x, screen.y);
        Frame();
        Click();
    }
    // A button's click comes a moment after its release.
    void ClickButton(const THolder<Core::UI::CControlBase>& button)
    {
        ClickAt(button->LocalToGlobal(Vector2(0, 0)));
        for (int frame = 0; frame < 10 && !clicked; ++frame)
            Frame();
    }
    void ClickPlay()
    {
        const THolder<Anims::CParkPlayButton> play = park->GetParkScreenUI()->GetPlayButton();
        play->GetClickEvent().Add(ClickCall::Create(this, &ParkScreenTest::OnClicked));
        clicked = false;
        ClickButton(THolder<Core::UI::CControlBase>(play));
        ASSERT_TRUE(clicked);
    }
    THolder<CParkScenePopupBase> Entrance(const std::wstring& name)
    {
        for (const auto& child : park->GetScenePanel()->GetChildControls())
            if (child->GetAnimationName() == name)
                return child.Cast<CParkScenePopupBase>();
        return {};
    }
    std::size_t Transitions() const { return GetTransitionWorker().GetActions().size() - transitionsBefore; }

    Core::Xml::CSceneDescription savedMap;
    PlayerProfile savedProfile;
    std::size_t transitionsBefore = 0;
    THolder<CParkScreen> park;
    bool clicked = false;
};

TEST_F(ParkScreenTest, TheGameSetUpCentresTheMapUnderTheCameraBelowTheInterface)
{
    Open();
    const THolder<CParkBoard> board = park->GetBoard();
    ASSERT_TRUE(board->GetScene());
    EXPECT_EQ(board->GetScene()->GetPosition().x, -2520.0f);
    EXPECT_EQ(board->GetScene()->GetPosition().y, -1575.0f);
    EXPECT_EQ(board->GetSceneRoot()->GetParent().Get(), static_cast<Core::CContainer*>(park.Get()));
    EXPECT_EQ(board->GetSceneRoot()->GetPosition().x, -840.0f);
    EXPECT_EQ(park->GetPosition().x, 840.0f);
    const int interfaceDepth = park->GetParkScreenUI()->GetDepth();
    EXPECT_EQ(park->GetCamera()->GetDepth(), -10);
    ASSERT_TRUE(park->GetScenePanel());
    EXPECT_EQ(park->GetScenePanel()->GetDepth(), interfaceDepth - 100);
    EXPECT_EQ(park->GetScenePanel()->GetOpacity(), 0.0f);
    EXPECT_FALSE(park->GetScenePanel()->IsEnabled());
    // The map's centre is on the scene root's origin: the walker's place stands at the camera origin.
    const Vector2 walker = board->GetScene()->FindObject("place_Walker")->LocalToGlobal(Vector2(0, 0));
    EXPECT_EQ(walker.x, 0.0f);
    EXPECT_EQ(walker.y, 0.0f);
}

TEST_F(ParkScreenTest, TheScreensaverSetUpShowsTheMapAloneAndEveryPressGoesToTheMap)
{
    CParkScreen::SetSetUp(CParkScreen::SetUp::Screensaver);
    Open();
    EXPECT_FALSE(park->GetParkScreenUI()->GetParent()) << "no interface";
    EXPECT_FALSE(park->GetScenePanel());
    // The camera follows the walking character, as his follow button would have it.
    const Core::THolder<CParkObject> walker = park->GetBoard()->GetScene()->FindObject("WalkingTheo");
    ASSERT_TRUE(walker);
    ASSERT_FALSE(walker->GetVisual()->GetChildren().empty());
    EXPECT_EQ(Camera().GetFollowed(), walker->GetVisual()->GetChildren().front())
        << "the camera follows the walker";
    // Where the Play button would be, a drag still moves the map, and ends the following.
    MoveTo(1370, 975);
    Frame();
    Frame({ UiTest::Press() });
    MoveTo(1170, 975);
    Frame();
    Frame({ UiTest::Release() });
    EXPECT_GT(Camera().GetViewCentre().x, 0.0f);
    EXPECT_FALSE(Camera().GetFollowed());
}

TEST_F(ParkScreenTest, ADragScrollsTheMapGlidesOnAndStaysInsideTheMap)
{
    Open();
    MoveTo(900, 500);
    Frame();
    Frame({ UiTest::Press() });
    EXPECT_TRUE(Camera().IsButtonDown());
    // The pointer goes left: the map follows it, so the camera looks further right.
    for (int step = 1; step <= 5; ++step) {
        MoveTo(900 - 40.0f * step, 500);
        Frame();
    }
    EXPECT_TRUE(Camera().IsGliding());
    // A horizontal drag still adds the minimum step of 3 to the vertical velocity on every move (the
    // glide wears it down a little between moves).
    EXPECT_GT(Camera().GetGlideVelocity().y, 12.0f);
    EXPECT_LT(Camera().GetGlideVelocity().y, 15.0f);
    Frame({ UiTest::Release() });
    const float released = Camera().GetViewCentre().x;
    EXPECT_GT(released, 0.0f);
    Run(3.0f);
    EXPECT_FALSE(Camera().IsGliding()) << "the glide comes to rest";
    EXPECT_GT(Camera().GetViewCentre().x, released) << "and carried the map on";
    EXPECT_EQ(park->GetBoard()->GetViewPosition().x, Camera().GetViewCentre().x);

    // Dragging on far past the edge: the view ends at the map's edge, 1680 from its centre.
    for (int drag = 0; drag < 6; ++drag) {
        MoveTo(1600, 1000);
        Frame();
        Frame({ UiTest::Press() });
        for (int step = 1; step <= 10; ++step) {
            MoveTo(1600 - 150.0f * step, 1000 - 90.0f * step);
            Frame();
        }
        Frame({ UiTest::Release() });
        Run(1.0f);
    }
    EXPECT_EQ(Camera().GetViewCentre().x, 1680.0f);
    EXPECT_EQ(Camera().GetViewCentre().y, 1050.0f);
    EXPECT_EQ(park->GetCamera()->GetView().getCenter(), sf::Vector2f(1680, 1050));
}

TEST_F(ParkScreenTest, APressOnTheInterfaceDoesNotDragTheMap)
{
    Open();
    const THolder<Anims::CEyeButton> eye = park->GetParkScreenUI()->GetEyeButton();
    const Vector2 p = eye->LocalToGlobal(Vector2(0, 0));
    MoveTo(p.x, p.y);
    Frame();
    Frame({ UiTest::Press() });
    EXPECT_FALSE(Camera().IsButtonDown());
    MoveTo(p.x - 200, p.y + 300);
    Frame();
    Frame({ UiTest::Release() });
    Run(0.5f);
    EXPECT_EQ(Camera().GetViewCentre().x, 0.0f);
    EXPECT_EQ(Camera().GetViewCentre().y, 0.0f);
}

TEST_F(ParkScreenTest, TheEyeButtonZoomsOutAndAPressOnTheMapZoomsBackIn)
{
    Open();
    const THolder<Anims::CEyeButton> eye = park->GetParkScreenUI()->GetEyeButton();
    eye->GetClickEvent().Add(ClickCall::Create(this, &ParkScreenTest::OnClicked));
    ClickButton(THolder<Core::UI::CControlBase>(eye));
    EXPECT_TRUE(Camera().IsOverview());
    Run(1.1f);
    EXPECT_FLOAT_EQ(Camera().GetZoom(), 3.0f);
    EXPECT_LT(park->GetParkScreenUI()->GetOpacity(), 0.01f);
    EXPECT_FALSE(park->GetParkScreenUI()->IsEnabled());
    EXPECT_FALSE(Camera().IsSceneSelection()) << "the eye shows no scene entrances";

    // A press right of the centre zooms back in towards the pressed point.
    ClickAt(Vector2(1240, 525));
    EXPECT_FALSE(Camera().IsOverview());
    Run(1.1f);
    EXPECT_FLOAT_EQ(Camera().GetZoom(), 1.0f);
    EXPECT_NEAR(Camera().GetViewCentre().x, 1200.0f, 1.0f);
    EXPECT_FLOAT_EQ(park->GetParkScreenUI()->GetOpacity(), 1.0f);
    EXPECT_TRUE(park->GetParkScreenUI()->IsEnabled());
}

TEST_F(ParkScreenTest, PlayOpensTheSceneSelectionAndAClickOnAnOpenSceneEntersIt)
{
    WriteScene("FerrisWheel");
    OpenScene(L"FerrisWheel");
    AD::HOLocationData& unlocked = Profile().sceneTable[L"Carousel"];
    unlocked.IsOpened = true;
    unlocked.IsActive = false;
    Open();

    ClickPlay();
    EXPECT_TRUE(Camera().IsSceneSelection());
    Run(1.1f);
    EXPECT_FLOAT_EQ(Camera().GetZoom(), 3.0f);
    EXPECT_FLOAT_EQ(park->GetScenePanel()->GetOpacity(), 1.0f);
    EXPECT_TRUE(park->GetScenePanel()->IsEnabled());

    const THolder<CParkScenePopupBase> ferris = Entrance(L"FerrisWheel");
    const THolder<CParkScenePopupBase> carousel = Entrance(L"Carousel");
    const THolder<CParkScenePopupBase> gypsy = Entrance(L"GypsyWagon");
    ASSERT_TRUE(ferris && carousel && gypsy);
    EXPECT_TRUE(ferris->IsVisible());
    EXPECT_FLOAT_EQ(ferris->GetOpacity(), 1.0f);
    EXPECT_TRUE(carousel->IsVisible()) << "an unlocked scene is shown";
    EXPECT_FALSE(gypsy->IsVisible()) << "a locked scene is hidden while the option is off";
    EXPECT_TRUE(gypsy->FindChild(L"Lock"));
    EXPECT_FALSE(ferris->FindChild(L"Lock"));
    // The open scene's entrance wears its particle outline, drawn a little larger than the effect.
    THolder<Core::CEmitter> outline;
    for (const THolder<Core::CComponent>& child : ferris->GetChildren())
        outline = outline ? outline : child.Cast<Core::CEmitter>();
    ASSERT_TRUE(outline && outline->HasEmitter());
    EXPECT_FLOAT_EQ(float(Magic_GetScale(outline->GetEmitterId())), 1.05f);

    // The unlocked scene cannot be entered.
    ClickAt(ScreenPoint(carousel->LocalToGlobal(Vector2(0, 0))));
    EXPECT_EQ(Transitions(), 0u);
    EXPECT_TRUE(Camera().IsOverview()) << "the press was taken by the entrance";

    ClickAt(ScreenPoint(ferris->LocalToGlobal(Vector2(0, 0))));
    EXPECT_EQ(Transitions(), 1u) << "a fade over to the scene loading screen";
    EXPECT_EQ(CHOItemsData::Instance().CurrentScene(), L"FerrisWheel");
    EXPECT_TRUE(Profile().sceneTable[L"FerrisWheel"].firstFlag) << "entered from the map";
    EXPECT_FALSE(park->GetScenePanel()->IsEnabled()) << "one click enters one scene";
}

// The scene selection shows the arcade's entrance once the zone is open: its unlock entry granted, or
// its introducing dialogue played on an earlier visit.
TEST_F(ParkScreenTest, TheSceneSelectionShowsTheArcadeEntranceOnceTheZoneIsOpen)
{
    WriteScene("FerrisWheel");
    OpenScene(L"FerrisWheel");
    Open();
    struct Case {
        const char* what;
        std::vector<int16_t> unlocks;
        const char* played;
        bool shown;
    };
    const Case cases[] = {
        { "locked", { 1, 1, 0 }, nullptr, false },
        { "its unlock entry granted", { 1, 1, 1 }, nullptr, true },
        { "introduced by the story, its entry not granted", { 1, 1, 0 }, "StoryDialogue 6", false },
        { "a list too short for its entry", { 1, 1 }, nullptr, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile().shortLists[5] = c.unlocks;
        if (c.played)
            MarkDialogueShown(c.played);
        ClickPlay();
        ASSERT_TRUE(Camera().IsSceneSelection());
        Run(1.1f);
        const THolder<CParkScenePopupBase> arcade = Entrance(L"ArcadeButton");
        ASSERT_TRUE(arcade);
        EXPECT_EQ(arcade->IsVisible(), c.shown);
        ClickAt(Vector2(840, 525)); // back to the park
        Run(1.1f);
        ASSERT_FALSE(Camera().IsOverview());
    }
}

TEST_F(ParkScreenTest, BeforeAnySceneIsWonPlayWaitsForTheSecondStoryDialogue)
{
    WriteScene("FerrisWheel");
    OpenScene(L"FerrisWheel");
    Open();
    struct Case {
        const char* what;
        bool played, opens;
    };
    // The story waits for the dialogue having been played, not for the dialogue file: this screen's
    // dialogue store holds none.
    const Case cases[] = {
        { "not played yet", false, false },
        { "played", true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile().wordLists[2] = c.played ? std::vector<std::wstring> { L"STORYDIALOGUE1", L"STORYDIALOGUE2" }
                                          : std::vector<std::wstring> { L"STORYDIALOGUE1" };
        ClickPlay();
        EXPECT_EQ(Camera().IsSceneSelection(), c.opens);
        Run(1.1f);
        if (Camera().IsOverview()) {
            ClickAt(Vector2(840, 525)); // back to the park
            Run(1.1f);
        }
    }
}

// The story stage is the count of scenes won. After the first, Play waits for the third story dialogue
// (a quest place of the map starts it); at the second, for an obstacle being cleared; from the third on it
// opens the scene selection at once. A save that kept the stage as a named number goes on from there.
TEST_F(ParkScreenTest, PlayOpensTheSceneSelectionAsTheStoryStageAllows)
{
    WriteScene("FerrisWheel");
    OpenScene(L"FerrisWheel");
    Open();
    struct Case {
        const char* what;
        int won, savedStage;
        bool thirdPlayed;
        int obstacle;
        bool opens;
    };
    const Case cases[] = {
        { "one scene won, the third dialogue not played", 1, -1, false, -1, false },
        { "one scene won, the third dialogue played", 1, -1, true, -1, true },
        { "an old save at stage 1, the third dialogue not played", 0, 1, false, -1, false },
        { "two scenes won, no obstacle being cleared", 2, -1, true, -1, false },
        { "two scenes won, an obstacle being cleared", 2, -1, true, 0, true },
        { "three scenes won", 3, -1, true, -1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile().statistics.values[20] = c.won;
        Profile().namedNumbers.clear();
        if (c.savedStage >= 0)
            Profile().namedNumbers["StoryStage"] = NamedNumber { "StoryStage", c.savedStage };
        Profile().wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2" };
        if (c.thirdPlayed)
            Profile().wordLists[2].push_back(L"STORYDIALOGUE3");
        Profile().obstacleBeingCleared = c.obstacle;
        ClickPlay();
        EXPECT_EQ(Camera().IsSceneSelection(), c.opens);
        Run(1.1f);
        if (Camera().IsOverview()) {
            ClickAt(Vector2(840, 525)); // back to the park
            Run(1.1f);
        }
    }
}

TEST_F(ParkScreenTest, ANewlyOpenedSceneIsRevealedAtTheEndOfTheZoomOut)
{
    WriteScene("FerrisWheel");
    OpenScene(L"FerrisWheel", true);
    Open();
    const THolder<CParkScenePopupBase> ferris = Entrance(L"FerrisWheel");
    ASSERT_TRUE(ferris);
    ASSERT_EQ(Camera().GetPendingReveals().size(), 1u);
    EXPECT_EQ(ferris->GetOpacity(), 0.0f);

    ClickPlay();
    Run(1.0f);
    Frame();
    EXPECT_TRUE(Camera().GetPendingReveals().empty()) << "the reveal started";
    EXPECT_FALSE(Profile().sceneTable[L"FerrisWheel"].IsNew);
    const THolder<Core::CComponent> mark = ferris->FindChild(L"NewMark");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->GetOpacity(), 0.0f);
    EXPECT_FALSE(park->GetScenePanel()->IsEnabled()) << "no clicks while the reveal plays";
    EXPECT_LT(ferris->GetOpacity(), 0.2f);

    Run(1.2f);
    EXPECT_FLOAT_EQ(ferris->GetOpacity(), 1.0f);
    EXPECT_FALSE(park->GetScenePanel()->IsEnabled());
    Run(0.9f);
    EXPECT_TRUE(park->GetScenePanel()->IsEnabled()) << "enabled again two seconds after the zoom-out";
    Run(0.5f);
    EXPECT_FLOAT_EQ(mark->GetOpacity(), 1.0f);

    // Revealed once: once played, the next visit does not offer it as new again and shows it at once.
    GetTransitionWorker().ClearActions();
    park->Remove(false);
    CGameProgress::Instance().OnSceneCompleted(L"FerrisWheel");
    Open();
    EXPECT_TRUE(Camera().GetPendingReveals().empty());
    EXPECT_FALSE(Entrance(L"FerrisWheel")->FindChild(L"NewMark"));
}

TEST_F(ParkScreenTest, EachVisitOffersAnUnlockedSceneNotJustPlayedAsNew)
{
    for (const char* name : { "FerrisWheel", "Carousel" })
        WriteScene(name);
    OpenScene(L"FerrisWheel");
    OpenScene(L"Carousel");
    CGameProgress::Instance().OnSceneCompleted(L"FerrisWheel");
    Profile().wordLists[2].push_back(L"STORYDIALOGUE3"); // the story's step after the first scene won
    Open();
    EXPECT_TRUE(Profile().sceneTable[L"Carousel"].IsNew) << "offered this visit";
    EXPECT_FALSE(Profile().sceneTable[L"FerrisWheel"].IsNew) << "just played";
    ASSERT_EQ(Camera().GetPendingReveals().size(), 1u);

    // The scene selection reveals the offered scene with its new mark; the one just played stands as it was.
    ClickPlay();
    Run(3.0f);
    EXPECT_TRUE(Camera().GetPendingReveals().empty());
    ASSERT_TRUE(Entrance(L"Carousel"));
    EXPECT_TRUE(Entrance(L"Carousel")->FindChild(L"NewMark"));
    EXPECT_FALSE(Entrance(L"FerrisWheel")->FindChild(L"NewMark"));
    EXPECT_FLOAT_EQ(Entrance(L"FerrisWheel")->GetOpacity(), 1.0f);
}

TEST_F(ParkScreenTest, BadSceneDataIsLoggedAndTheMapStillWorks)
{
    OpenScene(L"GypsyWagon"); // an entrance, but no scene file
    WriteScene("Library");
    OpenScene(L"Library"); // a scene file, but no entrance
    Open();
    EXPECT_NE(log.str().find("ScrollMap:\tthe open scene \"GypsyWagon\" has no scene file"), std::string::npos)
        << log.str();
    EXPECT_NE(log.str().find("ScrollMap:\tthe open scene \"Library\" has no entrance on the map"), std::string::npos)
        << log.str();

    ClickPlay();
    Run(1.1f);
    const THolder<CParkScenePopupBase> gypsy = Entrance(L"GypsyWagon");
    ClickAt(ScreenPoint(gypsy->LocalToGlobal(Vector2(0, 0))));
    EXPECT_EQ(Transitions(), 0u) << "shown as unlocked at most, never entered";
    EXPECT_TRUE(CHOItemsData::Instance().CurrentScene().empty());

    // Following a map object that is not there (the walker's "WalkingTheo" is): logged, the camera stays
    // free.
    CParkBoardValueData follow(std::string("NoSuchObject"));
    park->GetBoard()->SendEvent(ParkEvents::Follow, &follow);
    EXPECT_FALSE(Camera().GetFollowed());
    EXPECT_NE(log.str().find("no map object \"NoSuchObject\" to follow"), std::string::npos);

    // The map still scrolls.
    Run(1.1f);
    MoveTo(900, 500);
    Frame();
    Frame({ UiTest::Press() });
    MoveTo(700, 500);
    Frame();
    Frame({ UiTest::Release() });
    Run(0.5f);
    EXPECT_NE(Camera().GetViewCentre().x, 0.0f);
}

TEST_F(ParkScreenTest, AScrollRequestTweensTheCameraForATimeByItsDistance)
{
    Open();
    const struct {
        Vector2 target; // map-scene coordinates
        float factor;
        float duration;
    } cases[] = {
        { { 2521, 1575 }, 0.0f, 0.1f }, // a pixel away: the shortest tween
        { { 0, 0 }, 0.0f, 3.0f * std::sqrt(2520.0f * 2520 + 1575 * 1575) / std::sqrt(5040.0f * 5040 + 3150 * 3150) },
        { { 0, 0 }, 2.0f, 3.0f * std::sqrt(2520.0f * 2520 + 1575 * 1575) / std::sqrt(5040.0f * 5040 + 3150 * 3150) * 2 },
    };
    for (const auto& c : cases) {
        CParkBoardValueData data(c.target);
        data.realValue = c.factor;
        park->GetBoard()->SendEvent(ParkEvents::ScrollTo, &data);
        EXPECT_NEAR(Camera().GetTweenDuration(), c.duration, 1e-4f) << c.target.x << " " << c.factor;
        Run(c.duration + 0.1f);
        EXPECT_FALSE(Camera().IsTweening());
        // The top-left corner of the map: the view stops where it still shows only map.
        const Vector2 expected = c.target.x == 0 ? Vector2(-1680, -1050) : Vector2(1, 0);
        EXPECT_NEAR(Camera().GetViewCentre().x, expected.x, 0.01f);
        EXPECT_NEAR(Camera().GetViewCentre().y, expected.y, 0.01f);
        CParkBoardValueData back(Vector2(2520, 1575));
        park->GetBoard()->SendEvent(ParkEvents::JumpTo, &back);
        Frame();
    }
}

} // namespace

namespace {

TEST_F(ParkScreenTest, CheatCommandsChangeTheProfileAndReloadThePark)
{
    Open();
    std::vector<int16_t>& upgrades = Profile().shortLists[1];
    const struct {
        const wchar_t* command;
        std::vector<int16_t> after;
        std::size_t reloads;
    } cases[] = {
        { L"Unlock all upgrades", { 2, -1, -1, 3 }, 1 }, // every value below 1, the locked -2 too
        { L"Unlock locked upgrades", { 2, 0, -3, 3 }, 0 },
        { L"Set all upgrades to 2nd type", { 2, 2, 2, 2 }, 1 },
    };
    for (const auto& c : cases) {
        upgrades = { 2, 0, -2, 3 };
        GetTransitionWorker().ClearActions();
        transitionsBefore = 0;
        EXPECT_TRUE(park->RunCheatCommand(c.command));
        EXPECT_EQ(upgrades, c.after) << std::string(c.command, c.command + wcslen(c.command));
        EXPECT_EQ(Transitions(), c.reloads);
        park->Remove(false);
        Open();
    }

    Profile().coins = 500.0f;
    park->RunCheatCommand(L"-$1000 gold");
    EXPECT_EQ(Profile().coins, 500.0f) << "not affordable: nothing spent";
    const bool names = CParkScreen::GetDecorationNamesShown();
    park->RunCheatCommand(L"Turn on/off decoration names");
    park->Remove(false);
    Open();
    park->RunCheatCommand(L"Turn on/off decoration names");
    EXPECT_EQ(CParkScreen::GetDecorationNamesShown(), names);
    EXPECT_FALSE(park->RunCheatCommand(L"No such command"));
    EXPECT_EQ(CParkScreen::GetCheatCommandNames().size(), 16u);
    Profile().shortLists.erase(1);
    Profile().coins = 0.0f;
}

} // namespace

namespace {

// A returning player's way from the main menu to the park and on into a scene, the screens changing by
// their transitions as in the game loop.
TEST_F(ParkScreenTest, FromTheMainMenuThroughTheParkIntoAScene)
{
    WriteScene("FerrisWheel");
    OpenScene(L"FerrisWheel");
    Profile().name = L"Ann";
    Profile().introShown = true;
    const auto top = [&] { return Screens().GetScreens().back(); };
    const auto step = [&](float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) {
            Frame();
            GetTransitionWorker().UpdateActions(0.02f);
        }
    };
    const THolder<CMainMenuScreen> menu
        = Core::UI::CScreenBase::Create(Core::MakeFactory<CMainMenuScreen>()).Cast<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    LoadPictures(THolder<Core::CComponent>(menu));
    step(0.5f);
    const THolder<Core::UI::CControlBase> playMenu(menu->GetButtonPlay());
    ClickAt(playMenu->LocalToGlobal(Vector2(0, 0)));
    step(3.0f);
    park = top().Cast<CParkScreen>();
    ASSERT_TRUE(park) << "the park follows the main menu";
    EXPECT_EQ(Screens().GetScreens().size(), 1u);
    LoadPictures(THolder<Core::CComponent>(park->GetParkScreenUI()));
    LoadPictures(THolder<Core::CComponent>(park->GetScenePanel()));

    // The visit offers the scene as new: its reveal plays before the entrances take clicks.
    ClickPlay();
    step(3.2f);
    const THolder<CParkScenePopupBase> ferris = Entrance(L"FerrisWheel");
    ClickAt(ScreenPoint(ferris->LocalToGlobal(Vector2(0, 0))));
    step(3.0f);
    const THolder<ISpy::CGameScreen> game = top().Cast<ISpy::CGameScreen>();
    ASSERT_TRUE(game) << "the scene loading screen led on to the scene";
    EXPECT_EQ(game->GetSceneName(), L"FerrisWheel");
    park = {};
    Profile().name.clear();
    Profile().introShown = false;
}

} // namespace

namespace {

// The sample quests, read as start-up reads them, with the player's entries and the texts; undone after.
class QuestBoardTest : public ParkScreenTest {
protected:
    void SetUp() override
    {
        ParkScreenTest::SetUp();
        savedQuests = g_gameDatabase.quests;
        g_gameDatabase.quests.clear();
        CQuestsData::Instance().LoadQuests();
        ASSERT_FALSE(g_gameDatabase.quests.empty());
        Core::LoadTextTable(root.string() + "/");
        Profile().questEntries.clear();
        CQuestsData::Instance().AddProgressEntries(Profile());
        CQuestsData::ReminderCounter(Profile()) = -777;
    }
    void TearDown() override
    {
        Profile().questEntries.clear();
        Profile().shownTutorials.clear();
        CProfileManager::Instance().SetProfileFlag(6, false);
        g_gameDatabase.quests = savedQuests;
        Core::LoadTextTable(root.string() + "/none/");
        ParkScreenTest::TearDown();
    }
    QuestEntry& Entry(const wchar_t* key)
    {
        const int index = CQuestsData::Instance().FindQuestByKey(key).index;
        for (QuestEntry& entry : Profile().questEntries)
            if (entry.questNumber == index)
                return entry;
        throw std::runtime_error("no entry");
    }
    // Frames with the transitions; the board's slides run while it is disabled, on the scroll strategy.
    void Play(float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) {
            Frame();
            GetTransitionWorker().UpdateActions(0.02f);
        }
    }
    void ClickOn(const THolder<Core::UI::CControlBase>& control)
    {
        ASSERT_TRUE(control);
        const THolder<Core::CComponent> self = control->GetSelf();
        ASSERT_TRUE(self);
        ClickAt(self->LocalToGlobal(Vector2(0, 0)));
        Play(0.3f);
    }
    static std::vector<std::wstring> Titles(const THolder<CParkQuestPanelParent>& board)
    {
        std::vector<std::wstring> titles;
        for (const auto& item : board->GetItems())
            titles.push_back(item->GetText()->GetText() + (item->GetNewText()->IsVisible() ? L" *" : L""));
        return titles;
    }

    // The rows the card put into its reward place (containers; the place's own marker is a picture).
    static std::size_t RewardRows(const THolder<CQuestListInfo>& card)
    {
        std::size_t rows = 0;
        for (const THolder<Core::CComponent>& child : card->GetRewardPlace()->GetChildren())
            rows += child.Cast<Core::CContainer>() ? 1 : 0;
        return rows;
    }

    std::vector<AD::QuestData> savedQuests;
};

TEST_F(QuestBoardTest, TheBoardListsOfferedThenActiveQuestsAndAcceptsOneByItsCard)
{
    Entry(L"TeaForTwo").state = int(AD::QuestState::Offered);
    Entry(L"PocketWatch").state = int(AD::QuestState::Offered);
    Entry(L"ShellSong").state = int(AD::QuestState::Active);
    Open();
    const THolder<CParkQuestPanelParent> board = park->GetQuestPanel();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->GetNewMark()->GetOpacity(), 1.0f) << "quests are offered";
    EXPECT_FALSE(board->IsOpen());

    ClickOn(THolder<Core::UI::CControlBase>(board->GetParkQuestButton()));
    Play(0.5f);
    ASSERT_TRUE(board->IsOpen());
    EXPECT_TRUE(board->IsEnabled()) << "the slide has ended";
    EXPECT_EQ(Titles(board), (std::vector<std::wstring> { L"Tea for two *", L"Time to spare *", L"The shell song" }));
    LoadPictures(THolder<Core::CComponent>(board));

    ClickOn(THolder<Core::UI::CControlBase>(board->GetItems().front()));
    const THolder<CQuestListInfo> card = board->GetInfoPanel();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->GetTitleLabel()->GetText(), L"Tea for two");
    EXPECT_EQ(card->GetQuestFromLabel()->GetText(), L"The baker");
    EXPECT_EQ(card->GetRequiredItemLabel()->GetText(), L"Teapot");
    EXPECT_EQ(RewardRows(card), 3u) << "gold, tokens and the new path";
    EXPECT_EQ(card->GetLastRewardText()->GetText()->GetText(), L"Path");
    ASSERT_TRUE(card->GetAcceptButton()->IsVisible());
    EXPECT_EQ(card->GetAcceptButton()->GetLabel()->GetText(), L"Accept");

    LoadPictures(THolder<Core::CComponent>(card));
    ClickOn(THolder<Core::UI::CControlBase>(card->GetAcceptButton()));
    EXPECT_EQ(Entry(L"TeaForTwo").state, int(AD::QuestState::Active));
    EXPECT_EQ(Entry(L"PocketWatch").state, int(AD::QuestState::Offered));
    EXPECT_EQ(CQuestsData::ReminderCounter(Profile()), 0);
    EXPECT_TRUE(Profile().shownTutorials.contains(26));
    EXPECT_TRUE(CProfileManager::Instance().HasProfileFlag(6));
    EXPECT_FALSE(card->GetAcceptButton()->IsVisible());
    EXPECT_EQ(Titles(board), (std::vector<std::wstring> { L"Time to spare *", L"Tea for two", L"The shell song" }));

    // An active quest's card has no Accept button.
    ClickOn(THolder<Core::UI::CControlBase>(*std::next(board->GetItems().begin())));
    ASSERT_TRUE(board->GetInfoPanel());
    EXPECT_EQ(board->GetInfoPanel()->GetTitleLabel()->GetText(), L"Tea for two");
    EXPECT_FALSE(board->GetInfoPanel()->GetAcceptButton()->IsVisible());

    // A click on the map closes the board.
    ClickAt(Vector2(840, 300));
    Play(0.6f);
    EXPECT_FALSE(board->IsOpen());
    Entry(L"PocketWatch").state = int(AD::QuestState::NotOffered);
    board->RebuildQuestList();
    board->UpdateNewMark();
    EXPECT_EQ(board->GetNewMark()->GetOpacity(), 0.0f) << "nothing offered any more";
}

TEST_F(QuestBoardTest, TheQuestScreenAcceptsItsQuestAndClosesASecondLater)
{
    Open();
    park->ShowQuestScreen("WINDOWSHOPPING");
    Play(0.3f);
    const THolder<CQuestScreen> screen = park->GetQuestScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(park->IsPopupOpen());
    const THolder<CQuestListInfo> card = screen->GetInfoPanel();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->GetTitleLabel()->GetText(), L"Window shopping");
    EXPECT_EQ(card->GetLastRewardText()->GetText()->GetText(), L"200");
    LoadPictures(THolder<Core::CComponent>(screen));

    const THolder<Core::UI::CControlBase> accept(card->GetAcceptButton());
    ClickAt(accept->GetSelf()->LocalToGlobal(Vector2(0, 0)));
    Play(0.1f);
    EXPECT_EQ(Entry(L"windowshopping").state, int(AD::QuestState::Active)) << "a dialogue quest straight from not offered";
    EXPECT_FALSE(accept->IsEnabled()) << "pressed once only";
    EXPECT_EQ(CQuestsData::ReminderCounter(Profile()), 0);
    EXPECT_TRUE(Profile().shownTutorials.contains(26));
    EXPECT_TRUE(park->GetQuestScreen()) << "still there before the second is out";
    Play(2.0f);
    EXPECT_FALSE(park->GetQuestScreen()) << "closed a second after the click, faded out";
    EXPECT_FALSE(park->IsPopupOpen());

    // An active quest's screen has no Accept button and closes by a click outside it.
    park->ShowQuestScreen("WINDOWSHOPPING");
    Play(0.3f);
    ASSERT_TRUE(park->GetQuestScreen());
    EXPECT_FALSE(park->GetQuestScreen()->GetInfoPanel()->GetAcceptButton()->IsVisible());
    ClickAt(Vector2(1600, 1000));
    Play(0.8f);
    EXPECT_FALSE(park->GetQuestScreen());

    // A lower-case key finds nothing: an empty card, whose Accept activates nothing.
    park->ShowQuestScreen("windowshopping");
    Play(0.3f);
    ASSERT_TRUE(park->GetQuestScreen());
    EXPECT_EQ(park->GetQuestScreen()->GetInfoPanel()->GetTitleLabel()->GetText(), L"");
    EXPECT_EQ(RewardRows(park->GetQuestScreen()->GetInfoPanel()), 0u);
}

} // namespace

namespace {

// The game program's cheat screen hooks.
class ParkCheatParts : public IApplicationParts {
public:
    ScreenHolder OpenCheatScreen(ScreenHolder parent) override
    {
        return Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CCheatScreen>(), parent);
    }
    bool IsCheatScreenShown(Core::UI::CScreenBase& screen) override
    {
        auto* cheat = dynamic_cast<CCheatScreen*>(&screen);
        return cheat && cheat->IsShown();
    }
};

using CheatCharCall = Core::CMethodDelegate1<CCheatClass, void, wchar_t>;
using AppKeyCall = Core::CMethodDelegate1<Application, void, sf::Keyboard::Key>;

// The application with the game program's cheat screen hooks, its key and character handlers taking the
// window's events from the input manager as the game program wires them.
class ParkCheatTest : public ParkScreenTest {
protected:
    void SetUp() override
    {
        ParkScreenTest::SetUp();
        Application::Instance().SetParts(&parts);
        Input().GetCharDelegates().Add(CheatCharCall::Create(&CCheatClass::Instance(), &CCheatClass::OnChar));
        Input().GetKeyDownDelegates().Add(AppKeyCall::Create(&Application::Instance(), &Application::OnKeyPressed));
    }
    void TearDown() override
    {
        if (CCheatClass::Instance().IsCheatMode())
            TypeCheatWord();
        Input().GetCharDelegates().Remove(CheatCharCall::Create(&CCheatClass::Instance(), &CCheatClass::OnChar));
        Input().GetKeyDownDelegates().Remove(
            AppKeyCall::Create(&Application::Instance(), &Application::OnKeyPressed));
        Screens().CloseAllScreens();
        Application::Instance().SetParts(nullptr);
        Profile().name.clear();
        Profile().introShown = false;
        ParkScreenTest::TearDown();
    }
    static Core::CInputManager& Input() { return Core::CInputManager::Instance(); }
    void TypeCheatWord()
    {
        for (const char c : std::string("quillkap"))
            Frame({ UiTest::Text(sf::Uint32(c)) });
    }

    ParkCheatParts parts;
};

// Cheat mode typed on the main menu, then Play: the park's own commands are on the strip that F3 brings
// in over the park, and a click on one of them does what it says.
TEST_F(ParkCheatTest, TheParkHandsItsCheatCommandsToTheStripShownOverIt)
{
    Profile().name = L"Ann";
    Profile().introShown = true;
    Profile().puzzleTokens = 2;
    const auto step = [&](float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) {
            Frame();
            GetTransitionWorker().UpdateActions(0.02f);
        }
    };
    const auto rowTexts = [](const THolder<CCheatScreen>& strip) {
        std::vector<std::wstring> texts;
        for (const THolder<Core::UI::CControlBase>& row : strip->GetRows())
            for (const THolder<Core::CComponent>& child : row->GetChildren())
                if (const THolder<Core::CLabel> label = child.Cast<Core::CLabel>())
                    texts.push_back(label->GetText());
        return texts;
    };

    // The menu comes as the application shows its first screen.
    GetTransitionWorker().QueueShowNew(Core::MakeFactory<CMainMenuScreen>(), CFadeEffect::Create());
    step(0.1f);
    THolder<CMainMenuScreen> menu;
    for (const THolder<Core::UI::CScreenBase>& screen : Screens().GetScreens())
        if (!menu)
            menu = screen.Cast<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    LoadPictures(THolder<Core::CComponent>(menu));
    step(1.5f);
    TypeCheatWord();
    ASSERT_TRUE(CCheatClass::Instance().IsCheatMode());
    ClickAt(THolder<Core::UI::CControlBase>(menu->GetButtonPlay())->LocalToGlobal(Vector2(0, 0)));
    step(3.0f);
    for (const THolder<Core::UI::CScreenBase>& screen : Screens().GetScreens())
        if (!park)
            park = screen.Cast<CParkScreen>();
    ASSERT_TRUE(park) << "the park follows the main menu";
    EXPECT_FALSE(Screens().GetScreens().back().Cast<CMainMenuScreen>()) << "the menu has gone";

    Frame({ UiTest::Key(sf::Keyboard::F3) });
    step(1.5f);
    const THolder<CCheatScreen> strip = Application::Instance().GetCheatScreen().Cast<CCheatScreen>();
    ASSERT_TRUE(strip) << "no strip over the park";
    EXPECT_TRUE(strip->IsShown());
    EXPECT_TRUE(strip->GetParentScreen() == THolder<Core::UI::CScreenBase>(park)) << "the strip belongs to the park";
    EXPECT_EQ(rowTexts(strip), CParkScreen::GetCheatCommandNames());
    for (const THolder<Core::UI::CControlBase>& row : strip->GetRows()) {
        if (rowTexts(strip)[std::size_t(&row - strip->GetRows().data())] != L"+10 puzzle tokens")
            continue;
        ClickAt(row->LocalToGlobal(Vector2(0, 0)));
        step(0.2f);
    }
    EXPECT_EQ(Profile().puzzleTokens, 12);

    // The gold row, reached by a hand gliding over the strip: the coins come as earned coins do, into the
    // balance, the running total of coins earned and the coins statistic (with any trophy they win).
    Profile().coins = 500.0f;
    Profile().statisticCounters.assign(53, 0);
    const int earnedBefore = Profile().statistics.values[13];
    for (const THolder<Core::UI::CControlBase>& row : strip->GetRows()) {
        if (rowTexts(strip)[std::size_t(&row - strip->GetRows().data())] != L"+$1000 gold")
            continue;
        const sf::Vector2i from = window.pointer;
        const Vector2 target = row->LocalToGlobal(Vector2(0, 0));
        const sf::Vector2i to(int(target.x / UiTest::CFakeWindow::kWorldPerPixel),
            int(target.y / UiTest::CFakeWindow::kWorldPerPixel));
        const int steps = std::max(1, std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / 8);
        for (int i = 1; i <= steps; ++i) {
            window.pointer = from + (to - from) * i / steps;
            step(0.02f);
        }
        Click();
        step(0.2f);
    }
    const float paid = Profile().coins - 500.0f;
    EXPECT_GE(paid, 1000.0f);
    EXPECT_EQ(Profile().statistics.values[13] - earnedBefore, int(paid)) << "the running total of coins earned";
    EXPECT_EQ(Profile().statisticCounters[49], int(paid)) << "the coins statistic";

    // F3 again slides it out.
    Frame({ UiTest::Key(sf::Keyboard::F3) });
    step(1.5f);
    EXPECT_FALSE(strip->IsShown());

    TypeCheatWord();
    EXPECT_FALSE(CCheatClass::Instance().IsCheatMode());
}

} // namespace
