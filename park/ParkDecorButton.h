#pragma once
// Minimal stand-in of the button of one decoration in the park's decoration menu, to be completed with
// the park decorations: a plain button whose generated subclass hands out its parts, in this order.

#include "core3/UI/Button.h"

class CParkDecorButton : public Core::UI::CButton {
public:
    CParkDecorButton() = default;
    ~CParkDecorButton() override = default;

    virtual Core::THolder<Core::CComponent> GetLock() = 0;
    virtual Core::THolder<Core::CComponent> GetFlipButton() = 0;
    virtual Core::THolder<Core::CComponent> GetLighter() = 0;
    virtual Core::THolder<Core::CComponent> GetNewGlow() = 0;
    virtual Core::THolder<Core::CComponent> GetNewLabel() = 0;
    virtual Core::THolder<Core::CComponent> GetCheck() = 0;
    virtual Core::THolder<Core::CComponent> GetFrame() = 0;
};
