// Corner Block played as a player plays it, through the input manager on the minigame screen: nets
// dragged from jellyfish to jellyfish on the sample data's level 1 and on small hand-made levels (the
// win and its records across a restart, the wrong net, nets that catch nothing, the two losses, the
// retry, the reset and the way out), and the level records the screen refuses.

#include "minigames/corner_block/CornerBlockCore.h"
#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/PuzzlesScreen.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/menus/BlueButton.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/RedButton.h"
#include "anims/minigames/screen/MinigameResetButton.h"
#include "anims/minigames/screen/MinigameSkipButton.h"
#include "app/GameDatabase.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/DataStream.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/UpdaterList.h"
#include "minigames/framework/MiniGameRecords.h"
#include "minigames/framework/MinigamesNumbersControl.h"
#include "minigames/menu/PuzzleScreenButton.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/minigames/MinigamePlay.h"
#include "tests/support/TestPaths.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Core::THolder;
using Core::Vector2;
using Core::UI::CScreenBase;

// Drags nets over the board with simulated pointer events and reads the outcome from the slots,
// the net, the ropes and the meter. The played tests open the minigame screen first, often on a
// level table replaced just before, and run time on so that catches, blinks and dialogs can
// finish. The tests of the pieces build a core or a single slot without a screen and drive the
// meter's actions on a worker of their own. A catch lowers the meter's stored value at the
// release, while the marks and the animations follow later.
constexpr int kCornerBlock = 6;

using MinigamePlay::Profile;

// Fills a level record in the order used throughout these tests. A blocker chance of 0 gives no
// blockers, and 10001 turns every refilled cell into one.
AD::CornerBlockLevelData Level(int rows, int columns, int blockerChance, int kinds)
{
    AD::CornerBlockLevelData level;
    level.value1 = rows;
    level.value2 = columns;
    level.value3 = blockerChance;
    level.value4 = kinds;
    return level;
}

// Hold leaves the button down so that a test can look at the stretched net, and Drag adds the
// release that makes the board judge it.
class CornerBlockTest : public MinigamePlay::Fixture {
protected:
    // A click rests a single frame before the press.
    CornerBlockTest()
        : Fixture({ kCornerBlock })
    {
        clickSettleFrames = 1;
    }

    // Where the player sees the jellyfish of a cell.
    static Vector2 CellAt(const THolder<CCornerBlockCore>& board, int column, int row)
    {
        // The board's place depends on its size, so the position is carried through the whole
        // scene tree. The cell has to exist on the board, and the column comes before the row.
        return board->FindSlotByCell(column, row)->GetJelly()->LocalToGlobal(Vector2(0, 0));
    }
    // Presses on the first cell, drags over to the second and holds there.
    void Hold(const THolder<CCornerBlockCore>& board, int c1, int r1, int c2, int r2)
    {
        // Both ends are read before the press, while the board is at rest.
        const Vector2 from = CellAt(board, c1, r1);
        const Vector2 to = CellAt(board, c2, r2);
        MoveTo(from.x, from.y);
        Step();
        Frame({ UiTest::Press() });
        Step();
        // Moves in quarters of the way, so the net is stretched over several frames as by a real
        // hand. With the same cell at both ends the pointer stays put, which is how a press on one
        // jellyfish is tried.
        for (int i = 1; i <= 4; ++i) {
            MoveTo(from.x + (to.x - from.x) * float(i) / 4.0f, from.y + (to.y - from.y) * float(i) / 4.0f);
            Step();
        }
    }
    void Drag(const THolder<CCornerBlockCore>& board, int c1, int r1, int c2, int r2)
    {
        Hold(board, c1, r1, c2, r2);
        Frame({ UiTest::Release() });
        Step();
    }
    // Counts cells that have been caught at some time. The mark stays when a cell is refilled, so
    // catching the same cell twice does not raise the number.
    static int CaughtCells(const THolder<CCornerBlockCore>& board)
    {
        int caught = 0;
        for (const THolder<CCornerBlockSlot>& slot : board->GetSlots())
            caught += slot->IsCaught() ? 1 : 0;
        return caught;
    }
};

