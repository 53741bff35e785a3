/*
 * Turns attribute texts into integers, integer lists and wide strings for the XML readers; the
 * list reader applies LeadingInt to the pieces of a split text.
 */
#include "app/gamedata/ValueText.h"

#include "core3/StringUtils.h"
#include "platform/ticpp/ticpp.h"

#include <climits>
#include <exception>

namespace GameData {

int LeadingInt(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()
        && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\v' || text[i] == '\f'
            || text[i] == '\r'))
        ++i;
    bool negative = false;
    // One sign at most is taken, so "--5" stops at the second sign and gives 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The magnitude may grow to INT_MAX + 1, because INT_MIN needs it: "-2147483648" negates
    // 2147483648 exactly, while the same digits without the sign are cut to 2147483647. The cap in
    // the loop keeps longer digit runs at that limit.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1; // keeps clamping without overflow
    }
    if (negative)
        return static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

std::vector<int> LeadingIntList(const std::string& text, const std::string& separator)
{
    std::vector<int> values;
    for (const std::string& piece : SplitString(text, separator, -1))
        values.push_back(LeadingInt(piece));
    return values;
}

std::wstring DecodeUtf8Attribute(const std::string& text, const std::string& attribute)
{
    try {
        return Utf8ToWString(text);
    } catch (const std::exception&) {
        throw ticpp::Exception("attribute \"" + attribute + "\" is not valid UTF-8");
    }
}

} // namespace GameData
