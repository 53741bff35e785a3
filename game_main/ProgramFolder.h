#pragma once
// Where the game program lies: its folder is its data folder, and the folder it stores in "Setting" so
// that the screensaver finds the game's data.

#include <filesystem>
#include <string>

// Everything of path up to and including its last separator ("/" or "\", whichever stands later);
// empty when path holds neither.
std::string ProgramFolderOf(const std::string& path);

// The full path of the running program (/proc/self/exe), or fallback when the system does not tell.
std::string RunningProgramPath(const std::string& fallback);

// The frame time passed to the application: a frame never advances the game by more than 0.2 s.
float ClampFrameTime(float seconds);