// Catches four cells, resets, then takes the whole board with one net and follows the win into the
// reward, the selection and a restart.
TEST_F(CornerBlockTest, LevelOneIsCaughtInOneNetRewardedAndRecordedAcrossARestart)
{
    const float coinsBefore = Profile().coins;
    const THolder<CMiniGameScreen> game = Open(kCornerBlock, 0);
    ASSERT_TRUE(game) << log.str();
    const THolder<CCornerBlockCore> board = CoreOf<CCornerBlockCore>(game);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->GetSlots().size(), 9u);
    // For 3 rows, 3 columns, one kind and level index 0 this is 4 x 3 x 3 + 1 x 0 = 36.
    EXPECT_EQ(board->GetMeter()->GetValue(), 36) << "4 x rows x columns + kinds x level";
    EXPECT_FLOAT_EQ(board->GetMeter()->GetNet()->GetPosition().y, -199.0f) << "a full meter";
    EXPECT_FALSE(board->GetNet()->IsVisible());
    for (const THolder<CCornerBlockSlot>& slot : board->GetSlots())
        EXPECT_FLOAT_EQ(slot->GetHitAnim()->GetOpacity(), 0.0f);

    // The pointer over a jellyfish lights its glow, and only its own.
    const Vector2 middle = CellAt(board, 1, 1);
    MoveTo(middle.x, middle.y);
    Step();
    EXPECT_FLOAT_EQ(board->FindSlotByCell(1, 1)->GetGlow()->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(board->FindSlotByCell(0, 0)->GetGlow()->GetOpacity(), 0.0f);

    // A first net over the top-left square catches four; the reset (asked first) deals a new board.
    Drag(board, 0, 0, 1, 1);
    // Already lowered before any further time is run: the value changes at once and the bar
    // follows.
    EXPECT_EQ(board->GetMeter()->GetValue(), 32);
    // The net falls away with its ropes, shrinking as they do towards half its size.
    Run(0.3f);
    const float ropesScale = board->GetRopes()->GetScale().x;
    EXPECT_LT(ropesScale, 0.9f);
    EXPECT_GT(ropesScale, 0.5f);
    // A net over two cells a side is drawn at 206/528 of its picture, and while falling it shrinks
    // by the same factor as the ropes, so the two stay together.
    EXPECT_NEAR(board->GetNet()->GetScale().x, ropesScale * 206.0f / 528.0f, 1e-3f);
    EXPECT_NEAR(board->GetNet()->GetScale().y, ropesScale * 206.0f / 528.0f, 1e-3f);
    Run(0.3f);
    // The marks are counted 0.6 seconds after the release, when the catch has played out.
    EXPECT_EQ(CaughtCells(board), 4);
    const THolder<CCornerBlockSlot> first = board->GetSlots().front();
    ClickOn(game->GetResetButton());
    Run(0.5f);
    ASSERT_TRUE(game->GetResetConfirm());
    Answer(game->GetResetConfirm()->GetYesButton());
    // Different slot objects show that the board was built anew and not just wiped of its marks.
    EXPECT_NE(board->GetSlots().front(), first);
    EXPECT_EQ(board->GetSlots().size(), 9u);
    EXPECT_EQ(board->GetMeter()->GetValue(), 36);
    EXPECT_EQ(CaughtCells(board), 0);

    // One net from corner to corner: every jellyfish is caught, the meter drops by nine.
    Drag(board, 0, 0, 2, 2);
    // One unit for each jellyfish caught: 36 - 9 = 27.
    EXPECT_EQ(board->GetMeter()->GetValue(), 27);
    Run(0.6f);
    EXPECT_EQ(CaughtCells(board), 9);
    EXPECT_FALSE(board->GetNet()->IsVisible());
    EXPECT_TRUE(board->GetRopes()->GetChildren().empty());
    for (const THolder<CCornerBlockSlot>& slot : board->GetSlots())
        EXPECT_FLOAT_EQ(slot->GetHitAnim()->GetOpacity(), 1.0f);
    Run(3.0f);
    // State 1 comes here with a started win, whereas EvaluateMoves returns 1 when the net is too
    // short, so the two numbers must not be mixed.
    EXPECT_EQ(board->GetState(), 1);
    EXPECT_TRUE(game->IsWinStarted());
    const THolder<CRewardScreen> reward = game->GetRewardScreen();
    ASSERT_TRUE(reward);
    EXPECT_EQ(ShownCoins(reward), 50);

    TakeReward(reward);
    EXPECT_FLOAT_EQ(Profile().coins, coinsBefore + 50.0f);
    EXPECT_TRUE(Profile().puzzleLevelStates[L"CornerBlock_0"].firstFlag);
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(Profile(), kCornerBlock), 2);
    ASSERT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));

    // Looks at the profile as loaded again, so the win, the opened level and the coins must have
    // been saved.
    PlayerProfile& reloaded = Restart();
    EXPECT_TRUE(reloaded.puzzleLevelStates[L"CornerBlock_0"].firstFlag);
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(reloaded, kCornerBlock), 2);
    EXPECT_FLOAT_EQ(reloaded.coins, coinsBefore + 50.0f);
}

