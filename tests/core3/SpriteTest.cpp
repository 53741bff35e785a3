// Sprites and clip rectangles drawn into the device's window and read back.

#include "core3/Sprite.h"

#include "RenderWindowFixture.h"
#include "core3/ClipRect.h"
#include "core3/Container.h"
#include "core3/Scene.h"
#include "core3/TextureResource.h"
#include "sfgfx/Texture.h"

#include <SFML/Graphics/Image.hpp>
#include <cmath>

using namespace Core;
using namespace RenderTest;

namespace {

// A middle grey, so that blends that add to, scale or replace the background each give a different
// colour.
const sf::Color kBackground(100, 100, 100);

// The scene and the window come from the base suite, so sprites that a test leaves in the scene
// are drawn by each later Frame of that test.
class SpriteTest : public SceneWindowSuite {
protected:
    // Builds a sprite whose x and y are its centre and whose w and h are its full size, since the
    // scale is applied around the position: 200, 200, 100, 100 covers 150 to 250 both ways. The
    // default Bounds selects the whole sheet. Hit mode 1 tests the rectangle, 2 the pixels, and 0
    // turns hits off. The sprite is not in a scene until the caller puts it there.
    THolder<CSprite> Sprite(const std::string& picture, sf::Color colour, int blendMode, float x, float y,
        float w, float h, int hitMode = 1)
    {
        THolder<CSprite> sprite
            = CSprite::Create(CTextureResource::Create(picture, Bounds(), hitMode), colour, blendMode);
        sprite->SetPosition(x, y);
        sprite->SetScale(w, h);
        return sprite;
    }

    // One frame of the scene over the background; the back buffer afterwards.
    BackBuffer Frame() { return DrawFrame(*scene, kBackground); }
};

} // namespace

TEST_F(SpriteTest, BlendModesAndOpacity)
{
    // Opaque, with three different channels, so that a swapped channel or an unused texture shows
    // in the result.
    WritePng("tex.png", Picture::Filled(4, 4, sf::Color(20, 40, 60, 255)));
    // Expected values over the background of 100, red channel first. Mode 0 mixes by opacity: 200
    // * 0.5 + 100 * 0.5 = 150. Mode 1 adds: 100 + 200 * 0.5 = 200. Mode 2 multiplies: 100 * 200 /
    // 255 = 78. Mode 3 writes the colour whatever the opacity. With a texture, mode 0 first
    // multiplies, 20 * 200 / 255 = 16, while mode 4 first adds and then mixes: (20 + 200) * 0.5 +
    // 100 * 0.5 = 160.
    const struct {
        int blendMode;
        float opacity;
        sf::Color colour;
        const char* picture;
        sf::Color expected;
    } cases[] = {
        { 0, 1.0f, sf::Color(200, 100, 50, 40), "white.png", sf::Color(200, 100, 50) }, // colour alpha unused
        { 0, 0.5f, sf::Color(200, 100, 50), "white.png", sf::Color(150, 100, 75) },
        { 1, 0.5f, sf::Color(200, 100, 50), "white.png", sf::Color(200, 150, 125) },
        { 2, 1.0f, sf::Color(200, 100, 50), "white.png", sf::Color(78, 39, 20) },
        { 3, 0.5f, sf::Color(200, 100, 50), "white.png", sf::Color(200, 100, 50) },
        { 0, 1.0f, sf::Color(200, 100, 50), "tex.png", sf::Color(16, 16, 12) }, // texture modulates
        { 4, 0.5f, sf::Color(200, 100, 50), "tex.png", sf::Color(160, 120, 105) }, // texture added
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("blend " + std::to_string(c.blendMode) + " opacity " + std::to_string(c.opacity));
        THolder<CSprite> sprite = Sprite(c.picture, c.colour, c.blendMode, 200, 200, 100, 100);
        sprite->SetOpacity(c.opacity);
        sprite->SetScene(scene);
        const BackBuffer pixels = Frame();
        EXPECT_TRUE(Near(pixels.At(200, 200), c.expected));
        // Outside the sprite's 150 to 250, so the background must be untouched here.
        EXPECT_TRUE(Near(pixels.At(300, 300), kBackground));
        // Each case has to blend with the bare background, so the sprite leaves the scene before
        // the next one.
        sprite->Remove(false);
    }
}

