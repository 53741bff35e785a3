#pragma once
// The tutorial pages screen, opened over a screen from the tutorial scroll.
//
// Minimal stand-in, to be completed with the story's tutorials: an empty screen that remembers the page
// asked for and closes at the first click.

#include "core3/UI/ScreenBase.h"

class CTutorialScreen : public Core::UI::CScreenBase {
public:
    // Creates the screen over the parent (the parent's scene), pushes it on the screen stack and runs its
    // Init and OnAttached.
    static Core::THolder<CTutorialScreen> Show(Core::THolder<Core::UI::CScreenBase> parent);

    void ShowPage(int tutorialId) { m_page = tutorialId; }
    int GetPage() const { return m_page; }

    void OnClick(const Core::Vector2& position, sf::Mouse::Button button) override;

private:
    int m_page = -1;
};
