#include "core3/Xml/SafePath.h"
#include "core3/Xml/XmlDepth.h"
#include "core3/Xml/XmlNumber.h"

#include <climits>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using namespace Core::Xml;

TEST(XmlNumberTest, IntValuesAreWholeNumbersOrRefused)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case cases[] = {
        { "42", true, 42 },
        { " -7 ", true, -7 },
        { "+5", true, 5 },
        { "", true, 0 },
        { "  ", true, 0 },
        { "2147483647", true, INT_MAX },
        { "-2147483648", true, INT_MIN },
        { "2147483648", false, 0 },
        { "99999999999999999999", false, 0 },
        { "1.5", false, 0 },
        { "12abc", false, 0 },
        { "abc", false, 0 },
        { "+", false, 0 },
        { "+-3", false, 0 },
        { "0x10", false, 0 },
    };
    for (const Case& c : cases) {
        int value = 12345;
        EXPECT_EQ(ParseIntValue(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 12345) << c.text;
    }
}

TEST(XmlNumberTest, FloatValuesAreFiniteDecimalsOrRefused)
{
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    const Case cases[] = {
        { "1.5", true, 1.5f },
        { "-0.25", true, -0.25f },
        { "+3", true, 3.0f },
        { ".5", true, 0.5f },
        { "1e2", true, 100.0f },
        { "\t 7 \n", true, 7.0f },
        { "", true, 0.0f },
        { "1e999", false, 0.0f },
        { "-1e39", false, 0.0f },
        { "nan", false, 0.0f },
        { "inf", false, 0.0f },
        { "-infinity", false, 0.0f },
        { "0x1p3", false, 0.0f },
        { "1,5", false, 0.0f },
        { "12px", false, 0.0f },
        { "1e", false, 0.0f },
        { "-", false, 0.0f },
    };
    for (const Case& c : cases) {
        float value = 99.0f;
        EXPECT_EQ(ParseFloatValue(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 99.0f) << c.text;
    }
}

TEST(XmlNumberTest, TruncationIsClampedToTheIntRange)
{
    EXPECT_EQ(TruncToInt(108.9f), 108);
    EXPECT_EQ(TruncToInt(-3.7f), -3);
    EXPECT_EQ(TruncToInt(1e30f), INT_MAX);
    EXPECT_EQ(TruncToInt(-1e30f), INT_MIN);
    EXPECT_EQ(TruncToInt(2147483648.0f), INT_MAX);
    EXPECT_EQ(TruncToInt(-2147483648.0f), INT_MIN);
    EXPECT_EQ(TruncToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(SafePathTest, DataPathsStayInsideTheDataFolder)
{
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
    EXPECT_FALSE(NestsDeeperThan(Nested(3, "<a>", "</a>").c_str(), 3));
    EXPECT_TRUE(NestsDeeperThan(Nested(4, "<a>", "</a>").c_str(), 3));
    // Siblings, empty elements, comments, CDATA, declarations and quoted '>' open no level.
    EXPECT_FALSE(NestsDeeperThan("<?xml version=\"1.0\"?><!DOCTYPE r><r><a/><a/><a x=\"<b>\"/>"
                                 "<!-- <c><c><c> --><![CDATA[<d><d><d>]]></r>",
        1));
    EXPECT_FALSE(NestsDeeperThan(Nested(100, "<a x='/>'>", "</a>").c_str(), 100));
    EXPECT_TRUE(NestsDeeperThan(Nested(101, "<a x='/>'>", "</a>").c_str(), 100));
}

TEST(XmlDepthTest, StrayEndTagsDoNotBuyDepth)
{
    const std::string text = std::string(50, ' ') + Nested(10, "</x>", "") + Nested(5, "<a>", "</a>");
    EXPECT_TRUE(NestsDeeperThan(text.c_str(), 4));
}

} // namespace
