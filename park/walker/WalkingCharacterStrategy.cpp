/*
 * Steers the park walker over the waypoint graph and turns board events into trips, poses and
 * lines. Init builds the walker and the player that moves him; from then on the player's events
 * lead. GotoDeadEnd runs at points reached and may redirect him, OnSegmentStarted sets his depth,
 * and OnPathFinished decides what follows a trip, often through ChooseNextDestination.
 * m_currentPoint, m_pendingTarget and m_lastDestination carry his position and plans between these
 * calls. The stop counts that the walker writes to the profile influence where he goes next.
 */
#include "park/walker/WalkingCharacterStrategy.h"

#include "anims/park/DecorNameDebug.h"
#include "anims/park/FollowTheodoreBtn.h"
#include "anims/park/NewDesignButtonButton.h"
#include "anims/park/ParkScreenUI.h"
#include "anims/park/TheoStoppingPoint.h"
#include "app/GameDatabase.h"
#include "app/KeyboardShortcuts.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "core3/UI/ControlBase.h"
#include "core3/UI/InputManager.h"
#include "park/board/ParkBoard.h"
#include "park/camera/ParkSceneStates.h"
#include "park/waypoints/DebugMapDraw.h"
#include "story/StoryQueries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace {

using CharDelegate = Core::CMethodDelegate1<CWalkingCharacterStrategy, void, wchar_t>;

const AD::WaypointGraph* Graph() { return Waypoints::GetGraph(Waypoints::WalkerGraph); }

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// Reads the counts written by CWalkingCharacter::BeginStop; a point without an entry counts as 0
// stops.
int StopCount(const std::string& name)
{
    const auto& counts = Profile().namedNumbers;
    const auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second.value;
}

int RandomIndex(int count) { return count > 0 ? (std::rand() % 32768) % count : 0; }

} // namespace

CWalkingCharacterStrategy::CWalkingCharacterStrategy(Core::THolder<Anims::CParkScreenUI> interface)
    : m_interface(std::move(interface))
{
}

// Waiting actions hold delegates to this object, so they are dropped before it goes.
CWalkingCharacterStrategy::~CWalkingCharacterStrategy() { ClearActions(); }

int CWalkingCharacterStrategy::GetStoryStage() { return ParkScenes::GetStoryStage(Profile()); }

bool CWalkingCharacterStrategy::IsTalkPoint(const AD::WaypointData& point)
{
    return g_gameDatabase.points.contains(ToUpperString(point.name));
}

std::list<int> CWalkingCharacterStrategy::GetEvents()
{
    return { ParkEvents::CameraAtRest, ParkEvents::LeaveOverview, ParkEvents::EnterOverview, ParkEvents::DialogueStarts,
        ParkEvents::DialogueEnded, ParkEvents::ObjectClick, ParkEvents::ToggleWalkerDebug, ParkEvents::MapDialogue,
        ParkEvents::SendWalkerToObstacle, ParkEvents::ActiveObstacleCleared, ParkEvents::ObstacleCleared,
        ParkEvents::PopupClosed, ParkEvents::LockMayHaveOpened, ParkEvents::UpgradesChanged };
}

