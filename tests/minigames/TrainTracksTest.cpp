// Train Tracks played as a player plays it, through the input manager on the minigame screen: level 1
// of the sample data won by pressing Start and turning the piece that lies across the track (the
// record read back after a restart); the train crashing when nobody turns it, retried and left; reset
// and back; levels refused at load; and the pieces' tracks and the track following on their own.

#include "minigames/train_tracks/TrainTracksCore.h"

#include "anims/registry/TrainTracksBoard.h"
#include "core3/Label.h"
#include "minigames/framework/MiniGameRecords.h"
#include "tests/minigames/MinigamePlay.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Core::THolder;
using Core::Vector2;
using MinigamePlay::Profile;
using Cell = CTrainTracksCore::Cell;

constexpr int kTrainTracks = CTrainTracksCore::kType;
// Sample level 1: the ring's right-hand straight lies across the track, the crossing below is free.
const Cell kAcross { 3, 2 };
const Cell kCrossing { 2, 3 };

class TrainTracksPlayTest : public MinigamePlay::Fixture {
protected:
    TrainTracksPlayTest()
        : Fixture({ kTrainTracks })
    {
        window.trackButtons = true;
        confirmReset = false;
    }
    THolder<CTrainTracksCore> Open() { return OpenCore<CTrainTracksCore>(kTrainTracks); }
    Vector2 Where(const THolder<CTrainTracksCore>& board, Cell cell) const { return OnScreen(board->CellPosition(cell)); }
    void PressStart(const THolder<CTrainTracksCore>& board)
    {
        ASSERT_TRUE(board->GetStartButton());
        ClickOn(board->GetStartButton());
    }
    static std::wstring Shown(const THolder<CTrainTracksCore>& board, bool gems)
    {
        const THolder<CTrainTracksPanelAnim> panel = board->GetBackground()->GetPanel();
        return (gems ? panel->GetGems() : panel->GetGold())->GetText();
    }
    static int State(const THolder<CTrainTracksCore>& board, Cell cell)
    {
        return board->GetSlot(cell.x, cell.y)->GetPipe()->GetRotationState();
    }
};

TEST_F(TrainTracksPlayTest, LevelOneIsWonByTurningThePieceAcrossTheTrack)
{
    std::srand(3);
    const THolder<CTrainTracksCore> board = Open();
    ASSERT_TRUE(board) << log.str();
    EXPECT_EQ(board->GetColumns(), 5);
    EXPECT_EQ(board->GetRows(), 4);
    EXPECT_EQ(Shown(board, true), L"0/1");
    EXPECT_EQ(Shown(board, false), L"0/1");
    EXPECT_EQ(board->CountStones(), 4);
    EXPECT_EQ(board->GetBonusKind(), 1);
    EXPECT_EQ(board->GetLevelRecord().value1, 0) << "the reward's items are earned in play";
    // The start button sits above the locomotive; the lit track ends at the piece lying across.
    EXPECT_EQ(board->GetStartButton()->GetPosition(), Vector2(-246.0f, -419.0f));
    EXPECT_EQ(board->TracePath(), 1);

    // Before the start, clicks turn nothing.
    ClickAt(Where(board, kAcross));
    EXPECT_EQ(State(board, kAcross), 2);
    EXPECT_FALSE(board->IsRunning());

    PressStart(board);
    EXPECT_TRUE(board->IsRunning());
    Run(0.3f);
    EXPECT_EQ(board->GetLocoCell(), (Cell { 3, 1 })) << "the first step comes 0.2 s after the press";
    // The pieces under the train do not turn; the one across the track does, and the loop closes.
    ClickAt(Where(board, board->GetLocoCell()));
    EXPECT_EQ(State(board, { 3, 1 }), 2);
    ClickAt(Where(board, kAcross));
    EXPECT_EQ(State(board, kAcross), 3);
    EXPECT_EQ(board->TracePath(), 7) << "a ring of eight cells through the locomotive";
    // The crossing is passed left to right: only that track of it is lit.
    const THolder<CTrainPipeAnim> crossing = board->GetSlot(kCrossing.x, kCrossing.y)->GetPipe()->GetPicture();
    EXPECT_FLOAT_EQ(crossing->GetFirstPart()->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(crossing->GetSecondPart()->GetOpacity(), 0.0f);

    // The train runs round; the player turns the crossing now and then (it keeps its tracks) so that
    // stones keep coming, until both quotas are in.
    for (float t = 0; t < 120.0f && !game->IsWinStarted() && !game->GetLostScreen(); t += 0.02f) {
        Step();
        if (static_cast<int>(t / 0.02f) % 300 == 0 && board->GetState() == 0)
            PressAt(Where(board, kCrossing));
    }
    ASSERT_FALSE(game->GetLostScreen());
    ASSERT_TRUE(game->IsWinStarted());
    // The pointer still rests on the crossing the player turned last, which the light marked while the
    // train ran: no piece stays lit under the win, when nothing can be turned any more.
    EXPECT_FLOAT_EQ(board->GetHoverLight()->GetOpacity(), 0.0f);
    EXPECT_GE(board->GetGemsCollected(), 1);
    EXPECT_GE(board->GetGoldCollected(), 1);
    EXPECT_EQ(board->GetLevelRecord().value1, board->GetGemsCollected()) << "one item a gem stone";
    EXPECT_EQ(board->GetLevelRecord().value8, 10 * board->GetGoldCollected());
    EXPECT_EQ(Shown(board, true), std::to_wstring(board->GetGemsCollected()) + L"/1");
    CollectAndCheckRecord(game, L"TrainTracks_0");
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(Profile(), kTrainTracks), 2);
}

