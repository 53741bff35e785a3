#pragma once
// The pop-up after the soundtracks were saved: its message, an OK button that springs it out and a
// view-files button that opens the soundtrack folder in the desktop's file manager. When a copy failed
// the message says how many files were not saved instead.

#include "anims/extras/bonus/DownloadPopUp.h"

class CMusicPopup : public Anims::CDownloadPopUp {
public:
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;

    // Opens the pop-up over parent, in the parent's scene.
    static Core::THolder<CMusicPopup> Show(Core::THolder<Core::UI::CScreenBase> parent);

    void OnAttached() override;
    void OnUpdate(const float& dt) override;

    void OnOkClicked(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnViewFilesClicked(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    // The message of a save that left failed of the total files unsaved.
    void ShowCopyFailure(int failed, int total);
};
