// Sudoku opened from the puzzle selection and drawn (needs an X display): the page, the picture and the
// grid's given digits show.

#include "minigames/sudoku/SudokuCore.h"

#include "tests/minigames/MinigameShot.h"

#include <gtest/gtest.h>

namespace {

class SudokuScreenshot : public MinigameShot::Fixture { };

TEST_F(SudokuScreenshot, SudokuOpensFromThePuzzleSelection)
{
    DeviceShot::Frame shot;
    const Core::THolder<CMiniGameScreen> game = Open(CSudokuCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const Core::THolder<CSudokuCore> board = game->GetCore().Cast<CSudokuCore>();
    ASSERT_TRUE(board);
    Save(shot, "minigames-sudoku.png");
    DeviceShot::ExpectDrawn(shot, 0.9);
    // A cell with a given digit looks different from the empty cell beside it.
    EXPECT_GT(DifferentPixels(shot, board->GetSlot(0, 1)->GetPosition(), board->GetSlot(0, 0)->GetPosition(), 40), 40)
        << "the given digits are not drawn";
}

} // namespace
