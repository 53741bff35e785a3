#pragma once
// Power (minigame type 16): a 9 x 9 board with some items fixed on it and a 3 x 5 inventory of items to
// place. The player drags items onto the board, turns them, lays wires and clicks the start item: power
// then runs along the wires (one cell every 0.25 s), drives fans, lamps and bubble machines, whose wind,
// light and bubbles are turned back into power by propellers, solar panels and bubble convertors. Power
// reaching the circuit wins. Board, items and the per-frame update: PowerCore.cpp; the running power:
// PowerFlow.cpp; the player's moves: PowerMoves.cpp.

#include "anims/minigames/power/PowerFrame.h"
#include "anims/minigames/power/powerpuzzleBack.h"
#include "core3/Label.h"
#include "core3/MathTypes.h"
#include "minigames/core/MiniGameCoreBase.h"
#include "minigames/pieces/PowerParticle.h"
#include "minigames/power/PowerItem.h"

#include <SFML/Window/Keyboard.hpp>
#include <array>
#include <optional>
#include <utility>
#include <vector>


class CPowerCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 16;
    static constexpr int kColumns = 9;
    static constexpr int kRows = 9;
    static constexpr int kInventoryColumns = 3;
    static constexpr int kInventoryRows = 5;
    static constexpr float kCellSize = 70.0f;

    using Grid = std::vector<std::vector<Core::THolder<CPowerSlot>>>;
    using Cell = std::pair<int, int>;

    // The core for the level, or empty (logged) when the level table has no usable record for it.
    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);

    CPowerCore(int level, Core::THolder<Core::CContainer> container);
    ~CPowerCore() override;

    void Update(float dt) override;
    void OnLeave() override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    void OnMouseDown(Core::Vector2 position, sf::Mouse::Button button) override;
    void OnMouseUp(Core::Vector2 position, sf::Mouse::Button button) override;
    void Solve() override { }
    int GetType() override { return kType; }
    virtual void RebuildLevel();
    virtual void OnKeyPressed(sf::Keyboard::Key key);

    // ---- board and inventory ----
    void BuildSlots();
    void LoadLevel();
    void AddToInventory(Core::THolder<CPowerItem> item, int count, int wantedX, int wantedY);
    // Where AddToInventory would put the item: the stack of its kind, else the wanted cell when it (and
    // a propeller's blade cell) is free, else the first free cell(s). Empty when the inventory has no room.
    std::optional<std::pair<Cell, Cell>> FindInventoryPlace(const CPowerItem& item, int wantedX, int wantedY) const;
    // The first free cell (and the blade cell for two cells), or (-1, -1) twice when none.
    std::pair<Cell, Cell> FindFreeInventoryCell(int cells, int rotation) const;
    bool IsBoardCellFree(int x, int y) const;
    bool IsInventoryCellFree(int x, int y) const;
    void ClearItemFromBoard(const Core::THolder<CPowerItem>& item);
    void ClearItemFromInventory(const Core::THolder<CPowerItem>& item);
    void RemoveItem(const Core::THolder<CPowerItem>& item);
    static Cell FindPropellerBase(const Grid& grid, int x, int y);
    static Cell FindPropellerBlade(const Grid& grid, int x, int y);
    static std::array<int, 3> WireFirstEnd(int x, int y, int side);
    static std::array<int, 3> WireSecondEnd(int x, int y, int side);
    // The cell next to (x, y) in the rotation's direction: 0 above, 1 right, 2 below, 3 left.
    static Cell BladeCell(int x, int y, int rotation);

    // ---- the running power (PowerFlow.cpp) ----
    void PowerOn();
    void PowerOff();
    void PropagateFrom(int x, int y);
    void OnPropagationStep(Cell cell);
    void PowerCell(int x, int y);
    void LightCell(int x, int y);
    void EmitBubbles(float dt);
    void EmitLight(float dt);
    void EmitWind(float dt);
    void UpdateBubbles(float dt);
    void UpdateLights(float dt);
    void UpdateWind(float dt);

    // ---- the player's moves (PowerMoves.cpp) ----
    void OnLeftDown(Core::Vector2 position);
    void OnLeftUp(Core::Vector2 position);
    void OnRightDown(Core::Vector2 position);
    bool DropIntoInventory(Core::Vector2 itemPosition, Core::Vector2 mouse);
    bool DropWire(Core::Vector2 itemPosition, Core::Vector2 mouse);
    bool DropOnBoard(Core::Vector2 itemPosition, Core::Vector2 mouse);
    bool PlaceOnBoard(const Grid& grid, int x, int y);
    void ReturnDraggedItem();
    // Whether a wire as it is turned fits with its first end at (x, y): the neighbour on the board and
    // both sides free. LayWire puts it there.
    bool WireFits(const CPowerItem& wire, int x, int y) const;
    void LayWire(const Core::THolder<CPowerItem>& wire, int x, int y);
    void RefreshWireGlows();
    void SetWireGlow(bool on, const Core::THolder<CPowerItem>& wire);
    void UpdateHighlight();
    void SetFrameTint(const Core::THolder<Anims::CPowerFrame>& frame, int state);
    void ShowPowerWarning(Core::Vector2 position);

    // ---- read by tests ----
    const Grid& GetBoard() const { return m_board; }
    const Grid& GetInventory() const { return m_inventory; }
    Core::THolder<CPowerItem> GetDraggedItem() const { return m_dragged; }
    Core::THolder<CPowerItem> GetStartItem() const { return m_startItem; }
    Core::THolder<CPowerItem> GetCircuitItem() const { return m_circuitItem; }
    Core::THolder<Anims::CpowerpuzzleBack> GetBack() const { return m_back; }
    Core::THolder<Core::CLabel> GetCountLabel(int x, int y) const;
    const std::vector<Core::THolder<CPowerItem>>& GetItems() const { return m_items; }
    const std::vector<Cell>& GetLitCells() const { return m_litCells; }
    std::size_t GetParticleCount() const { return m_bubbles.size() + m_lights.size() + m_winds.size(); }
    bool IsPowerOn() const { return m_powerOn; }
    bool IsFinished() const { return m_finished; }
    bool IsStickyDrag() const { return m_stickyDrag; }
    // The centre of a board or inventory cell in the container.
    Core::Vector2 BoardCellCentre(int x, int y) const;
    Core::Vector2 InventoryCellCentre(int x, int y) const;
    // The cell of the grid whose centre lies nearest to the point, closer than 72; (-1, -1) when none.
    static Cell NearestCell(const Grid& grid, Core::Vector2 point);

