// The real game program on the sample data folder, photographed on its own X display: the splash screen
// and the main menu, each saved as a PNG file beside the build's other output and checked against the
// placeholder pictures of the sample data that they must show.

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
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using GameTest::Child;
using GameTest::GameSandbox;
using GameTest::PrivateDisplay;
using GameTest::ReadText;
using GameTest::Screenshot;

// Generous: an instrumented build on a slow shared machine. A normal run takes about 20 s to the menu.
constexpr auto kWindowTimeout = std::chrono::seconds(90);
constexpr auto kSplashTimeout = std::chrono::seconds(60);
constexpr auto kMenuTimeout = std::chrono::seconds(120);
constexpr auto kPoll = std::chrono::milliseconds(50);

// The design area every screen is laid out in; a fresh save folder keeps no aspect ratio, so in full
// screen it is stretched over the whole window.
constexpr float kDesignWidth = 1680.0f;
constexpr float kDesignHeight = 1050.0f;
// Flat areas of a picture come out of the scaling unchanged, give or take rounding.
constexpr int kTolerance = 8;

// A picture file of the sample data, as RGBA.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    const unsigned char* At(int x, int y) const
    {
        return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    }
};

std::optional<Picture> LoadPicture(const fs::path& path)
{
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    if (!pixels)
        return std::nullopt;
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(pixels, pixels + std::size_t(width) * std::size_t(height) * 4);
    stbi_image_free(pixels);
    return picture;
}

struct Rect {
    float x, y, width, height;
};

// A picture that a screen draws opaque over the design rectangle drawnAt, and a part of it (in design
// units) that nothing else covers on that screen.
struct ShownPicture {
    fs::path file; // inside the game folder
    Rect drawnAt;
    Rect uncovered;
};

struct Match {
    int checked = 0; // sample points where the picture is flat around the point
    int matching = 0; // of those, the ones the screen shows in the picture's colour
    std::string firstMismatch;

    bool Good(float share) const { return checked > 0 && float(matching) >= share * float(checked); }
};

bool Near(const unsigned char* a, const unsigned char* b)
{
    for (int i = 0; i < 3; ++i) {
        if (std::abs(int(a[i]) - int(b[i])) > kTolerance)
            return false;
    }
    return true;
}

// Compares a grid of points of the uncovered part: the screenshot against the picture, the design area
// stretched over the window. Points near an edge of the picture's shapes, where scaling blends
// colours, are left out.
Match Compare(const Screenshot& shot, const Picture& picture, const ShownPicture& shown)
{
    Match match;
    constexpr int kColumns = 8, kRows = 6, kFlat = 3;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const float dx = shown.uncovered.x + shown.uncovered.width * (float(column) + 0.5f) / kColumns;
            const float dy = shown.uncovered.y + shown.uncovered.height * (float(row) + 0.5f) / kRows;
            const int px = int((dx - shown.drawnAt.x) * float(picture.width) / shown.drawnAt.width);
            const int py = int((dy - shown.drawnAt.y) * float(picture.height) / shown.drawnAt.height);
            const int sx = int(dx * float(shot.width) / kDesignWidth);
            const int sy = int(dy * float(shot.height) / kDesignHeight);
            if (px < kFlat || py < kFlat || px >= picture.width - kFlat || py >= picture.height - kFlat
                || sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height)
                continue;
            const unsigned char* expected = picture.At(px, py);
            bool flat = expected[3] == 255;
            for (int y = py - kFlat; flat && y <= py + kFlat; ++y) {
                for (int x = px - kFlat; flat && x <= px + kFlat; ++x)
                    flat = std::equal(expected, expected + 4, picture.At(x, y));
            }
            if (!flat)
                continue;
            ++match.checked;
            const unsigned char* seen = shot.At(sx, sy);
            if (Near(seen, expected)) {
                ++match.matching;
            } else if (match.firstMismatch.empty()) {
                std::ostringstream text;
                text << shown.file.string() << ": window pixel " << sx << "," << sy << " is " << int(seen[0])
                     << "," << int(seen[1]) << "," << int(seen[2]) << ", the picture's is "
                     << int(expected[0]) << "," << int(expected[1]) << "," << int(expected[2]);
                match.firstMismatch = text.str();
            }
        }
    }
    return match;
}

// How varied a screenshot is: its distinct colours and the share of its most common one.
struct Variety {
    std::size_t colours = 0;
    double commonest = 1.0;
};

