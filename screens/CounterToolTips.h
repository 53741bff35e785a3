#pragma once
// The tool tips over the puzzle-token and gold counters of the park's and the hidden-object scene's
// interface panels: resting the pointer on a counter's place shows what the number counts, in the
// puzzle-token tip's look.

#include "core3/RefCount.h"

namespace Anims {
class CControlPlace;
}

// Gives the puzzle-token place the tip "UI.HOPuzzleCounterTip" and the gold place "UI.MoneyCounterTip";
// a missing place is skipped.
void SetCounterToolTips(const Core::THolder<Anims::CControlPlace>& puzzlePlace,
    const Core::THolder<Anims::CControlPlace>& goldPlace);
