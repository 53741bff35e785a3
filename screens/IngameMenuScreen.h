#pragma once
// The menu of a hidden-object scene: the options on the in-game layout, plus Exit (asks whether to leave
// the scene, the question belonging to the scene's screen) and Bonus goals. OK or a click outside returns
// to the scene.

#include "screens/OptionsScreen.h"

class CIngameMenuScreen : public COptionsScreen<Anims::CIngameOptionsScreen> {
public:
    CIngameMenuScreen();
    ~CIngameMenuScreen() override;

    void OnAttached() override;
    void OnButtonClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button) override;
    void OnClickOutside(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button) override;
    void BindControls() override;

    // Set by Exit; the scene's screen then waits for the confirmation instead of the menu.
    bool IsExitRequested() const { return m_exitRequested; }

private:
    bool m_exitRequested = false;
};
