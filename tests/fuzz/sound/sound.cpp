// Ogg sounds through the sound manager: a sound effect loaded whole into a buffer (and played silently)
// and the same file opened as a music stream.

#include "core3/GameSound.h"
#include "tests/fuzz/FuzzQuietLog.h"
#include "tests/fuzz/FuzzTempFile.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Err.hpp>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::QuietLog();
    static const Fuzz::TempFile file("fuzz.ogg");
    static const bool quiet = (sf::err().rdbuf(nullptr), true);
    (void)quiet;
    // Keeps the audio module's device open between inputs instead of opening it again for each.
    static const sf::SoundBuffer keepDeviceOpen;
    if (!file.Write(data, size))
        std::abort();
    Core::CGameSound sound(true);
    sound.SetFolder(file.Folder().string());
    sound.SetSoundVolume(0.0f);
    sound.PreloadMusic("fuzz");
    sound.GetMusicDuration("fuzz");
    const std::string key = sound.PlaySound("fuzz", false);
    sound.StopSound(key);
    return 0;
}
