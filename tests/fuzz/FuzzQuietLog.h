#pragma once
// Sends the game's log lines nowhere while a harness runs: the readers log every damaged input, and a
// million of them would only slow the fuzzer down.

#include "core3/Log.h"

#include <ostream>

namespace Fuzz {

inline void QuietLog()
{
    static std::ostream nowhere(nullptr);
    static const bool done = (Core::SetLogStream(&nowhere), true);
    (void)done;
}

} // namespace Fuzz
