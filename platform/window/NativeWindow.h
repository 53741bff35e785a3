#pragma once

// The one bridge to the window library's own window class: an X11 window with an OpenGL context, its
// events, input and the display modes. Everything above it talks to this small interface, so the
// system's own drawing classes (which take that library's class names) never meet the library's window.

#include <SFML/System/String.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/WindowHandle.hpp>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// A display mode. Bits per pixel are the bits a pixel takes in memory: X11's depth 24 counts as 32.
struct DisplayMode {
    unsigned width = 0;
    unsigned height = 0;
    unsigned bitsPerPixel = 0;
};

// One window event, in a form of our own; the drawing layer turns it into its event type.
struct WindowEvent {
    enum class Type {
        Closed,
        Resized,
        LostFocus,
        GainedFocus,
        TextEntered,
        KeyPressed,
        KeyReleased,
        MouseWheelScrolled,
        MouseButtonPressed,
        MouseButtonReleased,
        MouseMoved,
        MouseEntered,
        MouseLeft,
        JoystickButtonPressed,
        JoystickButtonReleased,
        JoystickMoved,
        JoystickConnected,
        JoystickDisconnected,
        Other
    };
    Type type = Type::Other;
    unsigned width = 0, height = 0; // Resized
    int keyCode = -1; // KeyPressed, KeyReleased: the keyboard key code of the window library
    bool alt = false, control = false, shift = false, system = false;
    std::uint32_t unicode = 0; // TextEntered
    int x = 0, y = 0; // mouse events
    int mouseButton = 0; // 0 left, 1 right, 2 middle, 3 and 4 the extra buttons
    int wheel = 0; // 0 vertical, 1 horizontal
    float wheelDelta = 0.f;
    unsigned joystickId = 0, joystickButton = 0;
    int joystickAxis = 0;
    float joystickPosition = 0.f;
};

class NativeWindow {
public:
    // Style bits as the window library numbers them: 1 title bar, 2 resize, 4 close, 8 full screen.
    NativeWindow(unsigned width, unsigned height, const sf::String& title, std::uint32_t style);
    // A window of our own as a child of an existing window (a screensaver host's), sized to it: the
    // host window may lack an OpenGL visual.
    explicit NativeWindow(sf::WindowHandle parent);
    ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    bool isOpen() const;
    // The next event; a window inside another window follows that window's size (see followParentSize).
    bool pollEvent(WindowEvent& event);
    // True for a window made inside an existing window.
    bool isInsideParent() const;

    sf::Vector2u getSize() const;
    void setSize(sf::Vector2u size);
    sf::Vector2i getPosition() const;
    void setPosition(sf::Vector2i position);
    void setTitle(const sf::String& title);
    void setIcon(unsigned width, unsigned height, const std::uint8_t* pixels);
    void setVisible(bool visible);
    void setMouseCursorVisible(bool visible);
    void setKeyRepeatEnabled(bool enabled);
    void setJoystickThreshold(float threshold);
    sf::WindowHandle getSystemHandle() const;

    // OpenGL: makes the window's context current on this thread; shows the back buffer.
    bool setActive(bool active = true);
    void display();

    // Mouse position relative to this window.
    sf::Vector2i getMousePosition() const;
    void setMousePosition(sf::Vector2i position);

    static DisplayMode getDesktopMode();
    static std::vector<DisplayMode> getFullscreenModes();

    // The mouse outside any window.
    static bool isMouseButtonPressed(int button);
    static sf::Vector2i getGlobalMousePosition();
    static void setGlobalMousePosition(sf::Vector2i position);

private:
    // Inside a parent window: resizes this window to the parent's size when that changed.
    void followParentSize();

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace platform
