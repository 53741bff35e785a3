// The two travellers of the park map: the tour train on its rail road and the walking character on his
// waypoint graph, driven by board frames and events.

#include "anims/park/DecorNameDebug.h"
#include "anims/park/ParkScreenUI.h"
#include "core3/Animator.h"
#include "core3/Log.h"
#include "park/walker/WalkingCharacterStrategy.h"
#include "park/waypoints/DebugMapDraw.h"
#include "park/waypoints/RailRoadStrategy.h"
#include "tests/anims/SceneTree.h"
#include "tests/park/strategies/ParkBoardFixture.h"
#include "tests/support/WalkerTrips.h"

#include <sstream>
#include <utility>
#include <string>
#include <vector>

namespace {

using namespace ParkTest;

class RailRoadTest : public ParkBoardFixture {
protected:
    void SetUp() override
    {
        ParkBoardFixture::SetUp();
        // Point_0 -> Point_1 east; on to the stretch Point_2 -> Point_3 south; round west from Point_7
        // back to Point_0 and Point_1. The depot lies west of Point_0 behind SlowPoint.
        g_gameDatabase.waypointGraphs[1].waypoints = {
            Point("Point_0", 0, 0, { "Point_1", "SlowPoint" }),
            Point("Point_1", 100, 0, { "Point_2" }, { { "NextPoint", "Point_2" } }),
            Point("Point_2", 100, 0, { "Point_3" }),
            Point("Point_3", 100, 100, {}),
            Point("Point_7", 100, 100, { "Point_4" }),
            Point("Point_4", 0, 100, { "Point_0" }),
            Point("SlowPoint", -50, 0, { "Depo" }),
            Point("Depo", -100, 0, { "Point_0" }),
        };
        place = AddObject("place_train", 0, 0, 0, 0, 55);
        // The trains' own animation (the wheels turning): the train runs only while it plays.
        std::vector<std::wstring> names;
        for (int n = 1; n <= 4; ++n)
            names.push_back(L"MovingTrain_" + std::to_wstring(n) + L"_right");
        AnimsTest::LoadStore(names, L"tempComponent7");
    }

    void TearDown() override
    {
        ParkBoardFixture::TearDown();
        AnimsTest::LoadStore({});
    }

    void ClearTrainObstacle() { Profile().shortLists[6].assign(11, 0), Profile().shortLists[6][10] = 1000; }

    void StartTrain()
    {
        train = THolder<CRailRoadStrategy>(new CRailRoadStrategy(THolder<CParkScreen>()));
        Start(train);
    }

    std::string TrainName() const
    {
        const THolder<Core::CContainer> scene = train->GetTrain()->GetTrain();
        return scene ? std::string(scene->GetName().begin(), scene->GetName().end()) : "";
    }

