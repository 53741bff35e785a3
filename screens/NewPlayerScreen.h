#pragma once
// The dialog in which a new player is named and picks a mouse cursor. It is opened over the change
// player screen, the main menu or the park map's story code. OK creates the profile, makes it the
// current player and closes; Cancel (offered only while a named player exists) closes without a
// change. While the dialog is open the chosen cursor is shown at once; the player who was current gets
// their own cursor back when the dialog closes.
//
// The dialog result for the opener: DialogResult::Ok when a profile was created (it is then the
// current profile of the profile manager), DialogResult::No when the player cancelled.

#include "anims/menus/EditPlayerScreen.h"
#include "core3/Delegate.h"
#include "core3/MathTypes.h"
#include "sfgfx/Mouse.h"

#include <string>

class CMessageScreen;
struct PlayerProfile;

class CNewPlayerScreen : public Anims::CEditPlayerScreen {
public:
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;

    // Opens the dialog over the given screen, sharing its scene; the opener keeps the holder and
    // subscribes to the closed event. Empty when the screen could not be made.
    static Core::THolder<CNewPlayerScreen> Create(Core::THolder<Core::UI::CScreenBase> over);

    CNewPlayerScreen();
    ~CNewPlayerScreen() override;

    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    void OnChildScreenClosed(ControlHolder closed) override;
    void Remove(bool force) override;

    // Click of "OkButton" (also the Return key): creates the profile from the trimmed name, or reports
    // a name that is taken, empty or not storable and stays open.
    virtual void OnOk(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    // Click of "CancelButton": nothing while no named player exists.
    virtual void OnCancel(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    // Text-changed event of "PlayerName".
    virtual void OnNameChanged(ControlHolder sender);
    // Checked-changed event of "CustomCursor" and selection-changed event of "Cursors".
    void OnCursorOptionChanged(ControlHolder sender);

    // The name as OK would take it: the box's text without spaces at either end.
    std::wstring GetTrimmedName();
    Core::THolder<CMessageScreen> GetMessageDialog() const;
    // The cursors chosen while the dialog was open: bit 1, 2 and 4 for the first, second and third.
    int GetTriedCursors() const
    {
        return (m_cursor1Tried ? 1 : 0) | (m_cursor2Tried ? 2 : 0) | (m_cursor3Tried ? 4 : 0);
    }

private:
    void LoadFromProfile(PlayerProfile& profile);
    void HideCancel();
    void UpdateOkButton();
    void ShowProfileExists(const std::wstring& name);
    void CloseWithTransition();
    void ForgetMessageDialog();
    void RestoreCurrentPlayersCursor();

    bool m_cursor1Tried = true;
    bool m_cursor2Tried = false;
    bool m_cursor3Tried = false;
    bool m_savedCustomCursor = true;
    std::string m_savedCursorName;
    // The message that reports a taken name while it is open, and our handler on its closed event.
    Core::THolder<CMessageScreen> m_messageDialog;
    Core::THolder<Core::IDelegate1<void, ControlHolder>> m_messageClosedHandler;

    // The display's aspect answer last applied, one for all instances; starts as a mismatch.
    static inline bool s_aspectMismatch = true;
};