TEST_F(SpriteTest, OpacityThroughTheParentAndTheNearZeroCut)
{
    THolder<CContainer> parent = CContainer::Create();
    parent->SetScene(scene);
    // Opacities multiply down the tree: 0.5 * 1 gives the same colour as a sprite of opacity 0.5
    // on its own.
    parent->SetOpacity(0.5f);
    THolder<CSprite> sprite = Sprite("white.png", sf::Color(200, 100, 50), 0, 200, 200, 100, 100);
    parent->AddChild(sprite);
    EXPECT_TRUE(Near(Frame().At(200, 200), sf::Color(150, 100, 75))) << "world opacity";
    // The draw calls counted below must come from the faint sprite alone.
    parent->RemoveAllChildren();

    THolder<CSprite> faint = Sprite("white.png", sf::Color::White, 0, 200, 200, 100, 100);
    faint->SetScene(scene);
    IDirect3DDevice9* d3d = sf::priv::deviceState().device;
    // The cut lies between these two opacities. Neither would change a pixel visibly, so the test
    // counts draw calls instead of reading colours.
    for (const auto& [opacity, draws] : { std::pair { 1e-7f, false }, std::pair { 2e-7f, true } }) {
        faint->SetOpacity(opacity);
        Window()->activate();
        // Cleared right before the draw, so that calls from earlier frames do not count.
        d3d9ext::clearDrawCallCount(d3d);
        scene->Draw(*Window());
        Window()->display();
        EXPECT_EQ(d3d9ext::drawCallCount(d3d) > 0, draws) << opacity;
    }
}

TEST_F(SpriteTest, ZeroRectangleDrawsTheWholeSheetAndSubRectanglesTheirPart)
{
    // The left two columns stay red and the right two become green.
    Picture p = Picture::Filled(4, 2, sf::Color::Red);
    p.Set(2, 0, sf::Color::Green);
    p.Set(3, 0, sf::Color::Green);
    p.Set(2, 1, sf::Color::Green);
    p.Set(3, 1, sf::Color::Green);
    WritePng("halves.png", p);
    // The sheet's 4 columns are 50 wide each over 100 to 300. The points 130 and 270 lie between
    // the centres of two columns of the same colour, so smoothing cannot mix red and green there.
    THolder<CSprite> whole = Sprite("halves.png", sf::Color::White, 0, 200, 200, 200, 100);
    whole->SetScene(scene);
    // Bounds takes the x range first and then the y range: columns 2 to 4, rows 0 to 2, which is
    // the green half.
    THolder<CSprite> right
        = CSprite::Create(CTextureResource::Create("halves.png", Bounds(2, 4, 0, 2), 1), sf::Color::White, 0);
    // Covers 450 to 550 with columns 50 wide, so the first column's centre is at 475. From there
    // to the right the smoothing sees green alone, hence the sample at 480.
    right->SetPosition(500, 200);
    right->SetScale(100, 100);
    right->SetScene(scene);
    const BackBuffer pixels = Frame();
    EXPECT_TRUE(Near(pixels.At(130, 200), sf::Color::Red));
    EXPECT_TRUE(Near(pixels.At(270, 200), sf::Color::Green));
    EXPECT_TRUE(Near(pixels.At(480, 200), sf::Color::Green)); // left of here smoothing blends in the red
    EXPECT_TRUE(Near(pixels.At(540, 200), sf::Color::Green));
}

TEST_F(SpriteTest, PicturesThatCantLoadDrawNothing)
{
    // Three bytes that no image decoder accepts, so the file exists but its sheet cannot be
    // loaded.
    WriteBytes("broken.png", { 1, 2, 3 });
    LogCapture log;
    THolder<CSprite> broken = Sprite("broken.png", sf::Color::White, 0, 200, 200, 100, 100);
    broken->SetScene(scene);
    // Two further ways to have no picture: a texture resource without a sheet, and below it a
    // sprite created empty.
    THolder<CSprite> noSheet = CSprite::Create(CTextureResource::CreateEmpty(), sf::Color::White, 0);
    noSheet->SetScale(100, 100);
    noSheet->SetScene(scene);
    THolder<CSprite> empty = CSprite::CreateEmpty();
    empty->SetScene(scene);
    EXPECT_TRUE(Near(Frame().At(200, 200), kBackground));
}

