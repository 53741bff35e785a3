// Framed animations: a frame-list file and the sheet descriptions it names. The input holds the frame
// list and a sheet description, cut at "\n@@\n"; they are written as "anims/a.xml" and "anims/s.xml",
// then the whole description is read.

#include "core3/FrameAnimationFiles.h"
#include "tests/fuzz/FuzzQuietLog.h"
#include "tests/fuzz/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::QuietLog();

    const auto pieces = Fuzz::SplitInput(data, size, "\n@@\n", 2);
    Fuzz::ScratchFolder folder;
    folder.Write("anims/a.xml", pieces[0]);
    if (pieces.size() > 1)
        folder.Write("anims/s.xml", pieces[1]);

    FramedAnimationInfo info;
    std::string error;
    const bool read = ReadFramedAnimationInfo("anims/a.xml", info, error);
    if (std::getenv("MD3_FUZZ_LOG"))
        std::fprintf(stderr, "read: %d, %zu sequences, %zu frames %s\n", read, info.sequences.size(),
            info.frames.size(), error.c_str());
    return 0;
}