// Compares two ways of catching nothing: a net along one line or on one cell simply goes, while a
// real rectangle with unlike corners blinks and blocks input for a moment. Neither costs any net.
TEST_F(CornerBlockTest, NetsThatDoNotMatchBlinkAndThoseOfOneLineCatchNothing)
{
    // Four kinds on 4 x 4: some 2 x 2 square has corners of more than one kind.
    g_gameDatabase.minigameLevels.cornerBlock = { Level(4, 4, 0, 4) };
    const THolder<CMiniGameScreen> game = Open(kCornerBlock, 0);
    const THolder<CCornerBlockCore> board = CoreOf<CCornerBlockCore>(game);
    ASSERT_TRUE(board) << log.str();
    const int full = board->GetMeter()->GetValue();
    // 4 x 4 x 4 cells, plus nothing for level index 0.
    ASSERT_EQ(full, 64);

    // A drag along one row, and a press and release on one jellyfish: the net goes, nothing is caught.
    for (const auto& [c2, r2] : { std::pair(3, 0), std::pair(0, 0), std::pair(0, 3) }) {
        Drag(board, 0, 0, c2, r2);
        EXPECT_FALSE(board->GetNet()->IsVisible()) << c2 << "," << r2;
        EXPECT_TRUE(board->GetRopes()->GetChildren().empty());
        EXPECT_FALSE(board->IsInputBlocked());
        // Waits as long as a catch would take, so that a late charge or mark would show.
        Run(0.6f);
        EXPECT_EQ(board->GetMeter()->GetValue(), full);
        EXPECT_EQ(CaughtCells(board), 0);
    }

    // A negative column means not found and also stops both loops. The search ends at 2, since a
    // square needs the next row and column. It comes up empty only on a board of a single kind,
    // because neighbouring squares share cells.
    int column = -1, row = -1;
    for (int r = 0; r < 3 && column < 0; ++r)
        for (int c = 0; c < 3 && column < 0; ++c) {
            const int kind = board->FindSlotByCell(c, r)->GetKind();
            if (board->FindSlotByCell(c + 1, r)->GetKind() != kind || board->FindSlotByCell(c, r + 1)->GetKind() != kind
                || board->FindSlotByCell(c + 1, r + 1)->GetKind() != kind) {
                column = c;
                row = r;
            }
        }
    ASSERT_GE(column, 0);

    // While held, a 2 x 2 net covers two cells less two pixels, with four corners and two ropes a side.
    Hold(board, column, row, column + 1, row + 1);
    EXPECT_TRUE(board->GetNet()->IsVisible());
    EXPECT_NEAR(board->GetNet()->GetScale().x, 206.0f / 528.0f, 1e-5f);
    EXPECT_NEAR(board->GetNet()->GetScale().y, 206.0f / 528.0f, 1e-5f);
    // Four corner pieces and two ropes on each of four sides make 12.
    EXPECT_EQ(board->GetRopes()->GetChildren().size(), 12u);
    Frame({ UiTest::Release() });
    Step();
    // Checked right after the release, before time runs on, as the block lasts only while the net
    // blinks.
    EXPECT_TRUE(board->IsInputBlocked()) << "the wrong net blinks";
    Run(0.6f);
    EXPECT_FALSE(board->IsInputBlocked());
    EXPECT_FALSE(board->GetNet()->IsVisible());
    EXPECT_TRUE(board->GetRopes()->GetChildren().empty());
    EXPECT_EQ(board->GetMeter()->GetValue(), full);
    EXPECT_EQ(CaughtCells(board), 0);
    EXPECT_FLOAT_EQ(board->FindSlotByCell(column, row)->GetJelly()->GetRotation(), 0.0f) << "the shake ends upright";
}