TEST_F(SpriteTest, DdsAndBlankSheetsDraw)
{
    // 8 x 8 DXT5, opaque white.
    std::vector<std::uint8_t> blocks;
    // DXT5 packs 4 x 4 pixels into a block, so 8 x 8 pixels take 2 * 2 = 4 blocks.
    for (int i = 0; i < 4; ++i) {
        const std::vector<std::uint8_t> b = Dxt5Block(255, 255, 0);
        blocks.insert(blocks.end(), b.begin(), b.end());
    }
    WriteBytes("packed.dds", DdsFile(8, 8, blocks));
    // Asked for as .png while the folder holds just the .dds, so the load has to find the packed
    // file under the other extension. The white picture then takes on the sprite's green.
    THolder<CSprite> packed = Sprite("packed.png", sf::Color(0, 200, 0), 0, 200, 200, 100, 100);
    packed->SetScene(scene);
    // A sheet made in memory with no file behind it.
    THolder<CSprite> blank
        = CSprite::Create(CTextureResource::CreateOnBlankSheet(16, 16, Bounds(), 1), sf::Color::White, 0);
    blank->SetPosition(500, 200);
    blank->SetScale(100, 100);
    blank->SetScene(scene);
    const BackBuffer pixels = Frame();
    EXPECT_TRUE(Near(pixels.At(200, 200), sf::Color(0, 200, 0)));
    EXPECT_TRUE(Near(pixels.At(500, 200), kBackground)) << "a blank sheet's first texture is transparent";
    // The image in memory is opaque black although the texture made with the sheet is transparent,
    // so the two must not be taken for copies of each other.
    EXPECT_EQ(static_cast<sf::Image*>(blank->GetTexture()->GetSheet()->GetImage())->getPixel(3, 3),
        sf::Color(0, 0, 0, 255));
}

TEST_F(SpriteTest, HitTestsByRectangleAndPixel)
{
    Picture p = Picture::Filled(10, 10, sf::Color(0, 0, 0, 0));
    // The single opaque pixel, in the last column and row, is the one place where the pixel test
    // may hit.
    p.Set(9, 9, sf::Color(255, 255, 255, 255));
    WritePng("corner.png", p);

    // Covers 350 to 450 by 275 to 325. The far corner still counts as a hit, and one unit further
    // right does not.
    THolder<CSprite> sprite = Sprite("white.png", sf::Color::White, 0, 400, 300, 100, 50, 1);
    EXPECT_TRUE(sprite->HitTest(Vector2(450, 325))) << "the corner, bounds included";
    EXPECT_FALSE(sprite->HitTest(Vector2(451, 300)));
    // The hit mode belongs to the texture resource, so setting another texture changes how the
    // same sprite is hit.
    sprite->SetTexture(CTextureResource::Create("white.png", Bounds(), 0));
    EXPECT_FALSE(sprite->HitTest(Vector2(400, 300))) << "mode 0";
    sprite->SetTexture(THolder<CTextureResource>());
    EXPECT_FALSE(sprite->HitTest(Vector2(400, 300))) << "no texture";

    // With inclusive bounds a rectangle of no size would still contain its own centre, so this
    // case needs its own answer: no hit.
    THolder<CSprite> degenerate = Sprite("white.png", sf::Color::White, 0, 400, 300, 0, 0, 1);
    EXPECT_FALSE(degenerate->HitTest(Vector2(400, 300)));

    // 10 pixels over 100 units make each pixel 10 wide, starting at 350, 250. The point 449, 349
    // falls into pixel (449 - 350) / 10 = 9 both ways, the opaque one, and 400, 300 into the
    // transparent pixel 5, 5.
    THolder<CSprite> pixel = CSprite::Create(
        CTextureResource::Create("corner.png", Bounds(0, 10, 0, 10), 2), sf::Color::White, 0);
    pixel->SetPosition(400, 300);
    pixel->SetScale(100, 100);
    EXPECT_FALSE(pixel->HitTest(Vector2(449, 349))) << "no pixels in memory yet";
    pixel->SetScene(scene);
    // Drawing is what loads the sheet's pixels; until then the pixel test has nothing to look at
    // and reports no hit.
    Frame();
    EXPECT_TRUE(pixel->HitTest(Vector2(449, 349)));
    EXPECT_FALSE(pixel->HitTest(Vector2(400, 300)));
    pixel->GetTexture()->GetSheet()->Unload();
    EXPECT_FALSE(pixel->HitTest(Vector2(449, 349))) << "after Unload";
}

