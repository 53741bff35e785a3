#pragma once
// One place of the Magic Painting board: a cell (painted or blank) or a clue number (not judged yet,
// not satisfied, satisfied). It holds the place's picture and what is shown on it.

#include "core3/Container.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"

class CMagicPaintingSlot : public Core::CRefCount {
public:
    static constexpr int kEmpty = 0;
    static constexpr int kUnsatisfied = 1;
    // A painted cell, or a satisfied clue.
    static constexpr int kDone = 2;

    // The view goes to (x, y); column and row (or clue index) are the slot's own.
    CMagicPaintingSlot(Core::THolder<Core::CContainer> view, float x, float y, int column, int row);
    ~CMagicPaintingSlot() override;

    Core::THolder<Core::CContainer> GetView() const { return m_view; }
    Core::THolder<Core::CContainer> GetContent() const { return m_content; }
    bool IsEmpty() const { return m_state == kEmpty; }
    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    // Replaces what the place shows.
    void SetContent(Core::THolder<Core::CContainer> content);
    // Shows the painted mark.
    void Paint();
    void Clear();

private:
    Core::THolder<Core::CContainer> m_view;
    Core::THolder<Core::CContainer> m_content;
    Core::Vector2 m_position;
    int m_x = 0;
    int m_y = 0;
    int m_state = kEmpty;
};
