/*
 * Keeps what a board place shows in step with its state: Paint and Clear change both together,
 * while SetContent swaps only the picture and leaves the state to the caller.
 */
#include "minigames/magic_painting/MagicPaintingSlot.h"

#include "anims/minigames/magic_painting/MagicPaintingCorrectCell.h"

#include <utility>

CMagicPaintingSlot::CMagicPaintingSlot(Core::THolder<Core::CContainer> view, float x, float y, int column, int row)
    : m_view(std::move(view))
    , m_position(x, y)
    , m_x(column)
    , m_y(row)
{
    if (m_view)
        m_view->SetPosition(m_position);
}

CMagicPaintingSlot::~CMagicPaintingSlot()
{
    m_state = kEmpty;
    if (m_content)
        m_content->Remove(false);
}

void CMagicPaintingSlot::SetContent(Core::THolder<Core::CContainer> content)
{
    // The old picture has to leave the view first, because the assignment below drops the slot's
    // hold on it.
    if (m_content)
        m_content->Remove(false);
    m_content = std::move(content);
    if (m_content && m_view)
        m_view->AddChild(m_content);
}

void CMagicPaintingSlot::Paint()
{
    SetContent(Anims::CMagicPaintingCorrectCell::New());
    m_state = kDone;
}

void CMagicPaintingSlot::Clear()
{
    m_state = kEmpty;
    if (m_content)
        m_content->Remove(false);
    m_content = {};
}
