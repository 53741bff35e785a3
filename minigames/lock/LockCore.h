#pragma once
// Lock (minigame type 13): a match-three board of 7 columns x 6 rows against a move counter. Rows 0 to
// 4 hold chips of four kinds; row 5 holds the lock's places, some with a pin of one of the same kinds.
// The player swaps two neighbouring chips; a swap stands only when it makes a line of three or more.
// Matched chips vanish, the chips above fall and new ones fall in; cascades match in turn. A pin in a
// line opens. A standing swap costs a move; four of a kind give one back, five or more two. Every pin
// open wins; no move left first loses.

#include "anims/minigames/lock/LockAnim.h"
#include "minigames/core/MiniGameCoreBase.h"

#include <utility>
#include <vector>

class CLockCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 13;
    static constexpr int kColumns = 7;
    static constexpr int kRows = 6;
    static constexpr float kCellSize = 107.0f;
    // Kinds of a cell besides the chip kinds 0 to 3.
    static constexpr int kPlace = 5;
    static constexpr int kOpenedPin = 6;
    static constexpr int kEmpty = -1;

    using Cell = std::pair<int, int>;

    // The core for the level, or empty (logged) when the level table has no usable record for it.
    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);

    CLockCore(int level, Core::THolder<Core::CContainer> container);
    ~CLockCore() override;

    void Update(float dt) override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    void OnMouseDown(Core::Vector2 position, sf::Mouse::Button button) override;
    int GetType() override { return kType; }

    // ---- read by tests and the screen ----
    int GetKind(int column, int row) const { return m_kinds[column][row]; }
    Core::THolder<Core::CComponent> GetObject(int column, int row) const { return m_grid[column][row]; }
    int GetMovesLeft() const { return m_movesLeft; }
    int GetPinCount() const { return m_pinCount; }
    int GetOpenedPins() const { return m_openedPins; }
    Cell GetSelection() const { return { m_selectedColumn, m_selectedRow }; }
    Core::THolder<Core::CContainer> GetGlow() const { return m_glow; }
    Core::THolder<Anims::CLockAnim> GetScene() const { return m_lockScene; }
    // The centre of a cell in world (design screen) coordinates.
    Core::Vector2 CellCentre(int column, int row) const;
    // The cells that stand in lines of three or more, each once.
    std::vector<Cell> FindMatches() const;

private:
    void RestartLevel();
    void FillBoard();
    int ChooseChipKind(int column, int row);
    Cell CellAt(const Core::Vector2& world) const;
    void SelectAt(const Core::Vector2& world);
    void TrySwapOrSelect(Cell cell);
    void DragTo(const Core::Vector2& world);
    void SetSelectionGlow(Core::THolder<Core::CComponent> object);
    bool SwapChips(Cell a, Cell b);
    void ScoreMatches(const std::vector<Cell>& cells, bool cascade);
    void ShowMovesBonus(int moves);
    void UpdateMovesText();
    void ResolveMatches(bool cascade);
    void CollapseAndRefill();
    void ClearSelection() { m_selectedColumn = m_selectedRow = -1; }
    Core::THolder<Core::CContainer> NewChip(int kind) const;
    // The position of a world point in the board's own coordinates.
    Core::Vector2 OnBoard(const Core::Vector2& world) const;

    Core::THolder<Core::CContainer> m_glow;
    Core::THolder<Core::CContainer> m_chipsLayer;
    Core::THolder<Core::CContainer> m_board;
    Core::THolder<Anims::CLockAnim> m_lockScene;
    std::vector<std::vector<Core::THolder<Core::CComponent>>> m_grid;
    std::vector<std::vector<int>> m_kinds;
    int m_selectedColumn = -1;
    int m_selectedRow = -1;
    Core::Vector2 m_lastMouse;
    int m_movesLeft = 0;
    int m_pinCount = 0;
    int m_openedPins = 0;
    bool m_dragging = false;
    bool m_buttonHeld = false;
    Core::Vector2 m_pressPosition;
    // The minimum corner of the board's picture in world coordinates, taken before any chip is on it.
    Core::Vector2 m_boardMin;
};
