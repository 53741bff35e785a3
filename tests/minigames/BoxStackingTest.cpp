// Box Stacking played through the input manager on the minigame screen: the crane lifts what the
// player clicks and lowers it where the pointer is; groups of five burst and count towards the target;
// the chest comes with the next row and wins when it is lifted alone; a box left above the line loses;
// reset and bad level tables. Level 1 of the sample data is won by a player who reads the board.

#include "minigames/box_stacking/BoxStackingCore.h"
#include "tests/minigames/BoxStackingPlayer.h"
#include "tests/minigames/MinigamePlay.h"

#include "anims/minigames/box_stacking/BoxStackingBack.h"
#include "anims/minigames/box_stacking/BoxStackingProgress.h"
#include "anims/minigames/box_stacking/ColumnHighlight.h"
#include "anims/minigames/box_stacking/CraneHand.h"
#include "anims/minigames1/folders/Boxes.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "minigames/framework/MiniGameRecords.h"
#include "minigames/box_stacking/StackingSlot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

using MinigamePlay::Profile;
using Core::THolder;
using Core::Vector2;
using BoxStackingPlayer::Kinds;

constexpr int kBoxStacking = 8;
constexpr int kColumns = CBoxStackingCore::kColumns;
constexpr int kRows = CBoxStackingCore::kRows;

Vector2 CellSeen(int column, int row)
{
    const Vector2 at = CBoxStackingCore::CellPosition(column, row);
    return Vector2(at.x + 840.0f, at.y + 525.0f);
}

Kinds EmptyKinds() { return Kinds(kColumns, std::vector<int>(kRows, -1)); }

using BoxStackingPlayer::Height;
using BoxStackingPlayer::Move;

class BoxStackingTest : public MinigamePlay::Fixture {
protected:
    // Runs until the player may act again (true), or the level ended.
    bool UntilIdle(const THolder<CMiniGameScreen>& game, float seconds = 12.0f)
    {
        const THolder<CBoxStackingCore> core = CoreOf<CBoxStackingCore>(game);
        for (float t = 0; t < seconds; t += 0.02f) {
            if (game->GetLostScreen() || game->IsWinStarted() || core->GetState() == 1)
                return false;
            if (core->GetTurn() == CBoxStackingCore::Idle && core->GetActions().empty())
                return true;
            Step();
        }
        return false;
    }
    // Clicks a box, waits for the crane to close on it and carries the load over a column.
    void Lift(const THolder<CMiniGameScreen>& game, int column, int row)
    {
        ClickAt(CellSeen(column, row));
        Run(0.3f);
    }
    void Lower(const THolder<CMiniGameScreen>& game, int to)
    {
        PointAt(Vector2(CellSeen(to, 0).x, 400.0f));
        Run(0.3f);
        ClickAt(Vector2(CellSeen(to, 0).x, 400.0f));
    }
    void MoveBoxes(const THolder<CMiniGameScreen>& game, int column, int row, int to)
    {
        Lift(game, column, row);
        Lower(game, to);
    }
    // A board of these boxes and nothing else, on a level whose target is far away unless given.
    THolder<CMiniGameScreen> OpenWith(const Kinds& kinds, int target = 100, unsigned seed = 1)
    {
        g_gameDatabase.minigameLevels.boxStacking = { AD::BoxStackingLevelData { target, {} } };
        std::srand(seed); // the rows that later moves bring
        const THolder<CMiniGameScreen> game = OpenAfresh(kBoxStacking, 0);
        EXPECT_TRUE(game) << log.str();
        if (!game)
            return game;
        EXPECT_TRUE(UntilIdle(game));
        CoreOf<CBoxStackingCore>(game)->SetKinds(kinds);
        Run(0.1f);
        return game;
    }
    THolder<Anims::CBoxStackingProgress> Progress(const THolder<CMiniGameScreen>& game) const
    {
        return CoreOf<CBoxStackingCore>(game)->GetBoard()->GetBoxStackingProgress();
    }
};

