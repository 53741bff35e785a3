// The park map scene built from a park map file: the input holds the map file and one cut log, cut at
// "\n@@\n". The map is read from "Scenes/Map/Map_1.xml" as a cut map (the cut log is that of a layer
// "l.png", "Scenes/Map/l_cut_log.xml"), then built into the park's map scene, whose objects are looked up
// by name and by position as the park's strategies do.

#include "core3/Xml/SceneCache.h"
#include "park/board/ParkMapScene.h"
#include "tests/fuzz/FuzzQuietLog.h"
#include "tests/fuzz/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::QuietLog();
    const auto pieces = Fuzz::SplitInput(data, size, "\n@@\n", 2);

    Fuzz::ScratchFolder folder;
    folder.Write("Scenes/Map/Map_1.xml", pieces[0]);
    if (pieces.size() > 1)
        folder.Write("Scenes/Map/l_cut_log.xml", pieces[1]);

    Core::Xml::CSceneCache& cache = Core::Xml::CSceneCache::Instance();
    cache.LoadScene("Map", "Scenes/Map/Map_1.xml", Core::Xml::SceneKindCutMap);
    const Core::Xml::CSceneDescription& description = cache.FindScene("Map");
    const Core::THolder<CParkMapScene> map = CParkMapScene::Create(description, 10);
    std::size_t found = 0, hit = 0;
    for (const Core::Xml::CLayerData& layer : description.layers) {
        found += map->FindObject(layer.name) ? 1 : 0;
        const Core::Vector2 centre(layer.posX + layer.layerwidth / 2.0f, layer.posY + layer.layerheight / 2.0f);
        hit += map->FindObjectAt(centre) ? 1 : 0;
    }
    map->FindObject("place_Quest");
    map->FindObjectAt(Core::Vector2(-1.0f, 1e30f));
    const Core::Bounds bounds = map->GetSceneBounds();
    if (std::getenv("MD3_FUZZ_LOG"))
        std::fprintf(stderr, "%zu layers, %zu objects, %zu found, %zu hit, bounds %g..%g\n",
            description.layers.size(), map->GetObjects().size(), found, hit, bounds.left, bounds.right);
    // The objects and their pictures hold each other until the scene is taken apart.
    map->Remove(false);
    return 0;
}
