#pragma once
// The dialog in which the player picks the active profile, deletes one or goes on to create a new one.
// The main menu opens it over itself. The list shows every named profile, oldest first; OK makes the
// selected one the current player and closes. With no named player yet the new-player dialog opens at
// once.

#include "anims/menus/ChangePlayerScreen.h"
#include "core3/Delegate.h"
#include "core3/MathTypes.h"
#include "sfgfx/Mouse.h"

#include <string>

class CConfirmScreen;
class CNewPlayerScreen;

class CChangePlayerScreen : public Anims::CChangePlayerScreen {
public:
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;
    using ClickHandler = Core::IDelegate3<void, ControlHolder, const Core::Vector2&, sf::Mouse::Button>;

    CChangePlayerScreen();
    ~CChangePlayerScreen() override;

    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    // Enabling is let through only for the front screen, or once after a player was created.
    void SetEnabled(bool enabled) override;
    void OnChildScreenClosed(ControlHolder closed) override;
    void Remove(bool force) override;

    // Click of "OkButton": the selected name becomes the current player; the dialog closes.
    virtual void OnOk(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    // Click of "NewButton": opens the new-player dialog over this one.
    virtual void OnNewPlayer(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    // Click of "DeleteButton": asks before the selected profile is deleted.
    virtual void OnDelete(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    // The confirmation's yes: deletes the selected profile and takes its row out of the list.
    virtual void OnDeleteConfirmed(
        ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);

    Core::THolder<CNewPlayerScreen> GetNewPlayerScreen() const;
    Core::THolder<CConfirmScreen> GetConfirmDialog() const;

private:
    void RefreshList(const std::wstring& selectName);
    void RepositionNewButton();
    void UpdateDeleteButton();
    void OpenNewPlayerScreen();
    void ForgetNewPlayerScreen();
    void ForgetConfirmDialog();

    Core::Vector2 m_newButtonHome;
    // The delete confirmation while it is open, and our handlers on it.
    Core::THolder<CConfirmScreen> m_confirmDialog;
    Core::THolder<Core::IDelegate1<void, ControlHolder>> m_confirmClosedHandler;
    Core::THolder<ClickHandler> m_confirmYesHandler;
    Core::THolder<CNewPlayerScreen> m_newPlayerScreen;
    // Our handler on the new-player dialog's closed event, taken off again when this screen goes first.
    Core::THolder<Core::IDelegate1<void, ControlHolder>> m_closedHandler;
    bool m_enableOnce = false;

    // The display's aspect answer last applied, one for all instances; starts as a mismatch.
    static inline bool s_aspectMismatch = true;
};
