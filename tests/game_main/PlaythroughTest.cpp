// The whole game as a new player meets it, played on the sample data through the X server's input only:
// the splash and loading screens, the new-player dialog, the intro, the park and its first dialogue,
// two scenes entered from their entrances and won with the story's first quest between them
// (ParkRoute.h), an upgrade bought on the park, a third scene, a minigame opened from the park's arcade
// and won, the arcade opened again on the next visit of the park (once the new area's pop-up, dialogue
// and tutorial are over), the bonus screen's pages and the exit question; then a second start that finds
// the player, the upgrade, the statistics, the minigame's record, the trophies and the money again, on the
// screen and in the save, and in the save the puzzle tokens the scenes gave less the one the minigame took;
// the program's output holds no sanitizer report. Every step is photographed into
// <build>/screenshots/playthrough/; the time to the main menu and the program's peak memory are printed.

#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/profiles/SettingsFile.h"
#include "minigames/framework/MiniGameRecords.h"
#include "tests/game_main/ParkRoute.h"
#include "tests/game_main/ProgramPlay.h"
#include "tests/game_main/PuzzlePlay.h"
#include "tests/game_main/ProgramUnderTest.h"
#include "tests/game_main/X11Windows.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using GameTest::Child;
using GameTest::Screenshot;
using ProgramPlay::kDesignHeight;
using ProgramPlay::kDesignWidth;
using ProgramPlay::OverviewX;
using ProgramPlay::OverviewY;
using ProgramPlay::Player;
using ProgramPlay::Rect;
using ProgramPlay::Role;
using ProgramPlay::SampleScene;
using ProgramPlay::ShareChanged;

// Generous: an instrumented build on a slow shared machine.
constexpr auto kLong = std::chrono::seconds(120);
constexpr auto kShort = std::chrono::seconds(30);
const std::string kPrefix = "playthrough";
// How long a screen may keep moving before its picture is taken anyway (the menu's lights blink, the
// park's visitors walk).
constexpr auto kSteady = std::chrono::seconds(6);

// The Ferris wheel's scene (tools/sampledata, scenes.py) and its entrance on the map (from the map's
// centre): each item in both variants of its slot at one place, and the coin each kind brings out (two
// rows between the items), picked up right after its item (coins still lying there when the last item
// is found are lost).
SampleScene FerrisWheel()
{
    const auto& kItems = ProgramPlay::kSeventeenKinds;
    // The layers' names: "i_lamp_a1" and "i_lamp_b1" on (slots 1 to 9 in turn), the coins' "gold_lamp_a1"
    // and "gold_lamp_b1" on.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const char* prefix : { "i_", "gold_" }) {
            for (std::size_t i = 0; i < std::size(kItems); ++i) {
                for (const char variant : { 'a', 'b' })
                    all.push_back(prefix + std::string(kItems[i].kind) + "_" + variant + std::to_string(i % 9 + 1));
            }
        }
        return all;
    }();
    const auto coin = [](std::size_t i) {
        return Rect { 480.0f + 70.0f * float(i % 10), 190.0f + 140.0f * float(i / 10), 40, 40 };
    };
    SampleScene scene { "FerrisWheel", 2064, -1272, {} };
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        for (std::size_t variant = 0; variant < 2; ++variant)
            scene.layers.push_back({ names[2 * i + variant].c_str(), kItems[i].place, Role::Find });
        for (std::size_t variant = 0; variant < 2; ++variant)
            scene.layers.push_back({ names[2 * std::size(kItems) + 2 * i + variant].c_str(), coin(i), Role::Collect });
    }
    // The riddle, the broken mirror's pieces and the silhouettes the seventeen kinds leave out.
    for (const ProgramPlay::Layer& layer : ProgramPlay::DealLayers(scene.name))
        scene.layers.push_back(layer);
    for (const ProgramPlay::Layer& layer : ProgramPlay::InteractiveLayers(scene.name))
        scene.layers.push_back(layer);
    // Again at the end of a pass: a coin that came out while the hand was busy elsewhere.
    for (std::size_t i = 0; i < std::size(kItems); ++i)
        scene.layers.push_back({ names[2 * std::size(kItems) + 2 * i].c_str(), coin(i), Role::Collect });
    return scene;
}

