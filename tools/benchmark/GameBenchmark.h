#pragma once
// What the frame benchmarks of the game's own screens share: the sample data folder made current with its
// texts and key frames, the game's device window, the game's frame, and the timed run with its result line.

#include "tools/benchmark/BenchmarkScene.h"

#include <functional>
#include <string>

namespace GameBenchmark {

// Reads the command line, makes the sample data folder current and loads its texts and key frames. An
// exit code when the program is to end (usage, a bad option, no folder), else -1.
int Start(
    const std::string& program, const char* gameFolder, int argc, char** argv, Benchmark::Options& options);

// Opens the game's device window with the game's device options; false, with a message, when it could not
// be made (no display).
bool OpenWindow(const std::string& program, const std::string& title);

// Ten frames that load the pictures, then the timed frames, each a game frame at 60 frames per second
// of game time after beforeFrame; prints "engine: <what> in a W x H window, F frames in S s: ..." and
// closes the screens.
void Measure(const Benchmark::Options& options, const std::string& what,
    const std::function<void()>& beforeFrame = {});

// Closes the device window.
void Finish();

} // namespace GameBenchmark