TEST_F(TrainTracksPlayTest, TheTrainCrashesWhereTheTrackEndsAndTheLostDialogRetriesOrLeaves)
{
    std::srand(5);
    const THolder<CTrainTracksCore> board = Open();
    ASSERT_TRUE(board);
    PressStart(board);
    // One cell beyond the locomotive: the train blinks, and the next step has nowhere to go.
    Run(0.3f);
    EXPECT_LT(board->GetLocomotive()->GetOpacity(), 1.0f);
    Run(4.2f);
    EXPECT_EQ(board->GetLocoCell(), (Cell { 3, 1 }));
    EXPECT_FLOAT_EQ(board->GetCrash()->GetOpacity(), 1.0f);
    EXPECT_EQ(board->GetCrash()->GetPosition(), board->GetLocomotive()->GetPosition());
    EXPECT_FALSE(game->GetLostScreen());
    for (float t = 0; t < 3.0f && !game->GetLostScreen(); t += 0.02f)
        Step();
    ASSERT_TRUE(game->GetLostScreen());
    EXPECT_EQ(game->GetLostScreen()->GetText()->GetText(), L"Minigames.loosetext_2");

    // Retry: the board from the start, waiting for Start.
    Run(1.0f);
    ClickOn(game->GetLostScreen()->GetYesButton());
    for (float t = 0; t < 2.0f && board->IsRunning(); t += 0.02f)
        Step();
    EXPECT_FALSE(board->IsRunning());
    EXPECT_EQ(board->GetLocoCell(), (Cell { 2, 1 }));
    EXPECT_FLOAT_EQ(board->GetCrash()->GetOpacity(), 0.0f);
    Run(0.5f);
    PressStart(board);
    Run(5.0f);
    for (float t = 0; t < 3.0f && !game->GetLostScreen(); t += 0.02f)
        Step();
    ASSERT_TRUE(game->GetLostScreen());
    Run(1.0f);
    Answer(game->GetLostScreen()->GetNoButton());
    EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));
    EXPECT_FALSE(Profile().puzzleLevelStates[L"TrainTracks_0"].firstFlag);
}

