// Drawing through the render target into a real window's back buffer, read back pixel by pixel.

#include "RenderTestSupport.h"
#include "sfgfx/RenderTexture.h"
#include "sfgfx/Texture.h"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace sfgfxtest;

namespace {

// With these sizes a viewport of quarter and half fractions falls on whole pixels: 160 * 0.25 = 40
// and 120 * 0.25 = 30.
constexpr unsigned windowWidth = 160, windowHeight = 120;
// The three channels differ and none is 0 or 255, so swapped channels, added colour and multiplied
// colour all show up against it.
const sf::Color background(100, 150, 200);

// All tests of the suite draw into one window, so whatever a test leaves in it (view, options,
// back buffer) reaches the next one. SetUp() and TearDown() reset the device options, and
// beginFrame() resets the view, the pixels and the draw counter. A test then draws, calls
// display() and reads the back buffer.
class RenderTargetTest : public ::testing::Test {
protected:
    // The raw pointer takes over ownership here and TearDownTestSuite() deletes it. Without a
    // display openWindow() returns null, which stays in the pointer until SetUp() reports it.
    static void SetUpTestSuite() { window = openWindow(windowWidth, windowHeight).release(); }
    static void TearDownTestSuite()
    {
        delete window;
        window = nullptr;
    }

    void SetUp() override
    {
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so the tests may use the
        // window and the device unchecked.
        ASSERT_NE(window, nullptr) << "no X display";
        ASSERT_NE(sf::priv::deviceState().device, nullptr);
        sf::priv::setDeviceOptions({});
        window->setView(window->getView());
    }
    // Runs after a failed test too, so the options chosen by OnePixelQuadLandsOnTheDirect3DPixel
    // don't carry over.
    void TearDown() override { sf::priv::setDeviceOptions({}); }

    // Counts from the last clearDrawCallCount(), which beginFrame() calls. Read it after
    // display(), when the last batch has been handed over.
    static unsigned drawCalls() { return d3d9ext::drawCallCount(sf::priv::deviceState().device); }

    // A frame cleared to the background, with the window's default view.
    static void beginFrame()
    {
        window->activate();
        // Needed in each frame because a view stays set on the window:
        // ViewportClipsDrawingAndMapsTheView leaves one behind that covers only the middle of it.
        window->setView(sf::View(sf::FloatRect(0.f, 0.f, float(windowWidth), float(windowHeight))));
        window->clear(background);
        // Comes last, so that nothing done while opening and clearing the frame is counted in
        // drawCalls().
        d3d9ext::clearDrawCallCount(sf::priv::deviceState().device);
    }

