/*
 * Adds two buttons to the options screen and sends their clicks through one handler, which
 * compares the sender with its own buttons and leaves the rest to the base class. Exit opens a
 * question over the parent screen and lets that parent receive the answer, while Bonus goals opens
 * a screen above this menu. A click outside is turned into a click on the OK button and so takes
 * the same path.
 */
#include "screens/IngameMenuScreen.h"

#include "anims/menus/ButtonBase1.h"
#include "anims/story/BonusCloseButton.h"
#include "anims/story/BonusGoalsButton.h"
#include "app/profiles/ProfileManager.h"
#include "bonus/BonusScreen.h"
#include "core3/Delegate.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "screens/ConfirmScreen.h"

namespace {
using ClickDelegate = Core::CMethodDelegate3<CIngameMenuScreen, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;
using ClosedDelegate
    = Core::CMethodDelegate1<Core::UI::CScreenBase, void, Core::THolder<Core::UI::CControlBase>>;
// The bonus screen's depth above the menu's.
constexpr int kBonusDepthAbove = 15000;
} // namespace

CIngameMenuScreen::CIngameMenuScreen() = default;

CIngameMenuScreen::~CIngameMenuScreen() = default;

void CIngameMenuScreen::OnAttached()
{
    COptionsScreen::OnAttached();
    SetPosition(840, 525);
}

void CIngameMenuScreen::BindControls()
{
    // The base class binds its own controls first; the two buttons bound here share OnButtonClick,
    // which tells them apart by the sender.
    COptionsScreen::BindControls();
    GetExitButton()->GetLabel()->SetText(Core::GetTextByKey(L"BtnExitSmall", L"UI"));
    GetExitButton()->GetClickEvent().Add(ClickDelegate::Create(this, &CIngameMenuScreen::OnButtonClick));
    GetBonusGoalsButton()->GetLabel()->SetText(Core::GetTextByKey(L"BtnBonusGoals", L"UI"));
    GetBonusGoalsButton()->GetClickEvent().Add(
        ClickDelegate::Create(this, &CIngameMenuScreen::OnButtonClick));
    // Bonus goals and OK are made usable and fully opaque whatever state the layout or the base
    // binding left them in.
    GetBonusGoalsButton()->SetEnabled(true);
    GetBonusGoalsButton()->SetOpacity(1.0f);
    GetOkButton()->SetEnabled(true);
    GetOkButton()->SetOpacity(1.0f);
}

void CIngameMenuScreen::OnButtonClick(
    Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button)
{
    if (sender.Get() == GetExitButton().Get()) {
        // Raised before the transition is queued, so the scene's screen can already read it when
        // this menu goes away.
        m_exitRequested = true;
        // The question is opened over the scene and not over this menu, because a confirmation
        // leads back to its parent screen when it is answered.
        const Core::THolder<Core::UI::CScreenBase> scene = GetParentScreen();
        const Core::THolder<CConfirmScreen> confirm
            = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CConfirmScreen>(), scene)
                  .Cast<CConfirmScreen>();
        if (!confirm)
            return;
        const wchar_t* key
            = CProfileManager::Instance().IsSeekAndSprintMode() ? L"ExitSceneConfirmSS" : L"ExitSceneConfirm";
        confirm->GetText()->SetText(Core::GetTextByKey(key, L"UI"));
        confirm->SetName(L"ConfirmExitLevelScreen");
        // The delegate is bound to the scene, not to this menu, so the answer does not depend on
        // the menu still being there. Without a parent screen nobody is subscribed.
        if (scene)
            confirm->GetClosedEvent().Add(
                ClosedDelegate::Create(scene.Get(), &Core::UI::CScreenBase::OnChildScreenClosed));
        GetTransitionWorker().QueueTransition(
            GetSelfScreen(), confirm, CRubberEffect::Create(false, true, 0.2f, true), true, true);
        return;
    }
    if (sender.Get() == GetBonusGoalsButton().Get()) {
        // The bonus screen opens over the menu on its bonus-goals page, well above it. The transition
        // disables the menu under it (the closing transition enables it again), so that no click on the
        // bonus screen reaches the menu, whose click outside would close it.
        const Core::THolder<CBonusScreen> bonus = CBonusScreen::Show(GetSelfScreen());
        if (!bonus)
            return;
        // The depth is relative to the menu: a menu at depth 200 puts the bonus screen at 15200.
        bonus->SetDepth(GetDepth() + kBonusDepthAbove);
        bonus->OpenOnBonusGoalsFromMenu();
        GetTransitionWorker().QueueTransition(
            GetSelfScreen(), bonus, CAlphaEffect::Create(false, true), false, false);
        return;
    }
    COptionsScreen::OnButtonClick(sender, position, button);
}

void CIngameMenuScreen::OnClickOutside(
    Core::THolder<Core::UI::CControlBase>, const Core::Vector2& position, sf::Mouse::Button button)
{
    // Passing the OK button as sender matters: it matches neither branch of OnButtonClick, so the
    // base class handles it like a real click on OK.
    OnButtonClick(GetOkButton(), position, button);
}
