// The map tutorial's obstacles on the sample data whole, played through the input manager: a new player's
// first dialogue ends with the camera where the opening pan left it, the first obstacle and its arrow in
// sight and the arrow pointing at it; the pointer glides from the obstacle up to its pop-up's button as a
// hand moves it, over the map as drawn, and the pop-up stays; and with the first obstacle cleared (typed "L")
// before the second scene is won, the park opens on the next obstacle, Play waits for one to be started (the
// story waits for that at two scenes won), and once the player has started it from its pop-up Play opens the
// scene selection. Every obstacle a player may clear keeps its pop-up on the straight way from any point of
// it to the button. The game program's own rules apply.

#include "anims/extras/tutorial/tutorialScrollAnim.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/menus/TutorClickToClose.h"
#include "anims/park/ObstaclePopup.h"
#include "anims/park/ObstacleTutorialArrow.h"
#include "anims/park/ParkPlayButton.h"
#include "anims/park/ParkScreenUI.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Container.h"
#include "core3/Layout1D.h"
#include "core3/Sprite.h"
#include "ispy/board/LevelStatisticStrategy.h"
#include "park/ObstacleQueries.h"
#include "park/ParkObject.h"
#include "park/board/ParkBoard.h"
#include "park/board/ParkBoardEvents.h"
#include "park/board/ParkMapScene.h"
#include "park/camera/ScrollMapStrategy.h"
#include "park/decor/DecorationStrategy.h"
#include "park/decor/ParkDecorObject.h"
#include "park/obstacles/NewAreaUnlockPopupWindow.h"
#include "park/obstacles/ObstaclesStrategy.h"
#include "park/obstacles/ParkObstaclePopupWindow.h"
#include "park/screen/ParkScreen.h"
#include "story/TutorShow.h"
#include "story/map/DialogsStrategy.h"
#include "story/map/TutorialsStrategy.h"
#include "tests/park/screen/SampleParkFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace {

using Core::THolder;
using Core::Vector2;

constexpr std::size_t kScenesWon = 20;

class ObstacleTutorialPlayTest : public ParkTest::SampleParkFixture {
protected:
    // The game program's own rules, as its start-up sets them.
    static void SetUpTestSuite()
    {
        InitImageCatalogue();
        Core::CLayout1D<Core::LayoutAnimTrait>::SetGameProgramRules(true);
        ISpy::CLevelStatisticStrategy::SetGameProgramRules(true);
    }
    static void TearDownTestSuite()
    {
        Core::CLayout1D<Core::LayoutAnimTrait>::SetGameProgramRules(false);
        ISpy::CLevelStatisticStrategy::SetGameProgramRules(false);
    }

    void SetUp() override
    {
        SampleFolderFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(EnterSamplePark("md3-obstacle-tutorial"));
        Profile().obstacleBeingCleared = -1;
        Profile().advanceDialogue = false;
    }

    void TearDown() override { LeaveSamplePark(); }

    Vector2 hand { 840, 525 }; // where the pointer is