TEST_F(BoxStackingTest, LevelOneIsWonByStackingAndLiftingTheChestAndRecordedAcrossARestart)
{
    std::srand(2024);
    const float coinsBefore = Profile().coins;
    const THolder<CMiniGameScreen> game = OpenAfresh(kBoxStacking, 0);
    ASSERT_TRUE(game) << log.str();
    const THolder<CBoxStackingCore> core = CoreOf<CBoxStackingCore>(game);
    ASSERT_TRUE(core);
    ASSERT_TRUE(UntilIdle(game));
    // Two rows came in; the well above them is empty.
    if (core->GetClearedCount() == 0) {
        EXPECT_EQ(core->GetBoardBoxes().size(), 18u);
        for (int c = 0; c < kColumns; ++c)
            EXPECT_EQ(Height(core->GetKinds(), c), 2) << c;
    }
    EXPECT_EQ(core->GetTarget(), 30);
    EXPECT_EQ(Progress(game)->GetText()->GetText(), std::to_wstring(core->GetClearedCount()) + L" / 30");

    int moves = 0;
    for (; moves < 40 && !game->IsWinStarted(); ++moves) {
        const Kinds kinds = core->GetKinds();
        int chestColumn = -1, chestRow = -1;
        for (int c = 0; c < kColumns; ++c)
            for (int r = 0; r < kRows; ++r)
                if (kinds[c][r] == CBoxStacking::kChest) {
                    chestColumn = c;
                    chestRow = r;
                }
        if (chestColumn >= 0 && (chestRow == 0 || kinds[chestColumn][chestRow - 1] < 0)) {
            Lift(game, chestColumn, chestRow);
            EXPECT_EQ(core->GetTurn(), CBoxStackingCore::Won);
            Run(1.0f);
            break;
        }
        const Move move = chestColumn >= 0 ? BoxStackingPlayer::Choose(kinds, CBoxStacking::kChest, chestColumn, chestRow - 1)
                                              : BoxStackingPlayer::Choose(kinds, CBoxStacking::kChest);
        ASSERT_GE(move.column, 0) << "no move left";
        MoveBoxes(game, move.column, move.row, move.to);
        ASSERT_TRUE(UntilIdle(game)) << "lost after " << moves << " moves";
    }
    ASSERT_TRUE(game->IsWinStarted()) << moves;
    Run(2.0f);
    EXPECT_GE(core->GetClearedCount(), 30);
    EXPECT_EQ(Profile().value71, core->GetClearedCount()) << "the best cleared count of a won game";
    const THolder<CRewardScreen> reward = game->GetRewardScreen();
    ASSERT_TRUE(reward);
    EXPECT_EQ(ShownCoins(reward), 50);
    TakeReward(reward);
    EXPECT_FLOAT_EQ(Profile().coins, coinsBefore + 50.0f);
    EXPECT_TRUE(Profile().puzzleLevelStates[L"BoxStacking_0"].firstFlag);
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(Profile(), kBoxStacking), 2);
    EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));

    const int record = Profile().value71;
    PlayerProfile& reloaded = Restart();
    EXPECT_TRUE(reloaded.puzzleLevelStates[L"BoxStacking_0"].firstFlag);
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(reloaded, kBoxStacking), 2);
    EXPECT_EQ(reloaded.value71, record);
    EXPECT_FLOAT_EQ(reloaded.coins, coinsBefore + 50.0f);
}

