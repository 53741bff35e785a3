#pragma once

// The tests' own connections to an X display. A server started without "-noreset" (Xvfb's default, a
// display manager's, xvfb-run's) resets whenever its last client leaves, and the reset drops a
// connection that came just then, before the server had seen the last one go: the previous test's
// window and program have just gone when the next test connects, and a loaded machine keeps the server
// waiting. Every test connection is asked for this way, as the program asks for its own first one.

#include "platform/window/DisplayConnection.h"

#include <chrono>

namespace testsupport {

// Generous: a reset is over within milliseconds, but a loaded machine may keep the server waiting.
inline constexpr std::chrono::seconds kDisplayReadyTimeout { 30 };

// A new connection to that display (DISPLAY's when name is null), made once its server takes one; null
// when it took none within kDisplayReadyTimeout or no display is named. Close it with XCloseDisplay.
inline _XDisplay* OpenTestDisplay(const char* name = nullptr)
{
    return platform::OpenDisplayWhenReady(name, kDisplayReadyTimeout);
}

} // namespace testsupport