    CObstaclesStrategy* Obstacles() { return Strategy<CObstaclesStrategy>(); }
    bool DialogueRunning()
    {
        CDialogsStrategy* story = Strategy<CDialogsStrategy>();
        return story && story->IsDialogueRunning();
    }
    // Every dialogue that comes within the time clicked through to its end, page by page.
    void ClickThroughDialogues(float comesWithin)
    {
        for (int dialogue = 0; dialogue < 4 && WaitFor([&] { return DialogueRunning(); }, comesWithin);
             ++dialogue) {
            for (int click = 0; click < 16 && DialogueRunning(); ++click) {
                ClickAt(Vector2(840, 250));
                Wait(0.5f);
            }
            ASSERT_FALSE(DialogueRunning()) << "a dialogue stays";
        }
    }
    static bool OnTheScreen(const Vector2& p) { return p.x > 0 && p.x < 1680 && p.y > 0 && p.y < 1050; }
    // The name of the map object that a point of the design screen shows on top (the hover's object).
    std::string TopAt(const Vector2& screen)
    {
        const Vector2 view = park->GetBoard()->GetViewPosition();
        const THolder<CParkObject> top
            = Map()->FindObjectAt(Vector2(screen.x + view.x - 840, screen.y + view.y - 525));
        return top ? top->GetObjectName() : std::string("nothing");
    }
    // A point of the design screen on the map.
    Vector2 MapPoint(const Vector2& screen)
    {
        const Vector2 view = park->GetBoard()->GetViewPosition();
        return Vector2(screen.x + view.x - 840, screen.y + view.y - 525);
    }
    // The name of the map object on top at a point of the design screen, leaving one object out.
    std::string TopBeneath(const Vector2& screen, const THolder<CParkObject>& leftOut)
    {
        const Vector2 at = MapPoint(screen);
        THolder<CParkObject> top;
        for (const THolder<CParkObject>& object : Map()->GetObjects())
            if (object != leftOut && object->HitTest(at) && (!top || object->GetDepth() > top->GetDepth()))
                top = object;
        return top ? top->GetObjectName() : std::string("nothing");
    }
    // Whether a picture of a component (shown, not clear) covers a point of the map.
    static bool Draws(const THolder<Core::CComponent>& component, const Vector2& at, float opacity = 1.0f)
    {
        opacity *= component->GetOpacity();
        if (!component->IsVisible() || opacity <= 0.0f)
            return false;
        if (const THolder<Core::CSprite> sprite = component.Cast<Core::CSprite>())
            return sprite->HitTest(at);
        if (const THolder<Core::CContainer> container = component.Cast<Core::CContainer>())
            for (const THolder<Core::CComponent>& child : container->GetChildren())
                if (Draws(child, at, opacity))
                    return true;
        return false;
    }
    // The hand moves the pointer from where it is to a point of the design screen in steps of 12, each
    // seen by the game; with a pop-up given, that pop-up stays all the way.
    void Glide(const Vector2& to, const THolder<CParkObstaclePopupWindow>& popup = {})
    {
        const Vector2 from = hand;
        const int steps = std::max(1, int(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / 12.0f)));
        for (int step = 1; step <= steps; ++step) {
            const float part = float(step) / float(steps);
            hand = Vector2(from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part);
            const std::string under = TopAt(hand);
            Hover(hand);
            if (popup) {
                ASSERT_TRUE(popup->IsVisible())
                    << "from " << from.x << ", " << from.y << " to " << to.x << ", " << to.y
                    << " the pop-up went at " << hand.x << ", " << hand.y << ", over " << under;
            }
        }
    }
    // A click where the hand has glided to.
    void ClickAt(const Vector2& at)
    {
        ASSERT_NO_FATAL_FAILURE(Glide(at));
        SampleParkFixture::ClickAt(at);
    }
    // The hand goes to the obstacle and rests on it at each of those points (from its middle) in turn,
    // then glides up to its pop-up's button, over whatever the map shows there (the whole map's pictures
    // loaded, as drawing them loads them in play): the pop-up stays all the way, up and back down to the
    // next point, and at last a click on the button starts the clearing.
    void StartFromThePopup(
        const std::string& name, int obstacle, std::initializer_list<Vector2> restAt = { {} })
    {
        const THolder<CParkObject> object = Object(name);
        ASSERT_TRUE(object) << name;
        LoadPictures(THolder<Core::CComponent>(Map()));
        const Vector2 centre = OnScreen(THolder<Core::CComponent>(object));
        THolder<CParkObstaclePopupWindow> popup;
        Vector2 button;
        for (const Vector2& rest : restAt) {
            const Vector2 on(centre.x + rest.x, centre.y + rest.y);
            ASSERT_TRUE(OnTheScreen(on)) << name << " at " << on.x << ", " << on.y;
            ASSERT_EQ(TopAt(on), name) << "the hand does not rest on " << name;
            ASSERT_NO_FATAL_FAILURE(Glide(on, popup));
            if (!popup) {
                popup = Obstacles()->GetPopup();
                ASSERT_TRUE(popup && popup->IsVisible()) << "no pop-up over " << name;
                LoadPictures(THolder<Core::CComponent>(popup));
                button = OnScreen(THolder<Core::CComponent>(popup->GetButtonMask()));
                ASSERT_TRUE(OnTheScreen(button));
            }
            ASSERT_TRUE(popup->IsVisible()) << "no pop-up over " << name;
            ASSERT_NO_FATAL_FAILURE(Glide(button, popup));
        }
        ClickAt(button);
        EXPECT_EQ(Profile().obstacleBeingCleared, obstacle) << "the pop-up's button did not start " << name;
    }
    void ClickPlay()
    {
        const THolder<Core::UI::CControlBase> play = park->GetParkScreenUI()->GetPlayButton();
        LoadPictures(THolder<Core::CComponent>(play));
        ClickAt(play->LocalToGlobal(Vector2(0, 0)));
    }
};

