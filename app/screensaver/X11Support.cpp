/*
 * Lets the program outlive another program's window and notice when it goes. Once
 * InstallX11ErrorHandler has run, a failed request shows up as a zero result instead of ending the
 * process; the size query and the window watch both rely on this. Each of the two opens its own
 * connection.
 */
#include "app/screensaver/X11Support.h"

#include "core3/Log.h"

#include <X11/Xlib.h>
#include <sys/select.h>
#include <atomic>
#include <string>

namespace {

constexpr int kLoggedErrors = 5;
std::atomic<int> g_errorCount { 0 };

extern "C" int OnX11Error(Display* display, XErrorEvent* error)
{
    // fetch_add returns the count before this error, so counts 0 to 4 are logged and the sixth
    // error onwards is dropped.
    if (g_errorCount.fetch_add(1) < kLoggedErrors) {
        char text[256] = {};
        XGetErrorText(display, error->error_code, text, sizeof(text) - 1);
        Core::Log(std::string("Screensaver:\tX error ") + text + " (request "
            + std::to_string(int(error->request_code)) + ")");
    }
    return 0;
}

} // namespace

void InstallX11ErrorHandler()
{
    XInitThreads();
    XSetErrorHandler(OnX11Error);
}

bool QueryX11WindowSize(std::uint32_t id, unsigned& width, unsigned& height)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XWindowAttributes attributes {};
    const bool ok = XGetWindowAttributes(display, Window(id), &attributes) != 0;
    XCloseDisplay(display);
    if (!ok || attributes.width <= 0 || attributes.height <= 0)
        return false;
    width = unsigned(attributes.width);
    height = unsigned(attributes.height);
    return true;
}

struct CX11WindowWatch::Impl {
    Display* display = nullptr;
    Window window = 0;
    bool gone = false;
};

CX11WindowWatch::CX11WindowWatch(std::uint32_t id)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->window = Window(id);
    m_impl->display = XOpenDisplay(nullptr);
    if (!m_impl->display) {
        // Counting as gone makes IsGone return before it touches the null display.
        m_impl->gone = true;
        return;
    }
    XSelectInput(m_impl->display, m_impl->window, StructureNotifyMask);
    // A window that vanished before the selection took effect sends nothing: ask once afterwards.
    XWindowAttributes attributes {};
    // This call waits for the server's answer, so the selection has been processed by then: a
    // window already gone fails here, and one destroyed later sends DestroyNotify.
    if (!XGetWindowAttributes(m_impl->display, m_impl->window, &attributes))
        m_impl->gone = true;
}

CX11WindowWatch::~CX11WindowWatch()
{
    if (m_impl->display)
        XCloseDisplay(m_impl->display);
}

bool CX11WindowWatch::IsGone()
{
    if (m_impl->gone)
        return true;
    // Only the structure events of this one window are selected on this connection.
    while (XPending(m_impl->display) > 0) {
        XEvent event;
        XNextEvent(m_impl->display, &event);
        if (event.type == DestroyNotify && event.xdestroywindow.window == m_impl->window)
            m_impl->gone = true;
    }
    return m_impl->gone;
}

void WaitForX11Input(_XDisplay* display)
{
    const int fd = ConnectionNumber(display);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timeval wait { 0, 100000 };
    // Events already in Xlib's queue do not make the socket readable, so the caller should empty
    // the queue first. A signal ends the wait early.
    select(fd + 1, &readable, nullptr, nullptr, &wait);
}
