/*
 * Runs the program's window on SFML, with direct Xlib calls for living inside another program's
 * window. Both constructors make sure of the held X connection before they touch SFML; if that or
 * the creation fails, the object still exists but isOpen() is false. Callers then drain pollEvent,
 * which translates each SFML event into a WindowEvent and, once the queue is empty, matches the
 * window to its parent's size. The static mode queries work without a window and fall back to a
 * default mode when there is no display.
 */
#include "platform/window/NativeWindow.h"

#include "platform/window/DisplayConnection.h"

// Only this file sees the window library's window class.
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Mouse.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/Window.hpp>
#include <X11/Xlib.h>
#undef None // X11's macro hides the window library's style name

namespace platform {

namespace {

    // Both mode queries pass their depths through here, so the modes they return can be compared
    // with each other.
    unsigned memoryBitsPerPixel(unsigned bitsPerPixel)
    {
        // X11's depth 24 keeps each pixel in 32 bits.
        return bitsPerPixel == 24 ? 32 : bitsPerPixel;
    }

    // The held connection comes first, so the window library's own connections never close the last
    // one; without a display the window library would end the process, so nothing is asked of it.
    bool haveDisplay()
    {
        // Callers need only the yes or no, so the reason is dropped.
        std::string error;
        return OpenDisplayConnection(error);
    }

    // Uses a short-lived connection of its own. The outputs are written only on success, so a
    // false result leaves them as they were; an empty parent counts as failure, because an X
    // window cannot have zero width or height.
    bool parentSize(sf::WindowHandle parent, unsigned& width, unsigned& height)
    {
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return false;
        XWindowAttributes attributes {};
        const bool ok = XGetWindowAttributes(display, parent, &attributes) != 0;
        XCloseDisplay(display);
        if (!ok || attributes.width <= 0 || attributes.height <= 0)
            return false;
        width = static_cast<unsigned>(attributes.width);
        height = static_cast<unsigned>(attributes.height);
        return true;
    }

    // Puts child at the top-left corner of parent and makes sure it is mapped there.
    void reparent(sf::WindowHandle child, sf::WindowHandle parent)
    {
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return;
        XReparentWindow(display, child, parent, 0, 0);
        XMapWindow(display, child);
        // Waits until the server has handled both requests, so the window is already inside its
        // parent when this returns.
        XSync(display, False);
        XCloseDisplay(display);
    }

