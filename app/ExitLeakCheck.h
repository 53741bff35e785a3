#pragma once
// The leak check of the instrumented builds (AddressSanitizer), run when a program's main is done rather
// than while the process exits: by then the graphics driver's and the sound library's worker threads
// are ending, and the check's thread tracer does not survive meeting a thread that ends. Run here, it
// finds them parked. Objects that globals still hold are reachable either way; a leak found ends the
// program as the exit-time check would. Without the sanitizer this does nothing.

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

inline int CheckLeaksAndReturn(int code)
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return code;
}
