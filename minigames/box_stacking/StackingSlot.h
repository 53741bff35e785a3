#pragma once
// One cell of the Box Stacking well: a fixed centre, at most one box, and the mark that the search for
// groups of touching boxes leaves on it.

#include "anims/registry/BoxStacking.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"

class CStackingSlot : public Core::CRefCount {
public:
    CStackingSlot(int column, int row);
    ~CStackingSlot() override;

    Core::THolder<CBoxStacking> GetBox() const { return m_box; }
    // Holds the box and moves it onto the cell's centre, taking the cell's column and row; an empty
    // holder only forgets the box that was there, wherever it is shown.
    void SetBox(Core::THolder<CBoxStacking> box);
    void ClearBox() { m_box = {}; }
    bool HasBox() const { return m_box.IsValid(); }

    Core::Vector2 GetPosition() const { return m_position; }
    void SetPosition(float x, float y) { m_position = Core::Vector2(x, y); }
    int GetColumn() const { return m_column; }
    int GetRow() const { return m_row; }
    // 1: not to be entered by the group search (empty or visited); 0: open.
    int m_closed = 1;

private:
    Core::THolder<CBoxStacking> m_box;
    int m_column;
    int m_row;
    Core::Vector2 m_position { 1.0f, 1.0f };
};
