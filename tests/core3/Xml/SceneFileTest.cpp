/*
 * Feeds files from a test data folder to the scene reader, both good ones and ones it has to
 * refuse. Read and Refuse wrap ReadSceneFile for the two outcomes: a filled description, or a
 * reason with the description left as it was. The scene kind steers the result: a cut map takes a
 * layer's pieces from a cut log, the other kinds tested make one piece of the whole image, and a
 * clutter scene also filters its layers by the scene name and derives object data from theirs.
 * Structure and paths are judged strictly, numbers leniently.
 */
#include "core3/Xml/SceneFile.h"

#include "XmlTestHelpers.h"
#include "core3/Xml/CutLog.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace Core::Xml;
using Core::THolder;
using XmlTest::LayerXml;
using XmlTest::SceneXml;

class SceneFileTest : public XmlTest::DataFolderTest {
protected:
    // Reads path as kind, expecting success.
    CSceneDescription Read(const std::string& path, int kind, const std::string& sceneName = "Scene",
        SceneReadOptions options = {})
    {
        CSceneDescription description;
        std::string error;
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. After a failure
        // the caller goes on with the description as it is, which is why the tests assert a size
        // before they index.
        EXPECT_TRUE(ReadSceneFile(sceneName, path, kind, options, description, error)) << error;
        return description;
    }

    // Reads path as kind, expecting refusal; returns the reason.
    std::string Refuse(const std::string& path, int kind)
    {
        CSceneDescription description;
        // A mark that tells "left alone" from "cleared": a refused read must write nothing at all,
        // neither a reset nor the layers it had read before the error.
        description.folder = "untouched";
        std::string error;
        EXPECT_FALSE(ReadSceneFile("Scene", path, kind, {}, description, error));
        EXPECT_EQ(description.folder, "untouched");
        EXPECT_TRUE(description.layers.empty());
        return error;
    }

    // Sorts the names so that a set can be compared with a literal list, in which an empty name
    // comes first and capitals come before small letters. The holder must not be null.
    static std::vector<std::string> Attributes(const THolder<CAdditionalObjectData>& data)
    {
        std::vector<std::string> names(data->attributes.begin(), data->attributes.end());
        std::sort(names.begin(), names.end());
        return names;
    }
};

const char* const kItemsAndCards
    = "<Items>"
      "<Item Name=\"i_cup\"><A Name=\"ClickableObject\"/><A Name=\"GameObject\"/>"
      "<A Name=\"ClickableObject\"/></Item>"
      "<Item Name=\"gold_1\"><A Name=\"GoldObject\"/></Item>"
      "</Items>"
      "<Cards>"
      "<Card><Captions><C>Tea &amp; cup</C><C>Caf\xC3\xA9</C></Captions>"
      "<Items><I>i_cup_1</I><I>i_cup_2</I></Items></Card>"
      "<Card><Captions/><Items/></Card>"
      "</Cards>";

