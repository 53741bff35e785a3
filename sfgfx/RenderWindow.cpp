#include "sfgfx/RenderWindow.h"

#include "platform/window/NativeWindow.h"
#include "sfgfx/Device.h"

namespace sf {
inline namespace md3 {

    RenderWindow::RenderWindow(VideoMode mode, const String& title, Uint32 style, const ContextSettings&)
        : Window(mode, title, style)
    {
        // The window may have refused full screen or replaced the mode: switch to what it opened with.
        switchMode(createdMode(), createdStyle());
    }

    RenderWindow::RenderWindow(WindowHandle handle, const ContextSettings&)
        : Window(handle)
    {
        runInitialisationSteps();
    }

    RenderWindow::~RenderWindow() = default;

    Vector2u RenderWindow::getSize() const { return m_impl ? m_impl->getSize() : Vector2u(0, 0); }

    void RenderWindow::activate()
    {
        forgetDeviceState();
        priv::beginFrame(nullptr);
    }

    void RenderWindow::display() { priv::endFrame(); }

    void RenderWindow::onCreate() { initialize(); }

    void RenderWindow::onResize() { setView(getView()); }

} // namespace md3
} // namespace sf
