/*
 * Paints the preview picture into a window that belongs to another program and keeps it painted
 * until that window is destroyed or a stop is requested. The picture is scaled and converted to
 * the window's pixel format once per size, then copied again whenever a part is exposed. A resize
 * replaces the converted image, and the paint step reads the current image and size by reference.
 * The window itself is left alone at the end; only the image, the graphics context and the
 * connection are released.
 */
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


// Counts the zero bits below the mask: 0xF800 gives 11. The test for an empty mask keeps the loop
// from running forever.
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

// Fits an 8-bit value into the bits of a colour mask. With 0xF800, five bits wide, 200 becomes 200
// >> 3 = 25, and 25 << 11 is 0xC800; wider masks shift the value up instead.
unsigned long Channel(std::uint8_t value, unsigned long mask)
{
    const int bits = MaskBits(mask);
    if (bits == 0)
        return 0;
    const unsigned long scaled = bits >= 8 ? (unsigned long)value << (bits - 8) : value >> (8 - bits);
    return (scaled << MaskShift(mask)) & mask;
}

// The picture stretched over width x height pixels, in the window's visual; null for a visual that is
// not true colour. Each pixel takes the picture's pixel under its centre.
XImage* MakeImage(Display* display, const XWindowAttributes& attributes, unsigned width, unsigned height)
{
    Visual* visual = attributes.visual;
    if (!visual || visual->c_class != TrueColor || width == 0 || height == 0)
        return nullptr;
    XImage* image
        = XCreateImage(display, visual, unsigned(attributes.depth), ZPixmap, 0, nullptr, width, height, 32, 0);
    if (!image)
        return nullptr;
    // The row size is known only once the image exists, so the pixels are allocated after it.
    // XDestroyImage also frees them, which is why they come from calloc.
    image->data = static_cast<char*>(std::calloc(std::size_t(image->bytes_per_line), height));
    if (!image->data) {
        XDestroyImage(image);
        return nullptr;
    }
    const std::vector<std::uint8_t> picture = MakePreviewPicture();
    for (unsigned y = 0; y < height; ++y) {
        // Doubling both sides puts the half-pixel centre in whole numbers. The result stays below
        // the picture's height because 2y + 1 is less than twice the window's height; 64 bits keep
        // the product from overflowing.
        const unsigned py = unsigned((std::uint64_t(y) * 2 + 1) * kPreviewHeight / (std::uint64_t(height) * 2));
        for (unsigned x = 0; x < width; ++x) {
            const unsigned px
                = unsigned((std::uint64_t(x) * 2 + 1) * kPreviewWidth / (std::uint64_t(width) * 2));
            const std::uint8_t* p = &picture[(std::size_t(py) * kPreviewWidth + px) * 3];
            XPutPixel(image, int(x), int(y),
                Channel(p[0], visual->red_mask) | Channel(p[1], visual->green_mask)
                    | Channel(p[2], visual->blue_mask));
        }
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
    // Event masks are kept per client, so this does not disturb what the window's owner receives.
    XSelectInput(display, window, ExposureMask | StructureNotifyMask);
    // The picture fills the window, at whatever size the host gives it and whenever that changes.
    unsigned width = unsigned(attributes.width), height = unsigned(attributes.height);
    XImage* image = MakeImage(display, attributes, width, height);
    GC gc = XCreateGC(display, window, 0, nullptr);
    const auto paint = [&] {
        if (image)
            XPutImage(display, window, gc, image, 0, 0, 0, 0, width, height);
        XFlush(display);
    };
    // The window may already be on screen, in which case no Expose need follow.
    paint();

    bool gone = false;
    while (!gone && !IsStopRequested()) {
        bool expose = false;
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            // Exposes and resizes only set a flag, so one pass over the queue paints at most once.
            if (event.type == Expose && event.xexpose.count == 0) {
                expose = true;
            } else if (event.type == ConfigureNotify && event.xconfigure.window == window
                && (unsigned(event.xconfigure.width) != width || unsigned(event.xconfigure.height) != height)) {
                width = unsigned(event.xconfigure.width);
                height = unsigned(event.xconfigure.height);
                if (image)
                    XDestroyImage(image);
                // The visual and depth of a window never change, so the first attributes still
                // serve. If no image can be made, the pointer becomes null and painting only
                // flushes.
                image = MakeImage(display, attributes, width, height);
                expose = true;
            } else if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
                gone = true;
            }
        }
        // Leaves before painting, as drawing into a destroyed window is an X error.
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
