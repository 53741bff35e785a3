// Every minigame's first level opened from the puzzle selection on the sample data folder (needs an X
// display): each text it shows, its instruction line among them, stands out from its ground as a player
// must read it, and so do the texts of the screen that ends a won level. The frames are kept in the
// build's screenshot folder.

#include "anims/park/MoneyCounterPanel.h"
#include "anims/story/QuestList.h"
#include "minigames/framework/MiniGameScreen.h"
#include "story/rewards/RewardScreen.h"

#include "tests/minigames/MinigameShot.h"
#include "tests/support/VisibleTexts.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Core::THolder;

struct Minigame {
    int type;
    const char* name;
};

class MinigameTexts : public MinigameShot::Fixture, public ::testing::WithParamInterface<Minigame> {
protected:
    static void SetUpTestSuite() { OpenSuite("Minigame texts"); }
};
class MinigameEndTexts : public MinigameTexts { };

TEST_P(MinigameTexts, EveryTextOfTheBoardReads)
{
    ASSERT_TRUE(Window()) << "the device window did not open (is DISPLAY set?)";
    const Minigame& game = GetParam();
    DeviceShot::Frame shot;
    const THolder<CMiniGameScreen> screen = Open(game.type, 0, shot);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->GetCore());
    Save(shot, std::string("minigames-texts-") + game.name + ".png");
    const auto draw = [] { return Step(0.0f); };
    // The instruction line under the board, every text of the board itself and the frame's quest list
    // and money counter over the board's background.
    VisibleTexts::ExpectReadable(screen, draw, game.name);
}

TEST_P(MinigameEndTexts, TheWindowThatEndsAWonLevelReads)
{
    ASSERT_TRUE(Window()) << "the device window did not open (is DISPLAY set?)";
    const Minigame& game = GetParam();
    DeviceShot::Frame shot;
    const THolder<CMiniGameScreen> screen = Open(game.type, 0, shot);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->GetCore());
    const auto draw = [] { return Step(0.0f); };
    // The level won: the window that ends it, with the minigame's own words.
    ASSERT_TRUE(screen->GetCore()->Finish());
    for (int i = 0; i < 80 && !screen->GetRewardScreen(); ++i)
        Pass();
    const THolder<CRewardScreen> reward = screen->GetRewardScreen();
    ASSERT_TRUE(reward);
    for (int i = 0; i < 20; ++i)
        shot = Pass();
    Save(shot, std::string("minigames-texts-") + game.name + "-won.png");
    VisibleTexts::ExpectReadable(reward, draw, std::string(game.name) + ", its end screen");
}

// Key Board's texts are checked with its own suites. Wire's prize card waits in the machine's slot under
// its cup until a won level hands it out, so that its texts are hidden while the board is played; they
// are checked once it is out (tests/anims/minigames/MinigameScreenshotTest.cpp).
const Minigame kBoards[] = {
    { 0, "Sudoku" }, { 2, "TrainTracks" }, { 3, "MagicPainting" }, { 4, "TwoMatch" }, { 5, "Cards" },
    { 6, "CornerBlock" }, { 8, "BoxStacking" }, { 10, "SpaceSaver" }, { 11, "MysteryCastle" }, { 12, "Virodaraz" },
    { 13, "Lock" }, { 15, "FourElements" }, { 16, "Power" }, { 17, "RuneMatching" }, { 18, "HexConnect" },
    { 19, "VizezuzevEdavir" },
};
const Minigame kEnds[] = {
    { 0, "Sudoku" }, { 2, "TrainTracks" }, { 3, "MagicPainting" }, { 4, "TwoMatch" }, { 5, "Cards" },
    { 6, "CornerBlock" }, { 7, "Wire" }, { 8, "BoxStacking" }, { 10, "SpaceSaver" }, { 11, "MysteryCastle" },
    { 12, "Virodaraz" }, { 13, "Lock" }, { 15, "FourElements" }, { 16, "Power" }, { 17, "RuneMatching" },
    { 18, "HexConnect" }, { 19, "VizezuzevEdavir" },
};

std::string NameOf(const ::testing::TestParamInfo<Minigame>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Minigames, MinigameTexts, ::testing::ValuesIn(kBoards), NameOf);
INSTANTIATE_TEST_SUITE_P(Minigames, MinigameEndTexts, ::testing::ValuesIn(kEnds), NameOf);

} // namespace
