#pragma once
// Encodes pictures into a small Ogg Theora video, for tests and for making sample videos from the
// project's own sources.

#include <string>
#include <vector>

namespace TheoraWriter {

struct Rgb {
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
};

struct Settings {
    int width = 64; // 1 to 4096 pixels
    int height = 48; // 1 to 4096 pixels
    int framesPerSecond = 25; // 1 to 1000
    int keyframeInterval = 64; // a keyframe at least every this many frames (1 to 32768)
    int quality = 63; // 0 (smallest) to 63 (best)
};

// A picture of width × height pixels in one colour, 3 bytes per pixel (red, green, blue), rows top to
// bottom without gaps.
std::vector<unsigned char> SolidFrame(int width, int height, Rgb colour);

// Encodes the pictures (each width × height × 3 bytes as SolidFrame makes them) as an Ogg Theora stream.
// Returns an empty vector when the settings are out of range or a picture has the wrong size.
std::vector<unsigned char> Encode(
    const Settings& settings, const std::vector<std::vector<unsigned char>>& frames);

// Writes a video of one solid colour per frame to path; false when it cannot be encoded or written.
bool WriteSolidColourFile(const std::string& path, const Settings& settings, const std::vector<Rgb>& colours);

} // namespace TheoraWriter
