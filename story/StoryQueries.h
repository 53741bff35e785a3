#pragma once
// Minimal stand-in of the story queries, to be completed (and taken over) with the story's park
// puzzles: whether a park puzzle is solved in the current profile. Whether a story dialogue was played
// is the story's own (story/dialogue/DialogueProgress.h).

#include "story/dialogue/DialogueProgress.h"

#include <string>

// The puzzle's state in the profile's puzzle states is 3 (solved); a name the profile lacks is not.
bool IsPuzzleSolved(const std::wstring& name);