TEST_F(SpriteTest, RemoveWithFreeTextureFreesTheSheetTextureOnly)
{
    // Both sprites share this resource and so one sheet, which makes freed texture memory visible
    // to the other sprite.
    THolder<CTextureResource> shared = CTextureResource::Create("white.png", Bounds(), 1);
    THolder<CSprite> a = CSprite::Create(shared, sf::Color::Red, 0);
    THolder<CSprite> b = CSprite::Create(shared, sf::Color::Green, 0);
    a->SetPosition(100, 100);
    a->SetScale(50, 50);
    b->SetPosition(300, 100);
    b->SetScale(50, 50);
    THolder<CContainer> parent = CContainer::Create();
    parent->SetScene(scene);
    parent->AddChild(a);
    parent->AddChild(b);
    // The sheet gets its texture when it is drawn.
    Frame();
    THolder<CSheet> sheet = shared->GetSheet();
    ASSERT_TRUE(sheet->HasTexture());
    // A plain pointer, so that dropping the holder leaves the parent as the sprite's single owner.
    // It dangles once Remove has returned.
    CSprite* removed = a.Get();
    a = THolder<CSprite>();
    removed->Remove(true); // the parent held the last reference
    EXPECT_FALSE(sheet->HasTexture());
    // The pixels stay in memory, which lets the next draw rebuild the texture without the file.
    EXPECT_TRUE(sheet->IsLoaded());
    const BackBuffer pixels = Frame();
    EXPECT_TRUE(Near(pixels.At(300, 100), sf::Color::Green)) << "the other sprite recreates the texture";
    EXPECT_TRUE(Near(pixels.At(100, 100), kBackground));
    EXPECT_TRUE(sheet->HasTexture());
    b->Remove(false);
    EXPECT_FALSE(b->GetTexture()) << "the texture is dropped either way";
    EXPECT_TRUE(sheet->HasTexture());
}

TEST_F(SpriteTest, CopyCloneColourAndGrayscale)
{
    THolder<CSprite> sprite = Sprite("white.png", sf::Color::White, 1, 10, 20, 30, 40);
    // Red is in the lowest byte and alpha in the highest: 0x10, 0x20, 0x40, 0x80.
    sprite->SetColorPacked(0x80402010u);
    EXPECT_EQ(sprite->GetColor(), sf::Color(0x10, 0x20, 0x40, 0x80));
    sprite->SetName(L"orig");
    sprite->SetDepth(7);
    sprite->SetOpacity(0.25f);
    THolder<CSprite> copy = sprite->Clone().Cast<CSprite>();
    ASSERT_TRUE(copy);
    // The clone shares the texture resource instead of copying it.
    EXPECT_EQ(copy->GetTexture(), sprite->GetTexture());
    EXPECT_EQ(copy->GetColor(), sprite->GetColor());
    EXPECT_EQ(copy->GetBlendMode(), 1);
    EXPECT_EQ(copy->GetName(), L"orig");
    EXPECT_EQ(copy->GetDepth(), 7);
    EXPECT_EQ(copy->GetScale(), Vector2(30, 40));
    EXPECT_EQ(copy->GetPosition(), Vector2(10, 20));
    EXPECT_FLOAT_EQ(copy->GetOpacity(), 0.25f);

    WritePng("grey.png", Picture::Filled(4, 4, sf::Color(255, 255, 255, 200)));
    THolder<CSprite> grey
        = CSprite::Create(CTextureResource::Create("grey.png", Bounds(0, 4, 0, 4), 1), sf::Color::White, 0);
    grey->MakeGrayscale();
    const sf::Image image = grey->GetTexture()->GetSheet()->GetTexture()->copyToImage();
    // White comes out as 252 in each colour channel, not 255, and alpha keeps its 200. The pixels
    // are read from the texture, so the change has to have reached it and not just the image.
    EXPECT_EQ(image.getPixel(3, 3), sf::Color(252, 252, 252, 200));
}

