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

} // namespace

void AddSampleSudokuLevels(AD::MinigameLevelTables& tables)
{
    // Level 1: three cells of the first row.
    tables.sudoku.push_back(Level({ { 0, 0 }, { 0, 4 }, { 0, 8 } }));
    // Level 2: a diagonal and two more.
    std::vector<std::pair<int, int>> diagonal;
    for (int i = 0; i < 9; ++i)
        diagonal.emplace_back(i, i);
    diagonal.emplace_back(0, 8);
    diagonal.emplace_back(8, 0);
    tables.sudoku.push_back(Level(diagonal));
    // Level 3: five empty cells in every row, in a pattern that moves along.
    std::vector<std::pair<int, int>> puzzle;
    for (int r = 0; r < 9; ++r)
        for (int k = 0; k < 5; ++k)
            puzzle.emplace_back(r, (r * 2 + k * 2) % 9);
    tables.sudoku.push_back(Level(puzzle));
}

} // namespace SampleData
