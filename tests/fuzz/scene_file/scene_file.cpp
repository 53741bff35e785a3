// Scene files, read through the scene cache. The first input byte chooses how (below), bit 7 turns on
// the random placement of clutter layers; the rest holds the scene file and a cut log, cut at
// "\n@@\n". The cut log is written as "Scenes/Map/l_cut_log.xml", the cut log of a layer "l.png" of a
// park map read from "Scenes/Map/Map_1.xml".
//   0 to 3: LoadScene of "Scenes/Map/Map_1.xml" as that kind (3, clutter: as "Clutter1");
//   4: LoadSceneByName("Map"), a hidden-object scene from "Scenes/Map/Map_1.xml";
//   5: LoadSceneByName("Clutter1"), a clutter scene from "data/clutterItems.xml".

#include "core3/Xml/SceneCache.h"
#include "tests/fuzz/FuzzQuietLog.h"
#include "tests/fuzz/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::QuietLog();
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    const auto pieces = Fuzz::SplitInput(data + 1, size - 1, "\n@@\n", 2);

    Fuzz::ScratchFolder folder;
    const int how = (mode & 0x7f) % 6;
    folder.Write(how == 5 ? "data/clutterItems.xml" : "Scenes/Map/Map_1.xml", pieces[0]);
    if (pieces.size() > 1)
        folder.Write("Scenes/Map/l_cut_log.xml", pieces[1]);

    Core::Xml::CSceneCache& cache = Core::Xml::CSceneCache::Instance();
    cache.SetRandomClutterPlacement((mode & 0x80) != 0);
    std::string name = "Map";
    if (how < 4) {
        name = how == Core::Xml::SceneKindClutter ? "Clutter1" : "Map";
        cache.LoadScene(name, "Scenes/Map/Map_1.xml", how);
    } else {
        name = how == 5 ? "Clutter1" : "Map";
        cache.LoadSceneByName(name);
    }
    std::list<std::string> images;
    cache.CollectSceneImages(name, images);
    const Core::Xml::CSceneDescription& scene = cache.FindScene(name);
    for (const Core::Xml::CSceneCard& card : scene.cards)
        card.GetKey();
    scene.FindAdditionalData("i_lamp");
    if (std::getenv("MD3_FUZZ_LOG"))
        std::fprintf(stderr, "%zu layers, %zu images, %zu cards, %zu data\n", scene.layers.size(),
            images.size(), scene.cards.size(), scene.additionalData.size());
    return 0;
}
