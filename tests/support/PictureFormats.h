#pragma once
// Small writers of the picture formats that the image-write library lacks (GIF, PSD, binary PNM and
// Softimage PIC), for tests and fuzz seeds. Each takes a width x height RGBA picture, rows top to bottom,
// and writes it uncompressed.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace TestPictures {

inline void PutLe16(std::vector<std::uint8_t>& out, unsigned value)
{
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

inline void PutBe16(std::vector<std::uint8_t>& out, unsigned value)
{
    out.push_back(std::uint8_t(value >> 8));
    out.push_back(std::uint8_t(value));
}

inline void PutBe32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    PutBe16(out, value >> 16);
    PutBe16(out, value & 0xFFFF);
}

// A GIF89a of one frame; the opaque colours of the picture (at most 128 different ones) make its
// palette. The LZW codes are 8 bits wide and the table is cleared every 100 codes, so no code grows.
inline std::vector<std::uint8_t> EncodeGif(int width, int height, const std::uint8_t* rgba)
{
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> indices;
    for (int i = 0; i < width * height; ++i) {
        const std::uint8_t* p = rgba + 4 * i;
        const std::uint32_t colour = std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
        auto found = std::find(palette.begin(), palette.end(), colour);
        if (found == palette.end()) {
            if (palette.size() == 128)
                return {};
            palette.push_back(colour);
            found = palette.end() - 1;
        }
        indices.push_back(std::uint8_t(found - palette.begin()));
    }
    palette.resize(128, 0);

    std::vector<std::uint8_t> out = { 'G', 'I', 'F', '8', '9', 'a' };
    PutLe16(out, unsigned(width));
    PutLe16(out, unsigned(height));
    out.insert(out.end(), { 0xF6, 0, 0 }); // a global table of 2^(6+1) colours
    for (std::uint32_t colour : palette)
        out.insert(
            out.end(), { std::uint8_t(colour >> 16), std::uint8_t(colour >> 8), std::uint8_t(colour) });
    out.push_back(0x2C); // image descriptor
    PutLe16(out, 0);
    PutLe16(out, 0);
    PutLe16(out, unsigned(width));
    PutLe16(out, unsigned(height));
    out.push_back(0);
    out.push_back(7); // LZW minimum code size: clear 128, end 129

    std::vector<std::uint8_t> codes;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i % 100 == 0)
            codes.push_back(128);
        codes.push_back(indices[i]);
    }
    codes.push_back(129);
    for (std::size_t i = 0; i < codes.size(); i += 255) {
        const std::size_t n = std::min<std::size_t>(255, codes.size() - i);
        out.push_back(std::uint8_t(n));
        out.insert(out.end(), codes.begin() + std::ptrdiff_t(i), codes.begin() + std::ptrdiff_t(i + n));
    }
    out.push_back(0);
    out.push_back(0x3B);
    return out;
}

// A Photoshop file of four 8-bit channels (RGB and alpha): raw planes, or run-length coded rows of
// literal bytes (width at most 128).
inline std::vector<std::uint8_t> EncodePsd(
    int width, int height, const std::uint8_t* rgba, bool runLength = false)
{
    std::vector<std::uint8_t> out = { '8', 'B', 'P', 'S' };
    PutBe16(out, 1);
    out.insert(out.end(), 6, 0);
    PutBe16(out, 4);
    PutBe32(out, std::uint32_t(height));
    PutBe32(out, std::uint32_t(width));
    PutBe16(out, 8);
    PutBe16(out, 3); // RGB
    PutBe32(out, 0); // colour mode data
    PutBe32(out, 0); // image resources
    PutBe32(out, 0); // layers and masks
    PutBe16(out, runLength ? 1 : 0);
    if (runLength) {
        for (int row = 0; row < 4 * height; ++row)
            PutBe16(out, unsigned(width + 1)); // a count byte and the row's bytes
    }
    for (int channel = 0; channel < 4; ++channel)
        for (int y = 0; y < height; ++y) {
            if (runLength)
                out.push_back(std::uint8_t(width - 1));
            for (int x = 0; x < width; ++x)
                out.push_back(rgba[4 * (y * width + x) + channel]);
        }
    return out;
}

// A binary PPM (P6): the colours, without alpha.
inline std::vector<std::uint8_t> EncodePpm(int width, int height, const std::uint8_t* rgba)
{
    const std::string header = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    std::vector<std::uint8_t> out(header.begin(), header.end());
    for (int i = 0; i < width * height; ++i)
        out.insert(out.end(), rgba + 4 * i, rgba + 4 * i + 3);
    return out;
}

// A Softimage PIC with one uncompressed packet of red, green, blue and alpha.
inline std::vector<std::uint8_t> EncodePic(int width, int height, const std::uint8_t* rgba)
{
    std::vector<std::uint8_t> out = { 0x53, 0x80, 0xF6, 0x34 };
    out.insert(out.end(), 84, 0); // version and comment
    out.insert(out.end(), { 'P', 'I', 'C', 'T' });
    PutBe16(out, unsigned(width));
    PutBe16(out, unsigned(height));
    PutBe32(out, 0x3F800000); // pixel ratio 1.0
    PutBe16(out, 3); // both fields
    PutBe16(out, 0);
    out.insert(out.end(), { 0, 8, 0, 0xF0 }); // last packet, 8 bits, uncompressed, RGBA
    out.insert(out.end(), rgba, rgba + 4 * width * height);
    return out;
}

} // namespace TestPictures
