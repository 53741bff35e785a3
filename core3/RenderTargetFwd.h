#pragma once
// Forward declaration of the system's own render target. The engine's sf:: drawing classes live in an
// inline namespace so that they never clash with the graphics library's classes of the same names.

namespace sf {
inline namespace md3 {
    class RenderTarget;
} // namespace md3
} // namespace sf
