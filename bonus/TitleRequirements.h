#pragma once
// Minimal stand-in, to be completed with the trophies and achievements: the achievement titles and what
// the current player still lacks for each. The title rules are not there yet, so every title counts as
// held and the text is always empty.

#include <string>

// Title indexes: 0 "Puzzler", 1 "Achiever", 2 "Adventurer", 3 "Cartographer", 4 "Tasker". Empty when the
// current player holds the title, otherwise what is still missing.
std::wstring GetTitleRequirementText(int title);