// Places of the screens, in design units.
// The park's money counter: its sum, right of its coin and inside the counter's oval (around it the map
// shows through, and its visitors walk by).
constexpr Rect kMoneySum { 276, 832, 44, 22 };
constexpr Rect kBonusPage { 200, 150, 1280, 760 }; // inside the bonus screen's frame, below the tabs
// The puzzle selection's back button (top left).
constexpr float kSelectionBackX = 92, kSelectionBackY = 62;
// The arcade's button on the map, from the map's centre (tools/sampledata: the place
// "place_ArcadeZonePopup", 40 x 40 at 3000, 1850).
constexpr float kArcadeX = 3000 + 20 - 2520, kArcadeY = 1850 + 20 - 1575;
// The button stands on its place: its middle is this far above it.
constexpr float kArcadeButtonRise = 70;
// The minigame the playthrough plays: the puzzle selection's type number of Key Board.
constexpr int kKeyBoardType = 9;

// The program's peak memory so far (VmHWM of /proc/<pid>/status), in kB; -1 when unknown.
long PeakMemory(pid_t pid)
{
    const std::string status = GameTest::ReadText(fs::path("/proc") / std::to_string(pid) / "status");
    const std::size_t at = status.find("VmHWM:");
    if (at == std::string::npos)
        return -1;
    std::istringstream line(status.substr(at + 6));
    long kb = -1;
    line >> kb;
    return kb;
}

// The share of points of a part of the screen (design units) that differ clearly between two screenshots,
// each read at its own size: the second start's window need not have the first one's size.
double ShareDifferentIn(const Screenshot& a, const Screenshot& b, const Rect& part)
{
    if (a.Empty() || b.Empty())
        return 1.0;
    constexpr int kSteps = 24;
    int different = 0;
    for (int row = 0; row < kSteps; ++row) {
        for (int column = 0; column < kSteps; ++column) {
            const float x = part.x + part.width * (float(column) + 0.5f) / kSteps;
            const float y = part.y + part.height * (float(row) + 0.5f) / kSteps;
            const unsigned char* p = a.At(int(x * float(a.width) / kDesignWidth), int(y * float(a.height) / kDesignHeight));
            const unsigned char* q = b.At(int(x * float(b.width) / kDesignWidth), int(y * float(b.height) / kDesignHeight));
            if (std::abs(int(p[0]) - int(q[0])) + std::abs(int(p[1]) - int(q[1])) + std::abs(int(p[2]) - int(q[2])) > 48)
                ++different;
        }
    }
    return double(different) / double(kSteps * kSteps);
}

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

class Playthrough : public ProgramPlay::ParkRoute {
protected:
    Playthrough()
        : ParkRoute("md3-play", "playthrough", "playthrough")
    {
    }

    // The way through the park's scenes and the upgrade photographs its steps into the playthrough's
    // sequence.
    void Save(Player& player, const std::string& name) override
    {
        Step(player, name.substr(0, name.rfind(".png")), false);
    }

    // The screen of a step, saved under the step's number and name; where the step changes the screen
    // (in the part given, or anywhere) it must differ clearly from the step before.
    void Step(Player& player, const std::string& name, bool changes = true, std::optional<Rect> part = std::nullopt)
    {
        ASSERT_TRUE(player.Capture()) << name << ": no window " << player.Failure("playthrough-failed.png");
        char number[8];
        std::snprintf(number, sizeof number, "%02d-", ++m_steps);
        EXPECT_TRUE(ProgramPlay::SavePng(player.Shot(), fs::path(m_shots) / (number + name + ".png")));
        if (changes && !m_previous.Empty()) {
            EXPECT_GT(ShareChanged(m_previous, player.Shot(), part), 0.02)
                << name << " shows what the step before showed";
        }
        m_previous = player.Shot();
    }

    // Clicks at a point until the screen changes by more than that share (a button may miss a click
    // while its screen still fades in); false when it never did.
    static bool ClickUntilChanged(Player& player, float x, float y, double share, int attempts = 3)
    {
        for (int attempt = 0; attempt < attempts; ++attempt) {
            if (!player.Capture())
                return false;
            const Screenshot before = player.Shot();
            player.Click(x, y);
            // A screen that opens builds its pictures first: on a busy machine that takes a while.
            if (player.WaitForChange(before, share, std::chrono::seconds(30)))
                return true;
        }
        return false;
    }

