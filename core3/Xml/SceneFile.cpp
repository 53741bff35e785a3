/*
 * Turns a scene XML file into a CSceneDescription. ReadSceneFile checks the path, loads the
 * document and passes its root to ReadDocument, which runs the layer, item and card readers in
 * turn. One ReadContext goes with them, carrying kind, folder and options down and the reason for
 * a refusal back up. A reader that returns false ends the whole read, and the records collected so
 * far are dropped.
 */
#include "core3/Xml/SceneFile.h"

#include "core3/StringUtils.h"
#include "core3/Xml/CutLog.h"
#include "core3/Xml/SafePath.h"
#include "core3/Xml/XmlFile.h"
#include "core3/Xml/XmlNumber.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace Core::Xml {

namespace {

    // The play area of a clutter scene: the design width, and the design height above the interface
    // panel (1050 less 195, less 1).
    constexpr float kClutterAreaWidth = 1680.0f;
    constexpr float kClutterAreaHeight = 854.0f;

    // Shared by the readers during one ReadSceneFile call. error holds the reason without the
    // scene file's path, which ReadSceneFile puts in front.
    struct ReadContext {
        std::string sceneName;
        std::string path;
        std::string folder; // of the scene file, ending in "/"; empty for a clutter scene
        int kind = 0;
        SceneReadOptions options;
        std::string error;
    };

    // An attribute that the element lacks leaves the member at its default (an empty text, 0, or a
    // layer's opacity 1).
    void ReadText(const XmlNode& node, const char* name, std::string& out) { ReadAttribute(node, name, out); }

    // Goes through a text so that a missing attribute leaves out alone. An attribute that is
    // present but empty still counts: opacity="" reads as 0, not as the default 1.
    void ReadFloat(const XmlNode& node, const char* name, float& out)
    {
        std::string text;
        if (ReadAttribute(node, name, text))
            out = ReadLeadingFloat(text);
    }

    void ReadInt(const XmlNode& node, const char* name, int& out)
    {
        std::string text;
        if (ReadAttribute(node, name, text))
            out = ReadLeadingInt(text);
    }

    // r mod max(1, trunc(extent)), for a non-negative r.
    float RandomBelow(float extent)
    {
        // The lower bound of 1 avoids a division by zero. A layer as large as the area, or larger,
        // has an extent of 0 or less and gets 0.
        const int range = std::max(1, TruncToInt(extent));
        return static_cast<float>(std::rand() % range);
    }

    // Needs layerwidth and layerheight already read, because they limit the random position.
    void PlaceClutterLayer(CLayerData& layer)
    {
        if (layer.name.starts_with("background")) {
            layer.layer = 0;
            layer.posX = 0.0f;
            layer.posY = 0.0f;
            return;
        }
        layer.layer = 10;
        // A layer 80 wide has an extent of 1600, so x falls in 0 to 1599 and its right edge stays
        // within 1680.
        layer.posX = RandomBelow(kClutterAreaWidth - layer.layerwidth);
        // The added 1 keeps layers off the top row. A height of 54 gives an extent of 800, so y
        // runs from 1 to 800 and the bottom edge reaches 854 at most.
        layer.posY = 1.0f + RandomBelow(kClutterAreaHeight - layer.layerheight);
    }

