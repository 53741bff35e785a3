#pragma once
// The preview mode: paints the preview picture stretched over another program's window whenever that
// window is exposed or resized, until the window is destroyed or a stop signal arrives. No
// application, device or sound is started.

#include <cstdint>

// Returns the exit code: 0, or 1 when there is no display or no such window.
int RunPreview(std::uint32_t window);
