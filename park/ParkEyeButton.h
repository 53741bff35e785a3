#pragma once
// Minimal stand-in of the park's eye and trophy button, to be completed with the park map: a plain
// button for now (the tool tip is not switched off on release yet).

#include "core3/UI/Button.h"

class CParkEyeButton : public Core::UI::CButton {
public:
    CParkEyeButton() = default;
    ~CParkEyeButton() override = default;
};
