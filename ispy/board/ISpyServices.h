#pragma once
// Small services of the hidden-object game that the board, its strategies and its screens share: the
// program's 15-bit random numbers, the current player's mirror option, coins, completed scenes, the
// scene to open next and the items to find per visit.

#include <string>
#include <utility>
#include <vector>

namespace ISpy {

// One draw of the program's pseudo-random generator, 0 to 32767.
int Rand15();
// True when percent / 100 is greater than Rand15() / 32767: 0 never holds, 100 almost always.
bool RandomChance(int percent);

// Swaps, for k from 1 to n - 1 in turn, the element at k with the one at Rand15() mod (k + 1).
template <class T> void ShuffleWithRand(std::vector<T>& items)
{
    for (std::size_t k = 1; k < items.size(); ++k)
        std::swap(items[k], items[static_cast<std::size_t>(Rand15()) % (k + 1)]);
}

// The number of items to find in a visit: 16 once the player has completed more than 2 hidden-object
// scenes, else 10; in seek-and-sprint mode 26 when the current sprint list holds more than 10 scenes,
// else (1856 - the profile's sprint time value) / that number.
int GetItemsToFindCount();

} // namespace ISpy

// The current profile's mirror-mode option.
bool IsMirrorOptionOn();
// Adds the amount to the coin balance and, truncated, to the lifetime coins earned; a positive amount
// also counts for the trophy manager's coin statistic (and, with countAchievement, its achievement check).
void AddCoinsToProfile(float amount, bool countAchievement);
// The current profile's count of completed hidden-object scenes.
int GetCompletedSceneCount();
// The hidden-object scene to open next (set before a scene loading screen is started).
std::wstring GetRequestedScene();
void SetRequestedScene(std::wstring scene);
// Counts the scene as completed in the current profile (CGameProgress::OnSceneCompleted).
void OnSceneCompleted(std::wstring scene);
// "H:MM:SS".
std::wstring FormatHoursMinutesSeconds(float seconds);
