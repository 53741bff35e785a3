/*
 * Pins down the results of small helpers from core3/Xml that read numbers, vet paths and measure
 * element nesting. Larger sets of inputs sit in tables walked by one loop, which prints the
 * failing input; shorter ones are checked line by line. Each test is independent and touches
 * neither files nor shared state.
 */
#include "core3/Xml/SafePath.h"
#include "core3/Xml/XmlDepth.h"
#include "core3/Xml/XmlNumber.h"

#include <climits>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using namespace Core::Xml;

TEST(XmlNumberTest, IntValuesAreTheLeadingNumberAsAtoiReadsIt)
{
    // Parsing stops at the first character that cannot continue the number, so "12abc" gives 12
    // and "0x10" gives the 0 before the x. Out-of-range text clamps to the nearer limit:
    // 2147483648 is one past INT_MAX and still reads as INT_MAX.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        { "42", 42 },
        { " \t-7 ", -7 },
        { "+5", 5 },
        { "", 0 },
        { "  ", 0 },
        { "2147483647", INT_MAX },
        { "-2147483648", INT_MIN },
        { "2147483648", INT_MAX },
        { "-99999999999999999999", INT_MIN },
        { "3.0", 3 },
        { "12abc", 12 },
        { "abc", 0 },
        { "+", 0 },
        { "+-3", 0 },
        { "- 3", 0 },
        { "0x10", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadLeadingInt(c.text), c.value) << c.text;
}

TEST(XmlNumberTest, FloatValuesAreTheLeadingDecimalAsAtofReadsIt)
{
    // Unlike the integer table, a value too large for a float becomes 0 instead of clamping. An
    // exponent without digits is dropped, so "1e+" is 1. The words nan and inf and hexadecimal
    // floats, which the C library's atof accepts, must read as 0 here.
    const struct {
        const char* text;
        float value;
    } cases[] = {
        { "1.5", 1.5f },
        { "-0.25", -0.25f },
        { "+3", 3.0f },
        { ".5", 0.5f },
        { "5.", 5.0f },
        { "1e2", 100.0f },
        { "2E-1", 0.2f },
        { "\t 7 \n", 7.0f },
        { "", 0.0f },
        { "12px", 12.0f },
        { "1,5", 1.0f },
        { "1e", 1.0f },
        { "1e+", 1.0f },
        { "3.5.1", 3.5f },
        { "-", 0.0f },
        { ".", 0.0f },
        { "-.e3", 0.0f },
        { "1e999", 0.0f },
        { "-1e39", 0.0f },
        { "1e-999", 0.0f },
        { "nan", 0.0f },
        { "inf", 0.0f },
        { "-infinity", 0.0f },
        { "0x1p3", 0.0f },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadLeadingFloat(c.text), c.value) << c.text;
}

TEST(XmlNumberTest, TruncationIsClampedToTheIntRange)
{
    EXPECT_EQ(TruncToInt(108.9f), 108);
    EXPECT_EQ(TruncToInt(-3.7f), -3);
    EXPECT_EQ(TruncToInt(1e30f), INT_MAX);
    EXPECT_EQ(TruncToInt(-1e30f), INT_MIN);
    // This float is exactly 2 to the 31st, one more than INT_MAX. A plain cast of it to int is
    // undefined, so the bound has to be tested before converting.
    EXPECT_EQ(TruncToInt(2147483648.0f), INT_MAX);
    EXPECT_EQ(TruncToInt(-2147483648.0f), INT_MIN);
    // NaN compares false with both limits, so range checks alone would let it through to the cast.
    EXPECT_EQ(TruncToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(SafePathTest, DataPathsStayInsideTheDataFolder)
{
    // Two dots are refused only as a whole path component: "a..b/c.png" passes, "Images/.." does
    // not. Backslashes count as separators on every platform. The explicit length 7 keeps the
    // embedded zero byte, which a plain literal would cut off along with the rest.
    const struct {
        std::string path;
        bool safe;
    } cases[] = {
        { "Scenes/Pier/Pier_1.xml", true },
        { "cup.png", true },
        { "a..b/c.png", true },
        { "", false },
        { "../x.png", false },
        { "Scenes/../../x.png", false },
        { "Scenes\\..\\x.png", false },
        { "Images/..", false },
        { "/etc/passwd", false },
        { "\\\\server\\share", false },
        { "C:/x.png", false },
        { "c:x.png", false },
        { std::string("a\0b.png", 7), false },
        { "a\nb.png", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSafeDataPath(c.path), c.safe) << c.path;
}

TEST(SafePathTest, SceneNamesAreSingleFolderNames)
{
    EXPECT_TRUE(IsSafeSceneName("Pier"));
    EXPECT_TRUE(IsSafeSceneName("Clutter2"));
    EXPECT_FALSE(IsSafeSceneName(""));
    EXPECT_FALSE(IsSafeSceneName("."));
    EXPECT_FALSE(IsSafeSceneName(".."));
    EXPECT_FALSE(IsSafeSceneName("a/b"));
    EXPECT_FALSE(IsSafeSceneName("a\\b"));
    EXPECT_FALSE(IsSafeSceneName("/Pier"));
}

// Puts all the opening strings before all the closing ones: depth 2 with a tags gives two starts,
// then two ends. An empty open or close leaves that half out.
std::string Nested(int depth, const std::string& open, const std::string& close)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

TEST(XmlDepthTest, CountsNestedElementsOnly)
{
    // The limit is inclusive: three levels fit a limit of 3, and the fourth exceeds it.
    EXPECT_FALSE(NestsDeeperThan(Nested(3, "<a>", "</a>").c_str(), 3));
    EXPECT_TRUE(NestsDeeperThan(Nested(4, "<a>", "</a>").c_str(), 3));
    // Siblings, empty elements, comments, CDATA, declarations and quoted '>' open no level.
    EXPECT_FALSE(NestsDeeperThan("<?xml version=\"1.0\"?><!DOCTYPE r><r><a/><a/><a x=\"<b>\"/>"
                                 "<!-- <c><c><c> --><![CDATA[<d><d><d>]]></r>",
        1));
    // The quoted "/>" would look like the end of an empty element to a scan that ignores quotes,
    // and the count would never rise.
    EXPECT_FALSE(NestsDeeperThan(Nested(100, "<a x='/>'>", "</a>").c_str(), 100));
    EXPECT_TRUE(NestsDeeperThan(Nested(101, "<a x='/>'>", "</a>").c_str(), 100));
}

TEST(XmlDepthTest, StrayEndTagsDoNotBuyDepth)
{
    // Ten unmatched end tags come before five real levels. If they pushed the count to -10, the
    // five starts would reach only -5 and slip under the limit of 4, so the count must not drop
    // below zero.
    const std::string text = std::string(50, ' ') + Nested(10, "</x>", "") + Nested(5, "<a>", "</a>");
    EXPECT_TRUE(NestsDeeperThan(text.c_str(), 4));
}

} // namespace
