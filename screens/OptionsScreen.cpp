/*
 * Loads an options dialog from the current profile and writes the player's changes straight back.
 * OnAttached runs BindControls, which subscribes the handlers and then sets the controls' values.
 * From then on the sliders report to OnSliderChanged, while the check boxes and the cursor group
 * share OnCheckBoxChanged, which picks its branch by the sender's address. OnUpdate compares the
 * device's window mode with the profile, so that a switch made elsewhere reaches the boxes too. OK
 * and a click outside meet in OnButtonClick, which queues the way back to the parent screen.
 */
#include "screens/OptionsScreen.h"

#include "anims/menus/ControlPlace.h"
#include "anims/menus/Cursor1Check.h"
#include "anims/menus/Cursor2Check.h"
#include "anims/menus/Cursor3Check.h"
#include "anims/menus/CursorCheckBonus.h"
#include "anims/menus/CursorsGroup.h"
#include "anims/menus/HorizontalSlider.h"
#include "anims/menus/OptionsToolTip.h"
#include "anims/menus/checkBox.h"
#include "anims/story/BonusCloseButton.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "screens/DialogScale.h"
#include "screens/OptionsStatistics.h"

#include <SFML/Graphics/Color.hpp>

namespace {
// Caption colours: white while an option can be changed, grey while it is only shown.
const sf::Color kUsable(255, 255, 255, 255);
const sf::Color kUnusable(192, 192, 192, 255);

// Statistic of playing with every sound off, and of trying a cursor.
constexpr int kStatAllSoundOff = 7;
constexpr int kStatCursorTried = 51;

constexpr float kToolTipDelay = 0.05f;
constexpr float kToolTipFade = 0.2f;
constexpr int kToolTipPlacement = 3;

// Option entries of the profile that unlock the bonus cursor and mirror mode.
constexpr int kBonusCursorEntry = 1;
// For both entries 0 keeps the feature hidden and any other value shows it.
constexpr int kMirrorModeEntry = 7;

// Added to the cursor group's x when its fourth button, the bonus cursor, is hidden.
constexpr float kCursorGroupShift = 30.0f;

// Gives a control a tool tip with the timing and placement shared by the whole dialog. An empty
// holder is accepted and skipped.
void SetToolTip(const Core::THolder<Core::UI::CControlBase>& control, const wchar_t* key)
{
    if (!control)
        return;
    control->SetToolTip(
        Core::MakeFactory<Anims::COptionsToolTip>(), key, kToolTipDelay, kToolTipFade, kToolTipPlacement);
}

// Stretches a check box's hit box over its caption.
void SetHitBox(const Core::THolder<Anims::CcheckBox>& box, float sx, float sy, float x, float y)
{
    // Scale and position replace the layout's values instead of adding to them, so a second call
    // does not stretch the box further.
    const Core::THolder<Core::CComponent> hitBox = box->GetSelf();
    if (!hitBox)
        return;
    hitBox->SetScale(sx, sy);
    hitBox->SetPosition(x, y);
}

// Looked up on each use and not kept, so a handler writes to the profile that is current when it
// runs.
PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

} // namespace

// A static member of a template exists once per instantiation, so the main menu's dialog and the
// in-game one remember their aspect state separately.
template <class TLayout> bool COptionsScreen<TLayout>::s_aspectMismatch = true;

template <class TLayout> COptionsScreen<TLayout>::COptionsScreen() = default;

template <class TLayout> COptionsScreen<TLayout>::~COptionsScreen() = default;

// The update of zero seconds comes after the binding, because it may already set controls to the
// device's window mode and aspect. The mode is remembered last, so later updates replace the
// aspect tool tip only after a real switch.
template <class TLayout> void COptionsScreen<TLayout>::OnAttached()
{
    Core::UI::CControlBase::OnAttached();
    this->SetPosition(840, 525);
    BindControls();
    OnUpdate(0.0f);
    m_lastFullscreen = Core::CDevice::Instance().IsFullscreen();
}

