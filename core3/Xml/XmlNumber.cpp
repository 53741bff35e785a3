#include "core3/Xml/XmlNumber.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace Core::Xml {

namespace {

    bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    // The value without white space around it, as [first, last); a leading '+' is dropped, which
    // from_chars does not accept.
    void Trim(const std::string& text, const char*& first, const char*& last)
    {
        first = text.data();
        last = text.data() + text.size();
        while (first < last && IsSpace(*first))
            ++first;
        while (last > first && IsSpace(last[-1]))
            --last;
        if (last - first > 1 && *first == '+' && first[1] != '-' && first[1] != '+')
            ++first;
    }

    bool IsDecimal(const char* first, const char* last)
    {
        // from_chars reads "inf", "nan" and hexadecimal forms in some formats; allow only digits, one
        // sign, a point and an exponent.
        for (const char* p = first; p < last; ++p) {
            const char c = *p;
            if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
                return false;
        }
        return true;
    }

} // namespace

bool ParseIntValue(const std::string& text, int& out)
{
    const char* first = nullptr;
    const char* last = nullptr;
    Trim(text, first, last);
    if (first == last) {
        out = 0;
        return true;
    }
    int value = 0;
    const std::from_chars_result result = std::from_chars(first, last, value, 10);
    if (result.ec != std::errc() || result.ptr != last)
        return false;
    out = value;
    return true;
}

bool ParseFloatValue(const std::string& text, float& out)
{
    const char* first = nullptr;
    const char* last = nullptr;
    Trim(text, first, last);
    if (first == last) {
        out = 0.0f;
        return true;
    }
    if (!IsDecimal(first, last))
        return false;
    float value = 0.0f;
    const std::from_chars_result result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

int TruncToInt(float value)
{
    if (std::isnan(value))
        return 0;
    const float truncated = std::trunc(value);
    // INT_MAX is not a float; 2^31 is the first float above the range.
    if (truncated >= 2147483648.0f)
        return INT_MAX;
    if (truncated < -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(truncated);
}

} // namespace Core::Xml
