// Effect files of the particle library: the input is written as "effects/e.ptc" and read.

#include "platform/magic/EffectFile.h"
#include "tests/fuzz/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::ScratchFolder folder;
    folder.Write("effects/e.ptc", std::string_view(reinterpret_cast<const char*>(data), data ? size : 0));
    std::vector<Magic::EmitterDef> emitters;
    const bool read = Magic::ReadEffectFile("effects/e.ptc", emitters);
    if (std::getenv("MD3_FUZZ_LOG"))
        std::fprintf(stderr, "read: %d, %zu emitters\n", read, emitters.size());
    if (read == emitters.empty())
        __builtin_trap(); // read means at least one emitter, refused means none
    return 0;
}
