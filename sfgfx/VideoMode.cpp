/*
 * Turns the platform's display modes into VideoMode values and gives them the ordering by which
 * the full-screen list is sorted. isValid searches that list with operator==, so a mode counts
 * only when width, height and bits per pixel all match. The other comparisons are built from ==
 * and <, so a change to either of these changes them too.
 */
#include "sfgfx/VideoMode.h"

#include "platform/window/NativeWindow.h"

#include <algorithm>
#include <tuple>

namespace sf {
inline namespace md3 {

    VideoMode VideoMode::getDesktopMode()
    {
        const platform::DisplayMode mode = platform::NativeWindow::getDesktopMode();
        return { mode.width, mode.height, mode.bitsPerPixel };
    }

    const std::vector<VideoMode>& VideoMode::getFullscreenModes()
    {
        // Queried once, on the first call; later calls return the same vector, so modes that
        // appear afterwards are not seen.
        static const std::vector<VideoMode> modes = [] {
            std::vector<VideoMode> result;
            for (const platform::DisplayMode& mode : platform::NativeWindow::getFullscreenModes())
                result.emplace_back(mode.width, mode.height, mode.bitsPerPixel);
            std::sort(result.begin(), result.end(), std::greater<VideoMode>());
            return result;
        }();
        return modes;
    }

    bool VideoMode::isValid() const
    {
        const std::vector<VideoMode>& modes = getFullscreenModes();
        return std::find(modes.begin(), modes.end(), *this) != modes.end();
    }

    bool operator==(const VideoMode& left, const VideoMode& right)
    {
        return left.width == right.width && left.height == right.height
            && left.bitsPerPixel == right.bitsPerPixel;
    }
    bool operator!=(const VideoMode& left, const VideoMode& right) { return !(left == right); }
    bool operator<(const VideoMode& left, const VideoMode& right)
    {
        // 32-bit 800x600 ranks above 16-bit 1920x1080, as the depth is compared first.
        return std::tie(left.bitsPerPixel, left.width, left.height)
            < std::tie(right.bitsPerPixel, right.width, right.height);
    }
    bool operator>(const VideoMode& left, const VideoMode& right) { return right < left; }
    bool operator<=(const VideoMode& left, const VideoMode& right) { return !(right < left); }
    bool operator>=(const VideoMode& left, const VideoMode& right) { return !(left < right); }

} // namespace md3
} // namespace sf
