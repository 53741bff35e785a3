// Frame benchmark of a hidden-object scene: the sample data's plain scene "ConcessionStand" set up as the scene
// loading screen sets it up (views, board, scene, strategies one per frame, level start), on the screen
// stack, and drawn by the game's frame (input, updaters, screens, the device's frame) in the device's own
// window for a fixed number of frames. Prints frames per second, frame time and draw calls per frame.
// Needs the sample data folder (target sample_data) beside the programs.

#include "anims/images/ImageCatalogue.h"
#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Scene.h"
#include "core3/UI/ScreenManager.h"
#include "core3/Xml/SceneCache.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/screens/GameScreen.h"
#include "tools/benchmark/GameBenchmark.h"

#include <cstdio>
#include <list>

int main(int argc, char** argv)
{
    const std::string program = "frame_benchmark_scene";
    Benchmark::Options options;
    if (const int exit = GameBenchmark::Start(program, MD3_GAME_DIR, argc, argv, options); exit >= 0)
        return exit;
    InitImageCatalogue();
    if (!GameBenchmark::OpenWindow(program, "Frame benchmark (hidden-object scene)"))
        return 1;
    CProfileManager::Instance().GetCollection().currentPlayerName = L"Benchmark";
    CProfileManager::Instance().ApplyNewProfileDefaults(L"Benchmark");
    {
        // The set-up of the scene loading screen, then the scene on the screen stack.
        SetRequestedScene(L"ConcessionStand");
        const Core::THolder<ISpy::CGameScreen> game(new ISpy::CGameScreen());
        game->SetScene(Core::CScene::Create());
        game->Init();
        game->CreateViewsAndBoard();
        game->LoadScene();
        std::list<std::string> images;
        Core::Xml::CSceneCache::Instance().CollectSceneImages("ConcessionStand", images);
        const std::size_t layers = game->GetBoard()->GetScene()->GetObjects().size();
        while (!game->GetBoard()->InitNextStrategy()) { }
        game->StartLevel();
        game->OnAttached();
        Core::UI::CScreenManager::Instance().AddScreen(game);
        char what[96];
        std::snprintf(
            what, sizeof what, "hidden-object scene (%zu objects, %zu pictures)", layers, images.size());
        GameBenchmark::Measure(options, what);
    }
    GameBenchmark::Finish();
    return 0;
}
