#pragma once
// The pop-up in which the player chooses the crest that hangs on the castle: five crest buttons, crest n
// (1 to 5) belonging to achievement title n - 1. A crest whose title the player lacks is dimmed, carries a
// padlock, cannot be chosen and shows what is missing while hovered; an available crest lights up under
// the pointer and, clicked, is reported to the chosen event before the window closes. A click outside
// closes it without a choice.

#include "anims/park/CastleCrestPanel.h"
#include "core3/Event.h"

#include <vector>

class CCastleCrestsPopupWindow : public Anims::CCastleCrestPanel {
public:
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;

    static Core::THolder<CCastleCrestsPopupWindow> Create();
    CCastleCrestsPopupWindow();
    ~CCastleCrestsPopupWindow() override;

    Core::CEvent1<int>& GetChosenEvent() { return m_chosen; }
    const std::vector<Core::THolder<Core::CContainer>>& GetCrestButtons() const { return m_buttons; }
    Core::THolder<Core::CContainer> GetGlow() const { return m_glow; }
    Core::THolder<Core::CContainer> GetLockedPopup() const { return m_lockedPopup; }

    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    void OnClickOutside(const Core::Vector2& position, sf::Mouse::Button button) override;
    void OnShown() override {}

    void OnCrestMouseEnter(ControlHolder button);
    void OnCrestMouseLeave(ControlHolder button);
    void OnCrestClick(ControlHolder button, const Core::Vector2& position, sf::Mouse::Button mouseButton);
    void Close();

private:
    int IndexOf(const ControlHolder& button) const;

    Core::THolder<Core::CContainer> m_glow;
    std::vector<Core::THolder<Core::CContainer>> m_buttons;
    Core::THolder<Core::CContainer> m_lockedPopup;
    Core::THolder<Core::CContainer> m_lockedButton;
    Core::THolder<Core::CContainer> m_hovered;
    Core::CEvent1<int> m_chosen;
    bool m_closing = false;
};
