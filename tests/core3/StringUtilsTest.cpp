/*
 * Pins down the string helpers: splitting, trimming, case mapping, UTF-8 conversion, prefix and
 * suffix tests, replacement and side names. The tests are independent and share no state; the
 * larger ones walk tables of inputs and expected results. Narrow case mapping touches ASCII alone,
 * while the wide functions follow a fixed table. Several tests need a wchar_t wider than 16 bits,
 * since they keep U+1F600 or higher values in one character.
 */
#include "core3/StringUtils.h"

#include <gtest/gtest.h>
#include <string>
#include <utf8.h>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

TEST(StringUtils, SplitString)
{
    // A negative maxSplits means no limit, and N allows N cuts, so up to N + 1 pieces, the last
    // keeping the uncut rest. Zero gives no pieces at all, not the whole text. Cutting runs from
    // the left, so "a:::b" leaves the spare colon in the second piece.
    const struct {
        std::string text;
        std::string separator;
        int maxSplits;
        Pieces expected;
    } cases[] = {
        { "a,b,", ",", -1, { "a", "b", "" } }, { ",a", ",", -1, { "", "a" } },
        { "a,,b", ",", -1, { "a", "", "b" } }, { "", ",", -1, { "" } }, { "abc", ",", -1, { "abc" } },
        { "a.b.c", ".", 1, { "a", "b.c" } }, { "a.b.c", ".", 2, { "a", "b", "c" } },
        { "a.b.c", ".", 5, { "a", "b", "c" } }, { "a.b.c", ".", 0, {} }, { "a:::b", "::", -1, { "a", ":b" } },
        { "abc", "", -1, { "abc" } }, // an empty separator does not cut (and ends)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "' at '" + c.separator + "' " + std::to_string(c.maxSplits));
        EXPECT_EQ(SplitString(c.text, c.separator, c.maxSplits), c.expected);
    }
    EXPECT_EQ(SplitWString(L"\u00E9;\U0001F600;", L";", -1),
        (std::vector<std::wstring> { L"\u00E9", L"\U0001F600", L"" }));
    EXPECT_EQ(SplitWString(L"x", L"", 3), (std::vector<std::wstring> { L"x" }));
}

TEST(StringUtils, Trim)
{
    // The flags are bits: 1 trims the start, 2 the end, 3 both. The second argument is a set of
    // characters, not a substring.
    EXPECT_EQ(TrimString("  x  ", " ", 1), "x  ");
    EXPECT_EQ(TrimString("  x  ", " ", 2), "  x");
    EXPECT_EQ(TrimString("  x  ", " ", 3), "x");
    EXPECT_EQ(TrimString("  x  ", " ", 0), "  x  ");
    for (int flags : { 1, 2, 3 })
        EXPECT_EQ(TrimString("   ", " ", flags), "");
    EXPECT_EQ(TrimString("\t x y\r\n", " \t\r\n", 3), "x y");
    EXPECT_EQ(TrimWString(L"\u3000a\u3000", L"\u3000", 3), L"a");
}

TEST(StringUtils, NarrowCaseIsAsciiOnly)
{
    EXPECT_EQ(ToUpperString("abz AZ 09 \xC3\xA9\xFF"), "ABZ AZ 09 \xC3\xA9\xFF");
    EXPECT_EQ(ToLowerString("ABZ az \xC3\x89"), "abz az \xC3\x89");
    EXPECT_TRUE(StringEqualsIgnoreCase("abc", "ABC"));
    EXPECT_FALSE(StringEqualsIgnoreCase("abc", "abcd"));
    // These are the UTF-8 bytes of a small and a capital e acute; their second bytes differ and
    // lie outside ASCII, so they do not match.
    EXPECT_FALSE(StringEqualsIgnoreCase("\xC3\xA9", "\xC3\x89"));
}

