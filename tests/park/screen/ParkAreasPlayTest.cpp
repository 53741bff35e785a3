// The park's areas on the sample data whole (its game database, scene list, map, texts and dialogues),
// played through the input manager: a new player has only the first scenes open; the first obstacle,
// started from its pop-up and cleared by finished scenes (typed "L"), opens the next scenes, its new-area
// pop-up names them, the scene selection reveals them (statistic 8 rises), and the area's dialogue
// follows the pop-up; an area whose scenes were all open before and that carries no upgrade still brings
// its pop-up and its dialogue; the tour train's obstacle, cleared the same way, opens the
// last scenes (the ticket booth among them; its pop-up names the ticket booth alone where the carousel's
// garden was opened before), its dialogue brings the train, which then runs its track,
// and the train's upgrade panel, opened from the station, waits for the train while it runs to its depot.

#include "anims/images/ImageCatalogue.h"
#include "anims/park/ObstaclePopup.h"
#include "anims/park/ParkPlayButton.h"
#include "anims/park/ParkScreenUI.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Animator.h"
#include "core3/Label.h"
#include "core3/TextTable.h"
#include "park/ObstacleQueries.h"
#include "park/ParkUpgradePanel.h"
#include "park/board/ParkBoard.h"
#include "park/board/ParkBoardEvents.h"
#include "park/board/ParkMapScene.h"
#include "park/obstacles/NewAreaUnlockPopupWindow.h"
#include "park/obstacles/ObstaclesStrategy.h"
#include "park/obstacles/ParkObstaclePopupWindow.h"
#include "park/screen/ParkScreen.h"
#include "park/waypoints/RailRoadStrategy.h"
#include "story/dialogue/DialogContainer.h"
#include "story/dialogue/DialogueProgress.h"
#include "story/map/DialogsStrategy.h"
#include "tests/park/screen/SampleParkFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Core::THolder;
using Core::Vector2;

constexpr std::size_t kAreasScenesWon = 20;
constexpr std::size_t kAreasOpenedScenes = 8;
constexpr int kAreasTrainObstacle = 10;

