#include "park/ObstacleQueries.h"

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"

bool IsObstacleCleared(int obstacle)
{
    if (obstacle < 0)
        return false;
    const std::vector<int16_t>& progress = CProfileManager::Instance().GetCurrentProfile().shortLists[6];
    if (static_cast<std::size_t>(obstacle) >= progress.size())
        return false;
    const int value = progress[static_cast<std::size_t>(obstacle)];
    if (value == 1000)
        return true;
    const auto& obstacles = g_gameDatabase.parkMap.obstacles;
    return static_cast<std::size_t>(obstacle) < obstacles.size()
        && value == obstacles[static_cast<std::size_t>(obstacle)].target;
}
