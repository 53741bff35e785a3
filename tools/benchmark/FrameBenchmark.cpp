// Frame benchmark through the engine: a scene of sprites over a few textures, over full-screen layers
// when asked, in a 1680 × 1050 window, drawn by the device's frame (scene draw list, sprite quads, the
// batcher, the Direct3D 9 stand-in) with the game's device options for a fixed number of frames. Prints
// frames per second, frame time and draw calls per frame.

#include "core3/Device.h"
#include "core3/Scene.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "platform/d3d9/D3D9Ext.h"
#include "sfgfx/Device.h"
#include "sfgfx/Event.h"
#include "sfgfx/RenderWindow.h"
#include "tests/platform/d3d9/GlDriverPin.h"
#include "tools/benchmark/BenchmarkScene.h"

#include <SFML/Graphics/Image.hpp>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

Core::THolder<Core::CTextureResource> MakeTexture(
    const std::vector<std::uint8_t>& pixels, unsigned width, unsigned height)
{
    auto* image = new sf::Image();
    image->create(width, height, pixels.data());
    Core::THolder<Core::CSheet> sheet(new Core::CSheet());
    sheet->SetImage(image);
    return Core::CTextureResource::CreateOnSheet(
        sheet, Core::Bounds(0.0f, float(width), 0.0f, float(height)), 1);
}

void PollEvents(sf::RenderWindow& window)
{
    sf::Event event;
    while (window.pollEvent(event)) { }
}

} // namespace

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

    // The game's device options: no half-pixel view offset.
    sf::priv::setDeviceOptions({ false, true });
    sf::RenderWindow window(sf::VideoMode(Benchmark::kWidth, Benchmark::kHeight), "Frame benchmark",
        sf::Style::Titlebar | sf::Style::Close);
    IDirect3DDevice9* d3d = sf::priv::deviceState().device;
    if (!d3d) {
        std::fputs(
            "frame_benchmark: the window or its device could not be created (is DISPLAY set?)\n", stderr);
        return 1;
    }
    window.setVerticalSyncEnabled(false);

    Core::CDevice& device = Core::CDevice::Instance();
    device.SetView(sf::View(sf::FloatRect(0.0f, 0.0f, float(Benchmark::kWidth), float(Benchmark::kHeight))));
    {
        std::vector<Core::THolder<Core::CTextureResource>> textures;
        for (int i = 0; i < options.textures; ++i)
            textures.push_back(
                MakeTexture(Benchmark::MakePicture(i), Benchmark::kPictureSide, Benchmark::kPictureSide));

        const std::vector<Benchmark::SpriteSpec> specs = Benchmark::MakeScene(options);
        Core::THolder<Core::CScene> scene = Core::CScene::Create();
        // The layers first: the draw list keeps the order of equal depths.
        std::vector<Core::THolder<Core::CSprite>> layers;
        for (int i = 0; i < options.layers; ++i) {
            Core::THolder<Core::CSprite> layer = Core::CSprite::Create(
                MakeTexture(Benchmark::MakeLayerPicture(i), Benchmark::kWidth, Benchmark::kHeight),
                sf::Color::White, 0);
            layer->SetPosition(float(Benchmark::kWidth) / 2.0f, float(Benchmark::kHeight) / 2.0f);
            layer->SetScale(float(Benchmark::kWidth), float(Benchmark::kHeight));
            layer->SetScene(scene);
            layers.push_back(layer);
        }
        std::vector<Core::THolder<Core::CSprite>> sprites;
        sprites.reserve(specs.size());
        for (const Benchmark::SpriteSpec& s : specs) {
            Core::THolder<Core::CSprite> sprite
                = Core::CSprite::Create(textures[std::size_t(s.texture)], sf::Color(s.r, s.g, s.b), 0);
            sprite->SetPosition(s.x, s.y);
            sprite->SetScale(s.size, s.size);
            sprite->SetRotation(s.rotation);
            sprite->SetScene(scene);
            sprites.push_back(sprite);
        }
        device.AddScene(scene);

        const auto frame = [&](int index) {
            PollEvents(window);
            for (std::size_t i = 0; i < sprites.size(); ++i)
                sprites[i]->SetRotation(Benchmark::RotationAt(specs[i], index));
            window.activate();
            device.ApplyView(window);
            device.DrawFrame(window);
            window.display();
        };
        frame(0); // creates the textures on the device before the clock starts

        d3d9ext::clearDrawCallCount(d3d);
        const auto start = std::chrono::steady_clock::now();
        for (int f = 1; f <= options.frames; ++f)
            frame(f);
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double drawCalls = double(d3d9ext::drawCallCount(d3d)) / double(options.frames);
        const double glDraws = double(d3d9ext::glDrawCallCount(d3d)) / double(options.frames);
        Benchmark::PrintResult("engine", options, seconds, drawCalls, glDraws);

        // Everything holding a device texture goes before the window.
        device.RemoveScene(scene);
        scene->Clear();
    }
    device.UnloadAllSheets();
    return 0;
}