    // Reads the sizes before the position, as PlaceClutterLayer depends on them. A false result
    // comes with context.error set.
    bool ReadLayer(const XmlNode& node, ReadContext& context, CLayerData& layer)
    {
        ReadText(node, "name", layer.name);
        ReadFloat(node, "opacity", layer.opacity);
        ReadFloat(node, "layerwidth", layer.layerwidth);
        ReadFloat(node, "layerheight", layer.layerheight);
        ReadText(node, "filename", layer.filename);
        layer.folder = context.kind == SceneKindClutter ? "Scenes/" : context.folder;
        if (context.kind == SceneKindClutter && context.options.randomClutterPlacement) {
            PlaceClutterLayer(layer);
        } else {
            ReadInt(node, "layer", layer.layer);
            ReadFloat(node, "posX", layer.posX);
            ReadFloat(node, "posY", layer.posY);
        }
        // A layer without an image is valid and is kept with no pieces. This test has to precede
        // the path check, which refuses an empty path.
        if (layer.filename.empty())
            return true;
        // Checked as written in the file, before a folder is put in front or a cut log name is
        // derived from it.
        if (!IsSafeDataPath(layer.filename)) {
            context.error = "layer \"" + layer.name + "\": image \"" + layer.filename
                + "\" is not a path inside the data folder";
            return false;
        }
        if (context.kind == SceneKindCutMap) {
            // The cut log lies in the scene's own folder, its pieces one level below. With the
            // folder "Scenes/park/" the log is read from there, while piece names are relative to
            // "Scenes/park/Images/".
            layer.folder = context.folder + "Images/";
            layer.filename = CutLogName(layer.filename);
            const std::string cutLogPath = context.folder + layer.filename;
            std::string cutLogError;
            if (!ReadCutLog(cutLogPath, layer.pieces, cutLogError)) {
                context.error = "cut log \"" + cutLogPath + "\": " + cutLogError;
                return false;
            }
            return true;
        }
        // The single piece covers the whole layer, so its offset stays at the default (0, 0).
        CLayerPiece piece;
        piece.name = layer.filename;
        piece.w = layer.layerwidth;
        piece.h = layer.layerheight;
        layer.pieces.push_back(std::move(piece));
        return true;
    }

    // Child elements are taken whatever their tag name. In a clutter scene each kept layer also
    // adds one entry to additionalData, in the same order.
    bool ReadLayers(const XmlNode& layersNode, ReadContext& context, std::vector<CLayerData>& layers,
        std::vector<THolder<CAdditionalObjectData>>& additionalData)
    {
        for (const XmlNode* node = layersNode.first_node(); node; node = node->next_sibling()) {
            if (node->type() != rapidxml::node_element)
                continue;
            if (context.kind == SceneKindClutter) {
                std::string name;
                ReadText(*node, "name", name);
                // For the scene "Clutter2" the layer "Clutter1" is skipped, while "Clutter2" and
                // "i_lamp" are kept. A skipped layer is not read further, so a bad image path in
                // it does not refuse the file.
                if (name.starts_with("Clutter") && name != context.sceneName)
                    continue;
                additionalData.push_back(THolder<CAdditionalObjectData>(new CAdditionalObjectData(name)));
            }
            CLayerData layer;
            if (!ReadLayer(*node, context, layer))
                return false;
            layers.push_back(std::move(layer));
        }
        return true;
    }

    // Cannot refuse the file: a missing "Name" gives an empty text. The attributes are just those
    // listed in the file; "ClickableObject" is not added by itself as it is for clutter layers.
    // Repeated attributes merge in the set.
    void ReadItems(const XmlNode& itemsNode, std::vector<THolder<CAdditionalObjectData>>& additionalData)
    {
        for (const XmlNode* node = itemsNode.first_node(); node; node = node->next_sibling()) {
            if (node->type() != rapidxml::node_element)
                continue;
            THolder<CAdditionalObjectData> data(new CAdditionalObjectData());
            ReadText(*node, "Name", data->name);
            for (const XmlNode* child = node->first_node(); child; child = child->next_sibling()) {
                if (child->type() != rapidxml::node_element)
                    continue;
                std::string attribute;
                ReadText(*child, "Name", attribute);
                data->attributes.insert(std::move(attribute));
            }
            additionalData.push_back(data);
        }
    }

    // Sets context.error only when the child is missing, so a null result can be passed up without
    // another message.
    const XmlNode* RequireChild(const XmlNode& node, const char* name, ReadContext& context)
    {
        const XmlNode* child = FindChildElement(node, name);
        if (!child)
            context.error = "<" + ElementName(node) + "> lacks <" + name + ">";
        return child;
    }

