/*
 * Builds the records of a scene and answers lookups on them. Item and object names carry meaning
 * in their "_"-separated words: the prefix selects attributes, the second word gives a card its
 * key and caption.
 */
#include "core3/Xml/SceneData.h"

#include "core3/Log.h"
#include "core3/StringUtils.h"

#include <exception>
#include <utility>

namespace Core::Xml {

// ---- CSceneCard ----

CSceneCard::CSceneCard(std::vector<std::string> itemNames, std::vector<std::wstring> captionTexts)
    : items(std::move(itemNames))
    , captions(std::move(captionTexts))
{
}

// The item is stored before the caption is attempted, so a failed conversion leaves a card with
// one item and no captions. "i_lamp_2" splits into "i", "lamp", "2" and gets the caption "Lamp".
CSceneCard::CSceneCard(const std::string& item)
    : items { item }
{
    try {
        if (item.find('_') == std::string::npos) {
            captions.push_back(Utf8ToWString(item));
            return;
        }
        const std::vector<std::string> words = SplitString(item, "_", -1);
        std::wstring caption = Utf8ToWString(words[1]);
        if (!caption.empty() && caption[0] >= L'a' && caption[0] <= L'z')
            caption[0] = caption[0] - L'a' + L'A';
        captions.push_back(std::move(caption));
    } catch (const std::exception&) {
        Log("Scene card: item name \"" + item + "\" is not valid UTF-8; no caption");
    }
}

std::string CSceneCard::GetKey() const
{
    if (items.empty())
        return std::string();
    const std::vector<std::string> words = SplitString(items.front(), "_", -1);
    return words.size() >= 2 ? words[1] : std::string();
}

// ---- CAdditionalObjectData ----

CAdditionalObjectData::CAdditionalObjectData(const std::string& objectName)
    : name(objectName)
{
    // Only one prefix counts: "i_gem_1" becomes a "GameObject" and not a "GemObject".
    attributes.insert("ClickableObject");
    if (objectName.starts_with("i_")) {
        attributes.insert("GameObject");
        attributes.insert("Interactive");
    } else if (objectName.starts_with("gem_")) {
        attributes.insert("GemObject");
    } else if (objectName.starts_with("puzzle_")) {
        attributes.insert("PuzzleObject");
    } else if (objectName.starts_with("gold_")) {
        attributes.insert("GoldObject");
    }
}

CAdditionalObjectData::CAdditionalObjectData(
    std::string objectName, std::unordered_set<std::string> attributeNames)
    : attributes(std::move(attributeNames))
    , name(std::move(objectName))
{
}

// ---- CSceneDescription ----

CSceneDescription::CSceneDescription(std::vector<CLayerData> layerList,
    std::vector<THolder<CAdditionalObjectData>> additionalList, std::vector<CSceneCard> cardList,
    std::string sceneFolder, int sceneKind)
    : folder(std::move(sceneFolder))
    , layers(std::move(layerList))
    , cards(std::move(cardList))
    , additionalData(std::move(additionalList))
    , kind(sceneKind)
{
}

THolder<CAdditionalObjectData> CSceneDescription::FindAdditionalData(const std::string& objectName) const
{
    // The scan follows file order after the per-layer entries of a clutter scene, so there a
    // layer's entry wins over an item of the same name. Empty holders are skipped.
    for (const THolder<CAdditionalObjectData>& data : additionalData) {
        if (data && data->name == objectName)
            return data;
    }
    return THolder<CAdditionalObjectData>();
}

void CSceneDescription::RemoveLayers(const std::vector<CLayerData>& removed)
{
    // Each given layer removes at most one match: taking "a" from a, b, a leaves b, a. The
    // argument must not be this description's own layer list, because erase would disturb the
    // outer loop.
    for (const CLayerData& layer : removed) {
        for (auto it = layers.begin(); it != layers.end(); ++it) {
            if (it->name == layer.name) {
                layers.erase(it);
                // Required, since erase invalidates the iterator.
                break;
            }
        }
    }
}

} // namespace Core::Xml
