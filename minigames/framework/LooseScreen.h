#pragma once
// The dialog that the minigame screen opens over itself when a level is lost: a text and two answers,
// retry (result 2) and exit (result 3). It only records the answer and closes; the minigame screen
// reads the answer when the dialog closes.

#include "anims/menus/LooseScreen.h"
#include "sfgfx/Mouse.h"

class CLooseScreen : public Anims::CLooseScreen {
public:
    CLooseScreen();
    ~CLooseScreen() override;

    // Centred, 15000 above the screen it was opened over, answers wired and captioned.
    void OnAttached() override;
    void OnYes(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnNo(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);
};
