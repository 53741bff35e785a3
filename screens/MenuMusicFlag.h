#pragma once
// The "main-menu music already plays" flag: the splash, credits and cross-promotion screens set it when
// they leave the music running; the main menu clears it and starts the music only when it is clear.
// The profile manager keeps it; these are the screens' short way to it.

void SetMenuMusicFlag(bool on);
bool GetMenuMusicFlag();
