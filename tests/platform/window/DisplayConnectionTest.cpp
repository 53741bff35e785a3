// The program's hold on the display: the OpenGL driver that a window loaded stays loaded after the last
// window has gone (so that its allocations keep their module's name until the process ends), and the
// primary monitor read from the server's monitor list.

#include "platform/window/DisplayConnection.h"

#include "platform/window/NativeWindow.h"
#include "tests/support/TestDisplay.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <link.h>
#include <pthread.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Last: its macros clash with the test framework's names.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

int CountDriBuilds(dl_phdr_info* info, std::size_t, void* count)
{
    if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
        ++*static_cast<int*>(count);
    return 0;
}

int LoadedDriDrivers()
{
    int count = 0;
    dl_iterate_phdr(CountDriBuilds, &count);
    return count;
}

TEST(DisplayConnection, TheGlDriverStaysLoadedAfterTheLastWindowHasGone)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (Xvfb)";
    {
        platform::NativeWindow window(64, 48, "driver", 4);
        ASSERT_TRUE(window.isOpen());
        ASSERT_TRUE(window.setActive(true));
        window.display();
        EXPECT_GT(LoadedDriDrivers(), 0) << "the window's context loads a DRI driver";
    }
    EXPECT_GT(LoadedDriDrivers(), 0);
    std::string error;
    EXPECT_TRUE(platform::OpenDisplayConnection(error)) << error;
    EXPECT_NE(platform::HeldDisplay(), nullptr);
}

// An Xvfb of the test's own with one screen of that size. As Xvfb does unless told otherwise (and a
// display manager's server does), it resets whenever its last client leaves.
class OwnServer {
public:
    explicit OwnServer(const char* screen)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            const int devNull = open("/dev/null", O_WRONLY);
            if (devNull >= 0) {
                dup2(devNull, 1);
                dup2(devNull, 2);
            }
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
                static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c = 0;
        while (m_pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            m_name = ":" + number;
    }
    ~OwnServer()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;

    // ":N", or empty when Xvfb could not be started.
    const std::string& Name() const { return m_name; }

private:
    pid_t m_pid = -1;
    std::string m_name;
};

// A server of the test's own with one wide screen, so that its monitor list can be changed freely, and
// the test's connection to it.
class WideServer : public OwnServer {
public:
    explicit WideServer(const char* screen)
        : OwnServer(screen)
    {
        if (!Name().empty())
            m_display = testsupport::OpenTestDisplay(Name().c_str());
    }
    ~WideServer()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    Display* display() const { return m_display; }

    // Puts a monitor (no output of its own) into the server's list, in place of one of that name.
    void SetMonitor(const char* name, int x, int y, int width, int height, bool primary)
    {
        XRRMonitorInfo monitor {};
        monitor.name = XInternAtom(m_display, name, False);
        monitor.primary = primary;
        monitor.x = x;
        monitor.y = y;
        monitor.width = width;
        monitor.height = height;
        monitor.mwidth = width / 4;
        monitor.mheight = height / 4;
        monitor.noutput = 0;
        // The server refuses to redefine a monitor in place.
        int count = 0;
        if (XRRMonitorInfo* listed = XRRGetMonitors(m_display, DefaultRootWindow(m_display), False, &count)) {
            for (int i = 0; i < count; ++i)
                if (listed[i].name == monitor.name)
                    XRRDeleteMonitor(m_display, DefaultRootWindow(m_display), monitor.name);
            XRRFreeMonitors(listed);
        }
        XRRSetMonitor(m_display, DefaultRootWindow(m_display), &monitor);
        XSync(m_display, False);
    }

private:
    Display* m_display = nullptr;
};

TEST(DisplayConnection, ThePrimaryMonitorComesFromTheServersMonitorList)
{
    WideServer server("3840x1080x24");
    ASSERT_NE(server.display(), nullptr) << "needs Xvfb";
    int major = 0, minor = 0;
    if (!XRRQueryVersion(server.display(), &major, &minor) || major * 100 + minor < 105)
        GTEST_SKIP() << "the server has no monitor list";
    platform::MonitorRect primary;

    // Two monitors side by side, the right one primary.
    server.SetMonitor("LEFT", 0, 0, 1920, 1080, false);
    server.SetMonitor("RIGHT", 1920, 0, 1920, 1080, true);
    ASSERT_TRUE(platform::PrimaryMonitorOf(server.display(), primary));
    EXPECT_EQ(primary.x, 1920);
    EXPECT_EQ(primary.y, 0);
    EXPECT_EQ(primary.width, 1920u);
    EXPECT_EQ(primary.height, 1080u);

    // The left one made primary, and smaller.
    server.SetMonitor("RIGHT", 1920, 0, 1920, 1080, false);
    server.SetMonitor("LEFT", 0, 0, 1280, 1024, true);
    ASSERT_TRUE(platform::PrimaryMonitorOf(server.display(), primary));
    EXPECT_EQ(primary.x, 0);
    EXPECT_EQ(primary.width, 1280u);
    EXPECT_EQ(primary.height, 1024u);

    EXPECT_FALSE(platform::PrimaryMonitorOf(nullptr, primary));
}

// Clients that come and go one after another on a server that resets whenever its last client leaves:
// a connection that comes as the last one leaves is dropped by the reset (a few in a hundred, more on a
// loaded machine). One asked for through OpenDisplayWhenReady is waited for and made, every time.
TEST(DisplayConnection, AConnectionAskedForWhileTheServerResetsIsMadeOnceItIsBack)
{
    OwnServer server("640x480x24");
    ASSERT_FALSE(server.Name().empty()) << "needs Xvfb";
    XInitThreads();
    const std::string name = server.Name();
    // Other clients keep the server resetting: each connects, is the only client for a moment, and leaves.
    std::atomic<bool> done { false };
    std::atomic<int> dropped { 0 };
    std::thread others([&] {
        // A connection dropped before its greeting was written raises SIGPIPE in this thread.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        while (!done) {
            if (Display* other = XOpenDisplay(name.c_str()))
                XCloseDisplay(other);
            else
                ++dropped;
        }
    });
    constexpr int kClients = 200;
    int made = 0;
    for (int client = 0; client < kClients; ++client) {
        Display* display = platform::OpenDisplayWhenReady(name.c_str(), std::chrono::seconds(30));
        if (!display)
            break;
        XSync(display, False);
        ++made;
        XCloseDisplay(display);
    }
    done = true;
    others.join();
    EXPECT_EQ(made, kClients) << "the server dropped " << dropped << " connections of the other clients";
}

} // namespace
