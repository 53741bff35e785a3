/*
 * Pairs a card's view with its rank; without a view, placing the card or setting its depth does
 * nothing.
 */
#include "minigames/cards/CardsCard.h"

#include <utility>

CCardsCard::CCardsCard(Core::THolder<Core::CContainer> view, Core::Vector2 position, int rank)
    : m_view(std::move(view))
    , m_rank(rank)
{
    if (m_view)
        m_view->SetPosition(position);
}

CCardsCard::~CCardsCard() = default;

void CCardsCard::SetDepth(int depth)
{
    if (m_view)
        m_view->SetDepth(depth);
}