bool CWalkingCharacterStrategy::Init()
{
    if (CCheatClass::Instance().IsCheatMode()) {
        Core::CInputManager::Instance().GetCharDelegates().Add(
            CharDelegate::Create(this, &CWalkingCharacterStrategy::OnDebugKey));
        m_debugKeys = true;
    }

    const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene();
    m_mapObject = Core::THolder<CParkObject>(new CParkObject());
    m_mapObject->SetType(kObjectKind);
    m_mapObject->SetObjectName("WalkingTheo");
    m_mapObject->SetDepth(kDepth);
    if (scene) {
        scene->AddChild(m_mapObject);
        scene->AppendObject(m_mapObject);
    }

    if (m_interface) {
        if (const Core::THolder<Core::UI::CControlBase> follow = m_interface->GetFollowTheoBtn())
            follow->GetClickEvent().Add(Core::CMethodDelegate3<CWalkingCharacterStrategy, void,
                Core::THolder<Core::UI::CControlBase>, const Core::Vector2&,
                sf::Mouse::Button>::Create(this, &CWalkingCharacterStrategy::OnFollowButtonClick));
    }

    // The layer shifts him by the map centre (2520, 1575); ToggleDebugView adds the same two
    // numbers to put its markers on the points.
    const Core::THolder<Core::CContainer> layer = Core::CContainer::Create();
    layer->SetPosition(2520, 1575);
    m_character = Core::THolder<CWalkingCharacter>(new CWalkingCharacter());
    layer->AddChild(m_character->GetRoot());
    m_mapObject->AddChild(layer);
    m_mapObject->SetVisual(layer);

    // Handlers, offset, speed and available points must be in place before a trip is started
    // below: a trip can be over inside StartMoving, and its events would otherwise be missed.
    m_player = CWaypointsPlayer::Create(Graph(), m_character);
    m_player->GetFinishedEvent().Add(Core::CMethodDelegate1<CWalkingCharacterStrategy, void,
        Core::THolder<CWaypointsPlayer>>::Create(this, &CWalkingCharacterStrategy::OnPathFinished));
    m_player->GetSegmentStartedEvent().Add(
        Core::CMethodDelegate3<CWalkingCharacterStrategy, void, Core::THolder<CWaypointsPlayer>, AD::WaypointData,
            AD::WaypointData>::Create(this, &CWalkingCharacterStrategy::OnSegmentStarted));
    m_player->GetPointReachedEvent().Add(
        Core::CMethodDelegate2<CWalkingCharacterStrategy, void, Core::THolder<CWaypointsPlayer>,
            AD::WaypointData>::Create(this, &CWalkingCharacterStrategy::GotoDeadEnd));
    m_player->SetOffset(kOffsetX, kOffsetY);
    m_player->SetSecondsPerPixel(kSecondsPerPixel);
    m_player->RefreshAvailablePoints();

    const int stage = GetStoryStage();
    // At stage 2 he waits for "StoryDialogue 4", whose end sends him to Point_148 in OnEvent;
    // while an obstacle is being cleared (-1 means none) he waits as well. This branch sets no
    // m_currentPoint, which is why that handler fills in Point_162 when it is empty.
    const bool waitForStory = stage == 2 && !WasDialogueShown("StoryDialogue 4");
    if (waitForStory || Profile().obstacleBeingCleared != -1) {
        // Nothing moves him until an event does.
    } else if (stage != 0) {
        StartFromRandomJunction(RandomChance(50));
    } else {
        m_player->PlaceAtPoint("StartTheoTutorialPoint");
        m_currentPoint = "StartTheoTutorialPoint";
        // In state 10 CanMove is false, and map dialogues and clicks leave him alone.
        // SendWalkerToObstacle takes him out of it.
        m_character->PlayClip(CWalkingCharacter::kRestingCamera, "basic", 10, false);
        m_tutorialStart = 1;
    }
    return true;
}

void CWalkingCharacterStrategy::OnRejected()
{
    if (m_debugKeys) {
        Core::CInputManager::Instance().GetCharDelegates().Remove(
            CharDelegate::Create(this, &CWalkingCharacterStrategy::OnDebugKey));
        m_debugKeys = false;
    }
}

void CWalkingCharacterStrategy::Update(const float& dt)
{
    const Core::THolder<CWalkingCharacterStrategy> self(this);
    // The factor set by the debug keys scales the player, the walker and the waiting actions
    // alike, so they stay in step; the line timer below takes the plain dt.
    const float scaled = dt * m_speedFactor;
    m_player->Update(scaled);
    m_character->Update(scaled);
    UpdateActions(scaled);
    // A negative timer is off. The end of "StoryDialogue 1" sets it to 0, and 6 seconds later the
    // next tutorial line is shown, once.
    if (m_lineTimer >= 0) {
        m_lineTimer += dt;
        if (m_lineTimer >= 6.0f) {
            m_lineTimer = -1;
            m_character->NextLine();
        }
    }
}

