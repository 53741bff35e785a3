/*
 * Pins a card pop-up to a fixed place and depth, refits it to the display's aspect on each update
 * and closes it on a press that hits it.
 */
#include "screens/CardsPopupScreen.h"

#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "screens/DialogScale.h"

namespace {
constexpr int kPopupDepth = 10000;
}

bool CCardsPopupScreen::s_aspectMismatch = true;

CCardsPopupScreen::CCardsPopupScreen() = default;

CCardsPopupScreen::~CCardsPopupScreen() = default;

void CCardsPopupScreen::OnAttached()
{
    Anims::CCardPopup::OnAttached();
    SetPosition(840, 525);
    SetDepth(kPopupDepth);
    CCardsPopupScreen::OnUpdate(0.0f);
}

void CCardsPopupScreen::OnUpdate(const float& dt)
{
    Anims::CCardPopup::OnUpdate(dt);
    FollowDisplayAspect(*this, s_aspectMismatch);
}

void CCardsPopupScreen::OnMouseDown(const Core::Vector2& position, sf::Mouse::Button)
{
    // A press outside the pop-up ends here and leaves it open.
    if (!HitTest(position))
        return;
    GetTransitionWorker().QueueTransition(
        GetSelfScreen(), GetParentScreen(), CRubberEffect::Create(true, false, 0.2f, true), true, false);
}
