// Sheets, the picture-file readers, texture resources and the sheet cache (no window needed).

#include "core3/TextureResource.h"

#include "RenderTestHelpers.h"
#include "core3/Device.h"
#include "core3/PictureFile.h"
#include "tests/support/PictureFormats.h"

#include <SFML/Graphics/Image.hpp>
#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

using namespace Core;
using namespace RenderTest;

namespace {

// Naming the file reads nothing yet. The pixels come with Load or with the first call that needs
// them, such as GetWidth, so a case can still change the files on disk after this returns.
THolder<CSheet> FileSheet(const std::string& name)
{
    THolder<CSheet> sheet(new CSheet());
    sheet->SetFile(name);
    return sheet;
}

// For sheets that keep an sf::Image only: a compressed sheet returns null from GetImage, and the
// cast result is used unchecked. The coordinates must lie inside the image, since getPixel does
// not check them.
sf::Color PixelOf(CSheet& sheet, unsigned x, unsigned y)
{
    return static_cast<sf::Image*>(sheet.GetImage())->getPixel(x, y);
}

// googletest builds a new fixture object for each test, so files written by one case are not seen
// by another.
class SheetFiles : public ::testing::Test {
protected:
    TempFolder folder;
};

} // namespace

TEST(NextPowerOfTwoTest, RoundsUpAndRejectsNonPositive)
{
    // Each pair is an input and its result. 1024 stays while 1025 goes to 2048, which catches
    // rounding that is one off at an exact power; 0 and -7 give 0.
    const int cases[][2]
        = { { 1, 1 }, { 2, 2 }, { 3, 4 }, { 5, 8 }, { 1024, 1024 }, { 1025, 2048 }, { 0, 0 }, { -7, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(NextPowerOfTwo(c[0]), c[1]) << c[0];
}

TEST_F(SheetFiles, PngLoadsWithItsSizeAndAlphaThreshold)
{
    Picture p = Picture::Filled(3, 5, sf::Color(10, 20, 30, 255));
    // The two alphas sit on either side of the hit threshold for uncompressed pictures: 64 still
    // counts as clear and 65 is a hit.
    p.Set(1, 1, sf::Color(0, 0, 0, 64));
    p.Set(2, 1, sf::Color(0, 0, 0, 65));
    WritePng(folder.File("a.png"), p);
    THolder<CSheet> sheet = FileSheet(folder.File("a.png"));
    // These two checks must come before GetWidth, which loads the file. A hit test does not load
    // anything itself; it answers false.
    EXPECT_FALSE(sheet->IsLoaded());
    EXPECT_FALSE(sheet->HitTestPixel(Vector2(0, 0))) << "nothing in memory yet";
    EXPECT_EQ(sheet->GetWidth(), 3u);
    EXPECT_EQ(sheet->GetHeight(), 5u);
    EXPECT_EQ(sheet->GetKind(), CSheet::KindFile);
    EXPECT_EQ(PixelOf(*sheet, 0, 0), sf::Color(10, 20, 30, 255));
    // Coordinates truncate toward zero: (1.9, 1.5) is pixel (1, 1) and (2.2, 1.0) is pixel (2, 1).
    EXPECT_FALSE(sheet->HitTestPixel(Vector2(1.9f, 1.5f))) << "alpha 64";
    EXPECT_TRUE(sheet->HitTestPixel(Vector2(2.2f, 1.0f))) << "alpha 65";
    EXPECT_TRUE(sheet->HitTestPixel(Vector2(-0.5f, 3))) << "-0.5 truncates to pixel 0";
    // -1.5 truncates to -1 and is outside, as are 3 and 5, which equal the width and the height.
    // 1e30 fits no int, and converting it unchecked would be undefined behaviour, so the range has
    // to be tested first.
    EXPECT_FALSE(sheet->HitTestPixel(Vector2(-1.5f, 3)));
    EXPECT_FALSE(sheet->HitTestPixel(Vector2(3.0f, 0)));
    EXPECT_FALSE(sheet->HitTestPixel(Vector2(0, 5.0f)));
    EXPECT_FALSE(sheet->HitTestPixel(Vector2(1e30f, 0)));
    // Unload drops the pixels but keeps the file name, which is why the size query below can read
    // the file again.
    sheet->Unload();
    EXPECT_FALSE(sheet->IsLoaded());
    EXPECT_FALSE(sheet->HitTestPixel(Vector2(0, 0)));
    EXPECT_EQ(sheet->GetWidth(), 3u) << "reloads";
}

TEST_F(SheetFiles, DdsBesideThePictureWinsAndIsDecodedForHitTests)
{
    // 30 x 30: 8 x 8 blocks, 1024 bytes. Block 63 holds texel (29, 29).
    std::vector<std::uint8_t> blocks;
    // Blocks run row by row: texel (29, 29) has block column 29 / 4 = 7 and block row 7, so its
    // index is 7 * 8 + 7 = 63. With code 0 a texel takes the first alpha, 200 in that block and 0
    // in the others.
    for (int i = 0; i < 64; ++i) {
        const std::vector<std::uint8_t> block = i == 63 ? Dxt5Block(200, 0, 0) : Dxt5Block(0, 0, 0);
        blocks.insert(blocks.end(), block.begin(), block.end());
    }
    ASSERT_EQ(blocks.size(), 1024u);
    WritePng(folder.File("a.png"), Picture::Filled(4, 4, sf::Color::White));
    WriteBytes(folder.File("a.dds"), DdsFile(30, 30, blocks));
    THolder<CSheet> sheet = FileSheet(folder.File("a.png"));
    // The width tells which file was read: the PNG beside it is only 4 pixels wide.
    EXPECT_EQ(sheet->GetWidth(), 30u);
    EXPECT_EQ(sheet->GetKind(), CSheet::KindCompressed);
    // The blocks stay compressed in memory, so there is no sf::Image to hand out; hit tests decode
    // the block they need.
    EXPECT_EQ(sheet->GetImage(), nullptr);
    EXPECT_TRUE(sheet->HitTestPixel(Vector2(29, 29)));
    EXPECT_TRUE(sheet->HitTestPixel(Vector2(28, 28)));
    // 27 / 4 = 6, so this texel belongs to block 62, the clear neighbour of the last block.
    EXPECT_FALSE(sheet->HitTestPixel(Vector2(27, 29)));
    EXPECT_FALSE(sheet->HitTestPixel(Vector2(0, 0)));
    sheet->Unload();
    // The PNG is still in place, so the width of 0 shows that the sheet keeps its kind across
    // Unload and does not choose between the files anew.
    std::filesystem::remove(folder.File("a.dds"));
    EXPECT_EQ(sheet->GetWidth(), 0u) << "a compressed sheet only ever reloads its DDS file";
}

TEST_F(SheetFiles, Dxt5AlphaCodes)
{
    // A compressed texel is a hit from a decoded alpha of 11, not 65 as in uncompressed pictures.
    // When alpha0 is greater than alpha1, codes 2 to 7 blend the two in sevenths; otherwise codes
    // 2 to 5 blend in fifths, 6 means 0 and 7 means 255. The rows sit just below and just above
    // the threshold in both modes.
    struct Case {
        std::uint8_t alpha0, alpha1, code;
        bool hit;
    } cases[] = {
        { 10, 0, 0, false }, // alpha0 = 10
        { 11, 0, 0, true }, // alpha0 = 11
        { 0, 11, 1, true }, // alpha1
        { 0, 54, 2, false }, // alpha0 <= alpha1: (4 * 0 + 1 * 54) / 5 = 10
        { 0, 55, 2, true }, // 11
        { 255, 255, 6, false }, // 0
        { 0, 0, 7, true }, // 255
        { 77, 0, 7, true }, // alpha0 > alpha1: (1 * 77 + 6 * 0) / 7 = 11
        { 70, 0, 7, false }, // 10
        { 200, 20, 2, true }, // (6 * 200 + 1 * 20) / 7 = 174
    };
    for (const Case& c : cases) {
        // Only the DDS file exists; the sheet is given a .png name and finds the DDS by the shared
        // base name.
        WriteBytes(folder.File("b.dds"), DdsFile(4, 4, Dxt5Block(c.alpha0, c.alpha1, c.code)));
        THolder<CSheet> sheet = FileSheet(folder.File("b.png"));
        EXPECT_EQ(sheet->HitTestPixel(Vector2(0, 0)), false) << "not loaded";
        sheet->Load();
        EXPECT_EQ(sheet->HitTestPixel(Vector2(1, 2)), c.hit)
            << int(c.alpha0) << " " << int(c.alpha1) << " code " << int(c.code);
    }
    // Texel order: code bits 3i..3i+2 for texel i = (y % 4) * 4 + x % 4.
    std::uint8_t codes[16] = {};
    // Index 2 * 4 + 3 = 11, so the 7 occupies code bits 33 to 35. Both alphas are 0, so this texel
    // alone decodes to 255, and probing the swapped position (2, 3) catches a mix-up of rows and
    // columns.
    codes[2 * 4 + 3] = 7; // texel (3, 2)
    WriteBytes(folder.File("c.dds"), DdsFile(4, 4, Dxt5Block(0, 0, codes)));
    THolder<CSheet> sheet = FileSheet(folder.File("c.png"));
    sheet->Load();
    EXPECT_TRUE(sheet->HitTestPixel(Vector2(3, 2)));
    EXPECT_FALSE(sheet->HitTestPixel(Vector2(2, 3)));
}

TEST_F(SheetFiles, DamagedDdsIsLoggedAndThePictureIsUsedInstead)
{
    // 8 x 8 texels are four blocks of 16 bytes, hence 64 bytes of data.
    const std::vector<std::uint8_t> good = DdsFile(8, 8, std::vector<std::uint8_t>(64, 0));
    std::vector<std::uint8_t> badMagic = good;
    badMagic[0] = 'X';
    std::vector<std::uint8_t> hugeWidth = good;
    // The header follows the 4-byte magic, with the height at offset 8 and the width at offset 12,
    // both little-endian. These four bytes make the width 0x7FFFFFFF, where rounding up to whole
    // blocks in an int would overflow.
    hugeWidth[4 + 12] = 0xFF;
    hugeWidth[4 + 13] = 0xFF;
    hugeWidth[4 + 14] = 0xFF;
    hugeWidth[4 + 15] = 0x7F;
    std::vector<std::uint8_t> zeroHeight = good;
    // A height of 8 lives in its lowest byte, so clearing that one byte makes it 0.
    zeroHeight[4 + 8] = 0;
    // A large declared size with few blocks: must be refused before allocating.
    const std::vector<std::uint8_t> truncatedLarge = DdsFile(16384, 16384, std::vector<std::uint8_t>(16, 0));
    // The 100-byte file ends inside the header, which with the magic takes 128 bytes, and
    // "truncated blocks" lacks only the last byte. The last case declares 4096 * 4096 blocks, or
    // 268435456 bytes, and supplies 16.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        { "empty", {} },
        { "magic only", { 'D', 'D', 'S', ' ' } },
        { "short header", std::vector<std::uint8_t>(good.begin(), good.begin() + 100) },
        { "bad magic", badMagic },
        { "huge width", hugeWidth },
        { "zero height", zeroHeight },
        { "truncated blocks", std::vector<std::uint8_t>(good.begin(), good.end() - 1) },
        { "large size, few blocks", truncatedLarge },
    };
    // The picture is 2 x 2 and the undamaged DDS would be 8 x 8, so the width shows which file the
    // sheet took.
    WritePng(folder.File("d.png"), Picture::Filled(2, 2, sf::Color::Red));
    for (const auto& c : cases) {
        WriteBytes(folder.File("d.dds"), c.bytes);
        // A new capture for each round, so a message from an earlier case cannot satisfy this one.
        LogCapture log;
        THolder<CSheet> sheet = FileSheet(folder.File("d.png"));
        EXPECT_EQ(sheet->GetWidth(), 2u) << c.what;
        EXPECT_EQ(sheet->GetKind(), CSheet::KindFile) << c.what;
        EXPECT_NE(log.Text().find("DDS"), std::string::npos) << c.what << ": " << log.Text();
    }
}

namespace {

// Output callback for the stb writers, which may call it several times for one picture; it
// therefore appends. The context must point to the byte vector that receives the file.
void AppendTo(void* context, void* data, int size)
{
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(context);
    bytes.insert(bytes.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

} // namespace

TEST_F(SheetFiles, EveryFormatOfTheDecoderLoads)
{
    // 4 x 3 opaque pixels of three colours, each a block the formats keep apart.
    constexpr int w = 4, h = 3;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Columns 0 and 1 are red; the others are green in rows 0 and 1 and near white in row
            // 2. The three sample points below take one pixel of each colour, so flipped rows or
            // swapped channels show up.
            const sf::Color c = x < 2 ? sf::Color(200, 40, 10)
                : y < 2               ? sf::Color(20, 180, 60)
                                      : sf::Color(250, 250, 250);
            rgba.insert(rgba.end(), { c.r, c.g, c.b, 255 });
        }
    // Runs a writer with the address of a fresh vector as its callback context and returns the
    // bytes collected there.
    auto written = [&](auto writer) {
        std::vector<std::uint8_t> bytes;
        writer(&bytes);
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int tolerance;
    };
    const Case cases[] = {
        { "p.bmp", written([&](void* c) { stbi_write_bmp_to_func(AppendTo, c, w, h, 4, rgba.data()); }), 0 },
        { "p.tga", written([&](void* c) { stbi_write_tga_to_func(AppendTo, c, w, h, 4, rgba.data()); }), 0 },
        { "p.hdr", written([&](void* c) {
             // HDR files store linear light, so the bytes are raised to the power 2.2 here and the
             // decoder applies the inverse: 200 becomes about 0.586 and comes back as about 200.
             std::vector<float> linear;
             for (std::uint8_t v : rgba)
                 linear.push_back(std::pow(v / 255.0f, 2.2f));
             stbi_write_hdr_to_func(AppendTo, c, w, h, 4, linear.data());
         }),
            12 }, // a shared exponent per pixel: the small components of a bright colour lose bits
        { "p.gif", TestPictures::EncodeGif(w, h, rgba.data()), 0 },
        { "p.psd", TestPictures::EncodePsd(w, h, rgba.data()), 0 },
        { "rle.psd", TestPictures::EncodePsd(w, h, rgba.data(), true), 0 },
        { "p.ppm", TestPictures::EncodePpm(w, h, rgba.data()), 0 },
        { "p.pic", TestPictures::EncodePic(w, h, rgba.data()), 0 },
    };
    for (const Case& c : cases) {
        WriteBytes(folder.File(c.name), c.bytes);
        THolder<CSheet> sheet = FileSheet(folder.File(c.name));
        // A wrong size has to stop the case, because PixelOf below would otherwise read a missing
        // image or outside its pixels.
        ASSERT_EQ(sheet->GetWidth(), unsigned(w)) << c.name;
        ASSERT_EQ(sheet->GetHeight(), unsigned(h)) << c.name;
        for (const auto& [x, y] : { std::pair(0u, 0u), std::pair(3u, 0u), std::pair(3u, 2u) }) {
            const sf::Color got = PixelOf(*sheet, x, y);
            // Four bytes per pixel, row by row: pixel (3, 2) starts at (2 * 4 + 3) * 4 = 44.
            const std::uint8_t* want = &rgba[(y * w + x) * 4];
            EXPECT_NEAR(got.r, want[0], c.tolerance) << c.name << " at " << x << "," << y;
            EXPECT_NEAR(got.g, want[1], c.tolerance) << c.name << " at " << x << "," << y;
            EXPECT_NEAR(got.b, want[2], c.tolerance) << c.name << " at " << x << "," << y;
            EXPECT_EQ(got.a, 255) << c.name;
        }
    }
}

// The decoder removes a white matte from a Photoshop picture's partly transparent pixels; colours darker
// than that matte allows come out as 0, not as whatever an overflowing conversion gives.
TEST_F(SheetFiles, PhotoshopAlphaKeepsItsMatteRemovalInsideTheByteRange)
{
    // Six pixels, three across and two down. Removing a white matte computes (c - 255 * (1 - a)) /
    // a. With a = 128 / 255 the stored 191 gives (191 - 127) / 0.502, about 127, while the stored
    // 10 gives a negative number that has to become 0.
    const std::uint8_t rgba[] = {
        10,
        20,
        30,
        128, // darker than a white matte allows
        255,
        255,
        255,
        128, // matted white stays white
        255,
        191,
        128,
        128, // half of (255, 127, 1) over white
        40,
        50,
        60,
        255, // opaque: as stored
        40,
        50,
        60,
        0, // clear: as stored
        200,
        100,
        0,
        255,
    };
    // The matte is removed from the decoded samples, so raw and run-length coded files must give
    // the same pixels.
    for (const bool runLength : { false, true }) {
        WriteBytes(folder.File("a.psd"), TestPictures::EncodePsd(3, 2, rgba, runLength));
        sf::Image image;
        ASSERT_TRUE(ReadPicture(folder.File("a.psd"), image)) << runLength;
        EXPECT_EQ(image.getPixel(0, 0), sf::Color(0, 0, 0, 128)) << runLength;
        EXPECT_EQ(image.getPixel(1, 0), sf::Color(255, 255, 255, 128)) << runLength;
        const sf::Color unmatted = image.getPixel(2, 0);
        // Dividing by the alpha leaves a rounding error, so these channels are compared within 1;
        // the other pixels come out exactly.
        EXPECT_NEAR(unmatted.r, 255, 1);
        EXPECT_NEAR(unmatted.g, 127, 1);
        EXPECT_NEAR(unmatted.b, 1, 1);
        EXPECT_EQ(unmatted.a, 128);
        EXPECT_EQ(image.getPixel(0, 1), sf::Color(40, 50, 60, 255)) << runLength;
        EXPECT_EQ(image.getPixel(1, 1), sf::Color(40, 50, 60, 0)) << runLength;
        EXPECT_EQ(image.getPixel(2, 1), sf::Color(200, 100, 0, 255)) << runLength;
    }
}

// Grey PNM pictures become grey RGB; 16-bit samples (a largest value above 255), which the decoder
// reads in the wrong byte order and converts past its buffer, are refused.
TEST_F(SheetFiles, PnmPicturesOfGreyAndOf16BitSamples)
{
    const auto file = [](const std::string& header, std::vector<std::uint8_t> samples) {
        std::vector<std::uint8_t> bytes(header.begin(), header.end());
        bytes.insert(bytes.end(), samples.begin(), samples.end());
        return bytes;
    };
    WriteBytes(folder.File("g.pgm"), file("P5\n2 1\n255\n", { 0x03, 0xF4 }));
    sf::Image image;
    ASSERT_TRUE(ReadPicture(folder.File("g.pgm"), image));
    EXPECT_EQ(image.getPixel(0, 0), sf::Color(0x03, 0x03, 0x03, 255));
    EXPECT_EQ(image.getPixel(1, 0), sf::Color(0xF4, 0xF4, 0xF4, 255));

    // Both files hold all their samples, 2 * 3 * 2 = 12 bytes here and 4 in the grey one, so it is
    // the largest value that gets them refused and not a lack of data. The 1000 shows that the
    // limit is 255, not just the full 65535.
    WriteBytes(folder.File("c.ppm"),
        file("P6\n2 1\n65535\n", { 0x12, 0x34, 0xAB, 0xCD, 0x00, 0xFF, 0xFF, 0x00, 0x01, 0x02, 0x80, 0x80 }));
    WriteBytes(folder.File("w.pgm"), file("P5\n2 1\n1000\n", { 0x03, 0xE8, 0x01, 0xF4 }));
    for (const char* name : { "c.ppm", "w.pgm" }) {
        LogCapture log;
        EXPECT_FALSE(ReadPicture(folder.File(name), image)) << name;
        EXPECT_NE(log.Text().find("Damaged picture file"), std::string::npos) << name;
    }
}

TEST_F(SheetFiles, PicturesTheDecoderWouldMisreadAreRefused)
{
    // Headers whose sizes only a file of many megabytes could fill; the decoder would allocate for
    // them and fill the rest with zeros.
    std::vector<std::uint8_t> bmp = { 'B', 'M' };
    // 54 bytes are the 14-byte file header and the 40-byte info header, with no pixel data behind
    // them.
    bmp.resize(54, 0);
    bmp[10] = 54; // pixel data offset
    bmp[14] = 40; // info header size
    // Little-endian bytes: 0x00, 0x30 is 0x3000 = 12288. At three bytes per pixel the picture
    // would need 452984832 bytes.
    bmp[18] = 0x00, bmp[19] = 0x30; // width 12288
    bmp[22] = 0x00, bmp[23] = 0x30; // height 12288
    bmp[26] = 1; // planes
    bmp[28] = 24; // bits per pixel
    std::vector<std::uint8_t> ppm;
    for (char c : std::string("P6\n9000 9000\n255\n"))
        ppm.push_back(std::uint8_t(c));
    // The header promises 9000 * 9000 * 3 = 243000000 bytes, but the whole file is 200 bytes long.
    ppm.resize(200, 7);
    const std::uint8_t one[4] = { 1, 2, 3, 255 };
    std::vector<std::uint8_t> gif = TestPictures::EncodeGif(1, 1, one);
    // Bytes 6 to 9 of a GIF hold the canvas width and height. The rest stays a valid 1 x 1
    // picture, so only the canvas size is out of proportion.
    gif[6] = 0x00, gif[7] = 0x40, gif[8] = 0x00, gif[9] = 0x40; // a 16384 x 16384 canvas
    // Header numbers the decoder would add up past the int range, and a run-length coded HDR scan line
    // that the data ends in (the decoder would wait for its end for ever).
    std::vector<std::uint8_t> longNumber;
    // The width is an 8 followed by forty 2s, far beyond what an int can hold.
    for (char c : "P6\n8" + std::string(40, '2') + " 6\n255\n")
        longNumber.push_back(std::uint8_t(c));
    longNumber.resize(200, 7);
    std::vector<std::uint8_t> hdr;
    for (char c : std::string("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 2 +X 8\n"))
        hdr.push_back(std::uint8_t(c));
    // 2, 2 marks a run-length coded scan line and 0, 8 repeats the width of 8. 0x88 stands for a
    // run of 0x88 - 128 = 8 copies of the next byte, which completes one of the four channels.
    hdr.insert(hdr.end(), { 2, 2, 0, 8, 0x88, 1 }); // the first channel's run, then the data ends
    // The same scan line after a header line that begins with a 0 byte, which ends the header for the
    // decoder as an empty line does.
    std::vector<std::uint8_t> nulHeader;
    for (char c : std::string("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n"))
        nulHeader.push_back(std::uint8_t(c));
    // The 0 byte is added as a string of length 1, because inside a literal it would end the
    // std::string built from it.
    for (char c : std::string(1, '\0') + "xy\n-Y 2 +X 8\n")
        nulHeader.push_back(std::uint8_t(c));
    nulHeader.insert(nulHeader.end(), { 2, 2, 0, 8, 0x88, 1 });
    for (const auto& [name, bytes] : { std::pair("big.bmp", bmp), std::pair("big.ppm", ppm),
             std::pair("big.gif", gif), std::pair("long.ppm", longNumber), std::pair("cut.hdr", hdr),
             std::pair("nul.hdr", nulHeader) }) {
        WriteBytes(folder.File(name), bytes);
        LogCapture log;
        sf::Image image;
        EXPECT_FALSE(ReadPicture(folder.File(name), image)) << name;
        EXPECT_NE(log.Text().find("Damaged picture file"), std::string::npos) << name << ": " << log.Text();
    }
}

TEST_F(SheetFiles, UnreadablePicturesLeaveTheSheetUnloaded)
{
    WriteBytes(folder.File("garbage.png"), { 0x89, 'P', 'N', 'G', 1, 2, 3 });
    WriteBytes(folder.File("empty.png"), {});
    // Two names have no file, one file begins like a PNG and then breaks off, and one is empty;
    // the sheet must end up in the same state for all four.
    for (const char* name : { "missing.png", "garbage.png", "empty.png", "x" }) {
        LogCapture log;
        THolder<CSheet> sheet = FileSheet(folder.File(name));
        // The size query comes first because it makes the load attempt; the checks after it then
        // see the state that a failure leaves.
        EXPECT_EQ(sheet->GetWidth(), 0u) << name;
        EXPECT_EQ(sheet->GetHeight(), 0u) << name;
        EXPECT_FALSE(sheet->IsLoaded()) << name;
        EXPECT_FALSE(sheet->HitTestPixel(Vector2(0, 0))) << name;
        EXPECT_EQ(sheet->GetTexture(), nullptr) << name;
        EXPECT_FALSE(sheet->HasTexture()) << name;
        EXPECT_NE(log.Text().find("Can't load picture: "), std::string::npos) << name;
    }
}

// A damaged file is read, and told, once while the sheet stays as it is; once the sheet is unloaded (or
// given its file again, which unloads it) the next use reads the file once more.
TEST_F(SheetFiles, ADamagedFileIsReadAndToldOnceUntilTheSheetIsUnloaded)
{
    // Counts how often a message occurs in the captured log, resuming the search one character
    // after each match.
    const auto count = [](const std::string& text, const std::string& line) {
        std::size_t n = 0;
        for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
            ++n;
        return n;
    };
    const struct {
        const char* name; // what the sheet is given
        const char* damaged; // the damaged file beside it or under its name
        std::vector<std::uint8_t> bytes;
        const char* told;
    } cases[] = {
        { "p.png", "p.png", { 0x89, 'P', 'N', 'G', 1, 2, 3 }, "Damaged picture file: " },
        { "j.png", "j.jpg", { 0xFF, 0xD8, 0xFF, 0xC4, 0, 3 }, "Damaged picture file: " },
        { "d.png", "d.dds", { 'D', 'D', 'S', ' ' }, "Damaged DDS file" },
    };
    const struct {
        const char* how;
        std::function<void(CSheet&, const std::string&)> letGo;
    } ways[] = {
        { "Unload", [](CSheet& sheet, const std::string&) { sheet.Unload(); } },
        { "SetFile", [](CSheet& sheet, const std::string& name) { sheet.SetFile(name); } },
    };
    for (const auto& c : cases)
        for (const auto& way : ways) {
            const std::string name = folder.File(c.name);
            const std::string what = std::string(c.name) + ", " + way.how;
            // The round before leaves a good PNG under the sheet's name, so it has to go first;
            // otherwise the second way would load that PNG for "j.png" instead of the damaged
            // JPEG.
            std::remove(name.c_str());
            WriteBytes(folder.File(c.damaged), c.bytes);
            LogCapture log;
            THolder<CSheet> sheet = FileSheet(name);
            // A frame asks for the texture, and for the size of what it draws, many times a second.
            const auto frames = [&] {
                for (int frame = 0; frame < 30; ++frame) {
                    EXPECT_EQ(sheet->GetTexture(), nullptr) << what;
                    EXPECT_EQ(sheet->GetWidth(), 0u) << what;
                }
            };
            frames();
            // Thirty frames with two queries each give sixty chances to read the file again. One
            // message means that the sheet remembers the failure and not merely that it has no
            // pixels.
            EXPECT_EQ(count(log.Text(), c.told), 1u) << what << ": " << log.Text();
            EXPECT_EQ(count(log.Text(), "Can't load picture: "), 1u) << what << ": " << log.Text();

            // Let go, the sheet reads its file on the next use, once.
            way.letGo(*sheet, name);
            frames();
            // The capture still holds the first message, so one more read brings the total to 2.
            EXPECT_EQ(count(log.Text(), c.told), 2u) << what << ": " << log.Text();

            // A picture put in the file's place is not read while the sheet stays as it is, and shows
            // once the sheet is let go again.
            std::remove(folder.File(c.damaged).c_str());
            // The damaged file was removed just above because a DDS beside the picture is tried
            // before the PNG, and "d.dds" would be reported again.
            WritePng(name, Picture::Filled(2, 2, sf::Color::Red));
            frames();
            way.letGo(*sheet, name);
            EXPECT_EQ(sheet->GetWidth(), 2u) << what;
            EXPECT_NE(sheet->GetTexture(), nullptr) << what;
            EXPECT_EQ(count(log.Text(), c.told), 2u) << what << ": " << log.Text();
        }
}

TEST_F(SheetFiles, JpegWithMaskTakesTheMaskRedChannelAsAlpha)
{
    WriteJpeg(folder.File("m.jpg"), Picture::Filled(8, 8, sf::Color(200, 100, 50)));
    // The left half has no red but full green and blue, the right half the opposite. Taking alpha
    // from another channel would therefore swap the clear and the opaque half.
    Picture mask = Picture::Filled(8, 8, sf::Color(0, 255, 255));
    for (unsigned y = 0; y < 8; ++y)
        for (unsigned x = 4; x < 8; ++x)
            mask.Set(x, y, sf::Color(255, 0, 0));
    // The mask bears the picture's base name with an underscore added: "m_.jpg" belongs to
    // "m.jpg".
    WriteJpeg(folder.File("m_.jpg"), mask);

    // No "m.png" exists, which is what makes the sheet turn to the JPEG and its mask.
    THolder<CSheet> sheet = FileSheet(folder.File("m.png"));
    ASSERT_EQ(sheet->GetWidth(), 8u);
    const sf::Color left = PixelOf(*sheet, 1, 3), right = PixelOf(*sheet, 6, 3);
    // JPEG is lossy, so the colours and the alpha taken from the mask are compared with a margin.
    EXPECT_NEAR(left.r, 200, 6);
    EXPECT_NEAR(left.g, 100, 6);
    EXPECT_NEAR(left.b, 50, 6);
    EXPECT_LE(left.a, 10);
    EXPECT_GE(right.a, 245);
    EXPECT_NEAR(right.r, 200, 6) << "colours stay";
    EXPECT_FALSE(sheet->HitTestPixel(Vector2(1, 3)));
    EXPECT_TRUE(sheet->HitTestPixel(Vector2(6, 3)));

    std::filesystem::remove(folder.File("m_.jpg"));
    // A new sheet is needed, since the first one already holds its pixels and would not notice
    // that the mask is gone.
    THolder<CSheet> opaque = FileSheet(folder.File("m.png"));
    ASSERT_EQ(opaque->GetWidth(), 8u);
    EXPECT_EQ(PixelOf(*opaque, 1, 3).a, 255) << "without a mask the picture is opaque";
}

TEST_F(SheetFiles, MaskSmallerThanItsPictureIsReadOnlyWhereItHasPixels)
{
    WriteJpeg(folder.File("s.jpg"), Picture::Filled(16, 16, sf::Color(90, 90, 90)));
    WriteJpeg(folder.File("s_.jpg"), Picture::Filled(3, 5, sf::Color(0, 0, 0)));
    LogCapture log;
    THolder<CSheet> sheet = FileSheet(folder.File("s.png"));
    ASSERT_EQ(sheet->GetWidth(), 16u);
    // The mask covers x from 0 to 2 and y from 0 to 4. (2, 4) is its last pixel, black and
    // therefore clear, while (3, 4) and (2, 5) lie one step outside and stay opaque.
    EXPECT_LE(PixelOf(*sheet, 2, 4).a, 10);
    EXPECT_EQ(PixelOf(*sheet, 3, 4).a, 255);
    EXPECT_EQ(PixelOf(*sheet, 2, 5).a, 255);
    EXPECT_EQ(PixelOf(*sheet, 15, 15).a, 255);
    EXPECT_NE(log.Text().find("mask smaller"), std::string::npos) << log.Text();
}

TEST_F(SheetFiles, JpegNamedItselfLoadsPlainly)
{
    WriteJpeg(folder.File("w.jpg"), Picture::Filled(4, 4, sf::Color(255, 255, 255)));
    // The mask is black, so applying it would show as an alpha near 0.
    WriteJpeg(folder.File("w_.jpg"), Picture::Filled(4, 4, sf::Color(0, 0, 0)));
    THolder<CSheet> sheet = FileSheet(folder.File("w.jpg"));
    EXPECT_EQ(PixelOf(*sheet, 1, 1).a, 255) << "the mask applies only when the named file is missing";
}

TEST(SheetTest, BlankAndRenderTargetSheetsAndTheCounters)
{
    THolder<CSheet> blank(new CSheet());
    blank->SetSize(5, 3, false);
    // The counters belong to the whole process, so they are compared with a starting value. It is
    // taken after SetSize, which makes no image yet; the queries below do.
    const int images = CSheet::GetImagesInMemory();
    EXPECT_EQ(blank->GetKind(), CSheet::KindBlank);
    EXPECT_EQ(blank->GetWidth(), 5u);
    EXPECT_EQ(PixelOf(*blank, 4, 2), sf::Color(0, 0, 0, 255)) << "opaque black in memory";
    EXPECT_EQ(CSheet::GetImagesInMemory(), images + 1);
    blank->Unload();
    EXPECT_EQ(CSheet::GetImagesInMemory(), images);

    // The last argument of SetSize selects a render target instead of a blank sheet. Its unloading
    // lowers a count that its making never raised, so this case leaves the counter one below its
    // start, and other tests must compare with their own starting value.
    THolder<CSheet> target(new CSheet());
    target->SetSize(4, 4, true);
    target->Load();
    EXPECT_EQ(CSheet::GetImagesInMemory(), images) << "a render target is not counted when made";
    target->Unload();
    EXPECT_EQ(CSheet::GetImagesInMemory(), images - 1) << "but is counted down when freed";
}

TEST(SheetTest, SetImageTakesTheImage)
{
    THolder<CSheet> sheet(new CSheet());
    sheet->SetFile("never-on-disk.png");
    // The sheet takes over this image, so it is created with new and must not be deleted here.
    auto* image = new sf::Image();
    image->create(7, 2, sf::Color(1, 2, 3, 200));
    const int images = CSheet::GetImagesInMemory(), textures = CSheet::GetTextureCount();
    // The sheet's file does not exist, so the size, the pixels and the texture checked below can
    // only come from the image handed over.
    sheet->SetImage(image);
    EXPECT_EQ(sheet->GetImage(), image);
    EXPECT_EQ(sheet->GetWidth(), 7u);
    EXPECT_TRUE(sheet->HasTexture());
    EXPECT_EQ(CSheet::GetImagesInMemory(), images + 1);
    EXPECT_EQ(CSheet::GetTextureCount(), textures + 1);
    EXPECT_TRUE(sheet->HitTestPixel(Vector2(6, 1)));
    sheet->UnloadTexture();
    EXPECT_FALSE(sheet->HasTexture());
    EXPECT_TRUE(sheet->IsLoaded()) << "pixels stay in memory";
    EXPECT_EQ(CSheet::GetTextureCount(), textures);
}

TEST(SheetTest, StatisticsLine)
{
    LogCapture log;
    CSheet::PrintStatistics();
    // The line is compared to the letter, including the spelling "memmory", the spaces before the
    // colons and the line end.
    EXPECT_EQ(log.Text(),
        "Total images in memmory : " + std::to_string(CSheet::GetImagesInMemory())
            + " Total textures : " + std::to_string(CSheet::GetTextureCount()) + "\n");
}

TEST(TextureResourceTest, FactoriesAndRectangles)
{
    // The integers give the two origin values first and then 104 and 96, while Bounds takes left,
    // right, top, bottom.
    THolder<CTextureResource> r
        = CTextureResource::CreateFromIntRect("Images/ui/UnlockTop.png", 0, 0, 104, 96, 1);
    EXPECT_EQ(r->GetRect(), Bounds(0, 104, 0, 96));
    EXPECT_EQ(r->GetWidth(), 104);
    EXPECT_EQ(r->GetHeight(), 96);
    EXPECT_EQ(r->GetHitMode(), 1);
    EXPECT_EQ(r->GetSheetName(), "Images/ui/UnlockTop.png");
    // Creating the resource entered its sheet in the shared device under the file name, although
    // nothing has been read from the disk.
    EXPECT_EQ(r->GetSheet(), CDevice::Instance().FindSheet("Images/ui/UnlockTop.png"));
    EXPECT_FALSE(r->GetSheet()->IsLoaded()) << "declaring loads no pixels";

    // The rectangle runs backwards, from left 10 to right 4, and the width is still |4 - 10| = 6.
    // The new resource shares the sheet of "r" but has no sheet name of its own.
    THolder<CTextureResource> glyph = CTextureResource::CreateFromResource(r, Bounds(10, 4, 20, 30), 0);
    EXPECT_EQ(glyph->GetSheet(), r->GetSheet());
    EXPECT_EQ(glyph->GetWidth(), 6) << "|right - left|";
    EXPECT_TRUE(glyph->GetSheetName().empty());

    THolder<CTextureResource> empty = CTextureResource::CreateEmpty();
    EXPECT_FALSE(empty->GetSheet());
    EXPECT_EQ(empty->GetHitMode(), 1);
    EXPECT_TRUE(empty->HitTestPixel(Vector2(0.5f, 0.5f))) << "no sheet: true";

    THolder<CTextureResource> blank = CTextureResource::CreateOnBlankSheet(8, 4, Bounds(), 2);
    EXPECT_EQ(blank->GetSheet()->GetKind(), CSheet::KindBlank);
    EXPECT_EQ(blank->GetSheet()->GetWidth(), 8u);
}

TEST_F(SheetFiles, ResourcePixelHitTestMapsUvAcrossItsRectangle)
{
    Picture p = Picture::Filled(8, 8, sf::Color(0, 0, 0, 0));
    p.Set(6, 5, sf::Color(0, 0, 0, 255));
    WritePng(folder.File("h.png"), p);
    THolder<CTextureResource> r = CTextureResource::Create(folder.File("h.png"), Bounds(4, 8, 4, 8), 2);
    // Needed because a hit test on a sheet without pixels answers false, which would hide the
    // mapping under test.
    r->GetSheet()->Load();
    EXPECT_TRUE(r->HitTestPixel(Vector2(0.6f, 0.3f))); // (4 * 0.6 + 4, 4 * 0.3 + 4) = (6.4, 5.2)
    // Across, 4 * 0.3 + 4 = 5.2, so this is pixel (5, 5), the clear neighbour of the one opaque
    // pixel.
    EXPECT_FALSE(r->HitTestPixel(Vector2(0.3f, 0.3f)));
}

TEST(SheetCacheTest, NamedSheetsAreSharedAndStayCached)
{
    CDevice device;
    EXPECT_FALSE(device.FindSheet("a.png"));
    THolder<CSheet> a = device.GetSheet("a.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->GetName(), "a.png");
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_EQ(device.GetSheet("a.png"), a);
    EXPECT_EQ(device.FindSheet("a.png"), a);
    EXPECT_NE(device.GetSheet("A.png"), a) << "names differ in case";
    EXPECT_FALSE(device.FindSheet("b.png")) << "finding creates nothing";
    // Asked twice on purpose: the first search must not leave an empty entry that the second would
    // find.
    EXPECT_FALSE(device.FindSheet("b.png"));

    THolder<CSheet> blank = device.CreateBlankSheet(4, 4);
    EXPECT_EQ(blank->GetKind(), CSheet::KindBlank);
    EXPECT_TRUE(blank->GetName().empty());

    // Reusing a name replaces the cache entry. The name serves only as the key here, so the new
    // sheet's own name stays empty, while the old sheet keeps the one it was made with.
    THolder<CSheet> named = device.CreateNamedBlankSheet(2, 2, "a.png");
    EXPECT_EQ(device.FindSheet("a.png"), named);
    EXPECT_EQ(a->GetName(), "a.png") << "the replaced sheet lives on in its holders";
    EXPECT_TRUE(named->GetName().empty());

    THolder<CSheet> other = device.CreateBlankSheet(1, 1);
    device.SetSheet("c", other);
    EXPECT_EQ(device.FindSheet("c"), other);

    device.UnloadAllSheets();
    for (const char* name : { "a.png", "A.png", "c" })
        EXPECT_FALSE(device.FindSheet(name)) << name;
    // The cache and this holder shared the sheet; a count of 1 shows that the cache has let go of
    // it and that the sheet outlives its entry.
    EXPECT_EQ(other->GetRefCount(), 1);
}

TEST(SheetCacheTest, UnloadSheetsFreesTexturesOrEverything)
{
    CDevice device;
    THolder<CSheet> sheet = device.CreateNamedBlankSheet(2, 2, "n");
    auto* image = new sf::Image();
    image->create(2, 2, sf::Color::White);
    sheet->SetImage(image);
    ASSERT_TRUE(sheet->HasTexture());
    // The flag chooses how much is freed: false drops only the textures, true the pixels as well.
    // A name that is not cached is passed over.
    device.UnloadSheets({ "n", "not cached" }, false);
    EXPECT_FALSE(sheet->HasTexture());
    EXPECT_TRUE(sheet->IsLoaded());
    device.UnloadSheets({ "n" }, true);
    EXPECT_FALSE(sheet->IsLoaded());
    EXPECT_EQ(device.FindSheet("n"), sheet) << "the entry stays";
}
