#pragma once

// A display mode. The window library's own class reports X11's depth 24 as 24 bits per pixel, where the
// pixels take 32 bits: this one reports what the pixels take, so that choices made on bits per pixel
// come out as on any 32-bit desktop.

#include <vector>

namespace sf {
inline namespace md3 {

    class VideoMode {
    public:
        VideoMode() = default;
        VideoMode(unsigned modeWidth, unsigned modeHeight, unsigned modeBitsPerPixel = 32)
            : width(modeWidth)
            , height(modeHeight)
            , bitsPerPixel(modeBitsPerPixel)
        {
        }

        static VideoMode getDesktopMode();
        // Best first.
        static const std::vector<VideoMode>& getFullscreenModes();
        // Whether the mode is one of the full-screen modes.
        bool isValid() const;

        unsigned width = 0;
        unsigned height = 0;
        unsigned bitsPerPixel = 0;
    };

    // Ordered by bits per pixel, then width, then height.
    bool operator==(const VideoMode& left, const VideoMode& right);
    bool operator!=(const VideoMode& left, const VideoMode& right);
    bool operator<(const VideoMode& left, const VideoMode& right);
    bool operator>(const VideoMode& left, const VideoMode& right);
    bool operator<=(const VideoMode& left, const VideoMode& right);
    bool operator>=(const VideoMode& left, const VideoMode& right);

} // namespace md3
} // namespace sf
