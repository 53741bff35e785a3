#pragma once
// The voice-overs of the sample story dialogues, "audio/Voiceovers/<name>.ogg": spoken by espeak-ng when
// it is installed (found on the PATH when the sample data is written), otherwise a short tone per line.

#include <filesystem>

namespace SampleData {

// The voiced lines: the voice-over name (the part of the line's text key after the dot, see
// sampledata/story.py) and the words spoken.
struct SampleVoiceover {
    const char* name;
    const char* words;
};
inline constexpr SampleVoiceover kSampleVoiceovers[] = {
    { "Story1_Leona1", "Welcome to Marrowdeep! The old park has seen better days." },
    { "Story1_Theo1", "I am Theodore. Together we will make it shine again." },
    { "Story12_Nana1", "Oh, a visitor! Paps, come and look." },
    { "Story3_Abraham1", "The library is dark. I cannot find my lamp." },
};

// False when a folder or a file cannot be written.
bool WriteSampleVoiceovers(const std::filesystem::path& output);

} // namespace SampleData
