#pragma once

// The program's own hold on the X display and on the OpenGL driver.
//
// The window library opens its X connection when it needs one and closes it as soon as nothing uses it,
// so a start-up opens and closes several connections in a row. An X server that resets when its last
// client leaves (an Xvfb or a display manager's server without "-noreset") then drops the next
// connection while it resets ("Connection reset by peer"), and the window library ends the process.
// Holding one connection of our own from the start to the end of the run keeps the server from
// resetting under us; the first connection is retried for a moment, since the server may still be
// resetting after the program that ran before.

#include <chrono>
#include <string>

struct _XDisplay;

namespace platform {

// How long the first connection is retried before the display counts as unavailable.
inline constexpr int kDisplayOpenTimeoutMs = 3000;

// A new connection to the display of that name (DISPLAY's when name is null), asked for again after a
// short pause while the server drops it (as one that resets does with a connection that came as its
// last client left, even before the client's greeting was written: that raises no SIGPIPE), until
// timeout has passed; null when none was made by then, or when no display is named at all. The caller
// closes it (XCloseDisplay).
_XDisplay* OpenDisplayWhenReady(const char* name, std::chrono::milliseconds timeout);

// Opens the held connection to the display that DISPLAY names, once per process; later calls return
// the same answer at once. Returns false, with the reason in error, when there is no display to open.
bool OpenDisplayConnection(std::string& error);

// The held connection, or null when none was opened. For queries of the display as a whole (monitors);
// only the main thread uses it.
_XDisplay* HeldDisplay();

// A monitor's rectangle in the coordinates of the screen (the virtual screen that spans all monitors,
// its origin at the top-left corner of the screen).
struct MonitorRect {
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
};

// The primary monitor of display's default screen, from the server's monitor list (XRandR): the monitor
// marked primary, else the first one listed; the whole screen where the server lists none. False when
// display is null.
bool PrimaryMonitorOf(_XDisplay* display, MonitorRect& out);
// The same on the held connection.
bool PrimaryMonitor(MonitorRect& out);

// Keeps the OpenGL driver that the current contexts loaded in memory until the process ends, instead of
// unloading it with the last window. A later window then does not load it again, and its allocations
// keep their module names to the end (the leak checker of test builds reports them by module).
// Call after a context was made; cheap once the driver is kept.
void KeepGlDriverLoaded();

} // namespace platform
