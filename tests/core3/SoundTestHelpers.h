#pragma once
// A temporary sound folder with tiny Ogg Vorbis files made on the spot, and a fixture that points the
// global sound manager at it and leaves the manager clean afterwards.

#include "core3/GameSound.h"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace SoundTest {

constexpr unsigned kSampleRate = 22050;

// Writes a mono sine tone of the given length as Ogg Vorbis; false when the file cannot be written.
inline bool WriteOgg(const std::filesystem::path& path, float seconds)
{
    std::filesystem::create_directories(path.parent_path());
    sf::OutputSoundFile file;
    if (!file.openFromFile(path.string(), kSampleRate, 1))
        return false;
    const auto count = static_cast<std::size_t>(seconds * kSampleRate);
    std::vector<sf::Int16> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<sf::Int16>(8000.0 * std::sin(2.0 * 3.14159265 * 440.0 * i / kSampleRate));
    file.write(samples.data(), samples.size());
    return true;
}

// Polls until the condition holds or the time runs out; the audio device plays in real time.
inline bool WaitFor(const std::function<bool()>& condition, double maxSeconds = 5.0)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class SoundFolderTest : public ::testing::Test {
protected:
    // The tests need an output device that exists everywhere: OpenAL's null output. Set before the
    // sound manager and the audio module first open OpenAL, unless the environment already chose.
    static void SetUpTestSuite() { ::setenv("ALSOFT_DRIVERS", "null", 0); }

    void SetUp() override
    {
        root = std::filesystem::temp_directory_path()
            / ("md3-sound-" + std::to_string(::getpid()) + "-" + std::to_string(++s_counter));
        audio = root / "audio";
        std::filesystem::create_directories(audio);
        Core::CGameSound& sound = Core::CGameSound::Instance();
        ASSERT_TRUE(sound.IsDeviceAvailable())
            << "the tests run on OpenAL's null output (ALSOFT_DRIVERS=null)";
        sound.SetFolder(audio.string());
        for (int kind = 0; kind <= 3; ++kind)
            sound.SetStreamsVolume(100.0f, kind);
        sound.SetSoundVolume(100.0f);
    }

    void TearDown() override
    {
        Core::CGameSound& sound = Core::CGameSound::Instance();
        sound.ReleaseAll();
        for (int kind = 0; kind <= 3; ++kind)
            sound.PauseKind(kind, false, false);
        sound.SetPaused(false);
        sound.SetDisabled(false);
        sound.SetReportPlays(false);
        sound.SetFolder("");
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // A sound file under the audio folder, named like the sound ("btnDown", "soundtracks/Reflection").
    void Make(const std::string& name, float seconds)
    {
        ASSERT_TRUE(WriteOgg(audio / (name + ".ogg"), seconds));
    }

    std::filesystem::path root;
    std::filesystem::path audio;

private:
    static inline int s_counter = 0;
};

} // namespace SoundTest
