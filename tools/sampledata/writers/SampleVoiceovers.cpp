#include "tools/sampledata/writers/SampleVoiceovers.h"

#include "tools/sampledata/writers/SampleMusic.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace SampleData {

namespace {

    constexpr unsigned kVoiceRate = 22050;

    // A dialogue steps on by itself when a line's voice-over ends, and shows a line without one for 4 s:
    // a voice-over lasts at least that long, and a long line a second more for every fifteen letters, so
    // that its words can be read before the next line comes.
    std::size_t ReadingSamples(const std::string& words, unsigned rate, unsigned channels)
    {
        const double seconds = std::max(4.0, 1.0 + double(words.size()) / 15.0);
        return static_cast<std::size_t>(seconds * rate) * channels;
    }

    // espeak-ng's words as a WAVE file, run without a shell; false when it is not installed or fails.
    bool Speak(const std::string& words, const std::filesystem::path& wave)
    {
        const std::string program = "espeak-ng";
        const std::string waveArgument = wave.string();
        std::vector<char*> argv { const_cast<char*>(program.c_str()), const_cast<char*>("-w"),
            const_cast<char*>(waveArgument.c_str()), const_cast<char*>("--"), const_cast<char*>(words.c_str()),
            nullptr };
        pid_t child = 0;
        if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
            return false;
        int status = 0;
        if (waitpid(child, &status, 0) != child)
            return false;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    bool WriteSpoken(const std::filesystem::path& target, const std::string& words)
    {
        const std::filesystem::path wave = target.string() + ".wav";
        if (!Speak(words, wave))
            return false;
        sf::InputSoundFile input;
        std::vector<std::int16_t> samples;
        if (input.openFromFile(wave.string())) {
            samples.resize(static_cast<std::size_t>(input.getSampleCount()));
            samples.resize(static_cast<std::size_t>(input.read(samples.data(), samples.size())));
        }
        std::error_code ignored;
        const unsigned rate = input.getSampleRate();
        const unsigned channels = input.getChannelCount();
        std::filesystem::remove(wave, ignored);
        if (samples.empty() || rate == 0 || channels == 0)
            return false;
        samples.resize(std::max(samples.size(), ReadingSamples(words, rate, channels))); // silence after the words
        return WriteOgg(target, samples, rate, channels);
    }

    // Half a second of a soft falling two-note tone, its pitch set by the line's place in the list, then
    // silence for the rest of the line's reading time.
    bool WriteTone(const std::filesystem::path& target, int line, const std::string& words)
    {
        const double pitch = 330.0 * std::pow(2.0, line / 6.0);
        const std::size_t tone = kVoiceRate / 2;
        std::vector<std::int16_t> samples(ReadingSamples(words, kVoiceRate, 1));
        for (std::size_t i = 0; i < tone; ++i) {
            const double t = double(i) / kVoiceRate;
            const double note = i < tone / 2 ? pitch : pitch * 0.75;
            const double envelope = std::min(1.0, t * 40.0) * std::exp(-4.0 * t);
            samples[i] = sf::Int16(5000.0 * envelope * std::sin(2.0 * std::numbers::pi * note * t));
        }
        return WriteOgg(target, samples, kVoiceRate);
    }

} // namespace

bool WriteSampleVoiceovers(const std::filesystem::path& output)
{
    const std::filesystem::path folder = output / "audio" / "Voiceovers";
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    if (code)
        return false;
    int line = 0;
    for (const SampleVoiceover& voice : kSampleVoiceovers) {
        const std::filesystem::path target = folder / (std::string(voice.name) + ".ogg");
        if (!WriteSpoken(target, voice.words) && !WriteTone(target, line, voice.words))
            return false;
        ++line;
    }
    return true;
}

} // namespace SampleData
