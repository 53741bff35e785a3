#pragma once
// The waypoint records of the game database as the park map reads them, and the small helpers that
// every traveller over a graph shares: a point's name, neighbours, place and properties, the link's
// flags and ends, the scale from graph coordinates to map pixels, and the lock rules of a point.
//
// The game database reads a point's second text as its name and its third text as a carried-along
// value (the two descriptions of the record disagree; reader, writer and this file share that reading).

#include "app/GameDataRecords.h"

#include <string>
#include <vector>

namespace AD {
using WaypointGraph = WaypointGraphData;
using WaypointLink = WaypointLinkData;
} // namespace AD

namespace Waypoints {

// Graph coordinates times this are map pixels (the map centre's x, 2520, over 2520).
constexpr float kMapScale = 2520.0f / 2520.0f;

// The graphs of the game database by position: the walking character's, the tour train's and the
// screensaver preview walker's.
enum GraphIndex { WalkerGraph = 0, TrainGraph = 1, PreviewGraph = 2 };

inline const std::string& NameOf(const AD::WaypointData& p) { return p.name; }
inline const std::vector<std::string>& NeighboursOf(const AD::WaypointData& p) { return p.names; }
inline float XOf(const AD::WaypointData& p) { return static_cast<float>(p.timing.first) * kMapScale; }
inline float YOf(const AD::WaypointData& p) { return static_cast<float>(p.timing.second) * kMapScale; }

inline const std::string& FlagsOf(const AD::WaypointLink& l) { return l.first; }
inline const std::string& FirstEndOf(const AD::WaypointLink& l) { return l.second; }
inline const std::string& SecondEndOf(const AD::WaypointLink& l) { return l.third; }

// The graph at that position of the game database's list; null when the database has fewer graphs.
const AD::WaypointGraph* GetGraph(int index);

// Reads a decimal number as the C library's atoi does (leading blanks, a sign, digits up to the first
// other character; 0 without digits), saturating instead of overflowing.
int ReadDecimal(const std::string& text);

// Whether one of the point's properties locks it for the current profile: "LockedByCastle" (the value
// must be among the profile's word list 5), "Area" (every listed area, a letter and a number counted
// from 1, must be open in the profile's short list 5), "Puzzle" (the named puzzle must be solved),
// "LockedByObstacle" (the obstacle numbered from 1 must be cleared). Other keys are ignored.
bool IsPointLocked(const AD::WaypointData& point);

// UTF-8 game data as wide text; bytes that are no valid UTF-8 are taken one by one (as Latin-1), so a
// damaged name never stops the map.
std::wstring WideFromData(const std::string& text);

// Whether the "LockAngle" word is among the ";"-separated flags of the link.
bool HasFlagWord(const std::string& flags, const std::string& word);

} // namespace Waypoints
