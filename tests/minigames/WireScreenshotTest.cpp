// Wire opened from the puzzle selection and drawn (needs an X display): the card machine frames the
// board, and the level's nodes and wires show; the points the player drags show bright wherever they
// start, and brighter still under the hand.

#include "minigames/wire/WireCore.h"

#include "tests/minigames/MinigameShot.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

namespace {

class WireScreenshot : public MinigameShot::Fixture {
protected:
    // The brightness of the middle of a node's picture (its picture stands 4 left of the node).
    static double NodeBrightness(const DeviceShot::Frame& shot, Core::Vector2 node)
    {
        const std::array<long, 3> c = MeanColour(shot, DeviceShot::Area::Centred(node.x - 4, node.y, 12, 12));
        return 0.2126 * double(c[0]) + 0.7152 * double(c[1]) + 0.0722 * double(c[2]);
    }
};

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

TEST_F(WireScreenshot, ThePointsToDragShowBrightWhereverTheyStartAndBrighterUnderTheHand)
{
    // The help tells the player to drag the bright points: at the first level's start every node (all of
    // them movable) shows bright, none under the bar along the top of the screen, and in a colour of its
    // own against the board beside it.
    DeviceShot::Frame shot;
    const Core::THolder<CMiniGameScreen> game = Open(CWireCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const Core::THolder<CWireCore> board = game->GetCore().Cast<CWireCore>();
    ASSERT_TRUE(board);
    Save(shot, "minigames-wire-start.png");
    const auto& nodes = board->GetNodes();
    ASSERT_EQ(nodes.size(), 4u);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        ASSERT_TRUE(nodes[i]->IsMovable());
        const Core::Vector2 at = nodes[i]->GetVisual()->GetPosition();
        const std::string which = "node " + std::to_string(i) + " at " + std::to_string(int(at.x)) + ", "
            + std::to_string(int(at.y));
        EXPECT_GE(NodeBrightness(shot, at), 180.0) << which << " is not bright";
        const std::array<long, 3> node = MeanColour(shot, DeviceShot::Area::Centred(at.x - 4, at.y, 12, 12));
        const std::array<long, 3> beside = MeanColour(shot, DeviceShot::Area::Centred(at.x + 36, at.y + 36, 12, 12));
        EXPECT_GE(std::abs(node[0] - beside[0]) + std::abs(node[1] - beside[1]) + std::abs(node[2] - beside[2]), 90)
            << which << " does not stand out from the board";
    }
    // The hand glides onto a node: it lights up, brighter than at rest.
    const Core::Vector2 first = nodes[0]->GetVisual()->GetPosition();
    const double atRest = NodeBrightness(shot, first);
    GlideTo(first);
    const DeviceShot::Frame hovered = Pass();
    Save(hovered, "minigames-wire-hovered.png");
    EXPECT_GE(NodeBrightness(hovered, first), atRest + 10.0) << "the node under the hand does not light up";
}

} // namespace
