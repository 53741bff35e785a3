/*
 * Checks how TheoraFoldMask turns a frame that holds a colour picture and its mask, side by side
 * or one above the other, into a smaller picture with alpha in the same buffer. The first test
 * folds a tiny frame whose byte values tell which pixel they came from. The second sends a mask
 * video through encoder and decoder first, so its comparisons allow a tolerance.
 */
#include "platform/theora/TheoraFrameLayout.h"

#include "platform/theora/TheoraDataSource.h"
#include "platform/theora/TheoraVideoClip.h"
#include "platform/theora/TheoraVideoFrame.h"
#include "platform/theora/TheoraVideoManager.h"
#include "tests/platform/theora/TheoraTestClips.h"

#include <gtest/gtest.h>

using namespace TheoraTest;

namespace {

// A 4 × 2 frame whose pixel (x, y) is { 10y + x, 100 + 10y + x, 200 + 10y + x, 255 }.
std::vector<unsigned char> NumberedFrame()
{
    std::vector<unsigned char> buffer;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            buffer.insert(buffer.end(),
                { static_cast<unsigned char>(10 * y + x), static_cast<unsigned char>(100 + 10 * y + x),
                    static_cast<unsigned char>(200 + 10 * y + x), 255 });
    return buffer;
}

TEST(TheoraFoldMaskTest, FoldsTheMaskIntoTheAlphaByteInPlace)
{
    std::vector<unsigned char> right = NumberedFrame();
    // The size passed is that of the whole frame, mask included, not that of the resulting
    // picture.
    TheoraFoldMask(right.data(), 4, 2, TheoraLayoutMaskRight);
    // A 2 × 2 picture: colour of (x, y), alpha from the third byte of (x + 2, y).
    const std::vector<unsigned char> packed = { 0, 100, 200, 202, 1, 101, 201, 203, //
        10, 110, 210, 212, 11, 111, 211, 213 };
    // The folded picture takes 2 * 2 * 4 = 16 bytes at the start of the buffer; what remains
    // behind it is not looked at.
    EXPECT_EQ(std::vector<unsigned char>(right.begin(), right.begin() + 16), packed);

    std::vector<unsigned char> below = NumberedFrame();
    TheoraFoldMask(below.data(), 4, 2, TheoraLayoutMaskBelow);
    // With the mask below, the 4 x 1 picture is the upper row with its colours unchanged. Alpha is
    // the third byte of the row beneath: 200 + 10 * 1 + x = 210 + x.
    std::vector<unsigned char> top = NumberedFrame();
    for (int x = 0; x < 4; ++x)
        top[x * 4 + 3] = static_cast<unsigned char>(210 + x);
    EXPECT_EQ(std::vector<unsigned char>(below.begin(), below.begin() + 16),
        std::vector<unsigned char>(top.begin(), top.begin() + 16));

    // Without a mask the whole buffer has to stay as it was, alpha included.
    std::vector<unsigned char> plain = NumberedFrame();
    TheoraFoldMask(plain.data(), 4, 2, TheoraLayoutPlain);
    EXPECT_EQ(plain, NumberedFrame());
}

// A 200 × 100 transparent video: colour on one side, a grey mask (opaque, half, clear bands) on the other.
TEST(TheoraFoldMaskTest, DecodedTransparentVideosGetTheirMaskAsAlpha)
{
    const Rgb colour { 250, 140, 20 };
    const unsigned char levels[3] = { 255, 128, 0 };
    for (int layout : { TheoraLayoutMaskRight, TheoraLayoutMaskBelow }) {
        SCOPED_TRACE(layout);
        const int width = 200, height = 100;
        const int pictureWidth = layout == TheoraLayoutMaskRight ? width / 2 : width;
        const int pictureHeight = layout == TheoraLayoutMaskBelow ? height / 2 : height;
        std::vector<unsigned char> rgb(width * height * 3);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                unsigned char* p = &rgb[(y * width + x) * 3];
                const bool mask = x >= pictureWidth || y >= pictureHeight;
                if (mask) {
                    // Splits the mask into three equal bands across its width. With the mask on
                    // the right, x = 140 gives 40 * 3 / 100 = 1, the half-clear level 128.
                    const unsigned char level = levels[(x % pictureWidth) * 3 / pictureWidth];
                    p[0] = p[1] = p[2] = level;
                } else {
                    p[0] = colour.r, p[1] = colour.g, p[2] = colour.b;
                }
            }
        }
        TheoraWriter::Settings settings;
        settings.width = width;
        settings.height = height;
        TheoraVideoManager manager(2);
        TheoraVideoClip* clip = manager.createVideoClip(
            new TheoraMemoryFileDataSource(TheoraWriter::Encode(settings, { rgb }), "t"));
        ASSERT_NE(clip, nullptr);
        TheoraVideoFrame* frame = clip->getNextFrame();
        ASSERT_NE(frame, nullptr);
        TheoraFoldMask(frame->getBuffer(), clip->getWidth(), clip->getHeight(), layout);
        for (int band = 0; band < 3; ++band) {
            // Takes the middle of each band, x = 16, 49 and 82 for a width of 100, since the codec
            // blurs the borders between bands.
            const int x = band * pictureWidth / 3 + pictureWidth / 6;
            for (int y : { 5, pictureHeight / 2, pictureHeight - 6 }) {
                EXPECT_TRUE(PixelIs(frame->getBuffer(), pictureWidth, x, y, colour));
                // After folding, the rows are pictureWidth pixels long and no longer width, so the
                // index has to use the smaller number.
                const int alpha = frame->getBuffer()[(y * pictureWidth + x) * 4 + 3];
                EXPECT_NEAR(alpha, levels[band], Tolerance) << "at " << x << ", " << y;
            }
        }
    }
}

} // namespace
