#pragma once
// Helpers of the playback kit's tests: tiny videos encoded on the spot and a few waits on the worker threads.

#include "platform/theora/TheoraWriter.h"

#include <gtest/gtest.h>
#include <vector>

class TheoraVideoClip;
class TheoraVideoFrame;

namespace TheoraTest {

using TheoraWriter::Rgb;

constexpr Rgb Red { 255, 0, 0 };
constexpr Rgb Green { 0, 255, 0 };
constexpr Rgb Blue { 0, 0, 255 };
constexpr Rgb White { 255, 255, 255 };
constexpr Rgb Black { 0, 0, 0 };
constexpr Rgb Grey { 128, 128, 128 };

// The difference a colour may show after the trip through Y'CbCr and the codec.
constexpr int Tolerance = 10;

// One solid-colour frame per colour, 64 × 48 at 10 frames per second unless told otherwise.
std::vector<unsigned char> SolidClip(const std::vector<Rgb>& colours, int width = 64, int height = 48,
    int fps = 10, int keyframeInterval = 64);

// Every pixel of the frame within Tolerance of colour, with 255 in the fourth byte.
::testing::AssertionResult FrameIs(TheoraVideoFrame* frame, Rgb colour);
// The pixel at (x, y) of a buffer of 4-byte pixels, rows width pixels long, within Tolerance of colour.
::testing::AssertionResult PixelIs(const unsigned char* rgbx, int width, int x, int y, Rgb colour);

// Waits up to 2 seconds for the clip to hold count decoded frames.
bool WaitForReadyFrames(TheoraVideoClip& clip, int count);
// Waits for a decoded frame, moves the clock to it and returns it; null when none comes within 2 seconds.
TheoraVideoFrame* WaitNextFrame(TheoraVideoClip& clip);

// The pages of an Ogg stream, each as its bytes.
std::vector<std::vector<unsigned char>> SplitPages(const std::vector<unsigned char>& data);
std::vector<unsigned char> JoinPages(const std::vector<std::vector<unsigned char>>& pages);
// Recomputes the checksum of a page whose bytes were changed.
void FixChecksum(std::vector<unsigned char>& page);

} // namespace TheoraTest
