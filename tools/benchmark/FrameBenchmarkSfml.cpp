// The frame benchmark's counterpart drawn with the graphics library's own classes (its OpenGL renderer,
// one draw per sprite): the same sprites, textures and window size, for a side-by-side ratio with
// frame_benchmark. This program alone uses the library's graphics module; it does not link the engine.

#include "tests/platform/d3d9/GlDriverPin.h"
#include "tools/benchmark/BenchmarkScene.h"

#include <SFML/Graphics.hpp>
#include <chrono>
#include <cstdio>
#include <numbers>
#include <vector>

int main(int argc, char** argv)
{
    // Keeps the OpenGL driver loaded to the end, so that a leak-checking build reports nothing of it.
    testsupport::pinGlDriver();
    Benchmark::Options options;
    std::string error;
    if (!Benchmark::ParseOptions(argc, argv, options, error)) {
        std::fputs(error.c_str(), stderr);
        return error.rfind("usage", 0) == 0 ? 0 : 2; // --help is no failure
    }

    sf::RenderWindow window(sf::VideoMode(Benchmark::kWidth, Benchmark::kHeight), "Frame benchmark (SFML)",
        sf::Style::Titlebar | sf::Style::Close);
    if (!window.isOpen()) {
        std::fputs("frame_benchmark_sfml: the window could not be created (is DISPLAY set?)\n", stderr);
        return 1;
    }
    window.setVerticalSyncEnabled(false);
    window.setView(sf::View(sf::FloatRect(0.0f, 0.0f, float(Benchmark::kWidth), float(Benchmark::kHeight))));

    std::vector<sf::Texture> textures(std::size_t(options.textures));
    for (int i = 0; i < options.textures; ++i) {
        const std::vector<std::uint8_t> pixels = Benchmark::MakePicture(i);
        sf::Image image;
        image.create(Benchmark::kPictureSide, Benchmark::kPictureSide, pixels.data());
        textures[std::size_t(i)].loadFromImage(image);
        textures[std::size_t(i)].setSmooth(true);
    }

    const std::vector<Benchmark::SpriteSpec> specs = Benchmark::MakeScene(options);
    std::vector<sf::Sprite> sprites;
    sprites.reserve(specs.size());
    const float side = float(Benchmark::kPictureSide);
    for (const Benchmark::SpriteSpec& s : specs) {
        sf::Sprite sprite(textures[std::size_t(s.texture)]);
        sprite.setOrigin(side / 2.0f, side / 2.0f);
        sprite.setPosition(s.x, s.y);
        sprite.setScale(s.size / side, s.size / side);
        sprite.setColor(sf::Color(s.r, s.g, s.b));
        sprites.push_back(sprite);
    }

    constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
    const auto frame = [&](int index) {
        sf::Event event;
        while (window.pollEvent(event)) { }
        for (std::size_t i = 0; i < sprites.size(); ++i)
            sprites[i].setRotation(Benchmark::RotationAt(specs[i], index) * kDegrees);
        window.clear(sf::Color::Black);
        for (const sf::Sprite& sprite : sprites)
            window.draw(sprite);
        window.display();
    };
    frame(0);

    const auto start = std::chrono::steady_clock::now();
    for (int f = 1; f <= options.frames; ++f)
        frame(f);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // One draw per sprite: the library does not batch.
    Benchmark::PrintResult("sfml", options, seconds, -1.0);
    return 0;
}
