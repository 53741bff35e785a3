#pragma once
// What both frame benchmarks share, so that they draw the same pictures: the command line, the sprites of
// the scene (placed, sized, tinted and spun from a fixed seed), the full-screen layers under them, the
// pictures of the textures, and the result line.

#include <cstdint>
#include <string>
#include <vector>

namespace Benchmark {

constexpr unsigned kWidth = 1680;
constexpr unsigned kHeight = 1050;
constexpr unsigned kPictureSide = 64;

struct Options {
    int sprites = 2000;
    int frames = 300;
    int textures = 4;
    // Consecutive sprites on different textures (no two neighbours batch) instead of runs of sprites per
    // texture, as the scenes' sheets give.
    bool interleave = false;
    // Side of every sprite in pixels; 0: each its own, between 24 and 96.
    int size = 0;
    // Full-screen pictures drawn first, one over the other, as a scene's background layers: the first
    // opaque, the others partly transparent.
    int layers = 0;
    // frame_benchmark_sfml only: the layers drawn straight through OpenGL, one textured quad each, with
    // no sprites: the fill limit the layers are measured against.
    bool gl = false;
};

// Reads --sprites N (0 to 1000000), --frames N (1 to 1000000), --textures N (1 to 64), --size N (1 to
// 1024), --layers N (0 to 16), --interleave and --gl. False with a message in error for anything else;
// --help gives the usage there.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error);
std::string Usage(const std::string& program);

struct SpriteSpec {
    float x = 0.0f; // centre, in pixels of the 1680 × 1050 area
    float y = 0.0f;
    float size = 0.0f; // side in pixels
    float rotation = 0.0f; // radians at frame 0
    float spin = 0.0f; // radians per frame
    int texture = 0;
    std::uint8_t r = 255, g = 255, b = 255;
};

std::vector<SpriteSpec> MakeScene(const Options& options);

// Rotation of the sprite at the frame, in radians.
inline float RotationAt(const SpriteSpec& sprite, int frame)
{
    return sprite.rotation + sprite.spin * float(frame);
}

// RGBA pixels, rows top to bottom, of a kPictureSide square: a disc in a colour of its own with a soft
// transparent edge, so that blending is part of the work.
std::vector<std::uint8_t> MakePicture(int index);

// RGBA pixels, rows top to bottom, of a kWidth × kHeight layer: colour bands; layer 0 opaque, the others
// transparent in places and half transparent in others.
std::vector<std::uint8_t> MakeLayerPicture(int index);

// "<name>: <what>, F frames in S s: X frames per second, M ms per frame[, D draw calls per frame[, G
// OpenGL draws per frame]]", where <what> names the sprites and layers. Counts below 0 are left out.
void PrintResult(const std::string& name, const Options& options, double seconds, double drawCallsPerFrame,
    double glDrawsPerFrame = -1.0);

} // namespace Benchmark