class ParkAreasPlayTest : public ParkTest::SampleParkFixture {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }

    void SetUp() override
    {
        SampleFolderFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(EnterSamplePark("md3-areas"));
        // A new player past the story's opening, with one scene won.
        Profile().statistics.values[kAreasScenesWon] = 1;
        Profile().obstacleBeingCleared = -1;
        Profile().showTutorials = false;
        Profile().advanceDialogue = false;
    }

    void TearDown() override { LeaveSamplePark(); }

    // The camera centred on a map object (as the map's scrolling would), and the object's pictures read
    // for the hit tests.
    void CentreOn(const THolder<CParkObject>& object)
    {
        CParkBoardValueData jump(object->GetPosition());
        park->GetBoard()->SendEvent(ParkEvents::JumpTo, &jump);
        Wait(0.5f);
        LoadPictures(THolder<Core::CComponent>(object));
    }
    std::vector<std::wstring> OpenScenes()
    {
        std::vector<std::wstring> open;
        for (const auto& [name, scene] : Profile().sceneTable)
            if (scene.IsOpened)
                open.push_back(name);
        return open;
    }
    static std::wstring SceneTitle(const wchar_t* name) { return Core::GetTextByKey(name, L"SCENES"); }

    // The obstacle (its map object's name) hovered, its pop-up's button clicked, and the scenes it needs
    // finished (each typed "L" counts as one); then back on the park, where the clearing ends and, 2 s
    // later, the new-area pop-up shows.
    void ClearObstacleByPlay(const std::string& name, int obstacle)
    {
        const THolder<CParkObject> object = Object(name);
        ASSERT_TRUE(object) << name;
        CentreOn(object);
        Hover(OnScreen(THolder<Core::CComponent>(object)));
        CObstaclesStrategy* obstacles = Strategy<CObstaclesStrategy>();
        ASSERT_TRUE(obstacles && obstacles->GetPopup()) << "no pop-up over " << name;
        ASSERT_TRUE(obstacles->GetPopup()->IsVisible());
        ClickAt(OnScreen(THolder<Core::CComponent>(obstacles->GetPopup()->GetButtonMask())));
        ASSERT_EQ(Profile().obstacleBeingCleared, obstacle) << "the pop-up's button did not start " << name;
        const int steps = g_gameDatabase.parkMap.obstacles[static_cast<std::size_t>(obstacle)].target;
        for (int step = 0; step < steps; ++step)
            Tick({ UiTest::Text('L') });
        ASSERT_TRUE(IsObstacleCleared(obstacle));
        Reopen();
        ASSERT_TRUE(WaitFor([&] { return bool(park->GetNewAreaPopup()); }, 4.0f)) << "no new-area pop-up";
        EXPECT_EQ(park->GetNewAreaPopup()->GetMode(), obstacle);
    }
    // The new-area pop-up clicked away once it may close.
    void ClosePopup()
    {
        Wait(1.1f);
        ClickAt(Vector2(840, 525));
        ASSERT_TRUE(WaitFor([&] { return !park->GetNewAreaPopup(); }, 1.0f)) << "the pop-up stays";
    }
    bool DialogueStarts(const std::string& id)
    {
        return WaitFor(
            [&] {
                CDialogsStrategy* story = Strategy<CDialogsStrategy>();
                return story && story->GetDialogPanel() && story->IsDialogueRunning()
                    && story->GetDialogPanel()->GetDialogId() == id;
            },
            5.0f);
    }
    // Every page of the running dialogue clicked through to its end.
    void ClickThroughDialogue()
    {
        for (int click = 0; click < 12 && Strategy<CDialogsStrategy>()->IsDialogueRunning(); ++click) {
            ClickAt(Vector2(840, 250));
            Wait(0.5f);
        }
        EXPECT_FALSE(Strategy<CDialogsStrategy>()->IsDialogueRunning());
    }
};

TEST_F(ParkAreasPlayTest, ANewPlayerHasTheFirstScenesOpenAndTheFirstObstacleOpensTheNext)
{
    const std::vector<std::wstring> atStart { L"ClutterScene1", L"FerrisWheel", L"SuvenirShop" };
    EXPECT_EQ(OpenScenes(), atStart);
    for (const wchar_t* closed : { L"ConcessionStand", L"PuppetTheatre", L"Carousel", L"TicketBooth" }) {
        ASSERT_TRUE(Profile().sceneTable.contains(closed)) << "the scene list lacks a scene";
        EXPECT_FALSE(Profile().sceneTable.at(closed).IsActive);
    }
    ASSERT_GT(Profile().statisticCounters.size(), kAreasOpenedScenes);
    EXPECT_EQ(Profile().statisticCounters[kAreasOpenedScenes], 2);

    Open();
    ASSERT_NO_FATAL_FAILURE(ClearObstacleByPlay("Obstacle_01", 0));
    const THolder<CNewAreaUnlockPopupWindow> area = park->GetNewAreaPopup();
    EXPECT_EQ(area->GetLevelsList()->GetText(),
        SceneTitle(L"ConcessionStand") + L", " + SceneTitle(L"PuppetTheatre"));
    EXPECT_EQ(area->GetUpgradesList()->GetText(), Core::GetTextByKey(L"CastleUpgradePack1", L"UPGRADES"));
    EXPECT_TRUE(Profile().sceneTable.at(L"ConcessionStand").IsOpened);
    EXPECT_TRUE(Profile().sceneTable.at(L"PuppetTheatre").IsOpened);
    EXPECT_FALSE(Profile().sceneTable.at(L"TicketBooth").IsOpened) << "the ticket booth comes last";

    // The area's dialogue follows the pop-up.
    ASSERT_NO_FATAL_FAILURE(ClosePopup());
    EXPECT_TRUE(DialogueStarts("StoryDialogue 12"));
    // (The dialogue's name entry is the story's: the next visit finds it told.)
    MarkDialogueShown("StoryDialogue 12");
    Reopen();

    // The scene selection reveals the new scenes' entrances (with the scenes this visit offers): each
    // reveal counts an opened scene.
    const THolder<Anims::CParkPlayButton> play = park->GetParkScreenUI()->GetPlayButton();
    ASSERT_TRUE(WaitFor([&] { return play->IsEnabled(); }, 10.0f)) << "Play stays disabled";
    ASSERT_TRUE(
        Profile().sceneTable.at(L"ConcessionStand").IsNew && Profile().sceneTable.at(L"PuppetTheatre").IsNew);
    ClickAt(play->LocalToGlobal(Vector2(0, 0)));
    EXPECT_TRUE(WaitFor(
        [&] {
            return !Profile().sceneTable.at(L"ConcessionStand").IsNew
                && !Profile().sceneTable.at(L"PuppetTheatre").IsNew;
        },
        10.0f))
        << "the new scenes were not revealed";
    EXPECT_GE(Profile().statisticCounters[kAreasOpenedScenes], 4);
}