private:
    void SetDepthAbove(const Core::THolder<CPowerItem>& item, int offset);
    void Take(const Core::THolder<CPowerItem>& item, Core::Vector2 position);
    void StartStickyWindow();
    void CloseStickyWindow() { m_stickyWindow = false; }
    void FinishLevel();
    void SetCountLabel(int x, int y, int count);
    void RemoveParticle(std::vector<Core::THolder<CPowerParticle>>& list, std::size_t index);
    void RemoveKeyHandler();
    // The first item under the point among the inventory's and then the board's items.
    bool HitsAnyItem(Core::Vector2 world) const;
    Core::Vector2 Mouse() const;
    int ContainerDepth() const;

    std::vector<Core::THolder<CPowerItem>> m_items;
    Grid m_board;
    Grid m_inventory;
    Core::THolder<CPowerItem> m_dragged;
    Core::Vector2 m_grabOffset;
    Cell m_dragOrigin { -1, -1 };
    Cell m_dragOriginBlade { -1, -1 };
    int m_rotationAtPickUp = 0;
    std::array<int, 3> m_wireOrigin { -1, -1, -1 };
    int m_baseDepth = 200;
    Core::THolder<CPowerItem> m_startItem;
    Core::THolder<CPowerItem> m_circuitItem;
    bool m_powerOn = false;
    float m_stepDelay = 0.25f;
    std::vector<Core::THolder<CPowerParticle>> m_bubbles;
    std::vector<Core::THolder<CPowerParticle>> m_lights;
    std::vector<Core::THolder<CPowerParticle>> m_winds;
    std::vector<Core::THolder<CPowerItem>> m_bubbleMachines;
    std::vector<Core::THolder<CPowerItem>> m_lamps;
    std::vector<Core::THolder<CPowerItem>> m_fans;
    bool m_fromInventory = false;
    Core::THolder<Anims::CpowerpuzzleBack> m_back;
    std::vector<Core::THolder<Core::CContainer>> m_glows;
    std::vector<Cell> m_litCells;
    Core::THolder<Anims::CPowerFrame> m_frame;
    Core::THolder<Anims::CPowerFrame> m_frame2;
    std::vector<std::vector<Core::THolder<Core::CLabel>>> m_countLabels;
    bool m_finished = false;
    bool m_stickyDrag = false;
    bool m_stickyWindow = false;
    bool m_keyHandlerAdded = false;
};
