// Space Saver opened from the puzzle selection and drawn (needs an X display): the board picture and
// level 1's two pieces on it.

#include "minigames/space_saver/SpaceSaverCore.h"

#include "tests/minigames/MinigameShot.h"

#include <gtest/gtest.h>

namespace {

class SpaceSaverScreenshot : public MinigameShot::Fixture { };

TEST_F(SpaceSaverScreenshot, SpaceSaverOpensFromThePuzzleSelection)
{
    DeviceShot::Frame shot;
    const Core::THolder<CMiniGameScreen> game = Open(CSpaceSaverNewCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const Core::THolder<CSpaceSaverNewCore> board = game->GetCore().Cast<CSpaceSaverNewCore>();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->GetPieces().size(), 2u);
    Save(shot, "minigames-space-saver.png");
    DeviceShot::ExpectDrawn(shot, 0.9);
}

} // namespace