TEST_F(ObstacleTutorialPlayTest,
    AfterTheFirstDialogueTheFirstObstacleAndItsArrowAreWhereThePanLeftTheCameraAndItsPopupStays)
{
    Profile().wordLists[2].clear(); // a new player: no story dialogue yet
    Open();
    // The opening pan, then the first dialogue.
    ASSERT_TRUE(WaitFor([&] { return DialogueRunning(); }, 20.0f)) << "no first dialogue";
    ASSERT_NO_FATAL_FAILURE(ClickThroughDialogues(1.0f));
    ASSERT_TRUE(WasDialogueShown("StoryDialogue 1"));
    const Vector2 ended = park->GetBoard()->GetViewPosition();
    Wait(2.0f);
    const Vector2 later = park->GetBoard()->GetViewPosition();
    EXPECT_NEAR(later.x, ended.x, 1.0f) << "the map moved after the dialogue";
    EXPECT_NEAR(later.y, ended.y, 1.0f) << "the map moved after the dialogue";

    const THolder<CParkObject> obstacle = Object("Obstacle_01");
    ASSERT_TRUE(obstacle);
    const THolder<Anims::CObstacleTutorialArrow> arrow = Obstacles()->GetTutorialArrow();
    ASSERT_TRUE(arrow) << "no tutorial arrow";
    ASSERT_TRUE(arrow->IsVisible());
    LoadPictures(THolder<Core::CComponent>(arrow));
    const THolder<Core::CComponent> picture
        = arrow->GetChildren().empty() ? THolder<Core::CComponent>() : arrow->GetChildren().front();
    ASSERT_TRUE(picture);
    // The arrow's picture points down its length: its tip, after the arrow's turn, lies at the obstacle,
    // its tail away from it, and both are on the screen with the whole obstacle.
    const Vector2 centre = OnScreen(THolder<Core::CComponent>(obstacle));
    // (A sprite's own space spans its picture as -0.5 to 0.5.)
    const Vector2 tip = OnScreen(picture, Vector2(0, 0.5f)), tail = OnScreen(picture, Vector2(0, -0.5f));
    for (const Vector2& p :
        { tip, tail, Vector2(centre.x - 80, centre.y - 60), Vector2(centre.x + 80, centre.y + 60) })
        EXPECT_TRUE(OnTheScreen(p)) << p.x << ", " << p.y << " off the screen";
    EXPECT_LT(std::hypot(tip.x - centre.x, tip.y - centre.y), 110.0f)
        << "the arrow's tip is not at the obstacle";
    EXPECT_GT(std::hypot(tail.x - centre.x, tail.y - centre.y),
        std::hypot(tip.x - centre.x, tip.y - centre.y) + 120.0f)
        << "the arrow points away from the obstacle";
    LoadPictures(THolder<Core::CComponent>(obstacle));
    const Vector2 view = park->GetBoard()->GetViewPosition();
    EXPECT_FALSE(obstacle->HitTest(Vector2(tip.x + view.x - 840, tip.y + view.y - 525)))
        << "the obstacle's picture, drawn over the arrow, hides its tip";

    // The hand rests on the obstacle's left, its right and its middle in turn.
    ASSERT_NO_FATAL_FAILURE(StartFromThePopup("Obstacle_01", 0, { { -30, 10 }, { 50, 10 }, { 0, 0 } }));
    EXPECT_FALSE(Obstacles()->GetTutorialArrow()) << "the arrow stays once the clearing has started";
}

