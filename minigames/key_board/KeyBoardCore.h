#pragma once
// Key Board (minigame type 9): a grid of signs that come in pairs. The player selects a sign, then a
// second sign of the same kind; the two are joined and leave the board when a path of free cells with
// at most two turns connects them (the path is found and drawn while the mouse moves,
// KeyBoardPaths.cpp). Each join costs a move. Joining the key pair (kind 10) wins; running out of moves
// first loses. Signs left at a win become one bonus coin each.

#include "minigames/core/MiniGameCoreBase.h"
#include "minigames/key_board/KeyBoardSlot.h"
#include "anims/registry/KeyBoardPlacesAnim.h"

#include <list>
#include <memory>
#include <utility>
#include <vector>

class ShaSpline;



class CKeyBoardCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 9;
    static constexpr float kCellSpacing = 74.0f;
    static constexpr int kNoPath = 9999;
    // The largest board a level record may ask for.
    static constexpr int kMaxColumns = 16;
    static constexpr int kMaxRows = 12;

    using Cell = std::pair<int, int>;

    // The core for the level, or empty (logged) when the level table has no usable record for it.
    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);

    CKeyBoardCore(int level, Core::THolder<Core::CContainer> container);
    ~CKeyBoardCore() override;

    void Update(float dt) override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    void OnMouseDown(Core::Vector2 position, sf::Mouse::Button button) override;
    void OnMouseUp(Core::Vector2 position, sf::Mouse::Button button) override;
    int GetType() override { return kType; }

    // ---- paths (KeyBoardPaths.cpp) ----
    void FindPath(int selectedColumn, int selectedRow, int hoveredColumn, int hoveredRow);

    // ---- read by tests and the screen ----
    Core::THolder<CKeyBoardSlot> GetSlot(int column, int row) const;
    int GetColumns() const { return static_cast<int>(m_board.size()); }
    int GetRows() const { return m_board.empty() ? 0 : static_cast<int>(m_board.front().size()); }
    Core::THolder<CKeyBoardSlot> GetFirstSelection() const { return m_first; }
    int GetMovesLeft() const { return m_movesLeft; }
    int GetBestCost() const { return m_bestCost; }
    Cell GetKeyCell() const { return m_keyCell; }
    Core::THolder<Core::CContainer> GetPathContainer() const { return m_pathContainer; }
    Core::THolder<CKeyBoardPlacesAnim> GetPlaces() const { return m_places; }
    bool IsOver() const { return m_over; }
    // The slot's position in the container (origin at the design centre).
    static Core::Vector2 CellPosition(int column, int row);

private:
    void BuildLevel();
    void ConnectPair();
    void OnPairVanished(Core::THolder<Core::CContainer> sign1, Core::THolder<Core::CContainer> sign2);
    void CheckEnd();
    void OnCoinGained(Core::Vector2 position, bool playSound);
    void RemoveFromContainer(Core::THolder<Core::CContainer> component);
    void SetMovesText(int moves);
    void ShowMessage(const Core::THolder<CKeyBoardSlot>& slot, const std::wstring& key);
    void DeleteSpline(ShaSpline* spline);
    void FinishLevel() { Finish(); }
    void LoseLevel() { RaiseLost(); }
    // The slot with a sign under the position, in board order; empty when none.
    Core::THolder<CKeyBoardSlot> SignAt(const Core::Vector2& position) const;
    void ReleaseSelection();

    void FloodFill(int column, int row, int distance);
    void Search(Cell cell, int cost, int direction, std::vector<Cell>& path, bool shortestOnly);
    void DrawPath(const std::vector<Core::Vector2>& positions);

    std::vector<std::vector<Core::THolder<CKeyBoardSlot>>> m_board;
    Core::THolder<CKeyBoardSlot> m_first;
    Core::THolder<CKeyBoardSlot> m_second;
    Cell m_hovered { -1, -1 };
    Core::Vector2 m_lastMouse { -1.0e9f, -1.0e9f };
    std::vector<std::vector<int>> m_walk;
    int m_bestCost = kNoPath;
    std::vector<Cell> m_bestPath;
    Cell m_pathTarget { -1, -1 };
    // The cheapest cost that reached a cell in each direction during one search.
    std::vector<std::vector<std::vector<int>>> m_reached;
    Core::THolder<Core::CContainer> m_pathContainer;
    bool m_pressLatch = false;
    Core::THolder<CKeyBoardPlacesAnim> m_places;
    int m_movesLeft = 0;
    Cell m_keyCell { -1, -1 };
    bool m_over = false;
    int m_coinSoundCounter = 0;
    std::list<std::unique_ptr<ShaSpline>> m_splines;
};
