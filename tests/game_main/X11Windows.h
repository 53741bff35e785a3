#pragma once
// The X display as the game program's test sees it: the game's windows, their pixels, the close box.
// Kept apart so that X11's macros stay out of the tests.

#include <chrono>
#include <cstddef>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace GameTest {

using WindowId = unsigned long;

struct PixelSummary {
    std::size_t colours = 0; // distinct pixel values (every second pixel in both directions)
    int near = 0; // how many of them lie near the colour asked for
};

// A window's pixels as shown on the screen: rows top to bottom, three bytes (red, green, blue) a pixel.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    bool Empty() const { return rgb.empty(); }
    const unsigned char* At(int x, int y) const
    {
        return &rgb[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
    }
};

// A hand moves the pointer in steps of about this many pixels, at about this many pixels a second: the
// game's frames see it along the way, over whatever lies between where it was and where it goes.
constexpr double kGlideStep = 12.0;
constexpr double kGlidePace = 1500.0;

// The points a hand's pointer passes on its way (the start left out, the end the last one), none further
// than a step from the one before.
std::vector<std::pair<int, int>> GlideSteps(int fromX, int fromY, int toX, int toY);

class XDisplay {
public:
    // A connection to that display (":12"); the one of $DISPLAY when empty. Waited for while the
    // server resets (testsupport::OpenTestDisplay).
    explicit XDisplay(const std::string& name = std::string());
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool IsOpen() const { return m_display != nullptr; }
    // The shown windows titled "Marrowdeep 3" of that process (a window that names no process counts).
    std::vector<WindowId> GameWindows(pid_t pid);
    // Reads the part of the window that lies on the screen.
    PixelSummary ReadPixels(WindowId window, unsigned r, unsigned g, unsigned b);
    // The whole window as it is on the screen; empty when it is gone or not wholly on the screen.
    Screenshot Capture(WindowId window);
    // The same into shot, whose buffer is kept for a shot of its size; false, shot empty, when there is none.
    bool Capture(WindowId window, Screenshot& shot);
    // Moves the window's top-left corner there (no window manager stands in between under Xvfb).
    void MoveTo(WindowId window, int x, int y);
    // What the close box sends: WM_PROTOCOLS with WM_DELETE_WINDOW.
    void SendClose(WindowId window);
    // A player's hand, through the server's input. Every move glides from where the pointer is.
    // The pointer moved to a point of the window, a short pause, then the left button pressed and
    // released there.
    void Click(WindowId window, int x, int y);
    // The pointer moved to a point of the window, no button pressed.
    void Point(WindowId window, int x, int y);
    // A drag by hand: the pointer moved to one point of the window, the left button pressed there, the
    // pointer moved on to the other at a slower pace (70 ms for each of that many parts of the way), a
    // pause, the button released there.
    void Drag(WindowId window, int fromX, int fromY, int toX, int toY, int steps = 12);
    // Where the pointer is on the screen.
    std::pair<int, int> PointerAt();
    // Letters and digits typed one key at a time.
    void Type(const std::string& text);

private:
    bool ToRoot(WindowId window, int x, int y, int& rootX, int& rootY);
    // The pointer glided from where it is to a point of the screen, taking at least that long.
    void GlideRoot(int toX, int toY, std::chrono::milliseconds atLeast = std::chrono::milliseconds(0));
    void Collect(WindowId window, std::vector<WindowId>& found);
    long WindowPid(WindowId window); // -1 when the window names no process

    void* m_display;
    void (*m_previousHandler)(); // the X error handler before this connection's, put back at the end
};

} // namespace GameTest
