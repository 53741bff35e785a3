#pragma once
// The records of a parsed scene file: layers and their image pieces, the cards of a hidden-object scene,
// the extra data that tags scene objects with attribute names, and the description that holds them all.
// Sizes and positions are floats in pixels of the 1680 x 1050 design resolution, x to the right and y
// downwards.

#include "core3/RefCount.h"

#include <list>
#include <string>
#include <unordered_set>
#include <vector>

namespace Core::Xml {

// The kind of a scene file, given to the reader and kept in the description.
enum ESceneKind {
    SceneKindPlain = 0, // one whole image per layer
    SceneKindCutMap = 1, // the park map: each layer cut into pieces listed in a cut log
    SceneKindHiddenObject = 2, // one image per layer with a 4-pixel border and an optional mask
    SceneKindClutter = 3, // as a hidden-object scene; images under "Scenes/", layers filtered by name
};

// One image file of a layer.
struct CLayerPiece {
    std::string name; // relative to the layer's folder
    float w = 0.0f;
    float h = 0.0f;
    float x = 0.0f; // top-left corner inside the layer's rectangle
    float y = 0.0f;
};

struct CLayerData {
    std::list<CLayerPiece> pieces;
    std::string name;
    std::string filename; // for a cut map: the cut log's file name
    int layer = 0; // depth of the object built from the layer
    float posX = 0.0f; // top-left corner of the layer's rectangle
    float posY = 0.0f;
    float opacity = 1.0f;
    float layerwidth = 0.0f;
    float layerheight = 0.0f;
    std::string folder; // what the pieces' names are relative to
};

// One card of a hidden-object scene.
class CSceneCard {
public:
    CSceneCard() = default;
    CSceneCard(std::vector<std::string> items, std::vector<std::wstring> captions);
    // A card of one item. Its caption is the name when it has no "_", else its second "_"-separated
    // word with the first letter upper-cased (ASCII letters only). A name that is not valid UTF-8 gives
    // no caption.
    explicit CSceneCard(const std::string& item);

    // The second "_"-separated word of the first item name ("i_lamp_2" -> "lamp"); empty when the name
    // has fewer than two words or the card has no items.
    std::string GetKey() const;

    std::vector<std::string> items; // names of the scene objects of the card, in file order
    std::vector<std::wstring> captions;
};

// Attribute names of one scene object ("ClickableObject", "GemObject" ...), shared with the objects'
// builders.
class CAdditionalObjectData : public CRefCount {
public:
    CAdditionalObjectData() = default;
    // The data a clutter scene derives from a layer's name: "ClickableObject", plus "GameObject" and
    // "Interactive" for "i_", "GemObject" for "gem_", "PuzzleObject" for "puzzle_" or "GoldObject" for
    // "gold_" at the start of the name (case-sensitive, the first rule that matches).
    explicit CAdditionalObjectData(const std::string& objectName);
    CAdditionalObjectData(std::string objectName, std::unordered_set<std::string> attributeNames);

    bool HasAttribute(const std::string& attribute) const { return attributes.count(attribute) != 0; }

    std::unordered_set<std::string> attributes;
    std::string name; // the scene object the data belongs to
};

class CSceneDescription {
public:
    CSceneDescription() = default;
    CSceneDescription(std::vector<CLayerData> layers,
        std::vector<THolder<CAdditionalObjectData>> additionalData, std::vector<CSceneCard> cards,
        std::string folder, int kind);

    // The first entry whose name equals name exactly; empty when there is none.
    THolder<CAdditionalObjectData> FindAdditionalData(const std::string& name) const;
    // For each given layer in order, removes the first layer with the same name; names the description
    // lacks are skipped.
    void RemoveLayers(const std::vector<CLayerData>& layers);

    std::string folder; // the scene file's folder ending in "/"; empty for a clutter scene
    std::vector<CLayerData> layers;
    std::vector<CSceneCard> cards;
    // Clutter scenes: one entry per kept layer, then the file's items; other kinds: the file's items.
    std::vector<THolder<CAdditionalObjectData>> additionalData;
    int kind = SceneKindPlain;
};

} // namespace Core::Xml
