// Frame benchmark of the park map: the park screen of the sample data folder (the game's set-up), opened
// through the screen manager and drawn by the game's frame in the device's own window while the camera
// scrolls across the map and back, a few pixels every frame. Prints frames per second, frame time and
// draw calls per frame. Needs the sample data folder (target sample_data) beside the programs.

#include "anims/images/ImageCatalogue.h"
#include "core3/Registry/ContainerR.h"
#include "core3/UI/ScreenBase.h"
#include "core3/Xml/SceneCache.h"
#include "park/screen/ParkScreen.h"
#include "tools/benchmark/GameBenchmark.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const std::string program = "frame_benchmark_park";
    Benchmark::Options options;
    if (const int exit = GameBenchmark::Start(program, MD3_GAME_DIR, argc, argv, options); exit >= 0)
        return exit;
    InitImageCatalogue();
    Core::Xml::CSceneCache::Instance().LoadScene("Map", "Scenes/Map/Map.xml", Core::Xml::SceneKindCutMap);
    CParkScreen::SetSetUp(CParkScreen::SetUp::Game);
    if (!GameBenchmark::OpenWindow(program, "Frame benchmark (park map)"))
        return 1;
    {
        const Core::THolder<CParkScreen> park
            = Core::UI::CScreenBase::Create(Core::MakeFactory<CParkScreen>()).Cast<CParkScreen>();
        if (!park) {
            std::fputs("frame_benchmark_park: the park screen could not be opened\n", stderr);
            return 1;
        }
        // The camera sweeps 6 design pixels a frame across the map's width and back, halfway down.
        float x = 840.0f, step = 6.0f;
        GameBenchmark::Measure(options, "park map scrolling", [&] {
            x += step;
            if (x < 840.0f || x > 5040.0f - 840.0f)
                step = -step;
            CParkBoardValueData jump(Core::Vector2(x, 1575.0f));
            park->GetBoard()->SendEvent(ParkEvents::JumpTo, &jump);
        });
    }
    GameBenchmark::Finish();
    return 0;
}
