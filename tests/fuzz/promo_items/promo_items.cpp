// The cross-promotion screen's data file "screenData.xml": the input is written as that file and read;
// the onclick text of every item read is classified as a click would (never opened here).

#include "screens/promotion/PromoItems.h"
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
    folder.Write("screenData.xml", std::string_view(reinterpret_cast<const char*>(data), data ? size : 0));
    std::vector<PromoItem> items;
    const bool read = ReadPromoItems("screenData.xml", items);
    std::size_t closing = 0;
    for (const PromoItem& item : items)
        closing += IsPromoClose(item.onclick) ? 1 : 0;
    if (std::getenv("MD3_FUZZ_LOG"))
        std::fprintf(stderr, "read: %d, %zu items, %zu closing\n", read, items.size(), closing);
    return 0;
}
