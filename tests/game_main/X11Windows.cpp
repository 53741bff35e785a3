#include "tests/game_main/X11Windows.h"

#include "tests/support/TestDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

namespace GameTest {

namespace {
    ::Display* D(void* display) { return static_cast<::Display*>(display); }

    // A failed request (a window that went away meanwhile) fails the check that made it, not the whole
    // test program: Xlib's default handler would end the process and leave the game running.
    int IgnoreError(::Display*, XErrorEvent*) { return 0; }

    // One row of the usual layout (32-bit pixels of blue, green, red and an unused byte, the low byte first)
    // to red, green and blue bytes. The waits capture the whole screen several times a second, and in the
    // instrumented build a checked store per byte made the copy most of a program test's own processor time:
    // this loop alone is compiled optimized and unchecked. Its bounds are the caller's: a row of the image
    // and the shot's room for it.
#pragma GCC push_options
#pragma GCC optimize("O2")
    [[gnu::no_sanitize("address", "undefined")]] void CopyRow(
        const unsigned char* in, int width, unsigned char* out)
    {
        for (const unsigned char* end = in + std::ptrdiff_t(width) * 4; in < end; in += 4) {
            *out++ = in[2];
            *out++ = in[1];
            *out++ = in[0];
        }
    }
#pragma GCC pop_options
} // namespace

XDisplay::XDisplay(const std::string& name)
    : m_display(testsupport::OpenTestDisplay(name.empty() ? nullptr : name.c_str()))
    , m_previousHandler(reinterpret_cast<void (*)()>(XSetErrorHandler(&IgnoreError)))
{
}

XDisplay::~XDisplay()
{
    if (m_display)
        XCloseDisplay(D(m_display));
    // A test that plays its own window in the process gets its handler back.
    XSetErrorHandler(reinterpret_cast<int (*)(::Display*, XErrorEvent*)>(m_previousHandler));
}

std::vector<WindowId> XDisplay::GameWindows(pid_t pid)
{
    std::vector<WindowId> found;
    Collect(DefaultRootWindow(D(m_display)), found);
    std::vector<WindowId> own;
    for (const WindowId window : found) {
        const long owner = WindowPid(window);
        if (owner < 0 || owner == long(pid))
            own.push_back(window);
    }
    return own;
}

long XDisplay::WindowPid(WindowId window)
{
    const Atom property = XInternAtom(D(m_display), "_NET_WM_PID", True);
    if (property == None)
        return -1;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(
            D(m_display), window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return pid;
}

PixelSummary XDisplay::ReadPixels(WindowId window, unsigned r, unsigned g, unsigned b)
{
    // Read from the root window: the part of the window that lies on the screen, whatever its visual.
    PixelSummary summary;
    ::Display* display = D(m_display);
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes {}, screen {};
    if (!XGetWindowAttributes(display, window, &attributes) || !XGetWindowAttributes(display, root, &screen))
        return summary;
    int left = 0, top = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, root, 0, 0, &left, &top, &child);
    const int right = std::min(left + attributes.width, screen.width);
    const int bottom = std::min(top + attributes.height, screen.height);
    left = std::max(left, 0);
    top = std::max(top, 0);
    if (right <= left || bottom <= top)
        return summary;
    XImage* image = XGetImage(
        display, root, left, top, unsigned(right - left), unsigned(bottom - top), AllPlanes, ZPixmap);
    if (!image)
        return summary;
    std::set<unsigned long> colours;
    for (int y = 0; y < bottom - top; y += 2) {
        for (int x = 0; x < right - left; x += 2) {
            const unsigned long pixel = XGetPixel(image, x, y);
            colours.insert(pixel);
            const int pr = int((pixel >> 16) & 0xFF), pg = int((pixel >> 8) & 0xFF), pb = int(pixel & 0xFF);
            if (std::abs(pr - int(r)) < 12 && std::abs(pg - int(g)) < 12 && std::abs(pb - int(b)) < 12)
                ++summary.near;
        }
    }
    XDestroyImage(image);
    summary.colours = colours.size();
    return summary;
}

Screenshot XDisplay::Capture(WindowId window)
{
    Screenshot shot;
    Capture(window, shot);
    return shot;
}

bool XDisplay::Capture(WindowId window, Screenshot& shot)
{
    // Read from the root window, like ReadPixels: what the screen shows, whatever the window's visual.
    const auto none = [&shot] {
        shot.width = shot.height = 0;
        shot.rgb.clear();
        return false;
    };
    ::Display* display = D(m_display);
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes {}, screen {};
    if (!XGetWindowAttributes(display, window, &attributes) || !XGetWindowAttributes(display, root, &screen))
        return none();
    int left = 0, top = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, window, root, 0, 0, &left, &top, &child))
        return none();
    if (left < 0 || top < 0 || attributes.width <= 0 || attributes.height <= 0
        || left + attributes.width > screen.width || top + attributes.height > screen.height)
        return none();
    XImage* image = XGetImage(display, root, left, top, unsigned(attributes.width),
        unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return none();
    // Each channel's place in a pixel value, from the image's own masks, found once for the image: a
    // capture converts millions of pixels, and the waits capture several times a second.
    struct Channel {
        unsigned long mask = 0;
        int shift = 0;
        unsigned long bits = 0;
        explicit Channel(unsigned long m)
            : mask(m)
        {
            if (!mask)
                return;
            while (!((mask >> shift) & 1))
                ++shift;
            bits = mask >> shift;
        }
        unsigned char operator()(unsigned long pixel) const
        {
            if (!mask)
                return 0;
            const unsigned long value = (pixel & mask) >> shift;
            return static_cast<unsigned char>(bits == 255 ? value : value * 255 / bits);
        }
    };
    const Channel red(image->red_mask), green(image->green_mask), blue(image->blue_mask);
    shot.width = attributes.width;
    shot.height = attributes.height;
    // A shot of the same size keeps its buffer: no new pages to clear and fault in at every look.
    shot.rgb.resize(std::size_t(shot.width) * std::size_t(shot.height) * 3);
    unsigned char* out = shot.rgb.data();
    // The usual layout, 32-bit pixels of blue, green, red and an unused byte, the low byte first: the
    // channels are the bytes themselves. Any other goes through XGetPixel and the masks.
    const bool bytes = image->format == ZPixmap && image->bits_per_pixel == 32
        && image->byte_order == LSBFirst && image->red_mask == 0xFF0000 && image->green_mask == 0xFF00
        && image->blue_mask == 0xFF && image->bytes_per_line >= shot.width * 4;
    for (int y = 0; y < shot.height; ++y) {
        if (bytes) {
            const auto* row = reinterpret_cast<const unsigned char*>(image->data)
                + std::ptrdiff_t(y) * image->bytes_per_line;
            CopyRow(row, shot.width, out);
            out += std::ptrdiff_t(shot.width) * 3;
            continue;
        }
        for (int x = 0; x < shot.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            *out++ = red(pixel);
            *out++ = green(pixel);
            *out++ = blue(pixel);
        }
    }
    XDestroyImage(image);
    return true;
}

