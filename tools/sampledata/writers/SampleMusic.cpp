/*
 * Synthesises short decaying sine chimes and stores them as audio files under an output folder.
 * The public writers, WriteOgg aside, mostly supply names, notes and lengths; WriteChime makes the
 * folder and the samples, and WriteOgg encodes them. A failure ends the writer at once with false,
 * and the files written before it stay on disk. Nothing is shared in memory, but some writers
 * target the same path, and there the later one replaces the file, except for the bonus
 * soundtracks, which are written only where none exists.
 */
#include "tools/sampledata/writers/SampleMusic.h"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <system_error>
#include <vector>

namespace SampleData {

namespace {

    constexpr unsigned kRate = 22050;

    // One soft note after the other, each noteSeconds long, mono at kRate, written as Ogg Vorbis.
    bool WriteChime(const std::filesystem::path& target, const std::vector<double>& notes, double noteSeconds)
    {
        std::error_code code;
        // A folder that is already there leaves code clear, so repeated runs pass this check.
        std::filesystem::create_directories(target.parent_path(), code);
        if (code)
            return false;

        // The fraction is dropped: 0.25 seconds gives 5512 samples, not 5512.5. With no notes the
        // buffer is empty and the loop below never divides by perNote.
        const std::size_t perNote = std::size_t(kRate * noteSeconds);
        std::vector<std::int16_t> samples(perNote * notes.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double t = double(i) / kRate;
            const double note = notes[i / perNote];
            // Seconds since the current note began, while t runs on through the whole file; the
            // envelope therefore restarts with each note and the sine does not.
            const double phase = double(i % perNote) / kRate;
            // The second factor fades the note in from silence over its first 0.02 seconds (441
            // samples), which avoids a click; the first lets it die away, to about 5% after one
            // second.
            const double envelope = std::exp(-3.0 * phase) * std::min(1.0, phase * 50.0);
            // The envelope never exceeds 1, so samples stay within 6000 either way and fit 16
            // bits.
            samples[i] = sf::Int16(6000.0 * envelope * std::sin(2.0 * std::numbers::pi * note * t));
        }
        return WriteOgg(target, samples, kRate);
    }

} // namespace

bool WriteOgg(const std::filesystem::path& target, const std::vector<std::int16_t>& samples, unsigned rate,
    unsigned channels)
{
    sf::OutputSoundFile file;
    // SFML picks the encoder from the file extension, so target must end in ".ogg". The folder
    // must exist by now; WriteChime creates it before calling.
    if (!file.openFromFile(target.string(), rate, channels))
        return false;
    // The count is of single samples over all channels, not of frames.
    file.write(samples.data(), samples.size());
    return true;
}

std::filesystem::path IntroVoiceoverPath(int line)
{
    return std::filesystem::path("audio/voiceovers") / ("Shot" + std::to_string(line) + ".ogg");
}

bool WriteSampleMenuMusic(const std::filesystem::path& output)
{
    return WriteChime(output / kMenuMusicPath, { 523.25, 659.25 }, 1.0); // C5, then E5
}

bool WriteSampleIntroAudio(const std::filesystem::path& output)
{
    if (!WriteChime(output / kIntroMusicPath, { 392.00, 329.63, 261.63 }, 1.0)) // G4, E4, C4
        return false;
    for (int line = 1; line <= kIntroVoiceoverCount; ++line) {
        // Each line its own pitch, a semitone apart from A3 upwards.
        const double pitch = 220.0 * std::pow(2.0, line / 12.0);
        if (!WriteChime(output / IntroVoiceoverPath(line), { pitch }, 1.0 / 3.0))
            return false;
    }
    return true;
}

bool WriteSampleSoundEffects(const std::filesystem::path& output)
{
    double pitch = 523.25; // C5, then a semitone higher for each further effect
    for (const char* name : kSoundEffects) {
        if (!WriteChime(output / "audio" / (std::string(name) + ".ogg"), { pitch, pitch * 1.5 }, 0.15))
            return false;
        pitch *= 1.0594631;
    }
    return true;
}

bool WriteSampleBonusAudio(const std::filesystem::path& output)
{
    static const char* const titles[] = { "Waltz of the Sugar Plum Turtles", "Bubbles in the Belfry",
        "Lobsters Lament", "The Night Before the Jellyfish Revolt", "Carol of the Coral", "Ode to Sandy Grotto",
        "River Rock Walk", "Poseidons Theme", "Mermaids Melody", "Emotional Moment", "Glowing with Hope",
        "Reflection", "Secrets of Life" };
    double root = 261.63; // C4, then a whole tone higher per title
    for (const char* title : titles) {
        const std::filesystem::path path = output / "audio" / "soundtracks" / (std::string(title) + ".ogg");
        std::error_code error;
        // "Emotional Moment" and "Poseidons Theme" are also the intro's and the park's music.
        // Those writers overwrite without looking, so their chimes win whichever runs first. If
        // the lookup itself fails, exists gives false and the title is written.
        if (!std::filesystem::exists(path, error) && !WriteChime(path, { root, root * 1.25, root * 1.5 }, 0.5))
            return false;
        // The root moves on even when a title was skipped, so a title's key depends only on its
        // place in the list.
        root *= 1.122462;
    }
    return WriteChime(output / "audio" / "newtrophy.ogg", { 783.99, 1046.5 }, 0.2)
        && WriteChime(output / "audio" / "newachievement.ogg", { 659.25, 880.0 }, 0.2)
        && WriteChime(output / "audio" / "popup.ogg", { 987.77 }, 0.1);
}

bool WriteSampleEffectSounds(const std::filesystem::path& output)
{
    std::vector<std::string> names = { "HO_hint", "HO_Bonus", "bonus_goal_creak", "beep", "SS_start",
        "puzzle_token_sound", "Puzz_card", "gemnastic", "interactive_step" };
    names.insert(names.end(), { "Newtutorial", "55_Journal pages turned" });
    // These come after eleven other names, so mult1 sounds at about 835 Hz and each higher
    // multiplier 6% above the one before.
    for (int multiplier = 1; multiplier <= 13; ++multiplier)
        names.push_back("mult" + std::to_string(multiplier));
    double pitch = 440.0;
    for (const std::string& name : names) {
        if (!WriteChime(output / "audio" / (name + ".ogg"), { pitch }, 0.25))
            return false;
        pitch *= 1.06;
    }
    return true;
}

bool WriteSampleFindSounds(const std::filesystem::path& output)
{
    const std::pair<const char*, std::vector<double>> sounds[] = {
        { "HO_item", { 880.0, 1174.66 } }, // A5, D6
        { "Puzz_diamond", { 1318.51, 1567.98, 2093.0 } }, // E6, G6, C7
        { "item_take", { 587.33 } }, // D5
        { "item_put", { 440.0 } }, // A4
        { "Rainbowfishhit", { 698.46, 880.0, 1046.5 } }, // F5, A5, C6
    };
    // The length is per note, so the three notes of "Puzz_diamond" last 0.36 seconds and the
    // single one of "item_take" 0.12.
    for (const auto& [name, notes] : sounds)
        if (!WriteChime(output / "audio" / (std::string(name) + ".ogg"), notes, 0.12))
            return false;
    return true;
}

bool WriteSamplePowerRuneSounds(const std::filesystem::path& output)
{
    // "Puzz_boxdrop", "Puzz_hexwrong" and "Puzz_hexcorr" are in kSoundEffects too, so the last of
    // the two writers to run decides how they sound. Four equal notes make "Puzz_powergen" swell
    // four times in 0.6 seconds, since each restarts the envelope.
    const std::pair<const char*, std::vector<double>> sounds[] = {
        { "Puzz_poweron", { 392.0, 523.25 } }, // G4, C5
        { "Puzz_powergen", { 110.0, 110.0, 110.0, 110.0 } }, // a low hum, looped while the power runs
        { "Puzz_power_fan", { 220.0, 233.08 } }, // looped
        { "Puzz_power_bubble", { 987.77, 1174.66 } }, // looped
        { "Puzz_power_propeller", { 164.81, 174.61 } }, // looped
        { "Puzz_train", { 659.25 } }, // an item turns
        { "Puzz_boxdrop", { 293.66 } },
        { "Puzz_hexwrong", { 311.13, 233.08 } },
        { "Puzz_hexcorr", { 783.99, 1046.5 } },
    };
    for (const auto& [name, notes] : sounds)
        if (!WriteChime(output / "audio" / (std::string(name) + ".ogg"), notes, 0.15))
            return false;
    return true;
}

bool WriteSampleParkAudio(const std::filesystem::path& output)
{
    return WriteChime(output / kParkMusicPath, { 261.63, 329.63, 392.00 }, 1.0) // C4, E4, G4
        && WriteChime(output / kLevelUnlockedPath, { 783.99, 1046.50 }, 0.25); // G5, C6
}

} // namespace SampleData