// An area whose scenes were all open before, and which brings no upgrade, still names its
// scenes: its pop-up shows, and the area's dialogue follows it.
TEST_F(ParkAreasPlayTest, AnAreaOfScenesOpenBeforeStillBringsItsPopUpAndItsDialogue)
{
    for (AD::SceneUnlockData& entry : g_gameDatabase.parkMap.unlocks)
        entry.upgrades.clear();
    for (const wchar_t* scene : { L"ConcessionStand", L"PuppetTheatre" }) {
        AD::HOLocationData& record = Profile().sceneTable[scene];
        record.IsOpened = record.IsActive = true;
    }
    Open();
    ASSERT_NO_FATAL_FAILURE(ClearObstacleByPlay("Obstacle_01", 0));
    const THolder<CNewAreaUnlockPopupWindow> area = park->GetNewAreaPopup();
    EXPECT_EQ(area->GetLevelsList()->GetText(),
        SceneTitle(L"ConcessionStand") + L", " + SceneTitle(L"PuppetTheatre"));
    EXPECT_EQ(area->GetUpgradesList()->GetText(), Core::GetText(L"UI.NoNewUlockable"));
    ASSERT_NO_FATAL_FAILURE(ClosePopup());
    EXPECT_TRUE(DialogueStarts("StoryDialogue 12")) << "the area's dialogue did not follow its pop-up";
}

// The new-area pop-up names what has just become available: with the carousel's garden opened before
// (obstacle 2 cleared after the first), the tour train's obstacle names the ticket booth alone.
TEST_F(ParkAreasPlayTest, TheTrainsObstacleAfterTheGardenNamesOnlyTheTicketBooth)
{
    Profile().shortLists[5][1] = Profile().shortLists[5][3] = Profile().shortLists[5][4] = 1;
    Profile().shortLists[6][0] = Profile().shortLists[6][2] = 1000;
    MarkDialogueShown("StoryDialogue 12");
    for (const wchar_t* scene : { L"ConcessionStand", L"PuppetTheatre", L"Carousel" }) {
        AD::HOLocationData& record = Profile().sceneTable[scene];
        record.IsOpened = record.IsActive = true;
    }
    Open();
    ASSERT_NO_FATAL_FAILURE(ClearObstacleByPlay("Obstacle_011", kAreasTrainObstacle));
    const THolder<CNewAreaUnlockPopupWindow> area = park->GetNewAreaPopup();
    EXPECT_EQ(area->GetLevelsList()->GetText(), SceneTitle(L"TicketBooth"));
    EXPECT_EQ(area->GetUpgradesList()->GetText(), Core::GetTextByKey(L"TourTrain", L"UPGRADES"));
    EXPECT_TRUE(Profile().sceneTable.at(L"TicketBooth").IsOpened);
}

