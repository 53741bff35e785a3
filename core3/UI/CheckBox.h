#pragma once
// A button with a checked state that toggles on every click, shows or hides a check-mark part and
// raises a checked-changed event. A new check box is checked. Generated check boxes supply the check
// mark and their looks; the plain check box's state clips do nothing.

#include "core3/UI/Button.h"

#include <string>

namespace Core::UI {

class CCheckBox : public CButton {
public:
    CCheckBox();
    ~CCheckBox() override;

    // The button's attach, then the enabled or disabled look once.
    void OnAttached() override;
    // Toggles at once (mouse up); the click event follows through the button's delay.
    void OnClick(const Vector2& position, sf::Mouse::Button button) override;
    // The control's enabling (no animator rewind, no leave-on-disable), then the normal look when
    // enabling or the disabled look for the current state.
    void SetEnabled(bool enabled) override;
    void PlayStateClip1() override;
    void PlayStateClip2() override;
    void PlayStateClip3() override;
    void PlayStateClip4() override;
    void PlayStateClip5() override;

    // Shows the check mark for the state, then raises checked-changed.
    virtual void OnCheckedChanged();
    // The check-mark part; none in the plain check box.
    virtual THolder<CComponent> GetCheckMark();
    virtual void OnDisabledChecked();
    virtual void OnDisabledUnchecked();

    // Changes the state and raises checked-changed only when the value differs.
    void SetChecked(bool checked);
    bool IsChecked() const { return m_checked; }
    ControlEvent& GetCheckedChangedEvent() { return m_checkedChanged; }
    const std::string& GetSoundName() const { return m_soundName; }

private:
    bool m_checked = true;
    ControlEvent m_checkedChanged;
    std::string m_soundName = "checkbox";
};

} // namespace Core::UI
