#pragma once
// Small changes to the current player's profile when the game hands something out: opening one
// hidden-object scene, granting one entry of the park's unlock table and adding a reward's five amounts
// to the balances. None saves; the next save of "Setting" stores the change.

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

// Grants the entry of the park's unlock table once per profile (flag in short list 5): opens every scene
// of its "," separated scene list, appends the localised names ("SCENES" group) of all of them, those
// open already too (an empty piece as the text of an empty key), to the first unlock summary and the
// names of its upgrades ("UPGRADES" group) to the second, each joined by ", ". Upgrade 30 becomes available
// (-1 in short list 1). A number outside the table or the flag list changes nothing.
void GrantUnlockEntry(int unlockNumber);
void GrantUnlockEntry(PlayerProfile& profile, int unlockNumber);

// Adds the amounts to the current profile's balances; a counted reward also adds their sum to the
// lifetime total of rewards and each amount to its per-kind total (16-bit, wrapping).
void AddRewardToProfile(ProfileReward reward);
void AddRewardToProfile(PlayerProfile& profile, const ProfileReward& reward);
