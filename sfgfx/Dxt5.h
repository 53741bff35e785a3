#pragma once

// Decoding of S3TC DXT5 (BC3) blocks into RGBA pixels.

#include <cstdint>

namespace sf::priv {

// Decodes blocksWide x blocksHigh blocks (rows of blocks pitch bytes apart) into an RGBA image of
// width x height pixels (rows width * 4 bytes); pixels of the blocks outside the image are skipped.
void decodeDxt5(const std::uint8_t* blocks, unsigned pitch, unsigned blocksWide, unsigned blocksHigh,
    std::uint8_t* rgba, unsigned width, unsigned height);

} // namespace sf::priv
