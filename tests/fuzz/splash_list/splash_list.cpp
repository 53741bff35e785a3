// The splash screen's list "splashdata.xml": the input is written as that file and read.

#include "screens/SplashScreen.h"
#include "tests/fuzz/FuzzQuietLog.h"
#include "tests/fuzz/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::QuietLog();

    Fuzz::ScratchFolder folder;
    folder.Write("splashdata.xml", std::string_view(reinterpret_cast<const char*>(data), data ? size : 0));
    std::vector<SplashEntry> entries;
    const bool read = ReadSplashList("splashdata.xml", entries);
    if (std::getenv("MD3_FUZZ_LOG"))
        std::fprintf(stderr, "read: %d, %zu entries\n", read, entries.size());
    return 0;
}
