#pragma once
// The tool tips over the puzzle-token and gold counters of the park's and the hidden-object scene's
// interface panels: resting the pointer on a counter's place shows what the number counts.

#include "core3/RefCount.h"

namespace Anims {
class CControlPlace;
}

namespace Core {
class IContainerR;
}

// Gives the puzzle-token place the tip "UI.HOPuzzleCounterTip" and the gold place "UI.MoneyCounterTip",
// both made by tipFactory (the tip's look); a missing place is skipped. Without a factory the tips take
// the puzzle-token tip's look.
void SetCounterToolTips(const Core::THolder<Anims::CControlPlace>& puzzlePlace,
    const Core::THolder<Anims::CControlPlace>& goldPlace, Core::THolder<Core::IContainerR> tipFactory = {});
