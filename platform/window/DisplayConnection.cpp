#include "platform/window/DisplayConnection.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <mutex>
#include <pthread.h>
#include <set>
#include <signal.h>
#include <thread>
#include <vector>

namespace platform {

namespace {

    constexpr auto kRetryPause = std::chrono::milliseconds(50);

    struct Held {
        std::mutex lock;
        bool tried = false;
        Display* display = nullptr;
        std::string error;
        std::set<std::string> keptDrivers;
    };

    Held& State()
    {
        // Never destroyed: the connection lasts until the process ends.
        static Held* held = new Held();
        return *held;
    }

    // A loaded OpenGL driver: Mesa's DRI drivers and the GLX vendor library that loads them.
    bool IsGlDriver(const char* path)
    {
        const char* name = std::strrchr(path, '/');
        name = name ? name + 1 : path;
        return std::strstr(name, "_dri.so") != nullptr || std::strncmp(name, "libGLX_mesa.so", 14) == 0;
    }

    int CollectGlDrivers(dl_phdr_info* info, std::size_t, void* out)
    {
        if (info->dlpi_name && *info->dlpi_name && IsGlDriver(info->dlpi_name))
            static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
        return 0;
    }

    // One try. A server that drops the connection before the client has written its greeting would end
    // the process with SIGPIPE: the signal is held back for this thread meanwhile, and one that the try
    // raised is taken away unseen, so that a dropped connection is just a failed try.
    Display* TryToOpen(const char* name)
    {
        sigset_t pipe, previous;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, &previous);
        Display* display = XOpenDisplay(name);
        if (!sigismember(&previous, SIGPIPE)) {
            sigset_t pending;
            if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE)) {
                const timespec none {};
                sigtimedwait(&pipe, nullptr, &none);
            }
            pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        }
        return display;
    }

} // namespace

_XDisplay* OpenDisplayWhenReady(const char* name, std::chrono::milliseconds timeout)
{
    if (!name) {
        name = std::getenv("DISPLAY");
        if (!name || !*name)
            return nullptr;
    }
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (Display* display = TryToOpen(name))
            return display;
        if (std::chrono::steady_clock::now() >= end)
            return nullptr;
        std::this_thread::sleep_for(kRetryPause);
    }
}

bool OpenDisplayConnection(std::string& error)
{
    Held& held = State();
    std::lock_guard<std::mutex> guard(held.lock);
    if (!held.tried) {
        held.tried = true;
        // Before any other use of Xlib: the program's threads may share connections.
        XInitThreads();
        const char* name = std::getenv("DISPLAY");
        if (!name || !*name) {
            held.error = "DISPLAY is not set";
        } else {
            held.display = OpenDisplayWhenReady(nullptr, std::chrono::milliseconds(kDisplayOpenTimeoutMs));
            if (!held.display)
                held.error = std::string("cannot open the X display \"") + name + "\"";
        }
    }
    error = held.error;
    return held.display != nullptr;
}

_XDisplay* HeldDisplay()
{
    Held& held = State();
    std::lock_guard<std::mutex> guard(held.lock);
    return held.display;
}

bool PrimaryMonitorOf(_XDisplay* display, MonitorRect& out)
{
    if (!display)
        return false;
    const int screen = DefaultScreen(display);
    out = { 0, 0, unsigned(DisplayWidth(display, screen)), unsigned(DisplayHeight(display, screen)) };
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // The monitor list came with version 1.5 of the extension.
    if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor)
        || major < 1 || (major == 1 && minor < 5))
        return true;
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(display, RootWindow(display, screen), True, &count);
    if (!monitors)
        return true;
    const XRRMonitorInfo* chosen = nullptr;
    for (int i = 0; i < count && !chosen; ++i)
        if (monitors[i].primary)
            chosen = &monitors[i];
    if (!chosen && count > 0)
        chosen = &monitors[0];
    if (chosen && chosen->width > 0 && chosen->height > 0)
        out = { chosen->x, chosen->y, unsigned(chosen->width), unsigned(chosen->height) };
    XRRFreeMonitors(monitors);
    return true;
}

bool PrimaryMonitor(MonitorRect& out) { return PrimaryMonitorOf(HeldDisplay(), out); }

void KeepGlDriverLoaded()
{
    std::vector<std::string> loaded;
    dl_iterate_phdr(CollectGlDrivers, &loaded);
    Held& held = State();
    std::lock_guard<std::mutex> guard(held.lock);
    for (const std::string& path : loaded) {
        if (held.keptDrivers.count(path))
            continue;
        // Another reference that is never given back, on a library that is already there; marked never
        // to be unloaded.
        if (dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
            held.keptDrivers.insert(path);
    }
}

} // namespace platform
