#pragma once
// What the options dialog records besides its plain options: the statistics it counts (through the
// trophy and statistics manager), the mirror-mode option and the cursors already counted, both kept in
// the current player's profile.

// Counts one occurrence of the statistic (7: every sound off, 51: a cursor tried).
void IncrementOptionsStatistic(int statistic);

bool GetMirrorModeOption();
void SetMirrorModeOption(bool on);

// Bits 0 to 3 of the profile's cursor flags (PlayerProfile::secondFlagBits): the four custom cursors,
// each counted once per profile.
bool IsCursorCounted(int bit);
void MarkCursorCounted(int bit);
