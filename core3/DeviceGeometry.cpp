/*
 * Turns device settings and a desktop mode into a logical size, a scale and a view, for full
 * screen or for a window. Both paths choose the wide or narrow logical size, take the larger axis
 * ratio as the scale and centre the view on the design area. They only return values and keep no
 * state.
 */
#include "core3/DeviceGeometry.h"

#include "core3/Device.h"

namespace Core {

namespace {
    constexpr float kMaxWindowWidth = 1280.0f;
    constexpr float kMaxWindowHeight = 800.0f;

    sf::Vector2f Centre(const CDeviceSettings& settings)
    {
        return { float(settings.designSize.x) / 2.0f, float(settings.designSize.y) / 2.0f };
    }

    // The largest window within 1280 x 800 with the aspect of (w, h).
    sf::Vector2f FitWindow(sf::Vector2u aspect, const sf::VideoMode& desktop)
    {
        const float w = float(aspect.x), h = float(aspect.y);
        sf::Vector2f size(kMaxWindowWidth, h * kMaxWindowWidth / w);
        // A 1024 x 768 aspect gives a height of 960 at full width; that is not below 768, so the
        // height governs and the result is about 1066.7 x 800.
        if (size.y >= float(desktop.height) || size.y >= h)
            size = { w * kMaxWindowHeight / h, kMaxWindowHeight };
        return size;
    }
} // namespace

DeviceGeometry FullscreenGeometry(
    const CDeviceSettings& settings, const sf::VideoMode& desktop, sf::Vector2f viewSize, bool letterbox)
{
    DeviceGeometry g;
    const float designAspect = float(settings.designSize.x) / float(settings.designSize.y);
    const float desktopAspect = float(desktop.width) / float(desktop.height);
    // The 0.001 keeps a desktop of the design's own aspect on the wide layout despite float
    // rounding.
    const sf::Vector2u logical
        = designAspect <= desktopAspect + 0.001f ? settings.wideLogicalSize : settings.narrowLogicalSize;
    g.logicalSize = sf::Vector2f(float(logical.x), float(logical.y));

    float sx = g.logicalSize.x / viewSize.x;
    float sy = g.logicalSize.y / viewSize.y;
    g.scale = sy > sx ? sy : sx;
    // The larger ratio becomes 1, the other the share of its axis that is filled. Logical 1024 x
    // 768 on a 1920 x 1080 view gives scale 0.711, sx 0.75 and sy 1: the zoomed view is 1024 x 768
    // and the viewport starts at 0.125.
    sx /= g.scale;
    sy /= g.scale;
    g.view.setCenter(Centre(settings));
    g.view.setSize(viewSize.x * sx, viewSize.y * sy);
    g.view.zoom(g.scale);
    g.letterboxViewport = sf::FloatRect((1.0f - sx) / 2.0f, (1.0f - sy) / 2.0f, sx, sy);
    g.view.setViewport(letterbox ? g.letterboxViewport : sf::FloatRect(0.0f, 0.0f, 1.0f, 1.0f));
    return g;
}

WindowedChoice WindowedGeometry(const CDeviceSettings& settings, const sf::VideoMode& desktop)
{
    const sf::Vector2f wide = FitWindow(settings.designSize, desktop);
    const sf::Vector2f narrow = FitWindow(settings.narrowWindowSize, desktop);
    const sf::VideoMode wideMode(unsigned(wide.x), unsigned(wide.y), 32);
    const sf::VideoMode narrowMode(unsigned(narrow.x), unsigned(narrow.y), 32);

    WindowedChoice choice;
    sf::Vector2u logical;
    if (!(desktop < wideMode)) {
        choice.mode = wideMode;
        choice.size = wide;
        logical = settings.wideLogicalSize;
    } else {
        choice.mode = narrowMode;
        choice.size = narrow;
        logical = settings.narrowLogicalSize;
    }
    DeviceGeometry& g = choice.geometry;
    g.logicalSize = sf::Vector2f(float(logical.x), float(logical.y));
    // Measured on the unrounded size. Taking the larger ratio makes the view cover the whole
    // logical size, with any surplus on the other axis.
    const float sx = g.logicalSize.x / choice.size.x, sy = g.logicalSize.y / choice.size.y;
    g.scale = sy > sx ? sy : sx;
    g.view.setCenter(Centre(settings));
    g.view.setSize(choice.size);
    g.view.zoom(g.scale);
    g.letterboxViewport = sf::FloatRect(0.0f, 0.0f, 1.0f, 1.0f);
    g.view.setViewport(g.letterboxViewport);
    return choice;
}

} // namespace Core