// Each handler is added before its control gets a value, so a change event raised by the loading
// already reaches the handler. The order of the blocks matters where one control's handler reads
// another control, as with the custom cursor box and the cursor group.
template <class TLayout> void COptionsScreen<TLayout>::BindControls()
{
    using ClickDelegate = Core::CMethodDelegate3<COptionsScreen<TLayout>, void,
        Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button>;
    using ChangeDelegate
        = Core::CMethodDelegate1<COptionsScreen<TLayout>, void, Core::THolder<Core::UI::CControlBase>>;
    const auto bindBox = [this](const Core::THolder<Anims::CcheckBox>& box) {
        box->GetCheckedChangedEvent().Add(ChangeDelegate::Create(this, &COptionsScreen::OnCheckBoxChanged));
    };
    const auto bindSlider = [this](const Core::THolder<Anims::CHorizontalSlider>& slider, float value) {
        slider->GetValueChangedEvent().Add(ChangeDelegate::Create(this, &COptionsScreen::OnSliderChanged));
        slider->SetValue(value);
    };

    this->GetVersionLabel()->SetText(Core::CVersion::Instance().GetVersionText());
    CProfileManager& profiles = CProfileManager::Instance();
    this->GetOkButton()->GetClickEvent().Add(ClickDelegate::Create(this, &COptionsScreen::OnButtonClick));

    Core::CDevice& device = Core::CDevice::Instance();
    const bool fullscreen = device.IsFullscreen();
    // The window mode can be chosen only when a window fits on the desktop.
    if (device.IsDesktopLarger()) {
        bindBox(this->GetFullScreen());
        this->GetFullScreen()->SetChecked(fullscreen);
        SetToolTip(this->GetFullScreen(), L"UI.FullScreenToolTip");
    } else {
        // No handler is bound on this path, so the tick set here is display only and does not
        // reach the profile. The explaining tool tip goes on the zone around the box instead of on
        // the disabled box.
        this->GetFullScreen()->SetEnabled(false);
        this->GetFullScr()->SetColor(kUnusable);
        this->GetFullScreen()->SetChecked(true);
        SetToolTip(this->GetFullscreenZone(), L"UI.FullscreenDisabledToolTip");
    }
    SetHitBox(this->GetFullScreen(), 3.0f, 0.6f, 74, 0);

    bindBox(this->GetAspectRatio());
    SetHitBox(this->GetAspectRatio(), 4.7f, 0.6f, 125, 0);
    ShowAspectSetting(fullscreen);
    SetAspectToolTip(fullscreen);

    bindSlider(this->GetSoundVolume(), Profile().soundVolume);
    bindSlider(this->GetMusicVolume(), Profile().musicVolume);
    bindSlider(this->GetAmbientVolume(), Profile().ambientVolume);
    bindSlider(this->GetVoiceVolume(), Profile().voiceVolume);

    bindBox(this->GetCustomCursor());
    // Set before the cursor group is filled below, because the group's branch in OnCheckBoxChanged
    // reads this box: while it is unticked, a selection does not replace the stored cursor name.
    this->GetCustomCursor()->SetChecked(Profile().customCursor);
    SetHitBox(this->GetCustomCursor(), 3.0f, 0.6f, 74, 0);
    SetToolTip(this->GetCustomCursor(), L"UI.CursorToolTip");

    bindBox(this->GetShowTutorial());
    this->GetShowTutorial()->SetChecked(Profile().showTutorials);
    SetHitBox(this->GetShowTutorial(), 3.0f, 0.6f, 74, 0);
    SetToolTip(this->GetShowTutorial(), L"UI.TutorialToolTip");

    bindBox(this->GetNotebookMode());
    this->GetNotebookMode()->SetChecked(Profile().netbookMode);
    SetHitBox(this->GetNotebookMode(), 4.7f, 0.6f, 125, 0);
    SetToolTip(this->GetNotebookMode(), L"UI.NotebookModeToolTip");

    const Core::THolder<Anims::CCursorsGroup> cursors = this->GetCursors();
    cursors->GetSelectionChangedEvent().Add(ChangeDelegate::Create(this, &COptionsScreen::OnCheckBoxChanged));
    cursors->SetEnabled(Profile().customCursor);
    // The stored cursor is selected even when the group is disabled.
    cursors->Select(Profile().cursorClassName);

    bindBox(this->GetShowAutoHint());
    this->GetShowAutoHint()->SetChecked(Profile().autoHint);
    SetHitBox(this->GetShowAutoHint(), 3.0f, 0.6f, 74, 0);
    SetToolTip(this->GetShowAutoHint(), L"UI.AutoHintPopUp");

    // While the bonus cursor is locked, its button is hidden and the group moves over, from x =
    // 400 to 430 for example. The shift starts from the current position, so this must run only
    // once per dialog; a second run would move the group again.
    if (profiles.GetProfileSetting(kBonusCursorEntry) == 0) {
        cursors->GetCustomCursorBonus()->SetVisible(false);
        const Core::Vector2 position = cursors->GetPosition();
        cursors->SetPosition(position.x + kCursorGroupShift, position.y);
    }

    this->GetClickOutsideEvent().Add(ClickDelegate::Create(this, &COptionsScreen::OnClickOutside));

    bindBox(this->GetAdvanceDialogs());
    this->GetAdvanceDialogs()->SetChecked(Profile().advanceDialogue);
    SetHitBox(this->GetAdvanceDialogs(), 4.7f, 0.6f, 125, 0);
    SetToolTip(this->GetAdvanceDialogs(), L"UI.AdvanceDialogToolTip");

    if (profiles.GetProfileSetting(kMirrorModeEntry) != 0) {
        bindBox(this->GetMirrorMode());
        this->GetMirrorMode()->SetChecked(GetMirrorModeOption());
        SetHitBox(this->GetMirrorMode(), 3.0f, 0.6f, 74, 0);
        SetToolTip(this->GetMirrorMode(), L"UI.MirrorModeTip");
    } else {
        // A locked mirror mode stays in the layout but is transparent and disabled. It gets no
        // handler either, so the profile's option cannot be changed from here.
        this->GetMirrorMode()->SetOpacity(0.0f);
        this->GetMirrorMode()->SetEnabled(false);
        this->GetMirrorModeText()->SetOpacity(0.0f);
    }
}

