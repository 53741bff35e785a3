// A waypoint graph record as "gamedata.bin" holds it, then trips over it: the open points for a plain
// profile, a trip from the first point to the last and back with and without backtracking, walked
// to its end in bounded steps, and the graph's debug drawing. Links to missing points, cycles, islands,
// points on top of each other and damaged lock values must all end without harm.

#include "app/GameDataRecords.h"
#include "core3/DataStream.h"
#include "park/waypoints/DebugMapDraw.h"
#include "park/waypoints/WaypointsPlayer.h"
#include "tests/fuzz/FuzzQuietLog.h"

#include <cstdint>
#include <cstdlib>

namespace {

class CCountingObject : public CWpMovingObject {
public:
    void SetPosition(float, float) override { ++calls; }
    void SetDirection(int degrees) override
    {
        if (degrees < 0 || degrees >= 360)
            std::abort();
    }
    void OnPointReached(const AD::WaypointData&, bool) override { ++calls; }
    long calls = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::QuietLog();
    AD::WaypointGraphData graph;
    if (!graph.Deserialize(Core::CMemoryInputStream::Create(data, size)) || graph.waypoints.empty())
        return 0;
    const Core::THolder<CCountingObject> object(new CCountingObject());
    const Core::THolder<CWaypointsPlayer> player = CWaypointsPlayer::Create(&graph, object);
    // Points lie up to some 6e9 pixels apart: a pace at which every segment ends within one step.
    player->SetSecondsPerPixel(1e-9f);
    player->RefreshAvailablePoints();
    const std::string first = graph.waypoints.front().name;
    const std::string last = graph.waypoints.back().name;
    for (const bool backtrack : { false, true }) {
        for (const auto& [from, to] : { std::pair(first, last), std::pair(last, first) }) {
            if (!player->StartMoving(from, to, backtrack))
                continue;
            // Each step reaches at most one point; a path is no longer than the graph.
            for (std::size_t step = 0; step < 4 * graph.waypoints.size() + 8 && !player->IsIdle(); ++step)
                player->Update(1000.0f);
            if (!player->IsIdle())
                std::abort();
        }
    }
    const Core::THolder<CDebugMapDraw> drawing = CDebugMapDraw::Create();
    drawing->SetWaypoints(player);
    return 0;
}
