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
    { "Story3_Jasper1", "Have you heard? Abraham lost his lamp." },
    { "Story3_Abraham1", "The library is dark. I cannot find my lamp." },
    { "Story2_Theo1", "The way is opening. Now the park is yours to explore!" },
    { "Story4_Leona1", "Two places searched already! Theo, the rubble further on needs you." },
    { "Story5_Theo1", "Gloves! With these I can clear any rubble." },
    { "Story6_Leona1", "Three places searched, and Theo has his gloves." },
    { "Story6b_Abraham1", "Well done! The park is waking up." },
    { "Story7_Nana1", "Ten places searched! The visitors are coming back." },
    { "Story8_Paps1", "The castle has its first towers!" },
    { "Story9_Jasper1", "The castle walls stand tall again." },
    { "Story10_Leona1", "Only the castle's crown is missing now." },
    { "Story11_Leona1", "Marrowdeep shines again. Thank you!" },
    { "Story13_Debra1", "So you found the old garden." },
    { "Story14_Darby1", "This corner of the park has been closed for years." },
    { "Story15_Jasper1", "The train still runs, if somebody drives it." },
    { "Story16_Nana1", "The lake! I had forgotten how blue it is." },
};

// False when a folder or a file cannot be written.
bool WriteSampleVoiceovers(const std::filesystem::path& output);

} // namespace SampleData
