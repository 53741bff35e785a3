// The screensaver program as a process: inside a window the test creates, ending on SIGTERM or when
// that window goes; the preview picture; "-set-volume"; and the refusal while the game runs.

#include "app/ProfileCollection.h"
#include "app/profiles/SettingsFile.h"
#include "app/screensaver/PreviewPicture.h"
#include "platform/instance/InstanceLock.h"
#include "tests/game_main/ProgramUnderTest.h"
#include "tests/support/TestDisplay.h"
#include "tests/support/TestPaths.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Last: its macros clash with the test framework's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Generous: a slow machine runs the sanitised program on a software renderer.
constexpr auto kStartTimeout = 180s;
constexpr auto kEndTimeout = 90s;

const char* const kGameRunning
    = "Marrowdeep 3 is currently running. Turn off the game in order to preview the screensaver.\n";

// Windows of other processes come and go while the test looks at them: an X error is no failure here.
extern "C" int IgnoreXError(Display*, XErrorEvent*) { return 0; }

bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return condition();
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One run of the program, started with fork and exec so that its folder, environment and output are
// the test's.
class CProgram {
public:
    CProgram(const fs::path& program, const std::vector<std::string>& args,
        const std::map<std::string, std::string>& env, const fs::path& folder)
        : m_output(folder / "stdout.txt")
    {
        std::map<std::string, std::string> all;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::size_t equals = entry.find('=');
            if (equals != std::string::npos)
                all[entry.substr(0, equals)] = entry.substr(equals + 1);
        }
        all.erase("XSCREENSAVER_WINDOW");
        for (const auto& [key, value] : env) {
            if (value.empty())
                all.erase(key);
            else
                all[key] = value;
        }
        std::vector<std::string> envStrings;
        for (const auto& [key, value] : all)
            envStrings.push_back(key + "=" + value);
        std::vector<std::string> argStrings { program.string() };
        argStrings.insert(argStrings.end(), args.begin(), args.end());

        std::vector<char*> argv, envp;
        for (std::string& s : argStrings)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        for (std::string& s : envStrings)
            envp.push_back(s.data());
        envp.push_back(nullptr);
        const std::string folderName = folder.string();
        const std::string outputName = m_output.string();
        const std::string errorName = (folder / "stderr.txt").string();