TEST_F(SceneFileTest, HiddenObjectSceneReadsLayersItemsAndCards)
{
    // The byte order mark, the comment and the processing instruction stand before the root and
    // must neither stop the read nor be taken for the root.
    Write("Scenes/Pier/Pier_1.xml",
        "\xEF\xBB\xBF<!-- exported --><?editor v2?>"
            + SceneXml(LayerXml("bg", "bg.jpg", "1680", "0", "1", "0") + "<!-- a comment -->"
                    + "<L name=\"i_cup\" opacity=\"0.5\" layerwidth=\"100.5\" layerheight=\"50\" "
                      "filename=\"cup.png\" "
                      "layer=\"12\" posX=\"-3.25\" posY=\"400\"/>"
                    + LayerXml("gem_1", "gem.png"),
                kItemsAndCards));
    const CSceneDescription scene = Read("Scenes/Pier/Pier_1.xml", SceneKindHiddenObject);

    EXPECT_EQ(scene.folder, "Scenes/Pier/");
    EXPECT_EQ(scene.kind, SceneKindHiddenObject);
    ASSERT_EQ(scene.layers.size(), 3u);
    // Index 1 although a comment stands between bg and this layer: comments take no place among
    // the layers.
    const CLayerData& cup = scene.layers[1];
    EXPECT_EQ(cup.name, "i_cup");
    EXPECT_EQ(cup.filename, "cup.png");
    EXPECT_EQ(cup.layer, 12);
    EXPECT_FLOAT_EQ(cup.posX, -3.25f);
    EXPECT_FLOAT_EQ(cup.posY, 400.0f);
    EXPECT_FLOAT_EQ(cup.opacity, 0.5f);
    EXPECT_FLOAT_EQ(cup.layerwidth, 100.5f);
    EXPECT_FLOAT_EQ(cup.layerheight, 50.0f);
    EXPECT_EQ(cup.folder, "Scenes/Pier/");
    // Outside a cut map the layer's single piece is its whole image. It starts at 0, 0 within the
    // layer and takes its size from layerwidth and layerheight, while posX and posY stay on the
    // layer.
    ASSERT_EQ(cup.pieces.size(), 1u);
    EXPECT_EQ(cup.pieces.front().name, "cup.png");
    EXPECT_FLOAT_EQ(cup.pieces.front().w, 100.5f);
    EXPECT_FLOAT_EQ(cup.pieces.front().h, 50.0f);
    EXPECT_EQ(cup.pieces.front().x, 0.0f);
    EXPECT_EQ(cup.pieces.front().y, 0.0f);

    // Only the file's items: nothing is derived from layer names outside clutter scenes.
    ASSERT_EQ(scene.additionalData.size(), 2u);
    EXPECT_EQ(scene.additionalData[0]->name, "i_cup");
    EXPECT_EQ(
        Attributes(scene.additionalData[0]), (std::vector<std::string> { "ClickableObject", "GameObject" }));
    EXPECT_EQ(Attributes(scene.FindAdditionalData("gold_1")), std::vector<std::string> { "GoldObject" });
    EXPECT_FALSE(scene.FindAdditionalData("gem_1"));

    ASSERT_EQ(scene.cards.size(), 2u);
    // The entity is decoded to a plain ampersand, and the two UTF-8 bytes C3 A9 become the single
    // character U+00E9.
    EXPECT_EQ(scene.cards[0].captions, (std::vector<std::wstring> { L"Tea & cup", L"Caf\u00E9" }));
    EXPECT_EQ(scene.cards[0].items, (std::vector<std::string> { "i_cup_1", "i_cup_2" }));
    EXPECT_EQ(scene.cards[0].GetKey(), "cup");
    EXPECT_TRUE(scene.cards[1].captions.empty());
    EXPECT_TRUE(scene.cards[1].items.empty());
}

TEST_F(SceneFileTest, OptionalSectionsAndEmptyValues)
{
    // No "Layers": the items and cards still count.
    Write("Scenes/A/A_1.xml", std::string("<S><AdditionalData>") + kItemsAndCards + "</AdditionalData></S>");
    const CSceneDescription noLayers = Read("Scenes/A/A_1.xml", SceneKindHiddenObject);
    EXPECT_TRUE(noLayers.layers.empty());
    EXPECT_EQ(noLayers.additionalData.size(), 2u);
    EXPECT_EQ(noLayers.cards.size(), 2u);

    // Empty values read as empty text and 0; an empty filename gives a layer without pieces.
    Write("Scenes/B/B_1.xml",
        SceneXml(
            "<L name=\"\" opacity=\"\" layerwidth=\"\" layerheight=\"\" filename=\"\" layer=\"\" posX=\"\" "
            "posY=\"\"/>",
            ""));
    const CSceneDescription empty = Read("Scenes/B/B_1.xml", SceneKindHiddenObject);
    ASSERT_EQ(empty.layers.size(), 1u);
    EXPECT_EQ(empty.layers[0].name, "");
    // An empty attribute differs from a missing one: it is read as a number and gives 0, whereas a
    // missing opacity would keep the default of 1.
    EXPECT_EQ(empty.layers[0].opacity, 0.0f);
    EXPECT_EQ(empty.layers[0].layer, 0);
    EXPECT_TRUE(empty.layers[0].pieces.empty());
    EXPECT_TRUE(empty.additionalData.empty());
    EXPECT_TRUE(empty.cards.empty());
}

