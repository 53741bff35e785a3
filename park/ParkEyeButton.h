#pragma once
// The park interface's eye and trophy buttons: on release the button first takes its tool tip away, then
// does what every button does.

#include "core3/UI/Button.h"

class CParkEyeButton : public Core::UI::CButton {
public:
    CParkEyeButton() = default;
    ~CParkEyeButton() override = default;

    void OnMouseUp(const Core::Vector2& position, sf::Mouse::Button button) override
    {
        SetToolTipHover(false);
        Core::UI::CButton::OnMouseUp(position, button);
    }
};
