/*
 * Places the message window above its parent, wires its single button and closes it through the
 * transition queue. The opener supplies the message text, while OnAttached supplies the button
 * caption.
 */
#include "screens/MessageScreen.h"

#include "anims/menus/ButtonBase1.h"
#include "core3/Delegate.h"
#include "core3/Label.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"

namespace {
using ClickDelegate = Core::CMethodDelegate3<CMessageScreen, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;

constexpr int kDepthAboveParent = 10000;
} // namespace

CMessageScreen::CMessageScreen() = default;

CMessageScreen::~CMessageScreen() = default;

void CMessageScreen::OnAttached()
{
    CControlBase::OnAttached();
    SetPosition(840, 525);
    const Core::THolder<Core::UI::CScreenBase> parent = GetParentScreen();
    // A parent at depth 50 puts the window at 10050; without a parent it sits at 10000.
    SetDepth(kDepthAboveParent + (parent ? parent->GetDepth() : 0));
    GetOkButton()->GetClickEvent().Add(ClickDelegate::Create(this, &CMessageScreen::OnOkClick));
    GetOkButton()->GetLabel()->SetText(Core::GetTextByKey(L"BtnOk", L"UI"));
}

void CMessageScreen::OnUpdate(const float& dt) { CScreenBase::OnUpdate(dt); }

void CMessageScreen::OnOkClick(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    // The result is set before the transition is queued, so it is already in place whenever the
    // closing screen is asked for it.
    m_result = Core::UI::DialogResult::Yes;
    GetTransitionWorker().QueueTransition(
        GetSelfScreen(), GetParentScreen(), CRubberEffect::Create(true, false, 0.2f, true), true, false);
}
