// The bonus screen opened from the main menu and from the scene's in-game menu on the sample data folder
// in the device's window (needs an X display), played through the input manager: while it is open, a
// click on one of its controls reaches only the bonus screen, not the menu below (neither a button under
// it nor the menu's click outside); once it has closed, the menu takes clicks again.

#include "anims/menus/MenuButtonBonus.h"
#include "anims/menus/MenuButtonHelp.h"
#include "anims/menus/MenuButtonPlay.h"
#include "anims/story/BonusCloseButton.h"
#include "anims/story/BonusGoalsButton.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "bonus/BonusScreen.h"
#include "core3/DataStream.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "screens/IngameMenuScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/NewPlayerScreen.h"
#include "screens/RippleButton.h"
#include "story/TutorialScreen.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/core3/RenderTestHelpers.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/screens/OpenerScreen.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using Core::THolder;
using Core::Vector2;
using namespace DeviceShot;

PlayerProfile& Player() { return CProfileManager::Instance().GetCurrentProfile(); }

class BonusOverMenuWindow : public Fixture {
protected:
    static void SetUpTestSuite()
    {
        Core::LoadFromFile(g_gameDatabase, (kGameFolder / "gamedata.bin").wstring());
        OpenOnSampleData("Bonus screen over the main menu");
    }

    static void TearDownTestSuite()
    {
        CloseSampleData();
        g_gameDatabase = GameDatabase();
    }

    void SetUp() override
    {
        Fixture::SetUp();
        saved = Player();
        Player().name = L"Ann"; // a returning player: the menu takes clicks at once
        Player().introShown = true;
        Player().statisticCounters.assign(53, 0);
        Player().achievementEventCounters.assign(53, 0);
        CMainMenuScreen::SetPromotionFile("md3-bonus-over-menu-no-such-file.xml");
        // The pointer comes from a stand-in window, which a test moves as a player moves the mouse.
        Core::CInputManager::Instance().SetWindow(&pointer);
    }

    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        Fixture::TearDown();
        Core::CInputManager::Instance().SetWindow(nullptr);
        Player() = saved;
    }

    // Frames of the game: the screens and the screen changes.
    static void Play(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            Step(0.05f);
            GetTransitionWorker().UpdateActions(0.05f);
        }
    }

    static void Send(sf::Event::EventType type)
    {
        SendLeftButton(type);
    }

    // The player moves the mouse to a point of the design screen, presses and releases there.
    void ClickAt(const Vector2& at)
    {
        pointer.pointer = sf::Vector2i(int(at.x / UiTest::CFakeWindow::kWorldPerPixel),
            int(at.y / UiTest::CFakeWindow::kWorldPerPixel));
        Play(0.1f);
        Send(sf::Event::MouseButtonPressed);
        Send(sf::Event::MouseButtonReleased);
        Play(0.3f);
    }

    template <class T> static THolder<T> OnStack()
    {
        for (const THolder<Core::UI::CScreenBase>& screen : Core::UI::CScreenManager::Instance().GetScreens())
            if (const THolder<T> found = screen.Cast<T>())
                return found;
        return {};
    }

    // Whether one of the screen's shown, enabled controls (below the screen itself) lies at the point.
    static bool HasControlAt(Core::UI::CControlBase& control, const Vector2& at)
    {
        for (const THolder<Core::UI::CControlBase>& child : control.GetChildControls()) {
            if (!child->IsVisible() || !child->IsEnabled() || child->GetOpacity() <= 0.0f)
                continue;
            if (child->HitTest(at) || HasControlAt(*child, at))
                return true;
        }
        return false;
    }

    // A point of the design screen, on a grid of whole window pixels, where a control of the bonus screen
    // lies and the control's hit area (the part its input tests) lies or not, as asked.
    static std::optional<Vector2> Overlap(Core::UI::CControlBase& control, CBonusScreen& bonus, bool over = true)
    {
        const THolder<Core::CComponent> hitArea = control.GetSelf();
        for (float y = 2.0f; y < 1050.0f; y += 8.0f)
            for (float x = 2.0f; x < 1680.0f; x += 8.0f) {
                const Vector2 at(x, y);
                if ((hitArea ? hitArea->HitTest(at) : control.HitTest(at)) == over && HasControlAt(bonus, at))
                    return at;
            }
        return std::nullopt;
    }

    UiTest::CFakeWindow pointer;
    PlayerProfile saved;
};

