// The real game program on the sample data folder, in a window on the X display: start-up, frames,
// the picture, closing the window, the single instance and what it writes into "Setting".

#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/profiles/SettingsFile.h"
#include "tests/game_main/ProgramUnderTest.h"
#include "tests/game_main/X11Windows.h"
#include "tests/support/TestPaths.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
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
    void TearDown() override
    {
        // Every text the program looked up was in its table (a missing one showed as its id) and every
        // picture it asked for loaded.
        GameTest::ExpectNothingMissing(Log());
        Destroy();
    }

    // The program's standard output and error (its sanitizer reports among them).
    std::string Output() const { return ReadText(root / "output.txt"); }

    // The environment with DISPLAY replaced.
    std::vector<std::string> EnvironmentWithDisplay(const std::string& display) const
    {
        return EnvironmentWith({ "DISPLAY=" + display });
    }

    // The environment with the given "NAME=value" entries in place of those it has.
    std::vector<std::string> EnvironmentWith(const std::vector<std::string>& entries) const
    {
        std::vector<std::string> changed;
        for (const std::string& entry : environment) {
            const std::string name = entry.substr(0, entry.find('=') + 1);
            if (std::none_of(entries.begin(), entries.end(),
                    [&](const std::string& given) { return given.starts_with(name); }))
                changed.push_back(entry);
        }
        changed.insert(changed.end(), entries.begin(), entries.end());
        return changed;
    }

    // A player who turned the exit question off (the start screens never ask it), with another game
    // folder and screensaver volume stored by an earlier run; the save's path.
    fs::path WritePlayerWithoutExitQuestion()
    {
        const fs::path settingsPath = root / "xdg" / "Marrowdeep 3" / "Setting";
        ProfileCollection before;
        before.gameFolder = L"/somewhere/else/";
        before.screensaverVolume = 7;
        before.currentPlayerName = L"Ann";
        before.profiles[L"Ann"].name = L"Ann";
        before.profiles[L"Ann"].confirmExit = false;
        fs::create_directories(settingsPath.parent_path());
        EXPECT_TRUE(WriteSettingsFile(settingsPath.wstring(), before));
        return settingsPath;
    }

    // A server like a user's that resets whenever its last client leaves: the program's start must
    // survive its resets (the test's own connections wait for it).
    PrivateDisplay xServer { PrivateDisplay::Reset::WhenTheLastClientLeaves };
};

