#pragma once
// Numbers in attribute values of data files, read strictly: the whole value (white space around it
// aside) must be one decimal number, so a value of the wrong type is refused instead of read as 0.

#include <string>

namespace Core::Xml {

// An optional sign and decimal digits. False for anything else and for a value outside the int range;
// out is then unchanged. An empty value (or only white space) reads as 0.
bool ParseIntValue(const std::string& text, int& out);

// An optional sign, digits with an optional point and an optional exponent. False for anything else,
// for infinities and NaN, and for a value outside the float range; out is then unchanged. An empty value
// (or only white space) reads as 0.
bool ParseFloatValue(const std::string& text, float& out);

// Rounds towards zero, clamped to the int range; NaN gives 0.
int TruncToInt(float value);

} // namespace Core::Xml
