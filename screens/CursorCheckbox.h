#pragma once
// Minimal stand-in of the options' cursor check box, to be completed with the game screens: the check
// box with the dark backing that each cursor choice supplies. Hover and checked-state clips are still
// the plain check box's.

#include "core3/UI/CheckBox.h"

class CCursorCheckbox : public Core::UI::CCheckBox {
public:
    CCursorCheckbox() = default;
    ~CCursorCheckbox() override = default;

    virtual Core::THolder<Core::CComponent> GetDarkBack() = 0;
};
