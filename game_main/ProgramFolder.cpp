/*
 * Finds the running program's path and folder, and limits the length of a frame.
 */
#include "game_main/ProgramFolder.h"

#include <system_error>

namespace {
constexpr float kMaxFrameTime = 0.2f;
}

std::string ProgramFolderOf(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\");
    if (separator == std::string::npos)
        return std::string();
    // The separator is kept, so a file name can be appended directly: "/opt/game/run" gives
    // "/opt/game/".
    return path.substr(0, separator + 1);
}

std::string RunningProgramPath(const std::string& fallback)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty())
        return fallback;
    return self.string();
}

float ClampFrameTime(float seconds) { return seconds > kMaxFrameTime ? kMaxFrameTime : seconds; }