TEST_F(SpriteTest, ClipRectangleViewAndRestore)
{
    // The viewport fractions below are shares of this view's 1680 x 1050.
    Window()->setView(sf::View(sf::FloatRect(0, 0, 1680, 1050)));
    THolder<CClipRect> clip = CClipRect::Create();
    clip->SetPosition(300, 200);
    clip->SetScale(200, 100);
    EXPECT_FALSE(clip->HitTest(Vector2(300, 200)));
    clip->Draw(*Window());
    // A reference to the window's current view, not a copy: it is checked before the next clip
    // replaces the view.
    const sf::View& v = Window()->getView();
    EXPECT_EQ(v.getSize(), sf::Vector2f(200, 100));
    EXPECT_EQ(v.getCenter(), sf::Vector2f(300, 200));
    {
        // The clip is centred on 300, 200, so its left edge is 300 - 100 = 200 and its top 200 -
        // 50 = 150.
        const sf::FloatRect port = v.getViewport();
        EXPECT_NEAR(port.left, 200.0f / 1680, 1e-6);
        EXPECT_NEAR(port.top, 150.0f / 1050, 1e-6);
        EXPECT_NEAR(port.width, 200.0f / 1680, 1e-6);
        EXPECT_NEAR(port.height, 100.0f / 1050, 1e-6);
    }

    THolder<CClipRect> restore = CClipRect::Create();
    // One side of 0 is enough to make the rectangle empty, and drawing an empty one ends the
    // clipping.
    restore->SetScale(0, 1);
    restore->Draw(*Window());
    EXPECT_EQ(Window()->getView().getSize(), Device().GetView().getSize()) << "the device's view";
    EXPECT_EQ(Window()->getView().getCenter(), Device().GetView().getCenter());

    sf::View content(sf::FloatRect(5, 5, 50, 50));
    // While a content view is recorded, an empty clip goes back to it instead of the device's
    // view. Its centre is 5 + 50 / 2 = 30.
    Device().SetContentView(&content);
    restore->Draw(*Window());
    EXPECT_EQ(Window()->getView().getCenter(), sf::Vector2f(30, 30)) << "the recorded content view";
    // The device was given the address of a local, so it must let go of it before the test
    // returns.
    Device().SetContentView(nullptr);

    // Rotated by 90 degrees: the box spanned by the two mapped corners.
    Window()->setView(sf::View(sf::FloatRect(0, 0, 1680, 1050)));
    THolder<CClipRect> rotated = CClipRect::Create();
    rotated->SetPosition(300, 200);
    rotated->SetScale(200, 100);
    // A quarter turn swaps the sides, 200 x 100 becoming 100 x 200; the rounded angle is why the
    // comparison has a tolerance.
    rotated->SetRotation(float(M_PI / 2));
    rotated->Draw(*Window());
    EXPECT_NEAR(Window()->getView().getSize().x, 100, 1e-3);
    EXPECT_NEAR(Window()->getView().getSize().y, 200, 1e-3);

    THolder<CClipRect> other = CClipRect::Create();
    other->SetName(L"mine");
    other->SetBlendMode(2);
    clip->SetName(L"theirs");
    clip->SetDepth(5);
    // CopyFrom leaves the target's name and blend mode alone and takes over depth and scale,
    // unlike Clone, which also carries the name.
    other->CopyFrom(clip);
    EXPECT_EQ(other->GetName(), L"mine");
    EXPECT_EQ(other->GetBlendMode(), 2);
    EXPECT_EQ(other->GetDepth(), 5);
    EXPECT_EQ(other->GetScale(), Vector2(200, 100));
}

