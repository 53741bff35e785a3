// Lock played through the input manager on the sample data's levels: the player looks at the board,
// clicks or drags chips where they are drawn, and the lock opens (won, rewarded, recorded across a
// restart) or the moves run out (lost, retried); swaps that make no line go back; reset, leave and bad
// level records.

#include "minigames/lock/LockCore.h"

#include "anims/minigames/lock/LockAnim.h"
#include "core3/Label.h"
#include "core3/TextTable.h"
#include "tests/minigames/LockPlayer.h"
#include "tests/minigames/MinigamePlay.h"

#include <cstdlib>
#include <algorithm>
#include <iterator>
#include <optional>
#include <set>

namespace {

using namespace MinigamePlay;

constexpr int kLock = 13;
using LockPlayer::Bonus;
using LockPlayer::Kinds;
using LockPlayer::Look;
using LockPlayer::RunThrough;
using LockPlayer::Swap;
using LockPlayer::Swaps;
using Cell = CLockCore::Cell;

class LockTest : public Fixture {
protected:
    // The board reads whether the left button is held; presses and releases run whole frames.
    LockTest()
        : Fixture({ kLock })
    {
        window.trackButtons = true;
        pressesRunAll = true;
    }

    void ClickCell(const THolder<CLockCore>& lock, Cell cell) { ClickAt(lock->CellCentre(cell.first, cell.second)); }
    // Two clicks, and the board settles.
    void Play(const THolder<CLockCore>& lock, const Swap& swap)
    {
        ClickCell(lock, swap.a);
        ClickCell(lock, swap.b);
        Run(3.0f);
    }
    std::wstring MovesText(const THolder<CLockCore>& lock) const
    {
        return lock->GetScene()->GetMovesNumber().Cast<Core::CLabel>()->GetText();
    }
};

TEST_F(LockTest, LevelOneOpensItsPinAndIsRecordedAcrossARestart)
{
    std::srand(7);
    const THolder<CMiniGameScreen> game = Open(kLock, 0);
    ASSERT_TRUE(game) << log.str();
    const THolder<CLockCore> lock = CoreOf<CLockCore>(game);
    ASSERT_TRUE(lock);

    // A new board: chips of four kinds with no line yet, the pin in the fourth column, the other places
    // complete, the moves shown.
    EXPECT_TRUE(lock->FindMatches().empty());
    const Kinds start = Look(lock);
    for (int c = 0; c < CLockCore::kColumns; ++c) {
        for (int r = 0; r < CLockCore::kRows - 1; ++r)
            EXPECT_TRUE(start[c][r] >= 0 && start[c][r] <= 3) << c << "," << r;
        if (c == 3) {
            EXPECT_TRUE(start[c][5] >= 0 && start[c][5] <= 3);
        } else {
            EXPECT_EQ(start[c][5], CLockCore::kPlace) << c;
        }
    }
    EXPECT_EQ(lock->GetPinCount(), 1);
    EXPECT_EQ(lock->GetMovesLeft(), 15);
    EXPECT_EQ(MovesText(lock), Core::GetText(L"Minigames.movesleft") + L" : 15");

    // The player opens the pin when a swap lets it, else makes lines in the pin's column so that new
    // chips fall in there; a lock that will not open is started again.
    for (int deal = 0; deal < 8 && lock->GetState() == 0; ++deal) {
        for (int turn = 0; turn < 15 && lock->GetState() == 0 && !game->GetLostScreen(); ++turn) {
            const std::vector<Swap> swaps = Swaps(Look(lock));
            ASSERT_FALSE(swaps.empty()) << "no swap left on the board";
            const Swap* pick = LockPlayer::Choose(swaps);
            const int moves = lock->GetMovesLeft();
            Play(lock, *pick);
            if (lock->GetState() == 0 && !game->GetLostScreen()) {
                EXPECT_EQ(lock->GetMovesLeft(), moves - 1 + Bonus(*pick)) << "turn " << turn;
            }
            EXPECT_TRUE(lock->FindMatches().empty()) << "the board settles without lines";
        }
        if (lock->GetState() == 0) {
            if (game->GetLostScreen())
                Answer(game->GetLostScreen()->GetYesButton());
            else
                ResetThroughButton(game);
        }
    }
    ASSERT_EQ(lock->GetState(), 1);
    EXPECT_EQ(lock->GetOpenedPins(), 1);
    EXPECT_EQ(lock->GetKind(3, 5), CLockCore::kOpenedPin);
    Run(1.0f);
    CollectAndCheckRecord(game, L"Lock_0");
}

TEST_F(LockTest, SwapsStandOnlyForLinesAndSelectionFollowsThePlayer)
{
    std::srand(11);
    const THolder<CMiniGameScreen> game = Open(kLock, 0);
    ASSERT_TRUE(game);
    const THolder<CLockCore> lock = CoreOf<CLockCore>(game);

    // Press a chip: selected with its glow; press it again: let go.
    ClickCell(lock, { 2, 2 });
    EXPECT_EQ(lock->GetSelection(), Cell(2, 2));
    ASSERT_TRUE(lock->GetGlow());
    EXPECT_EQ(lock->GetGlow()->GetPosition(), lock->GetObject(2, 2)->GetPosition());
    ClickCell(lock, { 2, 2 });
    EXPECT_EQ(lock->GetSelection(), Cell(-1, -1));
    EXPECT_FALSE(lock->GetGlow());

    // A chip that is no neighbour of the selected one leaves nothing selected; the bottom row is never hit.
    ClickCell(lock, { 0, 0 });
    ClickCell(lock, { 4, 3 });
    EXPECT_EQ(lock->GetSelection(), Cell(-1, -1));
    ClickCell(lock, { 3, 5 });
    EXPECT_EQ(lock->GetSelection(), Cell(-1, -1));

    // A swap that makes no line costs nothing and the chips go back where they were.
    const Kinds before = Look(lock);
    std::optional<std::pair<Cell, Cell>> idle;
    for (int c = 0; c + 1 < CLockCore::kColumns && !idle; ++c) {
        for (int r = 0; r < CLockCore::kRows - 1 && !idle; ++r) {
            Kinds after = before;
            std::swap(after[c][r], after[c + 1][r]);
            if (RunThrough(after, c, r) < 3 && RunThrough(after, c + 1, r) < 3)
                idle = std::pair(Cell(c, r), Cell(c + 1, r));
        }
    }
    ASSERT_TRUE(idle);
    const THolder<Core::CComponent> chip = lock->GetObject(idle->first.first, idle->first.second);
    const Vector2 home = chip->GetPosition();
    ClickCell(lock, idle->first);
    ClickCell(lock, idle->second);
    Run(0.1f);
    EXPECT_NE(chip->GetPosition(), home) << "the chips move towards each other";
    Run(1.0f);
    EXPECT_EQ(chip->GetPosition(), home);
    EXPECT_EQ(Look(lock), before);
    EXPECT_EQ(lock->GetMovesLeft(), 15);

    // Dragging a chip onto its neighbour swaps them when that makes a line: a move is spent.
    const std::vector<Swap> swaps = Swaps(before);
    ASSERT_FALSE(swaps.empty());
    const Swap swap = swaps.front();
    const Vector2 from = lock->CellCentre(swap.a.first, swap.a.second);
    const Vector2 to = lock->CellCentre(swap.b.first, swap.b.second);
    Drag({ from, Vector2((from.x + to.x) / 2, (from.y + to.y) / 2), to });
    Run(3.0f);
    EXPECT_EQ(lock->GetMovesLeft(), 15 - 1 + Bonus(swap));
    EXPECT_NE(Look(lock), before);
    EXPECT_TRUE(lock->FindMatches().empty());
}

TEST_F(LockTest, FourOrMoreOfAKindGiveMovesBack)
{
    AD::LockLevelData level = g_gameDatabase.minigameLevels.lock[0];
    level.values = { 1, 2, 3, 4, 5, 6, 7 };
    level.value = 99;
    g_gameDatabase.minigameLevels.lock = { level };
    std::srand(3);
    const THolder<CMiniGameScreen> game = Open(kLock, 0);
    ASSERT_TRUE(game);
    const THolder<CLockCore> lock = CoreOf<CLockCore>(game);
    // A new board has no pair two cells apart, so no swap makes four at once; the player swaps until
    // the falling chips offer one.
    bool four = false;
    for (int turn = 0; turn < 60 && !four; ++turn) {
        const std::vector<Swap> swaps = Swaps(Look(lock));
        ASSERT_FALSE(swaps.empty());
        Swap pick = swaps.front();
        for (const Swap& swap : swaps)
            if (swap.largest > pick.largest)
                pick = swap;
        const int moves = lock->GetMovesLeft();
        Play(lock, pick);
        EXPECT_EQ(lock->GetMovesLeft(), moves - 1 + Bonus(pick)) << "largest " << pick.largest;
        four = pick.largest >= 4;
    }
    EXPECT_TRUE(four) << "no swap made four or more";
}

TEST_F(LockTest, RunningOutOfMovesLosesAndRetryStartsAgain)
{
    // Every column a pin and a single move: no swap opens seven pins.
    AD::LockLevelData level = g_gameDatabase.minigameLevels.lock[0];
    level.values = { 1, 2, 3, 4, 5, 6, 7 };
    level.value = 1;
    g_gameDatabase.minigameLevels.lock = { level };
    std::srand(5);
    const THolder<CMiniGameScreen> game = Open(kLock, 0);
    ASSERT_TRUE(game);
    const THolder<CLockCore> lock = CoreOf<CLockCore>(game);
    EXPECT_EQ(lock->GetPinCount(), 7);
    std::optional<Swap> three;
    for (const Swap& swap : Swaps(Look(lock)))
        if (swap.largest == 3)
            three = swap;
    ASSERT_TRUE(three);
    Play(lock, *three);
    ASSERT_TRUE(game->GetLostScreen());
    EXPECT_EQ(lock->GetMovesLeft(), 0);

    Answer(game->GetLostScreen()->GetYesButton());
    Run(0.2f);
    EXPECT_FALSE(game->GetLostScreen());
    EXPECT_EQ(lock->GetMovesLeft(), 1);
    EXPECT_EQ(lock->GetOpenedPins(), 0);
    EXPECT_TRUE(lock->FindMatches().empty());
}

TEST_F(LockTest, ResetDealsANewBoardAndBackLeaves)
{
    std::srand(9);
    const THolder<CMiniGameScreen> game = Open(kLock, 0);
    ASSERT_TRUE(game);
    const THolder<CLockCore> lock = CoreOf<CLockCore>(game);
    const std::vector<Swap> swaps = Swaps(Look(lock));
    ASSERT_FALSE(swaps.empty());
    Play(lock, swaps.front());
    ASSERT_LT(lock->GetMovesLeft(), 15 + 1);
    const THolder<Core::CComponent> oldChip = lock->GetObject(0, 0);

    ResetThroughButton(game);
    EXPECT_EQ(lock->GetMovesLeft(), 15);
    EXPECT_EQ(lock->GetOpenedPins(), 0);
    EXPECT_NE(lock->GetObject(0, 0), oldChip) << "a new board";
    EXPECT_TRUE(lock->FindMatches().empty());
    EXPECT_EQ(MovesText(lock), Core::GetText(L"Minigames.movesleft") + L" : 15");

    LeaveThroughBack(game, L"Lock_0");
}

TEST_F(LockTest, BadLevelRecordsAreRefused)
{
    const AD::LockLevelData good = g_gameDatabase.minigameLevels.lock[0];
    const auto with = [&](std::vector<int32_t> pins, int moves) {
        AD::LockLevelData level = good;
        level.values = std::move(pins);
        level.value = moves;
        return std::vector<AD::LockLevelData> { level };
    };
    ExpectRefused<AD::LockLevelData>(kLock, g_gameDatabase.minigameLevels.lock,
        { { "empty table", {} }, { "pin in column 0", with({ 0 }, 5) }, { "pin in column 8", with({ 8 }, 5) },
            { "two pins in one column", with({ 3, 3 }, 5) }, { "no moves", with({ 3 }, 0) } },
        "Lock:");
    g_gameDatabase.minigameLevels.lock = { good };
    EXPECT_FALSE(CMiniGameScreen::Create()->StartGame(kLock, 3)) << "a level past the table";
}

} // namespace
