// A Box Stacking player who reads the board: the kinds of box by column and row (row 0 at the top, -1
// where no box stands), what a move would clear, and the move it would make. Shared by the minigame's
// own tests and the game program's, which read the same board off the screen.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace BoxStackingPlayer {

using Kinds = std::vector<std::vector<int>>;
using Cells = std::vector<std::pair<int, int>>;

inline int Columns(const Kinds& kinds) { return static_cast<int>(kinds.size()); }
inline int Rows(const Kinds& kinds) { return kinds.empty() ? 0 : static_cast<int>(kinds.front().size()); }

inline int Height(const Kinds& kinds, int column)
{
    const std::vector<int>& boxes = kinds[std::size_t(column)];
    return static_cast<int>(std::count_if(boxes.begin(), boxes.end(), [](int k) { return k >= 0; }));
}

// The groups of touching boxes of one kind; the chest never groups.
inline std::vector<Cells> Groups(const Kinds& kinds, int chest)
{
    const int columns = Columns(kinds), rows = Rows(kinds);
    std::vector<std::vector<bool>> seen(std::size_t(columns), std::vector<bool>(std::size_t(rows), false));
    std::vector<Cells> groups;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const int kind = kinds[std::size_t(c)][std::size_t(r)];
            if (kind < 0 || kind == chest || seen[std::size_t(c)][std::size_t(r)])
                continue;
            Cells group, open { { c, r } };
            seen[std::size_t(c)][std::size_t(r)] = true;
            while (!open.empty()) {
                const auto [x, y] = open.back();
                open.pop_back();
                group.emplace_back(x, y);
                const int around[4][2] = { { x - 1, y }, { x + 1, y }, { x, y - 1 }, { x, y + 1 } };
                for (const auto& n : around)
                    if (n[0] >= 0 && n[0] < columns && n[1] >= 0 && n[1] < rows
                        && !seen[std::size_t(n[0])][std::size_t(n[1])] && kinds[std::size_t(n[0])][std::size_t(n[1])] == kind) {
                        seen[std::size_t(n[0])][std::size_t(n[1])] = true;
                        open.emplace_back(n[0], n[1]);
                    }
            }
            groups.push_back(group);
        }
    return groups;
}

// Every box drops to rest on the one below it.
inline void Fall(Kinds& kinds)
{
    for (auto& column : kinds) {
        std::vector<int> boxes;
        for (int k : column)
            if (k >= 0)
                boxes.push_back(k);
        std::fill(column.begin(), column.end(), -1);
        std::copy(boxes.rbegin(), boxes.rend(), column.rbegin());
    }
}

// Lifts the box at (column, row) and all above it onto the column to; the boxes cleared.
inline int Play(Kinds& kinds, int column, int row, int to, int chest)
{
    std::vector<int>& from = kinds[std::size_t(column)];
    std::vector<int>& onto = kinds[std::size_t(to)];
    std::vector<int> load;
    for (int r = row; r >= 0; --r)
        if (from[std::size_t(r)] >= 0) {
            load.push_back(from[std::size_t(r)]);
            from[std::size_t(r)] = -1;
        }
    int top = Rows(kinds) - 1;
    while (top >= 0 && onto[std::size_t(top)] >= 0)
        --top;
    for (int kind : load)
        onto[std::size_t(top--)] = kind;
    int cleared = 0;
    for (bool again = true; again;) {
        again = false;
        for (const Cells& group : Groups(kinds, chest))
            if (group.size() >= 5) {
                for (const auto& [c, r] : group)
                    kinds[std::size_t(c)][std::size_t(r)] = -1;
                cleared += static_cast<int>(group.size());
                again = true;
            }
        Fall(kinds);
    }
    return cleared;
}

struct Move {
    int column = -1, row = -1, to = -1;
};

// The moves of a box of the well onto another column whose top lies below the crane's row (a column
// filled up to it takes nothing), each with the well after it, the boxes it clears and its score: what
// clears most first, then what leaves the largest groups and the lowest stacks. With onlyColumn and
// onlyRow, only the moves of a box of that column at that row or above it.
template <class Visit>
void EachMove(const Kinds& kinds, int chest, int onlyColumn, int onlyRow, Visit visit)
{
    const int columns = Columns(kinds), rows = Rows(kinds);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            if (kinds[std::size_t(c)][std::size_t(r)] < 0 || (onlyColumn >= 0 && (c != onlyColumn || r > onlyRow)))
                continue;
            int load = 0;
            for (int above = r; above >= 0; --above)
                load += kinds[std::size_t(c)][std::size_t(above)] >= 0 ? 1 : 0;
            for (int to = 0; to < columns; ++to) {
                if (to == c || Height(kinds, to) > 7)
                    continue;
                Kinds after = kinds;
                const int cleared = Play(after, c, r, to, chest);
                int tallest = 0;
                for (int column = 0; column < columns; ++column)
                    tallest = std::max(tallest, Height(after, column));
                double score = 1000.0 * cleared - 3.0 * tallest;
                for (const Cells& group : Groups(after, chest))
                    score += static_cast<double>(group.size() * group.size());
                visit(Move { c, r, to }, load, cleared, tallest, score);
            }
        }
}

// The move that clears most; else the one that leaves the largest groups and the lowest stacks, of
// those that leave every stack under the crane's row once the next row comes in (a move that clears
// nothing brings one). With onlyColumn and onlyRow, a move of a box of that column at that row or
// above it: what buries a box is lifted off whole or, where no column has room for it all, a part at
// a time. No move (column -1) where every move would lose.
inline Move Choose(const Kinds& kinds, int chest, int onlyColumn = -1, int onlyRow = -1)
{
    Move best;
    double bestScore = -1e9;
    EachMove(kinds, chest, onlyColumn, onlyRow, [&](Move move, int load, int cleared, int tallest, double score) {
        const int onto = Height(kinds, move.to);
        if (onto + load > 9 || (cleared == 0 && tallest > 7) || score <= bestScore)
            return;
        bestScore = score;
        best = move;
    });
    return best;
}

// At a dead end, where every move seems to lose: the least bad one (it clears most, else it leaves the
// lowest stacks); mostly the level is lost by it, now and then what it clears makes room. No move
// (column -1) where no column takes a load.
inline Move LeastBad(const Kinds& kinds, int chest)
{
    Move best;
    double bestScore = -1e9;
    EachMove(kinds, chest, -1, -1, [&](Move move, int, int, int, double score) {
        if (score > bestScore) {
            bestScore = score;
            best = move;
        }
    });
    return best;
}

} // namespace BoxStackingPlayer
