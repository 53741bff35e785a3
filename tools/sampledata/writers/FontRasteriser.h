#pragma once
// Bitmap fonts rasterised from TrueType fonts: the font file (the engine's bitmap-font record) and its
// page images "<name>_<n>.png", white glyphs whose alpha is the coverage so that labels can tint them.
// Each glyph's rectangle is one line high and one advance wide, with the glyph drawn on a common
// baseline, so that laying glyphs side by side gives the text. Fonts whose screens draw lines closer
// than one line (a negative line spacing) get transparent room above and below the line in every
// rectangle, and a line spacing of their own that takes it back: a line's step stays one line until a
// screen changes it, and a screen's negative spacing eats into the room, not into the line above.

#include <filesystem>
#include <string>
#include <vector>

namespace SampleData {

struct FontRequest {
    std::string path; // relative to the data folder, e.g. "Fonts/Tahoma_23.bin"
    int pixelHeight = 0; // of one line (ascent + descent)
    int lineRoom = 0; // transparent rows above and below the line in each glyph rectangle
};

// The request for a font file name: the pixel height is the first number after "_" in the file name
// ("Tahoma_23.bin" -> 23, "Calibri_18_Italic.bin" -> 18); a name without one gets fallback. The line
// room is that of the fonts whose line spacing the screens set below zero, else none.
FontRequest RequestFromName(const std::string& path, int fallback);

// The TrueType file of the family folder for a font name: the oblique face for names with "Italic", the
// bold face for names with "Bold", else the regular face.
std::filesystem::path TrueTypeFileFor(const std::filesystem::path& familyFolder, const std::string& path);

// The characters every sample font holds: printable ASCII, Latin-1 and the common typographic marks.
std::vector<int> SampleCharacters();

// Rasterises the TrueType file at ttfPath for the request and writes the font under folder. False,
// with the reason in error, when the TrueType file cannot be read or a file cannot be written.
bool WriteBitmapFont(const std::filesystem::path& folder, const std::filesystem::path& ttfPath,
    const FontRequest& request, std::string& error);

} // namespace SampleData