TEST_F(TrainTracksPlayTest, ResetPutsTheBoardBackAndBackLeaves)
{
    std::srand(7);
    const THolder<CTrainTracksCore> board = Open();
    ASSERT_TRUE(board);
    const std::size_t children = board->GetContainer()->GetChildren().size();
    PressStart(board);
    ClickAt(Where(board, kAcross));
    ASSERT_EQ(State(board, kAcross), 3);
    ClickOn(game->GetResetButton());
    Run(1.0f);
    EXPECT_EQ(State(board, kAcross), 2);
    EXPECT_FALSE(board->IsRunning());
    EXPECT_EQ(board->GetLocoCell(), (Cell { 2, 1 }));
    EXPECT_EQ(board->GetLocomotive()->GetPosition(), board->CellPosition({ 2, 1 }));
    EXPECT_EQ(board->CountStones(), 4);
    EXPECT_EQ(board->GetContainer()->GetChildren().size(), children) << "the old board is gone";
    EXPECT_FALSE(board->IsInputBlocked());
    LeaveThroughBack(game, L"TrainTracks_0");
}

TEST_F(TrainTracksPlayTest, LevelsThatCannotBePlayedAreRefused)
{
    for (const AD::TrainTracksLevelData& level : g_gameDatabase.minigameLevels.trainTracks)
        EXPECT_EQ(CTrainTracksCore::CheckLevel(level), "") << "every sample level can be played";
    const AD::TrainTracksLevelData good = g_gameDatabase.minigameLevels.trainTracks.at(0);
    const auto changed = [&](auto change) {
        AD::TrainTracksLevelData level = good;
        change(level);
        return std::vector<AD::TrainTracksLevelData> { level };
    };
    const struct {
        const char* what;
        std::vector<AD::TrainTracksLevelData> table;
    } cases[] = {
        { "empty table", {} },
        { "a cell missing", changed([](auto& l) { l.pairs.pop_back(); }) },
        { "no columns", changed([](auto& l) { l.value16 = 0; }) },
        { "a piece of kind 11", changed([](auto& l) { l.pairs[0].first = 11; }) },
        { "a track in rotation state 0", changed([](auto& l) { l.pairs[6].second = 0; }) },
        { "the locomotive off the board", changed([](auto& l) { l.value10 = 5; }) },
        { "the locomotive facing diagonally", changed([](auto& l) { l.value3 = 1; }) },
        { "the locomotive on a rock", changed([](auto& l) { l.value10 = 2, l.value12 = 2; }) },
        { "the cart not behind the locomotive", changed([](auto& l) { l.value11 = 3; }) },
        // A rock in place of the crossing: the ring cannot close, whatever turns.
        { "no loop", changed([](auto& l) { l.pairs[17] = { 4, 1 }; }) },
    };
    for (const auto& c : cases) {
        g_gameDatabase.minigameLevels.trainTracks = c.table;
        ExpectRefused(kTrainTracks, c.what, "TrainTracks:");
    }
    g_gameDatabase.minigameLevels.trainTracks = { good };
    const THolder<CMiniGameScreen> screen = CMiniGameScreen::Create();
    EXPECT_FALSE(screen->StartGame(kTrainTracks, 1)) << "a level past the table";
}

