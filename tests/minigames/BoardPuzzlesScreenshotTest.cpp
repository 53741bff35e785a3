// Lock, Magic Painting, Mystery Castle and Virodaraz opened from the puzzle selection on the sample data
// folder, drawn into the device's window and read back (needs an X display): each board shows its
// pieces; Lock's places without a pin do not look like its chips. The frames are kept as PNG files in
// the build's screenshot folder.

#include "minigames/lock/LockCore.h"
#include "tests/minigames/MinigameShot.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Core::THolder;

class BoardPuzzlesScreenshot : public MinigameShot::Fixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Board puzzles"); }
};

TEST_F(BoardPuzzlesScreenshot, EachBoardOpensFromThePuzzleSelection)
{
    const struct {
        int type;
        const char* file;
        // A part of the board where the minigame draws its pieces, relative to the design centre.
        float x, y, w, h;
    } games[] = { { 13, "minigames-lock.png", -40, -150, 700, 500 }, { 3, "minigames-magic-painting.png", -250, -200, 300, 300 },
        { 11, "minigames-mystery-castle.png", -80, -80, 600, 600 }, { 12, "minigames-virodaraz.png", -150, -300, 1000, 300 } };
    for (const auto& game : games) {
        CProfileManager::Instance().GetCurrentProfile() = PlayerProfile();
        DeviceShot::Frame before, shot;
        const THolder<CMiniGameScreen> screen = Open(game.type, 0, shot, &before);
        ASSERT_TRUE(selection);
        ASSERT_TRUE(screen) << game.file;
        ASSERT_TRUE(screen->GetCore()) << game.file;
        Save(shot, game.file);
        DeviceShot::ExpectDrawn(shot, 0.5);
        const DeviceShot::Area board = DeviceShot::Area::Centred(game.x, game.y, game.w, game.h);
        EXPECT_GT(DeviceShot::ChangedPixels(before, shot, board), board.Size() / 10) << game.file << ": the board is not drawn";
        Core::UI::CScreenManager::Instance().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        Core::CUpdaterList::Instance().Clear();
    }
}

// A place of the lock's bottom row that holds no pin (from the start, or once its pin has opened) shows
// the spring, which looks like none of the chips: a player tells the pins still to open from the rest.
TEST_F(BoardPuzzlesScreenshot, LockPlacesWithoutAPinLookLikeNoChip)
{
    DeviceShot::Frame shot;
    const THolder<CMiniGameScreen> screen = Open(CLockCore::kType, 0, shot);
    ASSERT_TRUE(screen);
    const THolder<CLockCore> lock = screen->GetCore().Cast<CLockCore>();
    ASSERT_TRUE(lock);
    const auto meanAt = [&](int column, int row) {
        const Core::Vector2 at = lock->GetObject(column, row)->LocalToGlobal(Core::Vector2(0, 0));
        return MeanColour(shot, DeviceShot::Area::Centred(at.x - 840.0f, at.y - 525.0f, 44, 70));
    };
    // The look of each chip kind on the board, from its first chip.
    std::array<std::optional<std::array<long, 3>>, 4> chips;
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 5; ++r)
            if (const int kind = lock->GetKind(c, r); kind >= 0 && kind < 4 && !chips[std::size_t(kind)])
                chips[std::size_t(kind)] = meanAt(c, r);
    int places = 0;
    for (int c = 0; c < 7; ++c) {
        if (lock->GetKind(c, 5) != 5)
            continue;
        ++places;
        const std::array<long, 3> place = meanAt(c, 5);
        for (std::size_t kind = 0; kind < chips.size(); ++kind) {
            if (!chips[kind])
                continue;
            const std::array<long, 3>& chip = *chips[kind];
            EXPECT_GE(std::labs(place[0] - chip[0]) + std::labs(place[1] - chip[1]) + std::labs(place[2] - chip[2]), 90)
                << "the place without a pin in column " << c << " looks like the chips of kind " << kind;
        }
    }
    EXPECT_GE(places, 1);
}

} // namespace