void XDisplay::MoveTo(WindowId window, int x, int y)
{
    XMoveWindow(D(m_display), window, x, y);
    XFlush(D(m_display));
}

void XDisplay::SendClose(WindowId window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(D(m_display), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(D(m_display), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(D(m_display), window, False, NoEventMask, &event);
    XFlush(D(m_display));
}

bool XDisplay::ToRoot(WindowId window, int x, int y, int& rootX, int& rootY)
{
    ::Display* display = D(m_display);
    Window child = 0;
    return XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
}

std::pair<int, int> XDisplay::PointerAt()
{
    ::Display* display = D(m_display);
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned buttons = 0;
    if (!XQueryPointer(
            display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX, &windowY, &buttons))
        return { 0, 0 };
    return { rootX, rootY };
}

std::vector<std::pair<int, int>> GlideSteps(int fromX, int fromY, int toX, int toY)
{
    const double dx = toX - fromX, dy = toY - fromY;
    const int steps = std::max(1, int(std::ceil(std::hypot(dx, dy) / kGlideStep)));
    std::vector<std::pair<int, int>> points;
    points.reserve(std::size_t(steps));
    for (int step = 1; step <= steps; ++step)
        points.emplace_back(
            int(std::lround(fromX + dx * step / steps)), int(std::lround(fromY + dy * step / steps)));
    return points;
}

void XDisplay::GlideRoot(int toX, int toY, std::chrono::milliseconds atLeast)
{
    ::Display* display = D(m_display);
    const auto [fromX, fromY] = PointerAt();
    const std::vector<std::pair<int, int>> points = GlideSteps(fromX, fromY, toX, toY);
    // At a quick hand's pace, unless the move is to take longer; each step at its own time from the
    // start, so that slow calls do not slow the hand down further.
    const auto perStep = std::max(std::chrono::duration<double, std::milli>(1000.0 * kGlideStep / kGlidePace),
        std::chrono::duration<double, std::milli>(atLeast) / double(points.size()));
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t step = 0; step < points.size(); ++step) {
        XTestFakeMotionEvent(display, -1, points[step].first, points[step].second, CurrentTime);
        XFlush(display);
        std::this_thread::sleep_until(start
            + std::chrono::duration_cast<std::chrono::steady_clock::duration>(perStep * double(step + 1)));
    }
}

void XDisplay::Click(WindowId window, int x, int y)
{
    ::Display* display = D(m_display);
    int left = 0, top = 0;
    if (!ToRoot(window, x, y, left, top))
        return;
    GlideRoot(left, top);
    // The game sees the pointer arrive in one frame and the press in a later one, as a hand does it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

void XDisplay::Point(WindowId window, int x, int y)
{
    int left = 0, top = 0;
    if (ToRoot(window, x, y, left, top))
        GlideRoot(left, top);
}

void XDisplay::Drag(WindowId window, int fromX, int fromY, int toX, int toY, int steps)
{
    ::Display* display = D(m_display);
    int left = 0, top = 0;
    if (!ToRoot(window, 0, 0, left, top))
        return;
    // Slow enough that a game which reads the button's state once a frame, at a few frames a second
    // under the sanitizers, sees the press where it began, the way on, and the release where it ended:
    // the way held down takes 70 ms for each of that many parts, in steps of at most a glide's.
    GlideRoot(left + fromX, top + fromY);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    GlideRoot(left + toX, top + toY, std::chrono::milliseconds(70) * std::max(steps, 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

void XDisplay::Type(const std::string& text)
{
    ::Display* display = D(m_display);
    // A capital letter is its key with Shift held, as a hand types it.
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    for (const char letter : text) {
        const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(std::string(1, letter).c_str()));
        if (!code)
            continue;
        const bool capital = std::isupper(static_cast<unsigned char>(letter)) && shift;
        if (capital)
            XTestFakeKeyEvent(display, shift, True, CurrentTime);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XFlush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        if (capital)
            XTestFakeKeyEvent(display, shift, False, CurrentTime);
        XFlush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
}

void XDisplay::Collect(WindowId window, std::vector<WindowId>& found)
{
    char* name = nullptr;
    if (XFetchName(D(m_display), window, &name) && name) {
        XWindowAttributes attributes {};
        if (std::string(name) == "Marrowdeep 3" && XGetWindowAttributes(D(m_display), window, &attributes)
            && attributes.map_state == IsViewable)
            found.push_back(window);
        XFree(name);
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(D(m_display), window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i)
            Collect(children[i], found);
        if (children)
            XFree(children);
    }
}

} // namespace GameTest
