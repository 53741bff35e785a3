// A bitmap font file and a kerning list: both readers over the same bytes.

#include "core3/BitmapFontFile.h"
#include "core3/DataStream.h"
#include "tests/fuzz/FuzzQuietLog.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::QuietLog();
    Core::BitmapFontRecord font;
    Core::ReadBitmapFont(*Core::CMemoryInputStream::Create(data, size), font);
    std::vector<Core::KerningPairRecord> pairs;
    Core::ReadKerningList(*Core::CMemoryInputStream::Create(data, size), pairs);
    return 0;
}
