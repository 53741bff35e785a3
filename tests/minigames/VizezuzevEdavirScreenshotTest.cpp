// Vizezuzev Edavir opened from the puzzle selection on the sample data folder, drawn into the device's
// window and read back (needs an X display): the island of level 1 shows its cards over the background,
// the turn cards stacked beside it. The frame is kept in the build's screenshot folder.

#include "minigames/vizezuzev_edavir/ForbiddenIslandCore.h"

#include "tests/minigames/MinigameShot.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using Core::THolder;

class VizezuzevEdavirScreenshot : public MinigameShot::Fixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Vizezuzev Edavir"); }
};

TEST_F(VizezuzevEdavirScreenshot, LevelOneOpensFromThePuzzleSelection)
{
    DeviceShot::Frame shot;
    const THolder<CMiniGameScreen> game = Open(CForbiddenIslandCore::kType, 0, shot);
    ASSERT_TRUE(selection);
    ASSERT_TRUE(game);
    Save(shot, "minigames-vizezuzev-edavir.png");
    DeviceShot::ExpectDrawn(shot, 0.9);

    // A card of the island's last row and the background below the island look different.
    const THolder<CForbiddenIslandCore> board = game->GetCore().Cast<CForbiddenIslandCore>();
    ASSERT_TRUE(board);
    ASSERT_TRUE(board->GetCard(1, 2));
    const Core::Vector2 card = board->GetCard(1, 2)->GetPosition();
    const std::array<long, 3> cell = MeanColour(shot, DeviceShot::Area::Centred(card.x, card.y, 40, 40));
    const std::array<long, 3> beside = MeanColour(shot, DeviceShot::Area::Centred(card.x, card.y + 200.0f, 40, 40));
    EXPECT_GT(std::abs(cell[0] - beside[0]) + std::abs(cell[1] - beside[1]) + std::abs(cell[2] - beside[2]), 12)
        << "the island cards are not drawn";
}

} // namespace
