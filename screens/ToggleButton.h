#pragma once
// A button that stays down after a click and comes up again with the next click. While it is down it
// ignores hovering and pressing. The park's toggle buttons are generated classes derived from it, which
// bring the state clips (1 hover in, 2 hover out, 3 press).
//
// Defined in the header: the generated classes that derive from it live in the scene library, which the
// programs link after the screens.

#include "core3/Action.h"
#include "core3/UI/ControlBase.h"

class CToggleButton : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    CToggleButton() = default;
    ~CToggleButton() override = default;

    void OnMouseEnter() override
    {
        SetToolTipHover(true);
        if (m_toggled)
            return;
        PlayStateClip1();
        CControlBase::OnMouseEnter();
        m_hoverShown = true;
    }

    void OnMouseLeave() override
    {
        if (!m_toggled) {
            if (m_hoverShown)
                PlayStateClip2();
            CControlBase::OnMouseLeave();
        }
        SetToolTipHover(false);
    }

    void OnMouseDown(const Core::Vector2& position, sf::Mouse::Button button) override
    {
        if (m_toggled)
            return;
        PlayStateClip3();
        CControlBase::OnMouseDown(position, button);
    }

    // Toggles, then fires the mouse-up event and at once the click event (no click delay).
    void OnMouseUp(const Core::Vector2& position, sf::Mouse::Button button) override
    {
        if (m_toggled) {
            PlayStateClip2();
            m_hoverShown = false;
            m_toggled = false;
        } else {
            m_toggled = true;
        }
        CControlBase::OnMouseUp(position, button);
    }

    // No derived class supplies one: an empty holder.
    virtual Core::THolder<Core::CComponent> GetExtraPart() { return Core::THolder<Core::CComponent>(); }

    bool IsToggled() const { return m_toggled; }

    // Nothing when unchanged; otherwise stores the state and plays its look. Fires no event.
    void SetToggled(bool value)
    {
        if (value == m_toggled)
            return;
        m_toggled = value;
        if (value)
            PlayStateClip1();
        else
            PlayStateClip2();
    }

private:
    bool m_toggled = false;
    // Whether the hover-in look is showing, so that a hover-out is due.
    bool m_hoverShown = true;
};
