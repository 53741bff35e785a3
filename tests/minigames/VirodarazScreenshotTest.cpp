// Virodaraz opened from the puzzle selection and played by a hand (needs an X display): the face-up
// cards of a column cover each other but for a strip at their top, which shows each card's rank and
// suit, and the hands of five cards taken off the board lie where the player sees them.

#include "minigames/virodaraz/VirodarazCore.h"

#include "tests/minigames/MinigameShot.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

using Core::THolder;
using Core::Vector2;

class VirodarazScreenshot : public MinigameShot::Fixture {
protected:
    // A click on the run's first face-up card a little above its middle (where no card covers it), then
    // a click on the top card of the column it goes to; the board settles.
    DeviceShot::Frame Move(int from, int to)
    {
        const auto& source = core->GetColumns()[static_cast<std::size_t>(from)];
        const Vector2 run = source[static_cast<std::size_t>(core->GetColumnData(from)->GetClosedCount())]->GetPosition();
        GlideAndClick(Vector2(run.x, run.y - 50));
        const Vector2 onto = core->GetColumns()[static_cast<std::size_t>(to)].back()->GetPosition();
        GlideAndClick(Vector2(onto.x, onto.y - 50));
        DeviceShot::Frame frame;
        for (int i = 0; i < 40; ++i)
            frame = Pass();
        return frame;
    }
    // Pixels of the area in the pale ink of a suit's pip (brighter than every suit's own colour).
    static int PipPixels(const DeviceShot::Frame& shot, const DeviceShot::Area& area)
    {
        return CountPixels(shot, area, [](const std::uint8_t* p) { return p[0] > 225 && p[1] > 225 && p[2] > 225; });
    }

    THolder<CVirodarazCore> core;
};

TEST_F(VirodarazScreenshot, ACoveredCardShowsItsRankAndSuitInItsStrip)
{
    std::srand(3);
    DeviceShot::Frame shot;
    const THolder<CMiniGameScreen> game = Open(CVirodarazCore::kType, 0, shot);
    ASSERT_TRUE(game);
    core = game->GetCore().Cast<CVirodarazCore>();
    ASSERT_TRUE(core);
    // The top cards of columns 0 to 2 go onto column 6 one by one: its first face-up card lies under
    // three others, of which only its top strip (70 high, the cards' spacing) shows.
    for (int from = 0; from < 3; ++from)
        shot = Move(from, 6);
    Save(shot, "minigames-virodaraz-covered.png");
    ASSERT_EQ(core->GetColumnData(6)->GetOpenCount(), 4);
    const auto& column = core->GetColumns()[6];
    for (std::size_t k = static_cast<std::size_t>(core->GetColumnData(6)->GetClosedCount()); k + 1 < column.size(); ++k) {
        const Vector2 at = column[k]->GetPosition();
        // The strip between the card above and this one's top edge (the cards are 140 x 210).
        const DeviceShot::Area strip = DeviceShot::Area::Centred(at.x, at.y - 105 + 35, 130, 60);
        EXPECT_GT(PipPixels(shot, strip), 60) << "card " << k << " of the column shows no suit in its strip";
    }
    // A fifth card makes a hand, which leaves the board for the row of collected hands.
    shot = Move(3, 6);
    Save(shot, "minigames-virodaraz-hand.png");
    ASSERT_EQ(core->GetHands().size(), 1u);
}

} // namespace
