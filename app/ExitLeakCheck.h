#pragma once
// The leak check of the instrumented builds (AddressSanitizer), run when a program's main is done rather
// than while the process exits, when the graphics driver's and the sound library's worker threads may be
// ending: the check's thread tracer crashed there. Objects that globals still hold are reachable either
// way; a leak found ends the program as the exit-time check would. Without the sanitizer this does
// nothing.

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
