#pragma once
// Magic Painting (minigame type 3): a picture-by-numbers puzzle. Above each column and left of each row
// stand the lengths of the runs of painted cells of the hidden picture. The player paints cells (or
// erases them) with the left button, one cell or a straight stroke along a row or column. After each
// change the clues of the cell's row and column show red (too many painted), grey (the painted cells
// agree with the clues) or plain. The level is solved when every clue is grey.

#include "minigames/core/MiniGameCoreBase.h"
#include "minigames/magic_painting/MagicPaintingSlot.h"

#include <vector>

class CMagicPaintingCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 3;
    static constexpr float kCellSize = 43.0f;
    // The largest board a level record may ask for, and the longest run the clue pictures show.
    static constexpr int kMaxSide = 20;
    static constexpr int kMaxRun = 10;

    // The core for the level, or empty (logged) when the level table has no usable record for it.
    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);

    CMagicPaintingCore(int level, Core::THolder<Core::CContainer> container);
    ~CMagicPaintingCore() override;

    void Update(float dt) override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    void OnMouseDown(Core::Vector2, sf::Mouse::Button) override { }
    void Solve() override;
    int GetType() override { return kType; }

    // ---- read by tests ----
    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    bool IsPainted(int column, int row) const { return m_painted[column][row] == 1; }
    Core::THolder<CMagicPaintingSlot> GetCell(int column, int row) const;
    const std::vector<Core::THolder<CMagicPaintingSlot>>& GetColumnClueSlots() const { return m_columnClueSlots; }
    const std::vector<Core::THolder<CMagicPaintingSlot>>& GetRowClueSlots() const { return m_rowClueSlots; }
    // The clue value a clue slot shows.
    int ColumnClue(const CMagicPaintingSlot& slot) const { return m_columnClues[slot.GetX()][slot.GetY()]; }
    int RowClue(const CMagicPaintingSlot& slot) const { return m_rowClues[slot.GetX()][slot.GetY()]; }
    // The cell's centre in world (design screen) coordinates.
    Core::Vector2 CellCentre(int column, int row) const;

private:
    enum class Look { Plain, Red, Grey };

    void ComputeClues();
    void CreateClueSlots();
    void PaintCell(const Core::THolder<CMagicPaintingSlot>& slot);
    void EraseCell(const Core::THolder<CMagicPaintingSlot>& slot);
    void JudgeLines(int column, int row);
    void ShowColumn(int column, Look look);
    void ShowRow(int row, Look look);
    void ShowClue(const Core::THolder<CMagicPaintingSlot>& slot, int value, Look look);
    // Whether the painted cells of a line agree with its clue values, listed in order.
    static bool LineAgrees(const std::vector<int>& cells, const std::vector<int>& values);
    Core::THolder<CMagicPaintingSlot> CellAt(const Core::Vector2& world) const;
    void CheckWin();

    int m_columns = 0;
    int m_rows = 0;
    Core::Vector2 m_origin;
    std::vector<std::vector<int>> m_painted;
    std::vector<std::vector<int>> m_solution;
    int m_maxRowClues = 0;
    int m_maxColumnClues = 0;
    std::vector<std::vector<int>> m_columnClues;
    std::vector<std::vector<int>> m_rowClues;
    std::vector<Core::THolder<CMagicPaintingSlot>> m_cells;
    std::vector<Core::THolder<CMagicPaintingSlot>> m_columnClueSlots;
    std::vector<Core::THolder<CMagicPaintingSlot>> m_rowClueSlots;
    bool m_buttonWasDown = false;
    Core::THolder<CMagicPaintingSlot> m_strokeStart;
    bool m_paintMode = true;
};