TEST_F(SceneFileTest, PlainSceneHasOneWholeImagePerLayer)
{
    // The third argument of LayerXml is the layer's width, which comes back below as the width of
    // its piece: 30 for b.
    Write("x/plain.xml", SceneXml(LayerXml("a", "a.png", "20") + LayerXml("b", "sub/b.png", "30"), ""));
    const CSceneDescription scene = Read("x/plain.xml", SceneKindPlain);
    EXPECT_EQ(scene.folder, "x/");
    ASSERT_EQ(scene.layers.size(), 2u);
    // The folder is that of the scene file. A subfolder in the filename does not move into it but
    // stays in the piece's name, so the two joined give x/sub/b.png.
    EXPECT_EQ(scene.layers[1].folder, "x/");
    ASSERT_EQ(scene.layers[1].pieces.size(), 1u);
    EXPECT_EQ(scene.layers[1].pieces.front().name, "sub/b.png");
    EXPECT_EQ(scene.layers[1].pieces.front().w, 30.0f);
}

TEST_F(SceneFileTest, ClutterSceneKeepsItsOwnClutterLayerAndDerivesAttributes)
{
    // Read as Clutter2, this file loses the layer Clutter1, which belongs to another clutter
    // scene. i_cup is no clutter layer in that sense and stays.
    Write("data/clutterItems.xml",
        SceneXml(
            LayerXml("Clutter1", "c1.png") + LayerXml("Clutter2", "c2.png") + LayerXml("i_cup", "cup.png"),
            "<Items><I Name=\"i_cup\"><A Name=\"Special\"/></I></Items>"));
    const CSceneDescription scene = Read("data/clutterItems.xml", SceneKindClutter, "Clutter2");

    // The scene's own folder is empty and not data/, while its layers get Scenes/. Image paths are
    // therefore built from the layer's folder, not from the scene's.
    EXPECT_EQ(scene.folder, "");
    ASSERT_EQ(scene.layers.size(), 2u);
    EXPECT_EQ(scene.layers[0].name, "Clutter2");
    EXPECT_EQ(scene.layers[1].name, "i_cup");
    EXPECT_EQ(scene.layers[1].folder, "Scenes/");
    // Fixed values can be expected here because the default options place nothing at random.
    EXPECT_EQ(scene.layers[1].layer, 3);
    EXPECT_EQ(scene.layers[1].posX, 10.0f);

    // The kept layers give one derived entry each and the file's own item follows: 2 + 1 = 3, with
    // none for the dropped Clutter1. i_cup is thus listed twice, and the entry with Special is not
    // the one a lookup by name returns.
    ASSERT_EQ(scene.additionalData.size(), 3u);
    EXPECT_EQ(scene.additionalData[0]->name, "Clutter2");
    EXPECT_EQ(Attributes(scene.additionalData[0]), std::vector<std::string> { "ClickableObject" });
    EXPECT_EQ(Attributes(scene.additionalData[1]),
        (std::vector<std::string> { "ClickableObject", "GameObject", "Interactive" }));
    EXPECT_EQ(scene.additionalData[2]->name, "i_cup");
    // The first match is the entry derived from the layer's name.
    EXPECT_EQ(scene.FindAdditionalData("i_cup"), scene.additionalData[1]);
}

