#pragma once
// The park map's travellers in the sample data: the three waypoint graphs of the game database (the
// walking character's, the tour train's track and the screensaver preview walker's) and the walking
// character's video clips, one small Ogg Theora file per camera and clip with the colour above and the
// alpha below in each frame.

#include <filesystem>
#include <string>
#include <vector>

struct GameDatabase;

namespace SampleData {

// Appends graphs 0, 1 and 2 to the database.
void AddSampleWaypointGraphs(GameDatabase& db);

// The clips written for every camera 1 to 8: the character's own and those the sample lines name.
const std::vector<std::string>& WalkerClipNames();
// The file of a clip at a camera, relative to the data folder (the walking character's pattern).
std::string WalkerClipFile(int camera, const std::string& clip);

// Writes "Images/Videos/Theodore/cam{1..8}/..." under folder; false when a file cannot be written.
bool WriteSampleWalkerClips(const std::filesystem::path& folder);

} // namespace SampleData
