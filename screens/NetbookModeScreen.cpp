/*
 * Creates the notice and, on a click, stores the result before removing the screen at once,
 * without a transition.
 */
#include "screens/NetbookModeScreen.h"

Core::THolder<CNetbookModeScreen> CNetbookModeScreen::Create()
{
    return Core::THolder<CNetbookModeScreen>(new CNetbookModeScreen());
}

CNetbookModeScreen::CNetbookModeScreen() = default;

CNetbookModeScreen::~CNetbookModeScreen() = default;

void CNetbookModeScreen::OnClick(const Core::Vector2&, sf::Mouse::Button)
{
    m_result = Core::UI::DialogResult::Yes;
    Remove(false);
}
