/*
 * Runs the tour train on its waypoint track. A waypoint player moves the train's container, while
 * the player's own events and the board's dialogue and upgrade panel events choose the next trip
 * and speed. Both sides share m_state: 0 is normal running, 1 a run to the depot, 2 a fast run on
 * to a point where the train may start afresh. Init creates the player, and OnEvent drops events
 * until then. Update scales the time passed to the player, so a speed change leaves the path
 * alone.
 */
#include "park/waypoints/RailRoadStrategy.h"

#include "anims/park/folders/MovingTrain.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/StringUtils.h"
#include "park/ObstacleQueries.h"
#include "park/ParkUpgradePanel.h"
#include "core3/UI/ControlBase.h"
#include "park/board/ParkBoard.h"
#include "park/screen/ParkScreen.h"
#include "story/StoryQueries.h"

namespace {

constexpr int kTrainUpgrade = 21; // the tour train's park upgrade and its entry in the profile's short list 1
constexpr int kTrainObstacle = 10; // the obstacle that blocks the track until the story clears it
const std::string kTrainDialogue = "StoryDialogue 15";
// OnEvent compares texts exactly, so the case matters: this spelling is matched when the dialogue
// starts, the one above when it ends.
const std::string kTrainDialogueStarts = "STORYDIALOGUE 15";
const std::string kTrainUpgradeName = "TourTrain";
// Stretches that may follow one another within one frame.
constexpr int kMaxNextPointChain = 16;

} // namespace

// ---- the moving train ----

CMovingRailRoad::CMovingRailRoad(int trainNumber)
    : m_container(Core::CContainer::Create())
    , m_trainNumber(trainNumber)
{
    m_container->SetDepth(0);
    m_container->SetScale(Waypoints::kMapScale, Waypoints::kMapScale);
}

// The container sits 50 units left of and above the path point: (200, 120) puts it at (150, 70).
void CMovingRailRoad::SetPosition(float x, float y) { m_container->SetPosition(x - 50, y - 50); }

void CMovingRailRoad::SetDirection(int degrees)
{
    m_direction = degrees;
    Refresh();
}

// Levels count from 0 and train numbers from 1, so level 2 shows train 3. A negative level is
// ignored and the present train stays.
void CMovingRailRoad::SetLevel(int level)
{
    if (level + 1 <= 0)
        return;
    m_trainNumber = level + 1;
    Refresh();
}

// Brings the picture in line with m_trainNumber and m_direction. The train is rebuilt only when
// its name changes, so a turn merely rescales it.
void CMovingRailRoad::Refresh()
{
    if (m_trainNumber == 0)
        return;
    const std::wstring name = Core::Format(std::wstring(L"MovingTrain_{0}_right"), m_trainNumber);
    // Only the "_right" picture is requested, and headings from 270 to 359 mirror it: 300 gives
    // -0.9, while 90 and 360 give 0.9.
    const float sx = m_direction > 269 && m_direction < 360 ? -0.9f : 0.9f;
    if (!m_train || m_train->GetName() != name) {
        m_container->RemoveAllChildren();
        if (m_train)
            m_train->Remove(false);
        m_train = {};
        if (const Core::THolder<Core::IContainerR> factory = Anims::MovingTrain::Get(Core::WideToUtf8(name))) {
            // If no train comes out of this, m_train stays empty and the next Refresh tries again.
            m_train = factory->Create().Cast<CRailTrainBase>();
            if (m_train) {
                m_train->SetName(name);
                m_container->AddChild(m_train);
            }
        }
    }
    if (m_train && m_train->GetScale().x != sx) {
        m_train->SetScale(sx, 0.9f);
        if (const Core::THolder<Core::CComponent> bubbles = m_train->GetBulbulator())
            bubbles->SetScale(sx, 0.9f);
    }
}

// ---- the strategy ----

CRailRoadStrategy::CRailRoadStrategy(Core::THolder<CParkScreen> screen)
    : m_screen(std::move(screen))
{
}

CRailRoadStrategy::~CRailRoadStrategy() = default;

std::list<int> CRailRoadStrategy::GetEvents()
{
    return { ParkEvents::UpgradePanelClosed, ParkEvents::UpgradePanelOpens, ParkEvents::UpgradeLevelChanged,
        ParkEvents::DialogueStarts, ParkEvents::DialogueEnded };
}

