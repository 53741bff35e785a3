// The waypoint player: shortest paths over the open points, the walk along them with its events and
// directions, the lock rules, and the debug drawing of a graph.

#include "park/waypoints/WaypointsPlayer.h"

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "park/waypoints/DebugMapDraw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Core::THolder;

// Walks a waypoint player over small hand-built graphs and checks what it tells its moving object
// and its event listeners. The fixture holds a graph, a recording object and an event log, and
// MakePlayer joins them into a player whose open points are already computed. Time advances by the
// steps given to Update, so positions follow from the pace and the offset. Lock rules read the
// current profile and the game database, both global, so SetUp starts from an empty profile and
// the lock test empties the obstacles it added. The debug drawing test at the end builds its own
// graph without the fixture.
AD::WaypointData Point(std::string name, int x, int y, std::vector<std::string> neighbours,
    std::vector<AD::WaypointAttribute> properties = {})
{
    AD::WaypointData p;
    p.name = std::move(name);
    p.timing.first = x;
    p.timing.second = y;
    p.names = std::move(neighbours);
    p.attributes = std::move(properties);
    return p;
}

// Flags go first, then the two end points. Several flags share one string, separated by
// semicolons, as in "UnderLayer:X;LockAngle".
AD::WaypointLink Link(std::string flags, std::string a, std::string b)
{
    AD::WaypointLink l;
    l.first = std::move(flags);
    l.second = std::move(a);
    l.third = std::move(b);
    return l;
}

// Records what the player tells its object.
class CRecordingObject : public CWpMovingObject {
public:
    void SetPosition(float x, float y) override { positions.push_back({ x, y }); }
    void SetDirection(int degrees) override { directions.push_back(degrees); }
    void OnPointReached(const AD::WaypointData& point, bool isLast) override
    {
        // The "!" marks the last point of a trip, so one string comparison checks both the name
        // and the flag.
        reached.push_back(point.name + (isLast ? "!" : ""));
    }
    bool CanMove() override { return canMove; }

    std::vector<Core::Vector2> positions;
    std::vector<int> directions;
    std::vector<std::string> reached;
    bool canMove = true;
};

// Records the player's events in order.
class CEventLog : public Core::CRefCount {
public:
    void OnPoint(THolder<CWaypointsPlayer>, AD::WaypointData p) { events.push_back("reached " + p.name); }
    void OnFinished(THolder<CWaypointsPlayer>) { events.push_back("finished"); }
    void OnSegment(THolder<CWaypointsPlayer>, AD::WaypointData a, AD::WaypointData b)
    {
        events.push_back("segment " + a.name + ">" + b.name);
    }
    // All three events write to one list, which is what lets a test check their order relative to
    // each other.
    void Attach(CWaypointsPlayer& player)
    {
        player.GetPointReachedEvent().Add(
            Core::CMethodDelegate2<CEventLog, void, THolder<CWaypointsPlayer>, AD::WaypointData>::Create(
                this, &CEventLog::OnPoint));
        player.GetFinishedEvent().Add(
            Core::CMethodDelegate1<CEventLog, void, THolder<CWaypointsPlayer>>::Create(this, &CEventLog::OnFinished));
        player.GetSegmentStartedEvent().Add(Core::CMethodDelegate3<CEventLog, void, THolder<CWaypointsPlayer>,
            AD::WaypointData, AD::WaypointData>::Create(this, &CEventLog::OnSegment));
    }
    std::vector<std::string> events;
};

class WaypointsPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The profile belongs to a singleton and outlives a test, so areas opened by one test
        // would otherwise stay open in the next.
        CProfileManager::Instance().GetCurrentProfile() = PlayerProfile();
        // A square A(0,0) B(100,0) C(100,100) D(0,100) with a long way round A-D-C and a short one
        // A-B-C, and a dead end E off C.
        graph.waypoints = {
            Point("A", 0, 0, { "D", "B" }),
            Point("B", 100, 0, { "A", "C" }),
            Point("C", 100, 100, { "B", "D", "E" }),
            Point("D", 0, 300, { "A", "C" }),
            Point("E", 100, 150, { "C" }),
        };
    }

    THolder<CWaypointsPlayer> MakePlayer()
    {
        // The refresh has to come before StartMoving, which searches the open points; with none
        // open it makes a one-point trip. The log is attached last, before any movement, so it
        // misses no event.
        THolder<CWaypointsPlayer> player = CWaypointsPlayer::Create(&graph, object);
        player->RefreshAvailablePoints();
        log->Attach(*player);
        return player;
    }

    AD::WaypointGraph graph;
    THolder<CRecordingObject> object { new CRecordingObject() };
    THolder<CEventLog> log { new CEventLog() };
};

