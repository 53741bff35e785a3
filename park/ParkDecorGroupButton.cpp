/*
 * Passes pointer events to CButton while the group is interactive; otherwise entering and leaving
 * go straight to CControlBase, skipping CButton's own handling, and presses and releases are
 * dropped before they reach a base class.
 */
#include "park/ParkDecorGroupButton.h"

void CParkDecorGroupButton::OnMouseEnter()
{
    if (m_interactive)
        Core::UI::CButton::OnMouseEnter();
    else
        Core::UI::CControlBase::OnMouseEnter();
}

void CParkDecorGroupButton::OnMouseLeave()
{
    if (m_interactive)
        Core::UI::CButton::OnMouseLeave();
    else
        Core::UI::CControlBase::OnMouseLeave();
}

void CParkDecorGroupButton::OnMouseDown(const Core::Vector2& position, sf::Mouse::Button button)
{
    if (m_interactive)
        Core::UI::CButton::OnMouseDown(position, button);
}

void CParkDecorGroupButton::OnMouseUp(const Core::Vector2& position, sf::Mouse::Button button)
{
    if (m_interactive)
        Core::UI::CButton::OnMouseUp(position, button);
}
