// The frame benchmark's counterpart drawn with the graphics library's own classes (its OpenGL renderer,
// one draw per sprite and layer): the same sprites, layers, textures and window size, for a side-by-side
// ratio with frame_benchmark. With --gl it draws the layers straight through OpenGL instead, one textured
// quad each, and nothing else: the fill limit. This program alone uses the library's graphics module; it
// does not link the engine.

#include "tests/platform/d3d9/GlDriverPin.h"
#include "tools/benchmark/BenchmarkScene.h"

#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>
#include <chrono>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

// The layers as full-screen textured quads, blended over each other, with the least OpenGL state that
// draws them: the cost of the pixels alone.
int RunStraightThroughOpenGl(const Benchmark::Options& options)
{
    // A plain sf::Window gives only a context and a swap, so every draw call of this path is one
    // written below.
    sf::Window window(sf::VideoMode(Benchmark::kWidth, Benchmark::kHeight), "Frame benchmark (OpenGL)",
        sf::Style::Titlebar | sf::Style::Close);
    // The context must be current on this thread before the first gl call, so a failed setActive
    // ends the run just as a failed window does.
    if (!window.isOpen() || !window.setActive(true)) {
        std::fputs("frame_benchmark_sfml: the window could not be created (is DISPLAY set?)\n", stderr);
        return 1;
    }
    // With vertical sync on, display() would wait for the monitor and the result would show its
    // refresh rate instead of the drawing cost.
    window.setVerticalSyncEnabled(false);
    const GLsizei width = GLsizei(Benchmark::kWidth), height = GLsizei(Benchmark::kHeight);
    std::vector<GLuint> textures(std::size_t(options.layers));
    glGenTextures(GLsizei(textures.size()), textures.data());
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const std::vector<std::uint8_t> pixels = Benchmark::MakeLayerPicture(int(i));
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        // The default minifying filter expects mipmaps. With level 0 alone the texture would be
        // incomplete and the quads would be drawn untextured.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Clamping keeps the linear filter from mixing in texels of the opposite edge, as the
        // default repeat mode would.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // OpenGL copies the pixels during this call, so the vector may go at the end of each pass.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom is the height and top is 0, so y runs downwards and one unit is one pixel. The corner
    // (0, 0) is the top left, where the picture's first row lands.
    glOrtho(0.0, double(width), double(height), 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Modulating multiplies each texel by this colour, so white leaves the picture as it is.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);

    const auto frame = [&] {
        sf::Event event;
        // Events are taken off the queue and dropped: the window stays responsive, and a request
        // to close it does not cut the run short.
        while (window.pollEvent(event)) { }
        glClear(GL_COLOR_BUFFER_BIT);
        for (GLuint texture : textures) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glBegin(GL_QUADS);
            glTexCoord2f(0.0f, 0.0f);
            glVertex2f(0.0f, 0.0f);
            glTexCoord2f(1.0f, 0.0f);
            glVertex2f(float(width), 0.0f);
            glTexCoord2f(1.0f, 1.0f);
            glVertex2f(float(width), float(height));
            glTexCoord2f(0.0f, 1.0f);
            glVertex2f(0.0f, float(height));
            glEnd();
        }
        window.display();
    };
    // One frame outside the clock takes the work that comes with first use of the textures.
    frame();

    const auto start = std::chrono::steady_clock::now();
    for (int f = 1; f <= options.frames; ++f)
        frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A frame draws one quad per layer, so the draws per frame are known without counting: 8
    // layers give 8.0.
    Benchmark::PrintResult("opengl", options, seconds, double(options.layers));
    // Deleting needs the context, which lives until window is destroyed on return.
    glDeleteTextures(GLsizei(textures.size()), textures.data());
    return 0;
}

} // namespace