// By the coordinates in SetUp, A-B-C is 200 pixels long and A-D-C about 524. A lists D before B,
// so simply following the first neighbour would take the long way.
TEST_F(WaypointsPlayerTest, WalksTheShortestPathAtItsPaceWithEventsInOrder)
{
    THolder<CWaypointsPlayer> player = MakePlayer();
    player->SetSecondsPerPixel(0.01f); // 1 s per 100 pixels
    player->SetOffset(8, 16);

    ASSERT_TRUE(player->StartMoving("A", "C", false));
    // The first point, its direction and the first segment all come inside StartMoving, and the object
    // stands at the start plus the offset.
    EXPECT_EQ(log->events, (std::vector<std::string> { "reached A", "segment A>B" }));
    EXPECT_EQ(object->directions, (std::vector<int> { 90 }));
    ASSERT_EQ(object->positions.size(), 1u);
    EXPECT_FLOAT_EQ(object->positions.back().x, 8);
    EXPECT_FLOAT_EQ(object->positions.back().y, 16);

    // Half a second at 0.01 s per pixel is 50 pixels to the right, plus the offset of 8: x is 58.
    player->Update(0.5f);
    EXPECT_FLOAT_EQ(object->positions.back().x, 58);
    EXPECT_FLOAT_EQ(object->positions.back().y, 16);

    player->Update(0.5f); // reaches B: the object is not moved in this frame
    EXPECT_EQ(player->GetCurrentPoint().name, "B");
    EXPECT_EQ(object->directions, (std::vector<int> { 90, 180 }));
    // 0.25 s into the segment from B to C is 25 pixels down: x is 100 + 8, y is 25 + 16.
    player->Update(0.25f);
    EXPECT_FLOAT_EQ(object->positions.back().x, 108);
    EXPECT_FLOAT_EQ(object->positions.back().y, 41);

    // This step runs past the 0.75 s left to C. The last point starts no new segment; it is
    // followed by the finished event, after which the current point is empty.
    player->Update(1.0f);
    EXPECT_EQ(log->events,
        (std::vector<std::string> { "reached A", "segment A>B", "reached B", "segment B>C", "reached C", "finished" }));
    EXPECT_EQ(object->reached, (std::vector<std::string> { "A", "B", "C!" }));
    EXPECT_TRUE(player->IsIdle());
    EXPECT_EQ(player->GetCurrentPoint().name, "");
}

// Angles run clockwise from up, with y growing downwards: (10, 0) is 90, (0, 10) is 180 and (-10,
// -10) is 315.
TEST_F(WaypointsPlayerTest, DirectionsFollowTheScreen)
{
    struct Case {
        int dx, dy, degrees;
    };
    for (const Case& c : { Case { 0, -10, 0 }, Case { 10, 0, 90 }, Case { 0, 10, 180 }, Case { -10, 0, 270 },
             Case { -10, -10, 315 }, Case { 10, 10, 135 } }) {
        // Q lists no neighbours; P naming Q is enough for the walk from P to Q.
        graph.waypoints = { Point("P", 0, 0, { "Q" }), Point("Q", c.dx, c.dy, {}) };
        object->directions.clear();
        THolder<CWaypointsPlayer> player = MakePlayer();
        ASSERT_TRUE(player->StartMoving("P", "Q", true));
        EXPECT_EQ(object->directions, (std::vector<int> { c.degrees })) << c.dx << "," << c.dy;
    }
}

// The path is the single point B, which is first and last at once: it is reported with the last
// flag set, no segment starts, and no Update is needed.
TEST_F(WaypointsPlayerTest, ATripToItsOwnStartEndsInsideStartMoving)
{
    THolder<CWaypointsPlayer> player = MakePlayer();
    ASSERT_TRUE(player->StartMoving("B", "B", false));
    EXPECT_EQ(log->events, (std::vector<std::string> { "reached B", "finished" }));
    EXPECT_EQ(object->reached, (std::vector<std::string> { "B!" }));
    EXPECT_TRUE(player->IsIdle());
}