TEST_F(SceneFileTest, GameProgramPlacesClutterLayersAtRandom)
{
    // No "layer", "posX" or "posY" needed.
    Write("data/clutterItems.xml",
        SceneXml(
            "<L name=\"background_1\" opacity=\"1\" layerwidth=\"1680\" layerheight=\"1050\" "
            "filename=\"b.png\"/>"
            "<L name=\"i_cup\" opacity=\"1\" layerwidth=\"80.7\" layerheight=\"54\" filename=\"cup.png\"/>"
            "<L name=\"i_huge\" opacity=\"1\" layerwidth=\"1e30\" layerheight=\"900\" filename=\"h.png\"/>",
            ""));
    SceneReadOptions options;
    options.randomClutterPlacement = true;
    // The same seed repeats the same sequence, so the two numbers drawn here are those the reader
    // draws next. The test relies on the background drawing none, and on i_cup drawing x first and
    // y second; one more call to rand in the reader, or another order, would change the expected
    // position.
    std::srand(1234);
    const int r1 = std::rand();
    const int r2 = std::rand();
    std::srand(1234);
    const CSceneDescription scene = Read("data/clutterItems.xml", SceneKindClutter, "Clutter1", options);

    ASSERT_EQ(scene.layers.size(), 3u);
    // The background is not scattered: it stays at 0, 0 with depth 0, below the depth of 10 given
    // to i_cup.
    EXPECT_EQ(scene.layers[0].layer, 0);
    EXPECT_EQ(scene.layers[0].posX, 0.0f);
    EXPECT_EQ(scene.layers[0].posY, 0.0f);
    EXPECT_EQ(scene.layers[1].layer, 10);
    // 1680 - 80.7 is 1599.3, cut to 1599, so x runs from 0 to 1598 and the item's right edge stays
    // within 1680.
    EXPECT_EQ(scene.layers[1].posX, float(r1 % 1599)); // trunc(1680 - 80.7)
    // y starts at 1 and not at 0: r2 % 800 lies between 0 and 799, so y lies between 1 and 800.
    EXPECT_EQ(scene.layers[1].posY, float(1 + r2 % 800));
    // Sizes beyond the play area leave a range of 1.
    EXPECT_EQ(scene.layers[2].posX, 0.0f);
    // A remainder of division by 1 is 0, which leaves x at 0 and y at its lowest value, 1. The
    // range must not drop below 1, since a remainder by zero is undefined, and so is converting a
    // float as large as 1e30 to int.
    EXPECT_EQ(scene.layers[2].posY, 1.0f);
}

TEST_F(SceneFileTest, CutMapLayerReadsItsPiecesFromTheCutLog)
{
    // anchor has no filename, so no cut log is looked for. If one were, its absence would refuse
    // the map.
    Write("Scenes/Map/Map.xml",
        SceneXml(LayerXml("park", "park.main.png", "200") + LayerXml("anchor", ""), "<Items/><Cards/>"));
    Write("Scenes/Map/park_cut_log.xml",
        "<CutLog><P x=\"0\" y=\"0\" w=\"100\" h=\"100\" name=\"park_0.png\"/>"
        "<P x=\"100\" y=\"0.5\" w=\"100\" h=\"99.5\" name=\"park_1.png\"/></CutLog>");
    const CSceneDescription map = Read("Scenes/Map/Map.xml", SceneKindCutMap, "Map");

    ASSERT_EQ(map.layers.size(), 2u);
    const CLayerData& park = map.layers[0];
    // Reading a cut layer replaces its image name with the log's name and points its folder to
    // Images. The log itself is read from beside Map.xml, while the pieces it names belong in
    // Images.
    EXPECT_EQ(park.filename, "park_cut_log.xml");
    EXPECT_EQ(park.folder, "Scenes/Map/Images/");
    ASSERT_EQ(park.pieces.size(), 2u);
    const CLayerPiece& second = *std::next(park.pieces.begin());
    EXPECT_EQ(second.name, "park_1.png");
    EXPECT_EQ(second.x, 100.0f);
    EXPECT_EQ(second.y, 0.5f);
    EXPECT_EQ(second.w, 100.0f);
    EXPECT_EQ(second.h, 99.5f);
    // Without an image a layer gets no pieces and keeps the scene's folder, even in a cut map.
    EXPECT_TRUE(map.layers[1].pieces.empty());
    EXPECT_EQ(map.layers[1].folder, "Scenes/Map/");
}

