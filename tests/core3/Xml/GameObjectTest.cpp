/*
 * Builds scene objects from layer data and checks the sprites, masks, placement and hit tests that
 * result. A layer and a kind number go into CreateFromData, and the kind decides whether pieces
 * get a border, a mask and their offsets. The result is a container that the object keeps as its
 * visual without adding it as a child, so tests that move or hide the object add it themselves.
 * Object and visual then hold each other, and the test must end with Remove(true). Mask images are
 * looked up on disk under a name derived from the picture's, so they are written before the object
 * is built.
 */
#include "core3/Xml/GameObject.h"

#include "XmlTestHelpers.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/Xml/SceneData.h"

#include <SFML/Graphics/Image.hpp>
#include <climits>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace Core::Xml;
using Core::CContainer;
using Core::CSprite;
using Core::THolder;
using Core::Vector2;

// Sheets are cached by file name for the whole process, so each test names its images after itself.
class GameObjectTest : public XmlTest::DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        // The slash at the end matters, because image names are appended to the folder as they
        // are.
        folder
            = std::string("Scenes/") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::create_directories(folder);
    }

    CLayerData Layer(float width, float height, std::vector<CLayerPiece> pieces, float opacity = 1.0f)
    {
        CLayerData layer;
        layer.name = "layer";
        layer.folder = folder;
        layer.layerwidth = width;
        layer.layerheight = height;
        layer.opacity = opacity;
        layer.pieces.assign(pieces.begin(), pieces.end());
        return layer;
    }

    static CLayerPiece Piece(const std::string& name, float w, float h, float x = 0.0f, float y = 0.0f)
    {
        CLayerPiece piece;
        piece.name = name;
        piece.w = w;
        piece.h = h;
        piece.x = x;
        piece.y = y;
        return piece;
    }

    void WriteImage(const std::string& name, unsigned width, unsigned height, sf::Color left, sf::Color right)
    {
        sf::Image image;
        image.create(width, height, left);
        for (unsigned y = 0; y < height; ++y) {
            // The right half starts at width / 2: in an image 54 wide, columns 27 to 53.
            for (unsigned x = width / 2; x < width; ++x)
                image.setPixel(x, y, right);
        }
        // A failed assertion leaves this helper but not the test that called it, which then goes
        // on without the image.
        ASSERT_TRUE(image.saveToFile(folder + name));
    }

    static std::vector<THolder<CSprite>> Sprites(const THolder<CContainer>& visual)
    {
        std::vector<THolder<CSprite>> sprites;
        for (const THolder<Core::CComponent>& child : visual->GetChildren())
            sprites.push_back(child.Cast<CSprite>());
        return sprites;
    }

    static void ExpectRect(const THolder<CSprite>& sprite, float right, float bottom)
    {
        const Core::Bounds& rect = sprite->GetTexture()->GetRect();
        EXPECT_EQ(rect.left, 0.0f);
        EXPECT_EQ(rect.top, 0.0f);
        EXPECT_EQ(rect.right, right);
        EXPECT_EQ(rect.bottom, bottom);
    }

    std::string folder;
    THolder<CGameObject> object { new CGameObject() };
};

TEST_F(GameObjectTest, NewObjectIsEmpty)
{
    EXPECT_FALSE(object->GetVisual());
    EXPECT_FALSE(object->GetMask());
    EXPECT_TRUE(object->GetObjectName().empty());
    EXPECT_TRUE(object->GetAttributes().empty());
    // Without a visual there is nothing to hit, and the test answers false.
    EXPECT_FALSE(object->HitTest(Vector2(0.0f, 0.0f)));
}

