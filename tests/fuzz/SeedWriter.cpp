// Writes the seed corpora of the binary-reader harnesses with the project's own writers (and, for the
// pictures and sounds, the encoders the project reads with):
//
//   fuzz_seed_writer <tests/fuzz folder>
//
// Each seed goes to <folder>/<harness>/corpus/<name>. The seeds are small on purpose: the fuzzer
// mutates them, and a few bytes of each structure are enough to reach every branch of the readers.

#include "app/GameDatabase.h"
#include "app/ProfileCollection.h"
#include "app/profiles/SettingsFile.h"
#include "core3/BitmapFontFile.h"
#include "core3/DataStream.h"
#include "core3/KeyFrameStore.h"
#include "platform/theora/TheoraWriter.h"
#include "tests/support/PictureFormats.h"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_DXT_IMPLEMENTATION
#include <stb_dxt.h>

namespace {

std::filesystem::path g_root;

// Replaces an earlier seed of the same name, so the tool can be run again over an existing corpus.
// The harness name is also the folder name under g_root.
void Save(const std::string& harness, const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::filesystem::path folder = g_root / harness / "corpus";
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::printf("%s/%s: %zu bytes\n", harness.c_str(), name.c_str(), bytes.size());
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

PlayerProfile SampleProfile(const std::wstring& name)
{
    PlayerProfile profile;
    profile.name = name;
    profile.achievementEventCounters = { 1, 0, 3 };
    profile.shortLists[2] = { 1, 2 };
    profile.shownTutorials = { 4, 9 };
    // The second word is a character beyond U+FFFF, which takes four bytes in UTF-8 and a
    // surrogate pair in UTF-16, so the seed holds more than plain ASCII text.
    profile.wordLists[1] = { L"intro", L"\U0001F41F" };
    profile.keepAspect = true;
    profile.numberedStrings[3] = "three";
    return profile;
}

ProfileCollection SampleCollection()
{
    ProfileCollection collection;
    collection.gameFolder = L"/games/md3";
    collection.profiles[L"Ann"] = SampleProfile(L"Ann");
    collection.profiles[L"Bo"] = SampleProfile(L"Bo");
    // Matches one of the keys above, so the current player refers to a profile that exists.
    collection.currentPlayerName = L"Ann";
    collection.screensaverVolume = 51;
    return collection;
}

void WriteSettingsSeeds()
{
    // The settings writer takes a path and not a stream, so the bytes go through a temporary file
    // and are read back for Save.
    const std::filesystem::path temp = std::filesystem::temp_directory_path() / "md3_seed_Setting";
    std::filesystem::remove(temp);
    WriteSettingsFile(temp.wstring(), SampleCollection());
    Save("settings_file", "two_profiles", ReadFile(temp));
    // Removed between the two writes so that the second seed cannot pick up bytes of the first.
    std::filesystem::remove(temp);
    WriteSettingsFile(temp.wstring(), ProfileCollection {});
    Save("settings_file", "empty_collection", ReadFile(temp));
    std::filesystem::remove(temp);
}

// Saves two extremes: a database with a few entries in several of its lists, and a
// default-constructed one. Default elements are enough for the lists below, since a single entry
// already makes the reader go through an element's fields.
void WriteGameDatabaseSeeds()
{
    GameDatabase database;
    AD::AchievementData achievement;
    achievement.name = "firstFish";
    achievement.reward = 10;
    achievement.requirements.emplace_back();
    database.achievements[achievement.name] = achievement;
    database.sprintTimeLimits = { 60, 45 };
    database.castlePrices = { 100, 250, 400 };
    database.nodeGroups.emplace_back();
    database.waypointGraphs.emplace_back();
    database.quests.emplace_back();
    database.trophySteps.emplace_back();
    database.profiles = SampleCollection();
    auto out = Core::CMemoryOutputStream::Create();
    database.Serialize(out);
    Save("game_database", "small", out->Bytes());
    auto empty = Core::CMemoryOutputStream::Create();
    GameDatabase {}.Serialize(empty);
    Save("game_database", "empty", empty->Bytes());
}

// Waypoint graphs: a small loop with a dead end and lock properties, and one with a link to a missing
// point, an island and two points in one place.
void WriteWaypointSeeds()
{
    // Builds one waypoint; the position travels in the timing pair, x first and y second.
    // Neighbours are given by name, so they may refer to points declared later or not at all.
    auto point = [](std::string name, int x, int y, std::vector<std::string> neighbours,
                     std::vector<AD::WaypointAttribute> properties = {}) {
        AD::WaypointData p;
        p.name = std::move(name);
        p.timing.first = x;
        p.timing.second = y;
        p.names = std::move(neighbours);
        p.attributes = std::move(properties);
        return p;
    };
    // A, B, C and D form a square and E hangs off C as the dead end. Each connection is listed at
    // both ends: C names E and E names C.
    AD::WaypointGraphData loop;
    loop.name = "Walker";
    loop.waypoints = { point("A", 0, 0, { "B", "D" }), point("B", 100, 0, { "C", "A" }),
        point("C", 100, 100, { "D", "B", "E" }, { { "Area", "a1,a2" } }), point("D", 0, 100, { "A", "C" }),
        point("E", 150, 150, { "C" }, { { "LockedByObstacle", "3" }, { "Puzzle", "Sign" } }) };
    loop.links = { { "LockAngle", "A", "B" }, { "UnderLayer:Gate", "C", "D" } };
    auto out = Core::CMemoryOutputStream::Create();
    loop.Serialize(out);
    Save("waypoint_trips", "loop", out->Bytes());
    AD::WaypointGraphData bad;
    // "Ghost" is declared nowhere. P and Q share the position 0, 0, so the link between them has
    // length zero, and Island has no neighbours and a negative x.
    bad.waypoints = { point("P", 0, 0, { "Ghost", "Q" }), point("Q", 0, 0, { "P" }),
        point("Island", -50, 20, {}, { { "LockedByCastle", "Crest" } }) };
    auto badOut = Core::CMemoryOutputStream::Create();
    bad.Serialize(badOut);
    Save("waypoint_trips", "bad_links", badOut->Bytes());
}

void WriteAnimFramesSeeds()
{
    Core::CKeyFrameAnimation animation;
    animation.name = L"wave";
    // A reference into the animation's own container, so the keys pushed below land in the
    // animation that is saved. The name is set separately because the track stores it as well as
    // being filed under it.
    Core::CKeyFrameTrack& track = animation.tracks[L"fin"];
    track.name = L"fin";
    for (int i = 0; i < 3; ++i) {
        Core::CKeyFrameRecord key;
        // The three keys fall at 0, 0.5 and 1, with x moving through 0, 1 and 2.
        key.time = i * 0.5f;
        key.opacity = 1.0f;
        key.x = float(i);
        key.scaleX = key.scaleY = 1.0f;
        track.keys.push_back(key);
    }
    Core::CFrameAnimationData frames;
    frames.name = L"blink";
    frames.frames.resize(2);
    frames.frames[1].fields[0] = 7;
    Core::CMeshAnimationData mesh;
    mesh.name = L"ripple";
    for (int f = 0; f < 2; ++f) {
        Core::CMeshFrame frame;
        frame.time = f * 1.0f;
        // Three vertices in both frames, because the triangle added after the loop uses the
        // indices 0, 1 and 2. Fewer would leave it pointing past the end.
        frame.vertices.resize(3);
        frame.vertices[1].x = 4.0f;
        mesh.frames.push_back(frame);
    }
    mesh.triangles.push_back({ { 0, 1, 2 } });
    auto out = Core::CMemoryOutputStream::Create();
    Core::SaveAnimFramesData(*out, { animation }, { frames }, { mesh });
    Save("anim_frames", "one_of_each", out->Bytes());
}

void WriteFontSeeds()
{
    Core::BitmapFontRecord font;
    font.kerningListName = "font_kerning.bin";
    font.fontName = L"Sample";
    // Each glyph starts 12 after the one before and ends 10 after its own start: 'C' gets 24 and
    // 34.
    for (int c = 'A'; c <= 'D'; ++c)
        font.glyphs.push_back({ 16, c, (c - 'A') * 12, (c - 'A') * 12 + 10, 0, 0 });
    // A character code above 255, so the seed also has a code that does not fit one byte.
    font.glyphs.push_back({ 16, 0x263A, 0, 10, 1, 0 });
    font.kerningPairs.push_back({ 'A', -1, 'V' });
    font.letterSpacing = 1;
    font.lineSpacing = 18;
    font.autoKerning = true;
    auto out = Core::CMemoryOutputStream::Create();
    Core::WriteBitmapFont(*out, font);
    Save("bitmap_font", "font", out->Bytes());
    auto list = Core::CMemoryOutputStream::Create();
    // The kerning list is a format of its own with its own writer, yet it shares the font
    // harness's corpus, so that harness starts from both kinds of input.
    Core::WriteKerningList(*list, { { 'T', -2, 'o' }, { 'V', -1, 'a' } });
    Save("bitmap_font", "kerning_list", list->Bytes());
}

// Write callback for stb_image_write, which may deliver one picture in several chunks. It
// therefore appends to the vector passed as context, and the caller must clear that vector before
// the next picture.
void AppendBytes(void* context, void* data, int size)
{
    auto& bytes = *static_cast<std::vector<uint8_t>*>(context);
    bytes.insert(bytes.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

// Writes the lowest byte first whatever the machine's byte order: 124 becomes 7C 00 00 00.
void AppendLe32(std::vector<uint8_t>& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(uint8_t(value >> (8 * i)));
}

void WritePictureSeeds()
{
    // The height is deliberately no multiple of 4, so the block-compressed picture further down
    // has blocks that reach past the bottom edge.
    constexpr int w = 8, h = 6;
    std::vector<uint8_t> rgba(w * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(y * w + x) * 4];
            // With x up to 7 and y up to 5 the products peak at 210 and 200, so neither wraps in a
            // byte. Alpha alternates between 255 and 128 like a chessboard, giving both opaque and
            // half-transparent pixels.
            p[0] = uint8_t(x * 30);
            p[1] = uint8_t(y * 40);
            p[2] = 200;
            p[3] = uint8_t((x + y) % 2 ? 255 : 128);
        }
    std::vector<uint8_t> bytes;
    stbi_write_png_to_func(AppendBytes, &bytes, w, h, 4, rgba.data(), w * 4);
    Save("picture", "rgba.png", bytes);
    bytes.clear();
    // With one channel and a stride of w, the encoder takes the first 48 bytes of the buffer as
    // grey values. The picture is a jumble of channels, which is fine for a seed; only its
    // structure matters.
    stbi_write_png_to_func(AppendBytes, &bytes, w, h, 1, rgba.data(), w);
    Save("picture", "grey.png", bytes);
    bytes.clear();
    // Three channels from the four-channel buffer: the first 144 bytes are taken as packed RGB, so
    // the colours differ from those of the PNG. The final 80 is the JPEG quality.
    stbi_write_jpg_to_func(AppendBytes, &bytes, w, h, 3, rgba.data(), 80);
    Save("picture", "colour.jpg", bytes);
    bytes.clear();
    stbi_write_bmp_to_func(AppendBytes, &bytes, w, h, 4, rgba.data());
    Save("picture", "rgba.bmp", bytes);
    bytes.clear();
    stbi_write_tga_to_func(AppendBytes, &bytes, w, h, 4, rgba.data()); // run-length coded
    Save("picture", "rgba.tga", bytes);
    bytes.clear();
    // The HDR encoder takes floats, so the bytes are copied and scaled to the range 0 to 1; a 200
    // becomes about 0.78.
    std::vector<float> linear(rgba.begin(), rgba.end());
    for (float& v : linear)
        v /= 255.0f;
    stbi_write_hdr_to_func(AppendBytes, &bytes, w, h, 4, linear.data());
    Save("picture", "rgba.hdr", bytes);
    Save("picture", "colour.gif", TestPictures::EncodeGif(w, h, rgba.data()));
    Save("picture", "rgba.psd", TestPictures::EncodePsd(w, h, rgba.data()));
    Save("picture", "colour.ppm", TestPictures::EncodePpm(w, h, rgba.data()));
    Save("picture", "rgba.pic", TestPictures::EncodePic(w, h, rgba.data()));

    // "DDS " and its 124-byte header (size, flags, height, width, ...), then the DXT5 blocks.
    std::vector<uint8_t> dds = { 'D', 'D', 'S', ' ' };
    AppendLe32(dds, 124);
    AppendLe32(dds, 0x00081007);
    AppendLe32(dds, h);
    AppendLe32(dds, w);
    // Zero-fills the header fields not written so far and fixes the size at 128 bytes. The
    // assignments below index into this space, with 4 added to skip the magic, and the blocks are
    // appended right after it.
    dds.resize(4 + 124, 0);
    dds[4 + 72] = 32; // pixel format size
    dds[4 + 76] = 4; // FOURCC
    dds[4 + 80] = 'D';
    dds[4 + 81] = 'X';
    dds[4 + 82] = 'T';
    dds[4 + 83] = '5';
    // Rounds up to whole 4 x 4 blocks: 8 x 6 pixels need 2 x 2 blocks. At 16 bytes each they add
    // 64 bytes to the 128 before them.
    for (int by = 0; by < (h + 3) / 4; ++by)
        for (int bx = 0; bx < (w + 3) / 4; ++bx) {
            uint8_t block[64] = {};
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) {
                    // Clamps to the last column and row so that partial blocks repeat the edge. In
                    // the lower blocks y runs from 4 to 7 but the picture ends at 5, so rows 6 and
                    // 7 copy row 5 instead of reading past the buffer.
                    const int sx = std::min(bx * 4 + x, w - 1), sy = std::min(by * 4 + y, h - 1);
                    std::copy_n(&rgba[(sy * w + sx) * 4], 4, &block[(y * 4 + x) * 4]);
                }
            uint8_t out[16];
            // The 1 asks for the alpha half as well, which makes the result a 16-byte DXT5 block,
            // matching the code in the header.
            stb_compress_dxt_block(out, block, 1, STB_DXT_NORMAL);
            dds.insert(dds.end(), out, out + 16);
        }
    Save("picture", "blocks.dds", dds);
}

void WriteSoundSeeds()
{
    constexpr unsigned rate = 11025;
    const std::filesystem::path temp = std::filesystem::temp_directory_path() / "md3_seed_sound.ogg";
    {
        // The inner scope closes the sound file before it is read back. The encoder finishes the
        // stream on closing, so reading earlier could give a truncated seed.
        sf::OutputSoundFile file;
        // Without a writable temporary file this seed is skipped and the remaining writers still
        // run.
        if (!file.openFromFile(temp.string(), rate, 1))
            return;
        // A twentieth of a second, 551 samples, which holds about 22 periods of the 440 Hz tone.
        // The amplitude of 6000 stays well inside the 16-bit range.
        std::vector<sf::Int16> samples(rate / 20);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = sf::Int16(6000.0 * std::sin(2.0 * 3.14159265 * 440.0 * double(i) / rate));
        file.write(samples.data(), samples.size());
    }
    Save("sound", "tone.ogg", ReadFile(temp));
    std::filesystem::remove(temp);
}

void WriteVideoSeeds()
{
    TheoraWriter::Settings settings;
    settings.width = 16;
    settings.height = 16;
    settings.framesPerSecond = 10;
    // Shorter than the three-frame clip, so the settings ask for more than a single keyframe at
    // its start.
    settings.keyframeInterval = 2;
    settings.quality = 8;
    std::vector<std::vector<unsigned char>> frames;
    const TheoraWriter::Rgb colours[] = { { 200, 30, 30 }, { 30, 200, 30 }, { 30, 30, 200 } };
    for (const auto& colour : colours)
        frames.push_back(TheoraWriter::SolidFrame(settings.width, settings.height, colour));
    Save("theora_video", "three_frames.ogv", TheoraWriter::Encode(settings, frames));
    settings.width = 18; // a picture smaller than its 32 x 16 frame, offset inside it
    settings.height = 10;
    // The old frames were made for 16 x 16 and do not fit the new settings, so they are dropped
    // and one is drawn at the new size.
    frames.clear();
    frames.push_back(TheoraWriter::SolidFrame(settings.width, settings.height, colours[0]));
    Save("theora_video", "odd_size.ogv", TheoraWriter::Encode(settings, frames));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seed_writer <tests/fuzz folder>\n");
        return 2;
    }
    // Must be set before the first writer runs, since Save builds its paths from it. The writers
    // do not depend on each other's output, so their order is free.
    g_root = argv[1];
    WriteSettingsSeeds();
    WriteGameDatabaseSeeds();
    WriteWaypointSeeds();
    WriteAnimFramesSeeds();
    WriteFontSeeds();
    WritePictureSeeds();
    WriteSoundSeeds();
    WriteVideoSeeds();
    return 0;
}
