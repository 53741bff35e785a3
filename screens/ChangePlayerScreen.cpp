/*
 * Runs the player list dialog and the child dialogs it opens, one to create a player and one to
 * confirm a deletion. Button clicks arrive through delegates bound in OnAttached. A child reports
 * back through its closed event to OnChildScreenClosed, which enables this screen again and brings
 * the buttons, and after a new player the list, up to date. The handlers hung on a child are kept
 * beside its holder, so that they can be taken off before the child is replaced or this screen
 * goes.
 */
#include "screens/ChangePlayerScreen.h"

#include "anims/menus/ButtonBase1.h"
#include "anims/menus/DeleteButton.h"
#include "anims/menus/ListBox.h"
#include "anims/menus/NewPlayerButton.h"
#include "anims/menus/OkButton.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/ListBoxItem.h"
#include "core3/UI/ScreenManager.h"
#include "screens/ConfirmScreen.h"
#include "screens/DialogScale.h"
#include "screens/NewPlayerScreen.h"

#include <cstdint>
#include <map>

namespace {

using ClickDelegate = Core::CMethodDelegate3<CChangePlayerScreen, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;
using ClosedDelegate
    = Core::CMethodDelegate1<CChangePlayerScreen, void, Core::THolder<Core::UI::CControlBase>>;

} // namespace

CChangePlayerScreen::CChangePlayerScreen() = default;

CChangePlayerScreen::~CChangePlayerScreen() = default;

Core::THolder<CNewPlayerScreen> CChangePlayerScreen::GetNewPlayerScreen() const { return m_newPlayerScreen; }

Core::THolder<CConfirmScreen> CChangePlayerScreen::GetConfirmDialog() const { return m_confirmDialog; }

void CChangePlayerScreen::OnAttached()
{
    Core::UI::CControlBase::OnAttached();
    SetPosition(840.0f, 525.0f);
    const Core::THolder<Core::UI::CScreenBase> parent = GetParentScreen();
    SetDepth(parent ? parent->GetDepth() + kDepth : kDepth);

    const auto ok = GetOkButton();
    ok->GetClickEvent().Add(ClickDelegate::Create(this, &CChangePlayerScreen::OnOk));
    ok->GetLabel()->SetText(Core::GetTextByKey(L"BtnOk", L"UI"));

    const auto add = GetNewButton();
    add->GetClickEvent().Add(ClickDelegate::Create(this, &CChangePlayerScreen::OnNewPlayer));
    add->GetLabel()->SetText(Core::GetTextByKey(L"BtnAddNew", L"UI"));
    // Must be stored before RefreshList below, which places the button and falls back to this spot
    // when no row is free.
    m_newButtonHome = add->GetPosition();

    const auto remove = GetDeleteButton();
    remove->GetClickEvent().Add(ClickDelegate::Create(this, &CChangePlayerScreen::OnDelete));
    remove->GetLabel()->SetText(Core::GetTextByKey(L"BtnDelete", L"UI"));

    const std::wstring current = CProfileManager::Instance().GetCurrentProfile().name;
    RefreshList(current);
    UpdateDeleteButton();
    OnUpdate(0.0f);

    // No player has been created yet: there is nothing to choose from.
    if (current.empty())
        OnNewPlayer(ControlHolder(), Core::Vector2(0.0f, 0.0f), sf::Mouse::Button(0));
}

// Rebuilds the rows from the profile manager, then selects the given name. The selection has to
// come last, since Clear has emptied the list and the name must be back in it to be found.
void CChangePlayerScreen::RefreshList(const std::wstring& selectName)
{
    const auto list = GetListBox();
    list->Clear();
    // Oldest first; profiles created in the same second keep the collection's order.
    std::multimap<int64_t, std::wstring> byCreation;
    for (const auto& [name, profile] : CProfileManager::Instance().GetProfiles()) {
        if (!name.empty())
            byCreation.emplace(profile.creationTime, name);
    }
    list->BeginUpdate();
    for (const auto& [time, name] : byCreation)
        list->AddItem(name);
    list->EndUpdate(true);
    list->SelectText(selectName);
    RepositionNewButton();
}

