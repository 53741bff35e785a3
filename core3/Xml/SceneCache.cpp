/*
 * Loads scene files into one shared map and serves descriptions from it. LoadSceneByName picks
 * file and kind, and LoadScene parses and stores; lookups do not load, so a scene has to be loaded
 * first.
 */
#include "core3/Xml/SceneCache.h"

#include "core3/Format.h"
#include "core3/Log.h"
#include "core3/Xml/SafePath.h"

#include <utility>

namespace Core::Xml {

std::string SceneFilePath(const std::string& sceneName)
{
    return Format(std::string("Scenes/{0}/{0}_1.xml"), sceneName);
}

CSceneCache& CSceneCache::Instance()
{
    static CSceneCache cache;
    return cache;
}

bool CSceneCache::LoadScene(const std::string& name, const std::string& path, int kind)
{
    CSceneDescription description;
    std::string error;
    const bool loaded = ReadSceneFile(name, path, kind, m_options, description, error);
    if (!loaded)
        Log("Scene \"" + name + "\" not loaded: " + error);
    // Runs after a failure too: ReadSceneFile then leaves the description as constructed, so the
    // empty one overwrites the old entry.
    m_scenes[name] = std::move(description);
    return loaded;
}

bool CSceneCache::LoadSceneByName(const std::string& name)
{
    // Checked first because SceneFilePath puts the name into the path as it stands: "park" becomes
    // "Scenes/park/park_1.xml".
    if (!IsSafeSceneName(name)) {
        Log("Scene \"" + name + "\" not loaded: the name is not a scene folder inside the data folder");
        m_scenes[name] = CSceneDescription();
        return false;
    }
    if (name.starts_with("Clutter"))
        return LoadScene(name, "data/clutterItems.xml", SceneKindClutter);
    return LoadScene(name, SceneFilePath(name), SceneKindHiddenObject);
}

CSceneDescription& CSceneCache::FindScene(const std::string& name) { return m_scenes[name]; }

void CSceneCache::CollectSceneImages(const std::string& name, std::list<std::string>& out)
{
    // An unknown name appends nothing, but FindScene leaves an empty entry for it.
    const CSceneDescription& description = FindScene(name);
    for (const CLayerData& layer : description.layers) {
        for (const CLayerPiece& piece : layer.pieces)
            out.push_back(layer.folder + piece.name);
    }
}

} // namespace Core::Xml
