#pragma once
// The reader of scene files: the layers of a picture the player explores, the attribute names of its
// objects and the cards of a hidden-object scene.
//
// Scene files come from the data folder: every path the reader opens is relative to the current folder
// and must stay inside it. Numbers are read as atoi and atof read them (core3/Xml/XmlNumber.h), and an
// attribute that an element lacks leaves its member at the default (an empty text, 0, a layer's opacity
// 1). A file that cannot be read, is not well-formed XML or nests too deeply, lacks its root,
// "AdditionalData" or a card's "Captions" or "Items", or names a file outside the data folder is refused
// as a whole.

#include "core3/Xml/SceneData.h"

#include <string>

namespace Core::Xml {

struct SceneReadOptions {
    // Clutter scenes (kind 3) of the game program: layers take no depth or position from the file; a
    // layer named "background..." lies at depth 0 at (0, 0), every other one at depth 10 at a position
    // drawn with std::rand inside the play area above the interface panel.
    bool randomClutterPlacement = false;
};

// Reads the scene file at path as a scene of the given kind into out. sceneName is the name the scene is
// read for: a clutter scene keeps only its own "Clutter..." layer. False, with the reason in error and
// out unchanged, when the file is refused.
bool ReadSceneFile(const std::string& sceneName, const std::string& path, int kind,
    const SceneReadOptions& options, CSceneDescription& out, std::string& error);

// True when the file can be opened for reading.
bool FileExists(const std::string& path);

} // namespace Core::Xml