Variety Measure(const Screenshot& shot)
{
    std::map<unsigned, std::size_t> counts;
    std::size_t total = 0;
    for (int y = 0; y < shot.height; y += 2) {
        for (int x = 0; x < shot.width; x += 2) {
            const unsigned char* p = shot.At(x, y);
            ++counts[(unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2]];
            ++total;
        }
    }
    Variety variety;
    variety.colours = counts.size();
    std::size_t most = 0;
    for (const auto& [colour, count] : counts)
        most = std::max(most, count);
    variety.commonest = total ? double(most) / double(total) : 1.0;
    return variety;
}

// The share of pixels (every fourth in both directions) that differ clearly between two screenshots of
// one size.
double ShareDifferent(const Screenshot& a, const Screenshot& b)
{
    std::size_t different = 0, total = 0;
    for (int y = 0; y < a.height; y += 4) {
        for (int x = 0; x < a.width; x += 4) {
            const unsigned char *p = a.At(x, y), *q = b.At(x, y);
            ++total;
            for (int i = 0; i < 3; ++i) {
                if (std::abs(int(p[i]) - int(q[i])) > 24) {
                    ++different;
                    break;
                }
            }
        }
    }
    return total ? double(different) / double(total) : 0.0;
}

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

std::string ScreenshotFolder()
{
    const fs::path folder = MD3_SCREENSHOT_DIR;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder.string();
}

bool SavePng(const Screenshot& shot, const fs::path& path)
{
    stbi_write_png_compression_level = 1; // quick: two full-screen pictures in an instrumented build
    return stbi_write_png(path.string().c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3)
        != 0;
}

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