    THolder<CParkObject> place;
    THolder<CRailRoadStrategy> train;
};

TEST_F(RailRoadTest, TheTrainRunsItsRailRoadStretchByStretch)
{
    ClearTrainObstacle();
    StartTrain();
    const THolder<CParkObject> object = train->GetTrainObject();
    EXPECT_EQ(object->GetType(), 1);
    EXPECT_EQ(object->GetDepth(), 55);
    EXPECT_TRUE(InObjectList(object));
    EXPECT_EQ(TrainName(), "MovingTrain_1_right");
    const Core::Vector2 start = train->GetTrain()->GetContainer()->GetPosition();

    Run(1.0f);
    const Core::Vector2 moved = train->GetTrain()->GetContainer()->GetPosition();
    EXPECT_GT(moved.x, start.x); // eastwards along the first stretch, with the offset (0, 35)
    EXPECT_FLOAT_EQ(moved.y, 35 - 50);
    EXPECT_GT(train->GetTrain()->GetTrain()->GetScale().x, 0);

    // Over Point_1 the "NextPoint" property carries it on; heading west the train is mirrored.
    std::vector<std::string> reached;
    bool mirrored = false;
    for (int i = 0; i < 600 && !mirrored; ++i) {
        Run(0.1f);
        mirrored = train->GetTrain()->GetTrain()->GetScale().x < 0;
    }
    EXPECT_TRUE(mirrored);
    EXPECT_FALSE(train->GetPlayer()->IsIdle());
}

TEST_F(RailRoadTest, TheStoryBringsTheTrainToItsDepotWhereItStops)
{
    StartTrain();
    EXPECT_TRUE(train->GetPlayer()->IsIdle()); // nothing before the story reaches the train
    EXPECT_EQ(TrainName(), "");
    SendText(ParkEvents::DialogueStarts, "STORYDIALOGUE 15");
    EXPECT_EQ(train->GetState(), 1);
    EXPECT_EQ(TrainName(), "MovingTrain_1_right");
    Run(0.5f);
    EXPECT_NEAR(train->GetSpeedFactor(), 3.0f, 0.05f); // blending from 1 to 5 over a second
    for (int i = 0; i < 200 && !train->IsAtDepot(); ++i)
        Run(0.1f);
    ASSERT_TRUE(train->IsAtDepot());
    EXPECT_EQ(train->GetSpeedFactor(), 0.0f);
    EXPECT_FALSE(train->GetTrain()->GetTrain()->GetAnimator()->IsPlaying());
    const Core::Vector2 parked = train->GetTrain()->GetContainer()->GetPosition();
    Run(2.0f);
    EXPECT_EQ(train->GetTrain()->GetContainer()->GetPosition(), parked);

    // The dialogue ends with the track cleared: the train leaves at speed 1.
    ClearTrainObstacle();
    SendText(ParkEvents::DialogueEnded, "StoryDialogue 15");
    EXPECT_EQ(train->GetState(), 0);
    EXPECT_TRUE(train->GetTrain()->GetTrain()->GetAnimator()->IsPlaying());
    Run(1.0f);
    EXPECT_NE(train->GetTrain()->GetContainer()->GetPosition(), parked);
}

TEST_F(RailRoadTest, AnUpgradeChangesTheTrainAndItsNameAndStopsItUntilThePanelCloses)
{
    AD::ParkUpgradeData upgrade;
    upgrade.id = 21;
    upgrade.name = L"TourTrain";
    g_gameDatabase.parkUpgrades = { upgrade };
    ClearTrainObstacle();
    StartTrain();
    EXPECT_EQ(train->GetTrainObject()->GetObjectName(), "TourTrain_0");

    CParkBoardValueData level(std::string("TourTrain"));
    level.intValue = 2;
    board->SendEvent(ParkEvents::UpgradeLevelChanged, &level);
    EXPECT_EQ(TrainName(), "MovingTrain_3_right");
    EXPECT_EQ(train->GetTrainObject()->GetObjectName(), "TourTrain_2");
    const Core::Vector2 stopped = train->GetTrain()->GetContainer()->GetPosition();
    Run(1.0f);
    EXPECT_EQ(train->GetTrain()->GetContainer()->GetPosition(), stopped);

    level.intValue = -1; // renames, keeps the scene
    board->SendEvent(ParkEvents::UpgradeLevelChanged, &level);
    EXPECT_EQ(TrainName(), "MovingTrain_3_right");
    EXPECT_EQ(train->GetTrainObject()->GetObjectName(), "TourTrain_-1");

    SendText(ParkEvents::UpgradePanelClosed, "TourTrain");
    Run(1.0f);
    EXPECT_NE(train->GetTrain()->GetContainer()->GetPosition(), stopped);
    g_gameDatabase.parkUpgrades.clear();
}

// The round from "Point_7" to "Point_1" started by the finished handler, on a track where the two lie on
// top of each other: that trip is over as it starts, and is not started again without end.
TEST_F(RailRoadTest, ARoundOverAsItStartsDoesNotRecurseForEver)
{
    g_gameDatabase.waypointGraphs[1].waypoints = {
        Point("Point_0", 0, 0, { "Point_1" }),
        Point("Point_1", 10, 0, { "Point_7" }),
        Point("Point_7", 10, 0, { "Point_1" }),
    };
    ClearTrainObstacle();
    std::ostringstream log;
    Core::SetLogStream(&log);
    StartTrain();
    Run(3.0f);
    Core::SetLogStream(nullptr);
    EXPECT_NE(log.str().find("the trip from Point_7 to Point_1 is over as it starts"), std::string::npos);
}

TEST(MovingRailRoad, MirroredOnlyWhileHeadingLeftOrUpLeft)
{
    for (const auto& [degrees, mirrored] : std::vector<std::pair<int, bool>> {
             { 270, true }, { 315, true }, { 359, true }, { 269, false }, { 180, false }, { 90, false } }) {
        const THolder<CMovingRailRoad> train(new CMovingRailRoad(1));
        train->SetDirection(degrees);
        ASSERT_TRUE(train->GetTrain());
        EXPECT_EQ(train->GetTrain()->GetScale().x < 0, mirrored) << degrees;
        train->GetContainer()->Remove(false); // stops the wheels' animations
    }
    const THolder<CMovingRailRoad> none(new CMovingRailRoad(0));
    none->SetDirection(90);
    EXPECT_FALSE(none->GetTrain());
    const THolder<CMovingRailRoad> unknown(new CMovingRailRoad(9)); // no such train class
    unknown->SetDirection(90);
    EXPECT_FALSE(unknown->GetTrain());
}

class WalkerTest : public ParkBoardFixture {
protected:
    void SetUp() override
    {
        ParkBoardFixture::SetUp();
        // A junction J with two dead-end talk points and a plain point.
        g_gameDatabase.waypointGraphs[0].waypoints = {
            Point("J", 0, 0, { "T1", "T2", "X" }),
            Point("T1", 60, 0, { "J" }),
            Point("T2", -60, 0, { "J" }),
            Point("X", 0, 60, { "J" }),
            Point("StartTheoTutorialPoint", 10, 10, { "J" }),
        };
        g_gameDatabase.waypointGraphs[0].links = { AD::WaypointLink { "LockAngle;UnderLayer:Gate", "J", "T2" } };
        g_gameDatabase.points["T1"] = Lines("T1", { { 1, L"Hello from one" } });
        g_gameDatabase.points["T2"] = Lines("T2", { { 2, L"Hello from two" } });
        // Now and then he says one of these while walking past J or X (the game's data have them too).
        g_gameDatabase.points["WALKING"] = Lines("WALKING", { { 3, L"On my way" } });
        board->Depth("Gate") = 40;
    }

