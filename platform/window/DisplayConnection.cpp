#include "platform/window/DisplayConnection.h"

#include <X11/Xlib.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <mutex>
#include <set>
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

} // namespace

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
            const auto end
                = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDisplayOpenTimeoutMs);
            for (;;) {
                held.display = XOpenDisplay(nullptr);
                if (held.display || std::chrono::steady_clock::now() >= end)
                    break;
                std::this_thread::sleep_for(kRetryPause);
            }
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
