/*
 * Runs the dialog that names a new player and picks a cursor, previewing each choice on the live
 * mouse cursor. While it is open, previews write into the profile of the player who is still
 * current, so that player's cursor settings are saved on opening and put back on both OK and
 * Cancel. OK then creates and selects the new profile and stores the choices there. A taken name
 * opens a message above the dialog instead, and the dialog stays open for another try.
 */
#include "screens/NewPlayerScreen.h"

#include "anims/menus/BlueButton.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/CursorsGroup.h"
#include "anims/menus/TextBox.h"
#include "anims/menus/checkBox.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/CheckBox.h"
#include "screens/DialogScale.h"
#include "screens/MessageScreen.h"
#include "screens/OptionsStatistics.h"

namespace {

using ClickDelegate = Core::CMethodDelegate3<CNewPlayerScreen, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;
using ControlDelegate = Core::CMethodDelegate1<CNewPlayerScreen, void, Core::THolder<Core::UI::CControlBase>>;

constexpr int kMaxNameLength = 12;
constexpr int kTrimBothEnds = 3;
constexpr int kStatCursorsTried = 51;
// The order matters: the index pairs each name with its tried flag in OnCursorOptionChanged, and
// the first entry is the initial choice.
const char* const kCursorNames[3] = { "CustomCursor1", "CustomCursor2", "CustomCursor3" };

// Shows the cursor of that name at once (an empty or unknown name: the system cursor) without changing
// the current profile's cursor option.
void ApplyCursor(const std::string& name)
{
    CProfileManager& manager = CProfileManager::Instance();
    PlayerProfile& profile = manager.GetCurrentProfile();
    // SetCustomCursor takes only a flag, so the name is lent to the current profile for the call.
    // Both fields are put back afterwards, and callers that want to keep a choice must store it
    // themselves.
    const std::string keptName = profile.cursorClassName;
    const bool keptOn = profile.customCursor;
    profile.cursorClassName = name;
    manager.SetCustomCursor(!name.empty());
    profile.cursorClassName = keptName;
    profile.customCursor = keptOn;
}

} // namespace

Core::THolder<CNewPlayerScreen> CNewPlayerScreen::Create(Core::THolder<Core::UI::CScreenBase> over)
{
    return Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CNewPlayerScreen>(), over)
        .Cast<CNewPlayerScreen>();
}

CNewPlayerScreen::CNewPlayerScreen() = default;

CNewPlayerScreen::~CNewPlayerScreen() = default;

Core::THolder<CMessageScreen> CNewPlayerScreen::GetMessageDialog() const { return m_messageDialog; }

void CNewPlayerScreen::OnAttached()
{
    Core::UI::CControlBase::OnAttached();
    SetPosition(840.0f, 525.0f);
    const Core::THolder<Core::UI::CScreenBase> parent = GetParentScreen();
    // Sits kDepth above the parent, or at kDepth itself when there is none.
    SetDepth(parent ? parent->GetDepth() + kDepth : kDepth);

    const auto ok = GetOkButton();
    ok->GetClickEvent().Add(ClickDelegate::Create(this, &CNewPlayerScreen::OnOk));
    ok->GetLabel()->SetText(Core::GetTextByKey(L"BtnOk", L"UI"));
    ok->AddHotKey(sf::Keyboard::Return);

    const auto cancel = GetCancelButton();
    cancel->GetClickEvent().Add(ClickDelegate::Create(this, &CNewPlayerScreen::OnCancel));
    cancel->GetLabel()->SetText(Core::GetTextByKey(L"BtnCancel", L"UI"));

    const auto name = GetPlayerName();
    name->GetTextChangedEvent().Add(ControlDelegate::Create(this, &CNewPlayerScreen::OnNameChanged));
    name->SetMaxLength(kMaxNameLength);
    name->SetExcludedCharacters(L"$");
    name->SetKeepFocus(true);

    PlayerProfile& current = CProfileManager::Instance().GetCurrentProfile();
    LoadFromProfile(current);
    // Cancel is offered exactly while a named player exists: without one there is nobody to go back to.
    if (current.name.empty())
        HideCancel();

    // The name box has not reported a change yet, so the button's first state is set by hand.
    UpdateOkButton();
    // A zero-length update lets the aspect handling act once before the first regular frame.
    OnUpdate(0.0f);
}

