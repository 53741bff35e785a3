// Wire opened from the puzzle selection and drawn (needs an X display): the card machine frames the
// board, and the level's nodes and wires show.

#include "minigames/wire/WireCore.h"

#include "tests/minigames/MinigameShot.h"

#include <gtest/gtest.h>

namespace {

class WireScreenshot : public MinigameShot::Fixture { };

TEST_F(WireScreenshot, WireOpensFromThePuzzleSelection)
{
    DeviceShot::Frame shot;
    const Core::THolder<CMiniGameScreen> game = Open(CWireCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const Core::THolder<CWireCore> board = game->GetCore().Cast<CWireCore>();
    ASSERT_TRUE(board);
    Save(shot, "minigames-wire.png");
    DeviceShot::ExpectDrawn(shot, 0.9);
    // A node shows over the board: its square differs from the same square 60 pixels below it.
    const Core::Vector2 node = board->GetNodes()[3]->GetPosition();
    EXPECT_GT(DifferentPixels(shot, node, Core::Vector2(node.x, node.y + 60), 24), 20) << "the nodes are not drawn";
}

} // namespace
