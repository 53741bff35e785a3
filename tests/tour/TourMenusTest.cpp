// The tour's menus: what a new player meets before the park, on the sample data: the splash and loading
// screens, the new-player dialog, the main menu with its sprint tool tip, options and players; its bonus
// pages; its help pages; its credits. Every screen on the stack is held to the screen rules at each stop. Each suite is a
// process of its own, with a new player of its own.

#include "bonus/BonusScreen.h"
#include "core3/Label.h"
#include "screens/SplashScreen.h"
#include "screens/story/CreditsScreen.h"
#include "story/TutorialScreen.h"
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
        const Core::THolder<CBonusScreen> bonus = TopScreen<CBonusScreen>();
        ASSERT_TRUE(bonus) << Controls();
        for (const wchar_t* page : pages) {
            // The tab clicked is the one chosen, and its page (another, unless the tab was chosen already)
            // has come in at full opacity.
            const Core::THolder<Core::UI::CControlBase> tab = Named(page).Cast<Core::UI::CControlBase>();
            ASSERT_TRUE(tab) << Controls();
            const Core::THolder<Core::UI::CControlBase> before = bonus->GetCurrentPage();
            const bool chosen = bonus->GetCurrentTab() == tab;
            ClickOn(Core::THolder<Core::CComponent>(tab));
            ASSERT_TRUE(Until([&] {
                const Core::THolder<Core::UI::CControlBase> now = bonus->GetCurrentPage();
                return bonus->GetCurrentTab() == tab && now && (chosen || now != before)
                    && VisibleTexts::detail::ShowsWithParents(*now) && now->GetGlobalOpacity() > 0.99f;
            }, 5.0f)) << "the bonus page " << Core::WideToUtf8(page) << " did not come in\n" << Controls();
            Frames(1.0f);
            LookAtTurned("the bonus page " + Core::WideToUtf8(page),
                Core::THolder<Core::CContainer>(bonus->GetCurrentPage()), "the tab's page");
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
    // The splash picture that carries the splash texts (the sample data's third), looked at once they
    // are in.
    ASSERT_TRUE(UntilTop("CSplashScreen"));
    const Core::THolder<CSplashScreen> splash = TopScreen<CSplashScreen>();
    ASSERT_TRUE(splash);
    ASSERT_TRUE(Until([&] {
        const Core::THolder<Core::CLabel> text = splash->GetText1();
        return text && text->GetParent() && text->GetGlobalOpacity() > 0.99f;
    }, 30.0f)) << "the splash texts never came in\n" << Controls();
    Frames(0.5f);
    Look("the splash, its texts");
    ASSERT_NO_FATAL_FAILURE(ToTheMainMenu("Ann"));
    Look("the main menu");

    // Sprint is not open to a new player: pointed at, it tells so in its tool tip, which goes with the
    // pointer.
    const Core::THolder<Core::UI::CControlBase> sprintButton = Named(L"ButtonSprint").Cast<Core::UI::CControlBase>();
    ASSERT_TRUE(sprintButton) << Controls();
    const Core::Vector2 sprint = MiddleOf(Core::THolder<Core::CComponent>(sprintButton));
    GlideTo(sprint.x, sprint.y);
    ASSERT_TRUE(Until([&] {
        const Core::THolder<Core::UI::CControlBase> tip = sprintButton->GetShownToolTip();
        return tip && tip->GetGlobalOpacity() > 0.99f;
    }, 5.0f)) << "the sprint tool tip did not come in";
    Frames(1.0f);
    Look("the main menu, the sprint tool tip");
    GlideTo(1000.0f, 200.0f);
    ASSERT_TRUE(Until([&] { return !sprintButton->GetShownToolTip(); }, 5.0f)) << "the sprint tool tip stayed";
    Frames(1.0f);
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
    const Core::THolder<CTutorialScreen> help = TopScreen<CTutorialScreen>();
    ASSERT_TRUE(help) << Controls();
    ASSERT_EQ(help->GetPageNumber(), 1);
    LookAtTurned("the help, page 1", help->GetPage(), "the page");
    for (int page = 2; page <= 8 && Shown(L"NextButton"); ++page) {
        // Next turns to the next page, which is looked at once it has settled: the page's own texts show
        // (the help's frame round it shows its own whatever the page does).
        ClickOn(Named(L"NextButton"));
        ASSERT_TRUE(Until([&] { return help->GetPageNumber() == page && !help->IsBusy(); }, 5.0f))
            << "Next did not turn to page " << page << " (the help shows page " << help->GetPageNumber() << ")";
        Frames(1.0f);
        LookAtTurned("the help, page " + std::to_string(page), help->GetPage(), "the page");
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
    // Each wallpaper comes once the loader has read it, and fades in for a second; the next one five
    // seconds after.
    const auto wallpapers = [](std::size_t count) {
        return Until([count] {
            const Core::THolder<CCreditsScreen> credits = TopScreen<CCreditsScreen>();
            return credits && credits->GetWallpaperCount() >= count;
        }, 30.0f);
    };
    ASSERT_TRUE(wallpapers(1)) << "no wallpaper under the credits\n" << Controls();
    Frames(1.5f);
    Look("the credits");
    ASSERT_TRUE(wallpapers(2)) << "no second wallpaper under the credits\n" << Controls();
    Frames(1.5f);
    Look("the credits, over the next wallpaper");
    ClickAt(840.0f, 525.0f);
    ASSERT_TRUE(UntilTop("CMainMenuScreen", 30.0f)) << Controls();
    Look("the main menu, the credits ended");
}

} // namespace
