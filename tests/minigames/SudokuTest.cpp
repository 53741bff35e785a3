// Sudoku played as a player plays it, through the input manager on the minigame screen with the
// sample data's levels: level 1 won (a full board with a repeat first, which does not win), rewarded
// and recorded across a restart; the number panel's rules, red repeats and the hover frame; reset and
// back; grids that cannot be won refused at load; the level pictures and texts.

#include "minigames/sudoku/SudokuCore.h"

#include "anims/minigames/sudoku/GameNumber0.h"
#include "anims/minigames/sudoku/RedNumber0.h"
#include "anims/minigames/sudoku/RightNumber7.h"
#include "anims/minigames/sudoku/SudokuImage15.h"
#include "anims/minigames/sudoku/SudokuImage8.h"
#include "core3/Label.h"
#include "minigames/framework/MiniGameRecords.h"
#include "tests/minigames/MinigamePlay.h"

#include <gtest/gtest.h>

namespace {

using Core::THolder;
using Core::Vector2;
using Core::UI::CScreenBase;

constexpr int kSudoku = 0;

using MinigamePlay::Profile;

// The sample levels' solution: each row is the one above shifted by three, and by one more at each band.
int Solution(int row, int column) { return (row * 3 + row / 3 + column) % 9 + 1; }

AD::SudokuLevelData SolvedBut(const std::vector<std::pair<int, int>>& empty)
{
    AD::SudokuLevelData level;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            level.cells.push_back(Solution(r, c));
    for (const auto& [r, c] : empty)
        level.cells[std::size_t(r * 9 + c)] = 0;
    return level;
}

class SudokuPlayTest : public MinigamePlay::Fixture {
protected:
    // The board reads whether the left button is held; a click rests a single frame before the press
    // and a reset does not ask first.
    SudokuPlayTest()
        : Fixture({ kSudoku })
    {
        window.trackButtons = true;
        clickSettleFrames = 1;
        confirmReset = false;
    }
    THolder<CSudokuCore> Open() { return OpenCore<CSudokuCore>(kSudoku); }
    static Vector2 CellAt(const THolder<CSudokuCore>& board, int row, int column)
    {
        const Vector2 at = board->GetSlot(row, column)->GetPosition();
        return Vector2(at.x + 840.0f, at.y + 525.0f);
    }
    // Where the open panel shows digit 1 to 9, or erase for 10.
    static Vector2 PanelItemAt(const THolder<CSudokuCore>& board, int choice)
    {
        CSudokuNumberPanel& panel = *board->GetNumberPanel();
        return panel.GetButtons()[std::size_t(choice - 1)]->LocalToGlobal(Vector2(0, 0));
    }
    // Opens the panel over the cell, waits for it and picks the choice.
    void Choose(const THolder<CSudokuCore>& board, int row, int column, int choice)
    {
        ClickAt(CellAt(board, row, column));
        Run(0.3f);
        ClickAt(PanelItemAt(board, choice));
        Run(0.3f);
    }
};

TEST_F(SudokuPlayTest, LevelOneIsWonRewardedAndRecordedAcrossARestart)
{
    const float coinsBefore = Profile().coins;
    const THolder<CSudokuCore> board = Open();
    ASSERT_TRUE(board) << log.str();
    // Three cells of the first row are left; the blocks lie 2 pixels apart.
    EXPECT_TRUE(board->GetSlot(0, 4)->IsEmpty());
    EXPECT_TRUE(board->GetSlot(0, 1)->IsFixed());
    EXPECT_EQ(board->GetSlot(0, 1)->GetValue(), 2);
    EXPECT_FLOAT_EQ(board->GetSlot(0, 2)->GetPosition().x - board->GetSlot(0, 1)->GetPosition().x, 58.0f);
    EXPECT_FLOAT_EQ(board->GetSlot(0, 3)->GetPosition().x - board->GetSlot(0, 2)->GetPosition().x, 60.0f);
    EXPECT_FLOAT_EQ(board->GetSlot(3, 0)->GetPosition().y - board->GetSlot(2, 0)->GetPosition().y, 60.0f);

    // A full board with repeats (9 and 5 each twice in a column) does not win.
    Choose(board, 0, 4, 9);
    Choose(board, 0, 6, 7);
    Choose(board, 0, 8, 5);
    EXPECT_EQ(board->GetState(), 0);
    EXPECT_TRUE(board->GetSlot(0, 4)->IsRed());
    EXPECT_FALSE(board->GetSlot(0, 6)->IsRed());
    EXPECT_FALSE(game->GetRewardScreen());

    // Putting them right wins at once.
    Choose(board, 0, 4, 5);
    EXPECT_EQ(board->GetState(), 0);
    Choose(board, 0, 8, 9);
    EXPECT_EQ(board->GetState(), 1);
    EXPECT_FLOAT_EQ(board->GetHoverFrame()->GetOpacity(), 0.0f);
    const THolder<CRewardScreen> reward = WaitForReward(game, 5.0f);
    ASSERT_TRUE(reward);
    EXPECT_EQ(ShownCoins(reward), 50);
    TakeReward(reward);
    EXPECT_FLOAT_EQ(Profile().coins, coinsBefore + 50.0f);
    EXPECT_TRUE(Profile().puzzleLevelStates[L"Sudoku_0"].firstFlag);
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(Profile(), kSudoku), 2);

