/*
 * Keeps one cell's state and mirrors it on the overlay; card and overlay may each be empty, so
 * they are tested before use.
 */
#include "minigames/two_match/TwoMatchSlot.h"

#include <cstdlib>

Core::THolder<CTwoMatchSlot> CTwoMatchSlot::Create(Core::THolder<Core::CContainer> card, Core::THolder<Core::CContainer> selection,
    Core::Vector2 position, int column, int line, int kind)
{
    return Core::THolder<CTwoMatchSlot>(new CTwoMatchSlot(std::move(card), std::move(selection), position, column, line, kind));
}

CTwoMatchSlot::CTwoMatchSlot(Core::THolder<Core::CContainer> card, Core::THolder<Core::CContainer> selection,
    Core::Vector2 position, int column, int line, int kind)
    : m_card(std::move(card))
    , m_column(column)
    , m_line(line)
    , m_kind(kind)
    , m_selection(std::move(selection))
{
    if (m_card)
        m_card->SetPosition(position);
    if (m_selection)
        m_selection->SetPosition(position);
}

CTwoMatchSlot::~CTwoMatchSlot() = default;

bool CTwoMatchSlot::IsNeighbour(int column, int line) const
{
    // The distances across and down add up to 1 for the four direct neighbours; a diagonal cell
    // gives 2 and the slot's own cell 0.
    return std::abs(column - m_column) + std::abs(line - m_line) == 1;
}

void CTwoMatchSlot::Select()
{
    m_selected = true;
    if (m_selection)
        m_selection->SetOpacity(1.0f);
}

void CTwoMatchSlot::Deselect()
{
    m_selected = false;
    if (m_selection)
        m_selection->SetOpacity(0.0f);
}

void CTwoMatchSlot::MarkRemoved()
{
    if (m_selection)
        m_selection->SetOpacity(0.0f);
    // Without a card the flag stays as it is: a second call changes nothing more, and a slot made
    // without a card keeps its kind.
    if (!m_card)
        return;
    m_removed = true;
    m_card->Remove(false);
    m_card = {};
}

void CTwoMatchSlot::MoveDown(int lines)
{
    m_line += lines;
    if (m_selection)
        m_selection->SetY(m_selection->GetPosition().y + kCellStep * static_cast<float>(lines));
}
