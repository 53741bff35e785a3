#pragma once
// The button of one decoration group in the park's decoration panel. A group that the clicked spot does
// not take is made non-interactive: it still reports the pointer entering and leaving it (the panel
// shows its hint then), but it plays no button clips and can be neither pressed nor clicked. The
// generated subclass builds the look and hands out the label and the place of the group's icon.

#include "core3/UI/Button.h"

class CParkDecorGroupButton : public Core::UI::CButton {
public:
    CParkDecorGroupButton() = default;
    ~CParkDecorGroupButton() override = default;

    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseDown(const Core::Vector2& position, sf::Mouse::Button button) override;
    void OnMouseUp(const Core::Vector2& position, sf::Mouse::Button button) override;

    virtual Core::THolder<Core::CComponent> GetDecorText() = 0;
    virtual Core::THolder<Core::CComponent> GetIconPlace() = 0;

    void SetInteractive(bool interactive) { m_interactive = interactive; }
    bool GetInteractive() const { return m_interactive; }

private:
    bool m_interactive = true;
};
