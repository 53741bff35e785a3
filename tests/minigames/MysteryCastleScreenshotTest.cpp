// Mystery Castle opened from the puzzle selection on the sample data folder (needs an X display): a rule
// card shows its items at half size without their name flags, so each item's picture tells which item it
// is (a character's initial, dark on its light ground), and the relation picture between two items shows
// its whole arrow and mark over the pictures it touches, across and down.

#include "minigames/mystery_castle/MysteryCastleCore.h"
#include "minigames/mystery_castle/MysteryCastlePieces.h"

#include "tests/minigames/MinigameShot.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

using Core::THolder;

class MysteryCastleScreenshot : public MinigameShot::Fixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Mystery Castle"); }
};

TEST_F(MysteryCastleScreenshot, ARuleCardShowsItsItemsAndItsRelation)
{
    DeviceShot::Frame shot;
    const THolder<CMiniGameScreen> game = Open(CMysteryCastleCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const THolder<CMysteryCastleCore> core = game->GetCore().Cast<CMysteryCastleCore>();
    ASSERT_TRUE(core);
    Save(shot, "minigames-mystery-castle.png");
    // The items of a relation stand 100 apart across (kinds 0 to 3) or 90 apart down (kinds 4 to 7), the
    // relation's picture half way between them.
    bool across = false;
    bool down = false;
    for (const THolder<CMysteryCastleRule>& rule : core->GetRules()) {
        const int kind = rule->GetKind();
        if (kind > 7)
            continue;
        const Core::Vector2 step = kind <= 3 ? Core::Vector2(100, 0) : Core::Vector2(0, 90);
        (kind <= 3 ? across : down) = true;
        const Core::Vector2 a = rule->GetCard()->GetPosition();
        const auto dark = [](const std::uint8_t* p) { return p[0] < 70 && p[1] < 70 && p[2] < 70; };
        for (const float k : { 0.0f, 1.0f })
            EXPECT_GT(CountPixels(shot, DeviceShot::Area::Centred(a.x + step.x * k, a.y + step.y * k, 40, 40), dark), 40)
                << "an item of the rule of kind " << kind << " does not show which item it is";
        const auto arrow = [](const std::uint8_t* p) { return p[0] > 220 && p[1] > 200 && p[2] > 100 && p[2] < 200; };
        const Core::Vector2 middle(a.x + step.x / 2, a.y + step.y / 2);
        const float w = kind <= 3 ? 40.0f : 16.0f;
        const float h = kind <= 3 ? 16.0f : 40.0f;
        EXPECT_GT(CountPixels(shot, DeviceShot::Area::Centred(middle.x, middle.y, w, h), arrow), 40)
            << "the relation of the rule of kind " << kind << " shows no whole arrow";
    }
    EXPECT_TRUE(across);
    EXPECT_TRUE(down);
}

} // namespace
