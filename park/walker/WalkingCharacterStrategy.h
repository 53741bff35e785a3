#pragma once
// The walking character's decisions on the park map: he strolls from talk point to talk point over
// waypoint graph 0 (the least visited first), detours into dead ends now and then, walks to an obstacle
// when the player starts clearing one and cheers when it is gone, follows the early story and the map
// tutorial, and can be followed by the map view through the map object "WalkingTheo". In cheat mode
// "+", "-" and "*" change his pace and send him to the open point nearest to the mouse; event 53
// shows his graph, talk points and destination.

#include "core3/Action.h"
#include "core3/Container.h"
#include "park/ParkObject.h"
#include "park/board/ParkBoardStrategyBase.h"
#include "park/walker/WalkingCharacter.h"
#include "park/waypoints/WaypointsPlayer.h"
#include "sfgfx/Mouse.h"

#include <list>
#include <string>

namespace Anims {
class CParkScreenUI;
class CDecorNameDebug;
}
namespace Core::UI {
class CControlBase;
}

class CWalkingCharacterStrategy : public CParkBoardStrategyBase, public Core::CActionWorker {
public:
    using PointList = std::list<AD::WaypointData>;

    static constexpr float kOffsetX = 8;
    static constexpr float kOffsetY = 16;
    static constexpr float kSecondsPerPixel = 0.06f;
    static constexpr int kObjectKind = 9;
    static constexpr int kDepth = 6100;
    // The wait before a destination is chosen again: while he may not move, while his own point is
    // the only one open, and after a trip that was over as it started.
    static constexpr float kChoiceRetryDelay = 0.5f;

    explicit CWalkingCharacterStrategy(Core::THolder<Anims::CParkScreenUI> interface);
    ~CWalkingCharacterStrategy() override;

    std::list<int> GetEvents() override;
    void OnEvent(int id, CParkBoardValueData* data) override;
    void OnRejected() override;
    void Update(const float& dt) override;
    std::string GetName() override { return "WalkingCharacter"; }
    bool Init() override;
    // The point-reached handler: takes up a pending target or offers a dead-end detour.
    virtual void GotoDeadEnd(Core::THolder<CWaypointsPlayer> player, AD::WaypointData point);

    void GoTo(std::string target);
    bool StartTrip(std::string from, std::string to);
    void ChooseNextDestination(AD::WaypointData from, int attempt);
    PointList CollectTalkPoints();
    PointList CollectJunctions(bool preferVisible);
    void StartFromRandomJunction(bool preferVisible);
    bool IsPointOpen(const AD::WaypointData& point);
    bool IsPointOnScreen(const AD::WaypointData& point);
    void OnPathFinished(Core::THolder<CWaypointsPlayer> player);
    void OnSegmentStarted(Core::THolder<CWaypointsPlayer> player, AD::WaypointData from, AD::WaypointData to);
    void ApplyLayeringAt(AD::WaypointData point);
    bool ApplyLinkLayering(AD::WaypointLink link);
    static bool IsObstaclePoint(const AD::WaypointData& point, int obstacle);
    void BeginObstacleWork(AD::WaypointData point);
    void CelebrateAt(AD::WaypointData point);
    void OnCelebrationDone(AD::WaypointData point);
    void OnFollowButtonClick(Core::THolder<Core::UI::CControlBase> control, const Core::Vector2& position,
        sf::Mouse::Button button);
    void ToggleDebugView();
    void OnDebugKey(wchar_t character);

    static bool IsTalkPoint(const AD::WaypointData& point);
    static int GetStoryStage();

    Core::THolder<CWaypointsPlayer> GetPlayer() const { return m_player; }
    Core::THolder<CWalkingCharacter> GetCharacter() const { return m_character; }
    Core::THolder<CParkObject> GetMapObject() const { return m_mapObject; }
    Core::THolder<Core::CContainer> GetDebugOverlay() const { return m_debugOverlay; }
    const std::string& GetCurrentPointName() const { return m_currentPoint; }
    const std::string& GetLastDestination() const { return m_lastDestination; }
    const std::string& GetPendingTarget() const { return m_pendingTarget; }
    bool IsHeadingToObstacle() const { return m_headingToObstacle; }
    bool IsDeadEndTrip() const { return m_deadEndTrip; }
    float GetSpeedFactor() const { return m_speedFactor; }
    float GetLineTimer() const { return m_lineTimer; }

private:
    // Every trip the strategy starts goes through here.
    bool MovePlayer(const std::string& from, const std::string& to, bool allowBacktrack);
    void ChooseAfterWait(const AD::WaypointData& from);
    void ShuffleAndSortByStops(std::vector<AD::WaypointData>& points, bool sortByStops);
    void ClearStopCounts();
    void SetDebugText(const std::wstring& text);
    int ObstacleCamera(const AD::WaypointData& point) const;

    int m_tutorialStart = 0;
    Core::THolder<Anims::CParkScreenUI> m_interface;
    Core::THolder<CWaypointsPlayer> m_player;
    Core::THolder<CWalkingCharacter> m_character;
    Core::THolder<CParkObject> m_mapObject;
    float m_speedFactor = 1.0f;
    Core::THolder<Core::CContainer> m_debugOverlay;
    Core::THolder<Anims::CDecorNameDebug> m_debugLabel;
    std::string m_lastDestination;
    std::string m_currentPoint;
    std::string m_pendingTarget;
    bool m_skipNextDeadEnd = false;
    bool m_deadEndTrip = false;
    bool m_headingToObstacle = false;
    float m_lineTimer = -1.0f;
    bool m_debugKeys = false;
    // Trips that failed one after the other; bounds the retries when no talk point can be reached.
    int m_failedPasses = 0;
    // Trips being started (StartMoving running): a trip that finishes meanwhile was over at its start.
    int m_tripsStarting = 0;
};
