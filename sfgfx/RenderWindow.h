#pragma once

// The game window as a render target: frames on it draw into the back buffer and are presented.

#include "sfgfx/RenderTarget.h"
#include "sfgfx/Window.h"

#include <SFML/Window/ContextSettings.hpp>

namespace sf {
inline namespace md3 {

    class RenderWindow : public Window, public RenderTarget {
    public:
        RenderWindow(VideoMode mode, const String& title, Uint32 style = Style::Default,
            const ContextSettings& settings = ContextSettings());
        explicit RenderWindow(WindowHandle handle, const ContextSettings& settings = ContextSettings());
        ~RenderWindow() override;

        Vector2u getSize() const override;
        void activate() override;
        void display() override;

    protected:
        void onCreate() override;
        void onResize() override;
    };

} // namespace md3
} // namespace sf
