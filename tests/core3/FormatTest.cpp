/*
 * Pins down how numbered placeholders are filled in wide and narrow text, and how numbers become
 * text. Format makes one pass per argument in index order; a pass skips what it has just inserted,
 * but a later pass does see it.
 */
#include "core3/Format.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

// With 5 the inserted text is shorter than its placeholder, so the search must go on right after
// the insertion; skipping the old three characters would miss the second {0}.
TEST(Format, ReplacesEveryOccurrenceOfEachIndex)
{
    EXPECT_EQ(Core::Format(std::wstring(L"Score"), 5), L"Score");
    EXPECT_EQ(Core::Format(std::wstring(L"{0} and {0}"), 7), L"7 and 7");
    EXPECT_EQ(Core::Format(std::wstring(L"{0}{0}"), 5), L"55");
    EXPECT_EQ(Core::Format(std::wstring(L"{0}{0}{0}"), 12), L"121212");
    EXPECT_EQ(Core::Format(std::wstring(L"Scenes/{0}/{0}_1.xml"), L"Park"), L"Scenes/Park/Park_1.xml");
    EXPECT_EQ(Core::Format(std::wstring(L"{1}-{0}-{2}"), 1, L"b", std::wstring(L"c")), L"b-1-c");
}

// INT_MIN has no positive int counterpart, so it cannot simply be negated and printed. 4294967295
// must stay unsigned, or it would come out as -1.
TEST(Format, IntegerTextForms)
{
    EXPECT_EQ(Core::Format(std::wstring(L"{0}"), -12), L"-12");
    EXPECT_EQ(Core::Format(std::wstring(L"{0}"), 0), L"0");
    EXPECT_EQ(Core::Format(std::wstring(L"{0}"), INT_MIN), L"-2147483648");
    EXPECT_EQ(Core::Format(std::wstring(L"{0}"), 4294967295u), L"4294967295");
    EXPECT_EQ(Core::Format(std::wstring(L"{0}"), -1234L), L"-1234");
    EXPECT_EQ(Core::Format(std::wstring(L"{0}"), 1000000), L"1000000"); // no digit grouping
}

TEST(Format, StringArguments)
{
    EXPECT_EQ(Core::Format(std::wstring(L"a{0}b"), std::wstring()), L"ab");
    // Narrow bytes become characters of the same value, without any decoding.
    EXPECT_EQ(Core::Format(std::wstring(L"[{0}]"), "caf\xE9"), L"[caf\u00E9]");
    // The cast selects the narrow text form; a null pointer counts as empty text.
    EXPECT_EQ(Core::Format(std::wstring(L"[{0}]"), static_cast<const char*>(nullptr)), L"[]");
    // A mutable array arrives as a non-const pointer and must still be taken as text, not as an
    // address.
    wchar_t buffer[] = L"mutable";
    EXPECT_EQ(Core::Format(std::wstring(L"{0}!"), buffer), L"mutable!");
}

// A placeholder without an argument stays as it is. The closing brace is part of the match, so
// argument 1 does not touch {10}.
TEST(Format, PassesAreSeparateAndNeverRecurse)
{
    EXPECT_EQ(Core::Format(std::wstring(L"{2}"), 1), L"{2}");
    EXPECT_EQ(Core::Format(std::wstring(L"{10}"), 0, 1), L"{10}");
    EXPECT_EQ(Core::Format(std::wstring(L"{0}"), L"{0}"), L"{0}");
    EXPECT_EQ(Core::Format(std::wstring(L"{0}"), L"{0}{0}"), L"{0}{0}");
    // Pass 0 turns {0} into {1}, then pass 1 finds that and writes 9.
    EXPECT_EQ(Core::Format(std::wstring(L"{0}"), L"{1}", 9), L"9");
}

TEST(Format, ReplaceFormatArgumentLeavesPositionAtMinusOne)
{
    std::wstring text = L"x{1}y{1}";
    // A start value of 5 is where the second {1} begins; both get replaced, so the incoming
    // position is ignored.
    int position = 5;
    ReplaceFormatArgument(1, position, text, 42);
    EXPECT_EQ(text, L"x42y42");
    EXPECT_EQ(position, -1);

    std::string narrow = "none";
    position = 0;
    ReplaceFormatArgument(0, position, narrow, 1);
    EXPECT_EQ(narrow, "none");
    EXPECT_EQ(position, -1);
}

TEST(Format, NarrowTwin)
{
    EXPECT_EQ(Core::Format(std::string("audio/{0}.ogg"), std::string("click")), "audio/click.ogg");
    // The char goes in as a character, not as its numeric code.
    EXPECT_EQ(Core::Format(std::string("{0}{1}{0}"), -3, 'x'), "-3x-3");
    EXPECT_EQ(Core::Format(std::string("{0}/{1}/{2}"), "a", std::string("b"), 'c'), "a/b/c");
    EXPECT_EQ(Core::Format(std::string("{0}"), std::string("{0}")), "{0}");
}

// Floats get six decimals unless told otherwise, and precision 0 drops the point too. For integers
// the precision changes nothing.
TEST(Format, NumberConversions)
{
    EXPECT_EQ(FloatToWString(30.0f), L"30.000000");
    EXPECT_EQ(FloatToWString(0.3f), L"0.300000");
    EXPECT_EQ(FloatToWString(1.0f / 3.0f), L"0.333333");
    EXPECT_EQ(FloatToWString(-2.5f, 2), L"-2.50");
    EXPECT_EQ(FloatToWString(2.0f, 0), L"2");
    EXPECT_EQ(FloatToWString(0.125f, 2), L"0.12"); // printf rounding: the exact tie goes to even
    for (int precision : { -1, 0, 3 })
        EXPECT_EQ(IntToWString(-7, precision), L"-7");
    EXPECT_EQ(IntToWString(INT_MIN), L"-2147483648");
    EXPECT_EQ(IntToString(-15, -1), "-15");
    EXPECT_EQ(IntToString(3, -1), "3");
}

} // namespace
