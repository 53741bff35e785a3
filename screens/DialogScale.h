#pragma once
// Dialogs follow the display's aspect: on the design aspect (1680 x 1050) they are drawn slightly
// larger. Each dialog class keeps one remembered state, shared by all its instances for the whole run,
// and rescales only when the display's state differs from it.

namespace Core {
class CTransformParent;
}

// Sets dialog's scale to 1.0 on an aspect mismatch or 1.04 otherwise when the device's state differs
// from remembered, which then takes the new state.
void FollowDisplayAspect(Core::CTransformParent& dialog, bool& remembered);
