// Frame benchmark of the park map: the park screen of the sample data folder (the game's set-up), opened
// through the screen manager and drawn by the game's frame in the device's own window while the camera
// scrolls across the map and back, a few pixels every frame. Prints frames per second, frame time and
// draw calls per frame. Needs the sample data folder (target sample_data) beside the programs.

#include "anims/images/ImageCatalogue.h"
#include "core3/DataStream.h"
#include "core3/Device.h"
#include "core3/KeyFrameStore.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "core3/UpdaterList.h"
#include "core3/Xml/SceneCache.h"
#include "park/screen/ParkScreen.h"
#include "platform/d3d9/D3D9Ext.h"
#include "sfgfx/Device.h"
#include "sfgfx/Event.h"
#include "sfgfx/RenderWindow.h"
#include "tests/platform/d3d9/GlDriverPin.h"
#include "tools/benchmark/BenchmarkScene.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    testsupport::pinGlDriver();
    Benchmark::Options options;
    std::string error;
    if (!Benchmark::ParseOptions(argc, argv, options, error)) {
        std::fputs(error.c_str(), stderr);
        return error.rfind("usage", 0) == 0 ? 0 : 2; // --help is no failure
    }
    std::error_code failed;
    std::filesystem::current_path(MD3_GAME_DIR, failed);
    if (failed) {
        std::fprintf(stderr, "frame_benchmark_park: no sample data folder at %s\n", MD3_GAME_DIR);
        return 1;
    }
    Core::LoadTextTable("");
    {
        Core::THolder<Core::CDataInputStream> stream = Core::CDataInputStream::Create();
        if (stream->Open(L"AnimFramesData.bin"))
            Core::CAnimFramesData::Instance().Load(stream);
    }
    InitImageCatalogue();
    Core::Xml::CSceneCache::Instance().LoadScene("Map", "Scenes/Map/Map.xml", Core::Xml::SceneKindCutMap);
    CParkScreen::SetSetUp(CParkScreen::SetUp::Game);

    // The game's device options and window.
    sf::priv::setDeviceOptions({ false, true });
    Core::CDeviceSettings settings;
    settings.title = "Frame benchmark (park map)";
    settings.designSize = { 1680, 1050 };
    settings.narrowWindowSize = { 1024, 768 };
    settings.wideLogicalSize = { 1680, 1050 };
    settings.narrowLogicalSize = { 1400, 1050 };
    Core::CDevice& device = Core::CDevice::Instance();
    device.Init(settings, false);
    sf::RenderWindow* window = device.GetWindow();
    IDirect3DDevice9* d3d = sf::priv::deviceState().device;
    if (!window || !d3d) {
        std::fputs("frame_benchmark_park: the window or its device could not be created (is DISPLAY set?)\n",
            stderr);
        return 1;
    }
    {
        const Core::THolder<CParkScreen> park
            = Core::UI::CScreenBase::Create(Core::MakeFactory<CParkScreen>()).Cast<CParkScreen>();
        if (!park) {
            std::fputs("frame_benchmark_park: the park screen could not be opened\n", stderr);
            return 1;
        }
        // The camera sweeps 6 design pixels a frame across the map's width and back, halfway down.
        float x = 840.0f, step = 6.0f;

        // A game frame at 60 frames per second of game time.
        const auto frame = [&] {
            x += step;
            if (x < 840.0f || x > 5040.0f - 840.0f)
                step = -step;
            CParkBoardValueData jump(Core::Vector2(x, 1575.0f));
            park->GetBoard()->SendEvent(ParkEvents::JumpTo, &jump);
            sf::Event event;
            while (window->pollEvent(event)) { }
            Core::CInputManager::Instance().BeginFrame();
            Core::CUpdaterList::Instance().Update(1.0f / 60.0f);
            Core::UI::CScreenManager::Instance().Update(1.0f / 60.0f);
            window->activate();
            device.ApplyView(*window);
            device.DrawFrame(*window);
            window->display();
        };
        for (int i = 0; i < 10; ++i)
            frame(); // loads the pictures before the clock starts

        d3d9ext::clearDrawCallCount(d3d);
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < options.frames; ++f)
            frame();
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double fps = seconds > 0.0 ? double(options.frames) / seconds : 0.0;
        const sf::Vector2u size = window->getSize();
        std::printf(
            "engine: park map scrolling in a %u x %u window, %d frames in %.3f s: %.1f frames per second, %.3f ms "
            "per frame, %.1f draw calls per frame, %.1f OpenGL draws per frame\n",
            size.x, size.y, options.frames, seconds, fps, fps > 0.0 ? 1000.0 / fps : 0.0,
            double(d3d9ext::drawCallCount(d3d)) / double(options.frames),
            double(d3d9ext::glDrawCallCount(d3d)) / double(options.frames));
        Core::UI::CScreenManager::Instance().CloseAllScreens();
    }
    device.Shutdown();
    return 0;
}
