#pragma once
// The X11 services of the screensaver host: a window of another program (the screensaver daemon's or
// a settings panel's) may vanish at any moment, so X errors must not end the process, and the host
// watches that window for its destruction.

#include <cstdint>
#include <memory>

// Replaces Xlib's default error handler, which ends the process, by one that writes the first few
// errors to the log and carries on. Call before any X connection is used.
void InstallX11ErrorHandler();

struct _XDisplay;

// Waits until the connection has something to read, or at most a tenth of a second.
void WaitForX11Input(_XDisplay* display);

// The size of window id; false when there is no display or no such window.
bool QueryX11WindowSize(std::uint32_t id, unsigned& width, unsigned& height);

// Watches a window of another program on a connection of its own.
class CX11WindowWatch {
public:
    explicit CX11WindowWatch(std::uint32_t id);
    ~CX11WindowWatch();
    CX11WindowWatch(const CX11WindowWatch&) = delete;
    CX11WindowWatch& operator=(const CX11WindowWatch&) = delete;

    // True once the window was destroyed (or could not be watched at all).
    bool IsGone();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
