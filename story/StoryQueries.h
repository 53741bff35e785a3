#pragma once
// The story's queries that the park's lock rules ask (the rail road, the walking character, the
// waypoint points): whether a minigame puzzle is solved in the current profile. Whether a story dialogue
// was played is the story's own (story/dialogue/DialogueProgress.h). Kept apart from the story's
// screens so that the waypoint library can ask without them.

#include "story/dialogue/DialogueProgress.h"

#include <string>

// The puzzle's state in the profile's puzzle states is 3 (solved); a name the profile lacks is not.
bool IsPuzzleSolved(const std::wstring& name);
