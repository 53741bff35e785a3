#pragma once
// The yes/no question dialog and the exit question built on it. The caller sets the question into the
// Text label, listens to the closed event and reads the result there: 2 yes, 3 no, 0 unanswered.

#include "anims/menus/ConfirmScreen.h"
#include "sfgfx/Mouse.h"

class CConfirmScreen : public Anims::CConfirmScreen {
public:
    static Core::THolder<CConfirmScreen> Create();

    CConfirmScreen();
    ~CConfirmScreen() override;

    // Centred, 15000 above the screen it was opened over, buttons wired and captioned, no check box.
    void OnAttached() override;
    void OnUpdate(const float& dt) override;

    virtual void OnYes(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);
    virtual void OnNo(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);

    // Shows or hides the "don't ask again" check box and moves the text and buttons to fit.
    void ShowDontShowOption(bool show);

protected:
    // Stores the answer and queues the rubber transition back to the parent screen, removing this one.
    void Answer(Core::UI::DialogResult result);
    // The aspect state shared by every confirmation dialog.
    static bool s_aspectMismatch;
};

// The question whether to exit the game. Its check box switches the exit question off; yes closes every
// screen (the program ends), no removes the dialog (the game resumes).
class CConfirmExitScreen : public CConfirmScreen {
public:
    static Core::THolder<CConfirmExitScreen> Create();

    void OnAttached() override;
    // Aspect scaling, then steps the animators of its buttons and check box, since nothing else is
    // updated while it is the application's modal screen.
    void OnUpdate(const float& dt) override;
    void OnYes(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button) override;
    void OnNo(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button) override;

    void OnDontShowChanged(Core::THolder<Core::UI::CControlBase> sender);
};