        m_pid = fork();
        if (m_pid == 0) {
            // Only async-signal-safe calls here.
            if (chdir(folderName.c_str()) != 0)
                _exit(126);
            const int out = open(outputName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = open(errorName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0 || err < 0)
                _exit(126);
            dup2(out, 1);
            dup2(err, 2);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
    }

    ~CProgram()
    {
        if (m_pid > 0 && !m_ended) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    bool Started() const { return m_pid > 0; }
    bool Running()
    {
        Poll();
        return !m_ended;
    }
    void Signal(int signal) { kill(m_pid, signal); }
    // The exit code once the program ended by itself within timeout; -1 otherwise (a signal ended it,
    // or it still runs).
    int WaitExit(std::chrono::seconds timeout)
    {
        WaitFor([this] { return !Running(); }, timeout);
        if (!m_ended)
            return -1;
        return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
    }
    std::string Output() const { return ReadText(m_output); }

private:
    void Poll()
    {
        if (m_ended || m_pid <= 0)
            return;
        if (waitpid(m_pid, &m_status, WNOHANG) == m_pid)
            m_ended = true;
    }

    fs::path m_output;
    pid_t m_pid = -1;
    bool m_ended = false;
    int m_status = 0;
};

// A scratch installation: the program (hard-linked, or copied) in a game folder of its own with the
// sample data beside it when the build has made it, a home and local data folder for "Setting", and a
// runtime folder for the instance lock.
class ScreenSaverProgram : public testing::Test {
protected:
    // The suite's own X server: the windows of tests running beside it on a shared display would cover
    // the host window whose pixels these tests read. Without Xvfb the shared display serves. It does not
    // reset when a test's window and program have gone, just before the next test connects.
    static void SetUpTestSuite()
    {
        s_display = std::make_unique<GameTest::PrivateDisplay>();
        if (!s_display->PrivateName().empty())
            setenv("DISPLAY", s_display->PrivateName().c_str(), 1);
    }
    static void TearDownTestSuite() { s_display.reset(); }
    static inline std::unique_ptr<GameTest::PrivateDisplay> s_display;

    void SetUp() override
    {
        XSetErrorHandler(IgnoreXError);
        fs::create_directories(MD3_SCREENSAVER_SCRATCH);
        std::string pattern = (fs::path(MD3_SCREENSAVER_SCRATCH) / "run-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        m_root = pattern;
        fs::create_directories(m_root / "home");
        fs::create_directories(m_root / "runtime");
        fs::permissions(m_root / "runtime", fs::perms::owner_all);
        fs::create_directories(SaveFolder());
        fs::create_directories(GameFolder());

        const fs::path installed = MD3_SCREENSAVER_PROGRAM;
        m_program = GameFolder() / installed.filename();
        std::error_code error;
        fs::create_hard_link(installed, m_program, error);
        if (error)
            fs::copy_file(installed, m_program, error);
        ASSERT_FALSE(error) << error.message();
        // The sample data, where the build put it.
        // Everything but the programs and what a run leaves there.
        for (const auto& entry : fs::directory_iterator(installed.parent_path(), error)) {
            const std::string name = entry.path().filename().string();
            const bool program = entry.is_regular_file()
                && (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
            if (!program && name != "game.log" && name != "Setting")
                fs::create_symlink(entry.path(), GameFolder() / name, error);
        }
    }

    void TearDown() override
    {
        // Every text the program looked up was in its table (a missing one showed as its id) and every
        // picture it asked for loaded.
        GameTest::ExpectNothingMissing(ReadText(GameFolder() / "game.log"));
        if (m_display) {
            if (m_window)
                XDestroyWindow(m_display, m_window);
            XCloseDisplay(m_display);
        }
        std::error_code error;
        fs::remove_all(m_root, error);
    }

    fs::path SaveFolder() const { return m_root / "data-home" / "Marrowdeep 3"; }
    fs::path GameFolder() const { return m_root / "game"; }
    fs::path SettingPath() const { return SaveFolder() / "Setting"; }

    std::map<std::string, std::string> Environment(bool display) const
    {
        return {
            { "HOME", (m_root / "home").string() },
            { "XDG_DATA_HOME", (m_root / "data-home").string() },
            { "XDG_RUNTIME_DIR", (m_root / "runtime").string() },
            // The program keeps its OpenGL driver loaded to the end, so the driver's leftovers are named
            // and suppressed; a leak of ours changes the exit code.
            { "LSAN_OPTIONS",
                std::string("suppressions=") + MD3_LSAN_SUPPRESSIONS + ":print_suppressions=0" },
            { "ASAN_OPTIONS", GameTest::ProgramAsanOptions() },
            { "MD3_FRAME_RATE", GameTest::ProgramFrameRate() },
            { "ALSOFT_DRIVERS", "null" },
            { "DISPLAY", display ? std::string(std::getenv("DISPLAY")) : std::string() },
        };
    }

    // The program ended by itself with code 0 and reported no leak.
    void ExpectCleanExit(CProgram& program)
    {
        const int code = program.WaitExit(kEndTimeout);
        const std::string errors = ReadText(m_root / "stderr.txt");
        EXPECT_EQ(code, 0) << errors;
        EXPECT_EQ(errors.find("LeakSanitizer"), std::string::npos) << errors;
    }

    std::unique_ptr<CProgram> Start(const std::vector<std::string>& args, bool display = true,
        const std::map<std::string, std::string>& extra = {})
    {
        std::map<std::string, std::string> env = Environment(display);
        env.insert(extra.begin(), extra.end());
        return std::make_unique<CProgram>(m_program, args, env, m_root);
    }

    ProfileCollection Players(int volume) const
    {
        ProfileCollection collection;
        collection.gameFolder = GameFolder().wstring() + L"/";
        collection.currentPlayerName = L"Tester";
        collection.screensaverVolume = volume;
        PlayerProfile tester;
        tester.name = L"Tester";
        tester.coins = 321.0f;
        tester.musicVolume = 55.0f;
        PlayerProfile other;
        other.name = L"Other";
        other.coins = 9.0f;
        collection.profiles[tester.name] = tester;
        collection.profiles[other.name] = other;
        return collection;
    }

    void WriteSetting(const ProfileCollection& collection)
    {
        ASSERT_TRUE(WriteSettingsFile(SettingPath().wstring(), collection));
    }

    ProfileCollection ReadSetting()
    {
        ProfileCollection read;
        EXPECT_EQ(ReadSettingsFile(SettingPath().wstring(), read).result, SettingsReadResult::Read);
        return read;
    }

    // A plain window of the test's own, as a screensaver daemon makes one.
    bool OpenWindow(unsigned width, unsigned height)
    {
        m_display = testsupport::OpenTestDisplay();
        if (!m_display)
            return false;
        const int screen = DefaultScreen(m_display);
        m_window = XCreateSimpleWindow(m_display, RootWindow(m_display, screen), 0, 0, width, height, 0,
            BlackPixel(m_display, screen), BlackPixel(m_display, screen));
        XMapWindow(m_display, m_window);
        XSync(m_display, False);
        return true;
    }

    std::string WindowId() const { return std::to_string(m_window); }

    // From now on every top-level window created on the display is noted (by its creation, so a
    // window id that a gone client used before counts as new).
    void WatchNewWindows()
    {
        m_created.clear();
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
    }

    // The windows created since WatchNewWindows that still exist, are mapped and carry that title.
    std::vector<Window> NewWindowsNamed(const std::string& title)
    {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(m_display))
                m_created.push_back(event.xcreatewindow.window);
            else if (event.type == DestroyNotify)
                std::erase(m_created, event.xdestroywindow.window);
        }
        std::vector<Window> result;
        for (const Window window : m_created) {
            char* name = nullptr;
            const bool named = XFetchName(m_display, window, &name) && name && title == name;
            if (name)
                XFree(name);
            XWindowAttributes attributes {};
            if (named && XGetWindowAttributes(m_display, window, &attributes)
                && attributes.map_state == IsViewable)
                result.push_back(window);
        }
        return result;
    }

    // A key press as the keyboard would send it to window.
    void SendKey(Window window, const char* keyName)
    {
        XEvent event {};
        event.xkey.type = KeyPress;
        event.xkey.display = m_display;
        event.xkey.window = window;
        event.xkey.root = DefaultRootWindow(m_display);
        event.xkey.keycode = XKeysymToKeycode(m_display, XStringToKeysym(keyName));
        event.xkey.same_screen = True;
        XSendEvent(m_display, window, True, KeyPressMask, &event);
        XFlush(m_display);
    }

    // The windows inside the test's window.
    std::vector<Window> Children()
    {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        std::vector<Window> result;
        if (XQueryTree(m_display, m_window, &root, &parent, &children, &count)) {
            result.assign(children, children + count);
            if (children)
                XFree(children);
        }
        return result;
    }

    fs::path m_root;
    fs::path m_program;
    Display* m_display = nullptr;
    Window m_window = 0;
    std::vector<Window> m_created;
};

#define NEED_DISPLAY()                                                                                       \
    if (!std::getenv("DISPLAY"))                                                                             \
    GTEST_SKIP() << "needs an X display"

TEST_F(ScreenSaverProgram, RunsInsideTheGivenWindowAndEndsOnSigterm)
{
    NEED_DISPLAY();
    WriteSetting(Players(40));
    ASSERT_TRUE(OpenWindow(800, 500));

    auto program = Start({ "-window-id", WindowId() });
    ASSERT_TRUE(program->Started());
    const fs::path log = GameFolder() / "game.log";
    ASSERT_TRUE(WaitFor(
        [&] {
            return ReadText(log).find("LOAD: Start-up finished") != std::string::npos || !program->Running();
        },
        kStartTimeout))
        << ReadText(log);
    ASSERT_TRUE(program->Running()) << ReadText(m_root / "stderr.txt");

    // It draws into a window of the test's window's size, inside it.
    XWindowAttributes attributes {};
    std::vector<Window> children;
    ASSERT_TRUE(WaitFor([&] { return !(children = Children()).empty(); }, 30s));
    ASSERT_TRUE(XGetWindowAttributes(m_display, children.front(), &attributes));
    EXPECT_EQ(attributes.width, 800);
    EXPECT_EQ(attributes.height, 500);
    // Frames run for a while.
    std::this_thread::sleep_for(2s);
    ASSERT_TRUE(program->Running());

    program->Signal(SIGTERM);
    ExpectCleanExit(*program);
    EXPECT_NE(ReadText(log).find("Screensaver:\tended by a signal"), std::string::npos) << ReadText(log);
    EXPECT_NE(ReadText(log).find("Shutdown finished"), std::string::npos);

    // Shutdown saved "Setting": the frames counted as play time, and every player is still there.
    const ProfileCollection saved = ReadSetting();
    ASSERT_EQ(saved.profiles.count(L"Tester"), 1u);
    ASSERT_EQ(saved.profiles.count(L"Other"), 1u);
    EXPECT_GT(saved.profiles.at(L"Tester").statistics.playTime, 0.0f);
    EXPECT_EQ(saved.profiles.at(L"Tester").coins, 321.0f);
    EXPECT_EQ(saved.currentPlayerName, L"Tester");
}

// After its loading screen (at least six seconds) the screensaver shows the park map, and keeps running it.
TEST_F(ScreenSaverProgram, AfterLoadingItShowsTheParkMap)
{
    NEED_DISPLAY();
    WriteSetting(Players(40));
    ASSERT_TRUE(OpenWindow(800, 500));

    auto program = Start({ "-window-id", WindowId() });
    ASSERT_TRUE(program->Started());
    const fs::path log = GameFolder() / "game.log";
    ASSERT_TRUE(WaitFor(
        [&] {
            return ReadText(log).find("LoadingScreen:\tloading finished; on to the park") != std::string::npos
                || !program->Running();
        },
        kStartTimeout))
        << ReadText(log);
    std::this_thread::sleep_for(2s);
    ASSERT_TRUE(program->Running()) << ReadText(m_root / "stderr.txt");

    program->Signal(SIGTERM);
    ExpectCleanExit(*program);
    EXPECT_NE(ReadText(log).find("Shutdown finished"), std::string::npos) << ReadText(log);
}

// As an X11 screensaver host starts it: "--root" on the command line, the host's window in
// XSCREENSAVER_WINDOW. The host resizes its window when the screens change: the picture follows.
TEST_F(ScreenSaverProgram, UnderAHostItDrawsInTheNamedWindowAndFollowsItsSize)
{
    NEED_DISPLAY();
    WriteSetting(Players(40));
    ASSERT_TRUE(OpenWindow(640, 400));

    auto program = Start({ "--root" }, true, { { "XSCREENSAVER_WINDOW", "0x" + [&] {
                                                    char hex[32];
                                                    std::snprintf(hex, sizeof hex, "%lx", m_window);
                                                    return std::string(hex);
                                                }() } });
    const fs::path log = GameFolder() / "game.log";
    ASSERT_TRUE(WaitFor(
        [&] {
            return ReadText(log).find("LOAD: Start-up finished") != std::string::npos || !program->Running();
        },
        kStartTimeout))
        << ReadText(log);
    ASSERT_TRUE(program->Running()) << ReadText(m_root / "stderr.txt");
    std::vector<Window> children;
    ASSERT_TRUE(WaitFor([&] { return !(children = Children()).empty(); }, 30s));
    XWindowAttributes attributes {};
    ASSERT_TRUE(XGetWindowAttributes(m_display, children.front(), &attributes));
    EXPECT_EQ(attributes.width, 640);
    EXPECT_EQ(attributes.height, 400);

    XResizeWindow(m_display, m_window, 1000, 600);
    XSync(m_display, False);
    EXPECT_TRUE(WaitFor(
        [&] {
            return XGetWindowAttributes(m_display, children.front(), &attributes) && attributes.width == 1000
                && attributes.height == 600;
        },
        30s))
        << attributes.width << " x " << attributes.height;
    EXPECT_TRUE(WaitFor(
        [&] { return ReadText(log).find("Screensaver:\tthe window is now 1000 x 600") != std::string::npos; },
        30s))
        << ReadText(log);
    // Frames go on at the new size.
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(program->Running()) << ReadText(m_root / "stderr.txt");

    program->Signal(SIGTERM);
    ExpectCleanExit(*program);
    EXPECT_NE(ReadText(log).find("Screensaver:\tended by a signal"), std::string::npos) << ReadText(log);
}

// A minute under an X11 screensaver host: the park map fills the host's window and its animations move
// the picture; the camera follows the walking character of a player past the park's opening (a scene
// won, no obstacle being cleared), so the whole map scrolls under it; SIGTERM ends it cleanly with the
// players and the screensaver's volume saved.
TEST_F(ScreenSaverProgram, UnderAHostItAnimatesTheParkForAMinuteAndKeepsItsVolume)
{
    NEED_DISPLAY();
    ProfileCollection players = Players(40);
    players.profiles[L"Tester"].statistics.values[20] = 1; // scenes won
    players.profiles[L"Tester"].obstacleBeingCleared = -1;
    WriteSetting(players);
    ASSERT_TRUE(OpenWindow(640, 400));
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%lx", m_window);
    auto program = Start({ "--root" }, true, { { "XSCREENSAVER_WINDOW", hex } });
    const fs::path log = GameFolder() / "game.log";
    ASSERT_TRUE(WaitFor(
        [&] {
            return ReadText(log).find("LoadingScreen:\tloading finished; on to the park") != std::string::npos
                || !program->Running();
        },
        kStartTimeout))
        << ReadText(log);
    ASSERT_TRUE(program->Running()) << ReadText(m_root / "stderr.txt");
    std::vector<Window> children;
    ASSERT_TRUE(WaitFor([&] { return !(children = Children()).empty(); }, 30s));

    // Every eighth pixel of the program's window, as the screen shows it.
    const auto sample = [&] {
        std::vector<unsigned long> pixels;
        XRaiseWindow(m_display, m_window);
        XSync(m_display, False);
        XImage* image = XGetImage(m_display, children.front(), 0, 0, 640, 400, AllPlanes, ZPixmap);
        if (!image)
            return pixels;
        for (int y = 0; y < 400; y += 8)
            for (int x = 0; x < 640; x += 8)
                pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
        XDestroyImage(image);
        return pixels;
    };
    // The loading screen gives way to black while the park is built, and the park fades in from it, slower
    // on a busy machine: the minute starts with the park's first picture.
    const auto colours = [](const std::vector<unsigned long>& shot) {
        return std::set<unsigned long>(shot.begin(), shot.end()).size();
    };
    WaitFor([&] { return colours(sample()) < 16u || !program->Running(); }, 30s);
    ASSERT_TRUE(WaitFor([&] { return colours(sample()) >= 16u || !program->Running(); }, 60s))
        << "no picture in the window";
    std::vector<std::vector<unsigned long>> shots;
    for (int i = 0; i < 6 && program->Running(); ++i) {
        std::this_thread::sleep_for(10s);
        shots.push_back(sample());
    }
    ASSERT_TRUE(program->Running()) << ReadText(m_root / "stderr.txt");
    ASSERT_EQ(shots.size(), 6u);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        ASSERT_EQ(shots[i].size(), 80u * 50u);
        EXPECT_GE(colours(shots[i]), 16u) << "a picture, not a plain fill: shot " << i << ", colour " << std::hex
                                          << shots[i].front() << std::dec << "\n" << ReadText(log);
    }
    int moving = 0;
    std::size_t mostChanged = 0;
    for (std::size_t i = 1; i < shots.size(); ++i) {
        moving += shots[i] != shots[i - 1] ? 1 : 0;
        std::size_t changed = 0;
        for (std::size_t p = 0; p < shots[i].size(); ++p)
            changed += shots[i][p] != shots[i - 1][p] ? 1 : 0;
        mostChanged = std::max(mostChanged, changed);
    }
    EXPECT_GE(moving, 4) << "the park's animations move the picture";
    // The map's animations change a few places of the picture; a camera that follows the walker moves it
    // all.
    EXPECT_GT(mostChanged, shots.front().size() / 2) << "the camera stands still: " << mostChanged << " of "
                                                     << shots.front().size() << " samples changed at most";
    EXPECT_EQ(ReadText(log).find("ScrollMap:\tno map object"), std::string::npos) << ReadText(log);

    program->Signal(SIGTERM);
    ExpectCleanExit(*program);
    EXPECT_NE(ReadText(log).find("Screensaver:\tended by a signal"), std::string::npos) << ReadText(log);
    EXPECT_NE(ReadText(m_root / "stdout.txt").find("THEO: start moving from:"), std::string::npos)
        << "the walker does not walk";
    const ProfileCollection saved = ReadSetting();
    EXPECT_EQ(saved.screensaverVolume, 40);
    EXPECT_EQ(saved.currentPlayerName, L"Tester");
    EXPECT_EQ(saved.profiles.count(L"Other"), 1u);
}

TEST_F(ScreenSaverProgram, EndsWhenTheWindowIsDestroyed)
{
    NEED_DISPLAY();
    WriteSetting(Players(40));
    ASSERT_TRUE(OpenWindow(320, 200));

    auto program = Start({ "-window-id", WindowId() });
    const fs::path log = GameFolder() / "game.log";
    ASSERT_TRUE(WaitFor(
        [&] {
            return ReadText(log).find("LOAD: Start-up finished") != std::string::npos || !program->Running();
        },
        kStartTimeout));
    ASSERT_TRUE(program->Running()) << ReadText(m_root / "stderr.txt");
    std::this_thread::sleep_for(1s);

    XDestroyWindow(m_display, m_window);
    XSync(m_display, False);
    m_window = 0;
    ExpectCleanExit(*program);
    EXPECT_NE(ReadText(log).find("Screensaver:\tthe window was destroyed"), std::string::npos)
        << ReadText(log);
    EXPECT_NE(ReadText(log).find("Shutdown finished"), std::string::npos);
    EXPECT_GT(ReadSetting().profiles.at(L"Tester").statistics.playTime, 0.0f);
}

TEST_F(ScreenSaverProgram, InItsOwnWindowAKeyEndsIt)
{
    NEED_DISPLAY();
    WriteSetting(Players(40));
    m_display = testsupport::OpenTestDisplay();
    ASSERT_TRUE(m_display);
    WatchNewWindows();
    auto program = Start({});
    const fs::path log = GameFolder() / "game.log";
    ASSERT_TRUE(WaitFor(
        [&] {
            return ReadText(log).find("LOAD: Start-up finished") != std::string::npos || !program->Running();
        },
        kStartTimeout));
    ASSERT_TRUE(program->Running()) << ReadText(m_root / "stderr.txt");
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(program->Running()) << "ended before any input";

    // A key press on every window the program opened, as the keyboard would send it.
    WaitFor(
        [&] {
            for (const Window window : NewWindowsNamed("Marrowdeep 3"))
                SendKey(window, "space");
            return !program->Running();
        },
        kEndTimeout);
    ExpectCleanExit(*program);
    EXPECT_NE(ReadText(log).find("Screensaver:\tended by input"), std::string::npos) << ReadText(log);
    EXPECT_GT(ReadSetting().profiles.at(L"Tester").statistics.playTime, 0.0f);
}

TEST_F(ScreenSaverProgram, PreviewFillsTheWindowItIsGivenAndFollowsItsSize)
{
    NEED_DISPLAY();
    ASSERT_TRUE(OpenWindow(320, 200));
    Visual* visual = DefaultVisual(m_display, DefaultScreen(m_display));
    if (visual->c_class != TrueColor || visual->red_mask != 0xFF0000 || visual->blue_mask != 0xFF)
        GTEST_SKIP() << "needs a 24-bit true-colour display";

    auto program = Start({ "-preview", WindowId() });
    const std::vector<std::uint8_t> picture = MakePreviewPicture();
    // The picture's pixel at a share of its width and height; the sky darkens by one step a row.
    const auto near = [&](unsigned long seen, double fx, double fy) {
        const std::uint8_t* p = &picture[(std::size_t(fy * kPreviewHeight) * kPreviewWidth
                                             + std::size_t(fx * kPreviewWidth))
            * 3];
        const int channels[] = { int(seen >> 16 & 0xFF), int(seen >> 8 & 0xFF), int(seen & 0xFF) };
        for (int i = 0; i < 3; ++i) {
            if (std::abs(channels[i] - int(p[i])) > 4)
                return false;
        }
        return true;
    };
    const auto pixel = [&](int x, int y) {
        XImage* image = XGetImage(m_display, m_window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return ~0ul;
        const unsigned long value = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return value;
    };
    // The sky at the top left, the moon's middle, the hill at the bottom right and below the middle:
    // the whole window shows the picture. Windows of other tests may cover the window for a while: raise
    // it (the program repaints on the exposure) and look again until every sample is right at once.
    const auto fills = [&](int width, int height) {
        XRaiseWindow(m_display, m_window);
        XSync(m_display, False);
        const std::pair<double, double> shares[] = { { 0.03, 0.03 }, { 112.0 / kPreviewWidth, 30.0 / kPreviewHeight },
            { 0.98, 0.98 }, { 0.5, 0.92 }, { 0.9, 0.5 } };
        for (const auto& [fx, fy] : shares) {
            if (!near(pixel(int(fx * width), int(fy * height)), fx, fy))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(WaitFor([&] { return fills(320, 200); }, 60s));

    // The host makes its window larger: the picture grows with it.
    XResizeWindow(m_display, m_window, 480, 360);
    XSync(m_display, False);
    EXPECT_TRUE(WaitFor([&] { return fills(480, 360); }, 60s));
    EXPECT_FALSE(fs::exists(SettingPath())); // no application ran

    program->Signal(SIGTERM);
    ExpectCleanExit(*program);
}

TEST_F(ScreenSaverProgram, OptionsWindowCancelKeepsTheFileAndOkStoresTheSlider)
{
    NEED_DISPLAY();
    WriteSetting(Players(0));
    const std::string before = ReadText(SettingPath());
    m_display = testsupport::OpenTestDisplay();
    ASSERT_TRUE(m_display);

    const auto run = [&](const std::vector<const char*>& keys) {
        WatchNewWindows();
        auto program = Start({ "-config" });
        std::vector<Window> windows;
        ASSERT_TRUE(
            WaitFor([&] { return !(windows = NewWindowsNamed("Options")).empty() || !program->Running(); },
                kStartTimeout));
        ASSERT_TRUE(program->Running()) << ReadText(m_root / "stderr.txt");
        const Window window = windows.front();
        for (const char* key : keys)
            SendKey(window, key);
        ExpectCleanExit(*program);
    };

    // The slider moves, then Escape cancels: the file stays as it was.
    run({ "Right", "Right", "Escape" });
    EXPECT_EQ(ReadText(SettingPath()), before);

    // Opened at 29 (the default 30), one step right and Enter: 31, every player kept.
    run({ "Right", "Return" });
    EXPECT_EQ(ReadSetting(), Players(31));
}

TEST_F(ScreenSaverProgram, SetVolumeStoresWhatOkWouldAndKeepsThePlayers)
{
    WriteSetting(Players(40));
    auto program = Start({ "-set-volume", "64" }, false);
    ExpectCleanExit(*program);
    ProfileCollection expected = Players(65);
    EXPECT_EQ(ReadSetting(), expected);

    // Not a slider position: nothing changes.
    program = Start({ "-set-volume", "101" }, false);
    EXPECT_EQ(program->WaitExit(kEndTimeout), 2);
    EXPECT_EQ(ReadSetting().screensaverVolume, 65);

    // A read-only file is not replaced, and the command says so.
    fs::permissions(SettingPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = ReadText(SettingPath());
    program = Start({ "-set-volume", "5" }, false);
    EXPECT_EQ(program->WaitExit(kEndTimeout), 1);
    EXPECT_EQ(ReadText(SettingPath()), before);
}

TEST_F(ScreenSaverProgram, PrintsItsUsageWhenAskedAndRejectsWhatItDoesNotKnow)
{
    for (const char* ask : { "-h", "--help" }) {
        SCOPED_TRACE(ask);
        auto program = Start({ ask }, false);
        ExpectCleanExit(*program);
        const std::string usage = program->Output();
        EXPECT_TRUE(usage.starts_with("Usage: marrowdeep3-screensaver ")) << usage;
        for (const char* option : { "-root", "-window-id ID", "-preview ID", "-config", "-set-volume N" })
            EXPECT_NE(usage.find(option), std::string::npos) << option;
        EXPECT_EQ(ReadText(m_root / "stderr.txt"), "");
    }
    auto program = Start({ "-x" }, false);
    EXPECT_EQ(program->WaitExit(kEndTimeout), 2);
    EXPECT_EQ(program->Output(), "");
    EXPECT_TRUE(ReadText(m_root / "stderr.txt").starts_with("marrowdeep3-screensaver: unknown argument: -x\nUsage:"))
        << ReadText(m_root / "stderr.txt");
}

TEST_F(ScreenSaverProgram, RefusesWhileTheGameRuns)
{
    // The test holds the instance lock as the running game would.
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    const std::string saved = old ? old : "";
    setenv("XDG_RUNTIME_DIR", (m_root / "runtime").c_str(), 1);
    const Platform::InstanceLockResult lock = Platform::AcquireInstanceLock("Marrowdeep 3");
    if (old)
        setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    ASSERT_EQ(lock, Platform::InstanceLockResult::Acquired);

    WriteSetting(Players(40));
    const std::string before = ReadText(SettingPath());
    // A window that does not exist: the refusal comes first, so the program never looks for it.
    auto program = Start({ "-window-id", "0x1234" }, false);
    ExpectCleanExit(*program);
    EXPECT_EQ(program->Output(), kGameRunning);
    EXPECT_EQ(ReadText(SettingPath()), before);
    // The application never started: its log, emptied where the program started, stays empty.
    EXPECT_EQ(ReadText(m_root / "game.log"), "");
    EXPECT_FALSE(fs::exists(GameFolder() / "game.log"));
}

} // namespace
