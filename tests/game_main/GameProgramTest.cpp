// The real game program on the sample data folder, in a window on the X display: start-up, frames,
// the picture, closing the window, the single instance and what it writes into "Setting".

#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/profiles/SettingsFile.h"
#include "tests/game_main/ProgramUnderTest.h"
#include "tests/game_main/X11Windows.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using GameTest::Child;
using GameTest::GameSandbox;
using GameTest::PrivateDisplay;
using GameTest::ReadText;
using GameTest::WaitFor;

// Generous: an instrumented build on a slow shared machine.
constexpr auto kStartTimeout = std::chrono::seconds(180);
constexpr auto kExitTimeout = std::chrono::seconds(90);

class GameProgram : public ::testing::Test, protected GameSandbox {
protected:
    void SetUp() override
    {
        ASSERT_NE(getenv("DISPLAY"), nullptr) << "needs an X display (Xvfb)";
        const std::string error
            = Create("md3-game", xServer.Name(), MD3_GAME_DIR, MD3_GAME_BINARY, MD3_GAME_LSAN_SUPPRESSIONS);
        ASSERT_TRUE(error.empty()) << error;
        fs::create_directories(root / "started here");
    }
    void TearDown() override { Destroy(); }

    // The program's standard output and error (its sanitizer reports among them).
    std::string Output() const { return ReadText(root / "output.txt"); }

    PrivateDisplay xServer;
};

TEST_F(GameProgram, StartsLoadsDrawsAndEndsCleanlyWhenTheWindowIsClosed)
{
    GameTest::XDisplay display(xServer.Name());
    ASSERT_TRUE(display.IsOpen());
    // A player who turned the exit question off (the start screens never ask it), with another game
    // folder and screensaver volume stored by an earlier run.
    const fs::path settingsPath = root / "xdg" / "Marrowdeep 3" / "Setting";
    {
        ProfileCollection before;
        before.gameFolder = L"/somewhere/else/";
        before.screensaverVolume = 7;
        before.currentPlayerName = L"Ann";
        before.profiles[L"Ann"].name = L"Ann";
        before.profiles[L"Ann"].confirmExit = false;
        fs::create_directories(settingsPath.parent_path());
        ASSERT_TRUE(WriteSettingsFile(settingsPath.wstring(), before));
    }
    Child program(game / "marrowdeep3", root / "started here", environment, root / "output.txt");
    ASSERT_GT(program.Pid(), 0);

    // The loading screen logs once it has parsed, loaded and shown for 6 s of frames.
    const bool loaded = WaitFor(
        [&] {
            return Log().find("LoadingScreen:\tloading finished") != std::string::npos
                || program.ExitStatus();
        },
        kStartTimeout);
    ASSERT_TRUE(loaded && !program.ExitStatus())
        << "the program ended (status " << program.ExitStatus().value_or(-1)
        << ") or never finished loading:\n"
        << Log();

    const std::string log = Log();
    const std::vector<std::string> steps = { "LOAD: Starting the video manager",
        "LOAD: Loading user settings - ", "LOAD: Creating the window and device",
        "LOAD: Starting input and sound", "LOAD: Loading textures data and texts - ",
        "LOAD: Loading gamedata and XML files - ", "LOAD: Creating the debug panel",
        "LOAD: Loading particles - ", "LOAD: Showing the first screen", "LOAD: Start-up finished",
        "LOAD: Parsing scenes XMLs - ", "LOAD: Total files to load ", "LOAD: Scenes and map Loading - " };
    std::size_t at = 0;
    for (const std::string& step : steps) {
        const std::size_t found = log.find(step, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << log;
        at = found + step.size();
    }
    EXPECT_EQ(log.find("LOAD: Total files to load 0"), std::string::npos) << "the map has pictures";
    EXPECT_FALSE(fs::exists(root / "started here" / "Setting"));

    // Loading hands over to the main menu, in one window that shows more than a plain colour.
    EXPECT_NE(log.find("LoadingScreen:\tloading finished; on to the main menu"), std::string::npos) << log;
    const std::vector<GameTest::WindowId> windows = display.GameWindows(program.Pid());
    ASSERT_EQ(windows.size(), 1u);
    // The whole window on the screen, then a few frames to redraw it.
    display.MoveTo(windows.front(), 0, 0);
    GameTest::PixelSummary pixels;
    WaitFor(
        [&] {
            pixels = display.ReadPixels(windows.front(), 250, 210, 80);
            return pixels.colours > 2;
        },
        std::chrono::seconds(60));
    EXPECT_GT(pixels.colours, 2u) << "the window is blank";

    // A second start while the first runs ends at once, without a window.
    {
        Child second(game / "marrowdeep3", root / "started here", environment, root / "output.txt");
        ASSERT_TRUE(second.WaitForExit(kExitTimeout));
        ASSERT_TRUE(WIFEXITED(*second.ExitStatus()));
        EXPECT_EQ(WEXITSTATUS(*second.ExitStatus()), 0);
    }
    // Had it gone on, it would have emptied the shared log and opened a window of its own.
    EXPECT_EQ(display.GameWindows(program.Pid()).size(), 1u);
    EXPECT_NE(Log().find("LoadingScreen:\tloading finished"), std::string::npos)
        << "the second start must leave the first one's log alone";

    // The close box: the program asks the application, which ends with no screen left.
    display.SendClose(windows.front());
    ASSERT_TRUE(program.WaitForExit(kExitTimeout)) << Log();
    ASSERT_TRUE(WIFEXITED(*program.ExitStatus())) << "ended by signal " << WTERMSIG(*program.ExitStatus());
    EXPECT_EQ(WEXITSTATUS(*program.ExitStatus()), 0) << Log() << Output();
    EXPECT_NE(Log().find("Shutdown finished"), std::string::npos);

    // "Setting" lies in the save folder below XDG_DATA_HOME, with the program's folder and volume 40.
    ProfileCollection settings;
    ASSERT_EQ(ReadSettingsFile(settingsPath.wstring(), settings).result, SettingsReadResult::Read);
    EXPECT_EQ(settings.gameFolder, fs::canonical(game).wstring() + L"/");
    EXPECT_EQ(settings.screensaverVolume, 40);
    EXPECT_EQ(settings.currentPlayerName, L"Ann");
}

} // namespace
