#pragma once

// The game window with the process's Direct3D 9 device on it. Opened through the platform window
// bridge; full screen is a borderless window covering the screen at the desktop's mode.

#include "sfgfx/VideoMode.h"

#include <SFML/Config.hpp>
#include <SFML/System/String.hpp>
#include <SFML/Window/WindowHandle.hpp>
#include <SFML/Window/WindowStyle.hpp>

namespace platform {
class NativeWindow;
}

namespace sf {
inline namespace md3 {

    class Event;

    class Window {
    public:
        Window(VideoMode mode, const String& title, Uint32 style = Style::Default);
        explicit Window(WindowHandle handle);
        virtual ~Window();
        Window(const Window&) = delete;
        Window& operator=(const Window&) = delete;

        // Between full screen (style has Style::Fullscreen) and a window at the rectangle it had before
        // its first switch; the mode gives the back buffer's size.
        void switchMode(VideoMode mode, Uint32 style);
        void close();
        bool isOpen() const;
        bool pollEvent(Event& event);
        void setIcon(unsigned width, unsigned height, const Uint8* pixels);
        void setMouseCursorVisible(bool visible);
        WindowHandle getSystemHandle() const;
        // Presentation is always immediate.
        void setVerticalSyncEnabled(bool enabled);

    protected:
        virtual void onHook();
        virtual void onCreate();
        virtual void onResize();

        // Visibility, cursor and key repeat on, then onCreate.
        void runInitialisationSteps();
        // The mode and style the constructor opened the window with (after its corrections).
        VideoMode createdMode() const { return m_createdMode; }
        Uint32 createdStyle() const { return m_createdStyle; }

        platform::NativeWindow* m_impl = nullptr;

    private:
        friend class Mouse;
        bool createDevice(unsigned width, unsigned height, bool reportAdapterFailure);

        struct Rectangle {
            int left = 0, top = 0, right = 0, bottom = 0;
        };
        Rectangle m_windowed; // empty (right == left) until the first mode switch
        VideoMode m_createdMode;
        Uint32 m_createdStyle = 0;
    };

} // namespace md3
} // namespace sf
