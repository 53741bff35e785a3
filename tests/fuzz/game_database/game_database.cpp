// The game database "gamedata.bin": all 27 sections, read all or nothing.

#include "app/GameDatabase.h"
#include "core3/DataStream.h"
#include "tests/fuzz/FuzzQuietLog.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::QuietLog();
    GameDatabase database;
    database.castlePrices = { 7 };
    const bool read = database.Deserialize(Core::CMemoryInputStream::Create(data, size));
    // A failed read leaves the database as it was.
    if (!read && database.castlePrices != std::vector<int32_t> { 7 })
        std::abort();
    return 0;
}