// The keep-aspect box shows the setting in effect: in full screen the player's own, which the box then
// changes; in a window, where the picture always keeps its aspect, ticked and unusable. The box is made
// unusable before it is ticked, so that the tick is not taken for the player's choice.
template <class TLayout> void COptionsScreen<TLayout>::ShowAspectSetting(bool fullscreen)
{
    this->GetAspectRatio()->SetEnabled(fullscreen);
    // With keepAspect false, a switch to a window shows a tick while the profile keeps false,
    // since OnCheckBoxChanged ignores the disabled box. Back in full screen the box is loaded from
    // the profile and is unticked again.
    this->GetAspectRatio()->SetChecked(fullscreen ? Profile().keepAspect : true);
    this->GetAspectText()->SetColor(fullscreen ? kUsable : kUnusable);
}

template <class TLayout> void COptionsScreen<TLayout>::SetAspectToolTip(bool fullscreen)
{
    SetToolTip(this->GetAspectRatioZone(), fullscreen ? L"UI.AspectToolTip2" : L"UI.AspectToolTip");
}

template <class TLayout>
void COptionsScreen<TLayout>::OnSliderChanged(Core::THolder<Core::UI::CControlBase> control)
{
    const Core::THolder<Core::UI::CSlider> slider = control.template Cast<Core::UI::CSlider>();
    // The event passes a plain control; anything that is not a slider is ignored.
    if (!slider)
        return;
    const float value = slider->GetValue();
    CProfileManager& profiles = CProfileManager::Instance();
    // The position in this array is the volume kind given to SetVolume: 0 sound, 1 music, 2
    // ambient, 3 voice. Moving the music slider matches at index 1 and calls SetVolume(1, value),
    // so reordering the array would change the wrong volume.
    const Core::UI::CControlBase* const sliders[] = { this->GetSoundVolume().Get(),
        this->GetMusicVolume().Get(), this->GetAmbientVolume().Get(), this->GetVoiceVolume().Get() };
    for (int kind = 0; kind < 4; ++kind) {
        if (sliders[kind] == control.Get()) {
            profiles.SetVolume(kind, value);
            break;
        }
    }
    // Looked at only after the new volume has been handed over. All four volumes must be below 1,
    // so a single one left at 1 or more prevents the count, and a profile without a name counts
    // nothing.
    const PlayerProfile& profile = Profile();
    if (!profile.name.empty() && profile.soundVolume < 1.0f && profile.musicVolume < 1.0f
        && profile.ambientVolume < 1.0f && profile.voiceVolume < 1.0f)
        IncrementOptionsStatistic(kStatAllSoundOff);
}

