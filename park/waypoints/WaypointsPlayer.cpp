/*
 * Moves an object along the shortest open path between two named graph points. StartMoving looks
 * up both names, has FindPath build m_path and reaches entry 0; from then on Update adds up the
 * time, interpolates the position and calls ReachPoint when a segment is over. ReachPoint raises
 * the events and either ends the trip or sets up the next segment. m_currentIndex steers all of
 * this: below 0 the player is idle and Update does nothing. RefreshAvailablePoints has to run
 * before a trip, and again after points are unlocked, because FindPath searches only the list it
 * fills.
 */
#include "park/waypoints/WaypointsPlayer.h"

#include "core3/Log.h"

#include <climits>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

float Distance(const AD::WaypointData& a, const AD::WaypointData& b)
{
    const float dx = Waypoints::XOf(b) - Waypoints::XOf(a);
    const float dy = Waypoints::YOf(b) - Waypoints::YOf(a);
    return std::sqrt(dx * dx + dy * dy);
}

// The index of the last point with that name; 0 when none has it.
int LastIndexOf(const std::vector<AD::WaypointData>& points, const std::string& name)
{
    int found = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].name == name)
            found = static_cast<int>(i);
    }
    return found;
}

} // namespace

Core::THolder<CWaypointsPlayer> CWaypointsPlayer::Create(const AD::WaypointGraph* graph,
    Core::THolder<CWpMovingObject> object)
{
    return Core::THolder<CWaypointsPlayer>(new CWaypointsPlayer(graph, std::move(object)));
}

CWaypointsPlayer::CWaypointsPlayer(const AD::WaypointGraph* graph, Core::THolder<CWpMovingObject> object)
    : m_object(std::move(object))
    , m_graph(graph)
{
}

CWaypointsPlayer::~CWaypointsPlayer() = default;

void CWaypointsPlayer::SetOffset(float x, float y)
{
    m_offsetX = x;
    m_offsetY = y;
}

void CWaypointsPlayer::RefreshAvailablePoints()
{
    m_available.clear();
    if (!m_graph)
        return;
    for (const AD::WaypointData& point : m_graph->waypoints) {
        if (!Waypoints::IsPointLocked(point))
            m_available.push_back(point);
    }
}

AD::WaypointData CWaypointsPlayer::FindPoint(const std::string& name) const
{
    if (m_graph) {
        for (const AD::WaypointData& point : m_graph->waypoints) {
            if (point.name == name)
                return point;
        }
    }
    return {};
}

const AD::WaypointData* CWaypointsPlayer::PathAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_path.size())
        return nullptr;
    return &*std::next(m_path.begin(), index);
}

AD::WaypointData CWaypointsPlayer::GetCurrentPoint() const
{
    const AD::WaypointData* point = PathAt(m_currentIndex);
    return point ? *point : AD::WaypointData {};
}

AD::WaypointData CWaypointsPlayer::GetPreviousPoint() const
{
    // A path of one point has no earlier one. Path and m_previousIndex outlive a finished trip:
    // after A, B, C this still gives B, which FindPath uses to keep the next trip from turning
    // straight back.
    if (m_path.size() < 2)
        return {};
    const AD::WaypointData* point = PathAt(m_previousIndex);
    return point ? *point : AD::WaypointData {};
}

