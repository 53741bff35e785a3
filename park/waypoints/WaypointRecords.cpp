/*
 * Tells, for the current profile, whether a waypoint is open, and supplies the graph lookup and
 * text parsing this needs. IsPointLocked runs each attribute of a point through LocksPoint, which
 * checks its value against the profile's lists or asks the puzzle and obstacle queries. Nothing is
 * cached here, so an answer holds only until the profile changes.
 */
#include "park/waypoints/WaypointRecords.h"

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/StringUtils.h"
#include "park/ObstacleQueries.h"
#include "story/StoryQueries.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace Waypoints {

const AD::WaypointGraph* GetGraph(int index)
{
    const auto& graphs = g_gameDatabase.waypointGraphs;
    if (index < 0 || static_cast<std::size_t>(index) >= graphs.size())
        return nullptr;
    // The pointer leads into the database's own vector, so it is valid only while that vector is
    // not resized or replaced.
    return &graphs[static_cast<std::size_t>(index)];
}

int ReadDecimal(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Stopping at INT_MAX + 1 keeps long digit runs from overflowing and still lets
        // "-2147483648" come out as INT_MIN; "9999999999" becomes INT_MAX in the final clamp.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

namespace {

    bool IsAreaOpen(int number)
    {
        const std::vector<int16_t>& areas = CProfileManager::Instance().GetCurrentProfile().shortLists[5];
        if (number < 1 || static_cast<std::size_t>(number) > areas.size())
            return false;
        return areas[static_cast<std::size_t>(number - 1)] > 0;
    }

    bool LocksPoint(const AD::WaypointAttribute& property)
    {
        if (property.key == "LockedByCastle") {
            const std::vector<std::wstring>& crests
                = CProfileManager::Instance().GetCurrentProfile().wordLists[5];
            return std::find(crests.begin(), crests.end(), WideFromData(property.value)) == crests.end();
        }
        if (property.key == "Area") {
            for (const std::string& piece : SplitString(property.value, ",", -1)) {
                // For "A3" the letter is cut off and area 3 is looked up in slot 2. An empty piece
                // is passed whole because substr(1) would throw on it; it reads as 0, which is no
                // area, and so locks the point.
                if (!IsAreaOpen(ReadDecimal(piece.empty() ? piece : piece.substr(1))))
                    return true;
            }
            return false;
        }
        if (property.key == "Puzzle")
            return !IsPuzzleSolved(WideFromData(property.value));
        if (property.key == "LockedByObstacle")
            return !IsObstacleCleared(ReadDecimal(property.value) - 1);
        return false;
    }

} // namespace

bool IsPointLocked(const AD::WaypointData& point)
{
    bool locked = false;
    for (const AD::WaypointAttribute& property : point.attributes)
        locked = LocksPoint(property) || locked;
    return locked;
}

std::wstring WideFromData(const std::string& text)
{
    try {
        return Utf8ToWString(text);
    } catch (...) {
        return std::wstring(text.begin(), text.end());
    }
}

bool HasFlagWord(const std::string& flags, const std::string& word)
{
    // Pieces are compared whole, so "LockAngle2" does not count as "LockAngle".
    for (const std::string& piece : SplitString(flags, ";", -1)) {
        if (piece == word)
            return true;
    }
    return false;
}

} // namespace Waypoints
