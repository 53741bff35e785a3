/*
 * Turns the general yes/no confirmation into a dialog with one button and a padlock. OnAttached
 * hides the controls it does not need and connects the Yes button; a press records the result,
 * plays the padlock animation and schedules FinishUnlock as a delayed action of this screen.
 * FinishUnlock then tells the listeners, so they have to subscribe before that delay has passed.
 */
#include "ispy/screens/UnlockHoScreen.h"

#include "anims/menus/ButtonBase1.h"
#include "anims/menus/RedButton.h"
#include "anims/menus/checkBox.h"
#include "anims/park/UnlockLockBigAnim.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/TextTable.h"

namespace {
using ClickDelegate = Core::CMethodDelegate3<CUnlockHoScreen, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;
const sf::Color kTextColour(227, 198, 18, 255);
} // namespace

Core::THolder<CUnlockHoScreen> CUnlockHoScreen::Create()
{
    return Core::THolder<CUnlockHoScreen>(new CUnlockHoScreen());
}

CUnlockHoScreen::CUnlockHoScreen() = default;

CUnlockHoScreen::~CUnlockHoScreen()
{
    // The listeners are dropped before the padlock holder is released.
    m_unlocked.Clear();
    m_padlock = {};
}

void CUnlockHoScreen::OnAttached()
{
    Anims::CConfirmScreen::OnAttached();
    SetPosition(840, 525);

    const Core::THolder<Anims::CButtonBase1> yes = GetYesButton();
    yes->SetEnabled(true);
    yes->SetOpacity(1.0f);
    // Moved to the middle horizontally, since No no longer stands beside it; the vertical place
    // from the layout is kept.
    yes->SetPosition(0.0f, yes->GetPosition().y);

    // Opacity affects just the look, so the button is disabled as well to keep an invisible
    // control from taking clicks. The check box below is treated the same way.
    GetNoButton()->SetEnabled(false);
    GetNoButton()->SetOpacity(0.0f);
    GetDontShowLabel()->SetVisible(false);
    GetDontShowCheckBox()->SetEnabled(false);
    GetDontShowCheckBox()->SetOpacity(0.0f);

    const Core::THolder<Core::CLabel> text = GetText();
    // A shift relative to the layout's position, made once per attach, with the padlock placed
    // lower at y 50.
    text->SetPosition(text->GetPosition().x, text->GetPosition().y - 22.0f);
    text->SetColor(kTextColour);

    m_padlock = Anims::CUnlockLockBigAnim::New();
    m_padlock->SetDepth(10);
    AddChild(m_padlock);
    m_padlock->SetPosition(0.0f, 50.0f);

    yes->GetClickEvent().Add(ClickDelegate::Create(this, &CUnlockHoScreen::OnUseKeyClick));
    yes->GetLabel()->SetText(Core::GetTextByKey(L"UseKey", L"UI"));
}

void CUnlockHoScreen::SetUnlockedPlacesText(int number)
{
    // The number is part of the text key and not a format argument: 3 looks up
    // "Minigames.unlockedplaces3", so each number in use needs its own text entry.
    GetText()->SetText(Core::GetText(L"Minigames.unlockedplaces" + IntToWString(number)));
}

void CUnlockHoScreen::OnUseKeyClick(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    // Without this guard, a second press during the delay would schedule a second FinishUnlock and
    // raise the event twice. The flag is not reset, so one instance serves one unlock.
    if (m_keyUsed)
        return;
    m_keyUsed = true;
    m_result = Core::UI::DialogResult::Yes;
    if (m_padlock && m_padlock->GetAnimator())
        m_padlock->GetAnimator()->Play();
    // Scheduled whether or not the padlock has an animator, so the event does not depend on the
    // animation.
    AddAction(Core::CWaitAction::Create(kOpenDelay))
        ->Then(Core::Execute(Core::CMethodDelegate0<CUnlockHoScreen, void>::Create(this, &CUnlockHoScreen::FinishUnlock)));
}

void CUnlockHoScreen::FinishUnlock()
{
    Core::PlaySound("HO_scene_open", false, 0.0f);
    // The argument is a constant 0; it does not carry the number given to SetUnlockedPlacesText.
    m_unlocked.Invoke(0);
}
