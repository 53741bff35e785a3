#pragma once
// Corner Block (minigame type 6): a grid of jellyfish of a few colours and, on some levels, immovable
// blockers. The player drags a net from one jellyfish to another over a rectangle of cells; when the
// four corner jellyfish share a colour, everything under the net is caught, the net meter loses one
// unit per jellyfish and the caught cells are refilled and stay marked. Every cell caught once wins;
// no same-colour rectangle left, or none that the remaining net can cover, loses. The drag, the net's
// picture and the catch are in CornerBlockNet.cpp.

#include "anims/minigames/corner_block/CornerBlockBack.h"
#include "anims/minigames/corner_block/CornerBlockNet.h"
#include "anims/menus/NetRopes.h"
#include "anims/registry/NetMeter.h"
#include "app/MinigameLevels.h"
#include "minigames/core/MiniGameCoreBase.h"
#include "minigames/corner_block/CornerBlockSlot.h"

#include <utility>
#include <vector>

class CCornerBlockCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 6;
    // The largest board a level record may ask for: wider or taller boards leave the screen.
    static constexpr int kMaxColumns = 12;
    static constexpr int kMaxRows = 8;

    using Cell = std::pair<int, int>; // (column, row)

    // The core for the level, or empty (logged) when the level table has no usable record for it.
    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);

    CCornerBlockCore(int level, Core::THolder<Core::CContainer> container);
    ~CCornerBlockCore() override;

    void Update(float dt) override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    void OnMouseDown(Core::Vector2 position, sf::Mouse::Button button) override;
    void OnMouseUp(Core::Vector2 position, sf::Mouse::Button button) override;
    int GetType() override { return kType; }

    const AD::CornerBlockLevelData& GetLevelRecord() const;
    void BuildBoard();
    // -1: a same-kind rectangle fits the remaining net; 1: such rectangles exist but none fits; 2: none.
    int EvaluateMoves();
    // The win and lose decision.
    void CheckBoardState();

    // ---- the net (CornerBlockNet.cpp) ----
    Core::THolder<CCornerBlockSlot> FindSlotAt(const Core::Vector2& point) const;
    Core::THolder<CCornerBlockSlot> FindSlotByCell(int column, int row) const;
    bool IsCornerMatch() const;
    void BuildNetRopes(Core::Vector2 topLeft, Cell startCell, Cell endCell);
    void CommitNet();
    void CatchNet();
    void OnCatchFinished();
    void ShowWrongNet();
    void ResetNet();

    // ---- read by tests ----
    const std::vector<Core::THolder<CCornerBlockSlot>>& GetSlots() const { return m_slots; }
    Core::Vector2 GetOrigin() const { return m_origin; }
    float GetCellSize() const { return m_cellSize; }
    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    Core::THolder<CNetMeter> GetMeter() const { return m_meter; }
    Core::THolder<Anims::CCornerBlockNet> GetNet() const { return m_net; }
    Core::THolder<Anims::CNetRopes> GetRopes() const { return m_ropes; }
    Cell GetStartCell() const { return m_startCell; }
    Cell GetEndCell() const { return m_endCell; }
    // 1 to 5: which amount of the reward record was set aside at level start.
    int GetHeldRewardAmount() const { return m_heldRewardAmount; }

private:
    int m_columns = 0;
    int m_rows = 0;
    Core::Vector2 m_origin;
    int m_kindCount = 0;
    std::vector<Core::THolder<CCornerBlockSlot>> m_slots;
    std::vector<Core::THolder<CCornerBlockSlot>> m_caughtSlots;
    std::vector<Core::Vector2> m_caughtPositions;
    std::vector<std::vector<Core::THolder<CCornerBlockSlot>>> m_grid;
    bool m_wasPressed = false;
    float m_cellSize = 104.0f;
    Core::THolder<CCornerBlockSlot> m_anchor;
    Core::THolder<Anims::CCornerBlockNet> m_net;
    Cell m_startCell { 0, 0 };
    Cell m_endCell { 0, 0 };
    Core::THolder<Anims::CCornerBlockBack> m_background;
    Core::THolder<CNetMeter> m_meter;
    Core::Vector2 m_netTopLeft;
    Core::THolder<Anims::CNetRopes> m_ropes;
    int m_blockerChance = 0;
    // The left button as the board last saw it go down (over the board) and up.
    bool m_leftDown = false;
    int m_heldRewardAmount = 0;
};
