// Space Saver opened from the puzzle selection and drawn (needs an X display): the board picture and
// level 1's two pieces on it; and each piece of the first two levels showing the cells it fills, so
// that a player sees its shape and counts its cells.

#include "minigames/space_saver/SpaceSaverCore.h"

#include "tests/minigames/MinigameShot.h"

#include <gtest/gtest.h>
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace {

class SpaceSaverScreenshot : public MinigameShot::Fixture { };

TEST_F(SpaceSaverScreenshot, SpaceSaverOpensFromThePuzzleSelection)
{
    DeviceShot::Frame shot;
    const Core::THolder<CMiniGameScreen> game = Open(CSpaceSaverNewCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const Core::THolder<CSpaceSaverNewCore> board = game->GetCore().Cast<CSpaceSaverNewCore>();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->GetPieces().size(), 2u);
    Save(shot, "minigames-space-saver.png");
    DeviceShot::ExpectDrawn(shot, 0.9);
}

// Every cell a piece fills shows the piece up to its corners, with a dark seam where it meets the next
// cell of the same piece; every cell of the piece's box that it leaves empty shows the board.
TEST_F(SpaceSaverScreenshot, EachPieceShowsTheCellsItFills)
{
    for (const int level : { 0, 1 }) {
        DeviceShot::Frame shot;
        const Core::THolder<CMiniGameScreen> game = Open(CSpaceSaverNewCore::kType, level, shot);
        ASSERT_TRUE(game);
        const Core::THolder<CSpaceSaverNewCore> board = game->GetCore().Cast<CSpaceSaverNewCore>();
        ASSERT_TRUE(board);
        Save(shot, "minigames-space-saver-level" + std::to_string(level + 1) + ".png");
        // A cell of the left part of the board that no piece covers: the board as it shows bare.
        std::optional<Core::Vector2> bare;
        for (int c = 0; c < 6 && !bare; ++c)
            for (int r = 0; r < 7 && !bare; ++r) {
                bool covered = false;
                for (const Core::THolder<CSpaceSaverNewItem>& piece : board->GetPieces())
                    for (int pc = 0; pc < piece->GetWidth(); ++pc)
                        for (int pr = 0; pr < piece->GetHeight(); ++pr)
                            covered = covered || board->CellToPosition(piece->m_cell.x + pc, piece->m_cell.y + pr)
                                == board->CellToPosition(float(c), float(r));
                if (!covered)
                    bare = board->CellToPosition(float(c), float(r));
            }
        ASSERT_TRUE(bare);
        int filled = 0, empty = 0;
        for (const Core::THolder<CSpaceSaverNewItem>& piece : board->GetPieces())
            for (int c = 0; c < piece->GetWidth(); ++c)
                for (int r = 0; r < piece->GetHeight(); ++r) {
                    const Core::Vector2 at(piece->GetPosition().x + 100.0f * float(c), piece->GetPosition().y + 100.0f * float(r));
                    const std::string where = "level " + std::to_string(level + 1) + ", a piece's cell " + std::to_string(c) + ","
                        + std::to_string(r);
                    for (const auto& [dx, dy] : { std::pair(0.0f, 0.0f), std::pair(-34.0f, -34.0f), std::pair(34.0f, -34.0f),
                             std::pair(-34.0f, 34.0f), std::pair(34.0f, 34.0f) }) {
                        const DeviceShot::Area spot = DeviceShot::Area::Centred(at.x + dx, at.y + dy, 12, 12);
                        const DeviceShot::Area ground = DeviceShot::Area::Centred(bare->x + dx, bare->y + dy, 12, 12);
                        const int differing = Differing(shot, spot, ground);
                        if (piece->IsFilled(c, r))
                            EXPECT_GT(differing, spot.Size() / 2) << where << " does not show the piece at " << dx << "," << dy;
                        else
                            EXPECT_LT(differing, spot.Size() / 10) << where << " is not the board at " << dx << "," << dy;
                    }
                    if (!piece->IsFilled(c, r)) {
                        ++empty;
                        continue;
                    }
                    ++filled;
                    // The seam to the next filled cell on the right and below is darker than the cell.
                    const long face = MeanColour(shot, DeviceShot::Area::Centred(at.x, at.y, 20, 20))[0]
                        + MeanColour(shot, DeviceShot::Area::Centred(at.x, at.y, 20, 20))[1];
                    for (const auto& [dc, dr] : { std::pair(1, 0), std::pair(0, 1) }) {
                        if (c + dc >= piece->GetWidth() || r + dr >= piece->GetHeight() || !piece->IsFilled(c + dc, r + dr))
                            continue;
                        const DeviceShot::Area seam = DeviceShot::Area::Centred(
                            at.x + 50.0f * float(dc), at.y + 50.0f * float(dr), dc ? 3.0f : 40.0f, dr ? 3.0f : 40.0f);
                        const std::array<long, 3> mean = MeanColour(shot, seam);
                        EXPECT_LT(mean[0] + mean[1], face - 60) << where << ": no seam to the next cell " << dc << "," << dr;
                    }
                }
        EXPECT_GE(filled, level == 0 ? 5 : 15);
        if (level == 1) {
            EXPECT_GE(empty, 2) << "the L-shaped piece leaves two cells of its box empty";
        }
        Core::UI::CScreenManager::Instance().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        Core::CUpdaterList::Instance().Clear();
    }
}

} // namespace