TEST(TrainTracksPieces, TracksTurnClockwise)
{
    const struct {
        int kind, state;
        TrainTrackIds tracks;
    } cases[] = {
        { 0, 1, { 0, 1, 1, 0 } }, { 0, 2, { 1, 0, 0, 1 } }, { 1, 1, { 0, 0, 1, 1 } }, { 1, 2, { 1, 0, 1, 0 } },
        { 1, 3, { 1, 1, 0, 0 } }, // up and left: two quarter turns of down-right
        { 2, 2, { 2, 1, 2, 1 } }, { 3, 1, { 1, 2, 2, 1 } },
        { 3, 3, { 1, 2, 2, 1 } }, // a crossing turned twice joins the same sides
        { 4, 2, { 0, 0, 0, 0 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTrainTracksPipe::TracksOf(c.kind, c.state), c.tracks) << c.kind << "/" << c.state;
    // Into a crossing from below: out at the top, on its up-down track.
    int track = 0;
    EXPECT_EQ(CTrainTracksCore::ExitThrough({ 0, 1, 1, 0 }, { 1, 2, 2, 1 }, { 0, -1 }, &track), (Cell { 0, -1 }));
    EXPECT_EQ(track, 2);
    // Into a double curve from the left: its left-up curve turns the train up.
    EXPECT_EQ(CTrainTracksCore::ExitThrough({ 1, 0, 0, 1 }, { 1, 1, 2, 2 }, { 1, 0 }), (Cell { 0, -1 }));
    EXPECT_EQ(CTrainTracksCore::ExitThrough({ 0, 1, 1, 0 }, { 1, 1, 2, 2 }, { 1, 0 }), (Cell {})) << "no track out";
}

TEST(TrainTracksPieces, QuickTurnsPlayInARowAndStonesWaitForTheirCell)
{
    InitImageCatalogue();
    constexpr float kQuarter = std::numbers::pi_v<float> / 2;
    const THolder<CTrainTracksPipe> curve = CTrainTracksPipe::Create(1, 2);
    EXPECT_NEAR(curve->GetPicture()->GetRotation(), kQuarter, 1e-5f);
    // Three clicks at once: the tracks turn at once, the picture one turn after the other, each
    // starting when the one before has turned (not when it has shrunk back).
    for (int i = 0; i < 3; ++i)
        curve->Rotate();
    EXPECT_EQ(curve->GetTracks(), CTrainTracksPipe::TracksOf(1, 1));
    EXPECT_EQ(curve->GetRotationState(), 1);
    // At 0.1, 0.3 and 0.5 s the picture is inside the first, second and third turn (each next turn
    // starts a frame after the one before has ended).
    for (int turn = 0; turn < 3; ++turn) {
        for (int frame = 0; frame < (turn == 0 ? 5 : 10); ++frame)
            curve->UpdateActions(0.02f);
        const float rotation = curve->GetPicture()->GetRotation();
        EXPECT_GT(rotation, (turn + 1) * kQuarter + 0.05f) << "turn " << turn;
        EXPECT_LT(rotation, (turn + 2) * kQuarter - 0.05f) << "turn " << turn;
    }
    for (int frame = 0; frame < 30; ++frame)
        curve->UpdateActions(0.02f);
    EXPECT_NEAR(curve->GetPicture()->GetRotation(), 4 * kQuarter, 1e-4f) << "not wrapped";
    EXPECT_NEAR(curve->GetPicture()->GetScale().x, 1.0f, 1e-4f);

    const THolder<CTrainTracksSlot> rock = CTrainTracksSlot::Create(0, 0, 0, 0);
    rock->SetPipe(CTrainTracksPipe::Create(5, 1));
    EXPECT_FALSE(rock->PlaceStone(0)) << "no stone on an obstacle";
    const THolder<CTrainTracksSlot> cell = CTrainTracksSlot::Create(96, 0, 1, 0);
    cell->SetPipe(CTrainTracksPipe::Create(0, 1));
    EXPECT_EQ(cell->TakeStone(), -1);
    EXPECT_TRUE(cell->GetActions().empty()) << "nothing to release";
    ASSERT_TRUE(cell->PlaceStone(3));
    EXPECT_FALSE(cell->PlaceStone(1)) << "one stone a cell";
    EXPECT_EQ(cell->GetStone()->GetParent(), cell->GetPicture());
    EXPECT_EQ(cell->TakeStone(), 3);
    EXPECT_FALSE(cell->GetStone()->GetParent()) << "taken off the cell, held for the cart";
    EXPECT_FALSE(cell->PlaceStone(1)) << "the cell waits half a second";
    for (int frame = 0; frame < 26; ++frame)
        cell->UpdateActions(0.02f);
    EXPECT_FALSE(cell->HasStone());
    EXPECT_TRUE(cell->PlaceStone(1));
    cell->ClearActions();
    // The stones' looping animations hold them in the updater list.
    Core::CUpdaterList::Instance().Clear();
}

} // namespace
