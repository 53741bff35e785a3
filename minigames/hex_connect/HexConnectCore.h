#pragma once
// Hex Connect (minigame type 18): a rhombus of 5 x 5 hexagonal cells, most holding a piece with sticks
// of seven kinds on its sides. Two neighbours are joined where the sticks on their shared sides are of
// one kind, or where neither has a stick. Fixed pieces stay (the greyed ones and kinds from 2 on); the
// movable ones were swapped in pairs at random when the board was built. The player drags a movable
// piece onto another movable cell and the two change places (or clicks it up and clicks where it goes).
// A piece whose sticks are all joined lights up; the level is won when every piece is joined. It
// cannot be lost.

#include "anims/minigames/hex_connect/HexConnectBack.h"
#include "anims/minigames/hex_connect/HexSlotLight.h"
#include "minigames/core/MiniGameCoreBase.h"
#include "minigames/hex_connect/HexConnectPieces.h"

#include <vector>

class CHexConnectCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 18;
    static constexpr int kGridSize = 7;
    static constexpr int kInnerCells = 25;
    static constexpr float kHexSize = 137.0f;

    using Cell = std::vector<Core::THolder<CHexConnectSlot>>;

    // The core for the level, or empty (logged) when the level table has no usable record for it.
    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);

    CHexConnectCore(int level, Core::THolder<Core::CContainer> container);
    ~CHexConnectCore() override;

    void Update(float dt) override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    void OnMouseDown(Core::Vector2 position, sf::Mouse::Button button) override;
    void OnClick(Core::Vector2 position) override;
    void Solve() override { }
    int GetType() override { return kType; }
    virtual void BuildBoard();

    // Whether every side of the cell's piece is joined (true for a cell without a piece); shows each
    // side joined or not.
    bool CheckCell(const Core::THolder<CHexConnectSlot>& cell, const std::vector<Core::THolder<CHexConnectSlot>>& neighbours);
    void CheckAll();
    void UpdateLights();
    void ClearPickUpGuard() { m_justPickedUp = false; }
    void SetComponentDepth(Core::THolder<Core::CContainer> component, int depth);

    // ---- read by tests ----
    Core::THolder<CHexConnectSlot> GetSlot(int row, int column) const;
    // Where cell (row, column) stands in the container (origin at the design centre).
    Core::Vector2 CellPosition(int row, int column) const;
    Core::THolder<CHexConnectPipe> GetHeldPipe() const { return m_heldPipe; }
    const std::vector<Core::THolder<CHexConnectPipe>>& GetPipes() const { return m_pipes; }
    Core::THolder<Anims::CHexSlotLight> GetHighlight() const { return m_highlight; }
    int GetHighlightRow() const { return m_highlightRow; }
    int GetHighlightColumn() const { return m_highlightColumn; }
    bool IsCarriedByClick() const { return m_carryByClick; }

private:
    void CreateGrid();
    // The six neighbours of an inner cell, in direction order (left, upper left, upper right, right,
    // lower right, lower left).
    std::vector<Core::THolder<CHexConnectSlot>> Neighbours(int row, int column) const;
    bool CheckInnerCells();
    // Puts the piece in the cell and flies it there from where it stands, then rests it at that depth.
    void FlyInto(const Core::THolder<CHexConnectPipe>& pipe, const Core::THolder<CHexConnectSlot>& cell,
        float seconds, int flightDepth);
    int Depth(int above) const;

    std::vector<Core::THolder<CHexConnectPipe>> m_pipes;
    std::vector<Cell> m_grid;
    Core::THolder<CHexConnectPipe> m_heldPipe;
    Core::Vector2 m_grabOffset;
    float m_homeRow = 0.0f;
    float m_homeColumn = 0.0f;
    float m_rows = 0.0f;
    float m_columns = 0.0f;
    int m_depthBase = 500;
    Core::THolder<CHexManager> m_hexManager;
    Core::THolder<Anims::CHexConnectBack> m_back;
    std::vector<int> m_neighbourSide;
    std::vector<int> m_ownSide;
    Core::Vector2 m_boardOrigin;
    int m_highlightRow = -1;
    int m_highlightColumn = -1;
    Core::THolder<Anims::CHexSlotLight> m_highlight;
    float m_playCheckSound = 0.0f;
    bool m_carryByClick = false;
    bool m_justPickedUp = false;
};
