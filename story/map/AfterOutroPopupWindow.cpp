/*
 * Places the popup at a fixed spot and answers a click inside or outside it with one queued
 * transition from itself to its parent screen; m_closing is set on the first click and not reset,
 * so later clicks do nothing.
 */
#include "story/map/AfterOutroPopupWindow.h"

#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"

void CAfterOutroPopupWindow::OnAttached()
{
    Anims::CAfterOutroPopup::OnAttached();
    Core::CTransformParent::SetPosition(840.0f, 525.0f);
}

void CAfterOutroPopupWindow::OnClick(const Core::Vector2&, sf::Mouse::Button) { Close(); }

void CAfterOutroPopupWindow::OnClickOutside(const Core::Vector2&, sf::Mouse::Button) { Close(); }

void CAfterOutroPopupWindow::OnClosed() { Anims::CAfterOutroPopup::OnClosed(); }

void CAfterOutroPopupWindow::Close()
{
    // A second click before the change has run queues no second one.
    if (m_closing)
        return;
    m_closing = true;
    GetTransitionWorker().QueueTransition(GetSelfScreen(), GetParentScreen(), CNothingEffect::Create(), true, false);
}
