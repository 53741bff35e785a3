/*
 * Turns a command line into checked options, the options into sprite values and pixel buffers, and
 * a measured time into one line of text. Nothing here draws or keeps state between calls: the
 * picture makers depend on the index alone and the scene on the options alone, so equal input
 * gives equal work to every program that is timed. ParseOptions has to succeed first, because the
 * scene and picture code relies on its ranges and does not check them again.
 */
#include "tools/benchmark/BenchmarkScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace Benchmark {

namespace {
    // A small fixed generator: both programs must see the same numbers on every platform.
    class Lcg {
    public:
        float Unit()
        {
            // Unsigned arithmetic wraps modulo 2^64, which the generator relies on.
            m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
            // The top 24 bits fit a float exactly, so the result starts at 0 and stays below 1.
            return float((m_state >> 40) & 0xFFFFFF) / float(0x1000000);
        }
        float Range(float low, float high) { return low + (high - low) * Unit(); }

    private:
        std::uint64_t m_state = 0x5EEDu;
    };

    // Takes the whole text or nothing: "12x" and "" fail, and out is then left as it was. A number
    // too big for long is clamped by strtol and so falls outside the range.
    bool ReadCount(const char* text, int low, int high, int& out)
    {
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        if (end == text || *end != '\0' || value < low || value > high)
            return false;
        out = int(value);
        return true;
    }
} // namespace

std::string Usage(const std::string& program)
{
    return "usage: " + program
        + " [--sprites N] [--frames N] [--textures N] [--interleave] [--size N] [--layers N] [--gl]\n"
        + "  --sprites N   sprites in the scene (default 2000)\n"
        + "  --frames N    frames drawn and timed (default 300)\n"
        + "  --textures N  textures of the sprites (default 4, at most 64)\n"
        + "  --interleave  neighbouring sprites on different textures (default: a run of sprites per "
          "texture)\n"
        + "  --size N      every sprite N pixels square (default: sizes from 24 to 96)\n"
        + "  --layers N    full-screen layers under the sprites (default 0, at most 16)\n"
        + "  --gl          frame_benchmark_sfml only: the layers straight through OpenGL, one quad each,\n"
        + "                and no sprites (the fill limit)\n";
}

// Options are written as they are read, so a repeated option takes its last value, and after a
// failure the earlier ones are already changed.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error)
{
    const std::string program = argc > 0 ? argv[0] : "frame_benchmark";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // Help also returns false; the caller tells it from an error by the text starting with
            // "usage", so keep that word first and out of the other messages.
            error = Usage(program);
            return false;
        }
        if (arg == "--interleave" || arg == "--gl") {
            (arg == "--gl" ? options.gl : options.interleave) = true;
            continue;
        }
        int* target = arg == "--sprites" ? &options.sprites
            : arg == "--frames"          ? &options.frames
            : arg == "--textures"        ? &options.textures
            : arg == "--size"            ? &options.size
            : arg == "--layers"          ? &options.layers
                                         : nullptr;
        const int low = arg == "--sprites" || arg == "--layers" ? 0 : 1;
        const int high = arg == "--textures" ? 64 : arg == "--layers" ? 16 : arg == "--size" ? 1024 : 1000000;
        // An unknown option, a missing value and a value out of range all end here; the null
        // target is tested before it is dereferenced.
        if (!target || i + 1 >= argc || !ReadCount(argv[i + 1], low, high, *target)) {
            error = "bad argument: " + arg + "\n" + Usage(program);
            return false;
        }
        ++i;
    }
    // The default of 2000 sprites counts too, so --gl alone is refused.
    if (options.gl && options.sprites > 0) {
        error = "--gl draws layers only: give --sprites 0\n" + Usage(program);
        return false;
    }
    return true;
}

std::vector<SpriteSpec> MakeScene(const Options& options)
{
    Lcg random;
    std::vector<SpriteSpec> sprites(std::size_t(options.sprites));
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        SpriteSpec& s = sprites[i];
        // Drawn even when a fixed size replaces it, so that --size leaves positions, spins and
        // tints unchanged. The order of the draws in this loop is part of the scene.
        s.size = random.Range(24.0f, 96.0f);
        if (options.size > 0)
            s.size = float(options.size);
        s.x = random.Range(0.0f, float(kWidth));
        s.y = random.Range(0.0f, float(kHeight));
        s.rotation = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        s.spin = random.Range(-0.05f, 0.05f);
        const std::size_t textures = std::size_t(options.textures);
        // Runs: with 2000 sprites and 4 textures, sprite 499 gives 1996 / 2000 = 0 and sprite 500
        // gives 1. Interleaved: 0, 1, 2, 3, 0 and so on.
        s.texture = int(options.interleave ? i % textures : i * textures / sprites.size());
        s.r = std::uint8_t(random.Range(128.0f, 255.0f));
        s.g = std::uint8_t(random.Range(128.0f, 255.0f));
        s.b = std::uint8_t(random.Range(128.0f, 255.0f));
    }
    return sprites;
}

