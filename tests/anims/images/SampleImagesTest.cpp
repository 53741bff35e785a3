// The sample-data tool's pictures load through the engine's picture loading at their catalogued size, and the
// pictures of hit-test mode 2 are transparent where the per-pixel hit test should miss.

#include "anims/images/ImageCatalogue.h"
#include "anims/images/ImageHandles.h"
#include "core3/TextureResource.h"
#include "tests/support/TestPaths.h"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace Anims::Images;

namespace {

// The paths written for this test by the tool (see CMakeLists.txt).
const char* const kSamplePaths[] = {
    "Images/Minigames/SpaceSaver/SpaceSavers/ss1.png",
    "Images/Minigames/FourElements/glow water.png",
    "Images/Wallpapers/Bathysphere.jpg",
    "Images/Dialogs/Characters/leona.png",
    "Images/SceneAnimations/ThemeParkMap/text002.png",
    "Images/MainMenu/RippleEffect.png",
    "Images/ui/UnlockTop.png",
    "Images/Bonus/BackFrame.png",
    "Images/ui/PuzzleMessagesBack.png",
    "Images/Tutorial/TutorialBack.png",
    "Images/ISpyScreen/CenterPanelBackground.png",
};

// The size to expect for a path: the largest rectangle that any of its entries shows.
void CataloguedSize(const std::string& path, int& width, int& height, int& mode)
{
    width = height = 0;
    mode = -1;
    for (int i = 0; i < kImageCount; ++i) {
        const CatalogueEntry& entry = kCatalogueEntries[i];
        if (path != entry.path)
            continue;
        width = std::max(width, entry.width);
        height = std::max(height, entry.height);
        if (mode < 0)
            mode = entry.mode;
    }
}

} // namespace

TEST(SampleImages, LoadAtTheCataloguedSize)
{
    for (const char* path : kSamplePaths) {
        SCOPED_TRACE(path);
        int width, height, mode;
        CataloguedSize(path, width, height, mode);
        ASSERT_GT(width, 0) << "not in the catalogue";
        Core::THolder<Core::CTextureResource> texture = Core::CTextureResource::CreateFromIntRect(
            std::string(MD3_SAMPLE_DATA) + "/" + path, 0, 0, width, height, mode);
        Core::THolder<Core::CSheet> sheet = texture->GetSheet();
        EXPECT_EQ(sheet->GetWidth(), unsigned(width));
        EXPECT_EQ(sheet->GetHeight(), unsigned(height));
        EXPECT_EQ(sheet->GetKind(), Core::CSheet::KindFile);
        ASSERT_TRUE(sheet->GetImage());
        const sf::Image& image = *static_cast<sf::Image*>(sheet->GetImage());
        const sf::Color centre = image.getPixel(unsigned(width) / 2, unsigned(height) / 2);
        EXPECT_EQ(centre.a, 255);
        EXPECT_TRUE(texture->HitTestPixel(Core::Vector2(0.5f, 0.5f)));
        if (mode != 2) {
            EXPECT_EQ(image.getPixel(0, 0).a, 255) << "opaque all over";
            EXPECT_TRUE(texture->HitTestPixel(Core::Vector2(0.0f, 0.0f)));
        }
    }
}

TEST(SampleImages, ModeTwoPicturesAreClearOutsideTheirShape)
{
    for (const char* path : { "Images/Minigames/SpaceSaver/SpaceSavers/ss1.png",
             "Images/Minigames/FourElements/glow water.png" }) {
        SCOPED_TRACE(path);
        int width, height, mode;
        CataloguedSize(path, width, height, mode);
        ASSERT_EQ(mode, 2);
        Core::THolder<Core::CTextureResource> texture = Core::CTextureResource::CreateFromIntRect(
            std::string(MD3_SAMPLE_DATA) + "/" + path, 0, 0, width, height, mode);
        const sf::Image& image = *static_cast<sf::Image*>(texture->GetSheet()->GetImage());
        ASSERT_EQ(image.getSize().x, unsigned(width));
        const unsigned right = unsigned(width) - 1, bottom = unsigned(height) - 1;
        for (const auto& [x, y] : { std::pair { 0u, 0u }, { right, 0u }, { 0u, bottom }, { right, bottom } })
            EXPECT_EQ(image.getPixel(x, y).a, 0) << x << ", " << y;
        EXPECT_FALSE(texture->HitTestPixel(Core::Vector2(0.02f, 0.02f))) << "a clear corner misses";
        EXPECT_TRUE(texture->HitTestPixel(Core::Vector2(0.5f, 0.5f))) << "the opaque centre hits";
    }
}

// The file name a placeholder carries is small, in its top-left corner: the pictures that the game writes
// its texts over (the statistics page, the reward window, a tutorial, a scene's task line) keep their
// middle free of the name's ink, dark or light.
TEST(SampleImages, TheFileNameLiesSmallInTheTopLeftCorner)
{
    for (const char* path : { "Images/Bonus/BackFrame.png", "Images/ui/PuzzleMessagesBack.png",
             "Images/Tutorial/TutorialBack.png", "Images/ISpyScreen/CenterPanelBackground.png" }) {
        SCOPED_TRACE(path);
        int width, height, mode;
        CataloguedSize(path, width, height, mode);
        sf::Image image;
        ASSERT_TRUE(image.loadFromFile(std::string(MD3_SAMPLE_DATA) + "/" + path));
        ASSERT_EQ(image.getSize().x, unsigned(width));
        int inkTop = 0, inkElsewhere = 0;
        unsigned inkRight = 0;
        for (unsigned y = 0; y < image.getSize().y; ++y)
            for (unsigned x = 0; x < image.getSize().x; ++x) {
                const sf::Color c = image.getPixel(x, y);
                // the name's ink: dark on a light picture, light on a dark one
                const bool ink = c.a == 255 && c.r == c.g && c.g == c.b && (c.r == 20 || c.r == 200);
                if (!ink)
                    continue;
                if (y < 16) {
                    ++inkTop;
                    inkRight = std::max(inkRight, x);
                } else {
                    ++inkElsewhere;
                }
            }
        EXPECT_GT(inkTop, 20) << "the name is written";
        EXPECT_EQ(inkElsewhere, 0) << "the name reaches below the top strip";
        EXPECT_LT(inkRight, image.getSize().x / 2) << "the name reaches past the left half";
    }
}

TEST(SampleImages, JpegPathsHoldAPictureTheEngineDecodes)
{
    const std::string path = std::string(MD3_SAMPLE_DATA) + "/Images/Wallpapers/Bathysphere.jpg";
    Core::THolder<Core::CTextureResource> texture
        = Core::CTextureResource::CreateFromIntRect(path, 0, 0, 1680, 1050, 1);
    Core::THolder<Core::CSheet> sheet = texture->GetSheet();
    ASSERT_EQ(sheet->GetWidth(), 1680u);
    const sf::Image& image = *static_cast<sf::Image*>(sheet->GetImage());
    EXPECT_EQ(image.getPixel(1679, 1049).a, 255);
}
