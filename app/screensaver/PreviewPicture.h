#pragma once
// The small picture the screensaver shows in a settings panel's preview area instead of running.

#include <cstdint>
#include <vector>

inline constexpr unsigned kPreviewWidth = 157;
inline constexpr unsigned kPreviewHeight = 117;

// A plain placeholder drawn in code: kPreviewWidth * kPreviewHeight pixels, row by row from the top,
// three bytes (red, green, blue) each.
std::vector<std::uint8_t> MakePreviewPicture();