// Runs one of two paths on the same options: plain OpenGL or the library's sprites. The exit code
// is 0 after a run or the usage text, 1 without a window and 2 for a bad option.
int main(int argc, char** argv)
{
    // Keeps the OpenGL driver loaded to the end, so that a leak-checking build reports nothing of it.
    testsupport::pinGlDriver();
    Benchmark::Options options;
    std::string error;
    if (!Benchmark::ParseOptions(argc, argv, options, error)) {
        std::fputs(error.c_str(), stderr);
        // rfind with position 0 can match only at the start, so this asks whether the text begins
        // with "usage".
        return error.rfind("usage", 0) == 0 ? 0 : 2; // --help is no failure
    }
    // Branches off before the render window exists, so a run opens one window at most.
    if (options.gl)
        return RunStraightThroughOpenGl(options);

    sf::RenderWindow window(sf::VideoMode(Benchmark::kWidth, Benchmark::kHeight), "Frame benchmark (SFML)",
        sf::Style::Titlebar | sf::Style::Close);
    if (!window.isOpen()) {
        std::fputs("frame_benchmark_sfml: the window could not be created (is DISPLAY set?)\n", stderr);
        return 1;
    }
    window.setVerticalSyncEnabled(false);
    // The view covers the scene's own size, so the whole scene fills the window even if the system
    // makes it another size.
    window.setView(sf::View(sf::FloatRect(0.0f, 0.0f, float(Benchmark::kWidth), float(Benchmark::kHeight))));

    // Sized once and never grown: an sf::Sprite keeps a pointer to its texture, and a reallocation
    // would leave the sprites pointing at freed elements.
    std::vector<sf::Texture> textures(std::size_t(options.textures));
    for (int i = 0; i < options.textures; ++i) {
        const std::vector<std::uint8_t> pixels = Benchmark::MakePicture(i);
        sf::Image image;
        image.create(Benchmark::kPictureSide, Benchmark::kPictureSide, pixels.data());
        textures[std::size_t(i)].loadFromImage(image);
        textures[std::size_t(i)].setSmooth(true);
    }

    std::vector<sf::Texture> layerTextures(std::size_t(options.layers));
    std::vector<sf::Sprite> layers;
    for (std::size_t i = 0; i < layerTextures.size(); ++i) {
        const std::vector<std::uint8_t> pixels = Benchmark::MakeLayerPicture(int(i));
        sf::Image image;
        image.create(Benchmark::kWidth, Benchmark::kHeight, pixels.data());
        layerTextures[i].loadFromImage(image);
        layerTextures[i].setSmooth(true);
        // The sprite takes its rectangle from the texture's size at this moment, so the image has
        // to be loaded first.
        layers.emplace_back(layerTextures[i]);
    }

    const std::vector<Benchmark::SpriteSpec> specs = Benchmark::MakeScene(options);
    std::vector<sf::Sprite> sprites;
    sprites.reserve(specs.size());
    const float side = float(Benchmark::kPictureSide);
    for (const Benchmark::SpriteSpec& s : specs) {
        sf::Sprite sprite(textures[std::size_t(s.texture)]);
        // With the origin in the middle, setPosition places the sprite's centre and the rotation
        // turns it on the spot.
        sprite.setOrigin(side / 2.0f, side / 2.0f);
        sprite.setPosition(s.x, s.y);
        // The size is the drawn side in pixels: a size of 96 with a 64-pixel picture would give a
        // scale of 1.5.
        sprite.setScale(s.size / side, s.size / side);
        sprite.setColor(sf::Color(s.r, s.g, s.b));
        sprites.push_back(sprite);
    }

    // setRotation takes degrees and the factor turns radians into them: half of pi becomes 90.
    constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
    const auto frame = [&](int index) {
        sf::Event event;
        while (window.pollEvent(event)) { }
        // Sprites were built in the order of specs, so one index serves both. Only the rotation
        // depends on the frame; position, scale and colour stay as set above.
        for (std::size_t i = 0; i < sprites.size(); ++i)
            sprites[i].setRotation(Benchmark::RotationAt(specs[i], index) * kDegrees);
        window.clear(sf::Color::Black);
        // Layers go first, because what is drawn later lies on top.
        for (const sf::Sprite& layer : layers)
            window.draw(layer);
        for (const sf::Sprite& sprite : sprites)
            window.draw(sprite);
        window.display();
    };
    // Frame 0 stays outside the clock; the timed frames are 1 to options.frames.
    frame(0);

    const auto start = std::chrono::steady_clock::now();
    for (int f = 1; f <= options.frames; ++f)
        frame(f);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // One draw per sprite: the library does not batch.
    Benchmark::PrintResult("sfml", options, seconds, -1.0);
    return 0;
}