TEST_F(GameObjectTest, HiddenObjectPictureHasABorderAndAHalfSizeMask)
{
    // Only the mask is written. The size of the picture comes from the layer data, so "cup.png"
    // itself isn't needed here.
    WriteImage("cup_.png", 54, 29, sf::Color::Red, sf::Color::Black);
    object->CreateFromData(Layer(100, 50, { Piece("cup.png", 100, 50) }), nullptr, SceneKindHiddenObject);

    const THolder<CContainer> visual = object->GetVisual();
    ASSERT_TRUE(visual);
    EXPECT_EQ(visual->GetName(), L"object");
    EXPECT_FALSE(visual->GetParent()); // not added as a child here
    EXPECT_TRUE(object->GetChildren().empty());
    EXPECT_EQ(visual->GetPosition().x, 0.0f);

    const std::vector<THolder<CSprite>> sprites = Sprites(visual);
    ASSERT_EQ(sprites.size(), 1u);
    // The border adds 8 to each dimension: 100 + 8 = 108 and 50 + 8 = 58.
    ExpectRect(sprites[0], 108, 58);
    EXPECT_EQ(sprites[0]->GetTexture()->GetSheetName(), folder + "cup.png");
    // Mode 2 tests the picture's pixels. A layer with opacity 0 gets mode 1, which accepts the
    // whole rectangle.
    EXPECT_EQ(sprites[0]->GetTexture()->GetHitMode(), 2);
    EXPECT_EQ(sprites[0]->GetScale().x, 108.0f);
    EXPECT_EQ(sprites[0]->GetScale().y, 58.0f);
    EXPECT_EQ(sprites[0]->GetPosition().x, 0.0f);
    EXPECT_EQ(sprites[0]->GetColor(), sf::Color::White);
    EXPECT_EQ(sprites[0]->GetBlendMode(), 0);

    const THolder<CSprite> mask = object->GetMask();
    ASSERT_TRUE(mask);
    // The mask has half the resolution of the bordered picture, 108 / 2 by 58 / 2, but is scaled
    // to the same 108 by 58 so that both cover the same area.
    ExpectRect(mask, 54, 29);
    EXPECT_EQ(mask->GetTexture()->GetSheetName(), folder + "cup_.png");
    EXPECT_EQ(mask->GetTexture()->GetHitMode(), 0);
    EXPECT_EQ(mask->GetScale().x, 108.0f);
    EXPECT_EQ(mask->GetScale().y, 58.0f);
    // The mask stays outside the component tree: it serves hit tests and isn't part of the visual.
    EXPECT_FALSE(mask->GetParent());
}

TEST_F(GameObjectTest, OddSizesTruncateAndOpacityChoosesTheHitMode)
{
    WriteImage("odd_.png", 54, 29, sf::Color::Red, sf::Color::Red);
    object->CreateFromData(Layer(101, 51, { Piece("odd.png", 101, 51) }, 0.0f), nullptr, SceneKindClutter);
    const std::vector<THolder<CSprite>> sprites = Sprites(object->GetVisual());
    ASSERT_EQ(sprites.size(), 1u);
    ExpectRect(sprites[0], 109, 59);
    EXPECT_EQ(sprites[0]->GetTexture()->GetHitMode(), 1);
    ASSERT_TRUE(object->GetMask());
    // 109 / 2 = 54.5 and 59 / 2 = 29.5 lose their fractions.
    ExpectRect(object->GetMask(), 54, 29);

    // Half opacity: pixel hit test; no mask file: no mask.
    THolder<CGameObject> other(new CGameObject());
    other->CreateFromData(
        Layer(20, 20, { Piece("plain.png", 20.9f, 20) }, 0.5f), nullptr, SceneKindHiddenObject);
    const std::vector<THolder<CSprite>> plain = Sprites(other->GetVisual());
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0]->GetTexture()->GetHitMode(), 2);
    ExpectRect(plain[0], 28, 28);
    // The texture rectangle is cut to whole pixels, 20.9 + 8 = 28.9 to 28, while the scale keeps
    // the fraction.
    EXPECT_EQ(plain[0]->GetScale().x, 28.9f);
    EXPECT_FALSE(other->GetMask());
}

