// Hex Connect played on the sample data through the input manager: pieces are dragged (or clicked up
// and clicked down) where they are drawn; every sample level is solved, level 1's win recorded and read
// back after a restart; joins, lights and drops on a hand-made board; reset and back; bad records.

#include "minigames/hex_connect/HexConnectCore.h"

#include "anims/minigames/hex_connect/HexPipe.h"
#include "anims/minigames/hex_connect/HexSlot.h"
#include "anims/minigames/hex_connect/HexSlotLight.h"
#include "anims/minigames/screen/MinigameResetButton.h"
#include "anims/minigames/screen/MinigameSkipButton.h"
#include "minigames/framework/MiniGameRecords.h"
#include "tests/minigames/MinigamePlay.h"

#include <cmath>

namespace {

using Core::THolder;
using Core::Vector2;
using MinigamePlay::Profile;

constexpr int kHexConnect = 18;

std::vector<int> SticksOf(const AD::HexConnectLineData& piece)
{
    return piece.cells.empty() ? std::vector<int>(6, -1) : std::vector<int>(piece.cells.begin(), piece.cells.end());
}

class HexConnectTest : public MinigamePlay::Fixture {
protected:
    HexConnectTest()
        : Fixture({ kHexConnect })
    {
    }

    THolder<CHexConnectCore> Open(int level)
    {
        if (level > 0)
            MiniGameRecords::OpenLevels(Profile(), kHexConnect) = level + 1;
        game = PickLevel(OpenSelection(), kHexConnect, level);
        EXPECT_TRUE(game) << log.str();
        WaitUntilPlayable(game);
        return CoreOf<CHexConnectCore>(game);
    }
    Vector2 Cell(const THolder<CHexConnectCore>& core, int row, int column) const
    {
        return OnScreen(core->CellPosition(row, column));
    }
    void DragCell(const THolder<CHexConnectCore>& core, int fromRow, int fromColumn, int toRow, int toColumn)
    {
        Drag(Cell(core, fromRow, fromColumn), Cell(core, toRow, toColumn));
        Run(0.3f);
    }
    // Drags pieces until every cell holds the piece the level stores for it; the number of drags.
    int Solve(const THolder<CHexConnectCore>& core, int level)
    {
        const std::vector<AD::HexConnectLineData>& pieces = g_gameDatabase.minigameLevels.hexConnect[level].lines;
        const auto wanted = [&](int r, int c) { return SticksOf(pieces[static_cast<std::size_t>((r - 1) * 5 + c - 1)]); };
        const auto holds = [&](int r, int c) {
            const THolder<CHexConnectPipe> pipe = core->GetSlot(r, c)->GetPipe();
            return pipe ? pipe->GetSticks() : std::vector<int>();
        };
        int drags = 0;
        for (int cell = 0; cell < 25; ++cell) {
            const int r = cell / 5 + 1, c = cell % 5 + 1;
            if (core->GetSlot(r, c)->GetKind() != 0 || holds(r, c) == wanted(r, c))
                continue;
            for (int other = cell + 1; other < 25; ++other) {
                const int r2 = other / 5 + 1, c2 = other % 5 + 1;
                if (core->GetSlot(r2, c2)->GetKind() == 0 && holds(r2, c2) == wanted(r, c) && holds(r2, c2) != wanted(r2, c2)) {
                    DragCell(core, r2, c2, r, c);
                    ++drags;
                    break;
                }
            }
            EXPECT_EQ(holds(r, c), wanted(r, c)) << "cell " << r << "," << c;
        }
        return drags;
    }
};

TEST_F(HexConnectTest, LevelOneIsWonBySwappingItsTwoPiecesAndRecordedAcrossARestart)
{
    const THolder<CHexConnectCore> core = Open(0);
    ASSERT_TRUE(core);
    // The cells stand on the hexagon grid: (r + c / 2) x 137 - 610 across, c x 137 x sqrt(3) / 2 - 410 down.
    EXPECT_NEAR(core->GetSlot(1, 1)->GetPosition().x, 1.5f * 137.0f - 610.0f, 1e-3f);
    EXPECT_NEAR(core->GetSlot(2, 3)->GetPosition().y, 3.0f * 137.0f * std::sqrt(3.0f) / 2.0f - 410.0f, 1e-2f);
    EXPECT_FALSE(core->GetSlot(0, 3)->GetSprite()->IsVisible()) << "the border is never shown";
    EXPECT_EQ(core->GetPipes().size(), 25u);
    // Greyed fixed pieces have no frame under them; the two movable ones do.
    EXPECT_FLOAT_EQ(core->GetSlot(1, 1)->GetSprite()->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(core->GetSlot(2, 3)->GetSprite()->GetOpacity(), 1.0f);

    // A fixed piece does not come up.
    Drag(Cell(core, 1, 1), Cell(core, 2, 3));
    EXPECT_FALSE(core->GetHeldPipe());
    EXPECT_EQ(core->GetState(), 0);

    const int drags = Solve(core, 0);
    EXPECT_LE(drags, 1);
    if (drags == 0) // the swap gave back the stored board: any drop ends the level
        DragCell(core, 2, 3, 2, 3);
    Run(0.5f);
    EXPECT_EQ(core->GetState(), 1);
    EXPECT_TRUE(core->IsInputBlocked());
    for (const THolder<CHexConnectPipe>& pipe : core->GetPipes())
        for (int side = 0; side < 6; ++side)
            EXPECT_TRUE(pipe->IsShownConnected(side));
    Run(1.5f);
    ASSERT_TRUE(game->GetRewardScreen());
    TakeReward(game->GetRewardScreen());
    EXPECT_TRUE(Profile().puzzleLevelStates[L"HexConnect_0"].firstFlag);
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(Profile(), kHexConnect), 2);

    const PlayerProfile& reloaded = Restart();
    EXPECT_TRUE(reloaded.puzzleLevelStates.at(L"HexConnect_0").firstFlag);
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(reloaded, kHexConnect), 2);
}