TEST_F(BoxStackingTest, NoLevelReachesItsTargetBeforeTheFirstMoveWhateverTheOpeningRowsBurst)
{
    // Every level of the sample data opened from the puzzle selection, over many seeds: the two rows it
    // opens with come in, and what they hold of groups of five bursts and counts (the second row comes
    // after any clearing of the first), yet the count stays below the target and no chest waits on the
    // board for a player who has not moved. Drawn freely, about one opening in ten bursts a group.
    constexpr unsigned kSeeds = 40;
    const std::vector<AD::BoxStackingLevelData> levels = g_gameDatabase.minigameLevels.boxStacking;
    ASSERT_EQ(levels.size(), 3u);
    int burst = 0;
    for (int level = 0; level < 3; ++level) {
        const int target = levels[std::size_t(level)].value;
        for (unsigned seed = 1; seed <= kSeeds; ++seed) {
            const std::string where = "level " + std::to_string(level + 1) + ", seed " + std::to_string(seed);
            MiniGameRecords::OpenLevels(Profile(), kBoxStacking) = 3;
            std::srand(seed); // the rows the level opens with
            const THolder<CMiniGameScreen> game = OpenAfresh(kBoxStacking, level);
            ASSERT_TRUE(game) << where << log.str();
            const THolder<CBoxStackingCore> core = CoreOf<CBoxStackingCore>(game);
            ASSERT_TRUE(core) << where;
            ASSERT_TRUE(UntilIdle(game)) << where;
            const int cleared = core->GetClearedCount();
            EXPECT_LT(cleared, target) << where;
            EXPECT_FALSE(core->IsChestSpawned()) << where;
            EXPECT_EQ(Progress(game)->GetText()->GetText(), std::to_wstring(cleared) + L" / " + std::to_wstring(target))
                << where;
            // Nine boxes a row, each on the board or burst.
            EXPECT_GE(core->GetRowPushes(), 2) << where;
            EXPECT_EQ(int(core->GetBoardBoxes().size()) + cleared, kColumns * core->GetRowPushes()) << where;
            burst += cleared > 0 ? 1 : 0;
            Screens().CloseAllScreens();
            Run(0.1f);
        }
    }
    EXPECT_GT(burst, 0) << "no opening burst a group of five in " << 3 * kSeeds;
}

TEST_F(BoxStackingTest, FiveTouchingBoxesOfAKindBurstWhereverTheyTouch)
{
    // Each board has a spare box (kind 4) in the last column; lifting it and putting it back lets the
    // boxes land without a new row. (column, row, kind) of the rest:
    struct Case {
        const char* what;
        std::vector<std::array<int, 3>> boxes;
        int cleared;
    };
    const Case cases[] = {
        { "four in a row stay", { { 0, 15, 0 }, { 1, 15, 0 }, { 2, 15, 0 }, { 3, 15, 0 } }, 0 },
        { "five in a row", { { 0, 15, 0 }, { 1, 15, 0 }, { 2, 15, 0 }, { 3, 15, 0 }, { 4, 15, 0 } }, 5 },
        { "five in a column", { { 2, 15, 1 }, { 2, 14, 1 }, { 2, 13, 1 }, { 2, 12, 1 }, { 2, 11, 1 } }, 5 },
        { "an L", { { 0, 15, 2 }, { 1, 15, 2 }, { 2, 15, 2 }, { 0, 14, 2 }, { 0, 13, 2 } }, 5 },
        { "a T", { { 0, 15, 3 }, { 1, 15, 3 }, { 2, 15, 3 }, { 1, 14, 3 }, { 1, 13, 3 } }, 5 },
        { "a corner does not join",
            { { 0, 15, 0 }, { 1, 15, 0 }, { 2, 15, 0 }, { 3, 15, 1 }, { 3, 14, 0 }, { 4, 14, 2 }, { 4, 15, 1 } }, 0 },
        { "two groups at once",
            { { 0, 15, 0 }, { 1, 15, 0 }, { 2, 15, 0 }, { 3, 15, 0 }, { 4, 15, 0 }, { 6, 15, 1 }, { 6, 14, 1 },
                { 6, 13, 1 }, { 6, 12, 1 }, { 6, 11, 1 } },
            10 },
    };
    for (const Case& c : cases) {
        Kinds kinds = EmptyKinds();
        for (const auto& [column, row, kind] : c.boxes)
            kinds[column][row] = kind;
        kinds[8][15] = 4;
        const THolder<CMiniGameScreen> game = OpenWith(kinds);
        ASSERT_TRUE(game) << c.what;
        const THolder<CBoxStackingCore> core = CoreOf<CBoxStackingCore>(game);
        MoveBoxes(game, 8, 15, 8);
        ASSERT_TRUE(UntilIdle(game)) << c.what;
        EXPECT_EQ(core->GetClearedCount(), c.cleared) << c.what;
        EXPECT_EQ(core->GetBoardBoxes().size(), c.boxes.size() + 1 - static_cast<std::size_t>(c.cleared)) << c.what;
        EXPECT_TRUE(core->GetClearingBoxes().empty()) << c.what << ": burst boxes are removed";
        EXPECT_EQ(Progress(game)->GetText()->GetText(), std::to_wstring(c.cleared) + L" / 100") << c.what;
        EXPECT_FLOAT_EQ(Progress(game)->GetValue(), static_cast<float>(c.cleared)) << c.what;
        EXPECT_EQ(core->GetKinds()[8][15], 4) << c.what << ": put back where it was";
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
    }
}

