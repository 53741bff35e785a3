#pragma once
// The window geometry of the device: which layout (wide or narrow) a window gets, the scale from
// design units to window pixels, and the view that shows the design area (letterboxed in full screen).

#include "sfgfx/VideoMode.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

namespace Core {

struct CDeviceSettings;

struct DeviceGeometry {
    sf::Vector2f logicalSize;
    float scale = 0.0f; // design units per window pixel
    sf::View view;
    sf::FloatRect letterboxViewport;
};

// Full screen on a desktop of that mode, the window's view being viewSize (its size after the switch).
DeviceGeometry FullscreenGeometry(
    const CDeviceSettings& settings, const sf::VideoMode& desktop, sf::Vector2f viewSize, bool letterbox);

// The window of at most 1280 x 800 client pixels for a desktop: its video mode (sizes truncated), its
// unrounded size and its geometry.
struct WindowedChoice {
    sf::VideoMode mode;
    sf::Vector2f size;
    DeviceGeometry geometry;
};
WindowedChoice WindowedGeometry(const CDeviceSettings& settings, const sf::VideoMode& desktop);

} // namespace Core