TEST_F(HexConnectTest, TheOtherSampleLevelsAreSolvedByDragging)
{
    for (const int level : { 1, 2 }) {
        const THolder<CHexConnectCore> core = Open(level);
        ASSERT_TRUE(core) << level;
        Solve(core, level);
        Run(0.5f);
        EXPECT_EQ(core->GetState(), 1) << level;
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
    }
}

// A hand-made board: the two movable pieces at (2,3) and (4,3) carry a stick of kind 4 on their right
// and left sides, towards the fixed piece at (3,3) between them, which carries kind 4 on both sides.
class HexConnectBoardTest : public HexConnectTest {
protected:
    void SetUp() override
    {
        HexConnectTest::SetUp();
        AD::HexConnectLevelData level;
        level.lines.resize(25);
        for (AD::HexConnectLineData& piece : level.lines)
            piece.value = 2;
        const auto at = [&](int r, int c) -> AD::HexConnectLineData& { return level.lines[static_cast<std::size_t>((r - 1) * 5 + c - 1)]; };
        // Sides: 1 right, 4 left.
        at(2, 3) = { { -1, 4, -1, -1, -1, -1 }, 0 };
        at(4, 3) = { { -1, -1, -1, -1, 4, -1 }, 0 };
        at(3, 3) = { { -1, 4, -1, -1, 4, -1 }, 2 };
        at(5, 5).value = -1;
        g_gameDatabase.minigameLevels.hexConnect = { level };
    }
};

