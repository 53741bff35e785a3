#pragma once
// The music and voice-overs of the sample data folder: short, quiet Ogg Vorbis chimes.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace SampleData {

// Writes samples (interleaved, 16 bits) at rate as an Ogg Vorbis file at target; false when it cannot.
bool WriteOgg(const std::filesystem::path& target, const std::vector<std::int16_t>& samples, unsigned rate,
    unsigned channels = 1);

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
    "items found",
    "ss_loose",
    "UP_decorbought",
    "HO_scene_open",
    "quest_complete",
    "Puzz_4fire", "Puzz_4water", "Puzz_4earth", "Puzz_4air", "Puzz_4mix", "newcharact", "Puzz_hexcorr", "Puzz_hexwrong",
    "Puzz_lock_select",
    "Puzz_lock_move",
    "Puzz_lock_match3",
    "Puzz_lock_match4plus",
    "Puzz_lock_spring",
    "Puzz_painting",
    "Puzz_tangramcor",
    "Puzz_tangramwrong",
    "Puzz_triviacorrect",
    "Puzz_corner", "Puzz_fisland", "Puzz_fislandcrack", "Puzz_fislandtreas",
    "Puzz_pop",
    "Puzz_boxdrop",
    "Puzz_sudoku",
    "Puzz_wire",
    "Puzz_wire_dispencer",
    "Puzz_card_tone",
    "Puzz_keyboard",
    "M_new sale",
    "Puzz_reward",
    "Puzz_skip", "MG_puzzlewin", "MG_puzzlereset",
    "menu_sign",
    "design_opened", "design_closed", "UP_applied", "II_padlock", "upgrade_unlocked",
    "Q_questboardop", "Q_questboardcl", "Q_questcompl", "congrat_1",
    "Puzz_2match",
    "Puzz_space", "Puzz_space_hit",
    "Puzz_train_ongo",
    "Puzz_train_crash",
    "steamtrain",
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
// The Power and Rune Matching minigames' sounds, "audio/<name>.ogg": a short chime each. False when a
// file cannot be written.
bool WriteSamplePowerRuneSounds(const std::filesystem::path& output);
// The bonus screen's sounds: the 13 soundtracks "audio/soundtracks/<title>.ogg" (a second and a half of
// a chime each, one key per title; the ones the menu, intro and park already wrote are kept) and the
// pop-up sounds "newtrophy", "newachievement" and "popup". False when a file cannot be written.
bool WriteSampleBonusAudio(const std::filesystem::path& output);

} // namespace SampleData
