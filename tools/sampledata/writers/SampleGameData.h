#pragma once
// The sample game database "gamedata.bin": a few records of each kind the start-up and the menus read,
// written through the database's own record writer.

#include <filesystem>

struct GameDatabase;

namespace SampleData {

// The sample content (deterministic).
GameDatabase MakeSampleGameDatabase();

// Writes folder / "gamedata.bin"; false when the file cannot be written.
bool WriteSampleGameData(const std::filesystem::path& folder);

} // namespace SampleData
