// Space Saver played as a player plays it, through the input manager on the minigame screen: level 1 of
// the sample data won by dragging its two pieces right, the record read back after a restart; a click
// that picks a piece up to carry it and the next press that drops it, with the shadow of its cells; a
// dragged piece pushing a row of pieces up to the board edge; reset and back; levels refused at load.

#include "minigames/space_saver/SpaceSaverCore.h"

#include "tests/minigames/MinigamePlay.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Core::THolder;
using Core::Vector2;
using MinigamePlay::Profile;

constexpr int kSpaceSaver = CSpaceSaverNewCore::kType;
using Item = CSpaceSaverNewCore::Item;

AD::SpaceSaverItemData Piece(const std::string& name, std::vector<std::string> rows, int column, int row)
{
    AD::SpaceSaverItemData piece;
    piece.name = name;
    for (const std::string& line : rows)
        for (const char cell : line)
            piece.values.push_back(cell == '#' ? 1 : 0);
    piece.pair1 = { false, column, row };
    piece.pair2 = { false, static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size()) };
    return piece;
}

AD::SpaceSaverLevelData Level(std::vector<AD::SpaceSaverItemData> pieces, int columns = 10, int rows = 7)
{
    AD::SpaceSaverLevelData level;
    level.pair = { false, columns, rows };
    level.items = std::move(pieces);
    return level;
}

class SpaceSaverPlayTest : public MinigamePlay::Fixture {
protected:
    // The board reads whether the left button is held; a reset does not ask first.
    SpaceSaverPlayTest()
        : Fixture({ kSpaceSaver })
    {
        window.trackButtons = true;
        clickSettleFrames = 1;
        confirmReset = false;
    }
    THolder<CSpaceSaverNewCore> Open() { return OpenCore<CSpaceSaverNewCore>(kSpaceSaver); }
    // Where the player sees the centre of the piece's cell (column, row).
    static Vector2 Cell(const THolder<CSpaceSaverNewCore>& board, const Item& piece, int column = 0, int row = 0)
    {
        return board->CellOnScreen(piece, column, row);
    }
    // Presses there, moves the held button to the other point at most 30 pixels a frame, holds a moment
    // and lets go; then time for the piece to settle.
    void DragBy(Vector2 from, Vector2 to, float settle = 1.0f)
    {
        PointAt(from, 1);
        Frame({ UiTest::Press() });
        const int frames = std::max(1, int(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / 30.0f)));
        for (int i = 1; i <= frames; ++i) {
            const float k = float(i) / float(frames);
            PointAt(Vector2(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k), 1);
        }
        PointAt(to, 3);
        Frame({ UiTest::Release() });
        Run(settle);
    }
    static void ExpectOnCell(const THolder<CSpaceSaverNewCore>& board, const Item& piece, int column, int row)
    {
        const Vector2 at = board->CellToPosition(float(column), float(row));
        EXPECT_EQ(piece->GetPosition(), at) << "piece " << piece->m_pieceIndex << " at " << piece->GetPosition().x
                                            << ", " << piece->GetPosition().y;
        EXPECT_EQ(piece->m_cell, Vector2(float(column), float(row)));
    }
    static int ShownSquares(const THolder<CSpaceSaverNewCore>& board)
    {
        int shown = 0;
        for (const THolder<Core::CContainer>& square : board->GetShadowSquares())
            shown += square->GetOpacity() > 0.5f ? 1 : 0;
        return shown;
    }
};

TEST_F(SpaceSaverPlayTest, LevelOneIsWonByDraggingThePiecesRightAndRecordedAcrossARestart)
{
    const THolder<CSpaceSaverNewCore> board = Open();
    ASSERT_TRUE(board) << log.str();
    ASSERT_EQ(board->GetPieces().size(), 2u);
    EXPECT_TRUE(Profile().numberSet.contains(27));
    const Item square = board->GetPieces()[0];
    const Item single = board->GetPieces()[1];
    ExpectOnCell(board, square, 3, 1);
    ExpectOnCell(board, single, 4, 4);
    EXPECT_EQ(board->GetShadowSquares().size(), 10u);
    EXPECT_EQ(ShownSquares(board), 0);

    // Grabbed by its lower right cell, dropped a little short of three cells on: it settles on column 6.
    const Vector2 grip = Cell(board, square, 1, 1);
    DragBy(grip, Vector2(grip.x + 280.0f, grip.y + 10.0f));
    ExpectOnCell(board, square, 6, 1);
    EXPECT_TRUE(board->GetSettleList().empty());
    EXPECT_EQ(board->GetState(), 0) << "one piece is still left of column 6";
    EXPECT_EQ(ShownSquares(board), 0);

    const Vector2 from = Cell(board, single);
    DragBy(from, Vector2(from.x + 300.0f, from.y));
    ExpectOnCell(board, single, 7, 4);
    EXPECT_EQ(board->GetState(), 1);
    CollectAndCheckRecord(game, L"SpaceSaver_0");
}