void CWalkingCharacterStrategy::OnEvent(int id, CParkBoardValueData* data)
{
    if (!data || !m_player)
        return;
    if (id == ParkEvents::LockMayHaveOpened || id == ParkEvents::UpgradesChanged)
        m_player->RefreshAvailablePoints();
    const std::string& text = data->text;
    switch (id) {
    case ParkEvents::MapDialogue:
        if (text == "StoryDialogue 6")
            break;
        if (data->boolValue)
            m_character->PauseForDialogue();
        else
            m_character->ResumeAfterDialogue();
        break;
    case ParkEvents::ObjectClick:
        if (data->object && data->object->GetType() == kObjectKind)
            m_character->SkipLine();
        break;
    case ParkEvents::DialogueStarts:
        m_character->SetBubblesVisible(false);
        m_character->SetBubblesVisible(false);
        break;
    case ParkEvents::LeaveOverview:
        m_character->SetBubblesVisible(true);
        break;
    case ParkEvents::EnterOverview:
        if (data->boolValue)
            m_character->SetBubblesVisible(false);
        break;
    case ParkEvents::DialogueEnded:
        m_character->SetBubblesVisible(true);
        if (text == "StoryDialogue 1") {
            m_character->ShowActionByKey("tutorial_1", false);
            m_lineTimer = 0;
        }
        if (text == "StoryDialogue 6") {
            m_player->PlaceAtPoint("Point_247");
            m_currentPoint = "Point_247";
        }
        if (text == "StoryDialogue 4") {
            m_character->ShowActionByKey("tutorial_3", true);
            if (m_currentPoint.empty())
                m_currentPoint = "Point_162";
            GoTo("Point_148");
        }
        if (text == "StoryDialogue 15")
            ChooseNextDestination(m_player->FindPoint(m_currentPoint), 0);
        // He is placed without walking a segment, so his depth is set through ApplyLayeringAt and
        // not by OnSegmentStarted. While an obstacle is being cleared this is skipped, or it would
        // pull him away from there.
        if (text == "StoryDialogue 5" && Profile().obstacleBeingCleared < 0) {
            m_player->PlaceAtPoint("Point_148");
            m_currentPoint = "Point_148";
            m_character->PlayClip(CWalkingCharacter::kRestingCamera, "basic", 10, false);
            m_character->ShowActionByKey("tutorial_4", false);
            ApplyLayeringAt(m_player->FindPoint(m_currentPoint));
        }
        // OnPathFinished parked him with PauseForDialogue in state 7, where CanMove is false;
        // without the reset no new trip could be chosen.
        if (text == "StoryDialogue 6b") {
            m_character->SetState(0);
            ChooseNextDestination(m_player->FindPoint(m_currentPoint), 0);
        }
        break;
    case ParkEvents::ToggleWalkerDebug:
        ToggleDebugView();
        break;
    case ParkEvents::SendWalkerToObstacle: {
        m_lineTimer = -1;
        const AD::WaypointGraph* graph = Graph();
        if (!graph)
            break;
        const AD::WaypointData* found = nullptr;
        for (const AD::WaypointData& point : graph->waypoints) {
            if (IsObstaclePoint(point, data->intValue) && IsPointOpen(point)) {
                found = &point;
                break;
            }
        }
        if (!found)
            break;
        const AD::WaypointData point = *found;
        // With boolValue set he appears at the obstacle already working. Otherwise he walks there,
        // and text91 keeps the point's name in the profile for ActiveObstacleCleared to look up.
        if (data->boolValue) {
            BeginObstacleWork(point);
            m_character->SetDepth(kDepth);
        } else {
            m_headingToObstacle = true;
            Profile().text91 = point.name;
            // State 9 lets him move again after a pose or a talk, so it comes before GoTo. The
            // call also stops the viewer, so the tutorial line is handed over only afterwards or
            // it would be cut off.
            m_character->StopTalkingAndWalk();
            GoTo(point.name);
            if (m_tutorialStart == 1)
                m_character->ShowActionByKey("tutorial_2", true);
        }
        break;
    }
    case ParkEvents::ActiveObstacleCleared: {
        // The stored name must lead to a point of that same name; an empty or unknown one starts
        // no celebration.
        const AD::WaypointData point = m_player->FindPoint(Profile().text91);
        if (point.name.empty() || point.name != Profile().text91)
            break;
        CelebrateAt(point);
        const Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(3.0f);
        wait->Then(Core::CExecuteAction1<AD::WaypointData>::Create(
            Core::CMethodDelegate1<CWalkingCharacterStrategy, void, AD::WaypointData>::Create(
                this, &CWalkingCharacterStrategy::OnCelebrationDone),
            point));
        AddAction(wait);
        break;
    }
    default:
        break;
    }
}

