/*
 * Ties a box to its cell: storing one also moves it there and tells it its column and row.
 */
#include "minigames/box_stacking/StackingSlot.h"

#include <utility>

CStackingSlot::CStackingSlot(int column, int row)
    : m_column(column)
    , m_row(row)
{
}

CStackingSlot::~CStackingSlot() = default;

void CStackingSlot::SetBox(Core::THolder<CBoxStacking> box)
{
    m_box = std::move(box);
    if (!m_box)
        return;
    m_box->SetPosition(m_position);
    m_box->SetCell(m_column, m_row);
}