TEST_F(ObstacleTutorialPlayTest,
    WithTheFirstObstacleClearedBeforeTheSecondWinTheParkShowsTheNextAndPlayWaitsForIt)
{
    Profile().statistics.values[kScenesWon] = 1;
    Open();
    ASSERT_NO_FATAL_FAILURE(ClickThroughDialogues(1.0f));
    const THolder<CParkObject> first = Object("Obstacle_01");
    ASSERT_TRUE(first);
    CParkBoardValueData jump(first->GetPosition());
    park->GetBoard()->SendEvent(ParkEvents::JumpTo, &jump);
    Wait(0.5f);
    ASSERT_NO_FATAL_FAILURE(StartFromThePopup("Obstacle_01", 0));
    // The park's clearing key, once per scene the obstacle needs; back on the park its area's pop-up and
    // dialogue.
    for (int step = 0; step < g_gameDatabase.parkMap.obstacles[0].target; ++step)
        Tick({ UiTest::Text('L') });
    ASSERT_TRUE(IsObstacleCleared(0));
    Reopen();
    ASSERT_TRUE(WaitFor([&] { return bool(park->GetNewAreaPopup()); }, 4.0f)) << "no new-area pop-up";
    Wait(1.1f);
    ClickAt(Vector2(840, 525));
    ASSERT_NO_FATAL_FAILURE(ClickThroughDialogues(3.0f));

    // The second scene won: the park opens on the next obstacle.
    Profile().statistics.values[kScenesWon] = 2;
    Reopen();
    const THolder<CParkObject> next = Object("Obstacle_03");
    ASSERT_TRUE(next) << "the sample map has no obstacle 2";
    EXPECT_TRUE(OnTheScreen(OnScreen(THolder<Core::CComponent>(next))))
        << "the park does not show the next obstacle";
    ASSERT_NO_FATAL_FAILURE(ClickThroughDialogues(3.0f));
    CScrollMapStrategy* scroll = Strategy<CScrollMapStrategy>();
    ASSERT_TRUE(scroll);
    // Play waits for an obstacle being cleared (its gloves dialogue may come first).
    ClickPlay();
    ASSERT_NO_FATAL_FAILURE(ClickThroughDialogues(1.0f));
    Wait(0.5f);
    EXPECT_FALSE(scroll->IsOverview()) << "Play opened the scene selection with no obstacle being cleared";
    // The player goes back to the next obstacle and starts it; then Play opens the scene selection.
    CParkBoardValueData back(next->GetPosition());
    park->GetBoard()->SendEvent(ParkEvents::JumpTo, &back);
    Wait(0.5f);
    ASSERT_NO_FATAL_FAILURE(StartFromThePopup("Obstacle_03", 2));
    ClickPlay();
    EXPECT_TRUE(WaitFor([&] { return scroll->IsSceneSelection(); }, 2.0f))
        << "Play does not open the scene selection";
}

// A map tutorial whose scroll lies over the first obstacle (tutorial 120, whose place the map's strategies
// give: here just above the obstacle, the scroll below it): the hand glides onto the scroll and clicks its
// "Click to close". While the scroll shows, it takes the pointer, so the obstacle beneath it is not hovered
// and no pop-up opens under the scroll to show once it has gone; the click closes the tutorial only; and
// once the scroll has gone the hand's next move on the obstacle hovers it again.
TEST_F(ObstacleTutorialPlayTest, AClickOnTheClickToCloseOfAMapTutorialOverAnObstacleReachesOnlyTheTutorial)
{
    Open();
    ASSERT_NO_FATAL_FAILURE(ClickThroughDialogues(1.0f));
    LoadPictures(THolder<Core::CComponent>(Map()));
    const THolder<CParkObject> obstacle = Object("Obstacle_01");
    ASSERT_TRUE(obstacle);
    CParkBoardValueData jump(obstacle->GetPosition());
    park->GetBoard()->SendEvent(ParkEvents::JumpTo, &jump);
    Wait(0.5f);
    // Its place, and the map's place to show first (the obstacle, in view already).
    for (const bool place : { true, false }) {
        CParkBoardValueData data;
        data.intValue = 119119;
        data.boolValue = place;
        data.position = Vector2(obstacle->GetPosition().x, obstacle->GetPosition().y - (place ? 236 : 0));
        park->GetBoard()->SendEvent(ParkEvents::Trigger, &data);
    }
    CParkBoardValueData request(120);
    park->GetBoard()->SendEvent(ParkEvents::Trigger, &request);
    CTutorialsStrategy* tutorials = Strategy<CTutorialsStrategy>();
    ASSERT_TRUE(tutorials);
    const THolder<CTutorShow> overlay = tutorials->GetOverlay();
    ASSERT_TRUE(WaitFor([&] { return overlay->IsCurrent(120); }, 3.0f)) << "no map tutorial";
    Wait(0.6f); // shown: it takes clicks
    const THolder<Anims::CtutorialScrollAnim> scroll = overlay->GetScroll();
    LoadPictures(THolder<Core::CComponent>(scroll));
    // The hint's text ends at its origin.
    const Vector2 end = scroll->GetClickToClose()->GetPosition();
    const Vector2 hint = OnScreen(THolder<Core::CComponent>(scroll), Vector2(end.x - 50, end.y));
    const Vector2 view = park->GetBoard()->GetViewPosition();
    ASSERT_TRUE(obstacle->HitTest(Vector2(hint.x + view.x - 840, hint.y + view.y - 525)))
        << "the hint at " << hint.x << ", " << hint.y << " is not over the obstacle";
    ASSERT_NO_FATAL_FAILURE(Glide(hint));
    const auto popupShown = [&] { return Obstacles()->GetPopup() && Obstacles()->GetPopup()->IsVisible(); };
    EXPECT_FALSE(popupShown()) << "the obstacle under the tutorial's scroll opened its pop-up";
    ClickAt(hint);
    EXPECT_FALSE(overlay->IsCurrent(120)) << "the click did not close the tutorial";
    Wait(0.6f); // the scroll leaves
    EXPECT_FALSE(popupShown()) << "a pop-up shows where the tutorial was";
    EXPECT_EQ(Profile().obstacleBeingCleared, -1);
    ASSERT_NO_FATAL_FAILURE(Glide(Vector2(hint.x, hint.y - 12)));
    EXPECT_TRUE(popupShown()) << "once the tutorial has gone the obstacle is not hovered";
}