CWaypointsPlayer::Path CWaypointsPlayer::FindPath(
    const AD::WaypointData& from, const AD::WaypointData& to, bool allowBacktrack)
{
    // Works on a copy, because the previous point and the links to it are struck out below for
    // this one search; m_available stays whole.
    std::vector<AD::WaypointData> points(m_available.begin(), m_available.end());
    if (!allowBacktrack) {
        const std::string previous = GetPreviousPoint().name;
        if (!previous.empty()) {
            for (auto it = points.rbegin(); it != points.rend(); ++it) {
                if (it->name == previous) {
                    // erase needs a forward iterator, and it.base() would refer to the element
                    // after the match; stepping the reverse iterator once more first gives the
                    // match itself.
                    points.erase(std::next(it).base());
                    break;
                }
            }
            for (AD::WaypointData& point : points) {
                for (auto it = point.names.begin(); it != point.names.end(); ++it) {
                    if (*it == previous) {
                        point.names.erase(it);
                        break;
                    }
                }
            }
        }
    }

    const int n = static_cast<int>(points.size());
    const int start = LastIndexOf(points, from.name);
    const int target = LastIndexOf(points, to.name);

    struct Edge {
        int to;
        int weight;
    };
    std::vector<std::vector<Edge>> edges(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        for (const std::string& neighbour : points[static_cast<std::size_t>(i)].names) {
            Edge edge { n, 0 }; // a name no point bears leads to the extra index, never settled
            for (int j = 0; j < n; ++j) {
                if (points[static_cast<std::size_t>(j)].name == neighbour) {
                    // Points of damaged data may lie further apart than an int counts: such an edge
                    // weighs the most an int holds.
                    const float length
                        = Distance(points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>(j)]);
                    // Converting a float of 2^31 or more to int is undefined, and 2147483520 is
                    // the largest float below that. Other lengths lose their fraction, so 10.9
                    // weighs 10.
                    edge = { j, length >= 2147483520.0f ? INT_MAX : static_cast<int>(length) };
                    break;
                }
            }
            edges[static_cast<std::size_t>(i)].push_back(edge);
        }
    }

    // One slot more than there are points, so that an edge to the extra index n can be relaxed
    // without running past the end. The selection loop stops before n, so that slot is never
    // expanded.
    std::vector<int> distance(static_cast<std::size_t>(n) + 1, INT_MAX);
    std::vector<int> predecessor(static_cast<std::size_t>(n) + 1, -1);
    std::vector<bool> settled(static_cast<std::size_t>(n), false);
    distance[static_cast<std::size_t>(start)] = 0;
    for (int round = 0; round < n; ++round) {
        int chosen = -1;
        for (int i = 0; i < n; ++i) {
            if (!settled[static_cast<std::size_t>(i)]
                && (chosen < 0 || distance[static_cast<std::size_t>(i)] < distance[static_cast<std::size_t>(chosen)]))
                chosen = i;
        }
        // The points left over cannot be reached from the start, so further rounds would change
        // nothing.
        if (chosen < 0 || distance[static_cast<std::size_t>(chosen)] == INT_MAX)
            break;
        settled[static_cast<std::size_t>(chosen)] = true;
        for (const Edge& edge : edges[static_cast<std::size_t>(chosen)]) {
            // Summed in 64 bits because a distance plus a weight of INT_MAX would overflow an int.
            // A sum that passes the comparison is below an int and can be cast back.
            const long long sum = static_cast<long long>(distance[static_cast<std::size_t>(chosen)]) + edge.weight;
            if (sum < distance[static_cast<std::size_t>(edge.to)]) {
                distance[static_cast<std::size_t>(edge.to)] = static_cast<int>(sum);
                predecessor[static_cast<std::size_t>(edge.to)] = chosen;
            }
        }
    }

    Path path;
    int current = target;
    // Follows the predecessors from the target back to the start, adding each point in front so
    // the path ends up in travel order. An unreached target has predecessor -1, which yields the
    // empty path. When target and start are the same, the path is just that one point.
    while (current != start) {
        if (current < 0 || current >= n)
            return {};
        path.push_front(points[static_cast<std::size_t>(current)]);
        current = predecessor[static_cast<std::size_t>(current)];
    }
    path.push_front(from);
    return path;
}

bool CWaypointsPlayer::StartMoving(std::string from, std::string to, bool allowBacktrack)
{
    // Event handlers may release the last outside reference to the player; this one keeps it alive
    // until the method returns.
    const Core::THolder<CWaypointsPlayer> self(this);
    Core::Log("Theo started moving from " + from + " to point " + to);
    const AD::WaypointData fromPoint = FindPoint(from);
    const AD::WaypointData toPoint = FindPoint(to);
    m_direction = -1;
    // FindPath reads the previous point from the old m_path, so that path must stay in place until
    // the call has returned.
    m_path = FindPath(fromPoint, toPoint, allowBacktrack);
    if (m_path.empty())
        m_path = FindPath(fromPoint, toPoint, true);
    if (m_path.empty()) {
        m_currentIndex = -1;
        return false;
    }
    m_currentIndex = 0;
    ReachPoint(0);
    // Advancing by no time sets the object on the starting point now instead of at the next tick.
    Update(0);
    return true;
}

bool CWaypointsPlayer::IsAngleLocked(const std::string& a, const std::string& b) const
{
    if (!m_graph)
        return false;
    for (const AD::WaypointLink& link : m_graph->links) {
        // A link names its ends in one order but applies to travel in both directions.
        const bool joins = (Waypoints::FirstEndOf(link) == a && Waypoints::SecondEndOf(link) == b)
            || (Waypoints::FirstEndOf(link) == b && Waypoints::SecondEndOf(link) == a);
        if (joins && Waypoints::HasFlagWord(Waypoints::FlagsOf(link), "LockAngle"))
            return true;
    }
    return false;
}

