#pragma once
// The screensaver program's command line, after the X11 screensaver conventions:
//   (nothing) or -root   full screen in a window of its own, ending on input; when the variable
//                        XSCREENSAVER_WINDOW names a window, in that window instead
//   -window-id ID        in the existing window ID (decimal or 0x hexadecimal)
//   -preview ID          the preview picture at the top-left corner of window ID
//   -config              the options dialog
//   -set-volume N        what the options dialog's Ok does with the slider at N (0 to 100)
//   -h, -help            the usage text on standard output
// Every option may also be written with two dashes ("--root", "--window-id ID").

#include <cstdint>
#include <string>
#include <vector>

struct ScreenSaverCommand {
    enum class Mode { Run, Preview, Configure, SetVolume, Help, Invalid };
    Mode mode = Mode::Run;
    // Run: the window to draw into, 0 for a window of our own. Preview: the window to paint.
    std::uint32_t window = 0;
    int volumePosition = 0; // SetVolume
    std::string error; // Invalid: what was wrong
};

// args excludes the program name; windowVariable is XSCREENSAVER_WINDOW's value (null when not set).
ScreenSaverCommand ParseScreenSaverCommand(const std::vector<std::string>& args, const char* windowVariable);

// A window id: decimal or "0x" hexadecimal, non-zero, within 32 bits, nothing else around it.
bool ParseWindowId(const std::string& text, std::uint32_t& id);

// The usage text: on standard output when asked for, after the error on standard error otherwise.
std::string ScreenSaverUsage();