std::string CRailRoadStrategy::MakeTrainObjectName(int level)
{
    // The wide name of the train's upgrade definition (the empty definition when the game data lacks it).
    std::wstring upgradeName;
    for (const AD::ParkUpgradeData& upgrade : g_gameDatabase.parkUpgrades) {
        if (upgrade.id == kTrainUpgrade) {
            upgradeName = upgrade.name;
            break;
        }
    }
    // A definition named "Abc" at level 2 gives "Abc_2"; without a definition the result is "_2".
    return Core::WideToUtf8(Core::Format(upgradeName + L"_{0}", level));
}

// Picks the train's start from the story: rounds once the obstacle is gone, a depot run if only
// the dialogue was shown, otherwise no trip until an event starts one.
bool CRailRoadStrategy::Init()
{
    const Core::THolder<Core::CContainer> layer = Core::CContainer::Create();
    layer->SetPosition(2520, 1575);

    const std::vector<int16_t>& levels = CProfileManager::Instance().GetCurrentProfile().shortLists[1];
    // A profile list with fewer than 22 entries and a negative stored level both count as level 0.
    const int stored = levels.size() > kTrainUpgrade ? levels[kTrainUpgrade] : 0;
    const int level = stored > 0 ? stored : 0;

    m_train = Core::THolder<CMovingRailRoad>(new CMovingRailRoad(level + 1));
    layer->AddChild(m_train->GetContainer());

    const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene();
    const Core::THolder<CParkObject> place = scene ? scene->FindObject("place_train") : Core::THolder<CParkObject>();
    m_trainObject = Core::THolder<CParkObject>(new CParkObject());
    if (place)
        m_trainObject->SetDepth(place->GetDepth());
    m_trainObject->SetType(1);
    m_trainObject->SetObjectName(MakeTrainObjectName(level));
    m_trainObject->AddChild(layer);
    m_trainObject->SetVisual(layer);
    if (scene) {
        scene->AddChild(m_trainObject);
        scene->AppendObject(m_trainObject);
    }

    m_player = CWaypointsPlayer::Create(Waypoints::GetGraph(Waypoints::TrainGraph), m_train);
    m_player->RefreshAvailablePoints();

    if (IsObstacleCleared(kTrainObstacle)) {
        // The handlers are added after this call, so points reached while the trip starts do not
        // get to OnTrainPointReached.
        m_player->StartMoving("Point_0", "Point_1", false);
        m_player->SetOffset(0 / Waypoints::kMapScale, 35 / Waypoints::kMapScale);
        AddPlayerHandlers();
    } else if (WasDialogueShown(kTrainDialogue)) {
        StartDepotRun();
    }
    return true;
}

void CRailRoadStrategy::AddPlayerHandlers()
{
    m_player->GetPointReachedEvent().Add(
        Core::CMethodDelegate2<CRailRoadStrategy, void, Core::THolder<CWaypointsPlayer>, AD::WaypointData>::Create(
            this, &CRailRoadStrategy::OnTrainPointReached));
    m_player->GetFinishedEvent().Add(
        Core::CMethodDelegate1<CRailRoadStrategy, void, Core::THolder<CWaypointsPlayer>>::Create(
            this, &CRailRoadStrategy::OnTrainPathFinished));
}

void CRailRoadStrategy::StartDepotRun()
{
    m_player->SetOffset(0, 35);
    // Every depot run adds the handlers once more; a handler already there is not added twice, so the
    // train does not act twice on one point.
    m_player->GetPointReachedEvent().Remove(
        Core::CMethodDelegate2<CRailRoadStrategy, void, Core::THolder<CWaypointsPlayer>, AD::WaypointData>::Create(
            this, &CRailRoadStrategy::OnTrainPointReached));
    m_player->GetFinishedEvent().Remove(
        Core::CMethodDelegate1<CRailRoadStrategy, void, Core::THolder<CWaypointsPlayer>>::Create(
            this, &CRailRoadStrategy::OnTrainPathFinished));
    AddPlayerHandlers();
    // Comes after the handlers are added, because the first point is already reached inside
    // StartMoving.
    SendTrainToDepot();
    m_panelLockAllowed = false;
}

