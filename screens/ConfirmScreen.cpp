/*
 * Asks a yes or no question in a dialog, and in a second form asks before leaving the game, with a
 * check box to stop asking. The plain dialog stores the answer and queues its transition back to
 * the parent screen, leaving the listeners to act on it. The exit form builds on that setup,
 * writes the check box to the current profile and acts on the answer itself, closing all screens
 * or just removing the dialog.
 */
#include "screens/ConfirmScreen.h"

#include "anims/menus/ButtonBase1.h"
#include "anims/menus/RedButton.h"
#include "anims/menus/checkBox.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Label.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/ScreenManager.h"
#include "screens/DialogScale.h"

namespace {
using ClickDelegate = Core::CMethodDelegate3<CConfirmScreen, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;
using CheckDelegate = Core::CMethodDelegate1<CConfirmExitScreen, void, Core::THolder<Core::UI::CControlBase>>;

// Added to the parent's depth: over a screen at 10000 the question lies at 25000, and without a
// parent at 15000.
constexpr int kDepthAboveParent = 15000;

void StepAnimator(const Core::THolder<Core::CContainer>& child, float dt)
{
    if (!child)
        return;
    const Core::THolder<Core::CAnimator> animator = child->GetAnimator();
    if (animator && animator->IsPlaying())
        animator->Update(dt);
}
} // namespace

bool CConfirmScreen::s_aspectMismatch = true;

Core::THolder<CConfirmScreen> CConfirmScreen::Create()
{
    return Core::THolder<CConfirmScreen>(new CConfirmScreen());
}

CConfirmScreen::CConfirmScreen() = default;

CConfirmScreen::~CConfirmScreen() = default;

void CConfirmScreen::OnAttached()
{
    Anims::CConfirmScreen::OnAttached();
    SetPosition(840, 525);
    const Core::THolder<Core::UI::CScreenBase> parent = GetParentScreen();
    SetDepth(kDepthAboveParent + (parent ? parent->GetDepth() : 0));
    GetYesButton()->GetClickEvent().Add(ClickDelegate::Create(this, &CConfirmScreen::OnYes));
    GetNoButton()->GetClickEvent().Add(ClickDelegate::Create(this, &CConfirmScreen::OnNo));
    GetYesButton()->GetLabel()->SetText(Core::GetTextByKey(L"BtnYes", L"UI"));
    GetNoButton()->GetLabel()->SetText(Core::GetTextByKey(L"BtnNo", L"UI"));
    ShowDontShowOption(false);
    CConfirmScreen::OnUpdate(0.0f);
}

void CConfirmScreen::OnUpdate(const float& dt)
{
    Anims::CConfirmScreen::OnUpdate(dt);
    FollowDisplayAspect(*this, s_aspectMismatch);
}

// Switches between two layouts and keeps each x. With the option shown, the text is at y -25 and
// the buttons at 110, 135 apart; without it they are at -10 and 100, 110 apart, which closes the
// gap the check box leaves.
void CConfirmScreen::ShowDontShowOption(bool show)
{
    GetDontShowCheckBox()->SetEnabled(show);
    GetDontShowCheckBox()->SetVisible(show);
    GetDontShowLabel()->SetVisible(show);
    GetText()->SetPosition(GetText()->GetPosition().x, show ? -25.0f : -10.0f);
    const float buttonsY = show ? 110.0f : 100.0f;
    GetYesButton()->SetPosition(GetYesButton()->GetPosition().x, buttonsY);
    GetNoButton()->SetPosition(GetNoButton()->GetPosition().x, buttonsY);
}

void CConfirmScreen::OnYes(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    Answer(Core::UI::DialogResult::Yes);
}

void CConfirmScreen::OnNo(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    Answer(Core::UI::DialogResult::No);
}

void CConfirmScreen::Answer(Core::UI::DialogResult result)
{
    // Stored before the transition is queued, so that the result is there for whoever hears of the
    // close.
    m_result = result;
    GetTransitionWorker().QueueTransition(
        GetSelfScreen(), GetParentScreen(), CRubberEffect::Create(true, false, 0.2f, true), true, false);
}

Core::THolder<CConfirmExitScreen> CConfirmExitScreen::Create()
{
    return Core::THolder<CConfirmExitScreen>(new CConfirmExitScreen());
}

void CConfirmExitScreen::OnAttached()
{
    CConfirmScreen::OnAttached();
    // Has to follow the base call, which hides the option.
    ShowDontShowOption(true);
    const Core::THolder<Anims::CcheckBox> box = GetDontShowCheckBox();
    box->SetEnabled(true);
    box->SetOpacity(1.0f);
    box->SetChecked(false);
    GetDontShowLabel()->SetOpacity(1.0f);
    // Attached after the box is cleared, so that the initial state cannot reach the handler and
    // change the profile.
    box->GetCheckedChangedEvent().Add(CheckDelegate::Create(this, &CConfirmExitScreen::OnDontShowChanged));
}

void CConfirmExitScreen::OnUpdate(const float& dt)
{
    CConfirmScreen::OnUpdate(dt);
    StepAnimator(GetYesButton(), dt);
    StepAnimator(GetNoButton(), dt);
    StepAnimator(GetDontShowCheckBox(), dt);
}

// The profile flag is the reverse of the tick: a ticked box sets confirmExit to false. It is
// written as soon as the box changes, so answering no afterwards does not take it back.
void CConfirmExitScreen::OnDontShowChanged(Core::THolder<Core::UI::CControlBase>)
{
    CProfileManager::Instance().GetCurrentProfile().confirmExit = !GetDontShowCheckBox()->IsChecked();
}

void CConfirmExitScreen::OnYes(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    m_result = Core::UI::DialogResult::Yes;
    SetEnabled(false);
    Core::UI::CScreenManager::Instance().CloseAllScreens();
}

// Removes the dialog directly, without the transition that Answer would queue.
void CConfirmExitScreen::OnNo(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    m_result = Core::UI::DialogResult::No;
    Remove(false);
}