// Reaches both ways of losing on one screen: first a board without a possible rectangle, then,
// after the retry, a meter too low for the smallest one.
TEST_F(CornerBlockTest, BlockersOrTooLittleNetLoseAndTheLostDialogRetriesOrLeaves)
{
    // One kind, and every refilled cell a blocker: after the top-left square only column 2 and row 2
    // are left, and no rectangle starts there.
    g_gameDatabase.minigameLevels.cornerBlock = { Level(3, 3, 10001, 1) };
    const THolder<CMiniGameScreen> game = Open(kCornerBlock, 0);
    const THolder<CCornerBlockCore> board = CoreOf<CCornerBlockCore>(game);
    ASSERT_TRUE(board) << log.str();
    Drag(board, 0, 0, 1, 1);
    Run(0.6f);
    EXPECT_EQ(CaughtCells(board), 4);
    EXPECT_EQ(board->GetMeter()->GetValue(), 32);
    // Any rectangle on 3 x 3 has its top-left corner in columns 0 to 1 and rows 0 to 1. All four
    // of those cells were refilled as blockers, so no move is left. Two opposite ones are checked
    // here.
    for (const auto& [column, row] : { std::pair(0, 0), std::pair(1, 1) })
        EXPECT_TRUE(board->FindSlotByCell(column, row)->IsBlocker());
    // A net never starts on a blocker.
    Hold(board, 1, 1, 2, 2);
    EXPECT_FALSE(board->GetNet()->IsVisible());
    Frame({ UiTest::Release() });
    Run(1.0f);
    ASSERT_TRUE(game->GetLostScreen());
    EXPECT_EQ(game->GetLostScreen()->GetText()->GetText(), Core::GetText(L"Minigames.nomoves"));

    // Retry: a new board, a full meter, no marks, no blockers.
    Answer(game->GetLostScreen()->GetYesButton());
    EXPECT_FALSE(game->GetLostScreen());
    EXPECT_EQ(board->GetMeter()->GetValue(), 36);
    EXPECT_EQ(CaughtCells(board), 0);
    // The new game must take input again after the lost dialog.
    EXPECT_FALSE(board->IsInputBlocked());

    // The smallest square needs four units of net: with four left it fits, with three nothing does.
    const struct {
        int value, moves;
    } cases[] = { { 36, -1 }, { 4, -1 }, { 3, 1 } };
    for (const auto& c : cases) {
        board->GetMeter()->SetValue(c.value);
        EXPECT_EQ(board->EvaluateMoves(), c.moves) << c.value;
    }
    // Setting the meter does not end the game by itself, so the board is asked to judge its state.
    board->CheckBoardState();
    Run(0.5f);
    ASSERT_TRUE(game->GetLostScreen());
    EXPECT_EQ(game->GetLostScreen()->GetText()->GetText(), Core::GetText(L"Minigames.outofnet"));
    // The three units that were left are gone too: this loss runs the meter down to nothing.
    EXPECT_EQ(board->GetMeter()->GetValue(), 0);

    // Leaving the lost level records nothing.
    Answer(game->GetLostScreen()->GetNoButton());
    EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));
    EXPECT_FALSE(Profile().puzzleLevelStates[L"CornerBlock_0"].firstFlag);
}

