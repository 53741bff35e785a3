/*
 * Runs the engine's device, updaters and screens without the game's own main loop, so that a
 * prepared screen can be timed. A program calls Start, then OpenWindow, puts its screens on the
 * stack, calls Measure and last Finish. The functions pass no handle to each other: they meet in
 * the process's current folder and in the engine's singletons, above all the device, which Measure
 * uses without checking it again.
 */
#include "tools/benchmark/GameBenchmark.h"

#include "core3/Component.h"
#include "core3/DataStream.h"
#include "core3/Device.h"
#include "core3/KeyFrameStore.h"
#include "core3/TextTable.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenManager.h"
#include "core3/UpdaterList.h"
#include "platform/d3d9/D3D9Ext.h"
#include "sfgfx/Device.h"
#include "sfgfx/Event.h"
#include "sfgfx/RenderWindow.h"
#include "tests/platform/d3d9/GlDriverPin.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace GameBenchmark {

int Start(
    const std::string& program, const char* gameFolder, int argc, char** argv, Benchmark::Options& options)
{
    testsupport::pinGlDriver();
    std::string error;
    if (!Benchmark::ParseOptions(argc, argv, options, error)) {
        std::fputs(error.c_str(), stderr);
        return error.rfind("usage", 0) == 0 ? 0 : 2; // --help is no failure
    }
    std::error_code failed;
    // Relative names opened from here on, such as the key-frame file below, resolve against this
    // folder. The error_code form reports a missing folder instead of throwing.
    std::filesystem::current_path(gameFolder, failed);
    if (failed) {
        std::fprintf(stderr, "%s: no sample data folder at %s\n", program.c_str(), gameFolder);
        return 1;
    }
    Core::LoadTextTable("");
    Core::THolder<Core::CDataInputStream> stream = Core::CDataInputStream::Create();
    // A key-frame file that does not open is passed over, and the program goes on without its
    // animations.
    if (stream->Open(L"AnimFramesData.bin"))
        Core::CAnimFramesData::Instance().Load(stream);
    return -1;
}

bool OpenWindow(const std::string& program, const std::string& title)
{
    sf::priv::setDeviceOptions({ false, true });
    Core::CDeviceSettings settings;
    settings.title = title;
    settings.designSize = { 1680, 1050 };
    // Both narrow sizes are 4:3. The logical one keeps the height of 1050 and gives up width, from
    // 1680 to 1400.
    settings.narrowWindowSize = { 1024, 768 };
    settings.wideLogicalSize = { 1680, 1050 };
    settings.narrowLogicalSize = { 1400, 1050 };
    Core::CDevice::Instance().Init(settings, false);
    // The window and the Direct3D device are checked separately, since Measure uses both pointers.
    if (!Core::CDevice::Instance().GetWindow() || !sf::priv::deviceState().device) {
        std::fprintf(
            stderr, "%s: the window or its device could not be created (is DISPLAY set?)\n", program.c_str());
        return false;
    }
    return true;
}

void Measure(
    const Benchmark::Options& options, const std::string& what, const std::function<void()>& beforeFrame)
{
    Core::CDevice& device = Core::CDevice::Instance();
    sf::RenderWindow* window = device.GetWindow();
    IDirect3DDevice9* d3d = sf::priv::deviceState().device;
    const auto frame = [&] {
        // Calling an empty std::function throws, and the header's default argument is an empty
        // one.
        if (beforeFrame)
            beforeFrame();
        sf::Event event;
        while (window->pollEvent(event)) { }
        Core::CInputManager::Instance().BeginFrame();
        // Game time moves by a fixed step, however long the frame really took, so fast and slow
        // machines go through the same game time. Updates come before the drawing, which thus
        // shows this frame's state.
        Core::CUpdaterList::Instance().Update(1.0f / 60.0f);
        Core::UI::CScreenManager::Instance().Update(1.0f / 60.0f);
        window->activate();
        device.ApplyView(*window);
        device.DrawFrame(*window);
        window->display();
    };
    for (int i = 0; i < 10; ++i)
        frame(); // loads the pictures before the clock starts

    // Cleared after the warm-up, so that the draws of those ten frames do not enter the average.
    d3d9ext::clearDrawCallCount(d3d);
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < options.frames; ++f)
        frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Both divisions are guarded against zero. For example, 600 frames in 4 s give 150 frames per
    // second and 6.667 ms per frame.
    const double fps = seconds > 0.0 ? double(options.frames) / seconds : 0.0;
    const sf::Vector2u size = window->getSize();
    std::printf(
        "engine: %s in a %u x %u window, %d frames in %.3f s: %.1f frames per second, %.3f ms per frame, "
        "%.1f draw calls per frame, %.1f OpenGL draws per frame\n",
        what.c_str(), size.x, size.y, options.frames, seconds, fps, fps > 0.0 ? 1000.0 / fps : 0.0,
        double(d3d9ext::drawCallCount(d3d)) / double(options.frames),
        double(d3d9ext::glDrawCallCount(d3d)) / double(options.frames));
    Core::UI::CScreenManager::Instance().CloseAllScreens();
}

void Finish() { Core::CDevice::Instance().Shutdown(); }

} // namespace GameBenchmark
