/*
 * Passes mouse queries and moves on to the native window layer. Calls without a window use global
 * coordinates, and calls with one go through that window's m_impl.
 */
#include "sfgfx/Mouse.h"

#include "platform/window/NativeWindow.h"
#include "sfgfx/Window.h"

namespace sf {
inline namespace md3 {

    bool Mouse::isButtonPressed(Button button)
    {
        return platform::NativeWindow::isMouseButtonPressed(button);
    }

    Vector2i Mouse::getPosition() { return platform::NativeWindow::getGlobalMousePosition(); }

    Vector2i Mouse::getPosition(const Window& relativeTo)
    {
        // Without an implementation the answer is (0, 0), which a caller cannot tell from a real
        // position there.
        return relativeTo.m_impl ? relativeTo.m_impl->getMousePosition() : Vector2i();
    }

    void Mouse::setPosition(const Vector2i& position)
    {
        platform::NativeWindow::setGlobalMousePosition(position);
    }

    void Mouse::setPosition(const Vector2i& position, const Window& relativeTo)
    {
        if (relativeTo.m_impl)
            relativeTo.m_impl->setMousePosition(position);
    }

} // namespace md3
} // namespace sf
