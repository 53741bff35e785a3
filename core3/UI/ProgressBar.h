#pragma once
// A value control that shows a number in a range by moving its fill part's key-frame animation to the
// matching point: whatever the editor animated from progress 0 to 1 (a growing bar, a sliding mask)
// shows the fraction. The generated subclass supplies the fill. A value outside the range is refused.

#include "core3/UI/ControlBase.h"

namespace Core::UI {

class CProgressBar : public CControlBase {
public:
    CProgressBar();
    ~CProgressBar() override;

    // Takes the fill and shows the current value; raises no attached event.
    void OnAttached() override;

    // Nothing for the current value or a value outside the range; otherwise stores it, raises the
    // value-changed event and moves the fill.
    virtual void SetValue(float value);
    // -1 until a value is first set.
    virtual float GetValue();
    // Ignored unless minimum < maximum; the value is not checked again and nothing is raised.
    virtual void SetRange(float minimum, float maximum);
    // maximum - minimum
    virtual float GetRange();
    // The fill part; empty in the plain bar, which then only keeps its value.
    virtual THolder<CContainer> GetFill();
    // Takes the fill part now, as attaching does, for a bar that is shown outside a screen's controls.
    void TakeFill() { m_fill = GetFill(); }
    // Sets the fill's animation to the value's fraction of the range.
    virtual void UpdateFill();
    virtual void OnValueChanged();

    ControlEvent& GetValueChangedEvent() { return m_valueChanged; }
    float GetMinimum() const { return m_minimum; }
    float GetMaximum() const { return m_maximum; }

private:
    // The bar's own SetRange, for the constructor.
    void StoreRange(float minimum, float maximum);

    ControlEvent m_valueChanged;
    THolder<CContainer> m_fill;
    float m_value = -1.0f;
    float m_minimum = 0.0f;
    float m_maximum = 100.0f;
    float m_range = 100.0f;
};

} // namespace Core::UI