    // A restart reads the records back from "Setting".
    Restart();
    PlayerProfile& reloaded = Profile();
    EXPECT_TRUE(reloaded.puzzleLevelStates[L"Sudoku_0"].firstFlag);
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(reloaded, kSudoku), 2);
    EXPECT_FLOAT_EQ(reloaded.coins, coinsBefore + 50.0f);
}

TEST_F(SudokuPlayTest, ThePanelEditsPlayersCellsAndRepeatsTurnRed)
{
    // The first row lacks 1 and 9 at its ends; 9 is nowhere else in their columns and blocks.
    g_gameDatabase.minigameLevels.sudoku = { SolvedBut({ { 0, 0 }, { 0, 8 }, { 8, 0 }, { 2, 2 } }) };
    const THolder<CSudokuCore> board = Open();
    ASSERT_TRUE(board) << log.str();
    const THolder<Core::CContainer> frame = board->GetHoverFrame();

    // The hover frame: over an empty cell, one pixel low; not over a given digit.
    const Vector2 empty = CellAt(board, 0, 0);
    MoveTo(empty.x, empty.y);
    Run(0.1f);
    EXPECT_FLOAT_EQ(frame->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(frame->GetPosition().x, board->GetSlot(0, 0)->GetPosition().x);
    EXPECT_FLOAT_EQ(frame->GetPosition().y, board->GetSlot(0, 0)->GetPosition().y + 1.0f);
    const Vector2 given = CellAt(board, 0, 1);
    MoveTo(given.x, given.y);
    Run(0.1f);
    EXPECT_FLOAT_EQ(frame->GetOpacity(), 0.0f);

    // Only the left button opens the panel, and not on a given digit.
    PressAt(empty, sf::Mouse::Right);
    Run(0.5f);
    EXPECT_FALSE(board->IsPanelOpen());
    ClickAt(given);
    EXPECT_EQ(board->GetSelectedSlot(), board->GetSlot(0, 1));
    EXPECT_FALSE(board->IsPanelOpen());

    // A click while the panel still fades in is ignored.
    ClickAt(empty);
    ASSERT_TRUE(board->IsPanelOpen());
    ClickAt(PanelItemAt(board, 9));
    EXPECT_TRUE(board->IsPanelOpen());
    EXPECT_TRUE(board->GetSlot(0, 0)->IsEmpty());
    Run(0.3f);
    ClickAt(PanelItemAt(board, 9));
    EXPECT_FALSE(board->IsPanelOpen());
    EXPECT_EQ(board->GetSlot(0, 0)->GetValue(), 9);
    EXPECT_TRUE(board->GetSlot(0, 0)->GetNumberSprite().Cast<Anims::CGameNumber0>());
    EXPECT_FALSE(board->GetSlot(0, 0)->IsRed());
    Run(0.3f);

    // The hover frame stays where it was while the panel is open.
    ClickAt(CellAt(board, 0, 8));
    const Vector2 before = frame->GetPosition();
    MoveTo(empty.x, empty.y);
    Run(0.3f);
    EXPECT_EQ(frame->GetPosition(), before);

    // Two player 9s in one row both turn red.
    ClickAt(PanelItemAt(board, 9));
    Run(0.3f);
    for (const int column : { 0, 8 }) {
        EXPECT_TRUE(board->GetSlot(0, column)->IsRed()) << column;
        EXPECT_TRUE(board->GetSlot(0, column)->GetNumberSprite().Cast<Anims::CRedNumber0>()) << column;
    }

    // Erasing one turns the other back at the same check; the erased cell keeps its red flag until a
    // new digit comes in.
    Choose(board, 0, 8, 10);
    EXPECT_TRUE(board->GetSlot(0, 8)->IsEmpty());
    EXPECT_FALSE(board->GetSlot(0, 8)->GetNumberSprite());
    EXPECT_TRUE(board->GetSlot(0, 8)->IsRed());
    EXPECT_FALSE(board->GetSlot(0, 0)->IsRed());
    EXPECT_TRUE(board->GetSlot(0, 0)->GetNumberSprite().Cast<Anims::CGameNumber0>());

    // A player digit equal to a given one in its block turns red; the given digit keeps its picture.
    const THolder<Core::CContainer> givenPicture = board->GetSlot(0, 1)->GetNumberSprite();
    Choose(board, 0, 0, 2);
    EXPECT_TRUE(board->GetSlot(0, 0)->IsRed());
    EXPECT_FALSE(board->GetSlot(0, 1)->IsRed());
    EXPECT_EQ(board->GetSlot(0, 1)->GetNumberSprite(), givenPicture);
    EXPECT_TRUE(givenPicture.Cast<Anims::CRightNumber7>());

    // The same digit again changes nothing; a new one clears the red.
    const THolder<Core::CContainer> red = board->GetSlot(0, 0)->GetNumberSprite();
    Choose(board, 0, 0, 2);
    EXPECT_EQ(board->GetSlot(0, 0)->GetNumberSprite(), red);
    Choose(board, 0, 8, 9);
    EXPECT_FALSE(board->GetSlot(0, 8)->IsRed());
    // A click beside the panel closes it and changes nothing.
    ClickAt(CellAt(board, 0, 8));
    Run(0.3f);
    ClickAt(CellAt(board, 4, 4));
    EXPECT_FALSE(board->IsPanelOpen());
    EXPECT_EQ(board->GetSlot(0, 8)->GetValue(), 9);
    // Only the old pictures left the board: one digit picture per filled cell.
    std::size_t pictures = 0, filled = 0;
    for (const THolder<Core::CComponent>& child : board->GetContainer()->GetChildren())
        for (const THolder<CSudokuSlot>& slot : board->GetSlots())
            if (static_cast<Core::CComponent*>(slot->GetNumberSprite().Get()) == child.Get())
                ++pictures;
    for (const THolder<CSudokuSlot>& slot : board->GetSlots())
        filled += slot->IsEmpty() ? 0 : 1;
    EXPECT_EQ(pictures, filled);
    EXPECT_EQ(board->GetContainer()->GetChildren().size(), filled + 3) << "the frame, the panel and the page";
}

TEST_F(SudokuPlayTest, ResetStartsAgainAndBackLeavesWithoutARecord)
{
    const THolder<CSudokuCore> board = Open();
    ASSERT_TRUE(board);
    Choose(board, 0, 0, 1);
    ASSERT_EQ(board->GetSlot(0, 0)->GetValue(), 1);

    // Reset while the panel fades in: the board is as at the start, the panel closed and clear.
    ClickAt(CellAt(board, 0, 4));
    ASSERT_TRUE(board->IsPanelOpen());
    ClickOn(game->GetResetButton());
    Run(0.5f);
    EXPECT_FALSE(board->IsPanelOpen());
    EXPECT_FLOAT_EQ(board->GetNumberPanel()->GetOpacity(), 0.0f);
    EXPECT_TRUE(board->GetSlot(0, 4)->IsEmpty());
    EXPECT_TRUE(board->GetSlot(0, 1)->IsFixed());
    EXPECT_EQ(board->GetSlots().size(), 81u);
    ClickAt(CellAt(board, 0, 4));
    EXPECT_TRUE(board->IsPanelOpen());

    // Back asks first; yes leaves for the selection without a record.
    LeaveThroughBack(game, L"Sudoku_0");
}

TEST_F(SudokuPlayTest, GridsThatCannotBeWonAreRefusedAndTheSelectionStays)
{
    const AD::SudokuLevelData good = g_gameDatabase.minigameLevels.sudoku.at(0);
    AD::SudokuLevelData shortGrid = good;
    shortGrid.cells.pop_back();
    AD::SudokuLevelData tooHigh = good;
    tooHigh.cells[4] = 10;
    AD::SudokuLevelData repeated = good;
    repeated.cells[0] = 2; // the 2 beside it
    AD::SudokuLevelData full = SolvedBut({});
    AD::SudokuLevelData noSolution;
    noSolution.cells.assign(81, 0);
    // 1 to 8 along the first row and a 9 under its last cell: the ninth cell of row 0 has no digit.
    for (int c = 0; c < 8; ++c)
        noSolution.cells[std::size_t(c)] = c + 1;
    noSolution.cells[9 + 8] = 9;
    const struct {
        const char* what;
        std::vector<AD::SudokuLevelData> table;
    } cases[] = { { "empty table", {} }, { "80 values", { shortGrid } }, { "a 10", { tooHigh } },
        { "given digits repeat", { repeated } }, { "nothing to fill", { full } },
        { "no solution", { noSolution } } };
    for (const auto& c : cases) {
        g_gameDatabase.minigameLevels.sudoku = c.table;
        ExpectRefused(kSudoku, c.what, "Sudoku:");
    }
    // Empty cells may hold any value below 1; a grid far from full still solves.
    AD::SudokuLevelData sparse;
    sparse.cells.assign(81, -3);
    sparse.cells[0] = 5;
    EXPECT_EQ(CSudokuCore::CheckGrid(sparse.cells), "");
    // A level past the table.
    g_gameDatabase.minigameLevels.sudoku = { good };
    const THolder<CMiniGameScreen> screen = CMiniGameScreen::Create();
    EXPECT_FALSE(screen->StartGame(kSudoku, 1));
}

TEST_F(SudokuPlayTest, EachLevelShowsItsPictureAndTexts)
{
    g_gameDatabase.minigameLevels.sudoku.assign(16, g_gameDatabase.minigameLevels.sudoku.at(0));
    std::vector<THolder<CSudokuCore>> cores;
    const auto start = [&](int level) {
        const THolder<CMiniGameCoreBase> core = CSudokuCore::Create(level, Core::CContainer::Create());
        core->StartLevel();
        cores.push_back(core.Cast<CSudokuCore>());
        return cores.back();
    };
    EXPECT_TRUE(start(14)->GetLevelImage().Cast<Anims::CSudokuImage15>());
    EXPECT_TRUE(start(7)->GetLevelImage().Cast<Anims::CSudokuImage8>());
    EXPECT_TRUE(start(15)->GetLevelImage().Cast<Anims::CSudokuImage8>());
    const THolder<CSudokuCore> third = start(3);
    EXPECT_EQ(third->GetLevelImage()->GetPosition(), third->GetWallpaper()->GetImagesPlace()->GetPosition());
    EXPECT_EQ(third->GetWallpaper()->GetArticle1()->GetText(), L"Minigames.SudokuTopText3");
    EXPECT_EQ(third->GetWallpaper()->GetArticle4()->GetText(), L"Minigames.SudokuMainText3");
    EXPECT_FALSE(third->IsInputBlocked());
    // The boards were built in containers of their own, which no screen takes apart.
    for (const THolder<CSudokuCore>& core : cores)
        core->GetContainer()->RemoveAllChildren();
}

} // namespace
