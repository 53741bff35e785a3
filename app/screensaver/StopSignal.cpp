/*
 * Turns both signals into one flag that the handler sets, nothing resets and IsStopRequested
 * reads.
 */
#include "app/screensaver/StopSignal.h"

#include <csignal>

namespace {

// A plain store to this type is something a signal handler may do.
volatile std::sig_atomic_t g_stopRequested = 0;

extern "C" void OnStopSignal(int) { g_stopRequested = 1; }

} // namespace

void InstallStopSignals()
{
    struct sigaction action { };
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool IsStopRequested() { return g_stopRequested != 0; }