bool CWalkingCharacterStrategy::MovePlayer(const std::string& from, const std::string& to, bool allowBacktrack)
{
    // A trip whose points lie on top of each other is over inside StartMoving: the finished handler
    // sees the count and leaves the next choice for later.
    ++m_tripsStarting;
    // A count, unlike a flag, stays right when a handler called from StartMoving starts another
    // trip through MovePlayer.
    const bool ok = m_player->StartMoving(from, to, allowBacktrack);
    --m_tripsStarting;
    return ok;
}

// Tries again from the same point after kChoiceRetryDelay, with attempt back at 0. The choice is
// then made from UpdateActions and not from inside the current call, which is what breaks a chain
// of trips that end as they start.
void CWalkingCharacterStrategy::ChooseAfterWait(const AD::WaypointData& from)
{
    const Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(kChoiceRetryDelay);
    wait->Then(Core::CExecuteAction2<AD::WaypointData, int>::Create(
        Core::CMethodDelegate2<CWalkingCharacterStrategy, void, AD::WaypointData, int>::Create(
            this, &CWalkingCharacterStrategy::ChooseNextDestination),
        from, 0));
    AddAction(wait);
}

// Works on copies of the names, so they hold whatever Stop and StartMoving do to the data they
// came from. Unlike GoTo it passes false for allowBacktrack.
bool CWalkingCharacterStrategy::StartTrip(std::string from, std::string to)
{
    m_player->Stop();
    const bool ok = MovePlayer(from, to, false);
    if (ok) {
        std::cout << "THEO: start moving from:" << from << " to " << to << std::endl;
        SetDebugText(Core::Format(std::wstring(m_deadEndTrip ? L"DeadEnd priority:{0}" : L"Going to {0}"),
            Waypoints::WideFromData(to)));
    }
    return ok;
}

// A player on its way is not torn off its path: the target waits in m_pendingTarget until
// GotoDeadEnd starts the trip at the next point reached. A second call before then replaces the
// first target.
void CWalkingCharacterStrategy::GoTo(std::string target)
{
    if (m_player->IsIdle()) {
        m_player->Stop();
        MovePlayer(m_currentPoint, target, true);
    } else {
        m_pendingTarget = target;
    }
}

// Runs for points the player reaches, not just for dead ends. It notes the point, then a pending
// target takes precedence, and a walk to an obstacle allows no detour. Otherwise an open point
// named by a GotoDeadEnd attribute is visited with a 30 percent chance, and OnPathFinished later
// sends him on to m_lastDestination.
void CWalkingCharacterStrategy::GotoDeadEnd(Core::THolder<CWaypointsPlayer> player, AD::WaypointData point)
{
    if (point.name == m_currentPoint)
        return;
    m_currentPoint = point.name;
    if (!m_pendingTarget.empty()) {
        const std::string target = m_pendingTarget;
        m_pendingTarget.clear();
        m_player->Stop();
        MovePlayer(m_currentPoint, target, true);
        return;
    }
    if (m_headingToObstacle)
        return;
    for (const AD::WaypointAttribute& property : point.attributes) {
        if (property.key != "GotoDeadEnd")
            continue;
        if (!IsPointOpen(m_player->FindPoint(property.value)))
            continue;
        // Set when a detour starts: the next attribute that names an open point is passed over
        // once, so he does not go straight off on another detour.
        if (m_skipNextDeadEnd) {
            m_skipNextDeadEnd = false;
            continue;
        }
        if (property.value == m_lastDestination)
            continue;
        if (RandomChance(30)) {
            const std::string from = m_player->GetCurrentPoint().name;
            if (StartTrip(from, property.value)) {
                m_skipNextDeadEnd = true;
                m_deadEndTrip = true;
            } else {
                m_skipNextDeadEnd = false;
            }
        }
    }
}

