#pragma once
// The message over the park map after the outro has been played: a fixed text that closes at once on
// any click, inside or outside it. The park screen opens it (CParkScreen::ShowAfterOutroPopup) when the
// story strategy finds the outro's mark in the profile.

#include "anims/extras/intro_outro/AfterOutroPopup.h"

class CAfterOutroPopupWindow : public Anims::CAfterOutroPopup {
public:
    CAfterOutroPopupWindow() = default;
    ~CAfterOutroPopupWindow() override = default;

    void OnAttached() override;
    void OnClick(const Core::Vector2& position, sf::Mouse::Button button) override;
    void OnClickOutside(const Core::Vector2& position, sf::Mouse::Button button) override;
    void OnClosed() override;

private:
    void Close();
    bool m_closing = false;
};