// Works from the current item count, so it has to run after each change to the list. With 5 row
// controls and 3 names the button goes to rows[3]; with 5 names no row is free and it returns to
// its home.
void CChangePlayerScreen::RepositionNewButton()
{
    const auto list = GetListBox();
    const auto& rows = list->GetRows();
    const int count = list->GetItemCount();
    Core::Vector2 target = m_newButtonHome;
    // While the list has empty rows the add-new button stands in the first of them.
    if (count < int(rows.size()) && rows[std::size_t(count)]) {
        // A row's position is relative to the list and the button's to this screen, so it is
        // converted by way of global coordinates. Only y is taken over; x stays at the home
        // column.
        const Core::Vector2 global = list->LocalToGlobal(rows[std::size_t(count)]->GetPosition());
        target.y = GlobalToLocal(global).y;
    }
    GetNewButton()->SetPosition(target);
}

void CChangePlayerScreen::UpdateDeleteButton()
{
    GetDeleteButton()->SetEnabled(GetListBox()->GetItemCount() > 0);
}

void CChangePlayerScreen::OnOk(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    CProfileManager::Instance().SelectProfile(GetListBox()->GetSelectedText(), true);
    GetTransitionWorker().QueueTransition(
        GetSelfScreen(), GetParentScreen(), CRubberEffect::Create(true, false, 0.2f, true), true, false);
}

// Also called straight from OnAttached with placeholder arguments, so it must not rely on the
// sender, position or button.
void CChangePlayerScreen::OnNewPlayer(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    OpenNewPlayerScreen();
    SetEnabled(false);
}

void CChangePlayerScreen::OpenNewPlayerScreen()
{
    // Takes our handler off an earlier dialog first, so that only the newest one reports back
    // here.
    ForgetNewPlayerScreen();
    m_newPlayerScreen = CNewPlayerScreen::Create(GetSelfScreen());
    if (!m_newPlayerScreen)
        return;
    // The same delegate object is kept for the removal later; it is attached before the transition
    // is queued, so the close cannot be missed.
    m_closedHandler = ClosedDelegate::Create(this, &CChangePlayerScreen::OnChildScreenClosed);
    m_newPlayerScreen->GetClosedEvent().Add(m_closedHandler);
    GetTransitionWorker().QueueTransition(GetSelfScreen(),
        Core::THolder<Core::UI::CScreenBase>(m_newPlayerScreen),
        CRubberEffect::Create(false, true, 0.2f, true), false, false);
}

// Detaches the handler while the dialog is still held, then drops both. It does not close the
// dialog, and a second call finds nothing left to do.
void CChangePlayerScreen::ForgetNewPlayerScreen()
{
    if (m_newPlayerScreen && m_closedHandler)
        m_newPlayerScreen->GetClosedEvent() -= m_closedHandler;
    m_newPlayerScreen = Core::THolder<CNewPlayerScreen>();
    m_closedHandler = Core::THolder<Core::IDelegate1<void, ControlHolder>>();
}

void CChangePlayerScreen::OnDelete(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    ForgetConfirmDialog();
    // The question opens on top of every screen, in a scene of its own.
    m_confirmDialog
        = Core::UI::CScreenBase::Create(Core::MakeFactory<CConfirmScreen>()).Cast<CConfirmScreen>();
    if (!m_confirmDialog)
        return;
    m_confirmClosedHandler = ClosedDelegate::Create(this, &CChangePlayerScreen::OnChildScreenClosed);
    m_confirmDialog->GetClosedEvent().Add(m_confirmClosedHandler);
    m_confirmYesHandler = ClickDelegate::Create(this, &CChangePlayerScreen::OnDeleteConfirmed);
    m_confirmDialog->GetYesButton()->GetClickEvent().Add(m_confirmYesHandler);
    // The question names the player it would delete, where its text has a place ("{0}") for the name.
    m_confirmDialog->GetText()->SetText(
        Core::Format(Core::GetTextByKey(L"DeleteProfileConfirm", L"UI"), GetListBox()->GetSelectedText()));
    // OnDeleteConfirmed reads the selection again instead of keeping the name asked about, so the
    // selection must not change while the question is open.
    SetEnabled(false);
}

