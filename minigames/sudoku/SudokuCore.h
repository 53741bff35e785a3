#pragma once
// Sudoku (minigame type 0): the 9 x 9 grid of nine 3 x 3 blocks. The level gives some digits; the
// player clicks any other cell, a number panel fades in over it, and the next click picks a digit 1 to
// 9 or erase (a click beside the panel just closes it). After every choice the whole board is checked:
// a player's digit that repeats in its row, column or block turns red, and a full board without a
// repeat wins. No loss, no timer. A level is refused at load when its grid cannot be played to a win
// (wrong size, digits outside 0 to 9, given digits that repeat, nothing to fill, no solution).

#include "anims/minigames/sudoku/SudokuPanel.h"
#include "anims/minigames/sudoku/sudokuWallpaperAnim.h"
#include "minigames/core/MiniGameCoreBase.h"
#include "minigames/sudoku/SudokuSlot.h"

#include <array>
#include <string>
#include <vector>

class CSudokuCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 0;
    static constexpr int kSize = 9;
    static constexpr int kCells = kSize * kSize;
    static constexpr float kPanelFadeTime = 0.3f;
    // Clicks are ignored while the opening panel's opacity is at most this.
    static constexpr float kPanelOpenOpacity = 0.95f;
    static constexpr int kHoverFrameDepth = 100;
    static constexpr int kPanelDepth = 4000;
    using SlotList = std::vector<Core::THolder<CSudokuSlot>>;

    // The core for the level, or empty (logged) when the level table has no playable grid for it.
    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);
    // Why the grid cannot be played to a win; empty when it can.
    static std::string CheckGrid(const std::vector<int32_t>& cells);
    // Fills the empty cells (values below 1) of a grid whose given digits do not repeat; false when
    // no filling exists.
    static bool SolveGrid(std::array<int, kCells>& grid);

    // The pictures of digit 1 to 9: given, the player's, and the player's in conflict.
    static Core::THolder<Core::CContainer> CreateRightNumber(int digit);
    static Core::THolder<Core::CContainer> CreateGameNumber(int digit);
    static Core::THolder<Core::CContainer> CreateRedNumber(int digit);

    CSudokuCore(int level, Core::THolder<Core::CContainer> container);
    ~CSudokuCore() override;

    void Update(float dt) override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    void OnMouseDown(Core::Vector2 position, sf::Mouse::Button button) override;
    int GetType() override { return kType; }
    MiniGameRewardData GetLevelRecord() override;

    // ---- read by tests and the screen ----
    // Row and column from 0; empty outside the grid.
    Core::THolder<CSudokuSlot> GetSlot(int row, int column) const;
    const SlotList& GetSlots() const { return m_slots; }
    Core::THolder<Anims::CsudokuWallpaperAnim> GetWallpaper() const { return m_wallpaper; }
    Core::THolder<Core::CContainer> GetLevelImage() const { return m_levelImage; }
    Core::THolder<Anims::CSudokuPanel> GetNumberPanel() const { return m_numberPanel; }
    Core::THolder<Core::CContainer> GetHoverFrame() const { return m_hoverFrame; }
    Core::THolder<CSudokuSlot> GetSelectedSlot() const { return m_selectedSlot; }
    bool IsPanelOpen() const { return m_panelOpen; }

private:
    void BuildCells();
    // The first cell, in cell order, whose square holds the container point; empty for none.
    Core::THolder<CSudokuSlot> FindSlotAt(const Core::Vector2& point) const;
    // Applies the panel button under the world point to the selected cell; true when a choice was made.
    bool ApplyPanelChoice(const Core::Vector2& world);
    void CheckBoard();
    SlotList CollectRowMatches(int value, int index) const;
    SlotList CollectColumnMatches(int value, int index) const;
    SlotList CollectBlockMatches(int value, int index) const;
    void MarkConflicts(const SlotList& slots);
    void ShowLevelTexts();
    void FadePanel(float opacity);
    // The cell's new picture goes into the container and the old one leaves it.
    void SwapPicture(const Core::THolder<Core::CContainer>& newPicture, const Core::THolder<Core::CContainer>& old);
    void RemovePicture(const Core::THolder<Core::CContainer>& picture);

    Core::Vector2 m_origin;
    int m_columns = 0;
    int m_rows = 0;
    int m_blockColumns = 0;
    int m_blockRows = 0;
    std::vector<int> m_grid;
    SlotList m_slots;
    Core::THolder<Anims::CsudokuWallpaperAnim> m_wallpaper;
    Core::THolder<Core::CContainer> m_levelImage;
    Core::THolder<Anims::CSudokuPanel> m_numberPanel;
    bool m_panelOpen = false;
    Core::THolder<CSudokuSlot> m_selectedSlot;
    Core::THolder<Core::CContainer> m_hoverFrame;
    int m_cellStep = 58;
};
