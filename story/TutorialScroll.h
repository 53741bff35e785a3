#pragma once
// The game-side base of the tutorials viewer (Anims::CTutorialsViewer): a control that keeps the
// control's operations; the viewer's scene adds its two side anchors. Nothing in the game creates a
// viewer.

#include "core3/UI/ControlBase.h"

class CTutorialScroll : public Core::UI::CControlBase {
public:
    CTutorialScroll() = default;
    ~CTutorialScroll() override = default;
};