std::vector<std::uint8_t> MakePicture(int index)
{
    const unsigned side = kPictureSide;
    std::vector<std::uint8_t> rgba(std::size_t(side) * side * 4);
    // Each channel stays within 64 to 255; index 0 gives 64, 144, 224.
    const std::uint8_t r = std::uint8_t(64 + (index * 97) % 192);
    const std::uint8_t g = std::uint8_t(64 + (index * 57 + 80) % 192);
    const std::uint8_t b = std::uint8_t(64 + (index * 31 + 160) % 192);
    const float centre = float(side) / 2.0f;
    for (unsigned y = 0; y < side; ++y) {
        for (unsigned x = 0; x < side; ++x) {
            const float d = std::hypot(float(x) + 0.5f - centre, float(y) + 0.5f - centre) / centre;
            // Opaque up to three quarters of the radius, then fading to 0 at the rim: d = 0.875
            // gives 0.5, stored as 127. The corners have d above 1 and need the clamp.
            const float alpha = std::clamp((1.0f - d) * 4.0f, 0.0f, 1.0f);
            std::uint8_t* p = &rgba[(std::size_t(y) * side + x) * 4];
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = std::uint8_t(alpha * 255.0f);
        }
    }
    return rgba;
}

std::vector<std::uint8_t> MakeLayerPicture(int index)
{
    std::vector<std::uint8_t> rgba(std::size_t(kWidth) * kHeight * 4);
    for (unsigned y = 0; y < kHeight; ++y) {
        for (unsigned x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &rgba[(std::size_t(y) * kWidth + x) * 4];
            // Slanted bands 64 pixels wide, moving 2 pixels left with each row down.
            const unsigned band = (x + y * 2 + unsigned(index) * 97) / 64;
            p[0] = std::uint8_t(40 + (band * 53 + unsigned(index) * 71) % 200);
            p[1] = std::uint8_t(40 + (band * 31 + y / 8) % 200);
            p[2] = std::uint8_t(40 + (x / 8 + unsigned(index) * 29) % 200);
            // Upper layers: clear where the bands of a coarser grid say so, half clear in between.
            const unsigned cell = (x / 120 + y / 100 + unsigned(index)) % 3;
            // Cells are 120 by 100 pixels. The top row of layer 1 starts half clear, turns opaque
            // at x = 120 and clear at x = 240.
            p[3] = index == 0 ? 255 : cell == 0 ? 0 : cell == 1 ? 128 : 255;
        }
    }
    return rgba;
}

void PrintResult(const std::string& name, const Options& options, double seconds, double drawCallsPerFrame,
    double glDrawsPerFrame)
{
    const double fps = seconds > 0.0 ? double(options.frames) / seconds : 0.0;
    std::string what = std::to_string(options.sprites) + " sprites";
    if (options.size > 0)
        what += " of " + std::to_string(options.size) + " px";
    if (options.sprites > 0)
        what += ", " + std::to_string(options.textures) + " textures"
            + (options.interleave ? " interleaved" : "");
    if (options.layers > 0)
        what += ", " + std::to_string(options.layers) + " layers"
            + (options.gl ? " straight through OpenGL" : "");
    // For example, 300 frames in 1.5 s print 200.0 frames per second and 5.000 ms; a time of zero
    // prints 0 for both.
    std::printf("%s: %s, %d frames in %.3f s: %.1f frames per second, %.3f ms per frame", name.c_str(),
        what.c_str(), options.frames, seconds, fps, fps > 0.0 ? 1000.0 / fps : 0.0);
    if (drawCallsPerFrame >= 0.0)
        std::printf(", %.1f draw calls per frame", drawCallsPerFrame);
    // The OpenGL count appears only after a draw call count, never by itself.
    if (drawCallsPerFrame >= 0.0 && glDrawsPerFrame >= 0.0)
        std::printf(", %.1f OpenGL draws per frame", glDrawsPerFrame);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace Benchmark
