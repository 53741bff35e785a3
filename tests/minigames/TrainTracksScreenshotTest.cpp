// Train Tracks opened from the puzzle selection and drawn (needs an X display): the board of track
// pieces, the train, the stones and the quota panel.

#include "minigames/train_tracks/TrainTracksCore.h"

#include "tests/minigames/MinigameShot.h"

#include <gtest/gtest.h>

namespace {

class TrainTracksScreenshot : public MinigameShot::Fixture { };

TEST_F(TrainTracksScreenshot, TrainTracksOpensFromThePuzzleSelection)
{
    DeviceShot::Frame shot;
    const Core::THolder<CMiniGameScreen> game = Open(CTrainTracksCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const Core::THolder<CTrainTracksCore> board = game->GetCore().Cast<CTrainTracksCore>();
    ASSERT_TRUE(board);
    Save(shot, "minigames-train-tracks.png");
    DeviceShot::ExpectDrawn(shot, 0.9);
    EXPECT_EQ(board->CountStones(), 4);
}

} // namespace