    void StartWalker(int storyStage)
    {
        Profile().namedNumbers["StoryStage"] = NamedNumber { "StoryStage", storyStage };
        walker = THolder<CWalkingCharacterStrategy>(new CWalkingCharacterStrategy(THolder<Anims::CParkScreenUI>()));
        Start(walker);
    }

    THolder<CWalkingCharacterStrategy> walker;
};

TEST_F(WalkerTest, HeWalksFromTheJunctionToATalkPointSpeaksThereAndWalksOn)
{
    StartWalker(1);
    const THolder<CWalkingCharacter> character = walker->GetCharacter();
    ASSERT_FALSE(walker->GetPlayer()->IsIdle());
    const std::string first = walker->GetLastDestination();
    ASSERT_TRUE(first == "T1" || first == "T2") << first;
    EXPECT_EQ(walker->GetMapObject()->GetObjectName(), "WalkingTheo");
    EXPECT_TRUE(InObjectList(walker->GetMapObject()));

    // He walks (at 0.06 s a pixel, 60 pixels take 3.6 s), stops at the dead end and talks.
    bool spoke = false;
    std::wstring said;
    for (int i = 0; i < 300 && !spoke; ++i) {
        Run(0.1f);
        spoke = character->GetState() == 5 && character->GetViewer()->IsShowing();
        said = character->GetViewer()->GetTextLabel()->GetText();
    }
    ASSERT_TRUE(spoke);
    EXPECT_EQ(character->GetPointName(), first);
    EXPECT_EQ(said, first == "T1" ? L"Hello from one" : L"Hello from two");
    EXPECT_EQ(character->GetState(), 5);
    EXPECT_FALSE(character->CanMove());
    EXPECT_EQ(Profile().namedNumbers[first].value, 1);
    ASSERT_EQ(Profile().namedIntLists[first].values.size(), 1u);

    // The line ends, he walks on to the talk point he has not visited.
    bool left = false;
    for (int i = 0; i < 200 && !left; ++i) {
        Run(0.1f);
        left = walker->GetLastDestination() != first;
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(character->CanMove());
    EXPECT_FALSE(character->GetViewer()->IsShowing());
}

// A talk point whose entry has no lines gives him nothing to say: he stops there and stands (the game's
// data give every talk point a line).
TEST_F(WalkerTest, ATalkPointWithNothingToSayHoldsHimWhereHeStopped)
{
    g_gameDatabase.points["T1"] = Lines("T1", {});
    g_gameDatabase.points["T2"] = Lines("T2", {});
    StartWalker(1);
    const THolder<CWalkingCharacter> character = walker->GetCharacter();
    const std::string first = walker->GetLastDestination();
    bool stopped = false;
    for (int i = 0; i < 300 && !stopped; ++i) {
        Run(0.1f);
        stopped = character->GetState() == 5;
    }
    ASSERT_TRUE(stopped);
    EXPECT_EQ(Profile().namedNumbers[first].value, 1);
    Run(20.0f);
    EXPECT_EQ(character->GetState(), 5);
    EXPECT_FALSE(character->CanMove());
    EXPECT_FALSE(character->GetViewer()->IsShowing());
    EXPECT_EQ(walker->GetLastDestination(), first);
}

// A points table without "WALKING" lines: at a plain point the draw that would have him say a line while
// walking on finds nothing to say. He says nothing and walks on as before, free to stop: the next talk
// point that is a dead end holds him there to talk (he is not left walking for good, waiting for the end
// of a line he never began). The used lines of the key are started empty.
TEST_F(WalkerTest, WithoutWalkingLinesThePlainPointsLineShowsNothingAndHeWalksOnFreeToStop)
{
    g_gameDatabase.points.erase("WALKING");
    Profile().namedIntLists.erase("WALKING");
    Profile().namedNumbers.erase("T1");
    const THolder<CWalkingCharacter> character(new CWalkingCharacter());
    const AD::WaypointData junction = Point("J", 0, 0, { "T1", "T2", "X" }), plain = Point("X", 0, 60, { "J" });
    // One time in ten a plain point has him speak: the points come by turns until the draw has come (the
    // used lines of the key are then started).
    for (int reached = 0; reached < 2000 && !Profile().namedIntLists.contains("WALKING"); ++reached) {
        character->OnPointReached(reached % 2 ? plain : junction, false);
        ASSERT_EQ(character->GetState(), 0) << "walking on as before, with no line to say";
    }
    ASSERT_TRUE(Profile().namedIntLists.contains("WALKING")) << "the draw for a walking line never came";
    EXPECT_TRUE(Profile().namedIntLists["WALKING"].values.empty());
    EXPECT_FALSE(character->GetViewer()->IsShowing());
    EXPECT_TRUE(character->CanMove());
    character->Update(5.0f);
    EXPECT_FALSE(character->GetViewer()->IsShowing());
    EXPECT_TRUE(character->CanMove());

    // A talk point on the way that is a dead end: he stops there to talk (its stop count rises).
    character->OnPointReached(Point("T1", 60, 0, { "J" }), false);
    EXPECT_NE(character->GetState(), 0);
    EXPECT_FALSE(character->CanMove());
    EXPECT_EQ(Profile().namedNumbers["T1"].value, 1);
}

TEST_F(WalkerTest, ANewGameStandsInThePoseAndTheDebugViewShowsTheGraph)
{
    StartWalker(0);
    const THolder<CWalkingCharacter> character = walker->GetCharacter();
    EXPECT_EQ(character->GetState(), 10);
    EXPECT_TRUE(walker->GetPlayer()->IsIdle());
    EXPECT_EQ(character->GetRoot()->GetPosition(), Core::Vector2(10 + 8 - 5, 10 + 16 - 30));
    Run(2.0f);
    EXPECT_EQ(character->GetRoot()->GetPosition(), Core::Vector2(13, -4));

    Send(ParkEvents::ToggleWalkerDebug);
    const THolder<Core::CContainer> overlay = walker->GetDebugOverlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->GetParent(), THolder<Core::CContainer>(scene));
    // The graph's lines and a marker for each of the two talk points.
    ASSERT_EQ(overlay->GetChildren().size(), 3u);
    const THolder<CDebugMapDraw> lines = overlay->GetChildren().front().Cast<CDebugMapDraw>();
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->GetLines().size(), 2u * 7);
    Send(ParkEvents::ToggleWalkerDebug);
    EXPECT_FALSE(walker->GetDebugOverlay());
    EXPECT_FALSE(overlay->GetParent());
}