// Each element swaps with a random one at or before it, which shuffles the list. The stable sort
// keeps that order among equal counts: with two stops at A and none at B and C, chance decides
// whether B or C comes first, and A is last.
void CWalkingCharacterStrategy::ShuffleAndSortByStops(std::vector<AD::WaypointData>& points, bool sortByStops)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        std::swap(points[i], points[static_cast<std::size_t>(RandomIndex(static_cast<int>(i) + 1))]);
    if (sortByStops)
        std::stable_sort(points.begin(), points.end(),
            [](const AD::WaypointData& a, const AD::WaypointData& b) { return StopCount(a.name) < StopCount(b.name); });
}

CWalkingCharacterStrategy::PointList CWalkingCharacterStrategy::CollectTalkPoints()
{
    PointList out;
    if (const AD::WaypointGraph* graph = Graph()) {
        for (const AD::WaypointData& point : graph->waypoints) {
            if (IsTalkPoint(point) && IsPointOpen(point))
                out.push_back(point);
        }
    }
    return out;
}

void CWalkingCharacterStrategy::ClearStopCounts()
{
    // Only the entries of points: the profile's named numbers keep other values beside them.
    auto& counts = Profile().namedNumbers;
    if (const AD::WaypointGraph* graph = Graph()) {
        for (const AD::WaypointData& point : graph->waypoints)
            counts.erase(point.name);
    }
}

// Heads for a talk point with the fewest stops, ties broken by chance. A trip that cannot start is
// tried again for attempts 0 to 5, six tries with a new shuffle each; then the stop counts are
// cleared and a second pass follows.
void CWalkingCharacterStrategy::ChooseNextDestination(AD::WaypointData from, int attempt)
{
    if (m_headingToObstacle)
        return;
    // A talk, a pause or a pose holds him, so the choice is put off and not dropped; otherwise
    // nothing here would start the next trip.
    if (!m_character->CanMove()) {
        ChooseAfterWait(from);
        return;
    }
    const PointList talkPoints = CollectTalkPoints();
    std::vector<AD::WaypointData> candidates(talkPoints.begin(), talkPoints.end());
    ShuffleAndSortByStops(candidates, true);
    if (candidates.empty())
        return;
    // Never the point he stands on (a trip there is over before it starts, and the least visited
    // point stays the least visited until he stops to talk): the next candidate instead. When his
    // own point is the only one open, he stands there and chooses again a while later.
    const auto next = std::find_if(candidates.begin(), candidates.end(),
        [&from](const AD::WaypointData& point) { return point.name != from.name; });
    if (next == candidates.end()) {
        ChooseAfterWait(from);
        return;
    }
    const std::string to = next->name;
    if (StartTrip(from.name, to)) {
        // Kept as the goal he returns to after a dead-end detour.
        m_lastDestination = to;
        m_failedPasses = 0;
        return;
    }
    if (attempt < 5) {
        ChooseNextDestination(from, attempt + 1);
        return;
    }
    // While an unreachable point alone has the lowest count, each shuffle and sort puts it first
    // again. With the counts cleared all points tie at 0, and the next pass can draw others.
    ClearStopCounts();
    // No reachable talk point after two full passes: he stands until an event moves him.
    if (++m_failedPasses >= 2) {
        m_failedPasses = 0;
        return;
    }
    ChooseNextDestination(from, 0);
}

// Junctions are open points with more than two names. Asked for visible ones, it falls back to
// those off screen; asked for the others, it may return an empty list although visible ones exist,
// which StartFromRandomJunction covers by asking the other way round.
CWalkingCharacterStrategy::PointList CWalkingCharacterStrategy::CollectJunctions(bool preferVisible)
{
    PointList visible;
    PointList offScreen;
    if (const AD::WaypointGraph* graph = Graph()) {
        for (const AD::WaypointData& point : graph->waypoints) {
            if (!IsPointOpen(point) || point.names.size() <= 2)
                continue;
            (IsPointOnScreen(point) ? visible : offScreen).push_back(point);
        }
    }
    return preferVisible && !visible.empty() ? visible : offScreen;
}

