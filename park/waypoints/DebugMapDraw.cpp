/*
 * Copies the links of a waypoint graph into a vertex list when SetWaypoints is called; Draw then
 * only transforms a copy of that list. A later change to the graph or to the player's offset does
 * not reach the stored segments.
 */
#include "park/waypoints/DebugMapDraw.h"

#include "park/waypoints/WaypointsPlayer.h"
#include "sfgfx/RenderTarget.h"

namespace {

const sf::Color kMagenta(255, 0, 255, 255);

} // namespace

Core::THolder<CDebugMapDraw> CDebugMapDraw::Create() { return Core::THolder<CDebugMapDraw>(new CDebugMapDraw()); }

AD::WaypointData CDebugMapDraw::FindWaypoint(const AD::WaypointGraph* graph, const std::string& name)
{
    if (graph) {
        for (const AD::WaypointData& point : graph->waypoints) {
            if (point.name == name)
                return point;
        }
    }
    return {};
}

void CDebugMapDraw::SetWaypoints(Core::THolder<CWaypointsPlayer> player)
{
    if (!player)
        return;
    m_graph = player->GetGraph();
    m_offsetX = player->GetOffsetX();
    m_offsetY = player->GetOffsetY();
    if (!m_graph)
        return;
    for (const AD::WaypointData& point : m_graph->waypoints) {
        const sf::Vector2f a(Waypoints::XOf(point) + m_offsetX, Waypoints::YOf(point) + m_offsetY);
        for (const std::string& name : point.names) {
            // A neighbour name that the graph lacks gives the empty record, so its segment ends at
            // the player's offset itself.
            const AD::WaypointData other = FindWaypoint(m_graph, name);
            const sf::Vector2f b(Waypoints::XOf(other) + m_offsetX, Waypoints::YOf(other) + m_offsetY);
            m_lines.emplace_back(a, kMagenta);
            m_lines.emplace_back(b, kMagenta);
        }
    }
}

void CDebugMapDraw::Draw(sf::RenderTarget& target)
{
    if (m_lines.empty())
        return;
    // The segments in the component's place: each vertex through its world transform.
    const Core::Matrix3& m = GetGlobalTransform();
    std::vector<sf::Vertex> placed(m_lines);
    for (sf::Vertex& v : placed) {
        const sf::Vector2f p = v.position;
        // m[6] and m[7] hold the translation. With m[0] = m[4] = 2, m[6] = 10 and the rest 0, the
        // vertex (3, 4) lands at (16, 8).
        v.position = sf::Vector2f(m[0] * p.x + m[3] * p.y + m[6], m[1] * p.x + m[4] * p.y + m[7]);
    }
    target.draw(placed.data(), static_cast<unsigned>(placed.size()), 2);
}
