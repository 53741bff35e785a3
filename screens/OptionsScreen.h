#pragma once
// The options dialog: volumes, full screen, keep aspect, custom cursor and its choice, tutorials, hint
// pop-up, dialogue advance, netbook mode and (once unlocked) mirror mode. Every change is written into
// the current profile and applied at once; there is no cancel. OK or a click outside only closes it
// (result 0). The dialog never writes the save file itself: the profile reaches it at the profile
// manager's next save.
//
// One template over the two generated layouts: Anims::COptionsScreen (the main menu's dialog) and
// Anims::CIngameOptionsScreen (the base of the in-game menu). Both are instantiated in OptionsScreen.cpp.

#include "anims/menus/IngameOptionsScreen.h"
#include "anims/menus/OptionsScreen.h"
#include "sfgfx/Mouse.h"

template <class TLayout> class COptionsScreen : public TLayout {
public:
    COptionsScreen();
    ~COptionsScreen() override;

    // Centred, controls bound and loaded from the profile, first update run.
    void OnAttached() override;
    // Follows a window mode switched elsewhere, the display's aspect and the aspect tool tip.
    void OnUpdate(const float& dt) override;

    // Closes the dialog (result 0, rubber transition back to the parent, dialog removed).
    virtual void OnButtonClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);
    // A click outside the window counts as a click on OK.
    virtual void OnClickOutside(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);
    // Wires the controls and loads their state from the profile.
    virtual void BindControls();

    void OnCheckBoxChanged(Core::THolder<Core::UI::CControlBase> control);
    void OnSliderChanged(Core::THolder<Core::UI::CControlBase> control);

private:
    void SyncFullscreen();
    void ShowAspectSetting(bool fullscreen);
    void SetAspectToolTip(bool fullscreen);
    void SetCursorCheckMarksVisible(bool visible);
    void CountCursorsTried();

    bool m_lastFullscreen = false;
    // The aspect state remembered for this layout, shared by all its dialogs.
    static bool s_aspectMismatch;
};

extern template class COptionsScreen<Anims::COptionsScreen>;
extern template class COptionsScreen<Anims::CIngameOptionsScreen>;

using CMainOptionsScreen = COptionsScreen<Anims::COptionsScreen>;