TEST_F(BonusOverMenuWindow, ClicksOnTheBonusScreenDoNotReachTheMenuBelowIt)
{
    const THolder<CMainMenuScreen> menu
        = Core::UI::CScreenBase::Create(Core::MakeFactory<CMainMenuScreen>()).Cast<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    Play(0.3f);
    const THolder<CRippleButton> bonusButton = menu->GetButtonBonus();
    const Vector2 bonusAt = bonusButton->LocalToGlobal(Vector2(0, 0));
    ASSERT_TRUE(bonusButton->HitTest(bonusAt));
    ClickAt(bonusAt);
    Play(0.8f);
    const THolder<CBonusScreen> bonus = OnStack<CBonusScreen>();
    ASSERT_TRUE(bonus) << "Bonus did not open the bonus screen";

    // Help under the wallpapers page would open the help pages over the bonus screen, Play would start
    // the game.
    const struct {
        const char* name;
        THolder<CRippleButton> button;
        std::function<bool()> wentThrough;
    } cases[] = {
        { "Help", menu->GetButtonHelp(), [] { return bool(OnStack<CTutorialScreen>()); } },
        { "Play", menu->GetButtonPlay(), [&] { return !menu->GetButtonPlay()->IsEnabled(); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Vector2> at = Overlap(*c.button, *bonus);
        ASSERT_TRUE(at) << "no control of the bonus screen lies over the button";
        ClickAt(*at);
        EXPECT_FALSE(c.wentThrough()) << "the click reached the menu's button under the bonus screen";
        EXPECT_TRUE(OnStack<CBonusScreen>()) << "the click on the bonus screen closed it";
    }

    // Closed, the bonus screen gives the menu back: Help opens the help pages.
    ClickAt(bonus->GetBtnClose()->LocalToGlobal(Vector2(0, 0)));
    Play(0.8f);
    ASSERT_FALSE(OnStack<CBonusScreen>());
    const THolder<CRippleButton> help = menu->GetButtonHelp();
    ClickAt(help->LocalToGlobal(Vector2(0, 0)));
    Play(0.3f);
    EXPECT_TRUE(OnStack<CTutorialScreen>()) << "the menu takes no clicks after the bonus screen";
}

// Before the first player exists the menu plays its first show; Bonus works as soon as its button has
// come in, and the new-player dialog waits until the bonus screen has closed.
TEST_F(BonusOverMenuWindow, DuringTheFirstShowBonusOpensAndTheNewPlayerDialogFollowsItsClosing)
{
    Player().name.clear();
    const THolder<CMainMenuScreen> menu
        = Core::UI::CScreenBase::Create(Core::MakeFactory<CMainMenuScreen>()).Cast<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    // Frames until the condition holds, for at most the given seconds of play.
    const auto playUntil = [](const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds && !done(); t += 0.05f)
            Play(0.05f);
        return done();
    };
    const THolder<CRippleButton> bonusButton = menu->GetButtonBonus();
    ASSERT_TRUE(playUntil([&] { return bonusButton->IsEnabled(); }, 10.0f));
    ASSERT_TRUE(menu->IsInputBlocked()) << "the first show still runs";
    ASSERT_FALSE(OnStack<CNewPlayerScreen>());

    ClickAt(bonusButton->LocalToGlobal(Vector2(0, 0)));
    const THolder<CBonusScreen> bonus = OnStack<CBonusScreen>();
    ASSERT_TRUE(bonus) << "Bonus did not open the bonus screen during the first show";
    Play(3.0f); // past the moment the new-player dialog would have come
    EXPECT_FALSE(OnStack<CNewPlayerScreen>()) << "the new-player dialog opened under the bonus screen";

    ClickAt(bonus->GetBtnClose()->LocalToGlobal(Vector2(0, 0)));
    ASSERT_TRUE(playUntil([] { return !OnStack<CBonusScreen>(); }, 5.0f));
    ASSERT_TRUE(playUntil([] { return bool(OnStack<CNewPlayerScreen>()); }, 5.0f))
        << "the first show did not go on to the new-player dialog";
    EXPECT_TRUE(menu->IsInputBlocked()) << "the menu still waits for the first player";
}

// The in-game menu closes on a click outside its window: a click on the bonus screen there must not
// close it under the bonus screen.
TEST_F(BonusOverMenuWindow, ClicksOnTheBonusScreenDoNotCloseTheInGameMenuBelowIt)
{
    const THolder<ScreenTest::OpenerScreen> scene
        = Core::UI::CScreenBase::Create(Core::MakeFactory<ScreenTest::OpenerScreen>()).Cast<ScreenTest::OpenerScreen>();
    const THolder<CIngameMenuScreen> menu
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CIngameMenuScreen>(), scene).Cast<CIngameMenuScreen>();
    ASSERT_TRUE(menu);
    Play(0.3f);
    ClickAt(menu->GetBonusGoalsButton()->LocalToGlobal(Vector2(0, 0)));
    Play(0.8f);
    const THolder<CBonusScreen> bonus = OnStack<CBonusScreen>();
    ASSERT_TRUE(bonus) << "the bonus-goals button did not open the bonus screen";
    EXPECT_EQ(bonus->GetDepth(), menu->GetDepth() + 15000);

    const std::optional<Vector2> outside = Overlap(*menu, *bonus, false);
    ASSERT_TRUE(outside) << "no control of the bonus screen lies outside the menu's window";
    ClickAt(*outside);
    Play(0.5f);
    EXPECT_TRUE(OnStack<CIngameMenuScreen>()) << "the click on the bonus screen closed the menu below it";
    EXPECT_TRUE(scene->names.empty());

    // Closed, the bonus screen leaves the player in the menu, which a click outside now closes.
    ClickAt(bonus->GetBtnClose()->LocalToGlobal(Vector2(0, 0)));
    Play(0.8f);
    ASSERT_FALSE(OnStack<CBonusScreen>());
    ASSERT_TRUE(OnStack<CIngameMenuScreen>());
    ClickAt(Vector2(10, 10));
    Play(0.8f);
    EXPECT_FALSE(OnStack<CIngameMenuScreen>()) << "the menu takes no clicks after the bonus screen";
}

} // namespace
