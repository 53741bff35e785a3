// A Two Match player who reads the board from the core: two touching chips that show the two wanted
// kinds. Shared by the minigame's own tests and the tour.
#pragma once

#include "minigames/two_match/TwoMatchCore.h"
#include "minigames/two_match/TwoMatchSlot.h"

#include <utility>

namespace TwoMatchPlayer {

using Core::THolder;
using Pair = std::pair<THolder<CTwoMatchSlot>, THolder<CTwoMatchSlot>>;

// Two touching cards showing the target kinds, as the player sees them; horizontal pairs first when
// asked, from the bottom line up.
inline Pair FindPair(const THolder<CTwoMatchCore>& board, bool horizontalOnly = false)
{
    const int t0 = board->GetTarget(0)->GetKind(), t1 = board->GetTarget(1)->GetKind();
    const auto fits = [&](const THolder<CTwoMatchSlot>& a, const THolder<CTwoMatchSlot>& b) {
        return a && b && ((a->GetKind() == t0 && b->GetKind() == t1) || (a->GetKind() == t1 && b->GetKind() == t0));
    };
    for (int line = CTwoMatchCore::kLines - 1; line >= 0; --line)
        for (int column = 0; column < CTwoMatchCore::kColumns; ++column) {
            const THolder<CTwoMatchSlot> slot = board->GetSlot(column, line);
            if (fits(slot, board->GetSlot(column + 1, line)))
                return { slot, board->GetSlot(column + 1, line) };
            if (!horizontalOnly && fits(slot, board->GetSlot(column, line + 1)))
                return { slot, board->GetSlot(column, line + 1) };
        }
    return {};
}

} // namespace TwoMatchPlayer