TEST_F(GameObjectTest, CutMapPiecesAreCentredAsAWhole)
{
    object->CreateFromData(
        Layer(200, 100, { Piece("p0.png", 100, 100, 0, 0), Piece("p1.png", 100, 100, 100, 0) }), nullptr,
        SceneKindCutMap);
    const THolder<CContainer> visual = object->GetVisual();
    const std::vector<THolder<CSprite>> sprites = Sprites(visual);
    ASSERT_EQ(sprites.size(), 2u);
    // Sprites are placed by their centre: x + w / 2 gives 0 + 50 and 100 + 50. Pieces of this kind
    // get no border, since they must meet edge to edge.
    EXPECT_EQ(sprites[0]->GetPosition().x, 50.0f);
    EXPECT_EQ(sprites[0]->GetPosition().y, 50.0f);
    EXPECT_EQ(sprites[1]->GetPosition().x, 150.0f);
    EXPECT_EQ(sprites[1]->GetPosition().y, 50.0f);
    ExpectRect(sprites[1], 100, 100);
    // Minus half the layer's size, 200 by 100, which puts the middle of the assembled picture at
    // the origin.
    EXPECT_EQ(visual->GetPosition().x, -100.0f);
    EXPECT_EQ(visual->GetPosition().y, -50.0f);
    EXPECT_FALSE(object->GetMask());

    // One piece: its x and y are ignored and the visual stays at the origin.
    object->CreateFromData(Layer(100, 100, { Piece("p1.png", 100, 100, 100, 30) }), nullptr, SceneKindCutMap);
    const std::vector<THolder<CSprite>> single = Sprites(object->GetVisual());
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0]->GetPosition().x, 0.0f);
    EXPECT_EQ(object->GetVisual()->GetPosition().x, 0.0f);
    // A second call builds a new container instead of refilling the old one, so a holder to the
    // old visual goes stale.
    EXPECT_NE(object->GetVisual(), visual);
    visual->Remove(false); // a dropped visual keeps its sprites until it is removed
}

TEST_F(GameObjectTest, PlainPiecesIgnoreTheirOffsetsAndOtherKindsMakeNothing)
{
    object->CreateFromData(
        Layer(200, 100, { Piece("a.png", 100, 100, 0, 0), Piece("b.png", 100, 100, 100, 0) }), nullptr,
        SceneKindPlain);
    const THolder<CContainer> plain = object->GetVisual();
    const std::vector<THolder<CSprite>> sprites = Sprites(plain);
    ASSERT_EQ(sprites.size(), 2u);
    // The piece's x of 100 is ignored, yet the container is still shifted by half the layer's
    // width.
    EXPECT_EQ(sprites[1]->GetPosition().x, 0.0f);
    EXPECT_EQ(plain->GetPosition().x, -100.0f);
    plain->Remove(false);

    // An unknown kind still produces a visual, just an empty one, so a caller finds a container
    // after the call. The same goes for a layer without pieces.
    object->CreateFromData(Layer(100, 100, { Piece("a.png", 100, 100) }), nullptr, 7);
    ASSERT_TRUE(object->GetVisual());
    EXPECT_TRUE(object->GetVisual()->GetChildren().empty());
    object->CreateFromData(Layer(100, 100, {}), nullptr, SceneKindHiddenObject);
    EXPECT_TRUE(object->GetVisual()->GetChildren().empty());
}

TEST_F(GameObjectTest, HugeSizesDoNotOverflowTheTextureRectangle)
{
    object->CreateFromData(
        Layer(1e30f, 1, { Piece("huge.png", 1e30f, -1e30f) }), nullptr, SceneKindHiddenObject);
    const std::vector<THolder<CSprite>> sprites = Sprites(object->GetVisual());
    ASSERT_EQ(sprites.size(), 1u);
    // Converting a float outside the range of int is undefined behaviour in C++, so the sizes have
    // to be clamped first: 1e30 ends at INT_MAX and −1e30 at INT_MIN.
    EXPECT_EQ(sprites[0]->GetTexture()->GetRect().right, float(INT_MAX));
    EXPECT_EQ(sprites[0]->GetTexture()->GetRect().bottom, float(INT_MIN));
}

TEST_F(GameObjectTest, HitTestGoesThroughTheVisualUnlessHidden)
{
    // Opacity 0: the whole rectangle of the picture is hit.
    object->CreateFromData(
        Layer(100, 50, { Piece("box.png", 100, 50) }, 0.0f), nullptr, SceneKindHiddenObject);
    // As a child the visual follows the object's position, which the points below depend on.
    object->AddChild(object->GetVisual());
    object->SetPosition(300.0f, 200.0f);
    EXPECT_TRUE(object->HitTest(Vector2(300.0f, 200.0f)));
    // The bordered picture reaches 54 to the side and 29 down from its centre, to (354, 229).
    // Without the border it would end at 350, and 356 lies beyond both.
    EXPECT_TRUE(object->HitTest(Vector2(353.0f, 228.0f))); // inside the border
    EXPECT_FALSE(object->HitTest(Vector2(356.0f, 200.0f)));
    object->SetVisible(false);
    EXPECT_FALSE(object->HitTest(Vector2(300.0f, 200.0f)));
    object->Remove(true); // breaks the links between object and visual
}

