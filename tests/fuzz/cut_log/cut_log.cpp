// Cut logs of the park-map layers: the input is written as "Scenes/Map/l_cut_log.xml" and read.

#include "core3/Xml/CutLog.h"
#include "tests/fuzz/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::ScratchFolder folder;
    folder.Write(
        "Scenes/Map/l_cut_log.xml", std::string_view(reinterpret_cast<const char*>(data), data ? size : 0));
    std::list<Core::Xml::CLayerPiece> pieces(1);
    std::string error;
    const bool read = Core::Xml::ReadCutLog("Scenes/Map/l_cut_log.xml", pieces, error);
    if (std::getenv("MD3_FUZZ_LOG"))
        std::fprintf(stderr, "read: %d, %zu pieces %s\n", read, pieces.size() - 1, error.c_str());
    if (!read && pieces.size() != 1)
        __builtin_trap(); // a refused cut log leaves the pieces as they were
    return 0;
}
