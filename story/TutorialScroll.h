#pragma once
// Minimal stand-in of the scrolling tutorial viewer, to be completed with the story: a plain control
// for now; it does not scroll yet.

#include "core3/UI/ControlBase.h"

class CTutorialScroll : public Core::UI::CControlBase {
public:
    CTutorialScroll() = default;
    ~CTutorialScroll() override = default;
};
