// The real game program on the sample data folder, photographed on its own X display: the splash screen
// and the main menu, each saved as a PNG file beside the build's other output and checked against the
// placeholder pictures of the sample data that they must show.

#include "tests/game_main/ProgramPlay.h"
#include "tests/game_main/ProgramUnderTest.h"
#include "tests/game_main/X11Windows.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using GameTest::Child;
using GameTest::ReadText;
using GameTest::Screenshot;
using ProgramPlay::Compare;
using ProgramPlay::kDesignHeight;
using ProgramPlay::kDesignWidth;
using ProgramPlay::LoadPicture;
using ProgramPlay::Match;
using ProgramPlay::Picture;
using ProgramPlay::Rect;
using ProgramPlay::SavePng;
using ProgramPlay::ScreenshotFolder;
using ProgramPlay::ShareDifferent;
using ProgramPlay::ShownPicture;

// Generous: an instrumented build on a slow shared machine. A normal run takes about 20 s to the menu.
constexpr auto kWindowTimeout = std::chrono::seconds(90);
constexpr auto kSplashTimeout = std::chrono::seconds(60);
constexpr auto kMenuTimeout = std::chrono::seconds(120);
constexpr auto kPoll = std::chrono::milliseconds(50);

// The splash pictures in the order of the splash list (its "filename" attributes).
std::vector<fs::path> SplashFiles(const fs::path& game)
{
    const std::string list = ReadText(game / "images" / "splashes" / "splashdata.xml");
    const std::string key = "filename=\"";
    std::vector<fs::path> files;
    for (std::size_t at = list.find(key); at != std::string::npos; at = list.find(key, at)) {
        at += key.size();
        const std::size_t end = list.find('"', at);
        if (end == std::string::npos)
            break;
        files.push_back(fs::path("images") / "splashes" / list.substr(at, end - at));
        at = end;
    }
    return files;
}

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// A fresh save folder: no player yet.
class GameScreenshots : public ProgramPlay::ProgramTest {
protected:
    GameScreenshots()
        : ProgramTest("md3-shots")
    {
    }

    // Polls the game's window until a screenshot passes the check, the program ends or the time is up.
    template <class Check>
    std::optional<Screenshot> WaitForScreen(
        GameTest::XDisplay& display, Child& program, Check check, std::chrono::seconds timeout)
    {
        const auto end = Clock::now() + timeout;
        while (Clock::now() < end && !program.ExitStatus()) {
            const std::vector<GameTest::WindowId> windows = display.GameWindows(program.Pid());
            if (windows.size() == 1) {
                Screenshot shot = display.Capture(windows.front());
                if (!shot.Empty() && check(shot))
                    return shot;
                if (!shot.Empty())
                    lastShot = std::move(shot);
            }
            std::this_thread::sleep_for(kPoll);
        }
        return std::nullopt;
    }

    // What the window showed when a wait ended without the screen looked for: saved for the report.
    std::string SaveLastShot(const std::string& name) { return ProgramPlay::SaveForReport(lastShot, name); }

    Screenshot lastShot;
};

