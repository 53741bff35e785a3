/*
 * Turns values into text and puts that text in place of numbered placeholders. The wide and the
 * narrow ReplaceFormatArgument share one search loop, Replace, and differ in the overload set that
 * makes the text: WideText or NarrowText. The number conversions at the end build their text
 * directly, without the placeholder code.
 */
#include "core3/Format.h"

#include <locale>
#include <sstream>

namespace {

// A new stream takes the global locale, which may group digits (1,234,567) or use another decimal
// point; the classic locale rules that out.
template <class Stream> void Reset(Stream& s) { s.imbue(std::locale::classic()); }

template <class T> std::wstring NumberText(const T& value)
{
    std::wostringstream s;
    Reset(s);
    s << value;
    return s.str();
}

std::wstring WideText(const int& v) { return NumberText(v); }
std::wstring WideText(const long& v) { return NumberText(v); }
std::wstring WideText(const long long& v) { return NumberText(v); }
std::wstring WideText(const unsigned int& v) { return NumberText(v); }
std::wstring WideText(const std::wstring& v) { return v; }
// Constructing a std::wstring from a null pointer is undefined, so null becomes empty text.
std::wstring WideText(const wchar_t* v) { return v ? std::wstring(v) : std::wstring(); }

std::wstring WideText(const char* v)
{
    std::wstring out;
    // The step through unsigned char keeps bytes above 0x7F positive where char is signed. Bytes
    // are not decoded, so a two-byte UTF-8 sequence becomes two characters. A null pointer gives
    // empty text.
    for (; v && *v; ++v)
        out.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*v)));
    return out;
}

std::string NarrowText(const std::string& v) { return v; }
// Without this overload a char would convert to int and 'A' would print as 65.
std::string NarrowText(char v) { return std::string(1, v); }

std::string NarrowText(const int& v)
{
    std::ostringstream s;
    Reset(s);
    s << v;
    return s.str();
}

template <class String> String Placeholder(int index);

template <> std::wstring Placeholder<std::wstring>(int index)
{
    std::wostringstream s;
    Reset(s);
    s << L'{' << index << L'}';
    return s.str();
}

template <> std::string Placeholder<std::string>(int index)
{
    std::ostringstream s;
    Reset(s);
    s << '{' << index << '}';
    return s.str();
}

template <class String, class MakeText>
void Replace(int index, int& position, String& text, MakeText makeText)
{
    const String placeholder = Placeholder<String>(index);
    // With "{0}-{0}" and 42, the first match at 0 gives "42-{0}"; the search resumes at 2, finds
    // the next at 3 and gives "42-42". Resuming behind the inserted text also ends the loop when
    // the value itself contains the placeholder.
    for (auto at = text.find(placeholder); at != String::npos;) {
        const String replacement = makeText();
        text.replace(at, placeholder.size(), replacement);
        at = text.find(placeholder, at + replacement.size());
    }
    position = -1;
}

template <class Stream, class T> auto FixedText(const T& value, int precision)
{
    Stream s;
    Reset(s);
    // Fixed notation and precision act on floating-point values only: 3.14159f with precision 2
    // gives "3.14", while an int prints unchanged.
    s.setf(std::ios::fixed, std::ios::floatfield);
    s.precision(precision);
    s << value;
    return s.str();
}

} // namespace

template <class T> void ReplaceFormatArgument(int index, int& position, std::wstring& text, const T& value)
{
    Replace(index, position, text, [&] { return WideText(value); });
}

template <class T> void ReplaceFormatArgument(int index, int& position, std::string& text, const T& value)
{
    Replace(index, position, text, [&] { return NarrowText(value); });
}

// The template bodies are visible only in this file, so this list must match the extern
// declarations in the header. A new type needs a text overload, a line here and one there.
template void ReplaceFormatArgument<int>(int, int&, std::wstring&, const int&);
template void ReplaceFormatArgument<long>(int, int&, std::wstring&, const long&);
template void ReplaceFormatArgument<long long>(int, int&, std::wstring&, const long long&);
template void ReplaceFormatArgument<unsigned int>(int, int&, std::wstring&, const unsigned int&);
template void ReplaceFormatArgument<std::wstring>(int, int&, std::wstring&, const std::wstring&);
template void ReplaceFormatArgument<const wchar_t*>(int, int&, std::wstring&, const wchar_t* const&);
template void ReplaceFormatArgument<const char*>(int, int&, std::wstring&, const char* const&);
template void ReplaceFormatArgument<std::string>(int, int&, std::string&, const std::string&);
template void ReplaceFormatArgument<int>(int, int&, std::string&, const int&);
template void ReplaceFormatArgument<char>(int, int&, std::string&, const char&);

std::wstring IntToWString(const int& value, int precision)
{
    return FixedText<std::wostringstream>(value, precision);
}

std::wstring FloatToWString(const float& value, int precision)
{
    return FixedText<std::wostringstream>(value, precision);
}

std::string IntToString(const int& value, int option)
{
    std::ostringstream s;
    Reset(s);
    s << value;
    return s.str();
}
