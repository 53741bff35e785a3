// The tutorial pages as the game program builds them: its own variant of each page, created through the
// game's page folder, with the pictures of the game's catalogue.

#include "../park/ParkSceneChecks.h"
#include "anims/extras/tutorial/TutorialPage_1.h"
#include "anims/extras/tutorial/TutorialPage_4.h"
#include "anims/extras/tutorial/folders/TutorialPages.h"
#include "anims/images/ImageHandles.h"
#include "core3/Label.h"
#include "core3/Sprite.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Core::THolder;
using namespace ParkSceneChecks;

namespace {

class GameTutorialPages : public ParkScenes { };

} // namespace

TEST_F(GameTutorialPages, EachPageIsTheGameProgramsVariant)
{
    const std::pair<const char*, std::size_t> pages[]
        = { { "TutorialPage_1", 25 }, { "TutorialPage_2", 29 }, { "TutorialPage_3", 28 }, { "TutorialPage_4", 18 } };
    for (const auto& [name, children] : pages) {
        SCOPED_TRACE(name);
        const Built<Core::CContainer> page(Anims::TutorialPages::Get(name)->Create());
        EXPECT_EQ(page->GetChildren().size(), children);
    }

    // Page 1 ends with the tea-cup ride's caption; its picture is the game's own file.
    const Built<Core::CContainer> first(Anims::TutorialPages::Get("TutorialPage_1")->Create());
    EXPECT_FALSE(first->FindChild(L"TeaCupRide"));
    auto& page1 = dynamic_cast<Anims::CTutorialPage_1&>(*first);
    EXPECT_EQ(THolder<Core::CComponent>(page1.GetText_10()), first->FindChild(L"Text_10"));
    ExpectLabel(*first, 24, { L"Text_10", -440, 182, 1, 1, 1, 4 },
        { L"UPGRADES.TeaCupRide", "Fonts/Tahoma_23.bin", sf::Color(255, 215, 0), 0, 2, 190, 40, false });
    const THolder<Core::CSprite> teaCup = ChildAt(*first, 23).Cast<Core::CSprite>();
    ASSERT_TRUE(teaCup);
    EXPECT_EQ(teaCup->GetTexture()->GetSheetName(), "Images/Tutorial/TutorialPages/help1.png");

    // Page 2 names the scenes' text by key; page 3 the prince's line by its riddle.
    const Built<Core::CContainer> second(Anims::TutorialPages::Get("TutorialPage_2")->Create());
    EXPECT_EQ(ChildAt(*second, 10).Cast<Core::CLabel>()->GetText(), L"TUTORIAL.Help_2_6");
    const THolder<Core::CLabel> itemsList = ChildAt(*second, 15).Cast<Core::CLabel>();
    ASSERT_TRUE(itemsList);
    EXPECT_EQ(itemsList->GetName(), L"tempComponent15");
    EXPECT_FLOAT_EQ(itemsList->GetBoxWidth(), 200.0f) << "narrower than the screensaver's 266";
    EXPECT_FLOAT_EQ(itemsList->GetBoxHeight(), 265.0f);
    const Built<Core::CContainer> third(Anims::TutorialPages::Get("TutorialPage_3")->Create());
    EXPECT_EQ(ChildAt(*third, 20).Cast<Core::CLabel>()->GetText(), L"Riddles.slingshot");
    EXPECT_FLOAT_EQ(ChildAt(*third, 20).Cast<Core::CLabel>()->GetBoxHeight(), 95.0f);

    // Page 4's line of a doubled reward: the coin over the labels; "2x" and "6" are ids without a dot.
    const Built<Core::CContainer> fourth(Anims::TutorialPages::Get("TutorialPage_4")->Create());
    auto& page4 = dynamic_cast<Anims::CTutorialPage_4&>(*fourth);
    EXPECT_EQ(page4.GetText_12()->GetText(), L"2x");
    EXPECT_EQ(page4.GetText_16()->GetText(), L"6");
    EXPECT_GT(page4.GetCoinIcon()->GetDepth(), page4.GetText_10()->GetDepth());
    ExpectSprite(*fourth, 16, { L"CoinIcon", -320, 200, 23, 29, 1, 19 }, Anims::Images::Img_ui_Coin_png());
}

// Page 1's tea-cup caption stands under its picture, clear of the page's texts.
TEST_F(GameTutorialPages, PageOnesTeaCupCaptionIsClearOfThePagesTexts)
{
    const Built<Core::CContainer> page(Anims::TutorialPages::Get("TutorialPage_1")->Create());
    // A label's layout box, centred on its position and scaled with it.
    struct Box {
        float left, top, right, bottom;
    };
    const auto box = [](const Core::CLabel& label) {
        const float w = label.GetBoxWidth() * label.GetScale().x / 2, h = label.GetBoxHeight() * label.GetScale().y / 2;
        return Box { label.GetPosition().x - w, label.GetPosition().y - h, label.GetPosition().x + w,
            label.GetPosition().y + h };
    };
    const THolder<Core::CLabel> caption = page->FindChild(L"Text_10").Cast<Core::CLabel>();
    ASSERT_TRUE(caption);
    const Box c = box(*caption);
    for (const THolder<Core::CComponent>& child : page->GetChildren()) {
        const THolder<Core::CLabel> label = child.Cast<Core::CLabel>();
        if (!label || label.Get() == caption.Get())
            continue;
        const Box b = box(*label);
        const bool apart = b.right <= c.left || c.right <= b.left || b.bottom <= c.top || c.bottom <= b.top;
        EXPECT_TRUE(apart) << std::string(label->GetName().begin(), label->GetName().end());
    }
}

// Page 2's coin pictures stand by the texts they go with: the big coin just left of the reward text, the
// small coin just left of the sum "55", and the quest-items text's coin just right of that text's box, each
// beside its text's first line (the labels write from the left edge of their box).
TEST_F(GameTutorialPages, PageTwosCoinsStandByTheirTexts)
{
    const Built<Core::CContainer> page(Anims::TutorialPages::Get("TutorialPage_2")->Create());
    struct Pair {
        std::size_t picture, text;
        bool pictureLeft;
    };
    for (const Pair& pair : { Pair { 12, 13, true }, Pair { 21, 26, true }, Pair { 28, 14, false } }) {
        const THolder<Core::CSprite> picture = ChildAt(*page, pair.picture).Cast<Core::CSprite>();
        const THolder<Core::CLabel> text = ChildAt(*page, pair.text).Cast<Core::CLabel>();
        ASSERT_TRUE(picture && text) << pair.picture;
        const Core::Vector2 p = picture->GetPosition(), t = text->GetPosition();
        const float halfWidth = std::abs(picture->GetScale().x) / 2, halfHeight = std::abs(picture->GetScale().y) / 2;
        const float textLeft = t.x - text->GetBoxWidth() / 2, textRight = t.x + text->GetBoxWidth() / 2;
        const float gap = pair.pictureLeft ? textLeft - (p.x + halfWidth) : (p.x - halfWidth) - textRight;
        EXPECT_GE(gap, 0.0f) << pair.picture << ": over its text";
        EXPECT_LE(gap, 30.0f) << pair.picture << ": away from its text";
        // The text's first line: at the top of a top-aligned box, else in the middle of the box.
        const float firstLine = text->GetVerticalAlignment() == 0 ? t.y - text->GetBoxHeight() / 2 + 10 : t.y;
        EXPECT_LE(std::abs(firstLine - p.y), halfHeight + 10) << pair.picture << ": above or below its text";
    }
}