// The third argument of StartMoving allows going back through the previous point. With false, that
// point is left out of a first search, and a second search admits it if the first finds nothing.
TEST_F(WaypointsPlayerTest, WithoutBacktrackingItAvoidsThePreviousPointUnlessThereIsNoOtherWay)
{
    // P(0,0) - Q(100,0) - R(200,0), a far point S(0,500) joined to P and R, and X(-100,0) behind P.
    graph.waypoints = {
        Point("P", 0, 0, { "Q", "S", "X" }),
        Point("Q", 100, 0, { "P", "R" }),
        Point("R", 200, 0, { "Q", "S" }),
        Point("S", 0, 500, { "P", "R" }),
        Point("X", -100, 0, { "P" }),
    };
    THolder<CWaypointsPlayer> player = MakePlayer();
    player->SetSecondsPerPixel(0.001f);
    ASSERT_TRUE(player->StartMoving("P", "Q", false));
    player->Update(1.0f); // at Q, previous P
    ASSERT_EQ(player->GetPreviousPoint().name, "P");

    // Q to S is shorter back through P (600) than on through R (638): without backtracking it goes on.
    auto names = [&] {
        std::vector<std::string> out;
        for (const AD::WaypointData& p : player->GetPath())
            out.push_back(p.name);
        return out;
    };
    const AD::WaypointData q = player->FindPoint("Q");
    EXPECT_EQ(player->FindPath(q, player->FindPoint("S"), true).size(), 3u);
    ASSERT_TRUE(player->StartMoving("Q", "S", false));
    EXPECT_EQ(names(), (std::vector<std::string> { "Q", "R", "S" }));

    // X lies only behind P: the first search fails and the retry goes back through P.
    player->Stop();
    // Walks P to Q once more so that P is again the point behind the player.
    ASSERT_TRUE(player->StartMoving("P", "Q", false));
    player->Update(1.0f);
    ASSERT_TRUE(player->StartMoving("Q", "X", false));
    EXPECT_EQ(names(), (std::vector<std::string> { "Q", "P", "X" }));
}

// Neighbour entries count in one direction. C lists A but A does not list C, so the trip from A to
// C takes the three points A, B, C although the direct line would be shorter. The entry for Ghost
// leads nowhere and is passed over.
TEST_F(WaypointsPlayerTest, BadGraphsLeaveThePlayerIdleOrWalkingWhatExists)
{
    // A link to a missing point, a cycle, and an island that nothing reaches.
    graph.waypoints = {
        Point("A", 0, 0, { "Ghost", "B" }),
        Point("B", 10, 0, { "C" }),
        Point("C", 10, 10, { "A" }),
        Point("Island", 500, 500, {}),
    };
    THolder<CWaypointsPlayer> player = MakePlayer();
    EXPECT_TRUE(player->StartMoving("A", "C", true));
    EXPECT_EQ(player->GetPath().size(), 3u);
    player->Stop();
    // Both points are open but no path joins them, so StartMoving returns false and leaves the
    // player idle.
    EXPECT_FALSE(player->StartMoving("A", "Island", true));
    EXPECT_TRUE(player->IsIdle());
    player->Update(1.0f); // nothing to do
    EXPECT_TRUE(player->IsIdle());

    // A player without a graph, or with no points open, makes one-point trips.
    THolder<CWaypointsPlayer> empty = CWaypointsPlayer::Create(nullptr, object);
    EXPECT_TRUE(empty->StartMoving("A", "B", true));
    EXPECT_TRUE(empty->IsIdle());
}

// P to Q faces down, 180, and Q to R would normally turn to 90. The link is stored as R, Q while
// the walk goes Q to R, so the lock has to be found with the ends swapped, and behind another flag
// in the same string.
TEST_F(WaypointsPlayerTest, LockAngleKeepsTheDirectionInBothWays)
{
    graph.waypoints = { Point("P", 0, 0, { "Q" }), Point("Q", 0, 100, { "P", "R" }), Point("R", 100, 100, { "Q" }) };
    graph.links = { Link("Fast", "P", "Q"), Link("UnderLayer:X;LockAngle", "R", "Q") };
    THolder<CWaypointsPlayer> player = MakePlayer();
    player->SetSecondsPerPixel(0.001f);
    ASSERT_TRUE(player->StartMoving("P", "R", true));
    player->Update(1.0f);
    EXPECT_EQ(object->directions, (std::vector<int> { 180 })); // Q to R keeps facing down
    EXPECT_EQ(player->GetDirection(), 180);
}

