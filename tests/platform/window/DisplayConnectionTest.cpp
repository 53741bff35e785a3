// The program's hold on the OpenGL driver: a driver that a window loaded stays loaded after the last
// window has gone, so that its allocations keep their module's name until the process ends.

#include "platform/window/DisplayConnection.h"

#include "platform/window/NativeWindow.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <link.h>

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

} // namespace
