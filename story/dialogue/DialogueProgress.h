#pragma once
// The story's marks in the current player's profile: the dialogues started (word list 2, ids upper-cased
// without blanks, so "StoryDialogue 4" and "STORYDIALOGUE4" are one entry) and the speakers met (word
// list 3, counted in the profile's statistics).

#include <string>

// Whether the dialogue was started before by the current player.
bool WasDialogueShown(const std::string& id);
// Adds the dialogue to the current player's dialogues started, once; an empty id is not added.
void MarkDialogueShown(const std::string& id);
// Counts the speaker as met by the current player, once.
void MarkSpeakerMet(const std::wstring& speakerId);
// Every occurrence of what replaced by with, left to right, without rescanning the replacement; an empty
// what replaces nothing.
std::wstring ReplaceAllWString(const std::wstring& text, const std::wstring& what, const std::wstring& with);