// A player whose save is at the map tutorial's second step: Play takes the map to the next obstacle.
TEST_F(ObstacleTutorialPlayTest, AtTheMapTutorialsSecondStepPlayScrollsToTheNextObstacle)
{
    Profile().statistics.values[kScenesWon] = 2;
    Profile().shortLists[6].resize(g_gameDatabase.parkMap.obstacles.size());
    Profile().shortLists[6][0] = 1000;
    Profile().value72 = 2;
    MarkDialogueShown("StoryDialogue 4");
    Open();
    ASSERT_NO_FATAL_FAILURE(ClickThroughDialogues(1.0f));
    const THolder<CParkObject> next = Object("Obstacle_03");
    ASSERT_TRUE(next);
    CParkBoardValueData away(Vector2(1000, 800));
    park->GetBoard()->SendEvent(ParkEvents::JumpTo, &away);
    Wait(0.2f);
    ASSERT_FALSE(OnTheScreen(OnScreen(THolder<Core::CComponent>(next))));
    ClickPlay();
    EXPECT_TRUE(WaitFor(
        [&] {
            const Vector2 at = OnScreen(THolder<Core::CComponent>(next));
            return std::fabs(at.x - 840) < 60 && std::fabs(at.y - 525) < 60;
        },
        8.0f))
        << "Play does not bring the next obstacle";
}

