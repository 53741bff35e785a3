#pragma once
// The main-menu music of the sample data folder: a short, quiet Ogg Vorbis tune.

#include <filesystem>

namespace SampleData {

// The path of the music inside the data folder (the sound manager reads from "audio/").
inline constexpr const char* kMenuMusicPath = "audio/soundtracks/Emotional Moment - main menu.ogg";

// Writes output/kMenuMusicPath: two seconds of a soft two-note chime, mono, 22050 Hz. False when the
// folder or the file cannot be written.
bool WriteSampleMenuMusic(const std::filesystem::path& output);

} // namespace SampleData
