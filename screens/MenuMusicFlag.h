#pragma once
// The "main-menu music already plays" flag: the splash, credits and cross-promotion screens set it when
// they leave the music running; the main menu clears it and starts the music only when it is clear.
//
// Minimal stand-in, to be completed with the profile manager, which is to keep this flag: until then it
// is a process-wide value of the screens library.

void SetMenuMusicFlag(bool on);
bool GetMenuMusicFlag();