TEST_F(GameScreenshots, SplashScreenAndMainMenuShowTheirPictures)
{
    GameTest::XDisplay display(xServer.PrivateName());
    ASSERT_TRUE(display.IsOpen());

    // Every splash picture covers the design area; the corners, the left edge and the left of the
    // inner ellipse lie clear of the splash texts.
    const std::vector<fs::path> splashFiles = SplashFiles(game);
    ASSERT_FALSE(splashFiles.empty());
    const Rect wholeArea { 0.0f, 0.0f, kDesignWidth, kDesignHeight };
    const std::vector<Rect> splashUncovered { { 40.0f, 20.0f, 1600.0f, 100.0f },
        { 20.0f, 140.0f, 120.0f, 880.0f }, { 380.0f, 380.0f, 80.0f, 180.0f } };
    // The main menu: the ground across the whole scene and the coral on the right, where neither the
    // figure, the logo, the buttons nor the new-player dialog reach.
    const std::vector<ShownPicture> menuPictures {
        { "Images/MainMenu/MainMenuGround.png", { 0.0f, -10.058f, 1680.0f, 1060.116f },
            { 880.0f, 20.0f, 360.0f, 140.0f } },
        { "Images/MainMenu/MainMenuGround.png", { 0.0f, -10.058f, 1680.0f, 1060.116f },
            { 1140.0f, 220.0f, 100.0f, 150.0f } },
        { "Images/MainMenu/MainMenuCoralRight.png", { 1264.518f, -1.5f, 416.964f, 1050.0f },
            { 1300.0f, 30.0f, 340.0f, 200.0f } },
    };
    std::map<fs::path, Picture> pictures;
    for (const fs::path& file : splashFiles) {
        std::optional<Picture> picture = LoadPicture(game / file);
        ASSERT_TRUE(picture) << file;
        pictures[file] = *picture;
    }
    for (const ShownPicture& shown : menuPictures) {
        std::optional<Picture> picture = LoadPicture(game / shown.file);
        ASSERT_TRUE(picture) << shown.file;
        pictures[shown.file] = *picture;
    }

    const auto started = Clock::now();
    Child program(game / "marrowdeep3", game, environment, root / "output.txt");
    ASSERT_GT(program.Pid(), 0);
    const auto failure = [&] {
        return "the program " + std::string(program.ExitStatus() ? "ended" : "runs") + "; its log:\n" + Log()
            + "\nits output:\n" + ReadText(root / "output.txt");
    };

    // The window shows up first (blank), then the splash pictures one after another: the first
    // screenshot that shows one of them fully faded in.
    ASSERT_TRUE(WaitForScreen(
        display, program, [](const Screenshot&) { return true; }, kWindowTimeout))
        << "no game window: " << failure();
    fs::path splashShown;
    const std::optional<Screenshot> splash = WaitForScreen(
        display, program,
        [&](const Screenshot& shot) {
            for (const fs::path& file : splashFiles) {
                Match all;
                for (const Rect& part : splashUncovered) {
                    const Match one = Compare(shot, pictures[file], { file, wholeArea, part });
                    all.checked += one.checked;
                    all.matching += one.matching;
                }
                // Every point: a splash picture is all that the screen shows there.
                if (all.Good(1.0f)) {
                    splashShown = file;
                    return true;
                }
            }
            return false;
        },
        kSplashTimeout);
    ASSERT_TRUE(splash) << "no splash picture was shown (" << SaveLastShot("splash-failed.png")
                        << "): " << failure();
    const double splashAt = Seconds(started);

    // The menu follows the loading screen; the first screenshot that shows its pictures (the fade from
    // the loading screen done). Bubbles and bugs wander over the scene, so most points must match.
    std::vector<Match> menuMatches;
    const std::optional<Screenshot> menu = WaitForScreen(
        display, program,
        [&](const Screenshot& shot) {
            if (Log().find("LoadingScreen:\tloading finished; on to the main menu") == std::string::npos)
                return false;
            menuMatches.clear();
            for (const ShownPicture& shown : menuPictures) {
                menuMatches.push_back(Compare(shot, pictures[shown.file], shown));
                if (!menuMatches.back().Good(0.9f))
                    return false;
            }
            return true;
        },
        kMenuTimeout);
    const double menuAt = Seconds(started);
    ASSERT_TRUE(menu) << "the main menu was not shown (" << SaveLastShot("mainmenu-failed.png")
                      << "): " << (menuMatches.empty() ? std::string() : menuMatches.back().firstMismatch)
                      << "\n"
                      << failure();

    const std::string folder = ScreenshotFolder();
    const fs::path splashPng = fs::path(folder) / "splash.png";
    const fs::path menuPng = fs::path(folder) / "mainmenu.png";
    for (const char* stale : { "splash-failed.png", "mainmenu-failed.png" })
        fs::remove(fs::path(folder) / stale);
    EXPECT_TRUE(SavePng(*splash, splashPng)) << splashPng;
    EXPECT_TRUE(SavePng(*menu, menuPng)) << menuPng;
    std::cout << "screenshots: " << splashPng.string() << " (" << splashShown.filename().string() << " at "
              << splashAt << " s), " << menuPng.string() << " (at " << menuAt << " s)\n";

    // Both fill the window with a picture, not a plain colour, and they are different pictures.
    for (const Screenshot* shot : { &*splash, &*menu }) {
        const ProgramPlay::Variety variety = ProgramPlay::Measure(*shot);
        EXPECT_GE(variety.colours, 4u) << (shot == &*splash ? splashPng : menuPng);
        EXPECT_LT(variety.commonest, 0.9) << (shot == &*splash ? splashPng : menuPng);
    }
    ASSERT_EQ(splash->width, menu->width);
    ASSERT_EQ(splash->height, menu->height);
    EXPECT_GT(ShareDifferent(*splash, *menu), 0.5);
    // The first splash picture stays 2 s: it is the one caught, on any machine that keeps up.
    EXPECT_EQ(splashShown, splashFiles.front()) << "caught a later splash picture only";

    // The program is killed when the test ends (Child): with no player yet, the close box would only
    // bring up the exit question.
}

