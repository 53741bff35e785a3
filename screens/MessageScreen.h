#pragma once
// A message window with one button, which closes it with an elastic transition back to the screen it
// was opened over (result 2). Whoever opens it sets the text into the scene's Text label.

#include "anims/menus/MessageScreen.h"
#include "sfgfx/Mouse.h"

class CMessageScreen : public Anims::CMessageScreen {
public:
    CMessageScreen();
    ~CMessageScreen() override;

    // Centred, 10000 above its parent screen, button wired and captioned with "BtnOk".
    void OnAttached() override;
    void OnUpdate(const float& dt) override;

    virtual void OnOkClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);
};
