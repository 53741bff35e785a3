/*
 * Describes a window event as a tagged union: type tells what happened, and with it which member
 * of the union may be read. The small structs are the payloads, and they share the same storage.
 */
#pragma once

// A window event, shaped as the window library's event (whose header names the library's own window).

#include "sfgfx/Mouse.h"

#include <SFML/Config.hpp>
#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Keyboard.hpp>

namespace sf {
// The inline namespace lets callers write sf::Event, while the linker sees a name distinct from
// the library's own class. Code that sees both declarations finds the short name ambiguous.
inline namespace md3 {

    class Event {
    public:
        struct SizeEvent {
            unsigned width;
            unsigned height;
        };
        struct KeyEvent {
            Keyboard::Key code;
            bool alt;
            bool control;
            bool shift;
            bool system;
        };
        struct TextEvent {
            // One UTF-32 code point, not a key.
            Uint32 unicode;
        };
        struct MouseMoveEvent {
            int x;
            int y;
        };
        struct MouseButtonEvent {
            Mouse::Button button;
            int x;
            int y;
        };
        struct MouseWheelScrollEvent {
            Mouse::Wheel wheel;
            float delta;
            int x;
            int y;
        };
        struct JoystickConnectEvent {
            unsigned joystickId;
        };
        struct JoystickMoveEvent {
            unsigned joystickId;
            Joystick::Axis axis;
            float position;
        };
        struct JoystickButtonEvent {
            unsigned joystickId;
            unsigned button;
        };

        enum EventType {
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
            // Not an event but the number of types, 18 here, so it has to stay last.
            Count
        };

        EventType type = Closed;

        // Pressed and released types share key, mouseButton or joystickButton. Types such as
        // Closed or LostFocus carry no payload. A plain local Event starts as Closed with these
        // members unset.
        union {
            SizeEvent size;
            KeyEvent key;
            TextEvent text;
            MouseMoveEvent mouseMove;
            MouseButtonEvent mouseButton;
            MouseWheelScrollEvent mouseWheelScroll;
            JoystickMoveEvent joystickMove;
            JoystickButtonEvent joystickButton;
            JoystickConnectEvent joystickConnect;
        };
    };

} // namespace md3
} // namespace sf
