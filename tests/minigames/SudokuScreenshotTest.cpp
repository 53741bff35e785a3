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

    // A click on the empty first cell opens the digit panel over it: each square shows the digit it
    // picks, so that the squares of 1 and 5 (and 5 and the erase square) look different.
    ASSERT_TRUE(board->GetSlot(0, 0)->IsEmpty());
    const Core::Vector2 cell = board->GetSlot(0, 0)->GetPosition();
    const float scale = float(shot.width) / 1680.0f;
    ClickDesign(cell, scale);
    DeviceShot::Frame open;
    for (int i = 0; i < 20; ++i)
        open = Pass();
    Save(open, "minigames-sudoku-panel.png");
    const auto square = [&](float dx, float dy) { return Core::Vector2(cell.x + dx, cell.y + dy); };
    EXPECT_GT(DifferentPixels(open, square(-50, -50), square(0, 0), 40), 40) << "the panel's digits are not drawn";
    EXPECT_GT(DifferentPixels(open, square(0, 0), square(0, 98), 40), 40) << "the erase square looks like a digit's";
}

} // namespace
