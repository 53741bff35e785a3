/*
 * Reads numbers at the start of a text by hand-written scanning, so a malformed value gives a
 * usable result instead of an error. Both readers skip white space first and then walk a pointer
 * that is checked against the end before each read. The float reader only marks out the valid
 * stretch itself and leaves the conversion to from_chars. TruncToInt works apart from them and
 * turns a float into an int.
 */
#include "core3/Xml/XmlNumber.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace Core::Xml {

namespace {

    // The white space of the C library's isspace in the "C" locale.
    bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

    bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    const char* SkipSpace(const char* p, const char* end)
    {
        while (p < end && IsSpace(*p))
            ++p;
        return p;
    }

    const char* SkipDigits(const char* p, const char* end)
    {
        while (p < end && IsDigit(*p))
            ++p;
        return p;
    }

} // namespace

int ReadLeadingInt(const std::string& text)
{
    const char* end = text.data() + text.size();
    const char* p = SkipSpace(text.data(), end);
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    long long value = 0;
    for (; p < end && IsDigit(*p); ++p) {
        value = value * 10 + (*p - '0');
        // Capping at one above INT_MAX lets "-2147483648" come out exactly, and keeps the next
        // multiplication by ten far inside long long however many digits follow.
        if (value > 1LL + INT_MAX)
            value = 1LL + INT_MAX; // stays beyond the range, so it clamps below
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

float ReadLeadingFloat(const std::string& text)
{
    const char* end = text.data() + text.size();
    const char* first = SkipSpace(text.data(), end);
    const char* p = first;
    if (p < end && (*p == '+' || *p == '-'))
        ++p;
    const char* digits = p;
    p = SkipDigits(p, end);
    bool any = p > digits;
    if (p < end && *p == '.') {
        const char* fraction = p + 1;
        const char* after = SkipDigits(fraction, end);
        // Digits on either side of the point are enough: ".5" and "5." are numbers, while "." and
        // "-." give 0.
        any = any || after > fraction;
        p = after;
    }
    if (!any)
        return 0.0f;
    // An exponent counts only when digits follow its letter and sign.
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < end && (*q == '+' || *q == '-'))
            ++q;
        const char* after = SkipDigits(q, end);
        // For "2em" no digit follows the letter, so p stays before the "e" and the result is 2.
        if (after > q)
            p = after;
    }
    // from_chars takes no '+'.
    const bool negative = *first == '-';
    if (*first == '+' || *first == '-')
        ++first;
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(first, p, value, std::chars_format::general);
    // Converting a double beyond the largest finite float would be undefined, so the size is
    // checked before the cast.
    if (result.ec != std::errc() || !std::isfinite(value) || std::fabs(value) > 3.4028234663852886e38)
        return 0.0f;
    return static_cast<float>(negative ? -value : value);
}

int TruncToInt(float value)
{
    // NaN fails both range comparisons below and would reach the cast to int, which is undefined
    // for it.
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
