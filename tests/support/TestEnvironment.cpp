// Settings every test process starts with, compiled into each test program so that they hold however
// the test is started (ctest, the binary itself, a debugger).

#include <cstdlib>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

extern "C" {
// intercept_tls_get_addr=0: the runtime's interceptor of __tls_get_addr (GCC 13 and older) can take a
// thread's dynamic TLS block for something else, and the leak checker's tracer then crashes while it
// scans it ("Tracer caught signal 11"), failing a test that leaked nothing. Without the interceptor the
// blocks are scanned as part of the threads' memory; leaks are found as before.
const char* __asan_default_options() { return "detect_leaks=1:strict_string_checks=1:intercept_tls_get_addr=0"; }
// The OpenGL driver's own leftovers are suppressed (see lsan.supp); every other leak fails the test.
const char* __lsan_default_options() { return "suppressions=" MD3_LSAN_SUPPRESSIONS ":print_suppressions=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
}

namespace {
// Sound tests use OpenAL Soft's null output, so "an output device exists" does not depend on the machine.
const int g_audio = setenv("ALSOFT_DRIVERS", "null", 0);
// Mesa's software renderer draws on the calling thread and keeps no shader-cache thread. Its worker
// threads would otherwise still be ending while the leak checker stops the process at exit, and the
// checker's tracer can crash on a thread that is half gone. Pictures are the same either way. Programs
// the tests start inherit this.
const int g_rasterThreads = setenv("LP_NUM_THREADS", "0", 0);
const int g_shaderCache = setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);

#if defined(__SANITIZE_ADDRESS__)
// The leak check runs once the last test has ended, while every thread the tests left (the sound
// device's mixer, the driver's) is still parked, rather than at exit, where the static destructors end
// some of them while the checker's tracer stops the process: a thread half gone can crash the tracer.
// Memory the static objects still hold is reachable either way; a leak found fails the program as before.
class LeakCheckAtTheEnd : public testing::EmptyTestEventListener {
    void OnTestProgramEnd(const testing::UnitTest&) override { __lsan_do_leak_check(); }
};
const bool g_leakCheck = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new LeakCheckAtTheEnd);
    return true;
}();
#endif
} // namespace
