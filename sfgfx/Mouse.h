#pragma once

// The mouse. The window library's mouse class names the library's own window, so the system keeps one
// of its own with the same operations.

#include <SFML/System/Vector2.hpp>

namespace sf {
inline namespace md3 {

    class Window;

    class Mouse {
    public:
        enum Button { Left, Right, Middle, XButton1, XButton2, ButtonCount };
        enum Wheel { VerticalWheel, HorizontalWheel };

        static bool isButtonPressed(Button button);
        // Desktop coordinates, or relative to a window's client area.
        static Vector2i getPosition();
        static Vector2i getPosition(const Window& relativeTo);
        static void setPosition(const Vector2i& position);
        static void setPosition(const Vector2i& position, const Window& relativeTo);
    };

} // namespace md3
} // namespace sf