void CWalkingCharacterStrategy::StartFromRandomJunction(bool preferVisible)
{
    PointList junctions = CollectJunctions(preferVisible);
    // Every open junction on the side not asked for: he starts there rather than not at all.
    if (junctions.empty())
        junctions = CollectJunctions(!preferVisible);
    std::vector<AD::WaypointData> shuffled(junctions.begin(), junctions.end());
    ShuffleAndSortByStops(shuffled, false);
    // The second of the shuffled junctions; with only one, that one.
    if (shuffled.empty())
        return;
    ChooseNextDestination(shuffled.size() > 1 ? shuffled[1] : shuffled[0], 0);
}

bool CWalkingCharacterStrategy::IsPointOpen(const AD::WaypointData& point) { return !Waypoints::IsPointLocked(point); }

// The view position is the middle of a 1680 by 1050 screen, and the edges count as on screen. With
// the view at (100, 50), a point at (500, 300) lands at 500 - 100 + 840 = 1240 and 300 - 50 + 525
// = 775, so it is visible.
bool CWalkingCharacterStrategy::IsPointOnScreen(const AD::WaypointData& point)
{
    const Core::Vector2 view = GetBoard()->GetViewPosition();
    const float sx = Waypoints::XOf(point) - view.x + 840;
    const float sy = Waypoints::YOf(point) - view.y + 525;
    return sx >= 0 && sx <= 1680 && sy >= 0 && sy <= 1050;
}

// The order of the tests matters: arrival at an obstacle comes before all else, a finished detour
// goes on to the destination it interrupted, and at stage 3 he is parked until "StoryDialogue 6b"
// has been shown. Only after these is a new destination chosen.
void CWalkingCharacterStrategy::OnPathFinished(Core::THolder<CWaypointsPlayer> player)
{
    if (m_headingToObstacle) {
        CParkBoardValueData reached;
        GetBoard()->SendEvent(ParkEvents::WalkerReachedObstacle, &reached);
        BeginObstacleWork(m_player->GetCurrentPoint());
        if (Profile().obstacleBeingCleared == 0) {
            CParkBoardValueData dialogue(std::string("StoryDialogue 2"));
            dialogue.boolValue = true;
            GetBoard()->SendEvent(ParkEvents::StartDialogue, &dialogue);
        }
    } else if (m_deadEndTrip) {
        m_deadEndTrip = false;
        StartTrip(m_player->GetCurrentPoint().name, m_lastDestination);
    } else if (GetStoryStage() == 3 && !WasDialogueShown("StoryDialogue 6b")) {
        m_player->Stop();
        m_character->PauseForDialogue();
    } else if (m_tripsStarting > 0) {
        // The trip was over as it started: choosing at once could start such trips one inside the
        // other without end.
        ChooseAfterWait(m_player->GetCurrentPoint());
    } else {
        ChooseNextDestination(m_player->GetCurrentPoint(), 0);
    }
}

// The flags are pieces split by semicolons, each a word and a layer name split by a colon. The
// first piece whose layer is in the depth table wins: "UnderLayer:Bridge" with Bridge at 500 gives
// him 499, and another word in front gives 501. False tells the caller to fall back to kDepth.
bool CWalkingCharacterStrategy::ApplyLinkLayering(AD::WaypointLink link)
{
    const std::string& flags = Waypoints::FlagsOf(link);
    if (flags.empty())
        return false;
    auto& depths = GetBoard()->GetDepthTable();
    for (const std::string& piece : SplitString(flags, ";", -1)) {
        const std::vector<std::string> parts = SplitString(piece, ":", -1);
        if (parts.size() != 2)
            continue;
        const auto it = depths.find(parts[1]);
        if (it == depths.end())
            continue;
        m_character->SetDepth(parts[0] == "UnderLayer" ? it->second - 1 : it->second + 1);
        return true;
    }
    return false;
}