TEST_F(WaypointsPlayerTest, AnObjectThatMayNotMoveFreezesTheTrip)
{
    THolder<CWaypointsPlayer> player = MakePlayer();
    player->SetSecondsPerPixel(0.01f);
    ASSERT_TRUE(player->StartMoving("A", "B", true));
    object->canMove = false;
    const std::size_t placed = object->positions.size();
    player->Update(5.0f);
    EXPECT_EQ(object->positions.size(), placed);
    object->canMove = true;
    // The trip takes 1 s, so had the 5 s of the frozen step counted, it would be over by now.
    // Instead this half second is the first progress: x is 50.
    player->Update(0.5f);
    EXPECT_FLOAT_EQ(object->positions.back().x, 50);
}

TEST_F(WaypointsPlayerTest, AFinishedHandlerMayStartTheNextTrip)
{
    struct Looper : Core::CRefCount {
        void OnFinished(THolder<CWaypointsPlayer> player)
        {
            // The current point must still be set while the finished event runs, because the
            // handler starts from it. The laps end at B, A and B, and the third starts nothing.
            // The player must also not wipe the trip that the handler has just begun.
            if (++laps < 3)
                player->StartMoving(player->GetCurrentPoint().name, player->GetCurrentPoint().name == "A" ? "B" : "A", true);
        }
        int laps = 0;
    };
    THolder<Looper> looper(new Looper());
    THolder<CWaypointsPlayer> player = MakePlayer();
    player->SetSecondsPerPixel(0.001f);
    player->GetFinishedEvent().Add(
        Core::CMethodDelegate1<Looper, void, THolder<CWaypointsPlayer>>::Create(looper.Get(), &Looper::OnFinished));
    ASSERT_TRUE(player->StartMoving("A", "B", true));
    // A trip of 100 pixels lasts 0.1 s at this pace, so ten steps of 1 s are more than the three
    // trips need; the rest find the player idle.
    for (int i = 0; i < 10; ++i)
        player->Update(1.0f);
    EXPECT_EQ(looper->laps, 3);
    EXPECT_TRUE(player->IsIdle());
    EXPECT_EQ(player->GetPath().back().name, "B");
}

TEST_F(WaypointsPlayerTest, PlaceAtPointMakesIdleAndPlacesAtThePointOrTheBareOffset)
{
    THolder<CWaypointsPlayer> player = MakePlayer();
    player->SetOffset(8, 16);
    ASSERT_TRUE(player->StartMoving("A", "C", true));
    player->PlaceAtPoint("C");
    EXPECT_TRUE(player->IsIdle());
    // -1 stands for no direction, since the player is no longer on a segment.
    EXPECT_EQ(player->GetDirection(), -1);
    EXPECT_FLOAT_EQ(object->positions.back().x, 108);
    EXPECT_FLOAT_EQ(object->positions.back().y, 116);
    // An unknown name counts as position (0, 0), which leaves just the offset.
    player->PlaceAtPoint("Nowhere");
    EXPECT_FLOAT_EQ(object->positions.back().x, 8);
    EXPECT_FLOAT_EQ(object->positions.back().y, 16);
}