// Every obstacle of the sample map that a player may clear, with its pop-up open: from every point of a
// grid over the obstacle's picture as it shows (not under the pop-up's pictures) the hand glides straight
// to the pop-up's button and back, over the map as drawn, and the pop-up stays all the way; and wherever
// the pop-up takes the pointer, drawing there or not, the map shows nothing but that obstacle (with its
// glow) or the ground, and no decoration spot lies there, so that the pop-up hides no other picture's
// hover and takes no click meant for another.
TEST_F(ObstacleTutorialPlayTest, FromAnyPointOfAClearableObstacleTheWayToItsPopupsButtonKeepsThePopup)
{
    Profile().statistics.values[kScenesWon] = 2;
    Profile().shortLists[5].resize(g_gameDatabase.parkMap.unlocks.size());
    Profile().shortLists[5][1] = 1; // the first obstacle's area, which opens the other two
    Open();
    ASSERT_NO_FATAL_FAILURE(ClickThroughDialogues(1.0f));
    LoadPictures(THolder<Core::CComponent>(Map()));
    const struct {
        const char* name;
        int obstacle;
    } obstacles[] = { { "Obstacle_01", 0 }, { "Obstacle_03", 2 }, { "Obstacle_011", 10 } };
    for (const auto& [name, number] : obstacles) {
        SCOPED_TRACE(name);
        const THolder<CParkObject> object = Object(name);
        ASSERT_TRUE(object);
        ASSERT_TRUE(CanClearObstacle(number));
        CParkBoardValueData jump(object->GetPosition());
        park->GetBoard()->SendEvent(ParkEvents::JumpTo, &jump);
        Wait(0.5f);
        const THolder<Core::CContainer> visual = object->GetObjectChild();
        ASSERT_TRUE(visual && !visual->GetChildren().empty());
        const THolder<Core::CComponent> picture = visual->GetChildren().front();
        const Vector2 corner = OnScreen(picture, Vector2(-0.5f, -0.5f)),
                      far = OnScreen(picture, Vector2(0.5f, 0.5f));
        ASSERT_NO_FATAL_FAILURE(Glide(OnScreen(THolder<Core::CComponent>(object))));
        const THolder<CParkObstaclePopupWindow> popup = Obstacles()->GetPopup();
        ASSERT_TRUE(popup && popup->IsVisible() && popup->GetObstacle() == number)
            << "no pop-up over " << name;
        LoadPictures(THolder<Core::CComponent>(popup));
        const Vector2 button = OnScreen(THolder<Core::CComponent>(popup->GetButtonMask()));
        ASSERT_TRUE(OnTheScreen(button));
        int points = 0;
        for (float y = corner.y + 4; y < far.y; y += 14)
            for (float x = corner.x + 4; x < far.x; x += 14) {
                const Vector2 on(x, y);
                if (Draws(THolder<Core::CComponent>(popup), MapPoint(on)) || TopBeneath(on, popup) != name)
                    continue;
                ++points;
                ASSERT_TRUE(OnTheScreen(on));
                ASSERT_NO_FATAL_FAILURE(Glide(on, popup));
                ASSERT_NO_FATAL_FAILURE(Glide(button, popup));
            }
        EXPECT_GT(points, 30) << "little of " << name << " shows";
        // The pop-up's area, point by point, drawn or clear: the map beneath shows only the obstacle, its
        // glow or the ground, so that the pop-up, which stays while the pointer is in its area, never takes
        // a click meant for something beneath it.
        const std::string glow = std::string(name) + "_glow";
        const Vector2 middle = OnScreen(THolder<Core::CComponent>(popup));
        for (float y = middle.y - 260; y < middle.y + 60; y += 8)
            for (float x = middle.x - 300; x < middle.x + 240; x += 8) {
                const Vector2 on(x, y);
                if (!popup->HitTest(MapPoint(on)))
                    continue;
                const std::string under = TopBeneath(on, popup);
                EXPECT_TRUE(under == name || under == glow || under == "background")
                    << "the pop-up's "
                    << (Draws(THolder<Core::CComponent>(popup), MapPoint(on)) ? "picture" : "clear back")
                    << " at " << x << ", " << y << " takes the pointer over " << under;
                if (under != name && under != glow && under != "background")
                    break;
            }
        // Nor does it lie over any point of a decoration spot's picture, which design mode shows and takes
        // clicks on, empty or not (the hand on its way to a spot may cross the obstacle).
        for (const CDecorationStrategy::SpotHolder& spot : Strategy<CDecorationStrategy>()->GetSpots()) {
            const THolder<Core::CComponent> shown(spot->FindSprite());
            ASSERT_TRUE(shown) << spot->GetObjectName() << " has no picture";
            std::string covered;
            for (float v = -0.5f; v <= 0.5f && covered.empty(); v += 0.125f)
                for (float u = -0.5f; u <= 0.5f && covered.empty(); u += 0.125f) {
                    const Vector2 on = OnScreen(shown, Vector2(u, v));
                    if (popup->HitTest(MapPoint(on)))
                        covered = std::to_string(int(on.x)) + ", " + std::to_string(int(on.y));
                }
            EXPECT_EQ(covered, "") << "the pop-up's area lies over the decoration spot "
                                   << spot->GetObjectName();
        }
        ASSERT_NO_FATAL_FAILURE(ClickAt(button));
        EXPECT_EQ(Profile().obstacleBeingCleared, number) << "the pop-up's button did not start " << name;
        Profile().obstacleBeingCleared = -1;
    }
}