// Each bad record has to leave the player in the selection, with a message in the log and the two
// tokens unspent.
TEST_F(CornerBlockTest, BadLevelRecordsAreRefusedAndTheSelectionStays)
{
    const struct {
        const char* what;
        std::vector<AD::CornerBlockLevelData> table;
    } cases[] = { { "empty table", {} }, { "one row", { Level(1, 4, 0, 2) } }, { "no columns", { Level(3, 0, 0, 2) } },
        { "no kinds", { Level(3, 3, 0, 0) } }, { "six kinds", { Level(3, 3, 0, 6) } },
        { "huge board", { Level(100000, 100000, 0, 2) } } };
    for (const auto& c : cases) {
        g_gameDatabase.minigameLevels.cornerBlock = c.table;
        // Emptied for each case, or the message of an earlier one would pass for this one's.
        log.str("");
        EXPECT_FALSE(Open(kCornerBlock, 0)) << c.what;
        EXPECT_TRUE(OnStack<CPuzzlesScreen>()) << c.what;
        EXPECT_NE(log.str().find("CornerBlock:"), std::string::npos) << c.what << log.str();
        EXPECT_EQ(Profile().puzzleTokens, 2) << c.what;
        // Clears the screens and waiting transitions so that the next case opens from a clean
        // start.
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
    }
    g_gameDatabase.minigameLevels.cornerBlock = { Level(3, 3, 0, 1) };
    // One screen takes both calls: a refused start must leave it able to start a good level.
    const THolder<CMiniGameScreen> game = CMiniGameScreen::Create();
    EXPECT_FALSE(game->StartGame(kCornerBlock, 1)) << "a level past the table";
    EXPECT_TRUE(game->StartGame(kCornerBlock, 0));
}

// ---- the pieces ----

TEST_F(CornerBlockTest, TheBoardSitsByItsSizeAndTheMeterHoldsFourTimesItsCells)
{
    // The maximum is four times the cells plus kinds times the level index: level 3 with 6 x 7
    // cells and 4 kinds gives 168 + 12 = 180.
    const struct {
        int level, rows, columns, kinds;
        float x, y;
        int maximum;
    } cases[] = { { 0, 4, 4, 2, -228, -268, 64 }, { 3, 6, 7, 4, -312, -342, 180 }, { 1, 5, 6, 2, -302, -308, 122 },
        { 0, 3, 3, 1, -124, -164, 36 } };
    for (const auto& c : cases) {
        // Fills the table up to the wanted index with equal records, since the core looks its
        // level up by that index.
        g_gameDatabase.minigameLevels.cornerBlock.assign(static_cast<std::size_t>(c.level + 1), Level(c.rows, c.columns, 0, c.kinds));
        const THolder<CCornerBlockCore> core(new CCornerBlockCore(c.level, Core::CContainer::Create()));
        core->StartLevel();
        EXPECT_FLOAT_EQ(core->GetOrigin().x, c.x) << c.rows << "x" << c.columns;
        EXPECT_FLOAT_EQ(core->GetOrigin().y, c.y) << c.rows << "x" << c.columns;
        EXPECT_EQ(core->GetMeter()->GetMaximum(), c.maximum);
        // The bar's full way of 410 units is shared out over the maximum, about 11.39 for each
        // unit of a 36-unit meter.
        EXPECT_FLOAT_EQ(core->GetMeter()->GetStep(), 410.0f / float(c.maximum));
        EXPECT_EQ(core->GetSlots().size(), std::size_t(c.rows * c.columns));
        EXPECT_EQ(core->EvaluateMoves(), -1) << "a new board holds its guaranteed rectangle";
        EXPECT_FALSE(core->IsInputBlocked());
    }
}

