#pragma once
// One row of a list box: a control that shows an item's text in its label (and, when it has one, a
// second label, such as a shadow) and carries a selected mark. Generated rows supply the labels and
// override the looks: hover clips, and the selected and normal looks. A selected row plays no hover
// clip.

#include "core3/UI/ControlBase.h"

#include <string>

namespace Core::UI {

class CListBoxItem : public CControlBase {
public:
    CListBoxItem();
    ~CListBoxItem() override;

    void OnAttached() override;
    // The control's enter, then the hover-in clip unless selected.
    void OnMouseEnter() override;
    // The control's leave, then the hover-out clip unless selected.
    void OnMouseLeave() override;
    // No hover clips in the plain row.
    void PlayStateClip1() override;
    void PlayStateClip2() override;

    // The selected and the normal look; nothing in the plain row.
    virtual void OnSelected();
    virtual void OnDeselected();
    // The text goes to the label and the second label, each when it is a label.
    virtual void SetText(const std::wstring& text);
    // The label's text; empty when the row has no label.
    virtual std::wstring GetText();
    // Plays the selected or the normal look when the mark changes.
    virtual void SetSelected(bool selected);
    virtual bool IsSelected();
    virtual THolder<CComponent> GetLabel() = 0;
    // None in the plain row.
    virtual THolder<CComponent> GetSecondLabel();

private:
    bool m_selected = false;
};

} // namespace Core::UI
