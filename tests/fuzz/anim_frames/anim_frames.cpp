// The key-frame store "AnimFramesData.bin": key-frame, frame and mesh animations.

#include "core3/DataStream.h"
#include "core3/KeyFrameStore.h"
#include "tests/fuzz/FuzzQuietLog.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::QuietLog();
    Core::CAnimFramesData store;
    store.Load(Core::CMemoryInputStream::Create(data, size));
    // Whatever was kept can be written out again.
    store.Save(Core::CMemoryOutputStream::Create());
    return 0;
}