    static sf::RenderWindow* window;
};

sf::RenderWindow* RenderTargetTest::window = nullptr;

TEST_F(RenderTargetTest, OnePixelQuadLandsOnTheDirect3DPixel)
{
    // Direct3D 9 puts pixel centres at integers; the half-unit view offset moves the quad onto the next one.
    struct Case {
        bool halfPixelOffset;
        unsigned x, y;
    };
    // The quad spans 10 to 11. Without the offset it covers the centre at 10; moved by half a unit
    // it spans 10.5 to 11.5 and covers only the centre at 11.
    for (const Case c : { Case { true, 11, 11 }, Case { false, 10, 10 } }) {
        // Must precede beginFrame(), whose setView() then applies the view under the new offset
        // option.
        sf::priv::setDeviceOptions({ c.halfPixelOffset, false });
        beginFrame();
        drawQuad(*window, quad(10.f, 10.f, 11.f, 11.f, sf::Color::White));
        window->display();
        const Pixels pixels = readBack();
        // Checks a 6 x 6 block around both candidate pixels with no tolerance, so a quad that is
        // shifted, widened or smeared by one pixel fails.
        for (unsigned y = 8; y < 14; ++y)
            for (unsigned x = 8; x < 14; ++x) {
                const sf::Color expected = (x == c.x && y == c.y) ? sf::Color::White : background;
                EXPECT_TRUE(near(pixels.at(x, y), expected, 0))
                    << "offset " << c.halfPixelOffset << " pixel " << x << "," << y << " is "
                    << describe(pixels.at(x, y));
            }
    }
}

TEST_F(RenderTargetTest, BlendModesCombineAsDirect3DDoes)
{
    // A solid texture, a half-transparent vertex colour, the background underneath.
    sf::Image image;
    image.create(2, 2, sf::Color(40, 60, 80, 255));
    sf::Texture texture;
    ASSERT_TRUE(texture.loadFromImage(image));
    const sf::Color vertex(100, 50, 20, 128);

    // Works out the expected colour in floating point, one channel at a time, with t the texture,
    // v the vertex colour and d the background. For red, t * v / 255 = 40 * 100 / 255 = 15.7 and a
    // = 128 / 255 = 0.502, so BlendAlpha gives 15.7 * 0.502 + 100 * 0.498 = 57.7, rounded to 58.
    const auto blend = [&](int mode) {
        const float a = vertex.a / 255.f;
        sf::Color result;
        for (int k = 0; k < 3; ++k) {
            const float t = (k == 0 ? 40.f : k == 1 ? 60.f : 80.f);
            const float v = (k == 0 ? vertex.r : k == 1 ? vertex.g : vertex.b);
            const float d = (k == 0 ? background.r : k == 1 ? background.g : background.b);
            const float modulated = t * v / 255.f;
            float out = 0.f;
            switch (mode) {
            case sf::BlendAdd:
                // The source is weighted by its alpha but the background is kept in full: red
                // becomes 7.9 + 100, rounded to 108.
                out = modulated * a + d;
                break;
            case sf::BlendMultiply:
                out = modulated * d / 255.f;
                break;
            case sf::BlendNone:
                out = modulated;
                break;
            case sf::BlendAlphaAdd:
                // Here texture and vertex colour are added instead of multiplied, and the sum is
                // limited to 255 before alpha weights it. Red is (40 + 100) * 0.502 + 100 * 0.498,
                // rounded to 120.
                out = std::min(255.f, t + v) * a + d * (1.f - a);
                break;
            // A mode without a case of its own, BlendAlpha among them, is expected to blend by
            // source alpha.
            default:
                out = modulated * a + d * (1.f - a);
                break;
            }
            // The limit has to come before the cast, because a value above 255 would wrap around
            // in a Uint8.
            const auto value = static_cast<sf::Uint8>(std::lround(std::min(out, 255.f)));
            (k == 0 ? result.r : k == 1 ? result.g : result.b) = value;
        }
        return result;
    };

    for (int mode :
        { sf::BlendAlpha, sf::BlendAdd, sf::BlendMultiply, sf::BlendNone, sf::BlendAlphaAdd, 7 }) {
        beginFrame();
        // The texture has a single colour, so filtering can't change the sample and the result
        // depends on the blend mode alone.
        drawQuad(*window, quad(20.f, 20.f, 60.f, 60.f, vertex, 0.f, 0.f, 2.f, 2.f),
            sf::RenderStates(mode, sf::Transform(), &texture));
        window->display();
        const sf::Color actual = readBack().at(40, 40);
        // Two steps per channel leave room for the device rounding differently from the float
        // arithmetic above.
        EXPECT_TRUE(near(actual, blend(mode), 2))
            << "mode " << mode << ": " << describe(actual) << " expected " << describe(blend(mode));
    }
}

TEST_F(RenderTargetTest, AlphaTestDropsFullyTransparentPixelsOnly)
{
    // Without blending (mode 3) a quad that passed the alpha test would overwrite the background.
    struct Case {
        sf::Uint8 alpha;
        bool drawn;
    };
    // Alpha 0 and 1 sit on either side of the threshold. A quad that passes must give full red
    // even at alpha 1, since BlendNone doesn't weight the colour.
    for (const Case c : { Case { 0, false }, Case { 1, true }, Case { 2, true } }) {
        beginFrame();
        drawQuad(*window, quad(20.f, 20.f, 60.f, 60.f, sf::Color(255, 0, 0, c.alpha)), sf::BlendNone);
        window->display();
        const sf::Color expected = c.drawn ? sf::Color(255, 0, 0) : background;
        EXPECT_TRUE(near(readBack().at(40, 40), expected, 0)) << "alpha " << int(c.alpha);
    }
}

TEST_F(RenderTargetTest, ViewportClipsDrawingAndMapsTheView)
{
    // The view shows the world (0, 0)-(160, 120) in the middle quarter of the window.
    sf::View view(sf::FloatRect(0.f, 0.f, float(windowWidth), float(windowHeight)));
    view.setViewport(sf::FloatRect(0.25f, 0.25f, 0.5f, 0.5f));
    beginFrame();
    window->setView(view);
    // The quad reaches far beyond the view on every side, so only clipping to the viewport can
    // keep the border in the background colour.
    drawQuad(*window, quad(-1000.f, -1000.f, 1000.f, 1000.f, sf::Color::Green), sf::BlendNone);
    window->display();
    const Pixels pixels = readBack();
    const sf::IntRect r = window->getViewport(view);
    EXPECT_EQ(r, sf::IntRect(40, 30, 80, 60));
    // Every third pixel is enough to meet both sides of each edge: columns 39 and 42 around the
    // left edge at 40, and 117 and 120 around the right edge at 120, which is already outside.
    for (unsigned y = 0; y < windowHeight; y += 3)
        for (unsigned x = 0; x < windowWidth; x += 3) {
            const bool inside = int(x) >= r.left && int(x) < r.left + r.width && int(y) >= r.top
                && int(y) < r.top + r.height;
            // ASSERT ends the test at the first wrong pixel instead of reporting up to 2160 of
            // them.
            ASSERT_TRUE(near(pixels.at(x, y), inside ? sf::Color::Green : background, 0)) << x << "," << y;
        }
    // A world quad in the view's top-left quarter fills the viewport's top-left quarter.
    beginFrame();
    // beginFrame() has put the full-window view back, so the custom one must be set again before
    // drawing.
    window->setView(view);
    // The viewport halves world units: 80 x 60 becomes 40 x 30 pixels starting at (40, 30). The
    // samples (45, 35) and (75, 55) lie inside that area, and (85, 65) lies just past its lower
    // right corner.
    drawQuad(*window, quad(0.f, 0.f, 80.f, 60.f, sf::Color::Red), sf::BlendNone);
    window->display();
    const Pixels quarter = readBack();
    EXPECT_TRUE(near(quarter.at(45, 35), sf::Color::Red, 0));
    EXPECT_TRUE(near(quarter.at(75, 55), sf::Color::Red, 0));
    EXPECT_TRUE(near(quarter.at(85, 65), background, 0));
}

TEST_F(RenderTargetTest, TexelCoordinatesAreScaledByThePowerOfTwoSize)
{
    // A 3 x 2 image lives in a 4 x 2 texture; drawn texel for pixel (with the half-unit offset each
    // pixel centre meets a texel centre), every texel comes out exactly despite bilinear filtering.
    const sf::Color texels[2][3] = { { sf::Color(255, 0, 0), sf::Color(0, 255, 0), sf::Color(0, 0, 255) },
        { sf::Color(255, 255, 0), sf::Color(0, 255, 255), sf::Color(255, 0, 255) } };
    sf::Image image;
    image.create(3, 2);
    for (unsigned y = 0; y < 2; ++y)
        for (unsigned x = 0; x < 3; ++x)
            image.setPixel(x, y, texels[y][x]);
    sf::Texture texture;
    ASSERT_TRUE(texture.loadFromImage(image));
    EXPECT_EQ(texture.getSize(), sf::Vector2u(3, 2));

    beginFrame();
    // The right edge is given as texel 3 of a texture stored 4 wide, so it has to become 3 / 4 =
    // 0.75. Dividing by the image width would give 1 and stretch the padding column into the quad.
    drawQuad(*window, quad(30.f, 40.f, 33.f, 42.f, sf::Color::White, 0.f, 0.f, 3.f, 2.f),
        sf::RenderStates(sf::BlendNone, sf::Transform(), &texture));
    window->display();
    const Pixels pixels = readBack();
    // The offset moves the quad from (30, 40) to the pixels starting at (31, 41), hence the 1
    // added to both coordinates.
    for (unsigned y = 0; y < 2; ++y)
        for (unsigned x = 0; x < 3; ++x)
            EXPECT_TRUE(near(pixels.at(31 + x, 41 + y), texels[y][x], 1))
                << "texel " << x << "," << y << ": " << describe(pixels.at(31 + x, 41 + y));
}

TEST_F(RenderTargetTest, QuadsAreBatchedNinetySixAtATime)
{
    beginFrame();
    // All quads share texture, blend mode and view, so only a full batch can split them.
    for (int i = 0; i < 100; ++i)
        drawQuad(*window, quad(float(i), 0.f, float(i) + 1.f, 1.f, sf::Color::White));
    window->display();
    EXPECT_EQ(drawCalls(), 2u); // 96, then 4
}

TEST_F(RenderTargetTest, TextureBlendModeAndViewChangesEndTheBatch)
{
    sf::Image image;
    image.create(2, 2, sf::Color::White);
    sf::Texture first, second;
    ASSERT_TRUE(first.loadFromImage(image));
    ASSERT_TRUE(second.loadFromImage(image));

    beginFrame();
    drawQuad(*window, quad(0, 0, 1, 1, sf::Color::White), &first);
    drawQuad(*window, quad(1, 0, 2, 1, sf::Color::White), &first);
    drawQuad(*window, quad(2, 0, 3, 1, sf::Color::White), &second); // texture changes
    // The texture stays the same here, so it is the blend mode alone that ends the batch.
    drawQuad(*window, quad(3, 0, 4, 1, sf::Color::White),
        sf::RenderStates(sf::BlendAdd, sf::Transform(), &second));
    window->setView(window->getView()); // an equal view still ends the batch
    drawQuad(*window, quad(4, 0, 5, 1, sf::Color::White),
        sf::RenderStates(sf::BlendAdd, sf::Transform(), &second));
    window->display();
    // The batches are quads 0 and 1, then quads 2, 3 and 4 each alone.
    EXPECT_EQ(drawCalls(), 4u);

    // Each update gives the texture a new identity, so the next draw binds it again.
    beginFrame();
    drawQuad(*window, quad(0, 0, 1, 1, sf::Color::White), &first);
    // The pixels written are the same as before and so is the texture object, yet the two draws
    // around the update must not be merged.
    first.update(image);
    drawQuad(*window, quad(1, 0, 2, 1, sf::Color::White), &first);
    window->display();
    EXPECT_EQ(drawCalls(), 2u);
}

TEST_F(RenderTargetTest, InterleavedSmallTexturesKeepTheirPixelsAndReachOpenGlAsOneDraw)
{
    // The device draws consecutive batches that share their state together, small textures from one
    // atlas; an update between two draws still shows in the second only.
    sf::Image red, blue, green;
    red.create(2, 2, sf::Color(255, 0, 0));
    blue.create(2, 2, sf::Color(0, 0, 255));
    green.create(2, 2, sf::Color(0, 255, 0));
    sf::Texture first, second;
    ASSERT_TRUE(first.loadFromImage(red));
    ASSERT_TRUE(second.loadFromImage(blue));
    IDirect3DDevice9* device = sf::priv::deviceState().device;

    beginFrame();
    // Odd quads use the second texture, so the texture changes at each step and no two quads can
    // share a batch.
    for (int i = 0; i < 6; ++i)
        drawQuad(*window,
            quad(float(4 * i), 0.f, float(4 * i + 4), 4.f, sf::Color::White, 0.f, 0.f, 2.f, 2.f),
            i % 2 ? &second : &first);
    window->display();
    // The two counters sit at different levels: six Direct3D draws, one for each texture change,
    // reach OpenGL as a single draw.
    EXPECT_EQ(drawCalls(), 6u);
    EXPECT_EQ(d3d9ext::glDrawCallCount(device), 1u);
    Pixels pixels = readBack();
    // Samples inside each 4-pixel quad: for i = 3 that is column 14, expected blue. With tolerance
    // 0, colour leaking in from the other texture would fail.
    for (unsigned i = 0; i < 6; ++i)
        EXPECT_TRUE(near(pixels.at(4 * i + 2, 2), i % 2 ? sf::Color(0, 0, 255) : sf::Color(255, 0, 0), 0))
            << "quad " << i << ": " << describe(pixels.at(4 * i + 2, 2));

    // The second texture's draw hands the first's batch to the device before the update.
    beginFrame();
    drawQuad(*window, quad(0.f, 0.f, 4.f, 4.f, sf::Color::White, 0.f, 0.f, 2.f, 2.f), &first);
    drawQuad(*window, quad(4.f, 0.f, 8.f, 4.f, sf::Color::White, 0.f, 0.f, 2.f, 2.f), &second);
    // At this point the first quad may not have been drawn by OpenGL yet. It must still come out
    // red, while the quad drawn after the update is green.
    first.update(green);
    drawQuad(*window, quad(8.f, 0.f, 12.f, 4.f, sf::Color::White, 0.f, 0.f, 2.f, 2.f), &first);
    window->display();
    pixels = readBack();
    EXPECT_TRUE(near(pixels.at(2, 2), sf::Color(255, 0, 0), 0)) << describe(pixels.at(2, 2));
    EXPECT_TRUE(near(pixels.at(6, 2), sf::Color(0, 0, 255), 0)) << describe(pixels.at(6, 2));
    EXPECT_TRUE(near(pixels.at(10, 2), sf::Color(0, 255, 0), 0)) << describe(pixels.at(10, 2));
}

TEST_F(RenderTargetTest, DrawingOutsideAFrameDrawsNothing)
{
    beginFrame();
    // Closes the frame, leaving the plain background in the back buffer and no frame open for the
    // draw below.
    window->display();
    d3d9ext::clearDrawCallCount(sf::priv::deviceState().device);
    drawQuad(*window, quad(20.f, 20.f, 60.f, 60.f, sf::Color::Red), sf::BlendNone);
    // The quad is dropped at once and not queued for a later frame.
    EXPECT_EQ(sf::priv::deviceState().batchPrimitiveCount, 0u);
    // Opens and closes an empty frame, in which a quad wrongly kept from before would show up and
    // be counted.
    window->activate();
    window->display();
    EXPECT_EQ(drawCalls(), 0u);
    EXPECT_TRUE(near(readBack().at(40, 40), background, 0));
}

TEST_F(RenderTargetTest, VerticesAreDrawnInWorldCoordinatesWhateverTheTransform)
{
    sf::Transform moved;
    // The transform is passed along but has no effect: the quad stays at (10, 20), and (65, 75),
    // where a shift by 50 would put its centre, keeps the background.
    moved.translate(50.f, 50.f);
    beginFrame();
    drawQuad(*window, quad(10.f, 20.f, 20.f, 30.f, sf::Color::Red),
        sf::RenderStates(sf::BlendNone, moved, nullptr));
    window->display();
    const Pixels pixels = readBack();
    EXPECT_TRUE(near(pixels.at(15, 25), sf::Color::Red, 0));
    EXPECT_TRUE(near(pixels.at(65, 75), background, 0));
}

TEST_F(RenderTargetTest, LargeArraysAreDrawnWithoutOverrunningTheVertexBuffer)
{
    std::vector<sf::Vertex> vertices;
    // 150 quads make 600 vertices in one draw() call, more than the 96 quads that fit in a batch,
    // so the call has to be split.
    for (int i = 0; i < 150; ++i) {
        const auto q = quad(float(i % 150), 100.f, float(i % 150) + 1.f, 101.f, sf::Color::Red);
        vertices.insert(vertices.end(), q.begin(), q.end());
    }
    beginFrame();
    window->draw(vertices.data(), unsigned(vertices.size()), 4, sf::BlendNone);
    window->display();
    const Pixels pixels = readBack();
    // With the offset, quad i lands on column i + 1 of row 101. Column 1 therefore shows quad 0,
    // and column 149 shows quad 148, which lies beyond the first 96.
    EXPECT_TRUE(near(pixels.at(1, 101), sf::Color::Red, 0));
    EXPECT_TRUE(near(pixels.at(149, 101), sf::Color::Red, 0));
}

TEST_F(RenderTargetTest, RenderTextureDrawsIntoItsTexture)
{
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(100, 60));
    EXPECT_EQ(target.getSize(), sf::Vector2u(100, 60));
    // The target goes through the same sequence as the window: activate, clear, draw, display. Its
    // texture is read only after display().
    target.activate();
    target.clear(sf::Color::Transparent);
    drawQuad(target, quad(10.f, 5.f, 30.f, 25.f, sf::Color(255, 0, 0, 255)), sf::BlendNone);
    target.display();

