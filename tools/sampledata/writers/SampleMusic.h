#pragma once
// The music and voice-overs of the sample data folder: short, quiet Ogg Vorbis chimes.

#include <filesystem>

namespace SampleData {

// The paths inside the data folder (the sound manager reads from "audio/").
inline constexpr const char* kMenuMusicPath = "audio/soundtracks/Emotional Moment - main menu.ogg";
inline constexpr const char* kIntroMusicPath = "audio/soundtracks/Emotional Moment.ogg";
// The intro's lines are "voiceovers/Shot1" to "voiceovers/Shot26".
inline constexpr int kIntroVoiceoverCount = 26;

// "audio/voiceovers/Shot<line>.ogg".
std::filesystem::path IntroVoiceoverPath(int line);

// Writes output/kMenuMusicPath: two seconds of a soft two-note chime, mono, 22050 Hz. False when the
// folder or the file cannot be written.
bool WriteSampleMenuMusic(const std::filesystem::path& output);

// Writes the intro's music (output/kIntroMusicPath: three seconds of a slow three-note chime) and its
// voice-overs (a third of a second each, one pitch per line). False when a folder or file cannot be
// written.
bool WriteSampleIntroAudio(const std::filesystem::path& output);

// The short sound effects of the game screens, each "audio/<name>.ogg": a quick chime per name.
inline constexpr const char* kSoundEffects[] = {
    "ss_win",
    "ss_loose",
    "UP_decorbought",
    "HO_scene_open",
    "quest_complete",
    "dialog",
};
bool WriteSampleSoundEffects(const std::filesystem::path& output);
// Writes the sounds of finding things in hidden-object scenes under output/"audio/": "HO_item" (an item
// ticked off its card), "Puzz_diamond" (a coin, token or gem flies off), "item_take" and "item_put" (a
// clutter item picked up and put down) and "Rainbowfishhit" (the rainbow fish clicked), each a short
// chime. False when a file cannot be written.
bool WriteSampleFindSounds(const std::filesystem::path& output);
// The park map's music (output/kParkMusicPath: three seconds of a rising chime) and the sound of a newly
// opened scene (output/kLevelUnlockedPath). False when a folder or file cannot be written.
inline constexpr const char* kParkMusicPath = "audio/soundtracks/Poseidons Theme.ogg";
inline constexpr const char* kLevelUnlockedPath = "audio/level_unlocked.ogg";
bool WriteSampleParkAudio(const std::filesystem::path& output);
// Writes the short sounds of the hidden-object strategies, "audio/<name>.ogg" for each name: a quarter
// second of one soft note, a pitch of its own per name. False when a file cannot be written.
bool WriteSampleEffectSounds(const std::filesystem::path& output);

} // namespace SampleData
