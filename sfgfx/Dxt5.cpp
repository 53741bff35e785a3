/*
 * Unpacks a DXT5 image block by block. decodeBlock builds a palette of eight alphas and one of
 * four colours from the end points, then looks up sixteen pixels by their indices; decodeDxt5
 * places those pixels in the image and clips them at its edges.
 */
#include "sfgfx/Dxt5.h"

namespace sf::priv {

namespace {

    // Computes c * 255 / 31, rounded, without a division: 16 gives 4096, then (4096 + 128) >> 5 =
    // 132.
    unsigned expand5(unsigned c)
    {
        const unsigned v = c * 255 + 16;
        return (v + (v >> 5)) >> 5;
    }

    unsigned expand6(unsigned c)
    {
        const unsigned v = c * 255 + 32;
        return (v + (v >> 6)) >> 6;
    }

    void decodeBlock(const std::uint8_t* block, std::uint8_t out[16][4])
    {
        // Alpha: two end points and sixteen 3-bit indices (48 bits, little-endian).
        const unsigned a0 = block[0], a1 = block[1];
        unsigned alpha[8] = { a0, a1 };
        // The order of the end points selects the mode. For 200 and 60 there are six steps
        // between, the first (6 * 200 + 60) / 7 = 180; otherwise four steps plus exact 0 and 255.
        if (a0 > a1) {
            for (unsigned i = 1; i < 7; ++i)
                alpha[i + 1] = ((7 - i) * a0 + i * a1) / 7;
        } else {
            for (unsigned i = 1; i < 5; ++i)
                alpha[i + 1] = ((5 - i) * a0 + i * a1) / 5;
            alpha[6] = 0;
            alpha[7] = 255;
        }
        std::uint64_t alphaBits = 0;
        for (int i = 0; i < 6; ++i)
            alphaBits |= std::uint64_t(block[2 + i]) << (8 * i);

        // Colour: two 5-6-5 end points and sixteen 2-bit indices, always four colours.
        const unsigned c0 = block[8] | (block[9] << 8), c1 = block[10] | (block[11] << 8);
        unsigned colour[4][3] = {
            { expand5(c0 >> 11), expand6((c0 >> 5) & 0x3F), expand5(c0 & 0x1F) },
            { expand5(c1 >> 11), expand6((c1 >> 5) & 0x3F), expand5(c1 & 0x1F) },
        };
        for (int k = 0; k < 3; ++k) {
            colour[2][k] = (2 * colour[0][k] + colour[1][k]) / 3;
            colour[3][k] = (colour[0][k] + 2 * colour[1][k]) / 3;
        }
        // The top byte is widened before the shift, as a value of 128 or more would overflow a
        // signed int.
        const std::uint32_t colourBits
            = block[12] | (block[13] << 8) | (block[14] << 16) | (std::uint32_t(block[15]) << 24);

        // Pixels run row by row from the lowest bits: pixel 5 uses colour bits 10-11 and alpha
        // bits 15-17.
        for (unsigned p = 0; p < 16; ++p) {
            const unsigned c = (colourBits >> (2 * p)) & 3;
            out[p][0] = static_cast<std::uint8_t>(colour[c][0]);
            out[p][1] = static_cast<std::uint8_t>(colour[c][1]);
            out[p][2] = static_cast<std::uint8_t>(colour[c][2]);
            out[p][3] = static_cast<std::uint8_t>(alpha[(alphaBits >> (3 * p)) & 7]);
        }
    }

} // namespace

void decodeDxt5(const std::uint8_t* blocks, unsigned pitch, unsigned blocksWide, unsigned blocksHigh,
    std::uint8_t* rgba, unsigned width, unsigned height)
{
    std::uint8_t pixels[16][4];
    for (unsigned by = 0; by < blocksHigh; ++by) {
        for (unsigned bx = 0; bx < blocksWide; ++bx) {
            decodeBlock(blocks + std::size_t(by) * pitch + bx * 16u, pixels);
            for (unsigned p = 0; p < 16; ++p) {
                const unsigned x = bx * 4 + p % 4, y = by * 4 + p / 4;
                // A 10-pixel-wide image takes three blocks, 12 columns; without this check columns
                // 10 and 11 would spill into the next row.
                if (x >= width || y >= height)
                    continue;
                std::uint8_t* target = rgba + (std::size_t(y) * width + x) * 4;
                for (int k = 0; k < 4; ++k)
                    target[k] = pixels[p][k];
            }
        }
    }
}

} // namespace sf::priv