// Makes the path entry at index the current one, then informs the event handlers first and the
// moving object second. It does nothing without a running trip or when the path has no such entry.
void CWaypointsPlayer::ReachPoint(int index)
{
    if (m_currentIndex < 0 || static_cast<std::size_t>(m_currentIndex) >= m_path.size())
        return;
    if (!PathAt(index))
        return;
    const Core::THolder<CWaypointsPlayer> self(this);
    m_previousIndex = m_currentIndex;
    m_currentIndex = index;

    m_pointReached.Invoke(self, *PathAt(m_currentIndex));

    // Handlers may have stopped the player or started another trip: read index and path again.
    const AD::WaypointData* reached = PathAt(m_currentIndex);
    if (!reached)
        return;
    // Copied so that the record stays valid if OnPointReached leads to a change of m_path.
    const AD::WaypointData point = *reached;
    const bool isLast = static_cast<std::size_t>(m_currentIndex) + 1 == m_path.size();
    if (m_object)
        m_object->OnPointReached(point, isLast);

    // Tested afresh instead of using isLast, because OnPointReached may have stopped or replaced
    // the trip.
    if (PathAt(m_currentIndex) && static_cast<std::size_t>(m_currentIndex) + 1 == m_path.size()) {
        m_finished.Invoke(self);
        // A finished handler may have started a new trip, whose index then stands before its last
        // entry; that trip must not be made idle here.
        if (m_currentIndex >= 0 && static_cast<std::size_t>(m_currentIndex) + 1 == m_path.size())
            m_currentIndex = -1;
        return;
    }
    const AD::WaypointData* current = PathAt(m_currentIndex);
    const AD::WaypointData* next = PathAt(m_currentIndex + 1);
    if (!current || !next)
        return;
    const AD::WaypointData from = *current;
    const AD::WaypointData to = *next;

    m_elapsed = 0;
    // At the default 0.026 seconds per pixel, a segment of 100 pixels takes 2.6 seconds.
    m_segmentDuration = Distance(from, to) * m_secondsPerPixel;

    if (!IsAngleLocked(from.name, to.name)) {
        const float dx = Waypoints::XOf(to) - Waypoints::XOf(from);
        const float dy = Waypoints::YOf(to) - Waypoints::YOf(from);
        // atan2 gives 0 for a move to the right with y pointing down, so adding 90 makes up 0. A
        // move up and left by equal amounts gives -135, then -45, and 315 after the correction
        // below. The sum is never under -90, so one added turn is enough.
        float degrees = std::atan2(dy, dx) * 57.2957763671875f + 90.0f;
        if (degrees < 0)
            degrees += 360.0f;
        m_direction = static_cast<int>(degrees);
        // A hair below 0 rounds up to a full turn: that is up again.
        if (m_direction >= 360)
            m_direction -= 360;
        if (m_object)
            m_object->SetDirection(m_direction);
    }
    m_segmentStarted.Invoke(self, from, to);
}

void CWaypointsPlayer::Update(float dt)
{
    if (m_currentIndex < 0 || (m_object && !m_object->CanMove()))
        return;
    const AD::WaypointData* current = PathAt(m_currentIndex);
    const AD::WaypointData* next = PathAt(m_currentIndex + 1);
    if (!current || !next)
        return;
    const Core::THolder<CWaypointsPlayer> self(this);
    m_elapsed += dt;
    // A segment of no length is over at once.
    const float t = m_segmentDuration > 0 ? m_elapsed / m_segmentDuration : 1.0f;
    if (t >= 1.0f) {
        // Time beyond the segment's end is not carried over, as ReachPoint restarts m_elapsed at
        // 0. Handlers may replace the path during this call, so current and next must not be used
        // after it.
        ReachPoint(m_currentIndex + 1);
        return;
    }
    if (m_object)
        m_object->SetPosition(m_offsetX + (1 - t) * Waypoints::XOf(*current) + t * Waypoints::XOf(*next),
            m_offsetY + (1 - t) * Waypoints::YOf(*current) + t * Waypoints::YOf(*next));
}

void CWaypointsPlayer::PlaceAtPoint(std::string name)
{
    // Going idle first keeps later updates from pulling the object back onto the old path.
    m_currentIndex = -1;
    m_direction = -1;
    const AD::WaypointData point = FindPoint(name);
    if (m_object)
        m_object->SetPosition(Waypoints::XOf(point) + m_offsetX, Waypoints::YOf(point) + m_offsetY);
}

void CWaypointsPlayer::Stop()
{
    m_currentIndex = -1;
    m_direction = -1;
    // Dropping the path also forgets the previous point, so the next trip may set off in any
    // direction.
    m_path.clear();
}