    // The exit question over the main menu, answered yes: the program ends, saved, with status 0.
    void ExitThroughTheQuestion(Player& player, Child& program, bool fromMenu)
    {
        player.WaitForSteady(0.03, kSteady);
        if (fromMenu) {
            ASSERT_TRUE(ClickUntilChanged(player, 462, 702, 0.05)) // the menu's Exit
                << "no exit question " << player.Failure("playthrough-exit.png");
        } else {
            ASSERT_TRUE(player.Capture());
            const Screenshot before = player.Shot();
            m_display->SendClose(m_display->GameWindows(program.Pid()).front());
            ASSERT_TRUE(player.WaitForChange(before, 0.05, kShort))
                << "no exit question " << player.Failure("playthrough-exit.png");
        }
        player.WaitForSteady(0.03, kSteady);
        Step(player, fromMenu ? "exit-question" : "second-exit-question");
        const long peak = PeakMemory(program.Pid());
        peakMemory = std::max(peakMemory, peak);
        std::cout << (fromMenu ? "first" : "second") << " start: peak memory of the game program (VmHWM) " << peak
                  << " kB\n";
        player.Click(725, 635); // yes
        ASSERT_TRUE(program.WaitForExit(kLong)) << "still running after yes " << player.Failure("playthrough-exit.png");
        ASSERT_TRUE(WIFEXITED(*program.ExitStatus())) << "ended by signal " << WTERMSIG(*program.ExitStatus());
        EXPECT_EQ(WEXITSTATUS(*program.ExitStatus()), 0) << Log();
        // The program runs instrumented: a report of any sanitizer in its output fails the playthrough.
        const std::string reports = ProgramPlay::SanitizerReports(GameTest::ReadText(root / "output.txt"));
        EXPECT_TRUE(reports.empty()) << reports;
    }

    // The bonus screen from the main menu: each tab's page in turn, then closed. The statistics page
    // is kept.
    void BonusPages(Player& player, const std::string& run, Screenshot& statistics)
    {
        player.WaitForSteady(0.03, kSteady);
        ASSERT_TRUE(ClickUntilChanged(player, 462, 502, 0.3)) << "no bonus screen " << player.Failure("playthrough-bonus.png");
        player.WaitForSteady(0.03, kSteady);
        Step(player, run + "bonus-wallpapers");
        // The tabs left to right: wallpapers, screensaver, music, statistics, bonus goals.
        const std::pair<const char*, float> tabs[] = { { "screensaver", 620 }, { "music", 840 },
            { "statistics", 1060 }, { "bonus-goals", 1280 } };
        for (const auto& [page, x] : tabs) {
            player.Click(x, 97);
            Player::Settle(1);
            player.WaitForSteady(0.03, kSteady);
            Step(player, run + "bonus-" + page, true, kBonusPage);
            if (std::string(page) == "statistics")
                statistics = player.Shot();
        }
        ASSERT_TRUE(ClickUntilChanged(player, 1485, 135, 0.3)) << "the bonus screen stays " << player.Failure("playthrough-bonus.png");
        player.WaitForSteady(0.03, kSteady);
        Step(player, run + "menu-after-bonus");
    }

    // The eye button's overview of the whole park, then back to the park.
    Screenshot Overview(Player& player, const std::string& name)
    {
        Screenshot overview;
        EXPECT_TRUE(ClickUntilChanged(player, 840, 37, 0.3)) << "no overview " << player.Failure("playthrough-eye.png");
        Player::Settle(1);
        player.WaitForSteady(0.05, kSteady);
        Step(player, name);
        overview = player.Shot();
        return overview;
    }