// The trip begins at Point_0 wherever the train is, so outside the story run this is called only
// while m_respawnAllowed holds.
void CRailRoadStrategy::SendTrainToDepot()
{
    m_player->StartMoving("Point_0", "Depo", true);
    ChangeSpeed(5.0f, 1.0f);
    m_state = 1;
}

// The blend starts from the previous target, not from the factor reached so far. The seconds must
// not be 0, since Update takes a zero duration to mean that no blend is running.
void CRailRoadStrategy::ChangeSpeed(float value, float seconds)
{
    m_blendElapsed = 0;
    m_blendDuration = seconds;
    m_blendStart = m_blendTarget;
    m_blendTarget = value;
}

void CRailRoadStrategy::Update(const float& dt)
{
    const Core::THolder<Core::CContainer> train = m_train ? m_train->GetTrain() : Core::THolder<Core::CContainer>();
    if (!train)
        return;
    const Core::THolder<Core::CAnimator> animator = train->GetAnimator();
    // A stopped animator also halts the trip and any speed blend, so SetTrainAnimationsStopped
    // decides whether the train moves at all.
    if (!animator || !animator->IsPlaying())
        return;
    if (m_blendDuration != 0) {
        m_blendElapsed += dt;
        float t = m_blendElapsed / m_blendDuration;
        if (t >= 1) {
            m_blendDuration = 0;
            m_blendElapsed = 0;
            t = 1;
        }
        // Going from 1 to 5 over one second, after 0.25 s the factor is 1 - (1 - 5) * 0.25 = 2.
        // Capping t at 1 makes the blend end exactly on its target.
        m_speedFactor = m_blendStart - (m_blendStart - m_blendTarget) * t;
    }
    m_player->Update(dt * m_speedFactor);
}

void CRailRoadStrategy::OnTrainPointReached(Core::THolder<CWaypointsPlayer> player, AD::WaypointData point)
{
    for (const AD::WaypointAttribute& property : point.attributes) {
        if (property.key == "NextPoint") {
            const AD::WaypointData next = m_player->FindPoint(property.value);
            // The next stretch needs a known point with at least one neighbour, whose first entry
            // sets the way to go; otherwise the property is ignored.
            if (!next.name.empty() && !next.names.empty()) {
                // The next stretch's first point is reached inside StartMoving: a track whose
                // "NextPoint" properties lead round in a circle of first points would never return.
                if (m_nextPointDepth >= kMaxNextPointChain) {
                    Core::Log("RailRoad:\tthe track's \"NextPoint\" properties go round in a circle at " + point.name);
                    continue;
                }
                ++m_nextPointDepth;
                m_player->StartMoving(property.value, next.names.front(), false);
                --m_nextPointDepth;
                // The new trip has taken over, so this point's remaining properties and the name
                // checks below are skipped.
                return;
            }
        } else if (property.key == "CouldRespawnTrain") {
            // The permission holds until another point with this property changes it; a value
            // other than "Yes" withdraws it.
            m_respawnAllowed = property.value == "Yes";
            // In state 2 the train was hurrying to such a point, and its depot run can start now.
            if (m_respawnAllowed && m_state == 2)
                SendTrainToDepot();
        }
    }
    if (point.name == "SlowPoint") {
        // Only a depot run brakes here; in normal running the train keeps its pace.
        if (m_state == 1)
            ChangeSpeed(0.4f, 1.0f);
    } else if (point.name == "Depo") {
        // In state 0 the train is not stopped here. Otherwise the blend target is zeroed along
        // with the speed, so that the next ChangeSpeed accelerates from a standstill, and the
        // upgrade panel is released.
        if (m_state != 0) {
            m_speedFactor = 0;
            m_blendTarget = 0;
            SetTrainAnimationsStopped(true);
            if (const Core::THolder<CParkUpgradePanel> panel = GetUpgradePanel())
                panel->SetWaitingForTrain(false);
        }
        // Set even when the train does not stop, and kept until Point_0: it tells OnEvent that the
        // depot is already behind or under the train.
        m_atDepot = true;
    } else if (point.name == "Point_0") {
        m_atDepot = false;
    }
}