// What the sample scene "FerrisWheel" holds (tools/sampledata, scenes.py): the design rectangle of each item
// to find, in both variants of its placement slot ("i_lamp_a1", "i_lamp_b1"), one of which a visit shows.
struct SceneItem {
    const char* kind;
    int slot;
    Rect place;
};
const SceneItem kFerrisWheelItems[] = {
    { "lamp", 1, { 300, 260, 120, 160 } }, { "book", 2, { 820, 600, 110, 80 } },
    { "clock", 3, { 1300, 180, 96, 96 } }, { "cup", 4, { 60, 60, 90, 80 } }, { "vase", 5, { 160, 340, 90, 80 } },
    { "hat", 6, { 960, 250, 90, 80 } }, { "key", 7, { 1150, 280, 90, 80 } }, { "shell", 8, { 920, 100, 90, 80 } },
    { "bell", 9, { 1020, 100, 90, 80 } }, { "apple", 1, { 1500, 100, 90, 80 } }, { "fan", 2, { 60, 480, 90, 80 } },
    { "pear", 3, { 520, 440, 90, 80 } }, { "horn", 4, { 1000, 400, 90, 80 } }, { "boot", 5, { 1500, 420, 90, 80 } },
    { "mask", 6, { 200, 700, 90, 80 } }, { "kite", 7, { 1150, 700, 90, 80 } },
    { "umbrella", 8, { 1450, 700, 90, 80 } },
};

