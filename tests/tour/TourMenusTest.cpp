// The tour's menus: what a new player meets before the park, on the sample data: the splash and loading
// screens, the new-player dialog, the main menu with its sprint tool tip, options and players; its bonus
// pages; its help pages; its credits. Every screen on the stack is held to the screen rules at each stop. Each suite is a
// process of its own, with a new player of its own.

#include "tests/tour/TourFixture.h"

#include <string>
#include <vector>

namespace {

class TourMenus : public Tour::TourFixture { };
// The bonus pages in two processes (each page's many texts take a while to judge): the wallpapers,
// music and screensaver pages; the statistics and bonus goals.
class BonusPagesTour : public Tour::TourFixture {
protected:
    static void LookAtBonusPages(const std::vector<const wchar_t*>& pages)
    {
        ASSERT_NO_FATAL_FAILURE(ToTheMainMenu("Ann"));
        ClickOn(Named(L"ButtonBonus"));
        ASSERT_TRUE(UntilTop("CBonusScreen")) << Controls();
        for (const wchar_t* page : pages) {
            ClickOn(Named(page));
            Frames(2.0f);
            Look("the bonus page " + Core::WideToUtf8(page));
        }
        ClickOn(Named(L"btnClose"));
        ASSERT_TRUE(UntilTop("CMainMenuScreen")) << Controls();
        Look("the main menu, the bonus pages closed");
    }
};
class TourBonusPages : public BonusPagesTour { };
class TourBonusGoals : public BonusPagesTour { };
class TourHelp : public Tour::TourFixture { };
class TourCredits : public Tour::TourFixture { };

TEST_F(TourMenus, ANewPlayerMeetsTheMainMenuItsOptionsAndItsPlayers)
{
    // The first splash picture, looked at once its texts are in.
    ASSERT_TRUE(UntilTop("CSplashScreen"));
    Look("the splash");
    ASSERT_NO_FATAL_FAILURE(ToTheMainMenu("Ann"));
    Look("the main menu");

    // Sprint is not open to a new player: pointed at, it tells so in its tool tip, which goes with the
    // pointer.
    const Core::Vector2 sprint = MiddleOf(Named(L"ButtonSprint"));
    GlideTo(sprint.x, sprint.y);
    Frames(2.0f);
    Look("the main menu, the sprint tool tip");
    GlideTo(1000.0f, 200.0f);
    Frames(2.0f);
    Look("the main menu, the sprint tool tip gone");

    ClickOn(Named(L"ButtonOptions"));
    ASSERT_TRUE(Until([] { return Top().find("COptionsScreen") != std::string::npos; })) << Controls();
    Frames(2.0f);
    Look("the options");
    ClickOn(Named(L"OkButton"));
    ASSERT_TRUE(UntilTop("CMainMenuScreen")) << Controls();
    Look("the main menu, the options closed");

    ClickOn(Named(L"ChangeUserButton"));
    ASSERT_TRUE(UntilTop("CChangePlayerScreen")) << Controls();
    Look("the players");
    ClickOn(Named(L"OkButton"));
    ASSERT_TRUE(UntilTop("CMainMenuScreen")) << Controls();
    Look("the main menu, the players closed");
}

TEST_F(TourBonusPages, WallpapersMusicAndScreensaver)
{
    LookAtBonusPages({ L"BonusTopWallpapers", L"BonusTopMusic", L"BonusTopScreensaver" });
}

TEST_F(TourBonusGoals, StatisticsAndBonusGoals) { LookAtBonusPages({ L"BonusTopStats", L"BonusTopBonusGoals" }); }

TEST_F(TourHelp, EachHelpPage)
{
    ASSERT_NO_FATAL_FAILURE(ToTheMainMenu("Ann"));
    ClickOn(Named(L"ButtonHelp"));
    ASSERT_TRUE(UntilTop("CTutorialScreen")) << Controls();
    Look("the help, page 1");
    for (int page = 2; page <= 8 && Shown(L"NextButton"); ++page) {
        ClickOn(Named(L"NextButton"));
        Frames(1.5f);
        Look("the help, page " + std::to_string(page));
    }
    ClickOn(Named(L"CloseButton"));
    ASSERT_TRUE(UntilTop("CMainMenuScreen")) << Controls();
    Look("the main menu, the help closed");
}

TEST_F(TourCredits, TheCreditsRollAndEndOnAClick)
{
    ASSERT_NO_FATAL_FAILURE(ToTheMainMenu("Ann"));
    ClickOn(Named(L"ButtonCredits"));
    ASSERT_TRUE(UntilTop("CCreditsScreen", 30.0f)) << Controls();
    Frames(3.0f);
    Look("the credits");
    Frames(6.0f);
    Look("the credits, over the next wallpaper");
    ClickAt(840.0f, 525.0f);
    ASSERT_TRUE(UntilTop("CMainMenuScreen", 30.0f)) << Controls();
    Look("the main menu, the credits ended");
}

} // namespace
