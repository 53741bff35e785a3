// The cross-promotion data and the main-menu music of the sample data folder, read back as the screens
// read them.

#include "core3/PictureFile.h"
#include "core3/StringUtils.h"
#include "platform/ticpp/ticpp.h"
#include "tests/sampledata/SampleFolder.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using SampleDataTest::InDataFolder;

TEST(SamplePromotionTest, ScreenDataHasTheSwitchAndAnItemOfEachKind)
{
    // The picture and XML paths below are relative, so this must stand before the first read; its
    // destructor puts the old folder back even when an ASSERT leaves early.
    InDataFolder inFolder;
    ticpp::Document document("images/funhaven/screenData.xml");
    document.LoadFile();
    ticpp::Element* root = document.FirstChildElement();
    ticpp::Element* menuSwitch = root->FirstChildElement();
    int enable = 0;
    menuSwitch->GetAttribute("enable", &enable);
    EXPECT_EQ(enable, 1) << "the main menu shows its promotion button";

    std::set<std::string> kinds;
    // The items are children of the element after the switch; passing false makes ticpp return
    // null at the end of the list instead of throwing.
    for (ticpp::Element* item = menuSwitch->NextSiblingElement()->FirstChildElement(false); item;
         item = item->NextSiblingElement(false)) {
        float width = 0, height = 0;
        item->GetAttribute("width", &width);
        item->GetAttribute("height", &height);
        // A text item counts without a picture, so it skips the image and onclick checks.
        if (!item->GetAttribute("text").empty()) {
            kinds.insert("text");
            continue;
        }
        sf::Image picture;
        ASSERT_TRUE(Core::ReadPicture("images/funhaven/" + item->GetAttribute("image"), picture));
        EXPECT_EQ(picture.getSize(), sf::Vector2u(unsigned(width), unsigned(height)));
        const std::string onclick = item->GetAttribute("onclick");
        // An unexpected onclick enters the set under its own text, so the final comparison fails
        // and prints it.
        kinds.insert(StringEqualsIgnoreCase(onclick, "close") ? "close"
                : onclick.starts_with("https://")             ? "web"
                                                              : "other: " + onclick);
    }
    // Repeated kinds collapse in the set: two web items pass, a missing kind fails.
    EXPECT_EQ(kinds, (std::set<std::string> { "close", "text", "web" }));
}

TEST(SampleMusicTest, TheMainMenuMusicIsAShortOggFile)
{
    sf::InputSoundFile file;
    // The path starts from Folder(), so this test needs no InDataFolder.
    ASSERT_TRUE(file.openFromFile(
        (SampleDataTest::Folder() / "audio/soundtracks/Emotional Moment - main menu.ogg").string()));
    EXPECT_GT(file.getSampleCount(), 0u);
    EXPECT_GT(file.getDuration().asSeconds(), 1.0f);
    EXPECT_LT(file.getDuration().asSeconds(), 5.0f);
}

} // namespace
