#pragma once
// Minimal stand-in of the story queries, to be completed (and taken over) with the story: whether a
// story dialogue was played and whether a park puzzle is solved, in the current profile.

#include <string>

// The dialogue's id compared upper-cased and without blanks with the profile's word list 2 (the
// dialogues played).
bool WasDialogueShown(const std::string& id);

// The puzzle's state in the profile's puzzle states is 3 (solved); a name the profile lacks is not.
bool IsPuzzleSolved(const std::wstring& name);
