/*
 * Makes the input files and surroundings that rendering tests need. Pictures are filled in memory
 * and encoded by stb_image_write, while DDS files are assembled byte by byte: Dxt5Block makes the
 * blocks, DdsFile puts a header before them and WriteBytes stores the result. The folder and the
 * log capture undo their effect in their destructors.
 */
#include "RenderTestHelpers.h"

#include "core3/Log.h"
#include "tests/support/TestDisplay.h"

#include <X11/Xlib.h>

#include <fstream>
#include <random>
#include <stdexcept>

#include <stb_image_write.h>

namespace RenderTest {

TempFolder::TempFolder()
{
    // The random suffix keeps test processes that run at the same time out of each other's
    // folders.
    std::random_device random;
    m_path = std::filesystem::temp_directory_path() / ("md3-render-" + std::to_string(random()));
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    // With an error_code remove_all reports failure instead of throwing; an exception leaving a
    // destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

Picture Picture::Filled(unsigned width, unsigned height, sf::Color colour)
{
    Picture p;
    p.width = width;
    p.height = height;
    p.rgba.resize(std::size_t(width) * height * 4);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            p.Set(x, y, colour);
    return p;
}

void Picture::Set(unsigned x, unsigned y, sf::Color colour)
{
    // The index is not checked: x must be below width and y below height. In a picture 4 wide, (1,
    // 2) starts at byte (2 * 4 + 1) * 4 = 36.
    std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

void WritePng(const std::string& path, const Picture& picture)
{
    stbi_write_png_compression_level = 1; // quick: full-screen pictures in an instrumented build
    if (!stbi_write_png(path.c_str(), int(picture.width), int(picture.height), 4, picture.rgba.data(),
            int(picture.width * 4)))
        throw std::runtime_error("can't write " + path);
}

void WriteJpeg(const std::string& path, const Picture& picture)
{
    // JPEG has no alpha, so that channel is dropped; 100 is the highest quality.
    if (!stbi_write_jpg(path.c_str(), int(picture.width), int(picture.height), 4, picture.rgba.data(), 100))
        throw std::runtime_error("can't write " + path);
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::uint8_t> Dxt5Block(std::uint8_t alpha0, std::uint8_t alpha1, const std::uint8_t (&codes)[16])
{
    std::vector<std::uint8_t> block(16, 0);
    block[0] = alpha0;
    block[1] = alpha1;
    // Sixteen 3-bit codes fill 48 bits, texel 0 lowest, stored as six bytes with the low byte
    // first. If every code is 1, the first three bytes are 0x49, 0x92, 0x24.
    std::uint64_t bits = 0;
    for (int i = 0; i < 16; ++i)
        bits |= std::uint64_t(codes[i] & 7) << (3 * i);
    for (int i = 0; i < 6; ++i)
        block[2 + i] = std::uint8_t(bits >> (8 * i));
    // Colour: both end points white, every index 0.
    block[8] = block[9] = block[10] = block[11] = 0xFF;
    return block;
}

std::vector<std::uint8_t> Dxt5Block(std::uint8_t alpha0, std::uint8_t alpha1, std::uint8_t code)
{
    std::uint8_t codes[16];
    for (std::uint8_t& c : codes)
        c = code;
    return Dxt5Block(alpha0, alpha1, codes);
}

// The caller supplies blocks that match the size, 16 bytes for every 4x4 texels: an 8x4 picture
// takes two blocks, 32 bytes.
std::vector<std::uint8_t> DdsFile(unsigned width, unsigned height, const std::vector<std::uint8_t>& blocks)
{
    std::vector<std::uint8_t> bytes = { 'D', 'D', 'S', ' ' };
    std::vector<std::uint8_t> header(124, 0);
    // Writes a little-endian 32-bit value. Offsets count from the start of the header, so in the
    // file they lie 4 bytes further on, after the magic.
    const auto put = [&](std::size_t offset, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            header[offset + i] = std::uint8_t(value >> (8 * i));
    };
    put(0, 124);
    put(4, 0x1007); // caps, height, width, pixel format
    put(8, height);
    put(12, width);
    put(72, 32); // pixel format size
    put(76, 4); // four-cc present
    header[80] = 'D';
    header[81] = 'X';
    header[82] = 'T';
    header[83] = '5';
    bytes.insert(bytes.end(), header.begin(), header.end());
    bytes.insert(bytes.end(), blocks.begin(), blocks.end());
    return bytes;
}

void* OpenDisplayWhenReady() { return testsupport::OpenTestDisplay(); }

void CloseDisplay(void* display)
{
    // XCloseDisplay does not accept null, which is what a failed open gives.
    if (display)
        XCloseDisplay(static_cast<Display*>(display));
}

LogCapture::LogCapture() { Core::SetLogStream(&m_stream); }

// Runs before m_stream is destroyed, so the log is not left pointing at a dead stream.
LogCapture::~LogCapture() { Core::SetLogStream(nullptr); }

} // namespace RenderTest