void CRailRoadStrategy::OnTrainPathFinished(Core::THolder<CWaypointsPlayer> player)
{
    // A trip that ends with another current index is not followed by a new round.
    if (m_player->GetCurrentIndex() != 1)
        return;
    // A track whose round from "Point_7" is two points on top of each other ends that trip inside
    // StartMoving, and this handler would start it again without end: the train stands there instead.
    if (m_restartingRound) {
        Core::Log("RailRoad:\tthe trip from Point_7 to Point_1 is over as it starts");
        return;
    }
    m_restartingRound = true;
    m_player->StartMoving("Point_7", "Point_1", false);
    m_restartingRound = false;
}

void CRailRoadStrategy::OnEvent(int id, CParkBoardValueData* data)
{
    if (!data || !m_player)
        return;
    const std::string& text = data->text;
    if (id == ParkEvents::DialogueStarts && text == kTrainDialogueStarts) {
        StartDepotRun();
    } else if (id == ParkEvents::DialogueEnded && text == kTrainDialogue) {
        if (IsObstacleCleared(kTrainObstacle)) {
            m_player->StartMoving("Depo", "Point_1", false);
            // Must follow StartMoving: with m_state not yet 0, reaching Depo there zeroes the
            // speed and stops the animations. These lines then set the train going again, from 0
            // to 1 within a second.
            ChangeSpeed(1.0f, 1.0f);
            m_state = 0;
            SetTrainAnimationsStopped(false);
            m_panelLockAllowed = true;
        }
    } else if (id == ParkEvents::UpgradePanelOpens && text == kTrainUpgradeName) {
        // Three cases bring the train in: it starts afresh from Point_0 if allowed, races on at up
        // to 10 if it has already reached the depot, or speeds up to 5 if the depot is still
        // ahead.
        if (m_respawnAllowed) {
            SendTrainToDepot();
        } else if (m_atDepot) {
            m_state = 2;
            ChangeSpeed(10.0f, 3.0f);
        } else {
            m_state = 1;
            ChangeSpeed(5.0f, 1.0f);
        }
        // The panel waits from here until the train stops at Depo, where OnTrainPointReached
        // releases it.
        if (const Core::THolder<CParkUpgradePanel> panel = GetUpgradePanel(); panel && m_panelLockAllowed)
            panel->SetWaitingForTrain(true);
    } else if (id == ParkEvents::UpgradePanelClosed && text == kTrainUpgradeName) {
        if (IsObstacleCleared(kTrainObstacle)) {
            // Set before StartMoving, so that reaching Depo as the trip starts does not stop the
            // train again.
            m_state = 0;
            SetTrainAnimationsStopped(false);
            // Without an open panel there is no lock to keep the train at the depot.
            const Core::THolder<CParkUpgradePanel> panel = GetUpgradePanel();
            // A panel still waiting means the train has not stopped at the depot yet, so it keeps
            // its present trip.
            if (!panel || !panel->IsWaitingForTrain())
                m_player->StartMoving("Depo", "Point_1", true);
            ChangeSpeed(1.0f, 1.0f);
        }
    } else if (id == ParkEvents::UpgradeLevelChanged && text == kTrainUpgradeName) {
        m_train->SetLevel(data->intValue);
        m_trainObject->SetObjectName(MakeTrainObjectName(data->intValue));
        // SetLevel may have put a new train in place, so the stop is applied to that one; Update
        // then holds it still until the animations are played again.
        SetTrainAnimationsStopped(true);
    }
}

// Reaches the train and its direct children, not containers nested deeper. The train's own
// animator is the one Update checks.
void CRailRoadStrategy::SetTrainAnimationsStopped(bool stopped)
{
    const Core::THolder<Core::CContainer> train = m_train ? m_train->GetTrain() : Core::THolder<Core::CContainer>();
    if (!train)
        return;
    auto apply = [stopped](const Core::THolder<Core::CContainer>& container) {
        if (const Core::THolder<Core::CAnimator> animator = container->GetAnimator()) {
            if (stopped)
                animator->Stop();
            else
                animator->Play();
        }
    };
    apply(train);
    for (const Core::THolder<Core::CComponent>& child : train->GetChildren()) {
        if (const Core::THolder<Core::CContainer> part = child.Cast<Core::CContainer>())
            apply(part);
    }
}

// Empty without a screen, so each caller tests the result.
Core::THolder<CParkUpgradePanel> CRailRoadStrategy::GetUpgradePanel() const
{
    return m_screen ? m_screen->GetUpgradePanel() : Core::THolder<CParkUpgradePanel>();
}
