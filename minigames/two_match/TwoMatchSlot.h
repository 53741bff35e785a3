#pragma once
// One card of the Two Match board, or one of the two target cards: its picture and selection overlay,
// its cell, its kind (0 to 2), and whether it is selected or has been taken off the board (a hole, of
// kind -1).

#include "core3/Container.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"

#include <utility>

class CTwoMatchSlot : public Core::CRefCount {
public:
    // The distance between two cells, in pixels.
    static constexpr float kCellStep = 100.0f;

    static Core::THolder<CTwoMatchSlot> Create(Core::THolder<Core::CContainer> card, Core::THolder<Core::CContainer> selection,
        Core::Vector2 position, int column, int line, int kind);

    // Moves card and overlay to the position.
    CTwoMatchSlot(Core::THolder<Core::CContainer> card, Core::THolder<Core::CContainer> selection, Core::Vector2 position,
        int column, int line, int kind);
    ~CTwoMatchSlot() override;

    Core::THolder<Core::CContainer> GetItem() const { return m_card; }
    Core::THolder<Core::CContainer> GetSelection() const { return m_selection; }
    std::pair<int, int> GetCell() const { return { m_column, m_line }; }
    // The cell is directly left, right, above or below this one.
    bool IsNeighbour(int column, int line) const;
    int GetKind() const { return m_removed ? -1 : m_kind; }
    bool IsSelected() const { return m_selected; }
    bool IsRemoved() const { return m_removed; }
    void Select();
    void Deselect();
    // The overlay hidden; the card, when there is one, leaves its parent and the slot is a hole.
    void MarkRemoved();
    // Down by whole lines: the cell and the overlay; the owner moves the card.
    void MoveDown(int lines);

private:
    Core::THolder<Core::CContainer> m_card;
    int m_column = 0;
    int m_line = 0;
    bool m_selected = false;
    bool m_removed = false;
    int m_kind = 0;
    Core::THolder<Core::CContainer> m_selection;
};
