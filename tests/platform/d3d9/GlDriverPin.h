#pragma once

// Keeps Mesa's software OpenGL driver loaded until the process ends. The driver is unloaded when the
// last X display connection closes, before the leak checker runs; its allocations then show up with no
// module to name, and the checker's suppressions for the driver cannot match them.

#include <dlfcn.h>

namespace testsupport {

inline void pinGlDriver()
{
    static const bool pinned = [] {
        return dlopen("swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr
            || dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
    }();
    (void)pinned;
}

} // namespace testsupport
