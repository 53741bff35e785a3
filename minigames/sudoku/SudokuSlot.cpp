/*
 * Holds one cell's state and, on a colour change, builds a new picture through CSudokuCore's
 * makers. SetValue leaves the old picture in place, so a new digit also needs SetNumberSprite.
 */
#include "minigames/sudoku/SudokuSlot.h"

#include "minigames/sudoku/SudokuCore.h"

#include <utility>

Core::THolder<CSudokuSlot> CSudokuSlot::Create(float x, float y)
{
    return Core::THolder<CSudokuSlot>(new CSudokuSlot(x, y));
}

CSudokuSlot::CSudokuSlot(float x, float y)
    : m_position(x, y)
{
}

CSudokuSlot::~CSudokuSlot()
{
    m_value = -1;
    m_sprite = {};
}

void CSudokuSlot::SetValue(int value)
{
    m_value = value;
    m_red = false;
}

void CSudokuSlot::Clear()
{
    m_value = -1;
    m_sprite = {};
}

void CSudokuSlot::SetNumberSprite(Core::THolder<Core::CContainer> sprite)
{
    m_sprite = std::move(sprite);
    if (!m_sprite)
        return;
    m_sprite->SetPosition(m_position);
    m_sprite->SetDepth(10);
}

bool CSudokuSlot::Contains(const Core::Vector2& point) const
{
    // A cell centred at x 100 takes x 71 to 129. A neighbour centred 58 further on starts at 129
    // too, so a point on the shared edge lies in both.
    return m_position.x - kHalfSize <= point.x && point.x <= m_position.x + kHalfSize
        && m_position.y - kHalfSize <= point.y && point.y <= m_position.y + kHalfSize;
}

bool CSudokuSlot::SetRed(bool red)
{
    if (red == m_red || m_fixed)
        return false;
    SetNumberSprite(red ? CSudokuCore::CreateRedNumber(m_value) : CSudokuCore::CreateGameNumber(m_value));
    m_red = red;
    return true;
}