TEST(StringUtils, WideCaseTable)
{
    // The expected values follow the table rather than full Unicode mapping: U+0450 stays as it
    // is, though Unicode gives it the capital U+0400. Replacing the table with a library call
    // would break such rows.
    const struct {
        wchar_t in;
        wchar_t upper;
    } toUpper[] = {
        { L'a', L'A' }, { 0x01C6, 0x01C4 }, { 0x0131, 0x0049 }, { 0x00FF, 0x0178 }, { 0x03C2, 0x03C2 },
        { 0x00DF, 0x00DF }, { 0x0258, 0x018E }, { 0x01DD, 0x01DD }, { 0x10D0, 0x10A0 }, { 0x1F80, 0x1F88 },
        { 0x1F51, 0x1F59 }, { 0x1F52, 0x1F52 }, { 0x1F70, 0x1F70 }, { 0x24E9, 0x24CF }, { 0xFF5A, 0xFF3A },
        { 0x0586, 0x0556 }, { 0x045F, 0x040F }, { 0x0450, 0x0450 }, { 0x03CE, 0x038F }, { 0x2170, 0x2170 },
        { 0x0010'4428, 0x0010'4428 }, // beyond the table, above U+FFFF
    };
    for (const auto& c : toUpper) {
        SCOPED_TRACE(static_cast<unsigned>(c.in));
        EXPECT_EQ(ToUpperWString(std::wstring(1, c.in)), std::wstring(1, c.upper));
    }
    EXPECT_EQ(ToLowerWString(L"I"), L"i");
    EXPECT_EQ(ToLowerWString(L"\u03A3"), L"\u03C3");
    EXPECT_EQ(ToLowerWString(L"\u0130"), L"\u0130");
    EXPECT_EQ(ToLowerWString(L"\u01C4\u018E\u10A0"), L"\u01C6\u0258\u10D0");
    EXPECT_EQ(ToUpperWString(L"stra\u00DFe \u0444"), L"STRA\u00DFE \u0424");
}

TEST(StringUtils, WideCaseTableIsConsistent)
{
    // Every pair maps both ways; only U+0131 comes back as U+0069, since U+0049 lowers to U+0069 first.
    int changed = 0;
    // The loop ends only where wchar_t can hold 0x10000; a 16-bit type would wrap to 0 and run
    // forever.
    for (wchar_t c = 0; c < 0x10000; ++c) {
        const std::wstring one(1, c);
        const std::wstring upper = ToUpperWString(one);
        if (upper == one)
            continue;
        ++changed;
        SCOPED_TRACE(static_cast<unsigned>(c));
        EXPECT_EQ(ToLowerWString(upper), c == 0x0131 ? L"i" : one);
    }
    // Counts the characters that have a different upper case, so a pair added to or lost from the
    // table shows up even if it maps both ways.
    EXPECT_EQ(changed, 666);
}