    const sf::Image image = target.getTexture().copyToImage();
    // The texture behind the 100 x 60 target has its sides rounded up to powers of two, and
    // copyToImage() returns all of it.
    ASSERT_EQ(image.getSize(), sf::Vector2u(128, 64));
    EXPECT_EQ(image.getPixel(20, 15), sf::Color(255, 0, 0, 255));
    EXPECT_EQ(image.getPixel(5, 15), sf::Color(0, 0, 0, 0));
    // Also catches an upside-down result: mirrored vertically, the quad's rows 5 to 24 would cover
    // row 40.
    EXPECT_EQ(image.getPixel(20, 40), sf::Color(0, 0, 0, 0));

    // The result drawn on the window, texel for pixel, upright.
    beginFrame();
    drawQuad(*window, quad(0.f, 0.f, 100.f, 60.f, sf::Color::White, 0.f, 0.f, 100.f, 60.f),
        sf::RenderStates(sf::BlendAlpha, sf::Transform(), &target.getTexture()));
    window->display();
    const Pixels pixels = readBack();
    // Window pixel (21, 16) shows texel (20, 15), because the offset shifts the quad by one pixel.
    // At (21, 40) the texture is transparent, so the background must remain.
    EXPECT_TRUE(near(pixels.at(21, 16), sf::Color::Red, 1)) << describe(pixels.at(21, 16));
    EXPECT_TRUE(near(pixels.at(21, 40), background, 1)) << describe(pixels.at(21, 40));
}