    bool ReadCard(const XmlNode& cardNode, ReadContext& context, CSceneCard& card)
    {
        const XmlNode* captionsNode = RequireChild(cardNode, "Captions", context);
        // "Items" is looked up only once "Captions" is found, so the error names the first one
        // missing and a null itemsNode covers both cases.
        const XmlNode* itemsNode = captionsNode ? RequireChild(cardNode, "Items", context) : nullptr;
        if (!itemsNode)
            return false;
        for (const XmlNode* node = captionsNode->first_node(); node; node = node->next_sibling()) {
            if (node->type() != rapidxml::node_element)
                continue;
            const std::string text = ElementText(*node);
            // Caught here so that the message can quote the caption. A bad caption refuses the
            // whole scene, unlike the one-item CSceneCard constructor, which goes on without a
            // caption.
            try {
                card.captions.push_back(Utf8ToWString(text));
            } catch (const std::exception&) {
                context.error = "card caption \"" + text + "\" is not valid UTF-8";
                return false;
            }
        }
        // Item names are kept as raw text. Their number is not compared with the number of
        // captions, so code that pairs the two lists must check both sizes.
        for (const XmlNode* node = itemsNode->first_node(); node; node = node->next_sibling()) {
            if (node->type() == rapidxml::node_element)
                card.items.push_back(ElementText(*node));
        }
        return true;
    }

    // One unreadable card refuses the scene; the cards before it are not kept.
    bool ReadCards(const XmlNode& cardsNode, ReadContext& context, std::vector<CSceneCard>& cards)
    {
        for (const XmlNode* node = cardsNode.first_node(); node; node = node->next_sibling()) {
            if (node->type() != rapidxml::node_element)
                continue;
            CSceneCard card;
            if (!ReadCard(*node, context, card))
                return false;
            cards.push_back(std::move(card));
        }
        return true;
    }

    // "AdditionalData" is demanded first, while "Layers", "Items" and "Cards" may be absent and
    // then give empty lists. Layers are read before items so that the per-layer entries of a
    // clutter scene come first in additionalData.
    bool ReadDocument(const XmlNode& root, ReadContext& context, CSceneDescription& out)
    {
        const XmlNode* additionalNode = RequireChild(root, "AdditionalData", context);
        if (!additionalNode)
            return false;
        std::vector<CLayerData> layers;
        std::vector<THolder<CAdditionalObjectData>> additionalData;
        std::vector<CSceneCard> cards;
        if (const XmlNode* layersNode = FindChildElement(root, "Layers")) {
            if (!ReadLayers(*layersNode, context, layers, additionalData))
                return false;
        }
        if (const XmlNode* itemsNode = FindChildElement(*additionalNode, "Items")) {
            ReadItems(*itemsNode, additionalData);
        }
        if (const XmlNode* cardsNode = FindChildElement(*additionalNode, "Cards")) {
            if (!ReadCards(*cardsNode, context, cards))
                return false;
        }
        // The only write to out, made after every part has been read; this is what leaves out
        // unchanged on a refusal.
        out = CSceneDescription(
            std::move(layers), std::move(additionalData), std::move(cards), context.folder, context.kind);
        return true;
    }

} // namespace

bool ReadSceneFile(const std::string& sceneName, const std::string& path, int kind,
    const SceneReadOptions& options, CSceneDescription& out, std::string& error)
{
    if (!IsSafeDataPath(path)) {
        error = "\"" + path + "\" is not a path inside the data folder";
        return false;
    }
    ReadContext context;
    context.sceneName = sceneName;
    context.path = path;
    context.kind = kind;
    context.options = options;
    if (kind != SceneKindClutter) {
        // "Scenes/park/park_1.xml" gives "Scenes/park/": the + 1 keeps the slash, so file names
        // can be appended directly. A path without a slash gives an empty folder.
        const size_t slash = path.rfind('/');
        context.folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    }
    try {
        // The nodes belong to this local object. The readers copy texts out of them, so the
        // description outlives the file.
        CXmlFile file;
        std::string fileError;
        if (!file.Load(path, fileError)) {
            error = "\"" + path + "\": " + fileError;
            return false;
        }
        const XmlNode* root = file.Root();
        if (!root) {
            error = "\"" + path + "\": no root element";
            return false;
        }
        if (ReadDocument(*root, context, out))
            return true;
        error = "\"" + path + "\": " + context.error;
    } catch (const std::exception& exception) {
        // Out of memory while copying the records.
        error = "\"" + path + "\": " + exception.what();
    }
    return false;
}

bool FileExists(const std::string& path)
{
    // The error_code overload reports a failed query as false instead of throwing.
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code))
        return false;
    // A regular file may still deny reading, so only opening it settles the answer.
    std::ifstream file(path, std::ios::binary);
    return file.is_open();
}

} // namespace Core::Xml