TEST_F(ParkAreasPlayTest, TheTrainsObstacleOpensTheLastScenesAndItsDialogueBringsTheTrainThatThenRuns)
{
    // The first area open, as its obstacle left it.
    Profile().shortLists[5][1] = Profile().shortLists[5][3] = 1;
    Profile().shortLists[6][0] = 1000;
    MarkDialogueShown("StoryDialogue 12");
    for (const wchar_t* scene : { L"ConcessionStand", L"PuppetTheatre" }) {
        AD::HOLocationData& record = Profile().sceneTable[scene];
        record.IsOpened = record.IsActive = true;
    }
    Open();
    CRailRoadStrategy* rail = Strategy<CRailRoadStrategy>();
    ASSERT_TRUE(rail);
    EXPECT_FALSE(rail->GetTrain()->GetTrain()) << "no train before its area is open";

    ASSERT_NO_FATAL_FAILURE(ClearObstacleByPlay("Obstacle_011", kAreasTrainObstacle));
    const THolder<CNewAreaUnlockPopupWindow> area = park->GetNewAreaPopup();
    EXPECT_EQ(area->GetLevelsList()->GetText(), SceneTitle(L"Carousel") + L", " + SceneTitle(L"TicketBooth"));
    EXPECT_EQ(area->GetUpgradesList()->GetText(), Core::GetTextByKey(L"TourTrain", L"UPGRADES"));
    std::vector<std::wstring> all;
    for (const auto& [name, scene] : Profile().sceneTable)
        all.push_back(name);
    EXPECT_EQ(OpenScenes(), all) << "every scene is open once the ticket booth is";

    // The area's dialogue brings the train to its depot; once it ends the train runs its track.
    ASSERT_NO_FATAL_FAILURE(ClosePopup());
    rail = Strategy<CRailRoadStrategy>();
    ASSERT_TRUE(DialogueStarts("StoryDialogue 15"));
    ASSERT_TRUE(rail->GetTrain()->GetTrain()) << "the train does not show";
    EXPECT_TRUE(WaitFor([&] { return rail->IsAtDepot(); }, 60.0f)) << "the train did not reach its depot";
    ClickThroughDialogue();
    Wait(0.5f);
    EXPECT_EQ(rail->GetState(), 0) << "the train does not run";
    const Vector2 start = rail->GetTrain()->GetContainer()->GetPosition();
    Wait(3.0f);
    EXPECT_NE(rail->GetTrain()->GetContainer()->GetPosition(), start) << "the train stands still";

    // The station's upgrade panel, opened from its look on the map, waits for the train while the train
    // runs to its depot, and is free once it is there.
    Reopen();
    rail = Strategy<CRailRoadStrategy>();
    Wait(2.0f);
    THolder<CParkObject> station;
    for (int level = 1; level <= 3 && !station; ++level)
        if (const THolder<CParkObject> look = Object("TourTrain_" + std::to_string(level));
            look && look->IsVisible())
            station = look;
    ASSERT_TRUE(station) << "no look of the station on the map";
    CentreOn(station);
    ClickAt(OnScreen(THolder<Core::CComponent>(station)));
    ASSERT_TRUE(WaitFor([&] { return bool(park->GetUpgradePanel()); }, 5.0f)) << "no upgrade panel";
    const THolder<CParkUpgradePanel> panel = park->GetUpgradePanel();
    EXPECT_TRUE(WaitFor([&] { return panel->IsWaitingForTrain(); }, 1.0f)) << "the panel does not wait";
    EXPECT_NE(rail->GetState(), 0) << "the train was not sent to its depot";
    EXPECT_TRUE(WaitFor([&] { return !panel->IsWaitingForTrain(); }, 120.0f)) << "the train never came";
    EXPECT_TRUE(rail->IsAtDepot());
}

} // namespace
