// Key Board played through the input manager on hand-made boards: the path drawn while the pointer
// moves with a sign selected (segments, knots, the red part after a third turn, no path to an enclosed
// cell), and the click on an equal sign judged on the pair clicked, even when the pointer came onto it in
// the same frame as the click.

#include "minigames/key_board/KeyBoardCore.h"

#include "anims/minigames/key_board/KeyBoardMessage.h"
#include "anims/minigames/key_board/PathKnot.h"
#include "anims/minigames/key_board/PathKnot1.h"
#include "anims/minigames/key_board/PathKnot2.h"
#include "anims/minigames/key_board/PathPoint.h"
#include "anims/minigames/key_board/PathPointRed.h"
#include "core3/TextTable.h"
#include "tests/minigames/MinigamePlay.h"

#include <map>
#include <string>
#include <vector>

namespace KeyBoardPlay {

using Core::THolder;
using Core::Vector2;
using MinigamePlay::Profile;

constexpr int kKeyBoard = 9;
constexpr int kKey = 10;

struct Sign {
    int kind, column, row;
};

// The pieces the path container holds, by kind.
struct Drawn {
    int points = 0, redPoints = 0, knots1 = 0, knots2 = 0, knots = 0;
    std::vector<Vector2> knotPlaces;
    bool operator==(const Drawn& o) const
    {
        return points == o.points && redPoints == o.redPoints && knots1 == o.knots1 && knots2 == o.knots2
            && knots == o.knots;
    }
};

std::ostream& operator<<(std::ostream& out, const Drawn& d)
{
    return out << d.points << " points, " << d.redPoints << " red points, knots " << d.knots1 << "/" << d.knots2
               << "/" << d.knots;
}

class KeyBoardTest : public MinigamePlay::Fixture {
protected:
    KeyBoardTest()
        : Fixture({ kKeyBoard })
    {
    }

    // Level 1 becomes a fixed board of that size holding the signs, with 5 moves.
    THolder<CKeyBoardCore> OpenBoard(int columns, int rows, const std::vector<Sign>& signs)
    {
        AD::KeyBoardLevelData& level = g_gameDatabase.minigameLevels.keyBoard.at(0);
        level.value1 = 2;
        level.value3 = rows;
        level.value5 = columns;
        level.value4 = 5;
        level.keys.clear();
        for (const Sign& s : signs)
            level.keys.push_back({ s.kind, s.column, s.row });
        Profile().minigames = { { kKeyBoard, 0 } };
        Profile().puzzleTokens = 2;
        core = OpenCore<CKeyBoardCore>(kKeyBoard);
        EXPECT_TRUE(core) << log.str();
        return core;
    }
    Vector2 Cell(int column, int row) const { return OnScreen(CKeyBoardCore::CellPosition(column, row)); }
    void Select(int column, int row)
    {
        PressAt(Cell(column, row));
        Run(0.1f);
        ASSERT_TRUE(core->GetFirstSelection());
    }
    Drawn DrawnPath() const
    {
        Drawn d;
        for (const THolder<Core::CComponent>& piece : core->GetPathContainer()->GetChildren()) {
            if (piece.Cast<Anims::CPathPointRed>())
                ++d.redPoints;
            else if (piece.Cast<Anims::CPathPoint>())
                ++d.points;
            else if (piece.Cast<Anims::CPathKnot1>())
                ++d.knots1;
            else if (piece.Cast<Anims::CPathKnot2>())
                ++d.knots2;
            else if (piece.Cast<Anims::CPathKnot>())
                ++d.knots;
            if (piece.Cast<Anims::CPathKnot1>() || piece.Cast<Anims::CPathKnot2>() || piece.Cast<Anims::CPathKnot>())
                d.knotPlaces.push_back(piece->GetPosition());
        }
        return d;
    }
    // The texts of the messages on the board.
    std::vector<std::wstring> Messages() const
    {
        std::vector<std::wstring> texts;
        for (const THolder<Core::CComponent>& child : core->GetContainer()->GetChildren())
            if (const THolder<Anims::CKeyBoardMessage> message = child.Cast<Anims::CKeyBoardMessage>())
                texts.push_back(message->GetText()->GetText());
        return texts;
    }
    bool HasSign(int column, int row) const { return core->GetSlot(column, row)->HasSign(); }