TEST(CutLogNameTest, BaseIsTheFilenameUpToItsFirstDot)
{
    // The first dot counts, not the last one. Without a dot the whole name is the base, and a
    // leading dot leaves an empty base with only the suffix.
    EXPECT_EQ(CutLogName("park.main.png"), "park_cut_log.xml");
    EXPECT_EQ(CutLogName("park"), "park_cut_log.xml");
    EXPECT_EQ(CutLogName(".png"), "_cut_log.xml");
}

// Files that are refused as a whole, each with a word the reason must name.
TEST_F(SceneFileTest, MalformedAndHostileFilesAreRefused)
{
    // A layer that reads without trouble, so the cases built on it can be refused only for what
    // surrounds it.
    const std::string good = LayerXml("a", "a.png");
    // The reason is matched as well as the refusal, so that a case cannot pass by failing for some
    // other cause. From Scenes/Bad/, two steps up only reach the top of the data folder, and the
    // image name that takes them is refused all the same.
    const struct {
        const char* what;
        std::string content;
        const char* reason;
    } cases[] = {
        { "not XML", "<Scene><Layers>", "well-formed" },
        { "mismatched", "<Scene><Layers></Scene>", "well-formed" },
        { "bad entity", SceneXml(LayerXml("&#xFFFFFFFF;", "a.png"), ""), "well-formed" },
        { "empty file", "", "no root" },
        { "only a comment", "<!-- nothing -->", "no root" },
        { "no AdditionalData", "<Scene><Layers>" + good + "</Layers></Scene>", "AdditionalData" },
        { "image leaves the folder", SceneXml(LayerXml("a", "../../etc/passwd"), ""), "data folder" },
        { "absolute image", SceneXml(LayerXml("a", "/etc/passwd"), ""), "data folder" },
        { "NUL in image name", SceneXml(LayerXml("a", "a&#0;.png"), ""), "data folder" },
        { "card without Captions", SceneXml(good, "<Cards><C><Items/></C></Cards>"), "Captions" },
        { "card without Items", SceneXml(good, "<Cards><C><Captions/></C></Cards>"), "Items" },
        { "caption not UTF-8",
            SceneXml(good, "<Cards><C><Captions><T>\xC3(</T></Captions><Items/></C></Cards>"), "UTF-8" },
        { "deep nesting",
            "<Scene>" +
                [] {
                    // None of these tags is closed, so the text is not well-formed either. The
                    // reason must still be the depth, which means the limit has to act during
                    // parsing and not after it.
                    std::string s;
                    for (int i = 0; i < 100000; ++i)
                        s += "<a>";
                    return s;
                }(),
            "deeply" },
        { "deep nesting, well-formed",
            "<Scene>" +
                [] {
                    // Each level is closed here, so depth is the only ground for refusal, and 300
                    // levels are already too many.
                    std::string s;
                    for (int i = 0; i < 300; ++i)
                        s += "<a>";
                    for (int i = 0; i < 300; ++i)
                        s += "</a>";
                    return s;
                }()
                + "<AdditionalData/></Scene>",
            "deeply" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same file, so the reason below can only come from its own
        // content.
        Write("Scenes/Bad/Bad_1.xml", c.content);
        const std::string reason = Refuse("Scenes/Bad/Bad_1.xml", SceneKindHiddenObject);
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_NE(reason.find("Scenes/Bad/Bad_1.xml"), std::string::npos) << reason;
    }
}

// Numbers read as atoi and atof read them, and a missing attribute keeps the member's default: one odd
// value in a file written by a scene editor costs nothing but that value.
TEST_F(SceneFileTest, NumbersReadAsAtoiAndAtofAndMissingAttributesKeepTheirDefaults)
{
    // The arguments after the two names end up in the layer's width, position, opacity and depth,
    // in that order. Reading stops at the first character that does not fit: 64.5px gives 64.5,
    // and 3.0 read as an integer stops at the dot and gives 3.
    const std::string layers
        = LayerXml("whole", "w.png", "64.5px", "12px", "0.5;", "3.0") // trailing text is ignored
        + LayerXml("words", "x.png", "wide", " -7e1 ", "", "+2abc") // no number is 0, an empty one too
        + LayerXml("huge", "y.png", "1e999", "0x10", "nan", "99999999999") // no finite float: 0
        + "<L name=\"bare\" filename=\"b.png\"/>" // every number missing
        + "<L layer=\"4\"/>"; // not even a name or an image
    Write("Scenes/Odd/Odd_1.xml", SceneXml(layers, "<Items><I><A Name=\"Flag\"/><A/></I></Items>"));
    const CSceneDescription d = Read("Scenes/Odd/Odd_1.xml", SceneKindHiddenObject);
    ASSERT_EQ(d.layers.size(), 5u);

    const CLayerData& whole = d.layers[0];
    EXPECT_EQ(whole.layer, 3);
    EXPECT_EQ(whole.posX, 12.0f);
    EXPECT_EQ(whole.layerwidth, 64.5f);
    EXPECT_EQ(whole.opacity, 0.5f);
    ASSERT_EQ(whole.pieces.size(), 1u);
    EXPECT_EQ(whole.pieces.front().w, 64.5f);

    const CLayerData& words = d.layers[1];
    EXPECT_EQ(words.layerwidth, 0.0f);
    // The leading space is skipped and the exponent counts: -7e1 is -70.
    EXPECT_EQ(words.posY, -70.0f);
    EXPECT_EQ(words.opacity, 0.0f) << "an empty value reads as 0";
    EXPECT_EQ(words.layer, 2);

    const CLayerData& huge = d.layers[2];
    // 1e999 is too large for a float and nan is not a number; both become 0, so neither an
    // infinity nor a NaN gets into the layer. For the opacity this means 0 and not the default of
    // 1.
    EXPECT_EQ(huge.layerwidth, 0.0f);
    EXPECT_EQ(huge.posX, 0.0f) << "a decimal 0 followed by x";
    EXPECT_EQ(huge.opacity, 0.0f);
    // Integers differ from floats here: 99999999999 does not fall back to 0 but stops at the
    // largest int.
    EXPECT_EQ(huge.layer, 2147483647) << "clamped to the int range";

    const CLayerData& bare = d.layers[3];
    EXPECT_EQ(bare.name, "bare");
    EXPECT_EQ(bare.opacity, 1.0f) << "a missing opacity keeps the layer's default";
    EXPECT_EQ(bare.posX, 0.0f);
    EXPECT_EQ(bare.layer, 0);
    // The filename alone is enough for a piece; the missing width and height do not prevent it.
    ASSERT_EQ(bare.pieces.size(), 1u);

    EXPECT_EQ(d.layers[4].layer, 4);
    EXPECT_TRUE(d.layers[4].name.empty());
    EXPECT_TRUE(d.layers[4].pieces.empty()) << "no filename, no picture";

    ASSERT_EQ(d.additionalData.size(), 1u);
    EXPECT_TRUE(d.additionalData[0]->name.empty());
    // An element without a Name is not skipped: it adds an empty attribute, which sorts before
    // Flag. The item without a Name is kept in the same way, with an empty name.
    EXPECT_EQ(Attributes(d.additionalData[0]), (std::vector<std::string> { "", "Flag" }));
}

TEST_F(SceneFileTest, CutLogsReadNumbersLikeAtofAndSkipPiecesWithoutAnImage)
{
    Write("Scenes/Map/Map.xml", SceneXml(LayerXml("park", "park.png", "200"), ""));
    Write("Scenes/Map/park_cut_log.xml",
        "<C><P x=\"12px\" y=\"left\" h=\"3.5.1\" name=\"a.png\"/><P x=\"1\" y=\"1\" w=\"1\" h=\"1\"/>"
        "<P x=\"2\" name=\"\"/><P name=\"b.png\"/></C>");
    const CSceneDescription map = Read("Scenes/Map/Map.xml", SceneKindCutMap);
    ASSERT_EQ(map.layers.size(), 1u);
    // The log has four elements and two pieces remain: the second element has no name and the
    // third an empty one, and neither refuses the map. The copy into a vector allows access by
    // index.
    const std::vector<CLayerPiece> pieces(map.layers[0].pieces.begin(), map.layers[0].pieces.end());
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].name, "a.png");
    EXPECT_EQ(pieces[0].x, 12.0f);
    EXPECT_EQ(pieces[0].y, 0.0f);
    EXPECT_EQ(pieces[0].w, 0.0f) << "missing";
    // 3.5.1 is read up to its second dot.
    EXPECT_EQ(pieces[0].h, 3.5f);
    EXPECT_EQ(pieces[1].name, "b.png");
}

