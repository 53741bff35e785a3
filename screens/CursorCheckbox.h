#pragma once
// The check box of the cursor choice in the options: a checked box keeps its hover look, so the chosen
// cursor stays highlighted. The generated cursor check boxes derive from it and supply their clips,
// their check mark and their dark backing.
//
// Defined in the header: the generated classes that derive from it live in the scene library, which the
// programs link after the screens.

#include "core3/UI/CheckBox.h"

class CCursorCheckbox : public Core::UI::CCheckBox {
public:
    CCursorCheckbox() = default;
    ~CCursorCheckbox() override = default;

    // The check box's hover handling, only while unchecked.
    void OnMouseEnter() override
    {
        if (!IsChecked())
            CCheckBox::OnMouseEnter();
    }

    void OnMouseLeave() override
    {
        if (!IsChecked())
            CCheckBox::OnMouseLeave();
    }

    // The check mark and the event, then the hover-in look when checked, the hover-out look otherwise.
    void OnCheckedChanged() override
    {
        CCheckBox::OnCheckedChanged();
        if (IsChecked())
            CCheckBox::OnMouseEnter();
        else
            CCheckBox::OnMouseLeave();
    }

    virtual Core::THolder<Core::CComponent> GetDarkBack() = 0;
};
