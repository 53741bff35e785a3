/*
 * Computes a small RGB picture pixel by pixel, with each pixel's colour depending only on its
 * coordinates.
 */
#include "app/screensaver/PreviewPicture.h"

#include <cstdlib>

std::vector<std::uint8_t> MakePreviewPicture()
{
    // A dusk sky over a dark hill with a pale moon.
    std::vector<std::uint8_t> pixels(std::size_t(kPreviewWidth) * kPreviewHeight * 3);
    const int moonX = 112, moonY = 30, moonRadius = 14;
    for (unsigned y = 0; y < kPreviewHeight; ++y) {
        for (unsigned x = 0; x < kPreviewWidth; ++x) {
            std::uint8_t* p = &pixels[(std::size_t(y) * kPreviewWidth + x) * 3];
            const int dx = int(x) - moonX, dy = int(y) - moonY;
            // The hill peaks at row 80 in column 60 and falls a row every four columns, down to
            // row 104 at the right edge. The coordinates become int first, since an unsigned
            // difference would wrap left of the peak.
            const int hillTop = 80 + std::abs(int(x) - 60) / 4;
            if (int(y) >= hillTop) {
                p[0] = 24;
                p[1] = 40;
                p[2] = 28;
            } else if (dx * dx + dy * dy <= moonRadius * moonRadius) {
                p[0] = 236;
                p[1] = 232;
                p[2] = 200;
            } else {
                p[0] = std::uint8_t(30 + y);
                p[1] = std::uint8_t(24 + y / 2);
                p[2] = std::uint8_t(90 + y / 3);
            }
        }
    }
    return pixels;
}