void CWalkingCharacterStrategy::OnSegmentStarted(
    Core::THolder<CWaypointsPlayer> player, AD::WaypointData from, AD::WaypointData to)
{
    if (const AD::WaypointGraph* graph = Graph()) {
        for (const AD::WaypointLink& link : graph->links) {
            // A link can be walked either way, so both orders of its ends match.
            const bool joins = (Waypoints::FirstEndOf(link) == from.name && Waypoints::SecondEndOf(link) == to.name)
                || (Waypoints::FirstEndOf(link) == to.name && Waypoints::SecondEndOf(link) == from.name);
            if (joins) {
                if (ApplyLinkLayering(link))
                    return;
                break;
            }
        }
    }
    m_character->SetDepth(kDepth);
}

// For a walker put down at a point, with no segment to go by: the first link that touches the
// point decides, and if its flags give no depth he gets kDepth.
void CWalkingCharacterStrategy::ApplyLayeringAt(AD::WaypointData point)
{
    if (const AD::WaypointGraph* graph = Graph()) {
        for (const AD::WaypointLink& link : graph->links) {
            if (Waypoints::FirstEndOf(link) == point.name || Waypoints::SecondEndOf(link) == point.name) {
                if (ApplyLinkLayering(link))
                    return;
                break;
            }
        }
    }
    m_character->SetDepth(kDepth);
}

bool CWalkingCharacterStrategy::IsObstaclePoint(const AD::WaypointData& point, int obstacle)
{
    for (const AD::WaypointAttribute& property : point.attributes) {
        // The first character of the value is dropped and the rest counts from 1, so a value such
        // as "n3" belongs to obstacle 2. An empty value is passed on whole, because substr(1) on
        // it would throw.
        if (property.key == "Obstacle")
            return Waypoints::ReadDecimal(property.value.empty() ? property.value : property.value.substr(1))
                == obstacle + 1;
    }
    return false;
}

int CWalkingCharacterStrategy::ObstacleCamera(const AD::WaypointData& point) const
{
    int camera = 1;
    for (const AD::WaypointAttribute& property : point.attributes) {
        if (property.key == "ObstacleCamera")
            camera = Waypoints::ReadDecimal(property.value);
    }
    return camera;
}

// State 8 makes CanMove false, keeps map dialogues from interrupting him and lets the walker's
// Update add idle remarks. The clip loops because the work has no fixed length; CelebrateAt
// replaces it.
void CWalkingCharacterStrategy::BeginObstacleWork(AD::WaypointData point)
{
    m_player->Stop();
    m_player->PlaceAtPoint(point.name);
    m_character->PlayClip(ObstacleCamera(point), "fidgeting_low", 8, true);
}

// State 5 lets OnAnimationEvent show the clip, which is played without looping. m_currentPoint is
// set because GoTo starts its next trip from it.
void CWalkingCharacterStrategy::CelebrateAt(AD::WaypointData point)
{
    m_player->Stop();
    m_player->PlaceAtPoint(point.name);
    m_currentPoint = point.name;
    m_character->PlayClip(ObstacleCamera(point), "fist_pump", 5, false);
}

void CWalkingCharacterStrategy::OnCelebrationDone(AD::WaypointData point)
{
    m_player->RefreshAvailablePoints();
    // CelebrateAt put him in state 5, in which CanMove is false, so the state is reset before a
    // trip is asked for.
    m_character->SetState(0);
    if (GetStoryStage() == 3)
        StartTrip(point.name, "Point_247");
    else
        ChooseNextDestination(point, 0);
}

// Switching follow on first ends design mode and releases its button. The Follow event goes out on
// either kind of click and names the map object by the name Init gave it.
void CWalkingCharacterStrategy::OnFollowButtonClick(
    Core::THolder<Core::UI::CControlBase> control, const Core::Vector2&, sf::Mouse::Button)
{
    if (control) {
        const Core::THolder<CToggleButton> toggle = control.Cast<CToggleButton>();
        if (toggle && toggle->IsToggled()) {
            CParkBoardValueData design(false);
            GetBoard()->SendEvent(ParkEvents::DesignMode, &design);
            if (m_interface) {
                if (const Core::THolder<CToggleButton> designButton = m_interface->GetParkDesignBtn().Cast<CToggleButton>())
                    designButton->SetToggled(false);
            }
        }
    }
    CParkBoardValueData follow;
    follow.text = "WalkingTheo";
    GetBoard()->SendEvent(ParkEvents::Follow, &follow);
}