// The sender's address decides which option is meant; a sender that matches no control changes
// nothing.
template <class TLayout>
void COptionsScreen<TLayout>::OnCheckBoxChanged(Core::THolder<Core::UI::CControlBase> control)
{
    CProfileManager& profiles = CProfileManager::Instance();
    PlayerProfile& profile = Profile();
    const Core::UI::CControlBase* const sender = control.Get();
    // Asked only inside the branches of real check boxes, since the cursor group arrives here as
    // well. A sender that is not a check box reads as unticked.
    const auto isChecked = [&control] {
        const Core::THolder<Core::UI::CCheckBox> box = control.template Cast<Core::UI::CCheckBox>();
        return box && box->IsChecked();
    };

    if (sender == this->GetFullScreen().Get()) {
        const bool checked = isChecked();
        profiles.SetFullScreen(checked);
        // The aspect box follows the mode just chosen, without asking the device.
        ShowAspectSetting(checked);
    } else if (sender == this->GetAdvanceDialogs().Get()) {
        profile.advanceDialogue = isChecked();
    } else if (sender == this->GetAspectRatio().Get()) {
        // Only the usable box is the player's choice; the unusable one shows the window's state.
        if (this->GetAspectRatio()->IsEnabled())
            profiles.SetKeepAspect(isChecked());
    } else if (sender == this->GetNotebookMode().Get()) {
        // Ticking and unticking both clear fpsCheckAllowed.
        profile.netbookMode = isChecked();
        profile.fpsCheckAllowed = false;
    } else if (sender == this->GetCustomCursor().Get()) {
        const bool checked = isChecked();
        const Core::THolder<Anims::CCursorsGroup> cursors = this->GetCursors();
        profiles.SetCustomCursor(checked);
        cursors->SetEnabled(checked);
        if (checked) {
            profile.customCursor = true;
            SetCursorCheckMarksVisible(false);
            // A profile without a stored cursor takes the key of the group's first entry, so that
            // a real button can be selected. With an empty list the name stays empty.
            if (profile.cursorClassName.empty() && !cursors->GetOptionList().empty())
                profile.cursorClassName = cursors->GetOptionList().front().first;
            // Selecting a real button can bring the group's own event back into this handler; by
            // then the profile already holds the cursor name and the custom cursor flag.
            cursors->Select(profile.cursorClassName);
            const Core::THolder<Core::UI::CControlBase> buttons[] = { cursors->GetCustomCursor1(),
                cursors->GetCustomCursor2(), cursors->GetCustomCursor3(), cursors->GetCustomCursorBonus() };
            for (const Core::THolder<Core::UI::CControlBase>& button : buttons) {
                if (!button->IsEnabled())
                    continue;
                // Buttons in use jump to the end of their animation (progress 1) instead of
                // playing it. Disabled buttons are left alone, and a button may have no animator.
                if (const Core::THolder<Core::CAnimator> animator = button->GetAnimator()) {
                    animator->Stop();
                    animator->SetProgress(1.0f);
                }
            }
        } else {
            // Only the flag is cleared. The stored cursorClassName stays, so ticking the box again
            // brings back the same cursor.
            profile.customCursor = false;
            // A name no button has: clears the choice without a selection event.
            cursors->Select("none");
            SetCursorCheckMarksVisible(true);
        }
    } else if (sender == this->GetCursors().Get()) {
        // A selection becomes the player's cursor only while custom cursors are on; otherwise the
        // stored name is kept.
        if (this->GetCustomCursor()->IsChecked()) {
            profile.cursorClassName = this->GetCursors()->GetSelectedKey();
            profiles.SetCustomCursor(true);
        }
        // Runs for each selection event, whether or not the custom cursor box is ticked; unchecked
        // buttons are passed over there.
        CountCursorsTried();
    } else if (sender == this->GetShowTutorial().Get()) {
        profile.showTutorials = isChecked();
    } else if (sender == this->GetShowAutoHint().Get()) {
        profile.autoHint = isChecked();
    } else if (sender == this->GetMirrorMode().Get()) {
        SetMirrorModeOption(isChecked());
    }
}