TEST_F(BoxStackingTest, TheCraneLiftsTheClickedBoxWithEverythingAboveAndAMoveAddsARow)
{
    Kinds kinds = EmptyKinds();
    // Column 1: 0, 1, 2 from the bottom; column 3: 3.
    kinds[1][15] = 0;
    kinds[1][14] = 1;
    kinds[1][13] = 2;
    kinds[3][15] = 3;
    const THolder<CMiniGameScreen> game = OpenWith(kinds);
    ASSERT_TRUE(game);
    const THolder<CBoxStackingCore> core = CoreOf<CBoxStackingCore>(game);

    // A right click lifts nothing.
    PointAt(CellSeen(1, 14));
    Frame({ UiTest::Press(sf::Mouse::Right) });
    Frame({ UiTest::Release(sf::Mouse::Right) });
    Run(0.2f);
    EXPECT_EQ(core->GetTurn(), CBoxStackingCore::Idle);

    Lift(game, 1, 14);
    ASSERT_EQ(core->GetTurn(), CBoxStackingCore::Carrying);
    ASSERT_EQ(core->GetCarriedBoxes().size(), 2u);
    EXPECT_EQ(core->GetCarriedBoxes()[0]->GetKind(), 1) << "the clicked box first";
    EXPECT_EQ(core->GetCarriedBoxes()[1]->GetKind(), 2);
    EXPECT_FLOAT_EQ(core->GetCrane()->GetClosed()->GetOpacity(), 1.0f);
    // The load rises to row 8 and follows the pointer, never past the well's sides.
    PointAt(Vector2(2000.0f, 400.0f));
    Run(0.3f);
    EXPECT_FLOAT_EQ(core->GetCarriedBoxes()[0]->GetPosition().y, CBoxStackingCore::CellPosition(0, 8).y);
    EXPECT_FLOAT_EQ(core->GetCarriedBoxes()[0]->GetPosition().x, 320.0f);
    EXPECT_FLOAT_EQ(core->GetCarriedBoxes()[1]->GetPosition().y, CBoxStackingCore::CellPosition(0, 7).y);
    // The marker follows the load over the columns, a frame behind the pointer.
    PointAt(Vector2(CellSeen(3, 0).x, 400.0f));
    PointAt(Vector2(CellSeen(3, 0).x, 402.0f));
    EXPECT_FLOAT_EQ(core->GetColumnHighlight()->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(core->GetColumnHighlight()->GetPosition().x, CBoxStackingCore::CellPosition(3, 0).x);

    ClickAt(Vector2(CellSeen(3, 0).x, 400.0f));
    EXPECT_FLOAT_EQ(core->GetColumnHighlight()->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(core->GetCrane()->GetOpened()->GetOpacity(), 1.0f);
    ASSERT_TRUE(UntilIdle(game));
    // They fell onto column 3, then a row of nine came in under everything.
    const Kinds after = core->GetKinds();
    EXPECT_EQ(Height(after, 1), 2);
    EXPECT_EQ(after[1][14], 0);
    EXPECT_EQ(Height(after, 3), 4);
    EXPECT_EQ(after[3][14], 3);
    EXPECT_EQ(after[3][13], 1);
    EXPECT_EQ(after[3][12], 2);
    for (int c = 0; c < kColumns; ++c)
        EXPECT_GE(after[c][15], 0) << c;
    EXPECT_EQ(core->GetBoardBoxes().size(), 13u);

    // Putting a load back into its own column adds no row.
    Lift(game, 3, 12);
    Lower(game, 3);
    ASSERT_TRUE(UntilIdle(game));
    EXPECT_EQ(core->GetBoardBoxes().size(), 13u);
    EXPECT_EQ(core->GetKinds()[3][12], 2);
}

TEST_F(BoxStackingTest, TheChestComesWithTheNextRowAfterTheTargetAndWinsOnlyWhenLiftedAlone)
{
    Kinds kinds = EmptyKinds();
    for (int c = 0; c < 4; ++c)
        kinds[c][15] = 0;
    kinds[5][15] = 1;
    kinds[5][14] = 0;
    // A pair, so that no full row follows the chest's.
    kinds[7][15] = 2;
    kinds[8][15] = 2;
    const THolder<CMiniGameScreen> game = OpenWith(kinds, 5);
    ASSERT_TRUE(game);
    const THolder<CBoxStackingCore> core = CoreOf<CBoxStackingCore>(game);
    MoveBoxes(game, 5, 14, 4);
    ASSERT_TRUE(UntilIdle(game));
    EXPECT_EQ(core->GetClearedCount(), 5);
    EXPECT_TRUE(core->IsChestSpawned());
    EXPECT_EQ(Progress(game)->GetText()->GetText(), L"5 / 5");
    // The row brought the chest alone.
    ASSERT_EQ(core->GetBoardBoxes().size(), 4u);
    const auto chestAt = [&] {
        const Kinds now = core->GetKinds();
        for (int c = 0; c < kColumns; ++c)
            for (int r = 0; r < kRows; ++r)
                if (now[c][r] == CBoxStacking::kChest)
                    return std::pair(c, r);
        return std::pair(-1, -1);
    };
    auto [column, row] = chestAt();
    ASSERT_GE(column, 0);
    EXPECT_EQ(row, 15);
    // With a box on it the chest is only a load.
    if (column != 5) {
        MoveBoxes(game, 5, 15, column);
        ASSERT_TRUE(UntilIdle(game));
        std::tie(column, row) = chestAt();
    }
    ASSERT_GE(core->GetKinds()[column][row - 1], 0);
    Lift(game, column, row);
    EXPECT_EQ(core->GetTurn(), CBoxStackingCore::Carrying);
    EXPECT_GE(core->GetCarriedBoxes().size(), 2u);
    Lower(game, column);
    ASSERT_TRUE(UntilIdle(game));
    // Off it goes; alone, the chest wins half a second after the crane closes on it.
    std::tie(column, row) = chestAt();
    MoveBoxes(game, column, row - 1, column == 0 ? 8 : 0);
    ASSERT_TRUE(UntilIdle(game));
    std::tie(column, row) = chestAt();
    ASSERT_LT(core->GetKinds()[column][row - 1], 0);
    ClickAt(CellSeen(column, row));
    EXPECT_EQ(core->GetTurn(), CBoxStackingCore::Won);
    EXPECT_EQ(core->GetState(), 0);
    Run(0.6f);
    EXPECT_EQ(core->GetState(), 1);
    EXPECT_TRUE(game->IsWinStarted());
    EXPECT_EQ(Profile().value71, core->GetClearedCount());
}

TEST_F(BoxStackingTest, ABoxAboveTheLineLosesAndTheLostDialogRetriesOrLeaves)
{
    // Column 0 stands seven high, column 4 eight; the load is the two boxes of column 8.
    Kinds kinds = EmptyKinds();
    for (int r = 9; r < kRows; ++r)
        kinds[0][r] = r % 2 == 0 ? 1 : 2;
    for (int r = 8; r < kRows; ++r)
        kinds[4][r] = r % 2 == 0 ? 3 : 4;
    kinds[8][15] = 3;
    kinds[8][14] = 4;
    const THolder<CMiniGameScreen> game = OpenWith(kinds);
    ASSERT_TRUE(game);
    const THolder<CBoxStackingCore> core = CoreOf<CBoxStackingCore>(game);
    // Lowering onto the full column finds no room: the load goes back and nothing else happens.
    MoveBoxes(game, 8, 15, 4);
    Run(0.3f);
    EXPECT_EQ(core->GetTurn(), CBoxStackingCore::Idle);
    EXPECT_EQ(core->GetKinds()[8][15], 3);
    EXPECT_EQ(core->GetKinds()[8][14], 4);
    EXPECT_EQ(core->GetBoardBoxes().size(), 17u);
    // Onto column 0 the load fits, but its top box stays above the line.
    MoveBoxes(game, 8, 15, 0);
    EXPECT_FALSE(UntilIdle(game));
    EXPECT_EQ(core->GetKinds()[0][7], 4);
    ASSERT_TRUE(game->GetLostScreen());
    Run(1.0f);
    EXPECT_NE(game->GetLostScreen()->GetText()->GetText().find(L"loosetext_8"), std::wstring::npos);

    // Retry: the level again from two rows.
    std::srand(11);
    Answer(game->GetLostScreen()->GetYesButton());
    EXPECT_FALSE(game->GetLostScreen());
    ASSERT_TRUE(UntilIdle(game));
    EXPECT_EQ(core->GetClearedCount(), 0);
    EXPECT_FALSE(core->IsInputBlocked());
    EXPECT_EQ(core->GetBoardBoxes().size(), 18u);

    // Lost again; exit leaves for the selection and records nothing.
    core->SetKinds(kinds);
    MoveBoxes(game, 8, 15, 0);
    EXPECT_FALSE(UntilIdle(game));
    ASSERT_TRUE(game->GetLostScreen());
    Run(1.0f);
    Answer(game->GetLostScreen()->GetNoButton());
    EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));
    EXPECT_FALSE(Profile().puzzleLevelStates[L"BoxStacking_0"].firstFlag);
}