    THolder<CKeyBoardCore> core;
};

// An open board: the selection at (0, 2), the keys in the last column, an equal sign at (2, 4) and a
// free cell at (6, 2) walled in by signs.
const std::vector<Sign> kOpenBoard = { { 0, 0, 2 }, { kKey, 6, 0 }, { kKey, 6, 4 }, { 0, 2, 4 }, { 1, 6, 1 },
    { 1, 6, 3 }, { 2, 5, 2 } };

TEST_F(KeyBoardTest, ThePathToTheHoveredCellIsDrawnWithAKnotAtEachTurn)
{
    ASSERT_TRUE(OpenBoard(7, 5, kOpenBoard));
    Select(0, 2);
    struct Case {
        const char* what;
        int column, row;
        int turns;
        Drawn drawn;
    };
    const Case cases[] = {
        { "the next cell: one piece, no knot", 1, 2, 0, { 1, 0, 0, 0, 0, {} } },
        { "a straight line of three steps", 3, 2, 0, { 3, 0, 0, 0, 0, {} } },
        { "round one corner", 1, 3, 1, { 2, 0, 1, 0, 0, {} } },
        { "the equal sign, round one corner", 2, 4, 1, { 4, 0, 1, 0, 0, {} } },
        { "a cell walled in by signs: nothing", 6, 2, CKeyBoardCore::kNoPath, { 0, 0, 0, 0, 0, {} } },
    };
    for (const Case& c : cases) {
        PointAt(Cell(c.column, c.row));
        EXPECT_EQ(core->GetBestCost(), c.turns) << c.what;
        EXPECT_EQ(DrawnPath(), c.drawn) << c.what;
    }
    // Back on the selected sign: the path goes, the last search's turns stay.
    PointAt(Cell(1, 3));
    PointAt(Cell(0, 2));
    EXPECT_EQ(DrawnPath(), Drawn {});
    EXPECT_EQ(core->GetBestCost(), 1);
}

// A wall of signs in column 2 leaves only the bottom row open: the sign at (4, 0), whose column is shut
// below it, is three turns away from the selection at (1, 0).
const std::vector<Sign> kWalledBoard = { { 0, 1, 0 }, { kKey, 4, 1 }, { kKey, 5, 4 }, { 0, 4, 0 }, { 1, 2, 0 },
    { 1, 2, 1 }, { 2, 2, 2 }, { 2, 2, 3 } };

TEST_F(KeyBoardTest, PastTheThirdTurnThePathIsRedAndTheJoinIsRefused)
{
    ASSERT_TRUE(OpenBoard(6, 5, kWalledBoard));
    Select(1, 0);
    PointAt(Cell(4, 0));
    EXPECT_EQ(core->GetBestCost(), 3);
    // Down column 1, along the bottom row, up column 3 and one step right into (4, 0).
    const Drawn drawn = DrawnPath();
    EXPECT_EQ(drawn, (Drawn { 4 + 2 + 4, 1, 1, 1, 1, {} }));
    ASSERT_EQ(drawn.knotPlaces.size(), 3u);
    const std::vector<Vector2> corners = { CKeyBoardCore::CellPosition(1, 4), CKeyBoardCore::CellPosition(3, 4),
        CKeyBoardCore::CellPosition(3, 0) };
    for (const Vector2& corner : corners) {
        bool placed = false;
        for (const Vector2& at : drawn.knotPlaces)
            placed = placed || (at.x == corner.x && at.y == corner.y);
        EXPECT_TRUE(placed) << "no knot at " << corner.x << ", " << corner.y;
    }

    Press();
    Release();
    Run(0.1f);
    EXPECT_EQ(Messages(), std::vector<std::wstring> { Core::GetTextByKey(L"toomanyknots", L"Minigames") });
    EXPECT_TRUE(HasSign(1, 0) && HasSign(4, 0));
    EXPECT_EQ(core->GetMovesLeft(), 5);
    EXPECT_TRUE(core->GetFirstSelection());
}

// Free cells round a few signs where every shortest way turns three times: the way with two turns is two
// steps longer.
TEST_F(KeyBoardTest, AWayWithFewerTurnsIsFoundThoughItIsLonger)
{
    ASSERT_TRUE(OpenBoard(5, 4, { { 0, 0, 0 }, { kKey, 0, 2 }, { kKey, 1, 3 }, { 1, 2, 1 } }));
    Select(0, 0);
    PointAt(Cell(2, 3));
    EXPECT_EQ(core->GetBestCost(), 2);
    EXPECT_EQ(DrawnPath(), (Drawn { 7, 0, 1, 1, 0, {} }));
}

// The pointer comes onto the equal sign and the button goes down in the same frame: the pair clicked is
// joined, as it is after the pointer has rested on it. A sign of another kind is refused either way.
TEST_F(KeyBoardTest, AClickInTheFrameThePointerArrivesJudgesThePairClicked)
{
    for (const int rest : { 0, 3 }) {
        SCOPED_TRACE(rest == 0 ? "clicked on arrival" : "clicked after a rest");
        ASSERT_TRUE(OpenBoard(7, 5, kOpenBoard));
        Select(0, 2);
        MoveTo(Cell(2, 4));
        for (int i = 0; i < rest; ++i)
            Step();
        Press();
        Release();
        Run(0.1f);
        EXPECT_EQ(Messages(), std::vector<std::wstring> {});
        EXPECT_EQ(core->GetMovesLeft(), 4);
        EXPECT_FALSE(HasSign(0, 2) || HasSign(2, 4));
        Run(2.5f);

        Select(6, 1);
        MoveTo(Cell(5, 2));
        Press();
        Release();
        Run(0.1f);
        EXPECT_EQ(Messages(), std::vector<std::wstring> { Core::GetTextByKey(L"differentkeys", L"Minigames") });
        EXPECT_EQ(core->GetMovesLeft(), 4);
        game = {};
        core = {};
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        Run(0.1f);
    }
}

} // namespace KeyBoardPlay
