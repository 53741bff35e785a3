#pragma once
// String helpers used throughout the engine and the game.
//
// Narrow strings (std::string) are bytes: UTF-8 where the text comes from data files. Wide strings
// (std::wstring) hold one Unicode code point per wchar_t (UTF-32). The two cross only through
// Utf8ToWString and Core::WideToUtf8, which validate and throw utfcpp's exceptions on bad input.
// Case conversion of narrow strings and the ignore-case tests change only the ASCII letters; wide
// strings use a fixed table of Unicode letter pairs.

#include <string>
#include <vector>

// Cuts text at each separator, left to right, at most maxSplits times (negative: no limit) and returns
// the pieces, empty ones included; maxSplits 0 gives an empty list. An empty separator does not cut.
std::vector<std::string> SplitString(std::string text, std::string separator, int maxSplits);
std::vector<std::wstring> SplitWString(std::wstring text, std::wstring separator, int maxSplits);

// Flags for the trim functions: 1 trims the leading run of characters found in the set, 2 the trailing.
std::string TrimString(const std::string& text, const std::string& characters, int flags);
std::wstring TrimWString(const std::wstring& text, const std::wstring& characters, int flags);

std::string ToUpperString(const std::string& text);
std::string ToLowerString(const std::string& text);
std::wstring ToUpperWString(const std::wstring& text);
std::wstring ToLowerWString(const std::wstring& text);

// UTF-8 to code points. Throws utf8::not_enough_room for a sequence cut off by the end of the text,
// utf8::invalid_utf8 for an invalid lead byte, incomplete sequence or overlong form, and
// utf8::invalid_code_point for a surrogate or a value above U+10FFFF. A byte-order mark becomes U+FEFF.
std::wstring Utf8ToWString(const std::string& text);

namespace Core {
// Code points to UTF-8. Throws utf8::invalid_code_point for a surrogate (U+D800-U+DFFF), a value above
// U+10FFFF or a negative wchar_t.
std::string WideToUtf8(const std::wstring& text);
} // namespace Core

bool StringEqualsIgnoreCase(const std::string& a, const std::string& b);
bool StartsWith(const std::string& text, const std::string& prefix, bool ignoreCase);
bool EndsWith(const std::wstring& text, const std::wstring& suffix, bool ignoreCase);
// True when text ends with none of the suffixes (compared exactly).
bool EndsWithNoneOf(const std::wstring& text, const std::vector<std::wstring>& suffixes);
// Replaces every occurrence of search, left to right; an empty search string replaces nothing.
std::string ReplaceAll(const std::string& text, const std::string& search, const std::string& replacement);
// The side of a dialogue command value: 2 for "right" in any case, 1 otherwise.
int ParseSideName(const std::string& name);