TEST_F(BoxStackingTest, ResetStartsTheLevelAgain)
{
    Kinds kinds = EmptyKinds();
    for (int c = 0; c < 5; ++c)
        kinds[c][15] = 2;
    kinds[8][15] = 3;
    const THolder<CMiniGameScreen> game = OpenWith(kinds);
    ASSERT_TRUE(game);
    const THolder<CBoxStackingCore> core = CoreOf<CBoxStackingCore>(game);
    MoveBoxes(game, 8, 15, 8);
    ASSERT_TRUE(UntilIdle(game));
    ASSERT_EQ(core->GetClearedCount(), 5);
    ClickOn(game->GetResetButton());
    Run(0.5f);
    ASSERT_TRUE(game->GetResetConfirm());
    std::srand(11); // two new rows that clear nothing by themselves
    Answer(game->GetResetConfirm()->GetYesButton());
    ASSERT_TRUE(UntilIdle(game));
    EXPECT_EQ(core->GetClearedCount(), 0);
    EXPECT_FALSE(core->IsChestSpawned());
    EXPECT_EQ(Progress(game)->GetText()->GetText(), L"0 / 100");
    // One board, one crane and one marker in the minigame's container, and the boxes of two rows.
    EXPECT_EQ(core->GetBoardBoxes().size(), 18u);
    EXPECT_EQ(core->GetContainer()->GetChildren().size(), 3u + core->GetBoardBoxes().size());
}

