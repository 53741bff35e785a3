#include "platform/theora/TheoraFrameLayout.h"

#include <cstddef>

void TheoraFoldMask(unsigned char* rgbx, int width, int height, int layout)
{
    if (!rgbx || width <= 0 || height <= 0)
        return;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    if (layout == TheoraLayoutMaskRight) {
        // Writes go to index y × width/2 + x, never past the reads at y × width + x, so rows can be packed
        // top to bottom and left to right in the same buffer.
        const int half = width / 2;
        unsigned char* out = rgbx;
        for (int y = 0; y < height; ++y) {
            const unsigned char* row = rgbx + y * rowBytes;
            for (int x = 0; x < half; ++x) {
                const unsigned char* colour = row + static_cast<std::size_t>(x) * 4;
                const unsigned char* mask = row + static_cast<std::size_t>(x + half) * 4;
                out[0] = colour[0];
                out[1] = colour[1];
                out[2] = colour[2];
                out[3] = mask[2];
                out += 4;
            }
        }
    } else if (layout == TheoraLayoutMaskBelow) {
        const int half = height / 2;
        for (int y = 0; y < half; ++y) {
            unsigned char* row = rgbx + y * rowBytes;
            const unsigned char* maskRow = rgbx + (y + half) * rowBytes;
            for (int x = 0; x < width; ++x)
                row[x * 4 + 3] = maskRow[x * 4 + 2];
        }
    }
}
