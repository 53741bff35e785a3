// A hidden-object scene as the game screen turns it into play: the scene file read through the scene
// cache, its game objects built, a board made on them and every object query and removal the
// strategies use run over them; and the item catalogue read through the game progress. The first input
// byte chooses (its value modulo 3), the rest is the file:
//   0: "Scenes/Fuzz/Fuzz_1.xml", the hidden-object scene "Fuzz";
//   1: "data/clutterItems.xml", the clutter scene "Clutter1";
//   2: "Data/HOItemsData.xml", the item catalogue.

#include "app/gamedata/ItemCatalogue.h"
#include "core3/Xml/SceneCache.h"
#include "ispy/GameProgress.h"
#include "ispy/board/ISpyBoard.h"
#include "tests/fuzz/FuzzQuietLog.h"
#include "tests/fuzz/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void PlayScene(const std::string& name)
{
    Core::Xml::CSceneCache& cache = Core::Xml::CSceneCache::Instance();
    cache.LoadSceneByName(name);
    const Core::THolder<ISpy::CISpyScene> scene = ISpy::CISpyScene::Create(cache.FindScene(name), 1);
    const Core::THolder<ISpy::CISpyBoard> board(new ISpy::CISpyBoard(std::wstring(name.begin(), name.end())));
    board->SetScene(scene);
    for (const Core::THolder<CISpyGameObject>& object : scene->GetObjects()) {
        object->SetInactive(false);
        object->GetItemId();
    }
    board->GetActiveItems();
    board->PickFindableObject(true);
    board->PickFindableObject(false);
    scene->GetObjectsWithData("GemObject");
    scene->FindObjectAt(Core::Vector2(300.0f, 300.0f));
    board->GetCurrentRiddle();
    // Every object leaves, with its shadow, as the strategies take them.
    const auto objects = scene->GetObjects();
    bool animated = false;
    for (const Core::THolder<CISpyGameObject>& object : objects) {
        board->GetShadowObject(object->GetObjectName());
        board->RemoveObjectByName(object->GetObjectName(), animated);
        animated = !animated;
    }
    board->Update(1.0f);
    board->Update(1.0f);
    if (std::getenv("MD3_FUZZ_LOG"))
        std::fprintf(stderr, "%zu objects, %zu left\n", objects.size(), scene->GetObjects().size());
    board->Shutdown();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::QuietLog();
    if (size < 1)
        return 0;
    const int how = data[0] % 3;
    const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
    Fuzz::ScratchFolder folder;
    if (how == 0) {
        folder.Write("Scenes/Fuzz/Fuzz_1.xml", file);
        PlayScene("Fuzz");
    } else if (how == 1) {
        folder.Write("data/clutterItems.xml", file);
        PlayScene("Clutter1");
    } else {
        folder.Write("Data/HOItemsData.xml", file);
        CItemCatalogue::Instance().Clear();
        CGameProgress::Instance().LoadItems("Data/HOItemsData.xml");
        CGameProgress::Instance().GetItemPrice("lamp");
        CGameProgress::Instance().GetItemSize("teapot");
        CItemCatalogue::Instance().Clear();
    }
    return 0;
}
