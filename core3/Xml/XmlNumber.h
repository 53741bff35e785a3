#pragma once
// Numbers in attribute values of scene files, read the way the C library's atoi and atof read them: the
// number at the start of the value, after white space, up to the first character that cannot continue
// it; 0 when the value does not start with one. So "3.0" is the integer 3 and "12px" the number 12; data
// written by the scene editors relies on this.

#include <string>

namespace Core::Xml {

// An optional sign and decimal digits, as atoi reads them; a value beyond the int range is clamped to it
// (where atoi's result is undefined).
int ReadLeadingInt(const std::string& text);

// An optional sign, digits with an optional point and an optional exponent, as atof reads a decimal
// number (always with "." as the point, whatever the locale). The other forms atof takes and values that
// are no finite float (hexadecimal numbers, infinities, NaN, 1e999) read as 0: a position or a size of
// a picture is always finite.
float ReadLeadingFloat(const std::string& text);

// Rounds towards zero, clamped to the int range; NaN gives 0.
int TruncToInt(float value);

} // namespace Core::Xml