TEST_F(GameProgram, StartsLoadsDrawsAndEndsCleanlyWhenTheWindowIsClosed)
{
    GameTest::XDisplay display(xServer.Name());
    ASSERT_TRUE(display.IsOpen());
    const fs::path settingsPath = WritePlayerWithoutExitQuestion();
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

// A machine whose sound device cannot be opened, though OpenAL names a default one (no sound card, no
// sound server): OpenAL Soft's file writer, told to write into a folder that does not exist. The game
// comes to its main menu silently, says so once in its log, and its output holds no error of
// the audio library (which would otherwise repeat every frame).
TEST_F(GameProgram, WithASoundDeviceThatCannotOpenItRunsSilently)
{
    GameTest::XDisplay display(xServer.Name());
    ASSERT_TRUE(display.IsOpen());
    WritePlayerWithoutExitQuestion();
    const fs::path openalConfig = root / "alsoft.conf";
    {
        std::ofstream config(openalConfig);
        config << "[wave]\nfile = " << (root / "no such folder" / "out.wav").string() << "\n";
    }
    Child program(game / "marrowdeep3", root / "started here",
        EnvironmentWith({ "ALSOFT_DRIVERS=wave", "ALSOFT_CONF=" + openalConfig.string() }),
        root / "output.txt");
    ASSERT_GT(program.Pid(), 0);
    // Through the loading screen's sounds and music to the main menu, drawn.
    const bool menu = WaitFor(
        [&] {
            return Log().find("LoadingScreen:\tloading finished; on to the main menu") != std::string::npos
                || program.ExitStatus();
        },
        kStartTimeout);
    ASSERT_TRUE(menu && !program.ExitStatus()) << Log() << Output();
    const std::vector<GameTest::WindowId> windows = display.GameWindows(program.Pid());
    ASSERT_EQ(windows.size(), 1u);
    display.MoveTo(windows.front(), 0, 0);
    EXPECT_TRUE(WaitFor([&] { return display.ReadPixels(windows.front(), 250, 210, 80).colours > 2; },
        std::chrono::seconds(60)));
    display.SendClose(windows.front());
    ASSERT_TRUE(program.WaitForExit(kExitTimeout)) << Log();
    ASSERT_TRUE(WIFEXITED(*program.ExitStatus())) << "ended by signal " << WTERMSIG(*program.ExitStatus());
    EXPECT_EQ(WEXITSTATUS(*program.ExitStatus()), 0) << Log() << Output();

    const std::string output = Output();
    for (const char* error : { "Failed to open the audio device", "An internal OpenAL call failed" })
        EXPECT_EQ(output.find(error), std::string::npos) << error << "\n" << output.substr(0, 4000);
    const std::string log = Log();
    const std::string silent = "No sound output device can be opened: the game runs without sound.";
    ASSERT_NE(log.find(silent), std::string::npos) << log;
    EXPECT_EQ(log.find(silent), log.rfind(silent)) << "said once";
}

// Start after start on one X server that resets whenever its last client leaves (as a display
// manager's server or xvfb-run's does): the server resets after each run and while the program's own
// connections come and go, and a connection made during a reset is dropped. Every start still comes to
// its first screen. The program lies alone in its folder (no data to load: the window's start is what
// counts), and each start is ended as soon as its first screen is there.
TEST_F(GameProgram, FiftyStartsInARowOnOneServerEachReachTheFirstScreen)
{
    ASSERT_FALSE(xServer.PrivateName().empty()) << "needs Xvfb for a server of the test's own";
    const fs::path bare = root / "bare";
    fs::create_directories(bare);
    GameTest::PlaceProgram(game / "marrowdeep3", bare / "marrowdeep3");
    const fs::path log = bare / "game.log";
    for (int start = 1; start <= 50; ++start) {
        fs::remove(log);
        fs::remove(root / "output.txt");
        Child program(bare / "marrowdeep3", root / "started here", environment, root / "output.txt");
        ASSERT_GT(program.Pid(), 0);
        const bool shown = WaitFor(
            [&] {
                return ReadText(log).find("LOAD: Start-up finished") != std::string::npos
                    || program.ExitStatus();
            },
            kStartTimeout, std::chrono::milliseconds(20));
        ASSERT_TRUE(shown && !program.ExitStatus())
            << "start " << start << " ended (status " << program.ExitStatus().value_or(-1) << "):\n"
            << ReadText(log) << Output();
        kill(program.Pid(), SIGKILL);
        ASSERT_TRUE(program.WaitForExit(kExitTimeout));
    }
}

// A pipe where the program writes its log (a user's log reader, say): the program starts without
// waiting on it, passes it by for the log beside the save, and then a pipe there too leaves it to start
// without a log, which it says on standard error.
TEST_F(GameProgram, APipeInTheLogsPlaceIsPassedByAndTheProgramStarts)
{
    const fs::path bare = root / "bare";
    fs::create_directories(bare);
    GameTest::PlaceProgram(game / "marrowdeep3", bare / "marrowdeep3");
    ASSERT_EQ(::mkfifo((bare / "game.log").c_str(), 0600), 0);
    const fs::path saveLog = root / "xdg" / "Marrowdeep 3" / "game.log";
    for (const bool pipeBesideTheSave : { false, true }) {
        SCOPED_TRACE(pipeBesideTheSave ? "pipes in both places" : "a pipe beside the program");
        fs::create_directories(saveLog.parent_path());
        fs::remove(saveLog);
        if (pipeBesideTheSave) {
            ASSERT_EQ(::mkfifo(saveLog.c_str(), 0600), 0);
        }
        fs::remove(root / "output.txt");
        Child program(bare / "marrowdeep3", root / "started here", environment, root / "output.txt");
        ASSERT_GT(program.Pid(), 0);
        const std::string awaited = pipeBesideTheSave ? "no log is written" : "LOAD: Start-up finished";
        const bool started = WaitFor(
            [&] {
                const std::string said = pipeBesideTheSave ? Output() : ReadText(saveLog);
                return said.find(awaited) != std::string::npos || program.ExitStatus();
            },
            kStartTimeout, std::chrono::milliseconds(20));
        ASSERT_TRUE(started && !program.ExitStatus())
            << "status " << program.ExitStatus().value_or(-1) << ":\n" << Output();
        kill(program.Pid(), SIGKILL);
        ASSERT_TRUE(program.WaitForExit(kExitTimeout));
        EXPECT_EQ(fs::status(bare / "game.log").type(), fs::file_type::fifo) << "left as it stands";
    }
}

// No display to open: the program says so in its log and on standard error, ends with code 1 and
// leaves the save as it was.
TEST_F(GameProgram, WithoutADisplayItEndsWithCodeOneAndLeavesTheSaveAlone)
{
    // A display number no server listens on.
    int number = 700;
    while (number < 999
        && (fs::exists("/tmp/.X11-unix/X" + std::to_string(number))
            || fs::exists("/tmp/.X" + std::to_string(number) + "-lock")))
        ++number;
    const fs::path settingsPath = root / "xdg" / "Marrowdeep 3" / "Setting";
    ProfileCollection before;
    before.gameFolder = L"/somewhere/else/";
    before.screensaverVolume = 7;
    before.currentPlayerName = L"Ann";
    before.profiles[L"Ann"].name = L"Ann";
    fs::create_directories(settingsPath.parent_path());
    ASSERT_TRUE(WriteSettingsFile(settingsPath.wstring(), before));
    const std::string saved = ReadText(settingsPath);
    const auto savedTime = fs::last_write_time(settingsPath);

    Child program(game / "marrowdeep3", root / "started here",
        EnvironmentWithDisplay(":" + std::to_string(number)), root / "output.txt");
    ASSERT_TRUE(program.WaitForExit(kExitTimeout));
    ASSERT_TRUE(WIFEXITED(*program.ExitStatus()))
        << "ended by signal " << WTERMSIG(*program.ExitStatus()) << "\n"
        << Output();
    EXPECT_EQ(WEXITSTATUS(*program.ExitStatus()), 1) << Output();
    EXPECT_NE(
        Log().find("The game cannot start: cannot open the X display \":" + std::to_string(number) + "\""),
        std::string::npos)
        << Log();
    EXPECT_NE(Output().find("Marrowdeep 3 cannot start: cannot open the X display"), std::string::npos)
        << Output();
    EXPECT_EQ(ReadText(settingsPath), saved);
    EXPECT_EQ(fs::last_write_time(settingsPath), savedTime);
    EXPECT_EQ(Log().find("LOAD: Creating the window"), std::string::npos);
}

} // namespace
