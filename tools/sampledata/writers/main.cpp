// md3_sample_writers OUTPUT_FOLDER --font-family FOLDER [--font PATH ...]
//
// Writes the binary files of the sample data folder through the engine's own writers: the game database
// "gamedata.bin", the key-frame store "AnimFramesData.bin", the main-menu and intro music, the intro's
// voice-overs and the bitmap fonts named with --font (rasterised from the DejaVu faces in the font family
// folder). Run by the sample_data target after the Python part of the tool.

#include "core3/Xml/SafePath.h"
#include "tools/sampledata/writers/FontRasteriser.h"
#include "tools/sampledata/writers/SampleGameData.h"
#include "tools/sampledata/writers/SampleExtrasKeyFrames.h"
#include "tools/sampledata/writers/SampleKeyFrames.h"
#include "tools/sampledata/writers/SampleMusic.h"
#include "tools/sampledata/writers/SampleVoiceovers.h"
#include "tools/sampledata/writers/SampleStrategyData.h"
#include "tools/sampledata/writers/SampleParkKeyFrames.h"
#include "tools/sampledata/writers/SampleParkWalkers.h"
#include "tools/sampledata/writers/SampleParkUpgrades.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Handed to RequestFromName together with each font name given on the command line.
constexpr int kDefaultFontHeight = 32;

// Returns the exit status 1, so main can report a problem and stop in a single return statement.
// The text goes to stderr, apart from the closing summary on stdout.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "md3_sample_writers: %s\n", message.c_str());
    return 1;
}

} // namespace

// The steps run in a fixed order and the first failure ends the program with status 1. Nothing is
// rolled back here: what earlier steps wrote stays in the output folder.
int main(int argc, char** argv)
{
    std::filesystem::path output;
    std::filesystem::path family;
    std::vector<std::string> fonts;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option counts only when a value follows it. With "out --font" the last index has no
        // successor, so the test fails, the argument starts with "--" and the usage message ends
        // the run.
        if ((arg == "--font" || arg == "--font-family") && i + 1 < argc) {
            // The ++i consumes the value, so the loop doesn't read it again as an argument. Each
            // --font adds an entry, repeats included, while a later --font-family replaces an
            // earlier one.
            if (arg == "--font")
                fonts.emplace_back(argv[++i]);
            else
                family = argv[++i];
        } else if (output.empty() && !arg.starts_with("--")) {
            // Only one folder is accepted: once output is set, a second plain argument falls
            // through to the usage message.
            output = arg;
        } else {
            return Fail("usage: md3_sample_writers OUTPUT_FOLDER --font-family FOLDER [--font PATH ...]");
        }
    }
    // The font family folder is required only when at least one --font was given.
    if (output.empty() || (!fonts.empty() && family.empty()))
        return Fail("usage: md3_sample_writers OUTPUT_FOLDER --font-family FOLDER [--font PATH ...]");

    std::error_code code;
    // With the error_code overload a failure arrives in code instead of as an exception. The
    // return value is no guide, as it is false for a folder that already exists.
    std::filesystem::create_directories(output, code);
    if (code)
        return Fail("cannot create \"" + output.string() + "\": " + code.message());
    if (!SampleData::WriteSampleGameData(output))
        return Fail("cannot write \"" + (output / "gamedata.bin").string() + "\"");
    // Park animations come first and the extras are moved in behind them, because the key-frame
    // store is written by one call that takes the whole list.
    std::vector<Core::CKeyFrameAnimation> moreKeyFrames = SampleData::SampleParkKeyFrames();
    for (Core::CKeyFrameAnimation& animation : SampleData::SampleExtrasKeyFrames())
        moreKeyFrames.push_back(std::move(animation));
    if (!SampleData::WriteSampleKeyFrames(output, moreKeyFrames))
        return Fail("cannot write \"" + (output / "AnimFramesData.bin").string() + "\"");
    if (!SampleData::WriteSampleInteractiveVideo(output))
        return Fail("cannot write \"" + (output / SampleData::kInteractiveVideoPath).string() + "\"");
    if (!SampleData::WriteSampleEffectSounds(output))
        return Fail("cannot write the hidden-object sounds under \"" + (output / "audio").string() + "\"");
    if (!SampleData::WriteSampleMenuMusic(output))
        return Fail("cannot write \"" + (output / SampleData::kMenuMusicPath).string() + "\"");
    if (!SampleData::WriteSampleIntroAudio(output))
        return Fail(
            "cannot write the intro's music and voice-overs under \"" + (output / "audio").string() + "\"");
    if (!SampleData::WriteSampleSoundEffects(output))
        return Fail("cannot write the sound effects under \"" + (output / "audio").string() + "\"");
    if (!SampleData::WriteSampleFindSounds(output))
        return Fail("cannot write the sounds of hidden-object finds under \"" + (output / "audio").string() + "\"");
    if (!SampleData::WriteSamplePowerRuneSounds(output))
        return Fail("cannot write the Power and Rune Matching sounds under \"" + (output / "audio").string() + "\"");
    if (!SampleData::WriteSampleParkAudio(output))
        return Fail("cannot write the park's music and sounds under \"" + (output / "audio").string() + "\"");
    if (!SampleData::WriteSampleBonusAudio(output))
        return Fail("cannot write the bonus screen's music and sounds under \"" + (output / "audio").string() + "\"");
    if (!SampleData::WriteSampleVoiceovers(output))
        return Fail("cannot write the dialogues' voice-overs under \"" + (output / "audio/Voiceovers").string() + "\"");
    if (!SampleData::WriteSampleParkUpgradeVideo(output))
        return Fail("cannot write \"" + (output / SampleData::kCarouselVideoPath).string() + "\"");
    if (!SampleData::WriteSampleWalkerClips(output))
        return Fail("cannot write the walking character's clips under \"" + (output / "Images/Videos").string() + "\"");
    for (const std::string& font : fonts) {
        // Tested before the name is used to build a request or write a font. Fonts earlier in the
        // list have already been processed when a later name is refused.
        if (!Core::Xml::IsSafeDataPath(font))
            return Fail("the font \"" + font + "\" is not a path inside the data folder");
        const SampleData::FontRequest request = SampleData::RequestFromName(font, kDefaultFontHeight);
        // Declared inside the loop, so each font starts with an empty message. WriteBitmapFont
        // supplies the failure text itself, unlike the writers above, whose messages are composed
        // here.
        std::string error;
        if (!SampleData::WriteBitmapFont(output, SampleData::TrueTypeFileFor(family, font), request, error))
            return Fail(error);
    }
    // Reached only after every step succeeded. The count is the number of --font options, so a
    // font named twice counts as two.
    std::printf(
        "writers: gamedata.bin, AnimFramesData.bin, the menu and intro audio and %zu fonts written to %s\n",
        fonts.size(), output.string().c_str());
    return 0;
}
