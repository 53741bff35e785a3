#pragma once
// A value control: the player picks a number in a range by dragging a thumb along a track or by
// pressing the optional step buttons. The slider creates none of its parts; its generated subclass
// supplies them through the part accessors. The track is not configured: it is measured once, when the
// slider is attached, from the slider's own key-frame animation, which moves the thumb from one end of
// the track (progress 0) to the other (progress 1). A value outside the range is clamped.

#include "core3/UI/ControlBase.h"

namespace Core::UI {

class CSlider : public CControlBase {
public:
    using DragStateEvent = CEvent2<THolder<CControlBase>, bool>;

    CSlider();
    // Leaves the step buttons' click events.
    ~CSlider() override;

    // Takes the parts, listens to the step buttons and measures the track; raises no attached event.
    void OnAttached() override;
    // While dragging: the pointer's place on the track becomes the value; the drag ends in the first
    // update that finds the left button up. No update event, no tool-tip countdown.
    void OnUpdate(const float& dt) override;
    // Any button starts a drag; the slider raises no mouse-down event.
    void OnMouseDown(const Vector2& position, sf::Mouse::Button button) override;
    // The control's enabling, then the same for the thumb and the step buttons.
    void SetEnabled(bool enabled) override;

    // A value other than the current one is clamped to the range, stored and raised before the thumb
    // moves; the current value is ignored before clamping, so an out-of-range value is raised again.
    virtual void SetValue(float value);
    // -1 until a value is first set.
    virtual float GetValue();
    // Ignored unless minimum < maximum; the value is not clamped again and nothing is raised.
    virtual void SetRange(float minimum, float maximum);
    // maximum - minimum
    virtual float GetRange();
    // One step in percent of the range (10 at the start).
    virtual void SetStep(float percent);
    virtual float GetStep();
    virtual bool IsDragging();
    // The parts; empty in the plain slider. The thumb is needed to measure the track.
    virtual THolder<CControlBase> GetThumb();
    virtual THolder<CContainer> GetFill();
    virtual THolder<CControlBase> GetStepUpButton();
    virtual THolder<CControlBase> GetStepDownButton();
    // Places the thumb at the value's coordinate and moves the fill's animation to the value.
    virtual void UpdateThumb();
    // Click handlers of the step buttons: one step up or down.
    virtual void StepUp(THolder<CControlBase> sender, const Vector2& position, sf::Mouse::Button button);
    virtual void StepDown(THolder<CControlBase> sender, const Vector2& position, sf::Mouse::Button button);
    virtual void OnValueChanged();
    virtual void OnDragStateChanged(bool dragging);

    ControlEvent& GetValueChangedEvent() { return m_valueChanged; }
    DragStateEvent& GetDragStateEvent() { return m_dragState; }

    bool IsVertical() const { return m_vertical; }
    float GetTrackStart() const { return m_trackStart; }
    float GetTrackEnd() const { return m_trackEnd; }

    // Whether a mouse button is held down at this moment (the system's real-time state, swapped buttons
    // honoured). The query can be replaced, so that a host without a device window (tests) reports the
    // buttons itself; null restores the system's query.
    using MouseButtonQuery = bool (*)(sf::Mouse::Button button);
    static void SetMouseButtonQuery(MouseButtonQuery query);
    static bool IsMouseButtonDown(sf::Mouse::Button button);

private:
    void SubscribeStepButtons();
    void UnsubscribeStepButtons();
    // The slider's own SetRange, for the constructor.
    void StoreRange(float minimum, float maximum);

    ControlEvent m_valueChanged;
    DragStateEvent m_dragState;
    THolder<CContainer> m_fill;
    THolder<CControlBase> m_thumb;
    THolder<CControlBase> m_stepUp;
    THolder<CControlBase> m_stepDown;
    bool m_dragging = false;
    bool m_vertical = false;
    float m_trackStart = 0.0f;
    float m_trackEnd = 0.0f;
    float m_thumbCoordinate = 0.0f;
    float m_value = -1.0f;
    float m_minimum = 0.0f;
    float m_maximum = 100.0f;
    float m_range = 100.0f;
    float m_step = 10.0f;
};

} // namespace Core::UI
