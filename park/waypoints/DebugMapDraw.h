#pragma once
// A developer aid: the links of a waypoint player's graph as line segments in camera coordinates, two
// magenta vertices per neighbour entry (the point, then the neighbour), at the player's offset. It is
// placed in the map like any component; drawing it shows the segments as lines.

#include "core3/DrawableBase.h"
#include "park/waypoints/WaypointRecords.h"

#include <SFML/Graphics/Vertex.hpp>

#include <string>
#include <vector>

class CWaypointsPlayer;

class CDebugMapDraw : public Core::CDrawableBase {
public:
    static Core::THolder<CDebugMapDraw> Create();

    CDebugMapDraw() = default;
    ~CDebugMapDraw() override = default;

    // The component cannot be cloned.
    Core::THolder<Core::CComponent> Clone() override { return {}; }
    void Draw(sf::RenderTarget& target) override;

    // Appends the segments of the player's graph (nothing is removed first).
    void SetWaypoints(Core::THolder<CWaypointsPlayer> player);

    // The first point of the graph with that name; the empty record (coordinates 0) otherwise.
    static AD::WaypointData FindWaypoint(const AD::WaypointGraph* graph, const std::string& name);

    const std::vector<sf::Vertex>& GetLines() const { return m_lines; }

private:
    const AD::WaypointGraph* m_graph = nullptr;
    float m_offsetX = 0;
    float m_offsetY = 0;
    std::vector<sf::Vertex> m_lines;
};
