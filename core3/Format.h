#pragma once
// Numbered placeholders ("{0}", "{1}", "{2}") filled with values, and number-to-text conversions.
// Values are written as a fresh standard string stream in the "C" locale writes them: decimal, no
// grouping, no padding. Wide strings hold one code point per wchar_t.

#include <string>
#include <type_traits>

// Replaces every "{index}" in text by the text form of value. The inserted text is not searched again
// within this call. position is the caller's scratch variable; it holds -1 on return.
// Wide text takes int, long, long long, unsigned int, std::wstring, const wchar_t* and const char*
// (each byte becomes the character of the same value: byte 0xE9 gives U+00E9).
template <class T> void ReplaceFormatArgument(int index, int& position, std::wstring& text, const T& value);
// Narrow text takes std::string, int and char (a single character).
template <class T> void ReplaceFormatArgument(int index, int& position, std::string& text, const T& value);

extern template void ReplaceFormatArgument<int>(int, int&, std::wstring&, const int&);
extern template void ReplaceFormatArgument<long>(int, int&, std::wstring&, const long&);
extern template void ReplaceFormatArgument<long long>(int, int&, std::wstring&, const long long&);
extern template void ReplaceFormatArgument<unsigned int>(int, int&, std::wstring&, const unsigned int&);
extern template void ReplaceFormatArgument<std::wstring>(int, int&, std::wstring&, const std::wstring&);
extern template void ReplaceFormatArgument<const wchar_t*>(int, int&, std::wstring&, const wchar_t* const&);
extern template void ReplaceFormatArgument<const char*>(int, int&, std::wstring&, const char* const&);
extern template void ReplaceFormatArgument<std::string>(int, int&, std::string&, const std::string&);
extern template void ReplaceFormatArgument<int>(int, int&, std::string&, const int&);
extern template void ReplaceFormatArgument<char>(int, int&, std::string&, const char&);

namespace Core {

namespace FormatDetail {
    template <class T, class... Ts> inline constexpr bool IsOneOf = (std::is_same_v<T, Ts> || ...);

    // Mutable character pointers (arrays passed by value) format like their const forms.
    template <class T> struct WideArg {
        using Type = T;
    };
    template <> struct WideArg<wchar_t*> {
        using Type = const wchar_t*;
    };
    template <> struct WideArg<char*> {
        using Type = const char*;
    };

    // A character pointer in narrow text is a string.
    template <class T> struct NarrowArg {
        using Type = T;
    };
    template <> struct NarrowArg<const char*> {
        using Type = std::string;
    };
    template <> struct NarrowArg<char*> {
        using Type = std::string;
    };

    template <class T>
    concept WideArgument = IsOneOf < typename WideArg<T>::Type,
    int, long, long long, unsigned int, std::wstring, const wchar_t*, const char* > ;
    template <class T>
    concept NarrowArgument = IsOneOf < typename NarrowArg<T>::Type,
            std::string,
    int, char > ;

    template <class T> void ReplaceWide(int index, int& position, std::wstring& text, const T& value)
    {
        const typename WideArg<T>::Type v = value;
        ReplaceFormatArgument(index, position, text, v);
    }

    template <class T> void ReplaceNarrow(int index, int& position, std::string& text, const T& value)
    {
        const typename NarrowArg<T>::Type v = value;
        ReplaceFormatArgument(index, position, text, v);
    }
} // namespace FormatDetail

// Fills "{0}", "{1}", "{2}" with the arguments, one pass per index in order: text inserted for an
// earlier argument is searched by the later passes. Placeholders without an argument stay.
template <FormatDetail::WideArgument A0> std::wstring Format(std::wstring format, A0 a0)
{
    int position = 0;
    FormatDetail::ReplaceWide(0, position, format, a0);
    return format;
}

template <FormatDetail::WideArgument A0, FormatDetail::WideArgument A1>
std::wstring Format(std::wstring format, A0 a0, A1 a1)
{
    int position = 0;
    FormatDetail::ReplaceWide(0, position, format, a0);
    FormatDetail::ReplaceWide(1, position, format, a1);
    return format;
}

template <FormatDetail::WideArgument A0, FormatDetail::WideArgument A1, FormatDetail::WideArgument A2>
std::wstring Format(std::wstring format, A0 a0, A1 a1, A2 a2)
{
    int position = 0;
    FormatDetail::ReplaceWide(0, position, format, a0);
    FormatDetail::ReplaceWide(1, position, format, a1);
    FormatDetail::ReplaceWide(2, position, format, a2);
    return format;
}

template <FormatDetail::NarrowArgument A0> std::string Format(std::string format, A0 a0)
{
    int position = 0;
    FormatDetail::ReplaceNarrow(0, position, format, a0);
    return format;
}

template <FormatDetail::NarrowArgument A0, FormatDetail::NarrowArgument A1>
std::string Format(std::string format, A0 a0, A1 a1)
{
    int position = 0;
    FormatDetail::ReplaceNarrow(0, position, format, a0);
    FormatDetail::ReplaceNarrow(1, position, format, a1);
    return format;
}

template <FormatDetail::NarrowArgument A0, FormatDetail::NarrowArgument A1, FormatDetail::NarrowArgument A2>
std::string Format(std::string format, A0 a0, A1 a1, A2 a2)
{
    int position = 0;
    FormatDetail::ReplaceNarrow(0, position, format, a0);
    FormatDetail::ReplaceNarrow(1, position, format, a1);
    FormatDetail::ReplaceNarrow(2, position, format, a2);
    return format;
}

} // namespace Core

// Decimal digits with a minus sign for negative values; the precision has no effect on integers.
std::wstring IntToWString(const int& value, int precision = -1);
// Fixed notation with precision digits after the point (a negative precision means 6, 0 prints no point).
std::wstring FloatToWString(const float& value, int precision = -1);
// Decimal digits with a minus sign for negative values; the option is not used.
std::string IntToString(const int& value, int option);