TEST_F(RenderTargetTest, LostDeviceDrawsNothingThenResetsAndDrawsAgain)
{
    sf::Image image;
    image.create(2, 2, sf::Color(0, 0, 255));
    sf::Texture texture;
    ASSERT_TRUE(texture.loadFromImage(image));
    sf::RenderTexture target;
    // Created before the device is lost, so the end of the test can check that it comes back.
    ASSERT_TRUE(target.create(100, 60));

    beginFrame();
    drawQuad(*window, quad(20.f, 20.f, 60.f, 60.f, sf::Color::White, 0, 0, 2, 2), &texture);
    window->display();
    // This blue pixel is the reference: the lost frame below must leave it untouched.
    ASSERT_TRUE(near(readBack().at(40, 40), sf::Color::Blue, 0));

    IDirect3DDevice9* device = sf::priv::deviceState().device;
    d3d9ext::injectDeviceLost(device);
    window->activate();
    EXPECT_EQ(sf::priv::deviceState().lockedVertices, nullptr); // the frame stays closed
    // Clear, draw and display all use red, so if any of them got through, the blue pixel would
    // change.
    window->clear(sf::Color::Red);
    drawQuad(*window, quad(0.f, 0.f, 160.f, 120.f, sf::Color::Red), sf::BlendNone);
    window->display();
    EXPECT_TRUE(near(readBack().at(40, 40), sf::Color::Blue, 0));

    // The device can be reset now: the next frame resets it and draws, the same texture included.
    beginFrame();
    // A locked vertex buffer marks an open frame, the opposite of the null pointer expected while
    // the device was lost.
    ASSERT_NE(sf::priv::deviceState().lockedVertices, nullptr);
    // The texture isn't loaded again, so its pixels must have survived the reset.
    drawQuad(*window, quad(20.f, 20.f, 60.f, 60.f, sf::Color::White, 0, 0, 2, 2), &texture);
    window->display();
    const Pixels pixels = readBack();
    EXPECT_TRUE(near(pixels.at(40, 40), sf::Color::Blue, 0)) << describe(pixels.at(40, 40));
    EXPECT_TRUE(near(pixels.at(10, 10), background, 0));

    // The render texture exists again at its size and can be drawn into.
    EXPECT_EQ(target.getTexture().copyToImage().getSize(), sf::Vector2u(128, 64));
    target.activate();
    target.clear(sf::Color::Green);
    target.display();
    EXPECT_EQ(target.getTexture().copyToImage().getPixel(50, 30), sf::Color::Green);
}