TEST_F(HexConnectBoardTest, PiecesJoinLightAndDropAsTheyShould)
{
    const THolder<CHexConnectCore> core = Open(0);
    ASSERT_TRUE(core);
    // The two movable pieces always change places when the board is built: each stick now points
    // away from the middle piece, at pieces without sticks.
    const THolder<CHexConnectPipe> lifted = core->GetSlot(2, 3)->GetPipe();
    const THolder<CHexConnectPipe> middle = core->GetSlot(3, 3)->GetPipe();
    ASSERT_TRUE(lifted && middle);
    ASSERT_EQ(lifted->GetStick(4), 4);
    EXPECT_FALSE(lifted->IsShownConnected(4)) << "a stick facing a piece without one";
    EXPECT_FALSE(middle->IsShownConnected(4)) << "a stick facing a side without one";
    EXPECT_TRUE(middle->IsShownConnected(0)) << "a side without a stick is joined";
    EXPECT_FLOAT_EQ(middle->GetLightOpacity(), 0.0f);
    EXPECT_FALSE(core->GetSlot(5, 5)->GetPipe()) << "a hole holds nothing";
    EXPECT_FALSE(core->GetSlot(5, 5)->GetSprite()->IsVisible());

    // A quick click lifts the piece and it follows the pointer; the highlight marks the movable cell
    // under it and goes out over a fixed one.
    ClickAt(Cell(core, 2, 3));
    ASSERT_EQ(core->GetHeldPipe(), lifted);
    EXPECT_TRUE(core->IsCarriedByClick());
    EXPECT_FALSE(core->GetSlot(2, 3)->GetPipe());
    MoveTo(Cell(core, 4, 3).x, Cell(core, 4, 3).y);
    Run(0.1f);
    EXPECT_NEAR(lifted->GetPosition().x, core->CellPosition(4, 3).x, 3.0f);
    EXPECT_EQ(core->GetHighlightRow(), 4);
    EXPECT_EQ(core->GetHighlightColumn(), 3);
    EXPECT_FLOAT_EQ(core->GetHighlight()->GetOpacity(), 1.0f);
    MoveTo(Cell(core, 3, 3).x, Cell(core, 3, 3).y);
    Run(0.1f);
    EXPECT_EQ(core->GetHighlightRow(), -1);
    EXPECT_FLOAT_EQ(core->GetHighlight()->GetOpacity(), 0.0f);

    // The next press over the fixed cell puts it down: it flies home, nothing is exchanged.
    ClickAt(Cell(core, 3, 3));
    EXPECT_FALSE(core->GetHeldPipe());
    EXPECT_FALSE(core->IsCarriedByClick());
    Run(0.3f);
    EXPECT_EQ(core->GetSlot(2, 3)->GetPipe(), lifted);
    EXPECT_EQ(core->GetSlot(3, 3)->GetPipe(), middle);
    EXPECT_NEAR(lifted->GetPosition().x, core->CellPosition(2, 3).x, 1e-3f);
    EXPECT_EQ(core->GetState(), 0);

    // Dragged onto the other movable cell, the two change places; every stick joins, both light up
    // with the middle piece, and the level is won.
    DragCell(core, 2, 3, 4, 3);
    EXPECT_EQ(core->GetSlot(4, 3)->GetPipe(), lifted);
    EXPECT_NEAR(lifted->GetPosition().x, core->CellPosition(4, 3).x, 1e-3f);
    EXPECT_TRUE(middle->IsShownConnected(4));
    EXPECT_FLOAT_EQ(middle->GetLightOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(core->GetSlot(2, 3)->GetPipe()->GetLightOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(core->GetSlot(1, 1)->GetPipe()->GetLightOpacity(), 0.0f) << "a piece without sticks never lights";
    EXPECT_EQ(core->GetState(), 1);
}

TEST_F(HexConnectTest, ResetRebuildsTheBoardAndBackLeaves)
{
    Profile().confirmReset = false;
    const THolder<CHexConnectCore> core = Open(1);
    ASSERT_TRUE(core);
    const THolder<CHexConnectPipe> before = core->GetSlot(1, 3)->GetPipe();
    ClickOn(game->GetResetButton());
    Run(0.2f);
    EXPECT_EQ(core->GetPipes().size(), 21u);
    EXPECT_NE(core->GetSlot(1, 3)->GetPipe(), before) << "new pieces";
    for (const THolder<CHexConnectPipe>& pipe : core->GetPipes())
        EXPECT_FLOAT_EQ(pipe->GetLightOpacity(), 0.0f) << "no light until a piece is moved";
    // The board takes pieces after the reset: two movable pieces change places.
    const THolder<CHexConnectPipe> top = core->GetSlot(1, 3)->GetPipe();
    DragCell(core, 1, 3, 2, 2);
    EXPECT_EQ(core->GetSlot(2, 2)->GetPipe(), top);
    EXPECT_NE(core->GetSlot(1, 3)->GetPipe(), top);

    ClickOn(game->GetSkipButton());
    Run(0.5f);
    ASSERT_TRUE(game->GetExitConfirm());
    Answer(game->GetExitConfirm()->GetYesButton());
    EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));
    EXPECT_FALSE(Profile().puzzleLevelStates[L"HexConnect_1"].firstFlag);
}

TEST_F(HexConnectTest, RecordsThatCannotMakeABoardAreRefused)
{
    const AD::HexConnectLevelData good = g_gameDatabase.minigameLevels.hexConnect[0];
    struct Case {
        const char* what;
        std::vector<AD::HexConnectLevelData> table;
    };
    std::vector<Case> cases;
    const auto add = [&](const char* what, auto change) {
        AD::HexConnectLevelData level = good;
        change(level);
        cases.push_back({ what, { level } });
    };
    cases.push_back({ "empty table", {} });
    add("24 pieces", [](AD::HexConnectLevelData& l) { l.lines.pop_back(); });
    add("a piece with five sides", [](AD::HexConnectLevelData& l) { l.lines[7].cells = { 1, 1, 1, 1, 1 }; });
    add("a stick kind past 6", [](AD::HexConnectLevelData& l) { l.lines[7].cells = { 7, -1, -1, -1, -1, -1 }; });
    add("one movable piece", [](AD::HexConnectLevelData& l) { l.lines[7].value = 1; });
    ExpectRefused(kHexConnect, g_gameDatabase.minigameLevels.hexConnect, cases, "HexConnect:");

    g_gameDatabase.minigameLevels.hexConnect = { good };
    const THolder<CMiniGameScreen> screen = CMiniGameScreen::Create();
    EXPECT_FALSE(screen->StartGame(kHexConnect, 1)) << "a level past the table";
}

} // namespace