    // Which of the carousel's three looks the eye button's overview shows (1 to 3), told by the colour of
    // each look's picture below its name; 0 when no look's colour holds most of those points. The map's
    // translucent bubbles drift over it now and then: the look is read again until one shows (or, given,
    // until that one shows), up to half a minute.
    int CarouselLookInOverview(Player& player, int wanted = 0)
    {
        static const char* const kLooks[] = { "map_carousel_1_0.png", "map_carousel_2_0.png",
            "map_carousel_3_x_video_carouselspin_0.png" };
        std::vector<ProgramPlay::Colour> colours;
        for (const char* look : kLooks) {
            const std::optional<ProgramPlay::Picture> picture
                = ProgramPlay::LoadPicture(game / "Scenes/Map/Images" / look);
            EXPECT_TRUE(picture) << look;
            if (!picture)
                return 0;
            const unsigned char* p = picture->At(picture->width / 2, picture->height * 3 / 4);
            colours.push_back({ p[0], p[1], p[2] });
        }
        const auto read = [&] {
            // A grid over the lower part of the look's ellipse (a third of its size in the overview),
            // below the name written across its middle.
            std::vector<int> votes(colours.size(), 0);
            int points = 0;
            const Screenshot& shot = player.Shot();
            for (float dy = 10; dy <= 24; dy += 2) {
                for (float dx = -18; dx <= 18; dx += 3) {
                    const float x = OverviewX(kCarouselX) + dx, y = OverviewY(kCarouselY) + dy;
                    const unsigned char* seen = shot.At(
                        int(x * float(shot.width) / kDesignWidth), int(y * float(shot.height) / kDesignHeight));
                    ++points;
                    std::size_t nearest = 0;
                    for (std::size_t look = 1; look < colours.size(); ++look) {
                        if (ProgramPlay::Distance(colours[look], seen) < ProgramPlay::Distance(colours[nearest], seen))
                            nearest = look;
                    }
                    votes[nearest] += ProgramPlay::Distance(colours[nearest], seen) < 60;
                }
            }
            const auto most = std::max_element(votes.begin(), votes.end());
            return *most * 2 > points ? int(most - votes.begin()) + 1 : 0;
        };
        int look = 0;
        GameTest::WaitFor(
            [&] {
                look = player.Capture() ? read() : 0;
                return wanted ? look == wanted : look != 0;
            },
            kShort, std::chrono::milliseconds(500));
        return look;
    }

    GameTest::XDisplay* m_display = nullptr;
    std::string m_shots = ProgramPlay::ScreenshotFolder(kPrefix);
    int m_steps = 0;
    Screenshot m_previous;
    long peakMemory = -1;
};

