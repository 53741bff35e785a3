// The window manager's states of a window as the main loop and the game parts read them (X display).

#include <gtest/gtest.h>
// After the test framework: X11's macros would break its headers.
#include "game_main/WindowState.h"
#include "tests/support/TestDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdlib>
#include <vector>

namespace {

// Checks how the two window questions are answered from properties on the X server, with the test
// playing the window manager. Each test gets its own connection and a fresh window that is never
// mapped. States are written over that connection, but the functions receive only the window's id,
// so every write is synced before they are asked.
class WindowState : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(getenv("DISPLAY"), nullptr) << "needs an X display (Xvfb)";
        display = testsupport::OpenTestDisplay();
        ASSERT_NE(display, nullptr);
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 64, 64, 0, 0, 0);
        XSync(display, False);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when there may be no connection to
        // close.
        if (display) {
            XDestroyWindow(display, window);
            XCloseDisplay(display);
        }
    }
    // What a window manager writes into _NET_WM_STATE.
    void SetStates(const std::vector<const char*>& names)
    {
        std::vector<Atom> atoms;
        for (const char* name : names)
            atoms.push_back(XInternAtom(display, name, False));
        // Xlib takes format 32 data as longs, which is what Atom is, so the vector goes in
        // unconverted. An empty list replaces the earlier states with none.
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
            PropModeReplace, reinterpret_cast<const unsigned char*>(atoms.data()), int(atoms.size()));
        XSync(display, False);
    }
    Display* display = nullptr;
    Window window = 0;
};

TEST_F(WindowState, MaximisedOnlyInBothDirections)
{
    EXPECT_FALSE(IsNativeWindowMaximised(window));
    SetStates({ "_NET_WM_STATE_MAXIMIZED_VERT" });
    EXPECT_FALSE(IsNativeWindowMaximised(window));
    // ABOVE stands first, so the reader has to look past an unrelated state.
    SetStates({ "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT" });
    EXPECT_TRUE(IsNativeWindowMaximised(window));
    EXPECT_FALSE(IsNativeWindowMinimised(window));
    EXPECT_FALSE(IsNativeWindowMaximised(0));
}

TEST_F(WindowState, MinimisedWhenHiddenOrIconic)
{
    EXPECT_FALSE(IsNativeWindowMinimised(window));
    SetStates({ "_NET_WM_STATE_HIDDEN" });
    EXPECT_TRUE(IsNativeWindowMinimised(window));
    // With the hidden state gone, the next true can only come from WM_STATE.
    SetStates({});
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    const long iconic[2] = { IconicState, 0 };
    XChangeProperty(display, window, wmState, wmState, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(iconic), 2);
    XSync(display, False);
    EXPECT_TRUE(IsNativeWindowMinimised(window));
    EXPECT_FALSE(IsNativeWindowMinimised(0));
}

} // namespace
