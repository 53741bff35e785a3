/*
 * Places the lost-level dialog, wires its two buttons once it is attached, and turns a click on
 * either into a stored result followed by the removal of the dialog.
 */
#include "minigames/framework/LooseScreen.h"

#include "anims/menus/BlueButton.h"
#include "anims/menus/ButtonBase1.h"
#include "core3/Delegate.h"
#include "core3/Label.h"
#include "core3/TextTable.h"

namespace {

constexpr int kDepthAboveParent = 15000;

using ClickDelegate = Core::CMethodDelegate3<CLooseScreen, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;

} // namespace

CLooseScreen::CLooseScreen() = default;
CLooseScreen::~CLooseScreen() = default;

void CLooseScreen::OnAttached()
{
    Anims::CLooseScreen::OnAttached();
    SetPosition(840, 525);
    const Core::THolder<Core::UI::CScreenBase> parent = GetParentScreen();
    // The depth counts from the parent screen: over one at 20000 the dialog stands at 35000, and
    // without a parent at 15000.
    SetDepth(kDepthAboveParent + (parent ? parent->GetDepth() : 0));
    GetYesButton()->GetClickEvent().Add(ClickDelegate::Create(this, &CLooseScreen::OnYes));
    GetNoButton()->GetClickEvent().Add(ClickDelegate::Create(this, &CLooseScreen::OnNo));
    GetYesButton()->GetLabel()->SetText(Core::GetTextByKey(L"btnRetry", L"UI"));
    GetNoButton()->GetLabel()->SetText(Core::GetTextByKey(L"btnExit2", L"UI"));
}

void CLooseScreen::OnYes(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    // The result has to be stored before Remove, because the handler of the closing reads it to
    // choose between retry and exit.
    m_result = Core::UI::DialogResult::Yes;
    Remove(false);
}

void CLooseScreen::OnNo(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    m_result = Core::UI::DialogResult::No;
    Remove(false);
}
