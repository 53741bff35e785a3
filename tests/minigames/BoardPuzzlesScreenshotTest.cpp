// Lock, Magic Painting, Mystery Castle and Virodaraz opened from the puzzle selection on the sample data
// folder, drawn into the device's window and read back (needs an X display): each board shows its
// pieces. The frames are kept as PNG files in the build's screenshot folder.

#include "tests/minigames/MinigameShot.h"

#include <gtest/gtest.h>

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

} // namespace
