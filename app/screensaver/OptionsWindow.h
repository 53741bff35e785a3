#pragma once
// The options dialog as a small X11 window of its own: "Options", a "Music volume" group with a slider
// between "Min" and "Max", and the buttons "Ok" and "Cancel". The slider is dragged or clicked with
// the mouse or moved with the arrow, Page and Home/End keys; Enter is Ok, Escape, closing the window
// and a stop signal are Cancel. The logic behind it is ScreenSaverOptions.h.

// Returns the exit code: 0 after Ok or Cancel, 1 when there is no display.
int RunOptionsWindow();