template <class TLayout> void COptionsScreen<TLayout>::SetCursorCheckMarksVisible(bool visible)
{
    const Core::THolder<Anims::CCursorsGroup> cursors = this->GetCursors();
    const Core::THolder<Core::UI::CCheckBox> marks[]
        = { cursors->GetCustomCursor1(), cursors->GetCustomCursor2(), cursors->GetCustomCursor3() };
    for (const Core::THolder<Core::UI::CCheckBox>& box : marks) {
        if (const Core::THolder<Core::CComponent> mark = box->GetCheckMark())
            mark->SetVisible(visible);
    }
    // The bonus button is treated apart from the other three: its mark is touched only while the
    // button itself is visible, so a locked bonus cursor does not get a mark switched on.
    const Core::THolder<Anims::CCursorCheckBonus> bonus = cursors->GetCustomCursorBonus();
    if (bonus->IsVisible()) {
        if (const Core::THolder<Core::CComponent> mark = bonus->GetCheckMark())
            mark->SetVisible(visible);
    }
}

// The array position is the bit stored in the profile: 0 to 2 for the three ordinary cursors, 3
// for the bonus one. The order must therefore stay as it is, or old profiles would mix up their
// cursors. With bit 0 already marked, choosing the second cursor counts once and marks bit 1;
// going back to the first adds nothing.
template <class TLayout> void COptionsScreen<TLayout>::CountCursorsTried()
{
    const Core::THolder<Anims::CCursorsGroup> cursors = this->GetCursors();
    const Core::THolder<Core::UI::CCheckBox> buttons[] = { cursors->GetCustomCursor1(),
        cursors->GetCustomCursor2(), cursors->GetCustomCursor3(), cursors->GetCustomCursorBonus() };
    const PlayerProfile& profile = Profile();
    for (int bit = 0; bit < 4; ++bit) {
        if (!buttons[bit]->IsChecked() || profile.name.empty() || IsCursorCounted(bit))
            continue;
        IncrementOptionsStatistic(kStatCursorTried);
        MarkCursorCounted(bit);
    }
}

template <class TLayout> void COptionsScreen<TLayout>::OnUpdate(const float& dt)
{
    Core::UI::CScreenBase::OnUpdate(dt);
    // Runs before the aspect is followed and the tool tip is checked, so the profile and the boxes
    // already agree with the device by then.
    SyncFullscreen();
    FollowDisplayAspect(*this, s_aspectMismatch);
    const bool fullscreen = Core::CDevice::Instance().IsFullscreen();
    // The tool tip is set again only when the mode has changed, not on each frame.
    if (fullscreen != m_lastFullscreen) {
        SetAspectToolTip(fullscreen);
        m_lastFullscreen = fullscreen;
    }
}

template <class TLayout> void COptionsScreen<TLayout>::SyncFullscreen()
{
    const bool fullscreen = Core::CDevice::Instance().IsFullscreen();
    PlayerProfile& profile = Profile();
    // The profile's flag doubles as the last known window mode, so a frame without a switch ends
    // here.
    if (fullscreen == profile.fullScreen)
        return;
    // Stored before the box is ticked, so that a change event from the box finds a profile that
    // already holds the new mode.
    profile.fullScreen = fullscreen;
    ShowAspectSetting(fullscreen);
    this->GetFullScreen()->SetChecked(fullscreen);
}

template <class TLayout>
void COptionsScreen<TLayout>::OnButtonClick(
    Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    // The opener needs no particular result: the handlers have already written the changes to the
    // profile, so there is nothing left to accept or undo here.
    this->m_result = Core::UI::DialogResult::None;
    // The closing is only queued; the transition worker carries it out.
    GetTransitionWorker().QueueTransition(this->GetSelfScreen(), this->GetParentScreen(),
        CRubberEffect::Create(true, false, 0.2f, true), true, false);
}

template <class TLayout>
void COptionsScreen<TLayout>::OnClickOutside(
    Core::THolder<Core::UI::CControlBase>, const Core::Vector2& position, sf::Mouse::Button button)
{
    // Passes the OK button as sender, so the call looks like a real click on it. OnButtonClick is
    // virtual, so a derived menu that overrides it receives outside clicks as well.
    OnButtonClick(this->GetOkButton(), position, button);
}

// These two lines produce the code that the header's extern template declarations promise. A
// further layout needs a line here and one there, and must offer all the control getters used
// above.
template class COptionsScreen<Anims::COptionsScreen>;
template class COptionsScreen<Anims::CIngameOptionsScreen>;
