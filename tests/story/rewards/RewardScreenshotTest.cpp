// The reward window of a won Key Board level on the sample data folder, drawn into the device's window
// and read back (needs an X display): it opens over the board with the level's coins, is kept as a
// screenshot, shows every text it writes, and a click on it takes the player back to the puzzle selection.

#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/UI/InputManager.h"
#include "story/rewards/RewardScreen.h"

#include "tests/minigames/MinigameShot.h"
#include "tests/support/VisibleTexts.h"

#include <gtest/gtest.h>

namespace {

using Core::THolder;
using namespace DeviceShot;

class RewardScreenshot : public MinigameShot::Fixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Reward window"); }

    // One frame that carries a button event of the pointer.
    static void Send(sf::Event::EventType type)
    {
        SendLeftButton(type);
        GetTransitionWorker().UpdateActions(0.02f);
    }
};

TEST_F(RewardScreenshot, TheRewardOfAWonLevelIsDrawnOverTheBoardAndAClickLeavesIt)
{
    ASSERT_TRUE(Window()) << "the device window did not open (is DISPLAY set?)";
    Frame board;
    const THolder<CMiniGameScreen> game = Open(9, 0, board);
    ASSERT_TRUE(game && game->GetCore());
    const float coinsBefore = CProfileManager::Instance().GetCurrentProfile().coins;
    // The level won at once, as the cheat key does.
    ASSERT_TRUE(game->GetCore()->Finish());
    Frame shot;
    for (int i = 0; i < 80 && !game->GetRewardScreen(); ++i)
        shot = Pass();
    const THolder<CRewardScreen> reward = game->GetRewardScreen();
    ASSERT_TRUE(reward);
    for (int i = 0; i < 20; ++i)
        shot = Pass();
    Save(shot, "reward-window.png");
    // Every text of the window reads: none lies under its pictures.
    VisibleTexts::ExpectReadable(reward, [] { return Step(0.0f); }, "reward window");

    // The window's picture covers the middle of the board; the board still shows round it.
    const Area window = Area::Centred(0, 0, 560, 220);
    EXPECT_GT(ChangedPixels(board, shot, window), window.Size() * 8 / 10) << "the window is not drawn";
    const Area aside = Area::Centred(-700, 0, 100, 100);
    EXPECT_LT(ChangedPixels(board, shot, aside), aside.Size() / 10);
    // The coin row: its picture and its amount are drawn (hiding them changes the frame there).
    const THolder<Core::CLabel> amount = reward->GetText0();
    EXPECT_EQ(amount->GetText(), std::to_wstring(reward->GetReward().value8));
    const Core::Vector2 coinAt = reward->GetIcon0()->LocalToGlobal(Core::Vector2(0, 0));
    const Area coin = Area::Centred(coinAt.x - 840.0f, coinAt.y - 525.0f, 40, 40);
    reward->GetIcon0()->SetOpacity(0.0f);
    const Frame withoutCoin = Pass();
    EXPECT_GT(ChangedPixels(shot, withoutCoin, coin), coin.Size() / 2) << "the coin is not drawn";
    reward->GetIcon0()->SetOpacity(1.0f);

    // A click on the window: the coins are the player's and, with tokens left, the selection comes back.
    CProfileManager::Instance().GetCurrentProfile().puzzleTokens = 2;
    PointAtCentred(200.0f, -100.0f);
    Run(0.1f);
    Send(sf::Event::MouseButtonPressed);
    Send(sf::Event::MouseButtonReleased);
    EXPECT_FLOAT_EQ(CProfileManager::Instance().GetCurrentProfile().coins, coinsBefore + float(reward->GetReward().value8));
    EXPECT_FALSE(game->GetRewardScreen());
    bool back = false;
    for (int i = 0; i < 80 && !back; ++i) {
        Pass();
        for (const THolder<Core::UI::CScreenBase>& screen : Core::UI::CScreenManager::Instance().GetScreens())
            back = back || screen.Cast<CPuzzlesScreen>();
    }
    EXPECT_TRUE(back) << "no puzzle selection after the reward";
}

} // namespace