// A new player back on the park after the first scene won, the first obstacle still being cleared: Play
// takes the map to the first quest place, in the middle of the screen, and a click there starts the
// story's third dialogue, also when the hand has just crossed the obstacle and opened its pop-up (its
// busy text): a hand quick for the frames, which the game sees only at the obstacle and then at the place,
// finds the place on top, not the pop-up, which covers none of it.
TEST_F(ObstacleTutorialPlayTest, AClickOnTheFirstQuestPlaceThatPlayShowsStartsItsDialoguePastTheBusyObstacle)
{
    Profile().wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2" };
    Profile().obstacleBeingCleared = 0;
    Profile().shortLists[6].assign(12, 0);
    Profile().shortLists[6][0] = 1; // one scene of four
    Profile().shortLists[5] = { 1, 0, 0, 0 };
    Profile().statistics.values[kScenesWon] = 1;
    Profile().showTutorials = false;
    Open();
    Wait(1.0f);
    LoadPictures(THolder<Core::CComponent>(Map()));
    ClickPlay();
    const THolder<CParkObject> place = Object("place_Quest_01"), obstacle = Object("Obstacle_01");
    ASSERT_TRUE(place && obstacle);
    const Vector2 middle(840, 525);
    ASSERT_TRUE(WaitFor(
        [&] {
            const Vector2 at = OnScreen(THolder<Core::CComponent>(place));
            return std::fabs(at.x - middle.x) < 2.0f && std::fabs(at.y - middle.y) < 2.0f;
        },
        10.0f))
        << "Play did not take the map to the first quest place";
    LoadPictures(THolder<Core::CComponent>(Map()));
    const Vector2 at = OnScreen(THolder<Core::CComponent>(obstacle));
    ASSERT_TRUE(OnTheScreen(at)) << "the obstacle being cleared is not in sight";
    ASSERT_NO_FATAL_FAILURE(Glide(at));
    const THolder<CParkObstaclePopupWindow> popup = Obstacles()->GetPopup();
    ASSERT_TRUE(popup && popup->IsVisible()) << "no pop-up over the obstacle being cleared";
    LoadPictures(THolder<Core::CComponent>(popup));
    // The next frame sees the hand at the place.
    hand = middle;
    Hover(middle);
    EXPECT_EQ(TopAt(middle), "place_Quest_01") << "the obstacle's pop-up covers the quest place";
    SampleParkFixture::ClickAt(middle);
    EXPECT_TRUE(WaitFor([&] { return DialogueRunning(); }, 3.0f))
        << "the click on the place started no dialogue";
    EXPECT_TRUE(WasDialogueShown("StoryDialogue 3"));
}

} // namespace

// With the map tutorial's obstacles cleared the park opens on the map's middle, where the tour train's
// obstacle stands low on the screen: its pop-up, up and left of it, is whole on the screen and clear of
// the interface, and its button starts the clearing.
TEST_F(ObstacleTutorialPlayTest, TheTourTrainsObstaclePopupIsWholeOnTheScreenTheParkOpensOn)
{
    Profile().statistics.values[kScenesWon] = 2;
    Profile().shortLists[6].resize(g_gameDatabase.parkMap.obstacles.size());
    Profile().shortLists[6][0] = 1000;
    Profile().shortLists[6][2] = 1000;
    Profile().shortLists[5][1] = 1; // the first obstacle's area, which opens the train's obstacle
    Open();
    ASSERT_NO_FATAL_FAILURE(ClickThroughDialogues(1.0f));
    const THolder<CParkObject> train = Object("Obstacle_011");
    ASSERT_TRUE(train);
    LoadPictures(THolder<Core::CComponent>(train));
    const Vector2 at = OnScreen(THolder<Core::CComponent>(train));
    const THolder<Anims::CParkScreenUI> ui = park->GetParkScreenUI();
    LoadPictures(THolder<Core::CComponent>(ui));
    ASSERT_TRUE(OnTheScreen(at) && !ui->HitTest(at))
        << "the view the park opens on moved: the obstacle is at " << at.x << ", " << at.y;
    Hover(at);
    const THolder<CParkObstaclePopupWindow> popup = Obstacles()->GetPopup();
    ASSERT_TRUE(popup && popup->IsVisible());
    LoadPictures(THolder<Core::CComponent>(popup));
    // Every picture and text of the pop-up on the screen and above the interface's bottom panels.
    for (const auto& child : popup->GetChildren()) {
        if (!child->IsVisible() || child->GetOpacity() == 0.0f)
            continue;
        for (const Vector2& corner : { Vector2(-0.5f, -0.5f), Vector2(0.5f, 0.5f), Vector2(-0.5f, 0.5f) }) {
            const Vector2 p = OnScreen(child, corner);
            EXPECT_TRUE(OnTheScreen(p)) << "the pop-up is cut off at " << p.x << ", " << p.y;
            EXPECT_LT(p.y, 820.0f) << "the pop-up runs under the interface at " << p.x << ", " << p.y;
        }
    }
    ASSERT_NO_FATAL_FAILURE(StartFromThePopup("Obstacle_011", 10));
}
