// Frame benchmark of a real scene: the main menu of the sample data folder, opened through the screen
// manager and drawn by the game's frame (input, updaters, screens, the device's frame) in the device's own
// window for a fixed number of frames. Prints frames per second, frame time and draw calls per frame.
// Needs the sample data folder (target sample_data) beside the programs.

#include "anims/images/ImageCatalogue.h"
#include "anims/menus/MainMenuScreen.h"
#include "core3/Registry/ContainerR.h"
#include "core3/UI/ScreenBase.h"
#include "tools/benchmark/GameBenchmark.h"

int main(int argc, char** argv)
{
    const std::string program = "frame_benchmark_menu";
    Benchmark::Options options;
    if (const int exit = GameBenchmark::Start(program, MD3_GAME_DIR, argc, argv, options); exit >= 0)
        return exit;
    InitImageCatalogue();
    if (!GameBenchmark::OpenWindow(program, "Frame benchmark (main menu)"))
        return 1;
    const Core::THolder<Core::UI::CScreenBase> menu = Core::UI::CScreenBase::Create(
        Core::THolder<Core::IContainerR>(new Core::ContainerRImplement<Anims::CMainMenuScreen>()));
    menu->SetPosition(840.0f, 525.0f);
    GameBenchmark::Measure(options, "main menu");
    GameBenchmark::Finish();
    return 0;
}
