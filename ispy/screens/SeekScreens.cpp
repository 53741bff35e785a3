/*
 * Fills and drives the seek-and-sprint screens whose controls come from animation base classes, so
 * every OnAttached calls its base first and then works on the controls. The progress screen is a
 * timed step: it queues a wait on its own animator and then a callback that fades to scene
 * loading. The two dialogs are made through CreateChild over a parent, connect their single button
 * and return to that parent through CloseToParent. The statistics dialog also takes its figures
 * through SetResult, called by the owner after Create.
 */
#include "ispy/screens/SeekScreens.h"

#include "anims/menus/ButtonBase1.h"
#include "app/KeyboardShortcuts.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "ispy/board/ISpyServices.h"
#include "screens/SceneLoadingScreen.h"

namespace ISpy {

namespace {

// Added to the depth a dialog already has, not used as an absolute depth: a dialog attached at
// depth 10 ends at 5010.
constexpr int kDialogDepthAbove = 5000;
constexpr float kRubberTime = 0.2f;

// The dialog made a child screen of parent: it shares the parent's scene, is on the screen stack,
// initialised and attached.
template <class T> Core::THolder<T> CreateChild(Core::THolder<Core::UI::CScreenBase> parent)
{
    // CreateOver returns a general screen holder, so the result is cast back to the type that the
    // factory was made for.
    return Core::UI::CScreenBase::CreateOver(Core::MakeFactory<T>(), parent).template Cast<T>();
}

// Back to the parent screen with the rubber effect, removing the dialog.
void CloseToParent(Core::UI::CScreenBase& dialog)
{
    // The dialog is the source of the transition and its parent the target, so this relies on the
    // dialog having been created over a parent.
    GetTransitionWorker().QueueTransition(dialog.GetSelfScreen(), dialog.GetParentScreen(),
        CRubberEffect::Create(true, false, kRubberTime, true), true, false);
}

} // namespace

// ---- Progress screen ----

CSeekProgressScreen::CSeekProgressScreen() = default;
CSeekProgressScreen::~CSeekProgressScreen() = default;

void CSeekProgressScreen::OnAttached()
{
    Anims::CSprintStatScreen::OnAttached();
    SetPosition(840, 525);
    const Core::THolder<Core::CAnimator> animator = GetAnimator();
    // The shorter duration needs both the seek-and-sprint mode and the fast-mode flag; otherwise
    // the animation keeps its own length. It is set before the wait on the same animator is
    // queued.
    if (animator && CProfileManager::Instance().IsSeekAndSprintMode() && CCheatClass::Instance().FastModeFlag())
        animator->SetDuration(kFastDuration);
    // The order of the two queued actions matters: the wait comes first, so OnAnimationDone starts
    // the fade after the intro and not together with it.
    QueueAction(Core::CAnimationWaitAction::Create(animator, {}, false, false, 1.0f));
    QueueAction(Core::Execute(
        Core::CMethodDelegate0<CSeekProgressScreen, void>::Create(this, &CSeekProgressScreen::OnAnimationDone)));
    // The count is read once, on attaching, so a later change to the profile does not reach this
    // text. A stored 40 is formatted with 40 and 1856.
    const int found = CProfileManager::Instance().GetCurrentProfile().sprintRounds.value3;
    GetText()->SetText(Core::Format(Core::GetTextByKey(L"ItemsFound", L"UI"), found, kItemsOfARun));
}

void CSeekProgressScreen::OnAnimationDone()
{
    // The loading screen is handed over as a factory and not as an instance, so this method
    // neither holds nor initialises it.
    GetTransitionWorker().QueueTransitionToNew(
        GetSelfScreen(), Core::MakeFactory<CSceneLoadingScreen>(), CFadeEffect::Create(), true);
}

// ---- Statistics dialog ----

Core::THolder<CSeekStatisticScreen> CSeekStatisticScreen::Create(Core::THolder<Core::UI::CScreenBase> parent)
{
    return CreateChild<CSeekStatisticScreen>(parent);
}

CSeekStatisticScreen::CSeekStatisticScreen() = default;
CSeekStatisticScreen::~CSeekStatisticScreen() = default;

void CSeekStatisticScreen::OnAttached()
{
    Anims::CSeekComplete::OnAttached();
    SetDepth(GetDepth() + kDialogDepthAbove);
    SetPosition(840, 525);
    GetContinueButton()->GetClickEvent().Add(
        Core::CMethodDelegate3<CSeekStatisticScreen, void, Core::THolder<Core::UI::CControlBase>,
            const Core::Vector2&, sf::Mouse::Button>::Create(this, &CSeekStatisticScreen::OnContinueClick));
    GetContinueButton()->GetLabel()->SetText(Core::GetTextByKey(L"btnContinue", L"UI"));
    SetName(L"SeekComplete");
    Core::PlaySound("ss_win", false, 0.0f);
}

void CSeekStatisticScreen::SetResult(int time, int bestTime, int level)
{
    m_time = time;
    m_bestTime = bestTime;
    m_level = level;
    // Assumed to be a new best until the comparison below finds a faster earlier time.
    m_newBest = true;
    GetYourTimeText()->SetText(
        Core::Format(Core::GetTextByKey(L"SeekTime", L"UI"), FormatHoursMinutesSeconds(float(time))));
    int best = time;
    // A best time below 1 counts as none, and a tie still counts as a new best. With time 300, a
    // bestTime of 0 or 300 shows 300 as best and keeps the label; a bestTime of 280 shows 280,
    // hides the label and clears the flag.
    if (bestTime >= 1 && bestTime < time) {
        best = bestTime;
        GetNewBestText()->SetOpacity(0.0f);
        m_newBest = false;
    }
    GetBestTimeText()->SetText(
        Core::Format(Core::GetTextByKey(L"SeekBestTime", L"UI"), FormatHoursMinutesSeconds(float(best))));
}

void CSeekStatisticScreen::OnContinueClick(
    Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    CloseToParent(*this);
}

// ---- Lost dialog ----

Core::THolder<CSeekLostScreen> CSeekLostScreen::Create(Core::THolder<Core::UI::CScreenBase> parent)
{
    return CreateChild<CSeekLostScreen>(parent);
}

CSeekLostScreen::CSeekLostScreen() = default;
CSeekLostScreen::~CSeekLostScreen() = default;

void CSeekLostScreen::OnAttached()
{
    Anims::CSeekLost::OnAttached();
    // Raised by the same offset as the statistics dialog, so both stand equally far above their
    // starting depth.
    SetDepth(GetDepth() + kDialogDepthAbove);
    SetPosition(840, 525);
    GetOkButton()->GetClickEvent().Add(Core::CMethodDelegate3<CSeekLostScreen, void,
        Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button>::Create(this,
        &CSeekLostScreen::OnOkClick));
    GetOkButton()->GetLabel()->SetText(Core::GetTextByKey(L"btnExit", L"UI"));
    SetName(L"SeekLost");
    Core::PlaySound("ss_loose", false, 0.0f);
}

void CSeekLostScreen::OnOkClick(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    CloseToParent(*this);
}

} // namespace ISpy
