#pragma once
// The button of one decoration in the park's decoration panel: a plain button whose generated subclass
// builds the look and hands out its parts, in this order: the lock mark, the flip button, the hover
// light, the NEW glow and label, the check mark of the spot's own decoration, and the frame the
// decoration's icon sits in (mirrored, its horizontal scale negative, when the decoration is flipped).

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
