// Hex Connect opened from the puzzle selection on the sample data folder, drawn into the device's
// window and read back (needs an X display): the board shows its pieces. The frame is
// kept as a PNG file in the build's screenshot folder.

#include "minigames/hex_connect/HexConnectCore.h"

#include "tests/minigames/MinigameShot.h"

#include <gtest/gtest.h>

namespace {

using Core::THolder;

class HexConnectScreenshot : public MinigameShot::Fixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Hex Connect"); }
};

TEST_F(HexConnectScreenshot, TheBoardOpensFromThePuzzleSelection)
{
    DeviceShot::Frame frame;
    const THolder<CMiniGameScreen> game = Open(CHexConnectCore::kType, 0, frame);
    ASSERT_TRUE(selection);
    ASSERT_TRUE(game);
    Save(frame, "minigames-hex-connect.png");
    DeviceShot::ExpectDrawn(frame, 0.9);

    // Each piece stands out from the empty border beside the board.
    const THolder<CHexConnectCore> core = game->GetCore().Cast<CHexConnectCore>();
    ASSERT_TRUE(core);
    const Core::Vector2 border = core->CellPosition(6, 6);
    for (const int row : { 1, 3, 5 }) {
        const Core::Vector2 at = core->CellPosition(row, 3);
        const DeviceShot::Area piece = DeviceShot::Area::Centred(at.x, at.y, 40, 40);
        const DeviceShot::Area empty = DeviceShot::Area::Centred(border.x + 137.0f, border.y, 40, 40);
        EXPECT_GT(Differing(frame, piece, empty), piece.Size() / 2) << "the piece in row " << row << " is not drawn";
    }
}

} // namespace
