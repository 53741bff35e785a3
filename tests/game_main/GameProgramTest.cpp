// The real game program on the sample data folder, in a window on the X display: start-up, frames,
// the picture, closing the window, the single instance and what it writes into "Setting".

#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/profiles/SettingsFile.h"
#include "tests/game_main/X11Windows.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Generous: an instrumented build on a slow shared machine.
constexpr auto kStartTimeout = std::chrono::seconds(180);
constexpr auto kExitTimeout = std::chrono::seconds(90);
constexpr auto kPoll = std::chrono::milliseconds(100);

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

template <class Predicate> bool WaitFor(Predicate done, std::chrono::seconds timeout)
{
    const auto end = Clock::now() + timeout;
    while (Clock::now() < end) {
        if (done())
            return true;
        std::this_thread::sleep_for(kPoll);
    }
    return done();
}

// A started program; killed if the test leaves it running.
class Child {
public:
    Child(const fs::path& program, const fs::path& workingFolder, const std::vector<std::string>& environment,
        const fs::path& outputFile)
    {
        const std::string output = outputFile.string();
        std::vector<char*> env;
        for (const std::string& entry : environment)
            env.push_back(const_cast<char*>(entry.c_str()));
        env.push_back(nullptr);
        const std::string path = program.string();
        const std::string folder = workingFolder.string();
        m_pid = fork();
        if (m_pid == 0) {
            if (chdir(folder.c_str()) != 0)
                _exit(126);
            // The program's own output (and the sanitizers' reports) go to a file beside its folder.
            const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (out >= 0) {
                dup2(out, 1);
                dup2(out, 2);
                close(out);
            }
            char* argv[] = { const_cast<char*>(path.c_str()), nullptr };
            execve(path.c_str(), argv, env.data());
            _exit(127);
        }
    }
    ~Child()
    {
        if (m_pid > 0 && !m_status) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    pid_t Pid() const { return m_pid; }
    // The exit status once the program has ended; nothing while it runs.
    std::optional<int> ExitStatus()
    {
        if (!m_status && m_pid > 0) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
                m_status = status;
        }
        return m_status;
    }
    bool WaitForExit(std::chrono::seconds timeout)
    {
        return WaitFor([this] { return ExitStatus().has_value(); }, timeout);
    }

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

// An X server of the test's own, so that windows of other tests on the shared display never mix in;
// the shared display ($DISPLAY) when Xvfb cannot be started.
class PrivateDisplay {
public:
    PrivateDisplay()
    {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(pipeFds[0]);
            const int devNull = open("/dev/null", O_WRONLY);
            if (devNull >= 0) {
                dup2(devNull, 1);
                dup2(devNull, 2);
            }
            const std::string fd = std::to_string(pipeFds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
                "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeFds[1]);
        // Xvfb writes its display number once it accepts connections.
        std::string number;
        char c = 0;
        while (m_pid > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipeFds[0]);
        if (!number.empty())
            m_name = ":" + number;
    }
    ~PrivateDisplay()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    // ":N" of the private server, or $DISPLAY.
    std::string Name() const
    {
        if (!m_name.empty())
            return m_name;
        const char* shared = getenv("DISPLAY");
        return shared ? shared : "";
    }

private:
    pid_t m_pid = -1;
    std::string m_name;
};

class GameProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(getenv("DISPLAY"), nullptr) << "needs an X display (Xvfb)";
        ASSERT_TRUE(fs::exists(fs::path(MD3_GAME_DIR) / "gamedata.bin"))
            << "the sample data folder is missing: build the target sample_data";
        std::string pattern = (fs::temp_directory_path() / "md3-game-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root = pattern;
        // The program finds its data beside itself: a copy of the game folder with a copy of the program.
        game = root / "game";
        fs::copy(MD3_GAME_DIR, game, fs::copy_options::recursive);
        fs::remove(game / "game.log");
        fs::copy_file(MD3_GAME_BINARY, game / "marrowdeep3", fs::copy_options::overwrite_existing);
        fs::create_directories(root / "home");
        fs::create_directories(root / "xdg");
        fs::create_directories(root / "started here");
        fs::create_directories(root / "run");
        fs::permissions(root / "run", fs::perms::owner_all);

        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            if (!text.starts_with("HOME=") && !text.starts_with("XDG_DATA_HOME=")
                && !text.starts_with("LSAN_OPTIONS=") && !text.starts_with("ALSOFT_DRIVERS=")
                && !text.starts_with("XDG_RUNTIME_DIR=") && !text.starts_with("DISPLAY="))
                environment.push_back(text);
        }
        environment.push_back("HOME=" + (root / "home").string());
        environment.push_back("XDG_DATA_HOME=" + (root / "xdg").string());
        environment.push_back("ALSOFT_DRIVERS=null");
        environment.push_back("DISPLAY=" + xServer.Name());
        // The instance lock lies there: other copies of the game on this machine do not count.
        environment.push_back("XDG_RUNTIME_DIR=" + (root / "run").string());
        // The GL driver is unloaded with the window, so its leftovers show as leaks of an unknown module,
        // which no suppression can name: leaks are reported in the output but do not change the status.
        environment.push_back(std::string("LSAN_OPTIONS=suppressions=") + MD3_GAME_LSAN_SUPPRESSIONS
            + ":print_suppressions=0:exitcode=0");
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    std::string Log() const { return ReadText(game / "game.log"); }
    // The program's standard output and error (its sanitizer reports among them).
    std::string Output() const { return ReadText(root / "output.txt"); }

    PrivateDisplay xServer;
    fs::path root, game;
    std::vector<std::string> environment;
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
