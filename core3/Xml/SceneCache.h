#pragma once
// The process-wide cache of parsed scene files, each under its scene name.
//
// No lock: the park map is read on the initial loading screen's worker thread while the main thread
// only shows that screen, every other scene on the main thread, and descriptions are taken on the main
// thread once the initial loading is over. Callers never use the cache on two threads at once.

#include "core3/Xml/SceneData.h"
#include "core3/Xml/SceneFile.h"

#include <list>
#include <string>
#include <unordered_map>

namespace Core::Xml {

// "Scenes/{0}/{0}_1.xml" with the scene name for {0}.
std::string SceneFilePath(const std::string& sceneName);

class CSceneCache {
public:
    static CSceneCache& Instance();

    // Reads the scene file at path as a scene of that kind and stores it under name, replacing what was
    // stored there. A file that is refused (see SceneFile.h) is logged; an empty description then takes
    // the place of the earlier one and the result is false.
    bool LoadScene(const std::string& name, const std::string& path, int kind);

    // The scene loading screen's read of a hidden-object scene: a name beginning with "Clutter" is read
    // from "data/clutterItems.xml" as a clutter scene, any other from SceneFilePath(name) as a
    // hidden-object scene. A name that could lead outside the data folder is logged and refused.
    bool LoadSceneByName(const std::string& name);

    // The description stored under name; an empty one is stored first when there is none. References
    // stay valid while the cache lives: a later load replaces the content in place.
    CSceneDescription& FindScene(const std::string& name);

    // Appends the layer folder + piece name of every piece of every layer of the named scene, in order;
    // duplicates stay.
    void CollectSceneImages(const std::string& name, std::list<std::string>& out);

    // The game program places the layers of clutter scenes at random (see SceneReadOptions).
    void SetRandomClutterPlacement(bool random) { m_options.randomClutterPlacement = random; }

private:
    CSceneCache() = default;

    std::unordered_map<std::string, CSceneDescription> m_scenes;
    SceneReadOptions m_options;
};

} // namespace Core::Xml
