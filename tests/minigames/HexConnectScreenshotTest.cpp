// Hex Connect opened from the puzzle selection on the sample data folder, drawn into the device's
// window and read back (needs an X display): the board shows its pieces, and each kind of stick its
// own colour, so that a player sees which sticks join. The frame is kept as a PNG file in the build's
// screenshot folder.

#include "minigames/hex_connect/HexConnectCore.h"

#include "tests/minigames/MinigameShot.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <vector>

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

    // The colour of every stick on the board, seen on its outer part (the piece's middle lies over its
    // inner end); a side m points m x 60 + 30 degrees clockwise from straight up.
    std::map<int, std::vector<std::array<long, 3>>> seen;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c) {
            const THolder<CHexConnectSlot> slot = core->GetSlot(r, c);
            const THolder<CHexConnectPipe> pipe = slot ? slot->GetPipe() : THolder<CHexConnectPipe>();
            if (!pipe)
                continue;
            const Core::Vector2 at = pipe->GetPosition();
            for (int side = 0; side < 6; ++side) {
                if (pipe->GetStick(side) < 0)
                    continue;
                const float angle = float(side) * std::numbers::pi_v<float> / 3.0f + std::numbers::pi_v<float> / 6.0f;
                const DeviceShot::Area stick = DeviceShot::Area::Centred(
                    at.x + 44.0f * std::sin(angle), at.y - 44.0f * std::cos(angle), 8, 8);
                seen[pipe->GetStick(side)].push_back(MeanColour(frame, stick));
            }
        }
    ASSERT_GE(seen.size(), 3u) << "the level shows sticks of too few kinds";
    const auto distance = [](const std::array<long, 3>& a, const std::array<long, 3>& b) {
        return std::labs(a[0] - b[0]) + std::labs(a[1] - b[1]) + std::labs(a[2] - b[2]);
    };
    // Sticks of one kind look alike, and every two kinds stand clearly apart.
    for (const auto& [kind, colours] : seen) {
        for (const std::array<long, 3>& colour : colours)
            EXPECT_LT(distance(colour, colours.front()), 40) << "the sticks of kind " << kind << " differ";
    }
    for (const auto& [a, first] : seen) {
        for (const auto& [b, second] : seen) {
            if (a < b) {
                EXPECT_GE(distance(first.front(), second.front()), 100)
                    << "sticks of kinds " << a << " and " << b << " look alike";
            }
        }
    }
}

} // namespace
