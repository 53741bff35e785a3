#pragma once
// The game program's own parts of start-up: its device descriptor, its log file and what it writes
// into "Setting" at every start.

#include <filesystem>
#include <string>

namespace Core {
struct CDeviceSettings;
}

// The start-up descriptor of the game program: its own top-level window titled "Marrowdeep 3", the
// design size 1680 x 1050, the 4:3 shape 1024 x 768, the wide area 1680 x 1050, the narrow area
// 1400 x 1050, and content views sized on the wide area.
Core::CDeviceSettings GameDeviceSettings();

// Makes "game.log" in dataFolder the log from now on, emptied; where dataFolder cannot be written, the
// "game.log" in saveFolder (a UTF-8 folder path ending in "/", or empty for the current directory).
// Returns the file's path.
std::filesystem::path OpenGameLog(const std::filesystem::path& dataFolder, const std::string& saveFolder);

// Stores programFolder (UTF-8; anything that is not valid UTF-8 becomes a replacement character) as the
// game folder of the profile collection and the screensaver volume 40, then saves "Setting".
void StoreProgramFolder(const std::string& programFolder);
