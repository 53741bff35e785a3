// The Key Board's path finder: between the selected cell and the hovered cell, the path of free cells
// with the fewest turns (then the fewest steps), its number of turns, and its drawing as segment and
// knot pieces (the part after a third turn in red).

#include "minigames/key_board/KeyBoardCore.h"

#include "anims/minigames/key_board/PathKnot.h"
#include "anims/minigames/key_board/PathKnot1.h"
#include "anims/minigames/key_board/PathKnot2.h"
#include "anims/minigames/key_board/PathPoint.h"
#include "anims/minigames/key_board/PathPointRed.h"

#include <climits>

namespace {

// A step costs 1; a step that turns costs 200 more.
constexpr int kStepCost = 1;
// A turn must cost more than the steps of a whole path, which are at most 191 on 16 x 12 cells
// without repeats. Fewer turns then beat fewer steps, and dividing by 200 gives the turns: 5 steps
// with one turn cost 205, which yields 1.
constexpr int kTurnCost = 200;
constexpr float kHalfTurn = 1.5707964f;

// opposite lets Search refuse to step straight back. Direction 0 is kept for the start of a
// search.
struct Step {
    int dc;
    int dr;
    int direction;
    int opposite;
};
// Directions 1 (column - 1), 2 (column + 1), 3 (row - 1), 4 (row + 1), in the order tried.
constexpr Step kSteps[] = { { -1, 0, 1, 2 }, { 1, 0, 2, 1 }, { 0, -1, 3, 4 }, { 0, 1, 4, 3 } };

} // namespace

// FloodFill measures distances from the selected cell, then Search walks from the hovered cell
// back to it.
void CKeyBoardCore::FindPath(int selectedColumn, int selectedRow, int hoveredColumn, int hoveredRow)
{
    m_pathContainer->RemoveAllChildren();
    if (selectedColumn == hoveredColumn && selectedRow == hoveredRow)
        return;
    if (!GetSlot(selectedColumn, selectedRow) || !GetSlot(hoveredColumn, hoveredRow))
        return;
    m_pathTarget = { selectedColumn, selectedRow };
    m_bestPath.clear();
    m_bestCost = kNoPath;
    // -1 blocks a cell and 0 means free but not reached. Both ends are freed below, or their own
    // signs would block them.
    for (int c = 0; c < GetColumns(); ++c)
        for (int r = 0; r < GetRows(); ++r)
            m_walk[c][r] = GetSlot(c, r)->HasSign() ? -1 : 0;
    m_walk[selectedColumn][selectedRow] = 0;
    m_walk[hoveredColumn][hoveredRow] = 0;
    FloodFill(selectedColumn, selectedRow, 1);
    if (m_walk[hoveredColumn][hoveredRow] == 0)
        return;
    // Larger than the distances on the board, so the first step of the shortest-only pass may go
    // to any reached neighbour.
    m_walk[hoveredColumn][hoveredRow] = kNoPath;
    std::vector<Cell> path;
    // The first pass follows falling distances and sets a bound; the second may take longer ways
    // and replaces the path only when strictly cheaper. m_reached is reset because costs noted
    // under the first pass's restriction would cut off states that the second has to explore.
    for (const bool shortestOnly : { true, false }) {
        m_reached.assign(static_cast<std::size_t>(GetColumns()),
            std::vector<std::vector<int>>(static_cast<std::size_t>(GetRows()), std::vector<int>(5, INT_MAX)));
        path.clear();
        Search({ hoveredColumn, hoveredRow }, 0, 0, path, shortestOnly);
    }
    m_bestCost /= kTurnCost;
    std::vector<Core::Vector2> positions;
    for (const Cell& cell : m_bestPath)
        positions.push_back(CellPosition(cell.first, cell.second));
    DrawPath(positions);
}

void CKeyBoardCore::FloodFill(int column, int row, int distance)
{
    // Iterative, in the order the recursive fill visits: each cell keeps its smallest distance.
    std::vector<std::pair<Cell, int>> pending { { { column, row }, distance } };
    while (!pending.empty()) {
        const auto [cell, d] = pending.back();
        pending.pop_back();
        int& value = m_walk[cell.first][cell.second];
        // A blocked cell holds -1, which is below every distance, so this test stops at signs too.
        if (value != 0 && d >= value)
            continue;
        value = d;
        for (auto it = std::rbegin(kSteps); it != std::rend(kSteps); ++it) {
            const int c = cell.first + it->dc;
            const int r = cell.second + it->dr;
            if (c >= 0 && c < GetColumns() && r >= 0 && r < GetRows())
                pending.push_back({ { c, r }, d + 1 });
        }
    }
}

void CKeyBoardCore::Search(Cell cell, int cost, int direction, std::vector<Cell>& path, bool shortestOnly)
{
    if (cost >= m_bestCost)
        return;
    if (cell == m_pathTarget) {
        m_bestCost = cost;
        m_bestPath = path;
        m_bestPath.push_back(cell);
        return;
    }
    const int value = m_walk[cell.first][cell.second];
    // Signs and unreached cells end here. The shortest-only test lets them through, as -1 and 0
    // are smaller values.
    if (value < 1)
        return;
    // A state reached before at no higher cost has nothing new to offer.
    int& reached = m_reached[cell.first][cell.second][direction];
    if (cost >= reached)
        return;
    reached = cost;
    path.push_back(cell);
    for (const Step& step : kSteps) {
        const int c = cell.first + step.dc;
        const int r = cell.second + step.dr;
        if (c < 0 || c >= GetColumns() || r < 0 || r >= GetRows() || direction == step.opposite)
            continue;
        if (shortestOnly && m_walk[c][r] >= value)
            continue;
        const int stepCost = direction == 0 || direction == step.direction ? kStepCost : kStepCost + kTurnCost;
        Search({ c, r }, cost + stepCost, step.direction, path, shortestOnly);
    }
    // All levels of the recursion share path, so each push needs its pop.
    path.pop_back();
}

void CKeyBoardCore::DrawPath(const std::vector<Core::Vector2>& positions)
{
    if (positions.size() < 2)
        return;
    int turns = 0;
    bool first = true;
    bool previousVertical = false;
    // The path runs from the hovered cell to the selected one; going backwards counts the turns
    // from the selected sign. The size test above keeps size() - 1 from wrapping.
    for (std::size_t k = positions.size() - 1; k >= 1; --k) {
        const Core::Vector2& from = positions[k - 1];
        const Core::Vector2& to = positions[k];
        const bool vertical = from.y != to.y;
        if (!first && vertical != previousVertical) {
            ++turns;
            Core::THolder<Core::CContainer> knot;
            if (turns == 1)
                knot = Anims::CPathKnot1::New();
            else if (turns == 2)
                knot = Anims::CPathKnot2::New();
            else
                knot = Anims::CPathKnot::New();
            knot->SetPosition(to);
            knot->SetDepth(301);
            m_pathContainer->AddChild(knot);
        }
        first = false;
        previousVertical = vertical;
        Core::THolder<Core::CContainer> piece;
        if (turns < 3)
            piece = Anims::CPathPoint::New();
        else
            piece = Anims::CPathPointRed::New();
        if (vertical)
            piece->SetRotation(kHalfTurn);
        piece->SetPosition(Core::Vector2((from.x + to.x) / 2.0f, (from.y + to.y) / 2.0f));
        m_pathContainer->AddChild(piece);
    }
}