TEST_F(SpaceSaverPlayTest, AClickCarriesAPieceWithItsShadowUntilTheNextPress)
{
    // The sample's level 2 (its ring opens it only after level 1), played as the first level.
    g_gameDatabase.minigameLevels.spaceSaver = { g_gameDatabase.minigameLevels.spaceSaver.at(1) };
    const THolder<CSpaceSaverNewCore> board = Open();
    ASSERT_TRUE(board) << log.str();
    ASSERT_EQ(board->GetPieces().size(), 4u);
    const Item bar = board->GetPieces()[0];
    const Item corner = board->GetPieces()[1]; // "###" over "#..": cells (1, 1) and (2, 1) are empty

    // A press on empty board picks nothing.
    PressAt(OnScreen(board->CellToPosition(5, 6)));
    Run(0.1f);
    EXPECT_FALSE(board->GetPickedPiece());

    // A click on an empty corner of the piece's rectangle picks it up: it follows the pointer with the
    // button up, and the shadow shows its four cells where it would settle.
    const Vector2 emptyCorner = Cell(board, corner, 2, 1);
    PressAt(emptyCorner);
    Run(0.1f);
    ASSERT_EQ(board->GetPickedPiece(), corner);
    EXPECT_TRUE(board->IsCarrying());
    EXPECT_EQ(ShownSquares(board), 4);
    // Up a row and two cells right, clear of the bar above and the domino on its right.
    for (int i = 1; i <= 4; ++i)
        PointAt(Vector2(emptyCorner.x, emptyCorner.y - 25.0f * float(i)), 1);
    for (int i = 1; i <= 10; ++i)
        PointAt(Vector2(emptyCorner.x + 20.0f * float(i), emptyCorner.y - 100.0f), 1);
    Run(0.2f);
    EXPECT_EQ(board->GetPickedPiece(), corner);
    EXPECT_EQ(corner->m_cell, Vector2(2, 2));
    // The shadow follows the cell: one square per filled cell, right column first, bottom row first.
    std::vector<Vector2> shadow;
    for (const THolder<Core::CContainer>& square : board->GetShadowSquares())
        if (square->GetOpacity() > 0.5f)
            shadow.push_back(square->GetPosition());
    const std::vector<Vector2> expected = { board->CellToPosition(4, 2), board->CellToPosition(3, 2),
        board->CellToPosition(2, 3), board->CellToPosition(2, 2) };
    EXPECT_EQ(shadow, expected);

    // The next press drops it wherever it is; it settles on its cell and the release does nothing more.
    Press();
    EXPECT_FALSE(board->GetPickedPiece());
    EXPECT_FALSE(board->IsCarrying());
    Release();
    Run(1.0f);
    ExpectOnCell(board, corner, 2, 2);
    EXPECT_FALSE(board->GetPickedPiece());
    EXPECT_EQ(ShownSquares(board), 0);
    ExpectOnCell(board, bar, 0, 0);
}

TEST_F(SpaceSaverPlayTest, ADraggedPiecePushesARowThatTheBoardEdgeStops)
{
    // Three single cells in a row on a board of eight columns; the right one is pushed to the edge.
    g_gameDatabase.minigameLevels.spaceSaver = { Level(
        { Piece("4", { "#" }, 0, 2), Piece("11", { "#" }, 2, 2), Piece("12", { "#" }, 3, 2) }, 8, 7) };
    const THolder<CSpaceSaverNewCore> board = Open();
    ASSERT_TRUE(board) << log.str();
    const Item mover = board->GetPieces()[0];
    const Item middle = board->GetPieces()[1];
    const Item last = board->GetPieces()[2];

    // Two cells right: it meets the middle piece and pushes it, and the last one with it. The mover
    // is dropped and settles on its cell; the pushed pieces stay where the push left them, short of
    // each other by at most the active piece's 4-pixel overlap and never overlapping each other.
    const Vector2 from = Cell(board, mover);
    DragBy(from, Vector2(from.x + 200.0f, from.y), 0.0f);
    EXPECT_GE(board->GetContactCount(), 1u) << "the pieces touched";
    Run(1.0f);
    ExpectOnCell(board, mover, 2, 2);
    EXPECT_EQ(middle->m_cell, Vector2(3, 2));
    EXPECT_EQ(last->m_cell, Vector2(4, 2));
    EXPECT_GE(middle->GetPosition().x - mover->GetPosition().x, 96.0f - 1e-3f);
    EXPECT_GE(last->GetPosition().x - middle->GetPosition().x, 100.0f - 1e-3f);
    EXPECT_EQ(middle->GetPosition().y, mover->GetPosition().y);

    // Far past the edge: the row stops with the last piece at the edge column and nothing crosses it.
    const Vector2 again = Cell(board, mover);
    DragBy(again, Vector2(again.x + 900.0f, again.y));
    const float edge = board->CellToPosition(7, 2).x;
    EXPECT_LE(last->GetPosition().x, edge);
    EXPECT_GT(last->GetPosition().x, edge - 2.0f);
    EXPECT_EQ(last->m_cell, Vector2(7, 2));
    EXPECT_EQ(middle->m_cell, Vector2(6, 2));
    ExpectOnCell(board, mover, 5, 2);
    EXPECT_EQ(board->GetState(), 0) << "column 5 is short of the goal";

    // Pulled back left, the mover leaves the others where they are.
    const Vector2 middleAt = middle->GetPosition();
    const Vector2 back = Cell(board, mover);
    DragBy(back, Vector2(back.x - 500.0f, back.y));
    ExpectOnCell(board, mover, 0, 2);
    EXPECT_EQ(middle->GetPosition(), middleAt);
}