void CNewPlayerScreen::LoadFromProfile(PlayerProfile& profile)
{
    // Saved before the handlers below are added, because a selection change overwrites the
    // profile's cursor name.
    m_savedCursorName = profile.cursorClassName;
    m_savedCustomCursor = profile.customCursor;

    const auto check = GetCustomCursor();
    const auto cursors = GetCursors();
    check->GetCheckedChangedEvent().Add(
        ControlDelegate::Create(this, &CNewPlayerScreen::OnCursorOptionChanged));
    cursors->GetSelectionChangedEvent().Add(
        ControlDelegate::Create(this, &CNewPlayerScreen::OnCursorOptionChanged));
    // The bonus cursor is not offered to a new player.
    if (const auto bonus = cursors->GetOption("CustomCursorBonus"))
        bonus->SetVisible(false);
    // The handlers are already attached, so any change these calls report is previewed and marked
    // as tried like a click.
    check->SetChecked(true);
    cursors->Select(kCursorNames[0]);
    cursors->SetEnabled(check->IsChecked());
}

void CNewPlayerScreen::HideCancel()
{
    const auto cancel = GetCancelButton();
    cancel->SetEnabled(false);
    cancel->SetVisible(false);
    const auto ok = GetOkButton();
    // With Cancel gone, OK moves to x 0 and keeps its height.
    ok->SetPosition(0.0f, ok->GetPosition().y);
}

std::wstring CNewPlayerScreen::GetTrimmedName()
{
    // Only spaces at the ends go: "  Ann Lee " becomes "Ann Lee", and a box holding nothing but
    // spaces counts as empty.
    return TrimWString(GetPlayerName()->GetText(), L" ", kTrimBothEnds);
}

// Checks for an empty name only; whether the name is taken is decided in OnOk, when the button is
// pressed.
void CNewPlayerScreen::UpdateOkButton() { GetOkButton()->SetEnabled(!GetTrimmedName().empty()); }

void CNewPlayerScreen::OnNameChanged(ControlHolder) { UpdateOkButton(); }

// Serves both the cursor group and the check box, told apart by the sender. The group's part
// previews and stores a choice; the check box's part switches the whole group on or off.
void CNewPlayerScreen::OnCursorOptionChanged(ControlHolder sender)
{
    const auto check = GetCustomCursor();
    const auto cursors = GetCursors();
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();

    if (sender == ControlHolder(cursors)) {
        // Unticking the box selects "none" below, and that change must not overwrite the stored
        // name. So after choosing CustomCursor2 and unticking, the profile still names
        // CustomCursor2.
        if (!check->IsChecked())
            return;
        const std::string chosen = cursors->GetSelectedKey();
        ApplyCursor(chosen);
        profile.cursorClassName = chosen;
        // The flags are only ever set here, so trying the first cursor and then the third leaves
        // both marked, whichever is chosen in the end.
        bool* const tried[3] = { &m_cursor1Tried, &m_cursor2Tried, &m_cursor3Tried };
        for (int i = 0; i < 3; ++i) {
            const auto option = cursors->GetOption(kCursorNames[i]);
            if (option && option->IsChecked())
                *tried[i] = true;
        }
        return;
    }

    if (sender != ControlHolder(check))
        return;
    const bool on = check->IsChecked();
    cursors->SetEnabled(on);
    ApplyCursor(on ? cursors->GetSelectedKey() : std::string());
    if (on) {
        for (const char* key : kCursorNames) {
            if (const auto option = cursors->GetOption(key))
                if (const auto mark = option->GetCheckMark())
                    mark->SetVisible(false);
        }
        // Brings back the choice kept in the profile while the box was unticked.
        cursors->Select(profile.cursorClassName);
        for (const char* key : kCursorNames) {
            const auto option = cursors->GetOption(key);
            if (!option || !option->IsEnabled())
                continue;
            if (const auto animator = option->GetAnimator()) {
                // Stopped first, then set to the end, so the enabled options show their final
                // picture instead of playing the animation.
                animator->Stop();
                animator->SetProgress(1.0f);
            }
        }
    } else {
        // No item has this name: the selection becomes empty and nothing is checked.
        cursors->Select("none");
        for (const char* key : kCursorNames) {
            if (const auto option = cursors->GetOption(key))
                if (const auto mark = option->GetCheckMark())
                    mark->SetVisible(true);
        }
    }
}

void CNewPlayerScreen::RestoreCurrentPlayersCursor()
{
    // Changes only the stored fields, not the cursor on screen. It must run while the old player
    // is still current, because afterwards GetCurrentProfile returns the new one.
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    profile.cursorClassName = m_savedCursorName;
    profile.customCursor = m_savedCustomCursor;
}