TEST_F(WalkerTest, AnObstacleOrderSendsHimThereToWorkAndHeCheersWhenItIsCleared)
{
    g_gameDatabase.waypointGraphs[0].waypoints[3].attributes = { { "Obstacle", "o03" }, { "ObstacleCamera", "4" } };
    StartWalker(1);
    const THolder<CRecorder> recorder = Record({});
    const THolder<CWalkingCharacter> character = walker->GetCharacter();

    CParkBoardValueData order(2);
    order.boolValue = false;
    board->SendEvent(ParkEvents::SendWalkerToObstacle, &order);
    EXPECT_TRUE(walker->IsHeadingToObstacle());
    EXPECT_EQ(Profile().text91, "X");
    EXPECT_EQ(character->GetState(), 9);
    bool working = false;
    for (int i = 0; i < 300 && !working; ++i) {
        Run(0.1f);
        working = character->GetState() == 8;
    }
    ASSERT_TRUE(working);
    EXPECT_EQ(character->GetDialogueCamera(), 4);
    EXPECT_TRUE(walker->GetPlayer()->IsIdle());

    Send(ParkEvents::ActiveObstacleCleared);
    EXPECT_EQ(character->GetState(), 5); // cheering
    EXPECT_EQ(walker->GetCurrentPointName(), "X");
}

