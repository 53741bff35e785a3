/*
 * Asks the X server about the game window and sends it the request to minimise, over a separate
 * connection that all these functions share. The queries read window properties, copy the values
 * out and free the server's buffer. FollowNativeWindowSize builds on them and turns a change to
 * maximised into full screen; the caller keeps the flag it needs between events.
 */
#include "game_main/WindowState.h"

#include "core3/Device.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <vector>

namespace {

// A connection of our own, opened on first use and kept for the life of the process (the window
// layer's connection is not ours to share). Null when no display can be opened.
Display* Connection()
{
    // A failed attempt is remembered as well: the null pointer stays, and each public query then
    // answers false.
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

// The atoms listed in the window's property of that name (of type ATOM).
std::vector<Atom> AtomList(Display* display, Window window, const char* propertyName)
{
    std::vector<Atom> atoms;
    const Atom property = XInternAtom(display, propertyName, False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts units of 32 bits, so at most 64 atoms are read. Type and format are
    // checked because the cast below holds only for a list of atoms.
    if (XGetWindowProperty(
            display, window, property, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data)
            == Success
        && data && type == XA_ATOM && format == 32) {
        // Xlib hands out format 32 data as an array of long, even where long has 64 bits, so
        // reading it as Atom matches the layout.
        const Atom* values = reinterpret_cast<const Atom*>(data);
        atoms.assign(values, values + count);
    }
    if (data)
        XFree(data);
    return atoms;
}

bool HasState(const std::vector<Atom>& states, Display* display, const char* name)
{
    const Atom atom = XInternAtom(display, name, False);
    for (const Atom state : states)
        if (state == atom)
            return true;
    return false;
}

// The ICCCM state of the window: 1 normal, 3 iconic, 0 withdrawn or unknown.
long IcccmState(Display* display, Window window)
{
    const Atom property = XInternAtom(display, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long state = 0;
    // The property's type is the WM_STATE atom itself, and its first value is the state.
    if (XGetWindowProperty(
            display, window, property, 0, 2, False, property, &type, &format, &count, &after, &data)
            == Success
        && data && format == 32 && count >= 1)
        state = reinterpret_cast<const long*>(data)[0];
    if (data)
        XFree(data);
    return state;
}

} // namespace

bool IsNativeWindowMaximised(sf::WindowHandle window)
{
    Display* display = Connection();
    if (!display || !window)
        return false;
    const std::vector<Atom> states = AtomList(display, Window(window), "_NET_WM_STATE");
    // A window stretched in one direction only does not count as maximised.
    return HasState(states, display, "_NET_WM_STATE_MAXIMIZED_VERT")
        && HasState(states, display, "_NET_WM_STATE_MAXIMIZED_HORZ");
}

bool IsNativeWindowMinimised(sf::WindowHandle window)
{
    Display* display = Connection();
    if (!display || !window)
        return false;
    const std::vector<Atom> states = AtomList(display, Window(window), "_NET_WM_STATE");
    // Either sign is enough, as a window manager may set only one of the two.
    return HasState(states, display, "_NET_WM_STATE_HIDDEN")
        || IcccmState(display, Window(window)) == IconicState;
}

void MinimiseNativeWindow(sf::WindowHandle window)
{
    Display* display = Connection();
    if (!display || !window)
        return;
    XIconifyWindow(display, Window(window), DefaultScreen(display));
    // Nothing else here pumps this connection, so without the flush the request could stay in its
    // output buffer.
    XFlush(display);
}

void FollowNativeWindowSize(sf::WindowHandle window, bool& wasMaximised)
{
    const bool maximised = IsNativeWindowMaximised(window);
    Core::CDevice& device = Core::CDevice::Instance();
    // Only the step from not maximised to maximised recreates the window. If two size events
    // arrive while it is maximised, the first goes full screen and the second merely fits the
    // view.
    if (maximised && !wasMaximised && !device.IsFullscreen())
        device.RecreateWindow();
    else
        device.FitViewToWindow();
    wasMaximised = maximised;
}