// A new player's first visit, played through the X server's input as a hand plays it: the name typed into
// the new-player dialog, Play, the intro skipped, the first story dialogue skipped, the park's scene
// selection, the Ferris wheel's entrance, every item of the scene clicked (wherever a mirrored visit shows
// it) until the scene is won, and back on the park. Screenshots of the first dialogue, the scene and the
// park after it are saved beside the others.
TEST_F(GameScreenshots, ANewPlayerGoesThroughTheParkIntoASceneAndWinsIt)
{
    GameTest::XDisplay display(xServer.PrivateName());
    ASSERT_TRUE(display.IsOpen());
    Child program(game / "marrowdeep3", game, environment, root / "output.txt");
    ASSERT_GT(program.Pid(), 0);
    ProgramPlay::Player player(display, program, *this);
    const Screenshot& shot = player.Shot();
    const auto failure = [&](const std::string& name) { return player.Failure(name); };
    const auto settle = [](int seconds) { ProgramPlay::Player::Settle(seconds); };

    // The name typed, Play, the intro skipped, the first story dialogue skipped (a screenshot of its first
    // page beside the others).
    ProgramPlay::NewPlayerToThePark(display, program, player, "Ann", "play", [&](const std::string& step) {
        if (step == "first-dialogue") {
            EXPECT_TRUE(SavePng(shot, fs::path(ScreenshotFolder()) / "park-first-dialogue.png"));
        }
    });
    if (HasFatalFailure())
        return;
    // The park settles as far as it does: the first obstacle's clearing, the walker and the lights go on.
    player.WaitForStillness(15);
    const Screenshot park = shot;
    player.Click(1382, 972); // the park's Play: the scene selection over the whole map
    ASSERT_TRUE(GameTest::WaitFor([&] { return player.Capture() && ShareDifferent(park, shot) > 0.3; }, kMenuTimeout))
        << failure("play-selection-failed.png");
    settle(4);
    player.Click(1528, 101); // the Ferris wheel's entrance
    ASSERT_TRUE(player.WaitForLog("Ispy start:\t'FerrisWheel'", kMenuTimeout)) << failure("play-entrance-failed.png");
    ASSERT_TRUE(player.WaitForLog("SetBoardState(1)", kMenuTimeout)) << failure("play-scene-failed.png");
    settle(4);
    ASSERT_TRUE(player.Capture());
    const std::string folder = ScreenshotFolder();
    EXPECT_TRUE(SavePng(shot, fs::path(folder) / "scene.png"));

    // Mirrored or not: the side on which the screen shows the items' own colours (a point in each item's
    // ellipse, below its name), in whichever variant the visit chose.
    const auto distance = [&](const Picture& picture, float px, float py, float sx, float sy) {
        const unsigned char* want = picture.At(int(px), int(py));
        const int wx = std::clamp(int(sx * float(shot.width) / kDesignWidth), 0, shot.width - 1);
        const int wy = std::clamp(int(sy * float(shot.height) / kDesignHeight), 0, shot.height - 1);
        const unsigned char* got = shot.At(wx, wy);
        return std::abs(int(want[0]) - int(got[0])) + std::abs(int(want[1]) - int(got[1]))
            + std::abs(int(want[2]) - int(got[2]));
    };
    long plain = 0, mirrored = 0;
    for (const SceneItem& item : kFerrisWheelItems) {
        int bestPlain = 1 << 20, bestMirrored = 1 << 20;
        for (const char variant : { 'a', 'b' }) {
            const fs::path file = game / "Scenes" / "FerrisWheel"
                / (std::string("i_") + item.kind + "_" + variant + std::to_string(item.slot) + ".png");
            const std::optional<Picture> picture = LoadPicture(file);
            ASSERT_TRUE(picture) << file;
            // Layer pictures carry a 4-pixel border around the layer's rectangle.
            const float px = 4.0f + item.place.width / 2, py = 4.0f + item.place.height * 0.8f;
            const float sx = item.place.x + item.place.width / 2, sy = item.place.y + item.place.height * 0.8f;
            bestPlain = std::min(bestPlain, distance(*picture, px, py, sx, sy));
            bestMirrored = std::min(bestMirrored, distance(*picture, item.place.width - px + 8.0f, py,
                                                      kDesignWidth - sx, sy));
        }
        plain += bestPlain;
        mirrored += bestMirrored;
    }
    const bool isMirrored = mirrored < plain;
    std::cout << "the visit is " << (isMirrored ? "mirrored" : "not mirrored") << "\n";

    // Every item in turn (a click where an item was already found meets the background), until the last
    // card is done: the seventeen kinds, then the riddle, the pieces and the silhouettes (both variants of
    // a slot at one place: one click there). The scene's tutorials (two as it starts, more with the first
    // coin, the first cards done and a while without a find) come up over it one after the other, and an
    // item under a scroll or its arrow cannot be taken while it shows: before each pass the player clicks
    // away what shows. A click that a scroll takes, or one on an item whose card slides in only after it,
    // leaves that item for the next pass.
    std::vector<Rect> places;
    for (const SceneItem& item : kFerrisWheelItems)
        places.push_back(item.place);
    for (const ProgramPlay::Layer& layer : ProgramPlay::DealLayers("FerrisWheel")) {
        if (places.back().x != layer.place.x || places.back().y != layer.place.y)
            places.push_back(layer.place);
    }
    for (int pass = 0; pass < 6 && !player.Logged("Ispy:\t BS_Win"); ++pass) {
        ASSERT_TRUE(ProgramPlay::CloseTutorialScrolls(player, game))
            << "a tutorial stays " << failure("play-tutorial-failed.png");
        for (const Rect& place : places) {
            const float x = place.x + place.width / 2;
            player.Click(isMirrored ? kDesignWidth - x : x, place.y + place.height / 2);
            settle(1);
            if (player.Logged("Ispy:\t BS_Win"))
                break;
        }
    }
    ASSERT_TRUE(player.WaitForLog("Ispy:\t BS_Win", std::chrono::seconds(30))) << "not won " << failure("play-win-failed.png");
    ASSERT_TRUE(player.WaitForLog("To parkScreen from ISPY", kMenuTimeout)) << failure("play-back-failed.png");
    ASSERT_TRUE(player.WaitForLog("ScrollMap:", kMenuTimeout, 2)) << "not back on the park " << failure("play-back-failed.png");
    settle(6);
    ASSERT_TRUE(player.Capture());
    EXPECT_TRUE(SavePng(shot, fs::path(folder) / "park-after-scene.png"));
    EXPECT_GT(ShareDifferent(park, shot), 0.0) << "the park after the scene";
}

} // namespace
