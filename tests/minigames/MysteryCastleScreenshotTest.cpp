// Mystery Castle opened from the puzzle selection on the sample data folder (needs an X display): a rule
// card shows its items at half size without their name flags, so each item's picture tells which item it
// is (a character's initial, dark on its light ground), and the relation picture between two items shows
// its arrow and mark, not a bare shape.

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

    // Pixels of the area that pass the test.
    template <typename Test>
    static int Count(const DeviceShot::Frame& shot, const DeviceShot::Area& area, Test test)
    {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                n += test(shot.At(x, y)) ? 1 : 0;
        return n;
    }
};

TEST_F(MysteryCastleScreenshot, ARuleCardShowsItsItemsAndItsRelation)
{
    DeviceShot::Frame shot;
    const THolder<CMiniGameScreen> game = Open(CMysteryCastleCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const THolder<CMysteryCastleCore> core = game->GetCore().Cast<CMysteryCastleCore>();
    ASSERT_TRUE(core);
    Save(shot, "minigames-mystery-castle.png");
    int horizontal = 0;
    for (const THolder<CMysteryCastleRule>& rule : core->GetRules()) {
        if (rule->GetKind() > 3) // the items of a horizontal relation stand 100 apart, the relation between
            continue;
        ++horizontal;
        const Core::Vector2 a = rule->GetCard()->GetPosition();
        const auto dark = [](const std::uint8_t* p) { return p[0] < 70 && p[1] < 70 && p[2] < 70; };
        for (const float x : { a.x, a.x + 100 })
            EXPECT_GT(Count(shot, DeviceShot::Area::Centred(x, a.y, 40, 40), dark), 40)
                << "an item of the rule of kind " << rule->GetKind() << " does not show which item it is";
        const auto arrow = [](const std::uint8_t* p) { return p[0] > 220 && p[1] > 200 && p[2] > 100 && p[2] < 200; };
        EXPECT_GT(Count(shot, DeviceShot::Area::Centred(a.x + 50, a.y, 24, 30), arrow), 15)
            << "the relation of the rule of kind " << rule->GetKind() << " shows no arrow";
    }
    EXPECT_GT(horizontal, 0);
}

} // namespace