// The bar stands at 211 when empty and 410 units higher, at -199, when full. Values outside the
// range are brought back to the nearer end.
TEST_F(CornerBlockTest, TheMeterShowsClampsAndAnimatesItsValue)
{
    g_gameDatabase.minigameLevels.cornerBlock = { Level(3, 3, 0, 1) };
    const THolder<CCornerBlockCore> core(new CCornerBlockCore(0, Core::CContainer::Create()));
    core->StartLevel();
    const THolder<CNetMeter> meter = core->GetMeter();
    meter->SetValue(0);
    EXPECT_FLOAT_EQ(meter->GetNet()->GetPosition().y, 211.0f);
    meter->SetValue(36);
    EXPECT_FLOAT_EQ(meter->GetNet()->GetPosition().y, -199.0f);

    // The bar covers 30 units of net a second, not of screen. From 36 to 27 is nine units, so 0.3
    // seconds, and it ends at 211 - 307.5 = -96.5, cut to -96. Going from 6 to -5 stops at 0 and
    // from 30 to 50 at 36, six units and 0.2 seconds each.
    const struct {
        int from, to, stored;
        float seconds, y;
    } cases[] = { { 36, 27, 27, 0.3f, std::trunc(211.0f - 410.0f / 36.0f * 27.0f) }, { 6, -5, 0, 0.2f, 211.0f },
        { 30, 50, 36, 0.2f, -199.0f }, { 12, 12, 12, 0.0f, std::trunc(211.0f - 410.0f / 36.0f * 12.0f) } };
    for (const auto& c : cases) {
        meter->SetValue(c.from);
        // Read before AnimateTo, as the band's height is the distance from here to the end: from
        // -199 to -96 is 103.
        const float fromY = meter->GetNet()->GetPosition().y;
        std::vector<THolder<Core::CActionBase>> actions = meter->AnimateTo(c.to);
        ASSERT_EQ(actions.size(), 3u);
        // The stored value is the new one before any action has run, so the game's rules need not
        // wait for the animation.
        EXPECT_EQ(meter->GetValue(), c.stored) << c.to;
        EXPECT_FLOAT_EQ(meter->GetLight()->GetOpacity(), 1.0f);
        EXPECT_FLOAT_EQ(meter->GetLight()->GetScale().y, std::fabs(c.y - fromY)) << "the band covers the net just used";
        Core::CActionWorker worker;
        // The third action runs beside the other two, of which the second starts only when the
        // first is done.
        worker.AddAction(actions[2]);
        worker.AddAction(actions[0])->Then(actions[1]);
        worker.UpdateActions(c.seconds + 0.01f);
        // A pass of no length lets the next action begin without using up any of its time.
        worker.UpdateActions(0.0f);
        EXPECT_FLOAT_EQ(meter->GetNet()->GetPosition().y, c.y) << c.to << ": the bar moves 30 units a second";
        worker.UpdateActions(1.49f);
        EXPECT_GT(meter->GetLight()->GetOpacity(), 0.0f) << "the band fades for 1.5 seconds after the bar stops";
        // Takes the time since the bar stopped to 1.54 seconds, just past the fade's 1.5.
        worker.UpdateActions(0.05f);
        worker.UpdateActions(0.0f);
        EXPECT_FLOAT_EQ(meter->GetLight()->GetOpacity(), 0.0f);
    }
}

// Rebuilds a lone slot three times and checks that its picture and kind change while the caught
// mark, once set, stays.
TEST_F(CornerBlockTest, ACellBecomesABlockerOrStopsBeingOneAndStaysCaught)
{
    const THolder<CCornerBlockSlot> cell(new CCornerBlockSlot(2, 1, CCornerBlockSlot::kBlockerKind));
    EXPECT_TRUE(cell->IsBlocker());
    // Being a blocker does not count as caught: the mark comes with the first Rebuild.
    EXPECT_FALSE(cell->IsCaught());
    EXPECT_EQ(cell->GetCell(), CCornerBlockCore::Cell(2, 1));
    EXPECT_FLOAT_EQ(cell->GetHitAnim()->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(cell->GetGlow()->GetOpacity(), 0.0f);
    // Kind 4 is the blocker, while 3 and 0 are ordinary jellyfish, so the steps go out of the
    // blocker state, into it and out again.
    const struct {
        int kind;
        bool blocker;
    } steps[] = { { 3, false }, { 4, true }, { 0, false } };
    for (const auto& step : steps) {
        const THolder<Core::CContainer> old = cell->GetJelly();
        cell->Rebuild(step.kind);
        EXPECT_NE(cell->GetJelly(), old);
        EXPECT_EQ(cell->GetKind(), step.kind);
        EXPECT_EQ(cell->IsBlocker(), step.blocker) << step.kind;
        EXPECT_TRUE(cell->IsCaught());
        EXPECT_FLOAT_EQ(cell->GetHitAnim()->GetOpacity(), 1.0f);
        // Each rebuild makes a new jellyfish, and the marker has to hang on that one and not on
        // the one it replaced.
        EXPECT_EQ(cell->GetMarker()->GetParent(), cell->GetJelly());
        EXPECT_FLOAT_EQ(cell->GetMarker()->GetScale().x, 0.5f);
    }
    // Off the board the scene trees are let go by hand.
    cell->GetJelly()->Remove(false);
    cell->GetHitAnim()->Remove(false);
}

} // namespace