// Each property and profile state, and whether the point is open for it.
TEST_F(WaypointsPlayerTest, LockRulesFollowTheProfile)
{
    // Obstacle values count from 1: "3" means obstacles[2] and the third entry of shortLists[6].
    // That entry has to reach the target, so 7 opens the point and 6 does not. "9" lies beyond the
    // three obstacles and stays locked.
    g_gameDatabase.parkMap.obstacles.assign(3, AD::ObstacleData {});
    g_gameDatabase.parkMap.obstacles[2].target = 7;
    struct Case {
        const char* key;
        const char* value;
        void (*prepare)(PlayerProfile&);
        bool open;
    };
    // Area numbers also count from 1: "a2" looks at the second entry of shortLists[5], which must
    // be set. In "a1,a2" the closed a1 keeps the point locked although a2 is open, and a0 or a
    // number beyond the list is locked too. A castle needs its name in wordLists[5], a puzzle
    // opens at value3 of 3 but not at 2, and an unknown key locks nothing.
    const Case cases[] = {
        { "Area", "a2", [](PlayerProfile& p) { p.shortLists[5] = { 0, 1 }; }, true },
        { "Area", "a1,a2", [](PlayerProfile& p) { p.shortLists[5] = { 0, 1 }; }, false },
        { "Area", "a3", [](PlayerProfile& p) { p.shortLists[5] = { 1, 1 }; }, false }, // beyond the list
        { "Area", "a0", [](PlayerProfile& p) { p.shortLists[5] = { 1 }; }, false },
        { "Area", "x 02zz", [](PlayerProfile& p) { p.shortLists[5] = { 0, 1 }; }, true }, // read as atoi
        { "LockedByObstacle", "3", [](PlayerProfile& p) { p.shortLists[6] = { 0, 0, 7 }; }, true },
        { "LockedByObstacle", "3", [](PlayerProfile& p) { p.shortLists[6] = { 0, 0, 6 }; }, false },
        { "LockedByObstacle", "1", [](PlayerProfile& p) { p.shortLists[6] = { 1000 }; }, true },
        { "LockedByObstacle", "9", [](PlayerProfile&) {}, false },
        { "LockedByCastle", "Crest", [](PlayerProfile& p) { p.wordLists[5] = { L"Crest" }; }, true },
        { "LockedByCastle", "Crest", [](PlayerProfile&) {}, false },
        { "Puzzle", "Sign1", [](PlayerProfile& p) { p.puzzleLevelStates[L"Sign1"].value3 = 3; }, true },
        { "Puzzle", "Sign1", [](PlayerProfile& p) { p.puzzleLevelStates[L"Sign1"].value3 = 2; }, false },
        { "Other", "x", [](PlayerProfile&) {}, true },
    };
    for (const Case& c : cases) {
        // The profile is emptied before prepare runs, so lists set for the previous case cannot
        // open this one.
        CProfileManager::Instance().GetCurrentProfile() = PlayerProfile();
        c.prepare(CProfileManager::Instance().GetCurrentProfile());
        graph.waypoints = { Point("A", 0, 0, { "L" }), Point("L", 0, 10, { "A" }, { { c.key, c.value } }) };
        THolder<CWaypointsPlayer> player = CWaypointsPlayer::Create(&graph, object);
        player->RefreshAvailablePoints();
        EXPECT_EQ(player->GetAvailablePoints().size(), c.open ? 2u : 1u) << c.key << "=" << c.value;
        EXPECT_EQ(player->StartMoving("A", "L", true), true); // a locked target is the first open point
        // With L locked the trip runs from A to A, the first open point, hence a path of one
        // point.
        EXPECT_EQ(player->GetPath().size(), c.open ? 2u : 1u) << c.key << "=" << c.value;
        // The whole graph is still searched by name.
        EXPECT_EQ(player->FindPoint("L").name, "L");
    }
    g_gameDatabase.parkMap.obstacles.clear();
}

TEST_F(WaypointsPlayerTest, AnOpenedAreaComesBackAfterARefresh)
{
    graph.waypoints = { Point("A", 0, 0, { "L" }), Point("L", 0, 10, { "A" }, { { "Area", "a1" } }) };
    THolder<CWaypointsPlayer> player = MakePlayer();
    EXPECT_EQ(player->GetAvailablePoints().size(), 1u);
    CProfileManager::Instance().GetCurrentProfile().shortLists[5] = { 1 };
    // A change in the profile does not reach the open points by itself; they are kept as computed
    // until the next refresh.
    EXPECT_EQ(player->GetAvailablePoints().size(), 1u);
    player->RefreshAvailablePoints();
    EXPECT_EQ(player->GetAvailablePoints().size(), 2u);
}

// Lines are stored as pairs of vertices. A has one neighbour entry, B two and C none, which makes
// three segments and six vertices; A-B appears twice, once from either end.
TEST(DebugMapDraw, CollectsEachNeighbourEntryAsASegmentAtTheOffset)
{
    AD::WaypointGraph graph;
    graph.waypoints = { Point("A", 0, 0, { "B" }), Point("B", 10, 20, { "A", "Ghost" }), Point("C", 5, 5, {}) };
    THolder<CWaypointsPlayer> player = CWaypointsPlayer::Create(&graph, THolder<CWpMovingObject>(new CWpMovingObject()));
    player->SetOffset(8, 16);
    THolder<CDebugMapDraw> draw = CDebugMapDraw::Create();
    draw->SetWaypoints(player);
    const std::vector<sf::Vector2f> expected
        = { { 8, 16 }, { 18, 36 }, { 18, 36 }, { 8, 16 }, { 18, 36 }, { 8, 16 } }; // Ghost: the bare offset
    // This must stop the test on a mismatch, because the loop below indexes both lists by the
    // expected size.
    ASSERT_EQ(draw->GetLines().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(draw->GetLines()[i].position, expected[i]) << i;
        EXPECT_EQ(draw->GetLines()[i].color, sf::Color(255, 0, 255, 255));
    }
    // A second call appends to the lines already collected instead of replacing them, so the count
    // doubles.
    draw->SetWaypoints(player);
    EXPECT_EQ(draw->GetLines().size(), 2 * expected.size());
    EXPECT_FALSE(draw->Clone());
}

} // namespace
