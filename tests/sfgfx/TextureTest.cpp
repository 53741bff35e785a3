// Textures on the device: sizes and their messages, pixel updates, read-back, DXT5 blocks.

#include "sfgfx/Texture.h"

#include "RenderTestSupport.h"
#include "sfgfx/Dxt5.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

using namespace sfgfxtest;

namespace {

// Keeps one small window open for the whole suite, which gives the textures a device to live on.
// Only CompressedTextureSamplesOnTheDevice draws into it; the others check textures through
// copyToImage() or through messages on sf::err().
class TextureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window = openWindow(64, 64).release(); }
    static void TearDownTestSuite()
    {
        delete window;
        window = nullptr;
    }
    void SetUp() override { ASSERT_NE(window, nullptr) << "no X display"; }
    // Replaces the 2048 limit of SizeAboveTheDeviceMaximumIsReported, which would otherwise stay
    // in force for the tests that follow.
    void TearDown() override { d3d9ext::setMaxTextureSize(0); }
    static sf::RenderWindow* window;
};

sf::RenderWindow* TextureTest::window = nullptr;

// One DXT5 block: alpha end points 255 and 0 (eight-value mode), every alpha index 1 (alpha 0);
// colour end points pure red and pure blue, indices 0 in the first row, 1 in the second, 2 and 3 after.
std::vector<std::uint8_t> dxt5Block()
{
    return { 255, 0, 0x49, 0x92, 0x24, 0x49, 0x92, 0x24, // alpha: end points, sixteen indices of 1
        0x00, 0xF8, 0x1F, 0x00, // colour 0 = red (0xF800), colour 1 = blue (0x001F)
        0x00, 0x55, 0xAA, 0xFF }; // rows of indices 0, 1, 2, 3
}

TEST_F(TextureTest, InvalidSizeIsReported)
{
    ErrCapture err;
    sf::Texture texture;
    EXPECT_FALSE(texture.create(0, 5));
    EXPECT_EQ(err.text(), "Failed to create texture, invalid size (0x5)\n");
}

TEST_F(TextureTest, SizeAboveTheDeviceMaximumIsReported)
{
    d3d9ext::setMaxTextureSize(2048);
    ErrCapture err;
    sf::Texture texture;
    // The sides are rounded up before the check, 3000 to 4096 and 10 to 16, and the message names
    // the rounded size.
    EXPECT_FALSE(texture.create(3000, 10));
    EXPECT_EQ(err.text(),
        "Failed to create texture, its internal size is too high (4096x16, maximum is 2048x2048)\n");
}

TEST_F(TextureTest, DeviceTextureHasPowerOfTwoSidesAndReadsBackWhole)
{
    sf::Image image;
    image.create(100, 60, sf::Color(10, 20, 30, 40));
    sf::Texture texture;
    ASSERT_TRUE(texture.loadFromImage(image));
    EXPECT_EQ(texture.getSize(), sf::Vector2u(100, 60));
    const sf::Image back = texture.copyToImage();
    ASSERT_EQ(back.getSize(), sf::Vector2u(128, 64));
    EXPECT_EQ(back.getPixel(0, 0), sf::Color(10, 20, 30, 40));
    // (99, 59) is the last pixel of the image itself; what lies beyond it in the padding isn't
    // checked.
    EXPECT_EQ(back.getPixel(99, 59), sf::Color(10, 20, 30, 40));
}

TEST_F(TextureTest, UpdateWritesARegionAndIgnoresOneOutsideTheTexture)
{
    sf::Texture texture;
    ASSERT_TRUE(texture.create(4, 4));
    // All bytes are zero, alpha included, so untouched pixels read back as (0, 0, 0, 0).
    const std::vector<sf::Uint8> black(4 * 4 * 4, 0);
    texture.update(black.data());
    const sf::Uint8 red[2 * 4] = { 255, 0, 0, 255, 255, 0, 0, 255 };
    // The arguments after the pixels are width, height, x and y: two red pixels go to (1, 2) and
    // (2, 2).
    texture.update(red, 2, 1, 1, 2);
    texture.update(red, 2, 1, 3, 0); // would reach column 4
    const sf::Image back = texture.copyToImage();
    EXPECT_EQ(back.getPixel(1, 2), sf::Color(255, 0, 0, 255));
    EXPECT_EQ(back.getPixel(2, 2), sf::Color(255, 0, 0, 255));
    // The refused update is dropped whole: even column 3, which lies inside the texture, stays
    // unwritten.
    EXPECT_EQ(back.getPixel(3, 0), sf::Color(0, 0, 0, 0));
}

