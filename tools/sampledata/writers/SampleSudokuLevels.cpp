#include "tools/sampledata/writers/SampleSudokuLevels.h"

#include <utility>
#include <vector>

namespace SampleData {

namespace {

// A full grid: each row is the one above shifted by three, and by one more at each band.
int SolutionAt(int row, int column) { return (row * 3 + row / 3 + column) % 9 + 1; }

// The solution with the listed cells ("row column" pairs, from 0) left empty.
AD::SudokuLevelData Level(const std::vector<std::pair<int, int>>& empty)
{
    AD::SudokuLevelData level;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            level.cells.push_back(SolutionAt(r, c));
    for (const auto& [row, column] : empty)
        level.cells[static_cast<std::size_t>(row * 9 + column)] = 0;
    return level;
}

// The digit panel opens over the cell clicked and reaches 78 above its centre; the page's title lies 64
// above the first row, centred over its first cell, where the panel of each first-row cell left of this
// column would cover it. Those cells are given in every level, so that the title reads while the panel
// is open.
constexpr int kFirstOpenColumnOfTheFirstRow = 4;

} // namespace

void AddSampleSudokuLevels(AD::MinigameLevelTables& tables)
{
    // Level 1: three cells of the first row.
    tables.sudoku.push_back(Level({ { 0, 4 }, { 0, 6 }, { 0, 8 } }));
    // Level 2: a diagonal from the second row on, and two more.
    std::vector<std::pair<int, int>> diagonal;
    for (int i = 1; i < 9; ++i)
        diagonal.emplace_back(i, i);
    diagonal.emplace_back(0, 8);
    diagonal.emplace_back(8, 0);
    tables.sudoku.push_back(Level(diagonal));
    // Level 3: five empty cells in every row, in a pattern that moves along.
    std::vector<std::pair<int, int>> puzzle;
    for (int r = 0; r < 9; ++r)
        for (int k = 0; k < 5; ++k)
            if (const int c = (r * 2 + k * 2) % 9; r > 0 || c >= kFirstOpenColumnOfTheFirstRow)
                puzzle.emplace_back(r, c);
    tables.sudoku.push_back(Level(puzzle));
}

} // namespace SampleData
