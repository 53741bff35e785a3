#pragma once
// What the options dialog records besides its options: the statistics it counts and the profile state
// that has no field in the profile record yet.
//
// Minimal stand-in, to be completed with the profile fields of mirror mode and of the one-time trophy
// flags: the mirror-mode option and the counted cursors are kept for the running process only (not
// saved). The statistics go to the trophy and statistics manager.

// Counts one occurrence of the statistic (7: every sound off, 51: a cursor tried).
void IncrementOptionsStatistic(int statistic);

bool GetMirrorModeOption();
void SetMirrorModeOption(bool on);

// Bits 0 to 3 of the one-time trophy flags: the four custom cursors, each counted once per profile.
bool IsCursorCounted(int bit);
void MarkCursorCounted(int bit);
