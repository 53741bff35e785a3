#pragma once
// The game window's state as the desktop's window manager keeps it (X11): maximised, minimised, and
// the request to minimise. The window layer reports a maximised window only as a size change, so the
// main loop asks here after each size event.

#include <SFML/Window/WindowHandle.hpp>

// True when the window manager shows the window maximised in both directions.
bool IsNativeWindowMaximised(sf::WindowHandle window);
// True when the window is iconified (or hidden by the window manager).
bool IsNativeWindowMinimised(sf::WindowHandle window);
// Asks the window manager to iconify the window.
void MinimiseNativeWindow(sf::WindowHandle window);

// After a size event of the game window: a window the window manager has just maximised goes full
// screen; any other size shows the whole picture in the window, with the pointer mapped to it.
// wasMaximised carries the maximised state from one size event to the next.
void FollowNativeWindowSize(sf::WindowHandle window, bool& wasMaximised);