TEST_F(Playthrough, ANewPlayerPlaysThroughTheGameAndFindsItAllAgainOnTheNextStart)
{
    GameTest::XDisplay display(xServer.PrivateName());
    ASSERT_TRUE(display.IsOpen());
    m_display = &display;
    for (const fs::directory_entry& old : fs::directory_iterator(m_shots))
        fs::remove(old.path());
    const auto started = Clock::now();

    Screenshot statistics, moneyAfter;
    int lookAfter = 0;
    int tokensLeft = 0; // the player's puzzle tokens after the minigame
    {
        Child program(game / "marrowdeep3", game, environment, root / "output.txt");
        ASSERT_GT(program.Pid(), 0);
        Player player(display, program, *this);

        // The splash pictures, then the loading screen.
        ASSERT_TRUE(GameTest::WaitFor(
            [&] { return player.Capture() && ProgramPlay::Measure(player.Shot()).colours >= 4; }, kLong))
            << "no splash screen " << player.Failure("playthrough-splash.png");
        Step(player, "splash");
        const Screenshot splash = player.Shot();
        ASSERT_TRUE(player.WaitForLog("LOAD: Total files to load", kLong)) << player.Failure("playthrough-loading.png");
        // The loading screen fades in over the splash pictures.
        player.WaitForChange(splash, 0.05, kShort);
        Step(player, "loading");
        ASSERT_TRUE(player.WaitForLog("on to the main menu", kLong)) << player.Failure("playthrough-menu.png");
        const double menuAt = Seconds(started);
        std::cout << "start-up to the main menu: " << menuAt << " s\n";

        // A new player through the menu and the intro to the park and its first dialogue, then the Ferris
        // wheel's scene and the clutter scene, each from its entrance, with the first quest taken after
        // the first and completed in the clutter scene.
        PlayFromThePark(player, program, display, "Ann", { FerrisWheel(), ProgramPlay::ClutterScene() },
            [&](const std::string& step) { Step(player, step, step != "new-player-dialog" && step != "name-typed"); });
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(player.Logged("Quests:\tquest accepted: FINDLAMP")) << "the lamp quest was not taken";

        // The carousel's next look bought with the coins the scenes and the quest paid.
        BuyTheCarouselsNextLook(player);
        if (HasFatalFailure())
            return;
        Overview(player, "overview-after-upgrade");
        lookAfter = CarouselLookInOverview(player);
        EXPECT_NE(lookAfter, 0) << "no look of the carousel in the overview "
                                << ProgramPlay::SaveForReport(player.Shot(), "playthrough-look.png");
        ASSERT_TRUE(ClickUntilChanged(player, 840, 37, 0.3)) << "the overview stays " << player.Failure("playthrough-eye.png");
        player.WaitForSteady(0.05, kSteady);
        Step(player, "park-after-upgrade");

        // The third scene; the story's dialogues after it.
        PlayScenes(player, { ProgramPlay::SuvenirShopScene() });
        if (HasFatalFailure())
            return;

        // The arcade's coin, the puzzle selection, Key Board's first level won, back on the park.
        ProgramPlay::PuzzleScreens screens(player, game);
        ASSERT_TRUE(screens.Loaded());
        // The story put the arcade's button on the map after the third scene: the eye button's overview, a
        // click there on the button's place centres it, a click on it opens the arcade's window.
        const auto openArcade = [&](const std::string& step) {
            return [&player, this, step] {
                if (!ClickUntilChanged(player, 840, 37, 0.3))
                    return false;
                Player::Settle(1);
                player.WaitForSteady(0.05, kSteady);
                player.Click(OverviewX(kArcadeX), OverviewY(kArcadeY));
                Player::Settle(3);
                player.WaitForSteady(0.05, kSteady);
                Step(player, step);
                return ClickUntilChanged(
                    player, kDesignWidth / 2, kDesignHeight / 2 - kArcadeButtonRise, 0.05);
            };
        };
        ProgramPlay::OpenPuzzleSelection(
            player, program, screens, "playthrough", openArcade("arcade-button"));
        if (HasFatalFailure())
            return;
        Step(player, "puzzle-selection");
        const ProgramPlay::Game keyBoard { kKeyBoardType, "KeyBoard", ProgramPlay::PlayKeyBoard };
        ASSERT_TRUE(ProgramPlay::PlayFirstLevel(player, program, screens, keyBoard,
            [&](const std::string& shot) { Step(player, "minigame-" + shot.substr(0, shot.rfind(".png"))); }));
        Step(player, "puzzle-selection-after-win");
        // The selection's back button, and the park shown again.
        const auto backToThePark = [&](const std::string& failure) {
            const std::size_t parks = player.CountLogged("ScrollMap:");
            ASSERT_TRUE(ClickUntilChanged(player, kSelectionBackX, kSelectionBackY, 0.3))
                << "the selection stays " << player.Failure(failure);
            ASSERT_TRUE(player.WaitForLog("ScrollMap:", kLong, parks + 1))
                << "no park " << player.Failure(failure);
            player.WaitForSteady(0.05, kSteady);
        };
        backToThePark("playthrough-selection.png");
        if (HasFatalFailure())
            return;
        // The minigame took one of the tokens the scenes gave (its end saved the player).
        ASSERT_TRUE(tokens) << "the route lost count of the player's puzzle tokens";
        tokensLeft = *tokens - 1;
        {
            const std::optional<PlayerProfile> saved = player.SavedPlayer();
            ASSERT_TRUE(saved) << "no current player in the save after the minigame";
            EXPECT_EQ(saved->puzzleTokens, tokensLeft)
                << "the save after Key Board does not hold the " << *tokens << " puzzle tokens of the scenes less the one its start took";
        }
        player.WaitForStillness(20, kMoneySum); // the minigame's coins counted in
        Step(player, "park-after-minigame");
        moneyAfter = player.Shot();

        // A later visit of the park: the scenes played have cleared the first obstacle, and its area's
        // pop-up shows on the return. Clicked away, the area's dialogue skipped and the tutorial it asks
        // for closed, the arcade's button is still on the map, and the last token leads to the puzzle
        // selection again; back on the park without a game (the unused token comes back).
        CloseTheNewAreaPopup(player, "STORYDIALOGUE 12");
        if (HasFatalFailure())
            return;
        CloseTheParkTutorial(player, "park-area-tutorial.png");
        if (HasFatalFailure())
            return;
        ProgramPlay::OpenPuzzleSelection(
            player, program, screens, "playthrough-later", openArcade("arcade-button-later"));
        if (HasFatalFailure())
            return;
        Step(player, "puzzle-selection-later");
        backToThePark("playthrough-selection-later.png");
        if (HasFatalFailure())
            return;
        Step(player, "park-after-selection");

        // Back to the main menu through the park's menu button, the bonus screen, the exit question.
        ASSERT_TRUE(ClickUntilChanged(player, 347, 996, 0.3)) << "no main menu " << player.Failure("playthrough-parkmenu.png");
        player.WaitForSteady(0.03, kSteady);
        Step(player, "main-menu");
        BonusPages(player, "", statistics);
        if (HasFatalFailure())
            return;
        ExitThroughTheQuestion(player, program, true);
        if (HasFatalFailure())
            return;
    }
    const double firstRun = Seconds(started);

    // The second start: no new-player dialog, no intro; the statistics, the money and the carousel's
    // look as they were left.
    {
        ExpectNothingMissing(); // the first start's log, before the second start writes its own
        fs::remove(game / "game.log");
        Child program(game / "marrowdeep3", game, environment, root / "output.txt");
        ASSERT_GT(program.Pid(), 0);
        Player player(display, program, *this);
        ASSERT_TRUE(player.WaitForLog("on to the main menu", kLong)) << player.Failure("playthrough-second.png");
        player.WaitForSteady(0.03, kSteady);
        Step(player, "second-menu");
        Screenshot secondStatistics;
        BonusPages(player, "second-", secondStatistics);
        if (HasFatalFailure())
            return;
        EXPECT_LT(ShareDifferentIn(statistics, secondStatistics, kBonusPage), 0.05) << "the statistics changed";
        const std::size_t parks = player.CountLogged("ScrollMap:");
        ASSERT_TRUE(ClickUntilChanged(player, 462, 402, 0.5)) << player.Failure("playthrough-second.png");
        ASSERT_TRUE(player.WaitForLog("ScrollMap:", kLong, parks + 1)) << "no park " << player.Failure("playthrough-second.png");
        // Faded in from black (a black screen holds still too).
        ASSERT_TRUE(GameTest::WaitFor([&] { return player.Capture() && ProgramPlay::Measure(player.Shot()).commonest < 0.5; }, kLong))
            << "the park stays dark " << player.Failure("playthrough-second.png");
        player.WaitForSteady(0.05, kSteady);
        // The counter counts up to the sum the player has: compared once it holds still.
        player.WaitForStillness(30, kMoneySum);
        Step(player, "second-park");
        EXPECT_LT(ShareDifferentIn(moneyAfter, player.Shot(), kMoneySum), 0.05)
            << "the money counter shows another sum (" << ProgramPlay::SaveForReport(player.Shot(), "playthrough-money.png") << ")";
        Overview(player, "second-overview");
        EXPECT_EQ(CarouselLookInOverview(player, lookAfter), lookAfter)
            << "the carousel has another look " << ProgramPlay::SaveForReport(player.Shot(), "playthrough-second-look.png");
        ExitThroughTheQuestion(player, program, false);
        if (HasFatalFailure())
            return;
    }

    // The save: the player, the won scenes, the minigame's record and the trophies.
    ProfileCollection saved;
    ASSERT_EQ(ReadSettingsFile((root / "xdg" / "Marrowdeep 3" / "Setting").wstring(), saved).result,
        SettingsReadResult::Read);
    EXPECT_EQ(saved.currentPlayerName, L"Ann");
    ASSERT_TRUE(saved.profiles.contains(L"Ann"));
    PlayerProfile& ann = saved.profiles.at(L"Ann");
    EXPECT_TRUE(ann.introShown);
    for (const wchar_t* scene : { L"FerrisWheel", L"SuvenirShop", L"ClutterScene1" })
        EXPECT_TRUE(ann.sceneProgress.contains(scene)) << "no progress of a won scene";
    // Each interactive item done brought out its token: the scene offers its next interactive item.
    for (const wchar_t* scene : { L"FerrisWheel", L"SuvenirShop" })
        EXPECT_EQ(ann.sceneProgress[scene].InteractiveIndex(), 1) << "no interactive item's token taken";
    EXPECT_EQ(ann.puzzleTokens, tokensLeft)
        << "the scenes' puzzle tokens less the one Key Board took are not kept (the second visit's token came back)";
    EXPECT_GE(MiniGameRecords::PuzzlesSolved(ann), 1) << "the minigame's win is not kept";
    EXPECT_GE(MiniGameRecords::OpenLevelsOf(ann, kKeyBoardType), 2) << "Key Board's second level is not open";
    // Statistic 52 counts the trophies won; the scenes and the minigame won bring some.
    constexpr std::size_t kTrophiesWon = 52;
    ASSERT_GT(ann.statisticCounters.size(), kTrophiesWon);
    EXPECT_GE(ann.statisticCounters[kTrophiesWon], 1) << "no trophy kept";
    std::cout << "coins " << ann.coins << ", puzzles solved " << MiniGameRecords::PuzzlesSolved(ann) << ", trophies "
              << ann.statisticCounters[kTrophiesWon] << "\n";

    std::cout << "playthrough: first start " << firstRun << " s, both " << Seconds(started)
              << " s; peak memory of the game program (VmHWM) " << peakMemory << " kB\n";
}

} // namespace
