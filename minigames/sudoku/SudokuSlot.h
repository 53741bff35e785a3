#pragma once
// One cell of the Sudoku grid: its centre in the minigame's container, its digit (1 to 9, -1 when
// empty), whether the digit was given by the level (never edited, never red) or is the player's, and
// whether it shows in red (it repeats in its row, column or block). The cell keeps the picture of its
// digit; the core puts the picture into the container and takes the old one out.

#include "core3/Container.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"

class CSudokuSlot : public Core::CRefCount {
public:
    // Half the width of a cell's square, which takes the clicks.
    static constexpr float kHalfSize = 29.0f;

    static Core::THolder<CSudokuSlot> Create(float x, float y);

    CSudokuSlot(float x, float y);
    ~CSudokuSlot() override;

    bool IsEmpty() const { return m_value == -1; }
    // The value, and the red flag cleared.
    void SetValue(int value);
    int GetValue() const { return m_value; }
    void SetFixed(bool fixed) { m_fixed = fixed; }
    bool IsFixed() const { return m_fixed; }
    bool IsRed() const { return m_red; }
    // Empty, the picture dropped; the red flag stays as it was.
    void Clear();
    Core::THolder<Core::CContainer> GetNumberSprite() const { return m_sprite; }
    // The picture moves to the cell's centre at depth 10.
    void SetNumberSprite(Core::THolder<Core::CContainer> sprite);
    // The point, in container coordinates, on the cell's square (edges included).
    bool Contains(const Core::Vector2& point) const;
    // Shows the digit in red or in the player's colour with a new picture. False, and nothing changes,
    // when the cell already shows that way or holds a given digit.
    bool SetRed(bool red);
    Core::Vector2 GetPosition() const { return m_position; }

private:
    Core::THolder<Core::CContainer> m_sprite;
    Core::Vector2 m_position;
    int m_value = -1;
    bool m_fixed = false;
    bool m_red = false;
};
