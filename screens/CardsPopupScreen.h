#pragma once
// The information pop-up that the minigame host opens over itself: the generated card pop-up, centred
// above everything, which any click on it closes.

#include "anims/minigames/common/CardPopup.h"
#include "sfgfx/Mouse.h"

class CCardsPopupScreen : public Anims::CCardPopup {
public:
    CCardsPopupScreen();
    ~CCardsPopupScreen() override;

    // Centred at depth 10000, scaled for the display's aspect before the first frame.
    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    // A press on the pop-up queues the rubber transition back to the screen it was opened over, which
    // removes it; the press goes no further.
    void OnMouseDown(const Core::Vector2& position, sf::Mouse::Button button) override;

private:
    // The aspect state shared by every cards pop-up.
    static bool s_aspectMismatch;
};
