#pragma once
// What the input manager asks of the game window: the pointer in client pixels, the client size, the
// pixel-to-world mapping of the device's view, the system pointer's visibility, the keyboard's real-time
// state, the full-screen switch and the scene the custom cursor is drawn in. The engine's default talks
// to the device and its window; tests install one of their own.

#include "core3/MathTypes.h"
#include "core3/RefCount.h"
#include "sfgfx/Mouse.h"

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Keyboard.hpp>

namespace Core {

class CScene;

class IInputWindow {
public:
    virtual ~IInputWindow() = default;

    // The pointer relative to the client area; (0, 0) without a window.
    virtual sf::Vector2i GetPointerPixel() = 0;
    // Moves the system pointer to that pixel of the client area; nothing without a window.
    virtual void SetPointerPixel(sf::Vector2i pixel) = 0;
    // (0, 0) without a window.
    virtual sf::Vector2u GetClientSize() = 0;
    // A client-area pixel in world coordinates under the device's view.
    virtual Vector2 PixelToWorld(sf::Vector2i pixel) = 0;
    virtual void SetSystemPointerVisible(bool visible) = 0;
    // Whether the key is held down right now; false without a window.
    virtual bool IsKeyDown(sf::Keyboard::Key key) = 0;
    // Whether the mouse button is held down right now, as the window system reports it (not the event
    // state); false without a window.
    virtual bool IsMouseButtonDown(sf::Mouse::Button) { return false; }
    virtual bool IsFullscreen() = 0;
    virtual void SetFullscreenMode() = 0;
    virtual void SetWindowedMode() = 0;
    // The device's own scene, drawn above every screen; empty before the device starts.
    virtual THolder<CScene> GetCursorScene() = 0;
};

// The default: the device (Core::CDevice::Instance) and its render window.
IInputWindow& DeviceInputWindow();

} // namespace Core