    void convert(const sf::Event& in, WindowEvent& out)
    {
        // Clears what the previous event left, so fields that the new type does not use hold their
        // defaults.
        out = WindowEvent {};
        using T = WindowEvent::Type;
        // SFML keeps the event details in a union: only the member that belongs to in.type may be
        // read, so a new case must copy from its own member.
        switch (in.type) {
        case sf::Event::Closed:
            out.type = T::Closed;
            break;
        case sf::Event::Resized:
            out.type = T::Resized;
            out.width = in.size.width;
            out.height = in.size.height;
            break;
        case sf::Event::LostFocus:
            out.type = T::LostFocus;
            break;
        case sf::Event::GainedFocus:
            out.type = T::GainedFocus;
            break;
        case sf::Event::TextEntered:
            out.type = T::TextEntered;
            out.unicode = in.text.unicode;
            break;
        case sf::Event::KeyPressed:
        // Press and release share one union member, so they share a case and differ only in the
        // type they report.
        case sf::Event::KeyReleased:
            out.type = in.type == sf::Event::KeyPressed ? T::KeyPressed : T::KeyReleased;
            out.keyCode = in.key.code;
            out.alt = in.key.alt;
            out.control = in.key.control;
            out.shift = in.key.shift;
            out.system = in.key.system;
            break;
        case sf::Event::MouseWheelScrolled:
            out.type = T::MouseWheelScrolled;
            out.wheel = in.mouseWheelScroll.wheel;
            out.wheelDelta = in.mouseWheelScroll.delta;
            out.x = in.mouseWheelScroll.x;
            out.y = in.mouseWheelScroll.y;
            break;
        case sf::Event::MouseButtonPressed:
        case sf::Event::MouseButtonReleased:
            out.type
                = in.type == sf::Event::MouseButtonPressed ? T::MouseButtonPressed : T::MouseButtonReleased;
            out.mouseButton = in.mouseButton.button;
            out.x = in.mouseButton.x;
            out.y = in.mouseButton.y;
            break;
        case sf::Event::MouseMoved:
            out.type = T::MouseMoved;
            out.x = in.mouseMove.x;
            out.y = in.mouseMove.y;
            break;
        case sf::Event::MouseEntered:
            out.type = T::MouseEntered;
            break;
        case sf::Event::MouseLeft:
            out.type = T::MouseLeft;
            break;
        case sf::Event::JoystickButtonPressed:
        case sf::Event::JoystickButtonReleased:
            out.type = in.type == sf::Event::JoystickButtonPressed ? T::JoystickButtonPressed
                                                                   : T::JoystickButtonReleased;
            out.joystickId = in.joystickButton.joystickId;
            out.joystickButton = in.joystickButton.button;
            break;
        case sf::Event::JoystickMoved:
            out.type = T::JoystickMoved;
            out.joystickId = in.joystickMove.joystickId;
            out.joystickAxis = in.joystickMove.axis;
            out.joystickPosition = in.joystickMove.position;
            break;
        case sf::Event::JoystickConnected:
        case sf::Event::JoystickDisconnected:
            out.type
                = in.type == sf::Event::JoystickConnected ? T::JoystickConnected : T::JoystickDisconnected;
            out.joystickId = in.joystickConnect.joystickId;
            break;
        // Covers kinds without a counterpart here, such as touch and sensor events. pollEvent
        // still returns true for them, so a caller's loop goes on to the events queued behind.
        default:
            out.type = T::Other;
            break;
        }
    }

} // namespace

// parent stays 0 unless the embedding constructor got its window open; isInsideParent and
// followParentSize both rely on that.
struct NativeWindow::Impl {
    sf::Window window;
    // Inside another program's window: that window, whose size ours follows.
    sf::WindowHandle parent = 0;
};

NativeWindow::NativeWindow(unsigned width, unsigned height, const sf::String& title, std::uint32_t style)
    : m_impl(std::make_unique<Impl>())
{
    if (!haveDisplay())
        return;
    // Without a window manager a full-screen window is a plain window at 0, 0 covering the screen.
    const bool fullscreen = (style & sf::Style::Fullscreen) != 0;
    // With the Fullscreen bit cleared, SFML makes an ordinary window and leaves the screen's video
    // mode alone. Fullscreen on its own becomes style 0, a window without borders.
    m_impl->window.create(sf::VideoMode(width, height), title, style & ~sf::Uint32(sf::Style::Fullscreen));
    // Must follow create(), which makes the OpenGL context and so loads the driver that is to be
    // kept.
    KeepGlDriverLoaded();
    if (!m_impl->window.isOpen())
        return;
    if (fullscreen) {
        m_impl->window.setPosition({ 0, 0 });
    } else {
        // Centred on the screen. SFML 2.5 places a new window's top at half the screen's width less the
        // window's height, which on a wide screen puts its bottom below the screen.
        const sf::VideoMode screen = sf::VideoMode::getDesktopMode();
        // A window 800 wide on a 1920 screen goes to (1920 - 800) / 2 = 560. The comparison comes
        // first because the unsigned difference would wrap for a window larger than the screen;
        // that one goes to 0.
        const auto centre
            = [](unsigned room, unsigned size) { return room > size ? int(room - size) / 2 : 0; };
        m_impl->window.setPosition({ centre(screen.width, width), centre(screen.height, height) });
    }
}

NativeWindow::NativeWindow(sf::WindowHandle parent)
    : m_impl(std::make_unique<Impl>())
{
    unsigned width = 0, height = 0;
    // The order matters: the held connection has to exist before parentSize opens and closes
    // another one, or that could be the server's last client leaving.
    if (!haveDisplay() || !parentSize(parent, width, height))
        return;
    // Created as a borderless top-level window of the parent's size, then moved inside it, where
    // it fills the parent from corner to corner.
    m_impl->window.create(sf::VideoMode(width, height), "", sf::Style::None);
    KeepGlDriverLoaded();
    if (m_impl->window.isOpen()) {
        reparent(m_impl->window.getSystemHandle(), parent);
        // Set only once the window has been moved inside, which switches on the size following in
        // pollEvent.
        m_impl->parent = parent;
    }
}

// Placed after Impl's definition, since destroying it needs the complete type.
NativeWindow::~NativeWindow() = default;

bool NativeWindow::isOpen() const { return m_impl->window.isOpen(); }

// Returns false when the queue is empty and then leaves event untouched.
bool NativeWindow::pollEvent(WindowEvent& event)
{
    sf::Event in;
    if (!m_impl->window.pollEvent(in)) {
        // Once a frame, when the queue is empty: a window inside another program's window takes that
        // window's new size (a screensaver host resizes its window when the screens change); the
        // resize comes back as a Resized event.
        followParentSize();
        return false;
    }
    convert(in, event);
    return true;
}

void NativeWindow::followParentSize()
{
    if (!m_impl->parent || !m_impl->window.isOpen())
        return;
    // Borrows the held connection, as this runs each time the queue empties and opening a new one
    // every time would be costly. It must not be closed here.
    Display* display = HeldDisplay();
    if (!display)
        return;
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(display, m_impl->parent, &attributes) || attributes.width <= 0
        || attributes.height <= 0)
        return;
    const sf::Vector2u size = m_impl->window.getSize();
    // Equal sizes send no request, so a parent that keeps its size causes no further resizing.
    if (size.x == unsigned(attributes.width) && size.y == unsigned(attributes.height))
        return;
    XResizeWindow(
        display, m_impl->window.getSystemHandle(), unsigned(attributes.width), unsigned(attributes.height));
    // Xlib buffers requests; without the flush this one could wait until some later call on the
    // held connection sends it.
    XFlush(display);
}

