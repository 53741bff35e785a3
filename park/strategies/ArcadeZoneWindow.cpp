/*
 * Runs the token slot window from attachment to closing. OnAttached resets the state and connects
 * the handlers; a paid drop takes a token, locks the controls and queues OnCoinDropped, which
 * marks the window as paid before closing it. The unpaid way goes through OnCloseClicked, which
 * m_dropping shuts off once a token is spent. Both ways end in Close, so m_coinDropped is what
 * tells them apart afterwards.
 */
#include "park/strategies/ArcadeZoneWindow.h"

#include "anims/menus/NoPuzzleTokenButtonHint.h"
#include "anims/park/CloseArcadeButton.h"
#include "anims/park/DropCoinButton.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/InputManager.h"

namespace {

using ClickDelegate = Core::CMethodDelegate3<CArcadeZoneWindow, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;
using HoverDelegate = Core::CMethodDelegate1<CArcadeZoneWindow, void, Core::THolder<Core::UI::CControlBase>>;

constexpr short kCoinDroppedFlag = 12;

} // namespace

Core::THolder<CArcadeZoneWindow> CArcadeZoneWindow::New()
{
    const Core::THolder<CArcadeZoneWindow> window(new CArcadeZoneWindow());
    window->Init();
    return window;
}

CArcadeZoneWindow::~CArcadeZoneWindow() { m_noTokenHint = {}; }

void CArcadeZoneWindow::OnAttached()
{
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    // Indexing creates list 8 when the profile has none, so it exists and is empty from here on.
    profile.shortLists[8].clear();
    Anims::CArcadeZoneCashWindow::OnAttached();
    m_coinDropped = false;
    m_dropping = false;
    if (const Core::THolder<Core::UI::CScreenBase> parent = GetParentScreen())
        SetDepth(parent->GetDepth() + 1000);
    // The centre of the 1680 x 1050 design screen.
    SetPosition(840, 525);
    const Core::THolder<Core::UI::CControlBase> drop = GetDropCoinButton();
    const Core::THolder<Core::UI::CControlBase> close = GetCloseButton();
    if (drop)
        drop->GetClickEvent().Add(ClickDelegate::Create(this, &CArcadeZoneWindow::OnDropCoinClicked));
    // A click outside shares the close button's handler, so both obey the same m_dropping test.
    GetClickOutsideEvent().Add(ClickDelegate::Create(this, &CArcadeZoneWindow::OnCloseClicked));
    if (close)
        close->GetClickEvent().Add(ClickDelegate::Create(this, &CArcadeZoneWindow::OnCloseClicked));
    // Decided once, at attachment: with one token or more the hint handlers are never connected,
    // even after that token is spent.
    if (drop && profile.puzzleTokens < 1) {
        drop->GetMouseEnterEvent().Add(HoverDelegate::Create(this, &CArcadeZoneWindow::ShowNoTokenHint));
        drop->GetMouseLeaveEvent().Add(HoverDelegate::Create(this, &CArcadeZoneWindow::HideNoTokenHint));
    }
}

void CArcadeZoneWindow::OnUpdate(const float& dt)
{
    Anims::CArcadeZoneCashWindow::OnUpdate(dt);
    if (!m_noTokenHint)
        return;
    const Core::THolder<Core::UI::CControlBase> drop = GetDropCoinButton();
    if (!drop)
        return;
    // The hint is a child of the drop button, so the mouse position has to be brought into the
    // button's own coordinates. For an unscaled, unrotated button with its origin at (800, 600), a
    // mouse at (830, 580) gives (30, -20). If the transform cannot be inverted, the hint stays
    // where it was.
    Core::Matrix3 inverse;
    if (!Core::InvertTransform(inverse, drop->GetGlobalTransform()))
        return;
    Core::Vector2 local;
    Core::TransformPoint(local, Core::CInputManager::Instance().m_mousePosition, inverse);
    m_noTokenHint->SetPosition(local);
}

void CArcadeZoneWindow::OnDropCoinClicked(ControlHolder control, const Core::Vector2&, sf::Mouse::Button)
{
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    if (profile.puzzleTokens <= 0)
        return;
    --profile.puzzleTokens;
    CProfileManager::Instance().SetProfileFlag(kCoinDroppedFlag, true);
    // Disabling the buttons does not cover a click outside the window; this mark does.
    m_dropping = true;
    if (const Core::THolder<Core::UI::CControlBase> drop = GetDropCoinButton())
        drop->SetEnabled(false);
    if (const Core::THolder<Core::UI::CControlBase> close = GetCloseButton())
        close->SetEnabled(false);
    Core::PlaySound("M_new sale", false, 0);
    if (control)
        control->SetEnabled(false);
    PlayClip0();
    // Leaves 1.5 seconds for the clip before the window closes.
    const Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(1.5f);
    wait->Then(Core::Execute(
        Core::CMethodDelegate0<CArcadeZoneWindow, void>::Create(this, &CArcadeZoneWindow::OnCoinDropped)));
    QueueAction(wait);
}

void CArcadeZoneWindow::OnCoinDropped()
{
    // Must be set before Close, so that code reacting to the closing already sees the window as
    // paid.
    m_coinDropped = true;
    Close();
}

void CArcadeZoneWindow::OnCloseClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    // Once the coin drops the token is spent: the window closes by itself, paid.
    if (m_dropping)
        return;
    Close();
}

void CArcadeZoneWindow::Close()
{
    GetTransitionWorker().QueueTransition(
        GetSelfScreen(), GetParentScreen(), CRubberEffect::Create(true, false, 0.2f, true), true, false);
}

void CArcadeZoneWindow::ShowNoTokenHint(ControlHolder control)
{
    m_noTokenHint = Anims::CNoPuzzleTokenButtonHint::New();
    if (control)
        control->AddChild(m_noTokenHint);
    // A starting place; the next OnUpdate moves the hint to the mouse.
    m_noTokenHint->SetPosition(65, -65);
}

void CArcadeZoneWindow::HideNoTokenHint(ControlHolder)
{
    if (!m_noTokenHint)
        return;
    m_noTokenHint->Remove(false);
    // Emptying the handle also stops OnUpdate from positioning the removed hint.
    m_noTokenHint = {};
}