// Viewport and coordinate arithmetic on a target of any size, without a device.
class SizedTarget : public sf::RenderTarget {
public:
    explicit SizedTarget(sf::Vector2u size)
        : m_size(size)
    {
        // Called from the body, once m_size is set and getSize() resolves to this class, because
        // the default view takes its size from the target.
        initialize();
    }
    sf::Vector2u getSize() const override { return m_size; }
    void activate() override { }
    void display() override { }

private:
    sf::Vector2u m_size;
};

TEST(RenderTargetViewport, FractionsOfTheTargetBecomePixels)
{
    SizedTarget target({ 1920, 1080 });
    sf::View view(sf::FloatRect(0.f, 0.f, 1680.f, 1050.f));
    view.setViewport(sf::FloatRect(0.05f, 0.f, 0.9f, 1.f));
    // 1920 * 0.05 = 96 and 1920 * 0.9 = 1728. The view's own size of 1680 x 1050 plays no part.
    EXPECT_EQ(target.getViewport(view), sf::IntRect(96, 0, 1728, 1080));
    // Asking for the viewport of another view doesn't install it: the target keeps its default
    // view at full size.
    EXPECT_EQ(target.getView().getSize(), sf::Vector2f(1920.f, 1080.f));
}

TEST(RenderTargetViewport, ConvertCoordsInvertsTheView)
{
    SizedTarget target({ 1920, 1080 });
    sf::View view(sf::FloatRect(0.f, 0.f, 1680.f, 1050.f));
    view.setViewport(sf::FloatRect(0.05f, 0.f, 0.9f, 1.f));
    const sf::Vector2f corner = target.convertCoords({ 96, 0 }, view);
    EXPECT_NEAR(corner.x, 0.f, 1e-3f);
    EXPECT_NEAR(corner.y, 0.f, 1e-3f);
    // (960 - 96) / 1728 = 0.5 of the viewport, and half of the view's width of 1680 is 840;
    // likewise 540 / 1080 * 1050 = 525.
    const sf::Vector2f centre = target.convertCoords({ 960, 540 }, view);
    EXPECT_NEAR(centre.x, 840.f, 1e-2f);
    EXPECT_NEAR(centre.y, 525.f, 1e-2f);
}

} // namespace