void CNewPlayerScreen::OnOk(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    CProfileManager& manager = CProfileManager::Instance();
    const std::wstring name = GetTrimmedName();
    // Taken covers an existing name (case-sensitive), the empty name and a name "Setting" cannot store.
    if (manager.IsNameTaken(name)) {
        ShowProfileExists(name);
        return;
    }

    m_result = Core::UI::DialogResult::Ok;
    // Must precede SelectProfile, or the previewed cursor would remain in the previous player's
    // profile.
    RestoreCurrentPlayersCursor();
    manager.CreateProfile(name, true);
    manager.SelectProfile(name, false);
    // The unnamed profile that stood in before the first player existed is no longer needed.
    manager.GetProfiles().erase(std::wstring());

    const auto check = GetCustomCursor();
    const auto cursors = GetCursors();
    // Fetched after the switch, so everything stored below belongs to the new player.
    PlayerProfile& profile = manager.GetCurrentProfile();
    const bool on = check->IsChecked();
    profile.customCursor = on;
    std::string chosen = cursors->GetSelectedKey();
    ApplyCursor(on ? chosen : std::string());
    // With the box unticked nothing is selected, so the system cursor is shown and the first
    // option's key is stored. The profile thus still has a cursor name if the option is turned on
    // later.
    if (chosen.empty() && !cursors->GetOptionList().empty())
        chosen = cursors->GetOptionList().front().first;
    // Stored after ApplyCursor, which puts the old name back when it finishes.
    profile.cursorClassName = chosen;

    // Each cursor tried is added to the profile's cursors tried (bits 0 to 2 for the values 1, 2 and 4)
    // and counts once towards the "cursors tried" statistic.
    const int tried = GetTriedCursors();
    // For a value of 5, bits 1 and 4 match: cursors 0 and 2 are marked and the statistic rises by
    // two.
    for (const int bit : { 1, 2, 4 })
        if (tried & bit) {
            MarkCursorCounted(bit == 1 ? 0 : bit == 2 ? 1 : 2);
            CStatTrophyManager::Instance().IncrementStat(kStatCursorsTried);
        }
    CloseWithTransition();
}

void CNewPlayerScreen::OnCancel(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    CProfileManager& manager = CProfileManager::Instance();
    // Repeats the rule behind HideCancel: without a named player the dialog cannot be left this
    // way.
    if (manager.GetCurrentProfile().name.empty())
        return;
    m_result = Core::UI::DialogResult::No;
    RestoreCurrentPlayersCursor();
    // The saved name is already back in the profile, so this call shows the old player's cursor
    // again, or the system cursor if the option was off.
    manager.SetCustomCursor(m_savedCustomCursor);
    CloseWithTransition();
}

void CNewPlayerScreen::CloseWithTransition()
{
    // Shared by OK and Cancel; both set the result before coming here.
    GetTransitionWorker().QueueTransition(
        GetSelfScreen(), GetParentScreen(), CRubberEffect::Create(true, false, 0.2f, true), true, false);
}

void CNewPlayerScreen::ShowProfileExists(const std::wstring& name)
{
    // Drops any earlier message first, so that one dialog and one handler are tracked at a time.
    ForgetMessageDialog();
    m_messageDialog = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CMessageScreen>(), GetSelfScreen())
                          .Cast<CMessageScreen>();
    // If no message can be made the name is still refused, because OnOk returns either way.
    if (!m_messageDialog)
        return;
    m_messageDialog->GetOkButton()->GetLabel()->SetText(Core::GetTextByKey(L"BtnOk", L"UI"));
    // The delegate is kept in a member because ForgetMessageDialog needs the same one to
    // unsubscribe.
    m_messageClosedHandler = ControlDelegate::Create(this, &CNewPlayerScreen::OnChildScreenClosed);
    m_messageDialog->GetClosedEvent().Add(m_messageClosedHandler);
    m_messageDialog->GetText()->SetText(Core::Format(Core::GetTextByKey(L"ProfileExists", L"UI"), name));
    GetTransitionWorker().QueueTransition(GetSelfScreen(),
        Core::THolder<Core::UI::CScreenBase>(m_messageDialog), CRubberEffect::Create(false, true, 0.2f, true),
        false, false);
}

void CNewPlayerScreen::ForgetMessageDialog()
{
    // Unsubscribes while the dialog is still held; once the holder is cleared, its event can no
    // longer be reached from here.
    if (m_messageDialog && m_messageClosedHandler)
        m_messageDialog->GetClosedEvent() -= m_messageClosedHandler;
    m_messageDialog = Core::THolder<CMessageScreen>();
    m_messageClosedHandler = Core::THolder<Core::IDelegate1<void, ControlHolder>>();
}

void CNewPlayerScreen::OnChildScreenClosed(ControlHolder closed)
{
    // The name stays in the box for a correction.
    if (m_messageDialog && closed == ControlHolder(m_messageDialog))
        ForgetMessageDialog();
}

void CNewPlayerScreen::Remove(bool force)
{
    // The message is let go before the base class removes this screen, so its closing no longer
    // calls back into this one.
    ForgetMessageDialog();
    Anims::CEditPlayerScreen::Remove(force);
}

void CNewPlayerScreen::OnUpdate(const float& dt)
{
    Core::UI::CScreenBase::OnUpdate(dt);
    FollowDisplayAspect(*this, s_aspectMismatch);
}
