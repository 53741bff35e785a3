#pragma once
// Moves an object over a waypoint graph of the game database: keeps the points that the current
// profile has opened, finds the shortest path between two named points, walks it at a constant pace,
// turns the object to face each segment and raises events at every point and at the end of a trip.
//
// Directions are whole degrees: 0 up, 90 right, 180 down, 270 left. Positions are graph coordinates
// times the map scale plus the player's offset. Main thread only; handlers of the events may stop the
// player or start a new trip from inside them.

#include "core3/Event.h"
#include "core3/RefCount.h"
#include "park/waypoints/WaypointRecords.h"

#include <list>
#include <string>

// What a player moves. The base does nothing and may always move.
class CWpMovingObject : public Core::CRefCount {
public:
    ~CWpMovingObject() override = default;

    virtual void SetPosition(float x, float y) {}
    virtual void SetDirection(int degrees) {}
    // The point is the player's own path entry, valid during the call.
    virtual void OnPointReached(const AD::WaypointData& point, bool isLast) {}
    // While false the trip stands still (its time does not run).
    virtual bool CanMove() { return true; }
};

class CWaypointsPlayer : public Core::CRefCount {
public:
    using Path = std::list<AD::WaypointData>;
    using FinishedEvent = Core::CEvent1<Core::THolder<CWaypointsPlayer>>;
    using PointReachedEvent = Core::CEvent2<Core::THolder<CWaypointsPlayer>, AD::WaypointData>;
    using SegmentStartedEvent
        = Core::CEvent3<Core::THolder<CWaypointsPlayer>, AD::WaypointData, AD::WaypointData>;

    // An idle player on the graph (not owned; may be null: no points at all). Its available points stay
    // empty until RefreshAvailablePoints.
    static Core::THolder<CWaypointsPlayer> Create(const AD::WaypointGraph* graph,
        Core::THolder<CWpMovingObject> object);

    CWaypointsPlayer(const AD::WaypointGraph* graph, Core::THolder<CWpMovingObject> object);
    ~CWaypointsPlayer() override;

    void SetSecondsPerPixel(float seconds) { m_secondsPerPixel = seconds; }
    float GetSecondsPerPixel() const { return m_secondsPerPixel; }
    void SetOffset(float x, float y);
    float GetOffsetX() const { return m_offsetX; }
    float GetOffsetY() const { return m_offsetY; }

    FinishedEvent& GetFinishedEvent() { return m_finished; }
    PointReachedEvent& GetPointReachedEvent() { return m_pointReached; }
    SegmentStartedEvent& GetSegmentStartedEvent() { return m_segmentStarted; }

    // The graph's points that no property locks for the current profile, in graph order.
    void RefreshAvailablePoints();
    const std::list<AD::WaypointData>& GetAvailablePoints() const { return m_available; }

    // The first point of the whole graph (locked ones included) with that name; the empty record else.
    AD::WaypointData FindPoint(const std::string& name) const;

    // Starts a trip (logged); tries without going back through the point reached before the current
    // one first, then with it. The first point is reached before this returns. False (and idle) when no
    // path exists.
    bool StartMoving(std::string from, std::string to, bool allowBacktrack);
    void Update(float dt);
    // Idle, no direction, the object at the named point (at the bare offset for an unknown name).
    void PlaceAtPoint(std::string name);
    void Stop();

    // The path point last reached; the empty record while idle.
    AD::WaypointData GetCurrentPoint() const;
    AD::WaypointData GetPreviousPoint() const;
    bool IsIdle() const { return m_currentIndex < 0; }
    int GetCurrentIndex() const { return m_currentIndex; }
    int GetDirection() const { return m_direction; }
    const Path& GetPath() const { return m_path; }
    const AD::WaypointGraph* GetGraph() const { return m_graph; }
    Core::THolder<CWpMovingObject> GetMovingObject() const { return m_object; }

    // Shortest path over the available points (integer edge weights, the lowest index winning ties);
    // empty when the target cannot be reached.
    Path FindPath(const AD::WaypointData& from, const AD::WaypointData& to, bool allowBacktrack);
    void ReachPoint(int index);

private:
    const AD::WaypointData* PathAt(int index) const;
    bool IsAngleLocked(const std::string& a, const std::string& b) const;

    FinishedEvent m_finished;
    PointReachedEvent m_pointReached;
    SegmentStartedEvent m_segmentStarted;
    float m_offsetX = 0;
    float m_offsetY = 0;
    Core::THolder<CWpMovingObject> m_object;
    const AD::WaypointGraph* m_graph = nullptr;
    std::list<AD::WaypointData> m_available;
    Path m_path;
    float m_secondsPerPixel = 0.026f;
    int m_currentIndex = -1;
    int m_previousIndex = 0;
    float m_elapsed = 0;
    float m_segmentDuration = 0;
    int m_direction = -1;
};