bool NativeWindow::isInsideParent() const { return m_impl->parent != 0; }

sf::Vector2u NativeWindow::getSize() const { return m_impl->window.getSize(); }
void NativeWindow::setSize(sf::Vector2u size) { m_impl->window.setSize(size); }
sf::Vector2i NativeWindow::getPosition() const { return m_impl->window.getPosition(); }
void NativeWindow::setPosition(sf::Vector2i position) { m_impl->window.setPosition(position); }
void NativeWindow::setTitle(const sf::String& title) { m_impl->window.setTitle(title); }

void NativeWindow::setIcon(unsigned width, unsigned height, const std::uint8_t* pixels)
{
    // SFML reads width × height × 4 bytes (red, green, blue, alpha) from pixels, so the buffer
    // must hold that many. A null pointer or an empty size leaves the icon as it is.
    if (pixels && width && height)
        m_impl->window.setIcon(width, height, pixels);
}

void NativeWindow::setVisible(bool visible) { m_impl->window.setVisible(visible); }
void NativeWindow::setMouseCursorVisible(bool visible) { m_impl->window.setMouseCursorVisible(visible); }
void NativeWindow::setKeyRepeatEnabled(bool enabled) { m_impl->window.setKeyRepeatEnabled(enabled); }
void NativeWindow::setJoystickThreshold(float threshold) { m_impl->window.setJoystickThreshold(threshold); }
sf::WindowHandle NativeWindow::getSystemHandle() const { return m_impl->window.getSystemHandle(); }
bool NativeWindow::setActive(bool active) { return m_impl->window.setActive(active); }
void NativeWindow::display() { m_impl->window.display(); }

// Relative to this window's client area, unlike getGlobalMousePosition, which uses desktop
// coordinates.
sf::Vector2i NativeWindow::getMousePosition() const { return sf::Mouse::getPosition(m_impl->window); }
void NativeWindow::setMousePosition(sf::Vector2i position)
{
    sf::Mouse::setPosition(position, m_impl->window);
}

DisplayMode NativeWindow::getDesktopMode()
{
    // Without a display the caller gets a default-constructed mode.
    if (!haveDisplay())
        return {};
    const sf::VideoMode mode = sf::VideoMode::getDesktopMode();
    return { mode.width, mode.height, memoryBitsPerPixel(mode.bitsPerPixel) };
}

// The list has at least one entry on every path, so callers may take the first without checking.
std::vector<DisplayMode> NativeWindow::getFullscreenModes()
{
    std::vector<DisplayMode> modes;
    if (!haveDisplay())
        return { DisplayMode {} };
    for (const sf::VideoMode& mode : sf::VideoMode::getFullscreenModes()) {
        // Converted before the comparison, so 1920 × 1080 listed at depths 24 and 32 becomes the
        // same mode twice and is kept once.
        const DisplayMode converted { mode.width, mode.height, memoryBitsPerPixel(mode.bitsPerPixel) };
        bool known = false;
        for (const DisplayMode& m : modes)
            known = known
                || (m.width == converted.width && m.height == converted.height
                    && m.bitsPerPixel == converted.bitsPerPixel);
        // The first of equal modes stays in place, which preserves SFML's order from best to
        // worst.
        if (!known)
            modes.push_back(converted);
    }
    if (modes.empty())
        modes.push_back(getDesktopMode());
    return modes;
}

bool NativeWindow::isMouseButtonPressed(int button)
{
    // Rejects numbers outside SFML's button range before the cast to its enum; they count as not
    // pressed.
    if (button < 0 || button >= sf::Mouse::ButtonCount)
        return false;
    return sf::Mouse::isButtonPressed(static_cast<sf::Mouse::Button>(button));
}

sf::Vector2i NativeWindow::getGlobalMousePosition() { return sf::Mouse::getPosition(); }
void NativeWindow::setGlobalMousePosition(sf::Vector2i position) { sf::Mouse::setPosition(position); }

} // namespace platform