TEST_F(SceneFileTest, MissingOrUnsafeScenePathsAreRefused)
{
    EXPECT_NE(
        Refuse("Scenes/None/None_1.xml", SceneKindHiddenObject).find("no such file"), std::string::npos);
    // A folder that bears the name of a scene file. It exists but cannot be read as a file, so it
    // gets the same reason as a missing one.
    std::filesystem::create_directories(Root() / "Scenes/Dir/Dir_1.xml");
    EXPECT_NE(Refuse("Scenes/Dir/Dir_1.xml", SceneKindHiddenObject).find("no such file"), std::string::npos);
    // The path is judged before the file is looked for: the empty path and the missing
    // ../outside.xml are refused for the data folder and not as missing files. Scenes/../../x.xml
    // begins inside and then climbs out, so its first part alone would not show it.
    for (const char* path : { "../outside.xml", "/etc/hosts", "Scenes/../../x.xml", "" })
        EXPECT_NE(Refuse(path, SceneKindHiddenObject).find("data folder"), std::string::npos) << path;
}

TEST_F(SceneFileTest, BadCutLogsRefuseTheMap)
{
    const std::string map = SceneXml(LayerXml("park", "park.png", "200"), "");
    const struct {
        const char* what;
        const char* cutLog; // null: no cut log file
        const char* reason;
    } cases[] = {
        { "missing", nullptr, "no such file" },
        { "malformed", "<CutLog><P", "well-formed" },
        { "no root", "", "no root" },
        { "piece leaves the folder", "<C><P x=\"0\" y=\"0\" w=\"1\" h=\"1\" name=\"../../../p.png\"/></C>",
            "data folder" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ignored;
        // Clears what the previous case wrote, so that no case reads an older cut log, whatever
        // the order of the table. The overload with an error code does not throw, and a folder
        // that is not there yet counts as nothing removed.
        std::filesystem::remove_all(Root() / "Scenes", ignored);
        Write("Scenes/Map/Map.xml", map);
        // A null pointer and an empty text are different cases: null writes no file and gives "no
        // such file", while the empty text writes an empty log and gives "no root".
        if (c.cutLog)
            Write("Scenes/Map/park_cut_log.xml", c.cutLog);
        const std::string reason = Refuse("Scenes/Map/Map.xml", SceneKindCutMap);
        // Although Map.xml is the file being read, the reason has to name the log, or nobody could
        // tell which layer's log stopped the map.
        EXPECT_NE(reason.find("park_cut_log.xml"), std::string::npos) << reason;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
}

TEST_F(SceneFileTest, FileExistsOnlyForReadableFiles)
{
    Write("a/b.png", "x");
    EXPECT_TRUE(FileExists("a/b.png"));
    EXPECT_FALSE(FileExists("a/c.png"));
    // The folder a exists, because a/b.png was written into it, but a folder does not count as a
    // file.
    EXPECT_FALSE(FileExists("a"));
}

} // namespace