TEST_F(SpaceSaverPlayTest, ResetPutsThePiecesBackAndBackLeavesWithoutARecord)
{
    const THolder<CSpaceSaverNewCore> board = Open();
    ASSERT_TRUE(board);
    const Item square = board->GetPieces()[0];
    const Vector2 start = square->GetPosition();
    const Vector2 from = Cell(board, square);
    DragBy(from, Vector2(from.x + 300.0f, from.y));
    ASSERT_FALSE(square->GetPosition() == start);

    ClickOn(game->GetResetButton());
    Run(0.5f);
    ASSERT_EQ(board->GetPieces().size(), 2u);
    EXPECT_EQ(board->GetPieces()[0]->GetPosition(), start);
    EXPECT_EQ(board->GetState(), 0);
    // A second reset builds the same board, not a second one beside it.
    const std::size_t children = board->GetContainer()->GetChildren().size();
    ClickOn(game->GetResetButton());
    Run(0.5f);
    EXPECT_EQ(board->GetContainer()->GetChildren().size(), children);
    EXPECT_EQ(board->GetShadowSquares().size(), 10u);

    LeaveThroughBack(game, L"SpaceSaver_0");
}

TEST_F(SpaceSaverPlayTest, LevelsThatCannotBeWonAreRefusedAndTheSelectionStays)
{
    ASSERT_EQ(g_gameDatabase.minigameLevels.spaceSaver.size(), 3u);
    for (const AD::SpaceSaverLevelData& sample : g_gameDatabase.minigameLevels.spaceSaver)
        EXPECT_EQ(CSpaceSaverNewCore::CheckLevel(sample), "") << "every sample level can be won";
    const AD::SpaceSaverItemData single = Piece("4", { "#" }, 0, 0);
    std::vector<AD::SpaceSaverItemData> squares;
    for (int i = 0; i < 7; ++i) // six 2 x 2 squares fill four columns of seven rows; the seventh is left
        squares.push_back(Piece("6", { "##", "##" }, (i % 3) * 2, (i / 3) * 2));
    AD::SpaceSaverItemData shortMask = single;
    shortMask.values.clear();
    AD::SpaceSaverItemData eleven = Piece("2", { "####", "####", "###." }, 0, 0);
    const struct {
        const char* what;
        std::vector<AD::SpaceSaverLevelData> table;
    } cases[] = {
        { "empty table", {} },
        { "a piece without a scene", { Level({ Piece("99", { "#" }, 0, 0) }) } },
        { "a mask shorter than the piece", { Level({ shortMask }) } },
        { "a piece of eleven cells", { Level({ eleven }) } },
        { "a piece without cells", { Level({ Piece("4", { "." }, 0, 0) }) } },
        { "a piece outside the board", { Level({ Piece("6", { "##", "##" }, 9, 0) }) } },
        { "a piece below the board", { Level({ Piece("4", { "#" }, 0, 7) }) } },
        { "two pieces on one cell", { Level({ single, Piece("6", { "##", "#." }, 0, 0) }) } },
        { "a board ending at column 6", { Level({ single }, 6, 7) } },
        { "a board wider than the grid", { Level({ single }, 11, 7) } },
        { "pieces that cannot all be packed", { Level(squares) } },
    };
    for (const auto& c : cases) {
        g_gameDatabase.minigameLevels.spaceSaver = c.table;
        ExpectRefused(kSpaceSaver, c.what, "SpaceSaver:");
    }
    // A level past the table.
    g_gameDatabase.minigameLevels.spaceSaver = { Level({ single }) };
    const THolder<CMiniGameScreen> screen = CMiniGameScreen::Create();
    EXPECT_FALSE(screen->StartGame(kSpaceSaver, 1));
}

TEST_F(SpaceSaverPlayTest, PositionsGoToTheCellTheyRoundToOnTheTrackedGrid)
{
    const THolder<CSpaceSaverNewCore> board = Open();
    ASSERT_TRUE(board);
    const Vector2 origin = board->CellToPosition(0, 0);
    const struct {
        float dx, dy;
        Vector2 cell;
    } cases[] = {
        { 0, 0, { 0, 0 } }, { 249, 359, { 2, 3 } }, { 251, 361, { 3, 4 } }, // columns round at 50, rows at 60
        { -120, -130, { 0, 0 } }, { -150, -200, { 0, 0 } }, // a little outside truncates to 0, further clamps
        { 2000, 2000, { 9, 6 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(board->PositionToCell(Vector2(origin.x + c.dx, origin.y + c.dy)), c.cell) << c.dx << ", " << c.dy;
}

} // namespace