TEST_F(TextureTest, CompressedTextureDecodesAndIgnoresUpdates)
{
    const std::vector<std::uint8_t> block = dxt5Block();
    sf::Texture texture;
    texture.createCompressed(block.data(), 4, 4);
    EXPECT_EQ(texture.getSize(), sf::Vector2u(4, 4));
    const sf::Uint8 white[4] = { 255, 255, 255, 255 };
    // Aims at pixel (0, 0), which must still be the block's red below.
    texture.update(white, 1, 1, 0, 0);
    const sf::Image image = texture.copyToImage();
    ASSERT_EQ(image.getSize(), sf::Vector2u(4, 4));
    // Alpha is 0 because every alpha index picks the second end point.
    EXPECT_EQ(image.getPixel(0, 0), sf::Color(255, 0, 0, 0));
    EXPECT_EQ(image.getPixel(3, 1), sf::Color(0, 0, 255, 0));
    // Row 2 uses index 2: (2 * 255 + 0) / 3 = 170 red and 255 / 3 = 85 blue. Row 3 swaps the
    // weights.
    EXPECT_EQ(image.getPixel(2, 2), sf::Color(170, 0, 85, 0)); // (2 red + blue) / 3
    EXPECT_EQ(image.getPixel(1, 3), sf::Color(85, 0, 170, 0));
}

TEST_F(TextureTest, CompressedTextureSamplesOnTheDevice)
{
    // Block of opaque green: alpha end points 255/255, colour 0 = green (0x07E0), all indices 0.
    const std::uint8_t block[16] = { 255, 255, 0, 0, 0, 0, 0, 0, 0xE0, 0x07, 0xE0, 0x07, 0, 0, 0, 0 };
    sf::Texture texture;
    texture.createCompressed(block, 4, 4);
    window->activate();
    window->clear(sf::Color::Black);
    drawQuad(*window, quad(10.f, 10.f, 20.f, 20.f, sf::Color::White, 0.f, 0.f, 4.f, 4.f),
        sf::RenderStates(sf::BlendNone, sf::Transform(), &texture));
    window->display();
    EXPECT_TRUE(near(readBack().at(15, 15), sf::Color(0, 255, 0), 1)) << describe(readBack().at(15, 15));
}

TEST(Dxt5Decoder, AlphaUsesSixValuesAndTheExtremesWhenTheFirstEndPointIsNotLarger)
{
    // alpha0 = 0, alpha1 = 100: indices 0..7 give 0, 100, 20, 40, 60, 80, 0, 255.
    std::uint8_t block[16] = { 0, 100 };
    std::uint64_t bits = 0;
    // Gives pixel p the index p, three bits each from the lowest bit up. The other eight pixels
    // keep index 0.
    for (int p = 0; p < 8; ++p)
        bits |= std::uint64_t(p) << (3 * p);
    // Stores the 48 index bits after the two end points, lowest byte first.
    for (int i = 0; i < 6; ++i)
        block[2 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    std::uint8_t rgba[16 * 4] = {};
    sf::priv::decodeDxt5(block, 16, 1, 1, rgba, 4, 4);
    // Index 2 is (4 * 0 + 100) / 5 = 20, and each further step adds 20. Indices 6 and 7 are the
    // fixed extremes 0 and 255.
    const int expected[8] = { 0, 100, 20, 40, 60, 80, 0, 255 };
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(rgba[p * 4 + 3], expected[p]) << "index " << p;
}

TEST(Dxt5Decoder, PixelsOutsideTheImageAreNotWritten)
{
    const std::vector<std::uint8_t> block = dxt5Block();
    // The block covers 4 x 4 pixels but the image only 2 x 2, so the decoder has to cut off
    // columns as well as rows. Bytes 0 to 15 are the image, 16 to 19 the guard.
    std::vector<std::uint8_t> rgba(2 * 2 * 4 + 4, 7); // a 2 x 2 image and a guard pixel
    sf::priv::decodeDxt5(block.data(), 16, 1, 1, rgba.data(), 2, 2);
    EXPECT_EQ(rgba[0], 255); // red
    for (int k = 16; k < 20; ++k)
        EXPECT_EQ(rgba[k], 7);
}

} // namespace