void CChangePlayerScreen::ForgetConfirmDialog()
{
    if (m_confirmDialog) {
        if (m_confirmClosedHandler)
            m_confirmDialog->GetClosedEvent() -= m_confirmClosedHandler;
        if (m_confirmYesHandler)
            m_confirmDialog->GetYesButton()->GetClickEvent() -= m_confirmYesHandler;
    }
    m_confirmDialog = Core::THolder<CConfirmScreen>();
    m_confirmClosedHandler = Core::THolder<Core::IDelegate1<void, ControlHolder>>();
    m_confirmYesHandler = Core::THolder<ClickHandler>();
}

// The profile is deleted first because its name comes from the selected row, which RemoveSelected
// then takes away. The button follows the new count: going from 4 names to 3, it moves from
// rows[4] to rows[3].
void CChangePlayerScreen::OnDeleteConfirmed(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    const auto list = GetListBox();
    CProfileManager::Instance().DeleteProfile(list->GetSelectedText());
    list->RemoveSelected();
    RepositionNewButton();
}

// Tells the children apart by comparing holders, so the members must still be set here and are
// forgotten only at the end of each branch.
void CChangePlayerScreen::OnChildScreenClosed(ControlHolder closed)
{
    if (!IsVisible())
        SetVisible(true);

    if (m_confirmDialog && closed == ControlHolder(m_confirmDialog)) {
        SetEnabled(true);
        // The last player is gone, so after a wait of 0.1 the new-player dialog opens by itself.
        // The row was already removed on the yes click, which is why the count can be tested now.
        if (GetListBox()->GetItemCount() == 0) {
            QueueAction(Core::CWaitAction::Create(0.1f));
            QueueAction(Core::Execute(Core::CMethodDelegate0<CChangePlayerScreen, void>::Create(
                this, &CChangePlayerScreen::OpenNewPlayerScreen)));
        }
        ForgetConfirmDialog();
    } else if (m_newPlayerScreen && closed == ControlHolder(m_newPlayerScreen)) {
        // Calls the base class directly to get past the front-screen test in our own SetEnabled.
        Core::UI::CControlBase::SetEnabled(true);
        if (m_newPlayerScreen->m_result == Core::UI::DialogResult::Ok) {
            RefreshList(CProfileManager::Instance().GetCurrentProfile().name);
            // The base call below does not use this flag up, so it stays set for the next enabling
            // that comes through our own SetEnabled.
            m_enableOnce = true;
            Core::UI::CControlBase::SetEnabled(true);
        }
        ForgetNewPlayerScreen();
    }
    UpdateDeleteButton();
}

// A refused enabling is dropped, not remembered, so it has to be asked for again once this screen
// is in front. Disabling is not tested and leaves the one-time pass in place.
void CChangePlayerScreen::SetEnabled(bool enabled)
{
    if (enabled && !m_enableOnce) {
        const auto& screens = Core::UI::CScreenManager::Instance().GetScreens();
        if (screens.empty() || screens.front() != GetSelfScreen())
            return;
    }
    Core::UI::CControlBase::SetEnabled(enabled);
    if (enabled)
        m_enableOnce = false;
}

// The child dialogs hold delegates bound to this object, so these are taken off before the base
// class removes the screen.
void CChangePlayerScreen::Remove(bool force)
{
    ForgetNewPlayerScreen();
    ForgetConfirmDialog();
    Anims::CChangePlayerScreen::Remove(force);
}

void CChangePlayerScreen::OnUpdate(const float& dt)
{
    Core::UI::CScreenBase::OnUpdate(dt);
    FollowDisplayAspect(*this, s_aspectMismatch);
}