TEST(StringUtils, Utf8Conversions)
{
    EXPECT_EQ(Utf8ToWString("\xF0\x9F\x98\x80"), std::wstring(1, wchar_t(0x1F600)));
    EXPECT_EQ(Core::WideToUtf8(std::wstring(1, wchar_t(0x1F600))), "\xF0\x9F\x98\x80");
    // A leading byte order mark is kept as an ordinary character, not stripped.
    EXPECT_EQ(Utf8ToWString("\xEF\xBB\xBFx"), L"\uFEFFx");
    EXPECT_EQ(Utf8ToWString("caf\xC3\xA9"), L"caf\u00E9");
    EXPECT_EQ(Core::WideToUtf8(L"caf\u00E9\u20AC"), "caf\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(Utf8ToWString(""), L"");
}

TEST(StringUtils, InvalidUtf8IsRefused)
{
    // The exception type tells the cases apart: input that stops inside a sequence is
    // not_enough_room, malformed bytes are invalid_utf8, and a well-formed sequence for a
    // forbidden value is invalid_code_point.
    EXPECT_THROW(Utf8ToWString("\xF0\x9F\x98"), utf8::not_enough_room);
    EXPECT_THROW(Utf8ToWString("a\xC3"), utf8::not_enough_room);
    EXPECT_THROW(Utf8ToWString("\x80"), utf8::invalid_utf8);
    EXPECT_THROW(Utf8ToWString("\xC3x"), utf8::invalid_utf8);
    EXPECT_THROW(Utf8ToWString("\xC0\x80"), utf8::invalid_utf8); // overlong
    EXPECT_THROW(Utf8ToWString("\xFF"), utf8::invalid_utf8);
    EXPECT_THROW(Utf8ToWString("\xED\xA0\x80"), utf8::invalid_code_point); // U+D800
    EXPECT_THROW(Utf8ToWString("\xF4\x90\x80\x80"), utf8::invalid_code_point); // U+110000

    // Surrogates are refused singly, as each wide character stands for a whole code point. The
    // bits of -1, read as unsigned, lie far above U+10FFFF.
    EXPECT_THROW(Core::WideToUtf8(std::wstring(1, wchar_t(0xD800))), utf8::invalid_code_point);
    EXPECT_THROW(Core::WideToUtf8(std::wstring(1, wchar_t(0xDC00))), utf8::invalid_code_point);
    EXPECT_THROW(Core::WideToUtf8(std::wstring(1, wchar_t(0x110000))), utf8::invalid_code_point);
    EXPECT_THROW(Core::WideToUtf8(std::wstring(1, wchar_t(-1))), utf8::invalid_code_point);
}

TEST(StringUtils, PrefixAndSuffix)
{
    EXPECT_TRUE(StartsWith("Hello", "he", true));
    EXPECT_FALSE(StartsWith("Hello", "he", false));
    EXPECT_TRUE(StartsWith("", "", false));
    EXPECT_FALSE(StartsWith("he", "hello", true));

    // The suffix also occurs at the start, so a search that stops at the first match would wrongly
    // fail.
    EXPECT_TRUE(EndsWith(L"abab", L"ab", false));
    // A suffix longer than the text must be rejected before any start offset is computed by
    // subtraction, which would wrap below zero.
    EXPECT_FALSE(EndsWith(L"ab", L"abc", false));
    EXPECT_TRUE(EndsWith(L"File.PNG", L".png", true));
    EXPECT_FALSE(EndsWith(L"File.PNG", L".png", false));
    EXPECT_TRUE(EndsWith(L"x", L"", false));
    EXPECT_FALSE(EndsWith(L"\u00C9", L"\u00E9", true)); // ASCII-only ignore-case

    // With an empty list there is nothing to match, so the answer is true.
    EXPECT_TRUE(EndsWithNoneOf(L"He said.", {}));
    EXPECT_FALSE(EndsWithNoneOf(L"Ask Mr.", { L"Mrs.", L"Mr." }));
    EXPECT_TRUE(EndsWithNoneOf(L"Done.", { L"Mr.", L"a long suffix." }));
    EXPECT_TRUE(EndsWithNoneOf(L"ASK MR.", { L"Mr." })); // exact comparison
}

TEST(StringUtils, ReplaceAll)
{
    EXPECT_EQ(ReplaceAll("a b c", " ", "_"), "a_b_c");
    // Matches are taken from the left without overlap: the first two letters become "b" and the
    // last one stays.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    // Inserted text is not searched again; otherwise a replacement containing the pattern would
    // never finish.
    EXPECT_EQ(ReplaceAll("x", "x", "xx"), "xx");
    EXPECT_EQ(ReplaceAll("abc", "z", "y"), "abc");
    EXPECT_EQ(ReplaceAll("abc", "", "y"), "abc");
}

TEST(StringUtils, ParseSideName)
{
    EXPECT_EQ(ParseSideName("right"), 2);
    EXPECT_EQ(ParseSideName("RiGhT"), 2);
    // Only "right" in any letter case gives 2. Everything else, even with one trailing space or
    // empty, falls back to 1.
    EXPECT_EQ(ParseSideName("Right "), 1);
    EXPECT_EQ(ParseSideName("LEFT"), 1);
    EXPECT_EQ(ParseSideName(""), 1);
}

} // namespace
