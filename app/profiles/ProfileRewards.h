#pragma once
// Small changes to the current player's profile when the game hands something out: opening one
// hidden-object scene and adding a reward's five amounts to the balances. Neither saves; the next save
// of "Setting" stores the change.

#include <array>
#include <cstdint>
#include <string>

struct PlayerProfile;

// Five amounts, index for index the profile's five reward balances, and whether the reward is counted
// in the statistics.
struct ProfileReward {
    std::array<int32_t, 5> amounts {};
    bool countStatistics = false;
};

// Opens the named scene of the current profile (its record is created when missing): an empty name,
// or a scene already opened, changes nothing; otherwise the scene becomes active, opened and new, and
// the profile's count of unlocked scenes grows by one.
void UnlockScene(std::wstring sceneName);
void UnlockScene(PlayerProfile& profile, const std::wstring& sceneName);

// Adds the amounts to the current profile's balances; a counted reward also adds their sum to the
// lifetime total of rewards and each amount to its per-kind total (16-bit, wrapping).
void AddRewardToProfile(ProfileReward reward);
void AddRewardToProfile(PlayerProfile& profile, const ProfileReward& reward);
