#pragma once
// Box Stacking (minigame type 8): a well nine boxes wide in which boxes of five kinds stand on each
// other. The player lifts the top of any column with a crane hand (the clicked box and every box above
// it) and lowers it onto another column; five or more touching boxes of one kind (side by side or one
// above the other) burst (BoxStackingClearing.cpp). A move that clears nothing pushes a new row in from
// the bottom; a box left in row 7, above the line at the top of the well, loses. Every cleared box counts
// towards the level's target; once it is reached a chest comes in with the next row, and lifting the
// chest on its own wins.

#include "anims/minigames/box_stacking/BoxStackingBack.h"
#include "anims/minigames/box_stacking/ColumnHighlight.h"
#include "anims/minigames/box_stacking/CraneHand.h"
#include "anims/registry/BoxStacking.h"
#include "minigames/box_stacking/StackingSlot.h"
#include "minigames/core/MiniGameCoreBase.h"

#include <vector>

namespace AD {
struct BoxStackingLevelData;
}

class CBoxStackingCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 8;
    static constexpr int kColumns = 9;
    static constexpr int kRows = 16;
    // A box left in this row when the boxes come to rest loses the game.
    static constexpr int kOverflowRow = 7;
    // The row whose height a lifted load rises to.
    static constexpr int kCarryRow = 8;
    // Touching boxes of one kind that burst together, at the least.
    static constexpr int kClearGroup = 5;

    // The turn states.
    enum Turn { Idle = 0, Moving = 1, Swooping = 2, Carrying = 3, Won = 7 };

    // The core for the level, or empty (logged) when the level table has no record for it.
    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);

    CBoxStackingCore(int level, Core::THolder<Core::CContainer> container);
    ~CBoxStackingCore() override;

    void Update(float dt) override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    // Picks up and puts down, with the left button, once per press.
    void OnMouseDown(Core::Vector2 position, sf::Mouse::Button button) override;
    // Wins at once.
    void Solve() override { Finish(); }
    int GetType() override { return kType; }

    // The centre of a cell in the container (origin at the design centre).
    static Core::Vector2 CellPosition(int column, int row);

    // ---- read by tests and the screen ----
    Core::THolder<CStackingSlot> GetSlot(int column, int row) const;
    const std::vector<Core::THolder<CBoxStacking>>& GetBoardBoxes() const { return m_boardBoxes; }
    const std::vector<Core::THolder<CBoxStacking>>& GetCarriedBoxes() const { return m_carried; }
    const std::vector<Core::THolder<CBoxStacking>>& GetClearingBoxes() const { return m_clearing; }
    Core::THolder<Anims::CCraneHand> GetCrane() const { return m_crane; }
    Core::THolder<Anims::CBoxStackingBack> GetBoard() const { return m_board; }
    Core::THolder<Anims::CColumnHighlight> GetColumnHighlight() const { return m_columnHighlight; }
    int GetTurn() const { return m_turn; }
    int GetClearedCount() const { return m_cleared; }
    int GetTarget() const;
    int GetRowPushes() const { return m_rowPushes; }
    bool IsChestSpawned() const { return m_chestSpawned; }
    // The kind in every cell, [column][row], -1 where empty.
    std::vector<std::vector<int>> GetKinds() const;
    // Replaces every box on the board by boxes of the kinds given per [column][row] (-1 for none) and
    // starts the count again, idle, for tests; nothing moves until the next turn.
    void SetKinds(const std::vector<std::vector<int>>& kinds);

private:
    const AD::BoxStackingLevelData* LevelRecord() const;
    void BuildBoard();
    void SpawnBox(int column);
    Core::THolder<CBoxStacking> MakeBox(int kind);
    void PushRow();
    void Settle();
    void TrackPointer(Core::Vector2 pointer);
    void SetState(int state);
    void PlayDropSound();
    void OnBoxesLanded();
    // The first cell whose centre lies within 39 pixels of the point, or empty.
    Core::THolder<CStackingSlot> CellNear(Core::Vector2 point) const;
    void SetCraneHand(bool closed);
    void PickUp(Core::Vector2 global);
    void PutDown();
    void LoseLevel() { RaiseLost(); }
    void FinishLevel() { Finish(); }

    // ---- clearing (BoxStackingClearing.cpp) ----
    // True when at least one group was cleared.
    bool ClearGroups();
    void CollectGroup(Core::THolder<CBoxStacking> box, int kind);
    void ClearGroup(const std::vector<Core::Vector2>& cells);
    void ExplodeBox(Core::THolder<CBoxStacking> box);
    void RemoveBox(Core::THolder<CBoxStacking> box);
    void PulseChestIcon();
    void BlinkChestIcon();
    void WinWithChest();

    std::vector<std::vector<Core::THolder<CStackingSlot>>> m_grid;
    std::vector<Core::THolder<CBoxStacking>> m_boardBoxes;
    std::vector<Core::THolder<CBoxStacking>> m_clearing;
    std::vector<Core::THolder<CBoxStacking>> m_carried;
    std::vector<Core::Vector2> m_groupCells;
    std::vector<Core::THolder<CBoxStacking>> m_workQueue;
    int m_columns = kColumns;
    int m_rows = kRows;
    int m_kinds = 5;
    Core::Vector2 m_lastPointer { 0.0f, 0.0f };
    struct Cell {
        int column;
        int row;
    };
    std::vector<Cell> m_pickedCells;
    int m_depthBase = 100;
    int m_carryRow = 0;
    bool m_pressLatch = false;
    Core::THolder<Anims::CCraneHand> m_crane;
    int m_turn = Idle;
    float m_riseSpeed = 3000.0f;
    float m_craneSpeed = 12000.0f;
    Core::THolder<Anims::CBoxStackingBack> m_board;
    bool m_moveMade = false;
    std::vector<Core::THolder<CBoxStacking>> m_nextBoxes;
    bool m_chestSpawned = false;
    int m_cleared = 0;
    int m_sourceColumn = 0;
    Core::THolder<Anims::CColumnHighlight> m_columnHighlight;
    bool m_droppedBack = false;
    std::vector<Core::THolder<CBoxStacking>> m_falling;
    std::vector<Core::Vector2> m_fallTargets;
    float m_fallSpeed = 0.0f;
    int m_rowPushes = 0;
};