TEST_F(SpriteTest, ClippedDrawingShowsOnlyInsideTheRectangle)
{
    THolder<CClipRect> clip = CClipRect::Create();
    clip->SetPosition(200, 200);
    clip->SetScale(100, 100);
    // Depth sets the drawing order on which the clip relies: 1 starts clipping, 2 is clipped, 3
    // ends it, 4 is drawn freely.
    clip->SetDepth(1);
    clip->SetScene(scene);
    // Covers 0 to 400, well past the clip's 150 to 250, so a missing clip would turn 260, 200 and
    // 100, 100 red.
    THolder<CSprite> big = Sprite("white.png", sf::Color::Red, 0, 200, 200, 400, 400);
    big->SetDepth(2);
    big->SetScene(scene);
    THolder<CClipRect> end = CClipRect::Create();
    end->SetScale(0, 0);
    end->SetDepth(3);
    end->SetScene(scene);
    THolder<CSprite> after = Sprite("white.png", sf::Color::Blue, 0, 500, 200, 50, 50);
    after->SetDepth(4);
    after->SetScene(scene);
    const BackBuffer pixels = Frame();
    EXPECT_TRUE(Near(pixels.At(200, 200), sf::Color::Red));
    EXPECT_TRUE(Near(pixels.At(240, 240), sf::Color::Red));
    EXPECT_TRUE(Near(pixels.At(260, 200), kBackground)) << "outside the clip";
    EXPECT_TRUE(Near(pixels.At(100, 100), kBackground));
    EXPECT_TRUE(Near(pixels.At(500, 200), sf::Color::Blue)) << "the view is back after the empty clip";
}

TEST_F(SpriteTest, AClipThinnerThanAPixelOrPastTheWindowClipsToWhatItCovers)
{
    const sf::Vector2u size = Window()->getSize();
    const float w = float(size.x), h = float(size.y);
    struct Case {
        const char* name;
        Vector2 position, scale;
        bool hasInside;
        Vector2 inside;
    };
    // The thin clip spans 200.3 to 200.7 vertically, inside pixel row 200, and that row must still
    // be drawn. The second spans w - 50 to w + 50 and keeps its part within the window. The third
    // ends at x = -450, so nothing at all may show.
    const Case cases[] = {
        { "thinner than a pixel", { 200, 200.5f }, { 100, 0.4f }, true, { 200, 200 } },
        { "past the window's right edge", { w, 200 }, { 100, 100 }, true, { w - 10, 200 } },
        { "wholly off the window", { -500, 200 }, { 100, 100 }, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the sprites and clips of the case before.
        scene->Clear();
        THolder<CClipRect> clip = CClipRect::Create();
        clip->SetPosition(c.position.x, c.position.y);
        clip->SetScale(c.scale.x, c.scale.y);
        clip->SetDepth(1);
        clip->SetScene(scene);
        // Fills the whole window, so each pixel that is not red was held back by the clip.
        THolder<CSprite> everywhere = Sprite("white.png", sf::Color::Red, 0, w / 2, h / 2, w, h);
        everywhere->SetDepth(2);
        everywhere->SetScene(scene);
        THolder<CClipRect> end = CClipRect::Create();
        end->SetScale(0, 0);
        end->SetDepth(3);
        end->SetScene(scene);
        const BackBuffer pixels = Frame();
        // Both points lie below every clip in the table. They would turn red if a clip rounded
        // down to nothing were taken for no clip.
        EXPECT_TRUE(Near(pixels.At(100, 400), kBackground)) << "outside the clip";
        EXPECT_TRUE(Near(pixels.At(int(w) - 10, int(h) - 10), kBackground)) << "outside the clip";
        if (c.hasInside) {
            EXPECT_TRUE(Near(pixels.At(int(c.inside.x), int(c.inside.y)), sf::Color::Red)) << "inside the clip";
        }
    }
}
