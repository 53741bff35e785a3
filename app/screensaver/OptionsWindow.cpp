/*
 * Shows a fixed-size dialog drawn with plain Xlib calls and runs it until it is confirmed or
 * cancelled. Events are taken from the queue one at a time; mouse and keys both end up moving one
 * slider position, and a change of it redraws the whole window. That position reaches the dialog
 * logic only on confirming, so dragging by itself stores nothing. The pixel layout is shared by
 * the drawing and the hit tests, so a box that moves does so for both.
 */
#include "app/screensaver/OptionsWindow.h"

#include "app/screensaver/ScreenSaverOptions.h"
#include "app/screensaver/StopSignal.h"
#include "app/screensaver/X11Support.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kPageStep = 10;

struct Box {
    int x, y, width, height;
    // The right and bottom edges are outside: the Ok box takes x from 235 to 309 and y from 106 to
    // 128.
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// The dialog's layout in pixels.
constexpr int kWidth = 402;
constexpr int kHeight = 135;
constexpr Box kGroup { 10, 11, 381, 65 };
constexpr Box kSlider { 85, 37, 249, 24 };
constexpr Box kOk { 235, 106, 75, 23 };
constexpr Box kCancel { 318, 106, 75, 23 };
constexpr int kThumbWidth = 10;

// The track is inset by half a thumb at each end, so the thumb stays inside the slider box at both
// extremes. It runs from x 90 and is 239 pixels long.
int TrackLeft() { return kSlider.x + kThumbWidth / 2; }
int TrackWidth() { return kSlider.width - kThumbWidth; }

// Maps a mouse x to the nearest position; adding half the track width before dividing rounds
// instead of cutting off. On a slider from 0 to 100, x 209 is offset 119, and (11900 + 119) / 239
// gives 50. An x beyond the track gives the nearest end, which lets a drag run past it.
int PositionAt(int x)
{
    const int offset = std::clamp(x - TrackLeft(), 0, TrackWidth());
    const int range = kVolumeSliderMax - kVolumeSliderMin;
    return kVolumeSliderMin + (offset * range + TrackWidth() / 2) / TrackWidth();
}

// The reverse of PositionAt: 50 gives 90 + 11950 / 100, which is 209. The division cuts off less
// than a pixel while half a step is wider than that, so a click on the thumb's centre keeps the
// position.
int ThumbCentre(int position)
{
    const int range = kVolumeSliderMax - kVolumeSliderMin;
    return TrackLeft() + (position - kVolumeSliderMin) * TrackWidth() / range;
}

class COptionsWindow {
public:
    COptionsWindow(Display* display, int position)
        : m_display(display)
        , m_position(position)
    {
        const int screen = DefaultScreen(display);
        m_background = 0xD4D0C8;
        m_window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, kWidth, kHeight, 1,
            BlackPixel(display, screen), m_background);
        XStoreName(display, m_window, "Options");
        XSizeHints* hints = XAllocSizeHints();
        if (hints) {
            hints->flags = PMinSize | PMaxSize;
            // Equal minimum and maximum sizes ask the window manager not to offer resizing, which
            // the fixed layout could not follow.
            hints->min_width = hints->max_width = kWidth;
            hints->min_height = hints->max_height = kHeight;
            XSetWMNormalHints(display, m_window, hints);
            XFree(hints);
        }
        // With this protocol set, closing the window arrives as a ClientMessage that can be
        // handled as Cancel; otherwise the window manager may cut the connection.
        m_deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
        XSetWMProtocols(display, m_window, &m_deleteWindow, 1);
        // Events are selected before the window is mapped, since the first Expose, which brings
        // the first drawing, could otherwise be missed.
        XSelectInput(display, m_window,
            ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask
                | StructureNotifyMask);
        m_gc = XCreateGC(display, m_window, 0, nullptr);
        m_font = XLoadQueryFont(display, "fixed");
        // Without the font the graphics context keeps its default one, and Button estimates the
        // label widths.
        if (m_font)
            XSetFont(display, m_gc, m_font->fid);
        XMapRaised(display, m_window);
        XFlush(display);
    }

    ~COptionsWindow()
    {
        if (m_font)
            XFreeFont(m_display, m_font);
        XFreeGC(m_display, m_gc);
        XDestroyWindow(m_display, m_window);
        XFlush(m_display);
    }

    // Runs until Ok or Cancel; returns the dialog's result.
    int Run()
    {
        while (!IsStopRequested()) {
            // The queue is emptied before waiting, because events Xlib has already read no longer
            // show as input on the connection.
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                // Since 0 means go on, the confirm and cancel calls have to return something else
                // for the dialog to end.
                if (const int result = Handle(event))
                    return result;
            }
            WaitForX11Input(m_display);
        }
        return CancelOptionsDialog();
    }

