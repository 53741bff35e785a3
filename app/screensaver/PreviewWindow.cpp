#include "app/screensaver/PreviewWindow.h"

#include "app/screensaver/PreviewPicture.h"
#include "app/screensaver/StopSignal.h"
#include "app/screensaver/X11Support.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {


int MaskShift(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

int MaskBits(unsigned long mask)
{
    int bits = 0;
    for (; mask; mask >>= 1)
        bits += int(mask & 1);
    return bits;
}

unsigned long Channel(std::uint8_t value, unsigned long mask)
{
    const int bits = MaskBits(mask);
    if (bits == 0)
        return 0;
    const unsigned long scaled = bits >= 8 ? (unsigned long)value << (bits - 8) : value >> (8 - bits);
    return (scaled << MaskShift(mask)) & mask;
}

// The picture in the window's visual; null for a visual that is not true colour.
XImage* MakeImage(Display* display, const XWindowAttributes& attributes)
{
    Visual* visual = attributes.visual;
    if (!visual || visual->c_class != TrueColor)
        return nullptr;
    XImage* image = XCreateImage(display, visual, unsigned(attributes.depth), ZPixmap, 0, nullptr,
        kPreviewWidth, kPreviewHeight, 32, 0);
    if (!image)
        return nullptr;
    image->data = static_cast<char*>(std::calloc(std::size_t(image->bytes_per_line), kPreviewHeight));
    if (!image->data) {
        XDestroyImage(image);
        return nullptr;
    }
    const std::vector<std::uint8_t> picture = MakePreviewPicture();
    for (unsigned y = 0; y < kPreviewHeight; ++y)
        for (unsigned x = 0; x < kPreviewWidth; ++x) {
            const std::uint8_t* p = &picture[(std::size_t(y) * kPreviewWidth + x) * 3];
            XPutPixel(image, int(x), int(y),
                Channel(p[0], visual->red_mask) | Channel(p[1], visual->green_mask)
                    | Channel(p[2], visual->blue_mask));
        }
    return image;
}

} // namespace

int RunPreview(std::uint32_t id)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "marrowdeep3-screensaver: cannot open the display\n");
        return 1;
    }
    const Window window = Window(id);
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(display, window, &attributes)) {
        std::fprintf(stderr, "marrowdeep3-screensaver: there is no window 0x%lx to paint into\n",
            static_cast<unsigned long>(id));
        XCloseDisplay(display);
        return 1;
    }
    XSelectInput(display, window, ExposureMask | StructureNotifyMask);
    XImage* image = MakeImage(display, attributes);
    GC gc = XCreateGC(display, window, 0, nullptr);
    const auto paint = [&] {
        if (image)
            XPutImage(display, window, gc, image, 0, 0, 0, 0, kPreviewWidth, kPreviewHeight);
        XFlush(display);
    };
    paint();

    bool gone = false;
    while (!gone && !IsStopRequested()) {
        bool expose = false;
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == Expose && event.xexpose.count == 0)
                expose = true;
            else if (event.type == DestroyNotify && event.xdestroywindow.window == window)
                gone = true;
        }
        if (gone)
            break;
        if (expose)
            paint();
        WaitForX11Input(display);
    }

    if (image)
        XDestroyImage(image);
    XFreeGC(display, gc);
    XCloseDisplay(display);
    return 0;
}
