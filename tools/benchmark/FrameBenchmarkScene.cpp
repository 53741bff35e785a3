// Frame benchmark of a hidden-object scene: the sample data's plain scene "Bazaar" set up as the scene
// loading screen sets it up (views, board, scene, strategies one per frame, level start), on the screen
// stack, and drawn by the game's frame (input, updaters, screens, the device's frame) in the device's own
// window for a fixed number of frames. Prints frames per second, frame time and draw calls per frame.
// Needs the sample data folder (target sample_data) beside the programs.

#include "anims/images/ImageCatalogue.h"
#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "core3/DataStream.h"
#include "core3/Device.h"
#include "core3/KeyFrameStore.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Scene.h"
#include "core3/TextTable.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "core3/UpdaterList.h"
#include "core3/Xml/SceneCache.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/screens/GameScreen.h"
#include "platform/d3d9/D3D9Ext.h"
#include "sfgfx/Device.h"
#include "sfgfx/Event.h"
#include "sfgfx/RenderWindow.h"
#include "tests/platform/d3d9/GlDriverPin.h"
#include "tools/benchmark/BenchmarkScene.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <list>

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
        std::fprintf(stderr, "frame_benchmark_scene: no sample data folder at %s\n", MD3_GAME_DIR);
        return 1;
    }
    Core::LoadTextTable("");
    {
        Core::THolder<Core::CDataInputStream> stream = Core::CDataInputStream::Create();
        if (stream->Open(L"AnimFramesData.bin"))
            Core::CAnimFramesData::Instance().Load(stream);
    }
    InitImageCatalogue();

    sf::priv::setDeviceOptions({ false, true });
    Core::CDeviceSettings settings;
    settings.title = "Frame benchmark (hidden-object scene)";
    settings.designSize = { 1680, 1050 };
    settings.narrowWindowSize = { 1024, 768 };
    settings.wideLogicalSize = { 1680, 1050 };
    settings.narrowLogicalSize = { 1400, 1050 };
    Core::CDevice& device = Core::CDevice::Instance();
    device.Init(settings, false);
    sf::RenderWindow* window = device.GetWindow();
    IDirect3DDevice9* d3d = sf::priv::deviceState().device;
    if (!window || !d3d) {
        std::fputs("frame_benchmark_scene: the window or its device could not be created (is DISPLAY set?)\n",
            stderr);
        return 1;
    }
    CProfileManager::Instance().GetCollection().currentPlayerName = L"Benchmark";
    CProfileManager::Instance().ApplyNewProfileDefaults(L"Benchmark");
    {
        // The set-up of the scene loading screen, then the scene on the screen stack.
        SetRequestedScene(L"Bazaar");
        const Core::THolder<ISpy::CGameScreen> game(new ISpy::CGameScreen());
        game->SetScene(Core::CScene::Create());
        game->Init();
        game->CreateViewsAndBoard();
        game->LoadScene();
        std::list<std::string> images;
        Core::Xml::CSceneCache::Instance().CollectSceneImages("Bazaar", images);
        const std::size_t layers = game->GetBoard()->GetScene()->GetObjects().size();
        while (!game->GetBoard()->InitNextStrategy()) { }
        game->StartLevel();
        game->OnAttached();
        Core::UI::CScreenManager::Instance().AddScreen(game);

        const auto frame = [&] {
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
            "engine: hidden-object scene (%zu objects, %zu pictures) in a %u x %u window, %d frames in %.3f s: "
            "%.1f frames per second, %.3f ms per frame, %.1f draw calls per frame, %.1f OpenGL draws per frame\n",
            layers, images.size(), size.x, size.y, options.frames, seconds, fps, fps > 0.0 ? 1000.0 / fps : 0.0,
            double(d3d9ext::drawCallCount(d3d)) / double(options.frames),
            double(d3d9ext::glDrawCallCount(d3d)) / double(options.frames));
        Core::UI::CScreenManager::Instance().CloseAllScreens();
    }
    device.Shutdown();
    return 0;
}
