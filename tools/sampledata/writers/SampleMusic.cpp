#include "tools/sampledata/writers/SampleMusic.h"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <cmath>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

namespace SampleData {

namespace {

    constexpr unsigned kRate = 22050;

    // One soft note after the other, each noteSeconds long, mono at kRate, written as Ogg Vorbis.
    bool WriteChime(const std::filesystem::path& target, const std::vector<double>& notes, double noteSeconds)
    {
        std::error_code code;
        std::filesystem::create_directories(target.parent_path(), code);
        if (code)
            return false;

        const std::size_t perNote = std::size_t(kRate * noteSeconds);
        std::vector<sf::Int16> samples(perNote * notes.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double t = double(i) / kRate;
            const double note = notes[i / perNote];
            const double phase = double(i % perNote) / kRate;
            const double envelope = std::exp(-3.0 * phase) * std::min(1.0, phase * 50.0);
            samples[i] = sf::Int16(6000.0 * envelope * std::sin(2.0 * std::numbers::pi * note * t));
        }
        sf::OutputSoundFile file;
        if (!file.openFromFile(target.string(), kRate, 1))
            return false;
        file.write(samples.data(), samples.size());
        return true;
    }

} // namespace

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

bool WriteSampleParkAudio(const std::filesystem::path& output)
{
    return WriteChime(output / kParkMusicPath, { 261.63, 329.63, 392.00 }, 1.0) // C4, E4, G4
        && WriteChime(output / kLevelUnlockedPath, { 783.99, 1046.50 }, 0.25); // G5, C6
}

} // namespace SampleData
