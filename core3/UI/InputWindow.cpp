/*
 * Forwards the input manager's requests to the device and its SFML render window. Requests that
 * need the render window look it up first and fall back to a neutral answer or do nothing when the
 * device has none, while the full-screen query and the cursor scene come straight from the device.
 * The object holds no state of its own, so one shared instance serves every caller.
 */
#include "core3/UI/InputWindow.h"

#include "core3/Device.h"
#include "core3/Scene.h"
#include "sfgfx/Mouse.h"
#include "sfgfx/RenderWindow.h"

namespace Core {

namespace {

    class CDeviceInputWindow : public IInputWindow {
    public:
        sf::Vector2i GetPointerPixel() override
        {
            sf::RenderWindow* window = Window();
            return window ? sf::Mouse::getPosition(*window) : sf::Vector2i();
        }

        void SetPointerPixel(sf::Vector2i pixel) override
        {
            if (sf::RenderWindow* window = Window())
                sf::Mouse::setPosition(pixel, *window);
        }

        sf::Vector2u GetClientSize() override
        {
            sf::RenderWindow* window = Window();
            return window ? window->getSize() : sf::Vector2u();
        }

        Vector2 PixelToWorld(sf::Vector2i pixel) override
        {
            // Without a window there is no view to map through, so the pixel's numbers are passed
            // on unchanged as world coordinates.
            sf::RenderWindow* window = Window();
            if (!window)
                return Vector2(float(pixel.x), float(pixel.y));
            const sf::Vector2f world = window->convertCoords(pixel, CDevice::Instance().GetView());
            return Vector2(world.x, world.y);
        }

        void SetSystemPointerVisible(bool visible) override
        {
            if (sf::RenderWindow* window = Window())
                window->setMouseCursorVisible(visible);
        }

        bool IsKeyDown(sf::Keyboard::Key key) override
        {
            // The keyboard query opens its own display connection; without a window there may be none.
            return Window() && sf::Keyboard::isKeyPressed(key);
        }

        bool IsMouseButtonDown(sf::Mouse::Button button) override
        {
            return Window() && sf::Mouse::isButtonPressed(button);
        }

        bool IsFullscreen() override { return CDevice::Instance().IsFullscreen(); }

        void SetFullscreenMode() override
        {
            if (Window())
                CDevice::Instance().RecreateWindow();
        }

        void SetWindowedMode() override
        {
            if (Window())
                CDevice::Instance().SwitchToWindowed();
        }

        THolder<CScene> GetCursorScene() override { return CDevice::Instance().GetDeviceScene(); }

    private:
        // Asked anew on each call and never stored, because switching between full screen and
        // windowed goes through the device, which may replace the window.
        static sf::RenderWindow* Window() { return CDevice::Instance().GetWindow(); }
    };

} // namespace

IInputWindow& DeviceInputWindow()
{
    // Built on the first call, so its construction does not depend on the order in which other
    // files' globals are initialised.
    static CDeviceInputWindow window;
    return window;
}

} // namespace Core
