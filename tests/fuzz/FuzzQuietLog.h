#pragma once
// Sends the game's log lines nowhere while a harness runs: the readers log every damaged input, and a
// million of them would only slow the fuzzer down. With MD3_FUZZ_LOG set they go to standard error.

#include "core3/Log.h"

#include <cstdlib>
#include <ostream>

namespace Fuzz {

inline void QuietLog()
{
    static std::ostream nowhere(nullptr);
    if (!std::getenv("MD3_FUZZ_LOG"))
        Core::SetLogStream(&nowhere);
}

} // namespace Fuzz
