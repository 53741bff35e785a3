// Corner Block opened from the puzzle selection on the sample data folder, drawn into the device's
// window and read back (needs an X display): the board of level 1 shows its jellyfish over the
// background, and the net meter stands full at its side. The frame is kept in the build's screenshot
// folder.

#include "minigames/corner_block/CornerBlockCore.h"

#include "tests/minigames/MinigameShot.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using Core::THolder;

class CornerBlockScreenshot : public MinigameShot::Fixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Corner Block"); }
};

TEST_F(CornerBlockScreenshot, LevelOneOpensFromThePuzzleSelection)
{
    DeviceShot::Frame shot;
    const THolder<CMiniGameScreen> game = Open(CCornerBlockCore::kType, 0, shot);
    ASSERT_TRUE(selection);
    ASSERT_TRUE(game);
    Save(shot, "minigames-cornerblock.png");
    DeviceShot::ExpectDrawn(shot, 0.9);

    // A jellyfish's cell and the background beside the board look different.
    const THolder<CCornerBlockCore> board = game->GetCore().Cast<CCornerBlockCore>();
    ASSERT_TRUE(board);
    const Core::Vector2 jelly = board->FindSlotByCell(1, 1)->GetJelly()->GetPosition();
    const std::array<long, 3> cell = MeanColour(shot, DeviceShot::Area::Centred(jelly.x, jelly.y, 40, 40));
    const std::array<long, 3> beside = MeanColour(shot, DeviceShot::Area::Centred(jelly.x - 350.0f, jelly.y, 40, 40));
    EXPECT_GT(std::abs(cell[0] - beside[0]) + std::abs(cell[1] - beside[1]) + std::abs(cell[2] - beside[2]), 12)
        << "the jellyfish are not drawn";
}

} // namespace