class WalkerTripLogTest : public WalkerTest {
protected:
    void SetUp() override
    {
        WalkerTest::SetUp();
        Core::SetLogStream(&log);
    }
    void TearDown() override
    {
        Core::SetLogStream(nullptr);
        WalkerTest::TearDown();
    }

    std::ostringstream log;
};

// His only talk point is the one he reached: no trip from it to itself (that trip would be over before
// it starts, and the point stays the least visited); he stands there and chooses again now and then.
TEST_F(WalkerTripLogTest, AtTheOnlyOpenTalkPointHeStandsInsteadOfATripToItself)
{
    g_gameDatabase.points.erase("T2");
    StartWalker(1);
    Run(60.0f, 0.1f);
    const auto trips = testsupport::WalkerTrips(log.str());
    ASSERT_FALSE(trips.empty());
    EXPECT_EQ(trips.front().second, "T1");
    for (const auto& [from, to] : trips)
        EXPECT_NE(from, to) << "a trip from " << from << " to itself";
    EXPECT_EQ(trips.size(), 1u) << "he walks to T1 and stands there";
    EXPECT_EQ(walker->GetCurrentPointName(), "T1");
    EXPECT_EQ(Profile().namedNumbers["T1"].value, 1) << "he talked there once";
}

// Talk points on top of the junction and of each other: every trip between them is over as it starts.
// The next choice then waits a moment instead of starting the next such trip inside this one; he goes
// to and fro at that pace.
TEST_F(WalkerTripLogTest, TripsOverAsTheyStartFollowOneAnotherOnlyAtAPace)
{
    g_gameDatabase.waypointGraphs[0].waypoints = {
        Point("J", 0, 0, { "T1", "T2", "X" }),
        Point("T1", 0, 0, { "J", "T2" }),
        Point("T2", 0, 0, { "J", "T1" }),
        Point("X", 0, 60, { "J" }),
    };
    StartWalker(1);
    Run(10.0f, 0.1f);
    const auto trips = testsupport::WalkerTrips(log.str());
    ASSERT_GE(trips.size(), 2u) << "he walks on between them";
    // One trip at the start, then one at most every 0.5 s (talks hold him longer).
    EXPECT_LE(trips.size(), 1u + 10 * 2 + 1);
    for (const auto& [from, to] : trips)
        EXPECT_NE(from, to) << "a trip from " << from << " to itself";
}

