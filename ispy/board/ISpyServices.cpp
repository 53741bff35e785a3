/*
 * Supplies the scene rules with random draws and the number of items to find, and forwards coins,
 * scene and time requests to the game progress singleton. The item count depends on the profile's
 * mode, its completed scenes and its active sprint round.
 */
#include "ispy/board/ISpyServices.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "ispy/GameProgress.h"
#include "screens/OptionsStatistics.h"

#include <cstdlib>

namespace ISpy {

namespace {
    constexpr int kRandMax = 32767;
    constexpr int kSprintTimeBase = 1856;
    constexpr std::size_t kLongSprintList = 10;
} // namespace

// The mask keeps the result in 0..32767 even where RAND_MAX is larger, which RandomChance relies
// on as its divisor.
int Rand15() { return std::rand() & kRandMax; }

bool RandomChance(int percent)
{
    // The comparison is strict, so 0 percent never succeeds, even on a draw of 0.
    return static_cast<float>(percent) / 100.0f > static_cast<float>(Rand15()) / static_cast<float>(kRandMax);
}

int GetItemsToFindCount()
{
    CProfileManager& profiles = CProfileManager::Instance();
    PlayerProfile& profile = profiles.GetCurrentProfile();
    if (!profiles.IsSeekAndSprintMode())
        return GetCompletedSceneCount() > 2 ? 16 : 10;
    const SprintRounds& sprint = profile.sprintRounds;
    const int active = sprint.activeRound;
    // The sign is tested before the cast; an index outside the list counts as no scenes.
    const std::size_t scenes = active >= 0 && static_cast<std::size_t>(active) < sprint.rounds.size()
        ? sprint.rounds[static_cast<std::size_t>(active)].scenes.size()
        : 0;
    if (scenes > kLongSprintList)
        return 26;
    // A round without scenes has nothing to divide by; it plays as an ordinary visit.
    if (scenes == 0)
        return 10;
    // Here scenes is 1 to 10 and the division drops the remainder: value3 1800 with 5 scenes gives
    // 56 / 5 = 11.
    return (kSprintTimeBase - sprint.value3) / static_cast<int>(scenes);
}

} // namespace ISpy

bool IsMirrorOptionOn() { return GetMirrorModeOption(); }

void AddCoinsToProfile(float amount, bool countAchievement)
{
    CGameProgress::Instance().AddGold(amount, countAchievement);
}

int GetCompletedSceneCount() { return CGameProgress::Instance().GetScenesCompleted(); }

std::wstring GetRequestedScene() { return CGameProgress::Instance().CurrentScene(); }

// Assigns through the reference CurrentScene returns, the same value GetRequestedScene copies out.
void SetRequestedScene(std::wstring scene) { CGameProgress::Instance().CurrentScene() = std::move(scene); }

void OnSceneCompleted(std::wstring scene) { CGameProgress::Instance().OnSceneCompleted(scene); }

std::wstring FormatHoursMinutesSeconds(float seconds) { return CGameProgress::FormatTime(seconds); }
