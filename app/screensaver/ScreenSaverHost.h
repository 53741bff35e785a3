#pragma once
// The screensaver run: the application started in a window, one frame after the other, until a stop
// signal, the window's destruction or (in a window of our own) the user's input, then the orderly
// shutdown, which saves "Setting".

#include <cstdint>
#include <filesystem>

class Application;

// The message printed instead of starting when the game (or another screensaver) runs.
inline constexpr const char* kGameRunningMessage
    = "Marrowdeep 3 is currently running. Turn off the game in order to preview the screensaver.";

// Longest frame time handed to the application, in seconds.
inline constexpr float kMaxFrameSeconds = 0.2f;

// A frame time as the application receives it: at most kMaxFrameSeconds.
float ClampFrameTime(float seconds);

// Runs the application in window (0: a full-screen window of its own) with dataFolder as the folder
// of the program and its data. Returns the process's exit code.
int RunScreenSaver(Application& application, std::uint32_t window, const std::filesystem::path& dataFolder);
