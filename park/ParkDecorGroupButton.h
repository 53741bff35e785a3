#pragma once
// Minimal stand-in of the button of one decoration group in the park's decoration menu, to be completed
// with the park decorations: the flag that its constructor sets (while it is clear the button is to
// ignore the mouse; nothing reads it yet), and the two parts its generated subclass hands out.

#include "core3/UI/Button.h"

class CParkDecorGroupButton : public Core::UI::CButton {
public:
    CParkDecorGroupButton() = default;
    ~CParkDecorGroupButton() override = default;

    virtual Core::THolder<Core::CComponent> GetDecorText() = 0;
    virtual Core::THolder<Core::CComponent> GetIconPlace() = 0;

protected:
    bool m_active = true;
};