void CWalkingCharacterStrategy::SetDebugText(const std::wstring& text)
{
    if (!m_debugLabel)
        return;
    if (const Core::THolder<Core::CLabel> label = m_debugLabel->GetText())
        label->SetText(text);
}

void CWalkingCharacterStrategy::ToggleDebugView()
{
    // The overlay holder tells whether the view is on. The label hangs on the walker's root and
    // the overlay on the scene, so each has to be removed by itself.
    if (m_debugOverlay) {
        m_debugOverlay->Remove(false);
        m_debugOverlay = {};
        if (m_debugLabel)
            m_debugLabel->Remove(false);
        m_debugLabel = {};
        return;
    }
    m_debugLabel = Anims::CDecorNameDebug::New();
    SetDebugText(Core::Format(std::wstring(L"Going to {0}"), Waypoints::WideFromData(m_lastDestination)));
    m_debugLabel->SetPosition(0, -70);
    m_character->GetRoot()->AddChild(m_debugLabel);

    m_debugOverlay = Core::CContainer::Create();
    const Core::THolder<CDebugMapDraw> lines = CDebugMapDraw::Create();
    lines->SetDepth(6000);
    // The segments are in camera coordinates: the drawing stands at the map centre of the overlay.
    lines->SetPosition(2520, 1575);
    lines->SetWaypoints(m_player);
    m_debugOverlay->AddChild(lines);
    if (const AD::WaypointGraph* graph = Graph()) {
        for (const AD::WaypointData& point : graph->waypoints) {
            if (!IsTalkPoint(point))
                continue;
            const Core::THolder<Anims::CTheoStoppingPoint> marker = Anims::CTheoStoppingPoint::New();
            if (const Core::THolder<Core::CLabel> name = marker->GetName())
                name->SetText(Waypoints::WideFromData(point.name));
            marker->SetPosition(m_player->GetOffsetX() + Waypoints::XOf(point) + 2520,
                m_player->GetOffsetY() + Waypoints::YOf(point) + 1575);
            marker->SetDepth(6000);
            m_debugOverlay->AddChild(marker);
        }
    }
    if (const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene())
        scene->AddChild(m_debugOverlay);
}

void CWalkingCharacterStrategy::OnDebugKey(wchar_t character)
{
    // The factors multiply: two presses of + give four times the speed, and one press of - then
    // brings it back to double.
    if (character == L'+') {
        m_speedFactor *= 2;
    } else if (character == L'-') {
        m_speedFactor *= 0.5f;
    } else if (character == L'*') {
        const Core::Vector2 mouse = Core::CInputManager::Instance().m_mousePosition;
        const Core::Vector2 view = GetBoard()->GetViewPosition();
        const AD::WaypointData* nearest = nullptr;
        float best = 0;
        for (const AD::WaypointData& point : m_player->GetAvailablePoints()) {
            // Points are brought to screen coordinates as in IsPointOnScreen, because they are
            // compared with the mouse position.
            const float dx = Waypoints::XOf(point) - view.x + 840 - mouse.x;
            const float dy = Waypoints::YOf(point) - view.y + 525 - mouse.y;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (!nearest || d < best) {
                nearest = &point;
                best = d;
            }
        }
        if (!nearest || nearest->name == m_player->GetCurrentPoint().name)
            return;
        const std::string target = nearest->name;
        MovePlayer(m_player->GetCurrentPoint().name, target, true);
        // Recorded so that a detour on the way still leads back to this target.
        m_lastDestination = target;
        SetDebugText(Core::Format(std::wstring(L"Going to {0}"), Waypoints::WideFromData(m_player->GetCurrentPoint().name)));
    }
}