TEST_F(BoxStackingTest, BadLevelTablesAreRefusedAndTheSelectionStays)
{
    const std::vector<AD::BoxStackingLevelData> good = g_gameDatabase.minigameLevels.boxStacking;
    ASSERT_EQ(good.size(), 3u);
    g_gameDatabase.minigameLevels.boxStacking.clear();
    EXPECT_FALSE(OpenAfresh(kBoxStacking, 0));
    EXPECT_TRUE(OnStack<CPuzzlesScreen>());
    EXPECT_NE(log.str().find("BoxStacking:\tno level 0"), std::string::npos) << log.str();
    EXPECT_EQ(Profile().puzzleTokens, 2);
    g_gameDatabase.minigameLevels.boxStacking = good;
    const THolder<CMiniGameScreen> game = CMiniGameScreen::Create();
    EXPECT_FALSE(game->StartGame(kBoxStacking, 3));
    EXPECT_FALSE(game->StartGame(kBoxStacking, -1));
}

// ---- the boxes and cells ----

TEST(BoxStackingPiecesTest, EyesGlanceWithinTheirKindsRangeAndCellsPlaceTheirBoxes)
{
    InitImageCatalogue();
    const struct {
        int kind, range;
    } kinds[] = { { 0, 2 }, { 1, 5 }, { 3, 5 }, { 4, 4 }, { 5, 1 } };
    for (const auto& k : kinds) {
        const THolder<CBoxStacking> box = Anims::Boxes::Get("Box" + std::to_string(k.kind))->Create().Cast<CBoxStacking>();
        ASSERT_TRUE(box) << k.kind;
        box->SetKind(k.kind);
        EXPECT_EQ(box->GetEyeRange(), k.range) << k.kind;
        ASSERT_TRUE(box->GetEye1()) << "the chest's eyes are empty anchors, never missing";
        const Vector2 rest1 = box->GetEye1()->GetPosition();
        const Vector2 rest2 = box->GetEye2()->GetPosition();
        for (int i = 0; i < 50; ++i) {
            box->UpdateEyes(11.0f);
            const Vector2 eye1 = box->GetEye1()->GetPosition();
            const Vector2 eye2 = box->GetEye2()->GetPosition();
            EXPECT_LE(std::hypot(eye1.x - rest1.x, eye1.y - rest1.y), k.range + 1e-3f) << k.kind;
            EXPECT_FLOAT_EQ(eye1.x - rest1.x, eye2.x - rest2.x) << "both eyes look the same way";
            EXPECT_FLOAT_EQ(eye1.y - rest1.y, eye2.y - rest2.y);
            EXPECT_GE(box->GetEyeTimer(), 4.0f);
            EXPECT_LT(box->GetEyeTimer(), 11.0f);
        }
        box->Remove(false);
    }
    for (int i = 0; i < 200; ++i) {
        const Vector2 unit = CBoxStacking::RandomEyeOffset(1, i % 2 == 0);
        EXPECT_EQ(unit.x, 0.0f) << "a range of 1 moves by whole pixels only";
        EXPECT_TRUE(unit.y == 0.0f || std::fabs(unit.y) == 1.0f) << unit.y;
    }

    CStackingSlot from(2, 9), to(4, 11);
    from.SetPosition(10.0f, 20.0f);
    to.SetPosition(30.0f, 40.0f);
    const THolder<CBoxStacking> box = Anims::Boxes::Get("Box2")->Create().Cast<CBoxStacking>();
    from.SetBox(box);
    to.SetBox(box);
    EXPECT_EQ(box->GetColumn(), 4);
    EXPECT_EQ(box->GetRow(), 11);
    EXPECT_EQ(box->GetPosition(), Vector2(30.0f, 40.0f));
    to.SetBox({});
    EXPECT_FALSE(to.HasBox());
    EXPECT_EQ(box->GetPosition(), Vector2(30.0f, 40.0f)) << "emptying a cell moves nothing";
    box->Remove(false);
}

} // namespace
