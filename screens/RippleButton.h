#pragma once
// Minimal stand-in of the main menu's ripple button, to be completed with the game screens: only the
// two parts that the generated ripple buttons hand over. No ripple, no hover fades yet.

#include "core3/UI/Button.h"

class CRippleButton : public Core::UI::CButton {
public:
    CRippleButton() = default;
    ~CRippleButton() override = default;

    // The caption drawn through the ripple, and the fill sprite behind it.
    virtual Core::THolder<Core::CComponent> GetText() { return {}; }
    virtual Core::THolder<Core::CComponent> GetBack() { return {}; }
};
