/*
 * Checks the types that make up a scene description on their own, without reading a scene file.
 * Cards and object data take their key, captions and attributes from the spelling of a name, so
 * the tables put near misses next to the names that match. The description is then tested for
 * lookup, sharing between copies and removal of layers. The log stream, redirected in one test, is
 * global and has to be put back.
 */
#include "core3/Xml/SceneData.h"

#include "core3/Log.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Core::Xml;
using Core::THolder;

// An unordered set has no fixed order, so the names are sorted before the comparison. The expected
// lists in this file must be sorted as well.
std::vector<std::string> Sorted(const std::unordered_set<std::string>& set)
{
    std::vector<std::string> names(set.begin(), set.end());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SceneCardTest, KeyIsTheSecondWordOfTheFirstItem)
{
    // i_lamp_2 splits at the underscores into i, lamp and 2, which gives lamp; the second item
    // plays no part. A name without an underscore, an empty second word and an empty list all give
    // an empty key.
    const struct {
        std::vector<std::string> items;
        std::string key;
    } cases[] = {
        { { "i_lamp_2", "i_cup_1" }, "lamp" },
        { { "lamp" }, "" },
        { { "i__x" }, "" },
        { { "a_b" }, "b" },
        { {}, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSceneCard(c.items, {}).GetKey(), c.key);
}

TEST(SceneCardTest, CardOfOneItemCaptionsItsSecondWord)
{
    // Unlike the key, the caption of a name without an underscore is the whole name, unchanged:
    // lamp stays lamp, while i_lamp_2 gives Lamp. An empty second word still makes one caption, an
    // empty one.
    const struct {
        std::string item;
        std::wstring caption;
    } cases[] = {
        { "lamp", L"lamp" }, { "i_lamp_2", L"Lamp" }, { "i_Lamp", L"Lamp" }, { "i_", L"" },
        { "i_\xC3\xA9t\xC3\xA9", L"\u00E9t\u00E9" }, // only ASCII letters change case
    };
    for (const auto& c : cases) {
        const CSceneCard card(c.item);
        EXPECT_EQ(card.items, std::vector<std::string> { c.item });
        ASSERT_EQ(card.captions.size(), 1u) << c.item;
        EXPECT_EQ(card.captions[0], c.caption) << c.item;
    }

    std::ostringstream log;
    Core::SetLogStream(&log);
    const CSceneCard bad("i_\xFF");
    // The stream was passed by address, so it is reset before log goes out of scope and before an
    // assertion can end the test.
    Core::SetLogStream(nullptr);
    // The byte FF cannot occur in UTF-8, so the second word has no caption: the list stays empty,
    // where i_ above gave one empty caption.
    EXPECT_TRUE(bad.captions.empty());
    EXPECT_NE(log.str().find("UTF-8"), std::string::npos);
}

TEST(AdditionalObjectDataTest, ClutterLayerNamesGiveAttributes)
{
    // The start of the name decides, and case counts: agem_1 and I_cup get only the common
    // attribute. A second marker further on adds nothing, so gold_i_x is gold only and i_gem_1 is
    // no gem.
    const struct {
        const char* name;
        std::vector<std::string> attributes;
    } cases[] = {
        { "Clutter2", { "ClickableObject" } },
        { "i_cup", { "ClickableObject", "GameObject", "Interactive" } },
        { "gem_1", { "ClickableObject", "GemObject" } },
        { "puzzle_3", { "ClickableObject", "PuzzleObject" } },
        { "gold_i_x", { "ClickableObject", "GoldObject" } },
        { "agem_1", { "ClickableObject" } },
        { "I_cup", { "ClickableObject" } },
        { "i_gem_1", { "ClickableObject", "GameObject", "Interactive" } },
    };
    for (const auto& c : cases) {
        const CAdditionalObjectData data(c.name);
        EXPECT_EQ(data.name, c.name);
        EXPECT_EQ(Sorted(data.attributes), c.attributes) << c.name;
    }
    EXPECT_TRUE(CAdditionalObjectData().attributes.empty());
}

TEST(SceneDescriptionTest, FindAdditionalDataReturnsTheFirstExactMatch)
{
    THolder<CAdditionalObjectData> first(new CAdditionalObjectData("i_cup"));
    // Has the same name as the first but other attributes, so only the order in the description
    // decides which one is found.
    THolder<CAdditionalObjectData> second(new CAdditionalObjectData("i_cup", { "Other" }));
    const CSceneDescription scene({}, { first, second }, {}, "Scenes/A/", SceneKindHiddenObject);
    EXPECT_EQ(scene.FindAdditionalData("i_cup"), first);
    EXPECT_EQ(first->GetRefCount(), 2); // the local holder and the description: the found one is released
    EXPECT_FALSE(scene.FindAdditionalData("I_CUP"));
    EXPECT_FALSE(scene.FindAdditionalData("i_cup "));

    // Copies share the data objects.
    const CSceneDescription copy = scene;
    EXPECT_EQ(copy.additionalData[0], first);
    EXPECT_EQ(copy.folder, "Scenes/A/");
}

TEST(SceneDescriptionTest, RemoveLayersRemovesTheFirstOfEachName)
{
    // The depth serves as a label here, to tell the two layers named a apart after the removal.
    auto layer = [](const char* name, int depth) {
        CLayerData data;
        data.name = name;
        data.layer = depth;
        return data;
    };
    CSceneDescription scene({ layer("a", 1), layer("b", 2), layer("a", 3), layer("c", 4) }, {}, {}, "", 0);
    // Layers are matched by name alone, as the depth of 0 fits none of the scene's. From a1, b2,
    // a3, c4 the first a and the c go, b2 and a3 stay in order, and the unknown name is passed
    // over.
    scene.RemoveLayers({ layer("a", 0), layer("missing", 0), layer("c", 0) });
    ASSERT_EQ(scene.layers.size(), 2u);
    EXPECT_EQ(scene.layers[0].layer, 2);
    EXPECT_EQ(scene.layers[1].layer, 3);
}

} // namespace
