// Two Match opened from the puzzle selection and drawn (needs an X display): the board of cards, the
// counters and the target frames.

#include "minigames/two_match/TwoMatchCore.h"

#include "tests/minigames/MinigameShot.h"

#include <gtest/gtest.h>

namespace {

class TwoMatchScreenshot : public MinigameShot::Fixture { };

TEST_F(TwoMatchScreenshot, TwoMatchOpensFromThePuzzleSelection)
{
    DeviceShot::Frame shot;
    const Core::THolder<CMiniGameScreen> game = Open(CTwoMatchCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const Core::THolder<CTwoMatchCore> board = game->GetCore().Cast<CTwoMatchCore>();
    ASSERT_TRUE(board);
    Save(shot, "minigames-two-match.png");
    DeviceShot::ExpectDrawn(shot, 0.9);
    // The target cards show in their frames once the first targets are drawn.
    EXPECT_TRUE(board->GetTarget(0) && board->GetTarget(1));
}

} // namespace
