// The park map scene built from a scene description: one park object per layer, centred on its layer
// with odd sizes on whole pixels, place holders, depths, names, look-ups by name and by position, and
// layers whose pictures are missing.

#include "park/board/ParkMapScene.h"

#include "core3/Log.h"
#include "core3/Xml/SceneData.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using Core::Xml::CLayerData;
using Core::Xml::CSceneDescription;

// Opacity 0: hit-tested by the picture's rectangle (no picture file is needed for that).
CLayerData Layer(std::string name, float x, float y, float w, float h, int depth)
{
    CLayerData layer;
    layer.opacity = 0.0f;
    layer.name = std::move(name);
    layer.posX = x;
    layer.posY = y;
    layer.layerwidth = w;
    layer.layerheight = h;
    layer.layer = depth;
    layer.folder = "Scenes/Map/Images/";
    Core::Xml::CLayerPiece piece;
    piece.name = layer.name + ".png";
    piece.w = w;
    piece.h = h;
    layer.pieces.push_back(piece);
    return layer;
}

class ParkMapSceneTest : public ::testing::Test {
protected:
    void SetUp() override { Core::SetLogStream(&log); }
    void TearDown() override
    {
        // Objects and their pictures hold each other until the scene is taken apart.
        for (const Core::THolder<CParkMapScene>& map : built)
            map->Remove(false);
        Core::SetLogStream(nullptr);
    }
    Core::THolder<CParkMapScene> Build(const CSceneDescription& scene)
    {
        built.push_back(CParkMapScene::Create(scene, 10));
        return built.back();
    }
    std::ostringstream log;
    std::vector<Core::THolder<CParkMapScene>> built;
};

TEST_F(ParkMapSceneTest, EachLayerBecomesAnObjectCentredOnItsRectangle)
{
    const struct {
        float x, y, w, h;
        Core::Vector2 centre;
    } cases[] = {
        { 0, 0, 100, 50, { 50, 25 } },
        { 0, 0, 101, 50, { 51, 25 } }, // odd width: half a pixel further
        { 0, 0, 100, 51, { 50, 26 } },
        { 10, 20, 7, 9, { 14, 25 } },
    };
    for (const auto& c : cases) {
        CSceneDescription scene;
        scene.layers = { Layer("l", c.x, c.y, c.w, c.h, 3) };
        const Core::THolder<CParkMapScene> map = Build(scene);
        ASSERT_EQ(map->GetObjects().size(), 1u);
        const Core::Vector2 p = map->GetObjects().front()->GetPosition();
        EXPECT_EQ(p.x, c.centre.x) << c.w << " x " << c.h;
        EXPECT_EQ(p.y, c.centre.y) << c.w << " x " << c.h;
    }
}

TEST_F(ParkMapSceneTest, NamesDepthsPlacesAndLookups)
{
    CSceneDescription scene;
    scene.layers = { Layer("background", 0, 0, 5040, 3150, 0), Layer("  Castle ", 100, 100, 200, 200, 5),
        Layer("place_Quest", 400, 400, 20, 20, 7), Layer("Gate", 250, 250, 100, 100, 5) };
    scene.additionalData.push_back(Core::THolder<Core::Xml::CAdditionalObjectData>(
        new Core::Xml::CAdditionalObjectData("Gate", { "ClickableObject" })));
    const Core::THolder<CParkMapScene> map = Build(scene);

    ASSERT_EQ(map->GetObjects().size(), 4u);
    EXPECT_EQ(map->GetChildren().size(), 4u);
    const Core::THolder<CParkObject> castle = map->FindObject("Castle");
    ASSERT_TRUE(castle) << "blanks are trimmed from the name";
    EXPECT_EQ(castle->GetDepth(), 50);
    EXPECT_FALSE(map->FindObject("castle")) << "names compare exactly";
    EXPECT_TRUE(map->FindObject("Gate")->HasAttribute("ClickableObject"));
    EXPECT_FALSE(castle->HasAttribute("ClickableObject"));

    const Core::THolder<CParkObject> quest = map->FindObject("place_Quest");
    ASSERT_TRUE(quest) << "a place is still found";
    ASSERT_TRUE(quest->GetVisual());
    EXPECT_TRUE(quest->GetVisual()->GetChildren().empty()) << "a place shows nothing";

    // Castle and Gate overlap at the same depth: the earlier layer wins; the background lies below.
    EXPECT_EQ(map->FindObjectAt(Core::Vector2(260, 260)), castle);
    EXPECT_EQ(map->FindObjectAt(Core::Vector2(320, 320)), map->FindObject("Gate"));
    EXPECT_EQ(map->FindObjectAt(Core::Vector2(4000, 3000)), map->FindObject("background"));
    EXPECT_FALSE(map->FindObjectAt(Core::Vector2(6000, 100)));
    EXPECT_FALSE(map->FindObject("Nowhere"));

    const Core::Bounds& bounds = map->GetSceneBounds();
    EXPECT_EQ(bounds.left, 0.0f);
    EXPECT_EQ(bounds.right, 5040.0f);
    EXPECT_EQ(bounds.bottom, 3150.0f);
}

TEST_F(ParkMapSceneTest, ALayerWhosePictureIsMissingIsLoggedAndTheMapStillBuilds)
{
    CSceneDescription scene;
    scene.layers = { Layer("Ghost", 10, 10, 40, 40, 1), Layer("place_Empty", 0, 0, 0, 0, 2) };
    const Core::THolder<CParkMapScene> map = Build(scene);
    EXPECT_EQ(map->GetObjects().size(), 2u);
    EXPECT_TRUE(map->FindObject("Ghost"));
    EXPECT_NE(log.str().find("ParkMap:\tlayer \"Ghost\": picture \"Scenes/Map/Images/Ghost.png\" is missing"),
        std::string::npos)
        << log.str();
    EXPECT_EQ(log.str().find("place_Empty"), std::string::npos) << "a place needs no picture";

    // A map of places only has no picture to measure.
    CSceneDescription places;
    places.layers = { Layer("place_A", 5, 5, 10, 10, 0) };
    const Core::Bounds& bounds = Build(places)->GetSceneBounds();
    EXPECT_EQ(bounds.left, 0.0f);
    EXPECT_EQ(bounds.right, 0.0f);
}

} // namespace
