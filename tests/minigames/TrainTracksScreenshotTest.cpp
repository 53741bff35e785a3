// Train Tracks opened from the puzzle selection and drawn (needs an X display): the board of track
// pieces, the train, the stones and the quota panel; each piece the player may turn shows on top, and
// shows its rails where its track leads.

#include "minigames/train_tracks/TrainTracksCore.h"

#include "core3/TransformParent.h"
#include "minigames/pieces/TrainPipeAnim.h"
#include "minigames/train_tracks/TrainTracksSlot.h"
#include "tests/minigames/MinigameShot.h"
#include "tests/support/BoardRules.h"
#include "tests/support/MinigameBoards.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

class TrainTracksScreenshot : public MinigameShot::Fixture { };

// Whether a glow of the piece shows.
bool Lit(const CTrainTracksPipe& pipe)
{
    for (const Core::THolder<Core::CComponent>& glow : { pipe.GetPicture()->GetFirstPart(), pipe.GetPicture()->GetSecondPart() })
        if (const Core::THolder<Core::CTransformParent> part = glow.Cast<Core::CTransformParent>(); part && part->GetOpacity() > 0.0f)
            return true;
    return false;
}

TEST_F(TrainTracksScreenshot, TrainTracksOpensFromThePuzzleSelection)
{
    DeviceShot::Frame shot;
    const Core::THolder<CMiniGameScreen> game = Open(CTrainTracksCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const Core::THolder<CTrainTracksCore> board = game->GetCore().Cast<CTrainTracksCore>();
    ASSERT_TRUE(board);
    Save(shot, "minigames-train-tracks.png");
    DeviceShot::ExpectDrawn(shot, 0.9);
    EXPECT_EQ(board->CountStones(), 4);
}

// Level 1's board as the player meets it, held to the board rules: every track piece the player may turn
// shows above what is drawn over it, the four stones dealt on pieces included; the pieces under the
// locomotive and the cart, which the game does not turn, are the board's own to cover.
TEST_F(TrainTracksScreenshot, EveryPieceThePlayerMayTurnShowsAboveWhatLiesOverIt)
{
    DeviceShot::Frame shot;
    std::srand(5);
    const Core::THolder<CMiniGameScreen> game = Open(CTrainTracksCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const Core::THolder<CTrainTracksCore> board = game->GetCore().Cast<CTrainTracksCore>();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->CountStones(), 4);
    // The hand off the board, so that no piece shows the light under the pointer.
    GlideTo(Core::Vector2(600, 250));
    for (int i = 0; i < 5; ++i)
        Pass();
    const BoardRules::Board& parts = MinigameBoards::ByType().at(CTrainTracksCore::kType);
    ASSERT_TRUE(parts.heldStill);
    const std::vector<Core::Bounds> still = parts.heldStill(Core::THolder<CMiniGameCoreBase>(board));
    EXPECT_EQ(still.size(), 2u) << "the locomotive's and the cart's cells";
    for (const std::string& line :
        BoardRules::HiddenPieces(board->GetContainer(), [] { return Step(0.0f); }, parts.pieces, still))
        ADD_FAILURE() << line;
}

// A player follows the track by eye: each track piece shows rails that run out through exactly the
// sides its track leads to (left, up, down, right) in the turn it lies in, a stone on it or not. Level 1's
// pieces as dealt (those under the train or the Start button aside), then a piece of every kind in each of its four
// turns, laid on the empty table below the board.
TEST_F(TrainTracksScreenshot, EachPieceShowsItsRailsWhereItsTrackLeads)
{
    DeviceShot::Frame shot;
    std::srand(5); // one deal of the stones whatever ran before
    const Core::THolder<CMiniGameScreen> game = Open(CTrainTracksCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const Core::THolder<CTrainTracksCore> board = game->GetCore().Cast<CTrainTracksCore>();
    ASSERT_TRUE(board);
    const Core::Vector2 startSeen = board->GetStartButton()->LocalToGlobal(Core::Vector2(0, 0));
    const Core::Vector2 start(startSeen.x - 840.0f, startSeen.y - 525.0f);
    // Steel-grey pixels in a strip along the inside of one side of a piece.
    const auto railPixels = [](const DeviceShot::Frame& frame, Core::Vector2 at, int dx, int dy) {
        const float w = dx != 0 ? 8.0f : 40.0f, h = dx != 0 ? 40.0f : 8.0f;
        const DeviceShot::Area area = DeviceShot::Area::Centred(at.x + 40.0f * float(dx), at.y + 40.0f * float(dy), w, h);
        const std::uint8_t rail[3] = { 212, 216, 226 };
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                n += Difference(frame.At(x, y), rail) < 60 ? 1 : 0;
        return n;
    };
    const auto expectRails = [&](const DeviceShot::Frame& frame, const CTrainTracksPipe& pipe, Core::Vector2 at) {
        const TrainTrackIds& tracks = pipe.GetTracks();
        for (const auto& [dx, dy, side] : { std::tuple(-1, 0, "left"), std::tuple(0, -1, "up"), std::tuple(0, 1, "down"),
                 std::tuple(1, 0, "right") }) {
            const int seen = railPixels(frame, at, dx, dy);
            const std::string piece = "piece " + pipe.GetKindText() + " turned to " + std::to_string(pipe.GetRotationState());
            if (tracks.Side(dx, dy) != 0)
                EXPECT_GE(seen, 8) << piece << " at " << at.x << ", " << at.y << ": no rails " << side;
            else
                EXPECT_EQ(seen, 0) << piece << " at " << at.x << ", " << at.y << ": rails " << side;
        }
    };

    // The hand off the board, so that no piece shows the light under the pointer.
    GlideTo(Core::Vector2(600, 250));
    for (int i = 0; i < 5; ++i)
        shot = Pass();
    int checked = 0, underStones = 0;
    int depth = 0;
    for (int c = 0; c < board->GetColumns(); ++c)
        for (int r = 0; r < board->GetRows(); ++r) {
            const CTrainTracksCore::Cell cell { c, r };
            const Core::THolder<CTrainTracksSlot> slot = board->GetSlot(c, r);
            const Core::THolder<CTrainTracksPipe> pipe = slot ? slot->GetPipe() : Core::THolder<CTrainTracksPipe>();
            const Core::Vector2 at = board->CellPosition(cell);
            if (slot)
                depth = slot->GetPicture()->GetDepth();
            // A piece lit on the train's way is seen in its lit look with the laid pieces below. A stone
            // on a piece leaves its rails in sight.
            if (!pipe || !pipe->IsRotatable() || Lit(*pipe) || cell == board->GetLocoCell()
                || cell == board->GetCartCell() || std::hypot(at.x - start.x, at.y - start.y) < 110.0f)
                continue;
            ++checked;
            underStones += slot->GetStone() ? 1 : 0;
            expectRails(shot, *pipe, at);
        }
    EXPECT_GE(checked, 2) << "only " << checked << " pieces in sight";
    EXPECT_GE(underStones, 1) << "no piece under a stone in sight";

    std::vector<Core::THolder<CTrainTracksPipe>> laid;
    for (int kind = 0; kind < CTrainTracksPipe::kTrackKinds; ++kind)
        for (int turn = 1; turn <= 4; ++turn) {
            const Core::THolder<CTrainTracksPipe> pipe = CTrainTracksPipe::Create(kind, turn);
            const int i = int(laid.size());
            pipe->GetPicture()->SetPosition(-480.0f + 130.0f * float(i % 8), 20.0f + 140.0f * float(i / 8));
            pipe->GetPicture()->SetDepth(depth);
            game->AddChild(pipe->GetPicture());
            pipe->SetGlow(false, 0);
            laid.push_back(pipe);
        }
    shot = Step(0.0f);
    Save(shot, "minigames-train-tracks-pieces.png");
    for (const Core::THolder<CTrainTracksPipe>& pipe : laid)
        expectRails(shot, *pipe, pipe->GetPicture()->GetPosition());
}

} // namespace
