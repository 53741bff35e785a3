#pragma once
// Small conversions shared by the definition file readers.

#include <string>
#include <vector>

namespace GameData {

// The leading decimal integer of text: white space first is skipped, an optional sign and the digits
// after it are read, anything after them is ignored; text without leading digits gives 0. Values
// beyond the int range are clamped to it.
int LeadingInt(const std::string& text);

// The pieces of a list such as "3;5;8" cut at every separator, each read with LeadingInt: empty
// pieces give 0 ("3;;8" gives 3, 0, 8; "3;5;" gives 3, 5, 0).
std::vector<int> LeadingIntList(const std::string& text, const std::string& separator);

// Text from a data file decoded from UTF-8; throws ticpp::Exception naming the attribute when the
// bytes are not valid UTF-8, so a reader treats it as a read error of its file.
std::wstring DecodeUtf8Attribute(const std::string& text, const std::string& attribute);

// Prefix of the diagnostic lines of the game-data readers.
inline constexpr const char* kLogPrefix = "GameData:\t";

} // namespace GameData