private:
    // A dialog result, or 0 to go on.
    int Handle(XEvent& event)
    {
        switch (event.type) {
        case Expose:
            // Exposes come in series; count is 0 on the last one, so a series costs one redraw.
            if (event.xexpose.count == 0)
                Draw();
            return 0;
        case ClientMessage:
            if (Atom(event.xclient.data.l[0]) == m_deleteWindow)
                return CancelOptionsDialog();
            return 0;
        case DestroyNotify:
            return CancelOptionsDialog();
        case KeyPress:
            // Index 0 takes the key's unshifted symbol, so holding Shift changes nothing.
            return OnKey(XLookupKeysym(&event.xkey, 0));
        case ButtonPress:
            if (event.xbutton.button != Button1)
                return 0;
            if (kSlider.Contains(event.xbutton.x, event.xbutton.y)) {
                m_dragging = true;
                MoveTo(PositionAt(event.xbutton.x));
            }
            // Remembers where the press began: 1 for Ok, 2 for Cancel, 0 for elsewhere. The
            // release must hit the same button to count, so a press can be taken back by moving
            // off it.
            m_pressed = kOk.Contains(event.xbutton.x, event.xbutton.y) ? 1
                : kCancel.Contains(event.xbutton.x, event.xbutton.y)   ? 2
                                                                       : 0;
            return 0;
        case MotionNotify:
            // Only x matters during a drag, so the pointer may leave the slider box. X keeps
            // sending motion to this window while the button is held.
            if (m_dragging)
                MoveTo(PositionAt(event.xmotion.x));
            return 0;
        case ButtonRelease: {
            if (event.xbutton.button != Button1)
                return 0;
            m_dragging = false;
            const int pressed = m_pressed;
            // Cleared before the tests so that no press outlives its release.
            m_pressed = 0;
            if (pressed == 1 && kOk.Contains(event.xbutton.x, event.xbutton.y))
                return ConfirmOptionsDialog(m_position);
            if (pressed == 2 && kCancel.Contains(event.xbutton.x, event.xbutton.y))
                return CancelOptionsDialog();
            return 0;
        }
        default:
            return 0;
        }
    }

    int OnKey(KeySym key)
    {
        switch (key) {
        case XK_Return:
        case XK_KP_Enter:
            return ConfirmOptionsDialog(m_position);
        case XK_Escape:
            return CancelOptionsDialog();
        case XK_Left:
        case XK_Down:
            MoveTo(m_position - 1);
            return 0;
        case XK_Right:
        case XK_Up:
            MoveTo(m_position + 1);
            return 0;
        case XK_Page_Down:
            MoveTo(m_position - kPageStep);
            return 0;
        case XK_Page_Up:
            MoveTo(m_position + kPageStep);
            return 0;
        case XK_Home:
            MoveTo(kVolumeSliderMin);
            return 0;
        case XK_End:
            MoveTo(kVolumeSliderMax);
            return 0;
        default:
            return 0;
        }
    }

    // The one place the position changes after construction. Callers may pass values out of range,
    // such as one step below the minimum; a move that changes nothing skips the redraw.
    void MoveTo(int position)
    {
        position = std::clamp(position, kVolumeSliderMin, kVolumeSliderMax);
        if (position == m_position)
            return;
        m_position = position;
        Draw();
    }

    void Text(int x, int y, const char* text)
    {
        XDrawString(m_display, m_window, m_gc, x, y, text, int(std::strlen(text)));
    }

    void Button(const Box& box, const char* label)
    {
        XSetForeground(m_display, m_gc, 0xE8E6E0);
        XFillRectangle(m_display, m_window, m_gc, box.x, box.y, unsigned(box.width), unsigned(box.height));
        XSetForeground(m_display, m_gc, 0x404040);
        XDrawRectangle(m_display, m_window, m_gc, box.x, box.y, unsigned(box.width), unsigned(box.height));
        // Six pixels a character stand in when no font was loaded: "Ok" is then 12 wide and starts
        // at 235 + 63 / 2, which is x 266.
        const int textWidth
            = m_font ? XTextWidth(m_font, label, int(std::strlen(label))) : int(std::strlen(label)) * 6;
        XSetForeground(m_display, m_gc, 0x000000);
        Text(box.x + (box.width - textWidth) / 2, box.y + box.height / 2 + 4, label);
    }

    // Paints from back to front and covers the old picture first, so the thumb leaves no trace at
    // its last place.
    void Draw()
    {
        XSetForeground(m_display, m_gc, m_background);
        XFillRectangle(m_display, m_window, m_gc, 0, 0, kWidth, kHeight);

        XSetForeground(m_display, m_gc, 0x808080);
        XDrawRectangle(
            m_display, m_window, m_gc, kGroup.x, kGroup.y, unsigned(kGroup.width), unsigned(kGroup.height));
        XSetForeground(m_display, m_gc, m_background);
        // Clears a gap in the group's top border for the title, so this must come after the frame
        // and before the text.
        XFillRectangle(m_display, m_window, m_gc, kGroup.x + 6, kGroup.y - 6, 84, 12);
        XSetForeground(m_display, m_gc, 0x000000);
        Text(kGroup.x + 8, kGroup.y + 4, "Music volume");
        Text(21, 52, "Min");
        Text(337, 52, "Max");

        const int trackY = kSlider.y + kSlider.height / 2;
        XSetForeground(m_display, m_gc, 0x808080);
        XFillRectangle(m_display, m_window, m_gc, TrackLeft(), trackY - 2, unsigned(TrackWidth()), 4);
        XSetForeground(m_display, m_gc, 0x2050A0);
        XFillRectangle(m_display, m_window, m_gc, ThumbCentre(m_position) - kThumbWidth / 2, kSlider.y,
            kThumbWidth, unsigned(kSlider.height));

        Button(kOk, "Ok");
        Button(kCancel, "Cancel");
        XFlush(m_display);
    }

    Display* m_display;
    Window m_window = 0;
    GC m_gc {};
    XFontStruct* m_font = nullptr;
    Atom m_deleteWindow = 0;
    unsigned long m_background = 0;
    int m_position = 0;
    bool m_dragging = false;
    int m_pressed = 0;
};

} // namespace

int RunOptionsWindow()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "marrowdeep3-screensaver: cannot open the display\n");
        return 1;
    }
    {
        // The inner block ends the window's life before the display closes, as its destructor
        // still needs the connection. The dialog's result is not passed on.
        COptionsWindow window(display, InitOptionsDialog());
        window.Run();
    }
    XCloseDisplay(display);
    return 0;
}
