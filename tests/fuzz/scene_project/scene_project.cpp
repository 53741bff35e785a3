// The scene project file of the loading screen's worker: the input holds "Scenes/Mdp3Project.xml" and a
// scene file, cut at "\n@@\n"; the scene file is written as "Scenes/S.xml", then the worker parses the
// project, every scene it names and the (missing) park map.

#include "screens/LoadingScreen.h"
#include "tests/fuzz/FuzzQuietLog.h"
#include "tests/fuzz/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::QuietLog();

    const auto pieces = Fuzz::SplitInput(data, size, "\n@@\n", 2);
    Fuzz::ScratchFolder folder;
    folder.Write("Scenes/Mdp3Project.xml", pieces[0]);
    if (pieces.size() > 1)
        folder.Write("Scenes/S.xml", pieces[1]);

    const Core::THolder<CLoadingScreen> screen(new CLoadingScreen());
    screen->SetProgram(Application::Program::Game);
    screen->RunLoadThread();
    if (!screen->IsParsingDone())
        __builtin_trap(); // whatever the files hold, the worker finishes its parsing half
    screen->Remove(false); // its generated children hold it until then
    return 0;
}
