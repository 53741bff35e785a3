#pragma once
// Minimal stand-in of the arcade zone window, to be completed with the arcade zone: the generated dialog
// and the coin-dropped mark that the park screen reads once the window has closed. Nothing drops a coin
// yet.

#include "anims/park/ArcadeZoneCashWindow.h"

class CArcadeZoneWindow : public Anims::CArcadeZoneCashWindow {
public:
    CArcadeZoneWindow() = default;
    ~CArcadeZoneWindow() override = default;

    // True once a token was spent and the window closed because of it.
    bool IsCoinDropped() const { return m_coinDropped; }

protected:
    bool m_coinDropped = false;
};
