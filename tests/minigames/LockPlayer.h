// A Lock player who reads the board from the core: the kinds of chip by column and row (the lock's row
// at the bottom), the swaps of two neighbouring chips that make a line, and which of them opens a pin.
// Shared by the minigame's own tests and the tour.
#pragma once

#include "minigames/lock/LockCore.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace LockPlayer {

using Core::THolder;
using Kinds = std::vector<std::vector<int>>;
using Cell = CLockCore::Cell;

inline Kinds Look(const THolder<CLockCore>& lock)
{
    Kinds kinds(CLockCore::kColumns, std::vector<int>(CLockCore::kRows));
    for (int c = 0; c < CLockCore::kColumns; ++c)
        for (int r = 0; r < CLockCore::kRows; ++r)
            kinds[c][r] = lock->GetKind(c, r);
    return kinds;
}

// The longest run of equal chip kinds through the cell, along its row or its column.
inline int RunThrough(const Kinds& kinds, int c, int r)
{
    const int k = kinds[c][r];
    if (k < 0 || k > 3)
        return 0;
    const auto run = [&](int dc, int dr) {
        int n = 1;
        for (int s : { -1, 1 })
            for (int x = c + s * dc, y = r + s * dr; x >= 0 && x < CLockCore::kColumns && y >= 0 && y < CLockCore::kRows
                 && kinds[x][y] == k;
                 x += s * dc, y += s * dr)
                ++n;
        return n;
    };
    return std::max(run(1, 0), run(0, 1));
}

struct Swap {
    Cell a, b;
    int largest; // the most cells of one kind in the lines the swap makes
    bool opensPin;
};

// The largest number of cells of one kind standing in lines of three or more (pins included).
inline int LargestMatch(const Kinds& kinds)
{
    std::set<std::pair<int, int>> cells;
    for (int c = 0; c < CLockCore::kColumns; ++c)
        for (int r = 0; r < CLockCore::kRows; ++r)
            if (RunThrough(kinds, c, r) >= 3)
                cells.emplace(c, r);
    int counts[4] = {};
    for (const auto& [c, r] : cells)
        ++counts[kinds[c][r]];
    return *std::max_element(std::begin(counts), std::end(counts));
}

// Every swap of two neighbouring chips that makes a line, as a player finds them on the board.
inline std::vector<Swap> Swaps(const Kinds& kinds)
{
    std::vector<Swap> found;
    for (int c = 0; c < CLockCore::kColumns; ++c) {
        for (int r = 0; r < CLockCore::kRows - 1; ++r) {
            for (const Cell& b : { Cell(c + 1, r), Cell(c, r + 1) }) {
                if (b.first >= CLockCore::kColumns || b.second >= CLockCore::kRows - 1)
                    continue;
                Kinds after = kinds;
                std::swap(after[c][r], after[b.first][b.second]);
                if (std::max(RunThrough(after, c, r), RunThrough(after, b.first, b.second)) < 3)
                    continue;
                bool opensPin = false;
                for (int x = 0; x < CLockCore::kColumns; ++x)
                    opensPin = opensPin || RunThrough(after, x, CLockCore::kRows - 1) >= 3;
                found.push_back({ { c, r }, b, LargestMatch(after), opensPin });
            }
        }
    }
    return found;
}

inline int Bonus(const Swap& swap) { return swap.largest >= 5 ? 2 : swap.largest == 4 ? 1 : 0; }

// The swap a player makes: one that opens a pin, else one in the pin's column, the lowest first (new
// chips then fall in there); the first swap where none is better. Null where the board offers none.
inline const Swap* Choose(const std::vector<Swap>& swaps, int pinColumn = 3)
{
    const Swap* pick = swaps.empty() ? nullptr : &swaps.front();
    int best = -1;
    for (const Swap& swap : swaps) {
        const int score = swap.opensPin ? 1000 : (swap.a.first == pinColumn || swap.b.first == pinColumn ? 10 : 0) + swap.a.second;
        if (score > best) {
            best = score;
            pick = &swap;
        }
    }
    return pick;
}

} // namespace LockPlayer