class GameScreenshots : public ::testing::Test, protected GameSandbox {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(xServer.PrivateName().empty()) << "Xvfb could not be started";
        // A fresh save folder: no player yet.
        const std::string error = Create(
            "md3-shots", xServer.PrivateName(), MD3_GAME_DIR, MD3_GAME_BINARY, MD3_GAME_LSAN_SUPPRESSIONS);
        ASSERT_TRUE(error.empty()) << error;
    }
    void TearDown() override { Destroy(); }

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
    std::string SaveLastShot(const std::string& name)
    {
        const fs::path path = fs::path(ScreenshotFolder()) / name;
        if (lastShot.Empty() || !SavePng(lastShot, path))
            return "no screenshot";
        return "last screenshot " + path.string();
    }

    PrivateDisplay xServer;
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
        const Variety variety = Measure(*shot);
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
    { "clock", 3, { 1300, 180, 96, 96 } }, { "cup", 4, { 60, 60, 90, 80 } }, { "vase", 5, { 260, 60, 90, 80 } },
    { "hat", 6, { 480, 60, 90, 80 } }, { "key", 7, { 700, 60, 90, 80 } }, { "shell", 8, { 920, 60, 90, 80 } },
    { "bell", 9, { 1120, 60, 90, 80 } }, { "apple", 1, { 1500, 60, 90, 80 } }, { "fan", 2, { 60, 480, 90, 80 } },
    { "pear", 3, { 520, 440, 90, 80 } }, { "horn", 4, { 1000, 420, 90, 80 } }, { "boot", 5, { 1500, 420, 90, 80 } },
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
    const auto failure = [&](const std::string& shot) {
        return "(" + SaveLastShot(shot) + ") the program " + std::string(program.ExitStatus() ? "ended" : "runs")
            + "; its log:\n" + Log() + "\nits output:\n" + ReadText(root / "output.txt");
    };
    const auto logged = [&](const std::string& line, std::size_t times = 1) {
        std::size_t count = 0;
        const std::string log = Log();
        for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++count;
        return count >= times;
    };
    const auto waitForLog = [&](const std::string& line, std::chrono::seconds timeout, std::size_t times = 1) {
        return GameTest::WaitFor([&] { return logged(line, times) || program.ExitStatus().has_value(); }, timeout)
            && !program.ExitStatus();
    };
    const auto settle = [](int seconds) { std::this_thread::sleep_for(std::chrono::seconds(seconds)); };
    GameTest::WindowId window = 0;
    Screenshot shot;
    const auto capture = [&] {
        const std::vector<GameTest::WindowId> windows = display.GameWindows(program.Pid());
        window = windows.size() == 1 ? windows.front() : 0;
        shot = window ? display.Capture(window) : Screenshot();
        if (!shot.Empty())
            lastShot = shot;
        return !shot.Empty();
    };
    // The design area is stretched over the whole window.
    const auto click = [&](float x, float y) {
        display.Click(window, int(x * float(shot.width) / kDesignWidth), int(y * float(shot.height) / kDesignHeight));
    };

    ASSERT_TRUE(waitForLog("on to the main menu", kMenuTimeout)) << failure("play-menu-failed.png");
    // The menu fades in and the new-player dialog drops down, slower on a busy machine: a name typed, OK and
    // Play, again until the intro replaces the menu (over the menu, the clicks on the dialog's places
    // meet nothing that reacts).
    bool intro = false;
    for (int attempt = 0; attempt < 6 && !intro && !program.ExitStatus(); ++attempt) {
        settle(5);
        ASSERT_TRUE(capture()) << failure("play-menu-failed.png");
        const Screenshot menu = shot;
        click(840, 476); // the name field
        display.Type("Ann");
        click(840, 628); // OK
        settle(2);
        click(462, 402); // Play: a new player's intro
        intro = GameTest::WaitFor(
            [&] { return capture() && ShareDifferent(menu, shot) > 0.5; }, std::chrono::seconds(20));
    }
    ASSERT_TRUE(intro) << "no intro after Play " << failure("play-intro-failed.png");
    // Skip, as soon as the intro shows it.
    bool onPark = false;
    for (int attempt = 0; attempt < 20 && !onPark && !program.ExitStatus(); ++attempt) {
        settle(3);
        click(1561, 1001);
        onPark = waitForLog("ScrollMap:", std::chrono::seconds(5));
    }
    ASSERT_TRUE(onPark) << "no park after the intro " << failure("play-park-failed.png");
    // The new player's first story dialogue comes after the camera's slow pan over the park: a screenshot
    // of its first page, then the player skips it (the skip button, then yes in the question).
    ASSERT_TRUE(waitForLog("Next text line", kMenuTimeout)) << "no first dialogue " << failure("play-dialogue-failed.png");
    settle(2);
    ASSERT_TRUE(capture());
    EXPECT_TRUE(SavePng(shot, fs::path(ScreenshotFolder()) / "park-first-dialogue.png"));
    const Screenshot dialogue = shot;
    click(840, 825); // the skip button
    settle(2);
    click(725, 635); // yes
    settle(3);
    ASSERT_TRUE(capture());
    EXPECT_GT(ShareDifferent(dialogue, shot), 0.1) << "the dialogue did not close " << failure("play-skip-failed.png");
    const Screenshot park = shot;
    click(1382, 972); // the park's Play: the scene selection over the whole map
    ASSERT_TRUE(GameTest::WaitFor([&] { return capture() && ShareDifferent(park, shot) > 0.3; }, kMenuTimeout))
        << failure("play-selection-failed.png");
    settle(4);
    click(1528, 101); // the Ferris wheel's entrance
    ASSERT_TRUE(waitForLog("Ispy start:\t'FerrisWheel'", kMenuTimeout)) << failure("play-entrance-failed.png");
    ASSERT_TRUE(waitForLog("SetBoardState(1)", kMenuTimeout)) << failure("play-scene-failed.png");
    settle(4);
    ASSERT_TRUE(capture());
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
    // card is done.
    for (int pass = 0; pass < 3 && !logged("Ispy:\t BS_Win"); ++pass) {
        for (const SceneItem& item : kFerrisWheelItems) {
            const float x = item.place.x + item.place.width / 2;
            click(isMirrored ? kDesignWidth - x : x, item.place.y + item.place.height / 2);
            settle(1);
            if (logged("Ispy:\t BS_Win"))
                break;
        }
    }
    ASSERT_TRUE(waitForLog("Ispy:\t BS_Win", std::chrono::seconds(30))) << "not won " << failure("play-win-failed.png");
    ASSERT_TRUE(waitForLog("To parkScreen from ISPY", kMenuTimeout)) << failure("play-back-failed.png");
    ASSERT_TRUE(waitForLog("ScrollMap:", kMenuTimeout, 2)) << "not back on the park " << failure("play-back-failed.png");
    settle(6);
    ASSERT_TRUE(capture());
    EXPECT_TRUE(SavePng(shot, fs::path(folder) / "park-after-scene.png"));
    EXPECT_GT(ShareDifferent(park, shot), 0.0) << "the park after the scene";
}

} // namespace
