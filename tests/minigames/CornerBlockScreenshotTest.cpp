// Corner Block opened from the puzzle selection on the sample data folder, drawn into the device's
// window and read back (needs an X display): the board of level 1 shows its jellyfish over the
// background, and the net meter stands full at its side; nets dragged by the gliding hand show over
// the board, and the meter's bar sinks by the net each catch uses. The frames are kept in the build's
// screenshot folder.

#include "minigames/corner_block/CornerBlockCore.h"

#include "tests/minigames/MinigameShot.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using Core::THolder;

class CornerBlockScreenshot : public MinigameShot::Fixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Corner Block"); }

    static Core::Vector2 CellAt(const THolder<CCornerBlockCore>& board, int column, int row)
    {
        return board->FindSlotByCell(column, row)->GetJelly()->GetPosition();
    }
    // The hand presses on one cell's jellyfish and glides to another's with the button held; the frame
    // there, the button still down.
    DeviceShot::Frame Hold(const THolder<CCornerBlockCore>& board, int c1, int r1, int c2, int r2)
    {
        GlideTo(CellAt(board, c1, r1));
        LeftButton(sf::Event::MouseButtonPressed);
        GlideTo(CellAt(board, c2, r2));
        return Pass(0.02f);
    }
    static DeviceShot::Frame Play(float seconds)
    {
        DeviceShot::Frame frame;
        for (float t = 0.0f; t < seconds; t += 0.05f)
            frame = Pass(0.05f);
        return frame;
    }
    // The meter's glass where its bar stands: the bar's middle, over the clip window that shows it
    // (434 units from 3 above the meter's middle upwards).
    static DeviceShot::Area Glass(const THolder<CCornerBlockCore>& board)
    {
        const Core::Vector2 meter = board->GetMeter()->GetPosition();
        const float x = meter.x + board->GetMeter()->GetNet()->GetPosition().x;
        return DeviceShot::Area::Centred(x, meter.y - 220.0f, 12.0f, 434.0f);
    }
    // The window rows of the glass that differ clearly from the full meter's.
    static int ChangedRows(const THolder<CCornerBlockCore>& board, const DeviceShot::Frame& full,
        const DeviceShot::Frame& now)
    {
        return DeviceShot::ChangedRows(full, now, Glass(board));
    }
    // The rows of the glass that the net used of a full meter fills, 410 units for all of it.
    static float UsedRows(const THolder<CCornerBlockCore>& board, int used)
    {
        return 410.0f * float(used) / float(board->GetMeter()->GetMaximum()) * DeviceShot::kPixelsPerUnit;
    }
};

TEST_F(CornerBlockScreenshot, LevelOneOpensFromThePuzzleSelection)
{
    DeviceShot::Frame shot;
    const THolder<CMiniGameScreen> game = Open(CCornerBlockCore::kType, 0, shot);
    ASSERT_TRUE(selection);
    ASSERT_TRUE(game);
    Save(shot, "minigames-cornerblock.png");
    DeviceShot::ExpectDrawn(shot, 0.9);

    // A jellyfish's cell and the background beside the board look different.
    const THolder<CCornerBlockCore> board = game->GetCore().Cast<CCornerBlockCore>();
    ASSERT_TRUE(board);
    const Core::Vector2 jelly = board->FindSlotByCell(1, 1)->GetJelly()->GetPosition();
    const std::array<long, 3> cell = MeanColour(shot, DeviceShot::Area::Centred(jelly.x, jelly.y, 40, 40));
    const std::array<long, 3> beside = MeanColour(shot, DeviceShot::Area::Centred(jelly.x - 350.0f, jelly.y, 40, 40));
    EXPECT_GT(std::abs(cell[0] - beside[0]) + std::abs(cell[1] - beside[1]) + std::abs(cell[2] - beside[2]), 12)
        << "the jellyfish are not drawn";
}

TEST_F(CornerBlockScreenshot, ARowsNetGoesAsItIsLetGoAndEachCatchSinksTheMetersBarByTheNetItUsed)
{
    DeviceShot::Frame full;
    const THolder<CMiniGameScreen> game = Open(CCornerBlockCore::kType, 0, full);
    ASSERT_TRUE(game);
    const THolder<CCornerBlockCore> board = game->GetCore().Cast<CCornerBlockCore>();
    ASSERT_TRUE(board);
    // Level 1: 3 x 3 jellyfish of one kind, 36 units of net.
    ASSERT_EQ(board->GetSlots().size(), 9u);
    ASSERT_EQ(board->GetMeter()->GetValue(), 36);
    GlideTo(CellAt(board, 1, 2));
    full = Play(0.5f);

    // A net along the top row shows over it while the hand holds it, and goes as the hand lets go:
    // nothing is caught and the meter stays full. (Looked at over the row's first two cells: the one
    // under the hand glows.)
    const Core::Vector2 left = CellAt(board, 0, 0), next = CellAt(board, 1, 0);
    const DeviceShot::Area row
        = DeviceShot::Area::Centred((left.x + next.x) / 2.0f, left.y, next.x - left.x + 104.0f, 104.0f);
    const DeviceShot::Frame held = Hold(board, 0, 0, 2, 0);
    Save(held, "minigames-cornerblock-row-held.png");
    const int netShown = DeviceShot::ChangedPixels(full, held, row);
    EXPECT_GT(netShown, row.Size() / 5) << "the net over the row does not show";
    const DeviceShot::Frame letGo = LeftButton(sf::Event::MouseButtonReleased);
    EXPECT_LT(DeviceShot::ChangedPixels(full, letGo, row), netShown / 4) << "the row's net did not go";
    GlideTo(CellAt(board, 1, 2));
    EXPECT_EQ(ChangedRows(board, full, Play(2.0f)), 0) << "a row's net used net";
    EXPECT_EQ(board->GetMeter()->GetValue(), 36);

    // A 2 x 2 net catches four: the bar sinks by 4 of 36 units, and the band over the part just used
    // flashes and fades.
    Hold(board, 0, 0, 1, 1);
    LeftButton(sf::Event::MouseButtonReleased);
    const DeviceShot::Frame flash = Play(0.3f);
    const DeviceShot::Frame four = Play(2.0f);
    Save(four, "minigames-cornerblock-four-caught.png");
    EXPECT_EQ(board->GetMeter()->GetValue(), 32);
    EXPECT_NEAR(float(ChangedRows(board, full, four)), UsedRows(board, 4), 3.0f)
        << "the meter's bar did not sink by the four caught";
    EXPECT_NEAR(float(ChangedRows(board, four, flash)), UsedRows(board, 4), 3.0f)
        << "the band over the net just used did not flash";

    // The whole board: nine more, 13 used in all.
    Hold(board, 0, 0, 2, 2);
    LeftButton(sf::Event::MouseButtonReleased);
    const DeviceShot::Frame nine = Play(2.0f);
    Save(nine, "minigames-cornerblock-nine-caught.png");
    EXPECT_EQ(board->GetMeter()->GetValue(), 23);
    EXPECT_NEAR(float(ChangedRows(board, full, nine)), UsedRows(board, 13), 3.0f)
        << "the meter's bar did not sink by the thirteen caught";
}

} // namespace