TEST_F(GameObjectTest, MaskDecidesByItsRedChannel)
{
    // The mask's left half is red, its right half black; the picture itself is fully opaque.
    WriteImage("masked.png", 108, 58, sf::Color::White, sf::Color::White);
    // The right half has full green and blue but a red of 128, so a test of brightness or of
    // another channel would wrongly accept it.
    WriteImage("masked_.png", 54, 29, sf::Color(200, 0, 0), sf::Color(128, 255, 255));
    object->CreateFromData(Layer(100, 50, { Piece("masked.png", 100, 50) }), nullptr, SceneKindHiddenObject);
    object->AddChild(object->GetVisual());
    object->SetPosition(300.0f, 200.0f);

    // The picture starts at x = 300 − 54 = 246. This point is 24 pixels in, mask column 12, in the
    // left half. The next one is 84 pixels in, mask column 42, in the right half.
    EXPECT_TRUE(object->HitTestByMask(Vector2(270.0f, 200.0f)));
    EXPECT_FALSE(object->HitTestByMask(Vector2(330.0f, 200.0f))); // red 128 is not enough
    EXPECT_FALSE(object->HitTestByMask(Vector2(200.0f, 200.0f))); // outside the picture
    // The plain hit test reads the picture's own pixels (once loaded) and ignores the mask.
    Sprites(object->GetVisual())[0]->GetTexture()->GetSheet()->Load();
    // The point the mask refused is accepted here, because the picture is opaque there.
    EXPECT_TRUE(object->HitTest(Vector2(330.0f, 200.0f)));
    object->Remove(true);
}

TEST_F(GameObjectTest, WithoutAMaskTheMaskTestIsThePlainOne)
{
    object->CreateFromData(
        Layer(100, 50, { Piece("nomask.png", 100, 50) }, 0.0f), nullptr, SceneKindHiddenObject);
    object->AddChild(object->GetVisual());
    ASSERT_FALSE(object->GetMask());
    // Opacity 0 selects the rectangle test, so no image has to be loaded for the fallback to
    // answer.
    EXPECT_TRUE(object->HitTestByMask(Vector2(0.0f, 0.0f)));
    object->SetVisible(false);
    EXPECT_FALSE(object->HitTestByMask(Vector2(0.0f, 0.0f)));
    object->Remove(true);
}

TEST_F(GameObjectTest, MaskPathCutsExactlyFourCharacters)
{
    WriteImage("photo._.png", 54, 29, sf::Color::Red, sf::Color::Red);
    // The last four characters are replaced by "_.png". For "cup.png" that removes the extension,
    // but ".jpeg" has five characters, so its dot stays and the name becomes "photo._.png".
    object->CreateMask(folder + "photo.jpeg", 108, 58);
    ASSERT_TRUE(object->GetMask());
    EXPECT_EQ(object->GetMask()->GetTexture()->GetSheetName(), folder + "photo._.png");

    // A later image without a mask file keeps the current mask.
    const THolder<CSprite> kept = object->GetMask();
    object->CreateMask(folder + "other.png", 10, 10);
    EXPECT_EQ(object->GetMask(), kept);
}

TEST_F(GameObjectTest, DestroyedObjectTakesItsVisualOffItsParent)
{
    object->CreateFromData(Layer(10, 10, { Piece("gone.png", 10, 10) }), nullptr, SceneKindHiddenObject);
    THolder<CContainer> shelf = CContainer::Create();
    // The visual goes to another parent and not to the object, because a child link would keep the
    // object alive after its holder is cleared.
    shelf->AddChild(object->GetVisual());
    ASSERT_EQ(shelf->GetChildren().size(), 1u);
    // Drops the last reference, so the destructor runs. The shelf still holds the visual, so it
    // has to be removed there explicitly.
    object = THolder<CGameObject>();
    EXPECT_TRUE(shelf->GetChildren().empty());
}

TEST_F(GameObjectTest, AttributesAreReplacedAsAWhole)
{
    object->SetAttributes({ "ClickableObject", "GemObject" });
    EXPECT_TRUE(object->HasAttribute("GemObject"));
    // These attributes are derived from the name "gold_1". They take the place of the earlier set
    // and aren't merged into it.
    object->SetAttributes(CAdditionalObjectData("gold_1").attributes);
    EXPECT_FALSE(object->HasAttribute("GemObject"));
    EXPECT_TRUE(object->HasAttribute("GoldObject"));
}

} // namespace