TEST_F(WalkerTest, LinkFlagsPutHimUnderOrOverANamedLayer)
{
    StartWalker(0);
    const THolder<CWalkingCharacter> character = walker->GetCharacter();
    character->PlayWalk(); // a video to set the depth on
    struct Case {
        const char* flags;
        int depth;
    };
    for (const Case& c : { Case { "LockAngle;UnderLayer:Gate", 39 }, Case { "Over:Gate", 41 },
             Case { "UnderLayer:Missing", 6100 }, Case { "LockAngle", 6100 }, Case { "", 6100 } }) {
        character->SetDepth(6100);
        if (!walker->ApplyLinkLayering(AD::WaypointLink { c.flags, "J", "T2" }))
            character->SetDepth(6100);
        EXPECT_EQ(character->GetVideo()->GetDepth(), c.depth) << c.flags;
        EXPECT_EQ(character->GetShadow()->GetDepth(), c.depth - 1) << c.flags;
    }
}

TEST(WalkingCharacter, CamerasAndClipFiles)
{
    for (const auto& [degrees, camera] : std::vector<std::pair<int, int>> {
             { 0, 1 }, { 22, 1 }, { 23, 2 }, { 90, 3 }, { 180, 5 }, { 270, 7 }, { 337, 8 }, { 359, 8 } })
        EXPECT_EQ(CWalkingCharacter::CameraForDirection(degrees), camera) << degrees;
    EXPECT_EQ(CWalkingCharacter::ClipFile(3, "run/stop"), "Images/Videos/Theodore/cam3/run/stop/stop.ogg");
    EXPECT_EQ(CWalkingCharacter::ClipFile(6, "basic"), "Images/Videos/Theodore/cam6/basic/basic.ogg");
    EXPECT_EQ(CWalkingCharacter::ClipOffset(7), Core::Vector2(-6.5f, 0.0f));
    EXPECT_EQ(CWalkingCharacter::ClipOffset(0), Core::Vector2(0, 0));
}

TEST(WalkingCharacterStrategy, ObstaclePointsMatchTheirNumber)
{
    EXPECT_TRUE(CWalkingCharacterStrategy::IsObstaclePoint(Point("P", 0, 0, {}, { { "Obstacle", "o3" } }), 2));
    EXPECT_TRUE(CWalkingCharacterStrategy::IsObstaclePoint(Point("P", 0, 0, {}, { { "Obstacle", "o03" } }), 2));
    EXPECT_FALSE(CWalkingCharacterStrategy::IsObstaclePoint(Point("P", 0, 0, {}, { { "Obstacle", "o3" } }), 3));
    EXPECT_FALSE(CWalkingCharacterStrategy::IsObstaclePoint(Point("P", 0, 0, {}, { { "Obstacle", "o9" } }), 2));
    EXPECT_FALSE(CWalkingCharacterStrategy::IsObstaclePoint(Point("P", 0, 0, {}), 0));
}

} // namespace

namespace {

using namespace ParkTest;

// "NextPoint" properties that lead round in a circle are cut off instead of recursing without end.
TEST_F(ParkBoardFixture, ACircleOfNextPointsDoesNotRecurseForEver)
{
    g_gameDatabase.waypointGraphs[1].waypoints = {
        Point("Point_0", 0, 0, { "A" }),
        Point("A", 10, 0, { "B" }, { { "NextPoint", "B" } }),
        Point("B", 10, 0, { "A" }, { { "NextPoint", "A" } }),
    };
    Profile().shortLists[6].assign(11, 0);
    Profile().shortLists[6][10] = 1000;
    const THolder<CRailRoadStrategy> train(new CRailRoadStrategy(THolder<CParkScreen>()));
    Start(train);
    Run(1.0f);
    EXPECT_FALSE(train->GetPlayer()->GetPath().empty());
}

} // namespace
