#pragma once
// Helpers of the bitmap text layout (the layout itself is CBitmapFont::CreateTextContainer).
//
// Colour codes: "^^RRGGBB" inside a text (six hexadecimal digits, either case) switches the colour of the
// glyphs that follow to (RR, GG, BB, opaque); the eight characters draw nothing.

#include <SFML/Graphics/Color.hpp>
#include <cstdint>
#include <string>

namespace Core {

// "0"-"9" give 0-9, "A"-"F" and "a"-"f" give 10-15, every other character 0.
uint8_t HexDigitValue(wchar_t character);

// The colour of six characters RRGGBB, alpha 255; missing characters count as 0.
sf::Color ParseHexColor(const std::wstring& digits);

} // namespace Core
