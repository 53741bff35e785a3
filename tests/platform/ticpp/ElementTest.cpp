// Attribute reads: plain text, typed conversions and their errors.
#include "platform/ticpp/ticpp.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The attributes go into the tag as they are, so callers write the quotes and escapes themselves.
// The element belongs to doc, which must outlive its use, and each call replaces doc's earlier
// content.
ticpp::Element* ParseElement(ticpp::Document& doc, const std::string& attributes)
{
    doc.Parse("<e " + attributes + "/>");
    return doc.FirstChildElement("e");
}

TEST(TicppElement, TextAttributes)
{
    ticpp::Document doc;
    ticpp::Element* e = ParseElement(doc, "a=\"x &amp; y\" b=\"&#xE9;\" empty=\"\"");
    EXPECT_EQ(e->GetAttribute("a"), "x & y");
    EXPECT_EQ(e->GetAttribute("b"), "\xC3\xA9"); // character references become UTF-8
    // This overload returns the same empty text for a missing attribute as for an empty one;
    // HasAttribute tells them apart.
    EXPECT_EQ(e->GetAttribute("missing"), "");
    EXPECT_EQ(e->GetAttribute("A"), ""); // attribute names are case-sensitive
    EXPECT_TRUE(e->HasAttribute("empty"));
    EXPECT_FALSE(e->HasAttribute("missing"));

    std::string text = "unchanged";
    e->GetAttribute("empty", &text);
    EXPECT_EQ(text, "");
    EXPECT_THROW(e->GetAttribute("missing", &text), ticpp::Exception);
    // With false as the last argument a missing attribute is no error, and the target keeps its
    // value.
    text = "kept";
    e->GetAttribute("missing", &text, false);
    EXPECT_EQ(text, "kept");
}

TEST(TicppElement, IntConversion)
{
    // Leading blanks and a sign are accepted and reading stops at the first character that does
    // not fit, so "12px" gives 12 and "1.9" gives 1. An expected nullopt means the read must
    // throw: no digits at the start, or a number outside int, such as 2147483648, one above
    // INT_MAX.
    const struct {
        const char* text;
        std::optional<int> expected;
    } cases[] = {
        { "12", 12 },
        { "  -7", -7 },
        { "+3", 3 },
        { "12px", 12 },
        { "5%", 5 },
        { "1.9", 1 },
        { "2147483647", INT_MAX },
        { "-2147483648", INT_MIN },
        { "", std::nullopt },
        { "   ", std::nullopt },
        { "abc", std::nullopt },
        { "px12", std::nullopt },
        { "-", std::nullopt },
        { "2147483648", std::nullopt },
        { "-99999999999", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ticpp::Document doc;
        ticpp::Element* e = ParseElement(doc, std::string("v=\"") + c.text + "\"");
        // A value that no case expects, so a read that wrote nothing cannot pass for a success.
        int value = -12345;
        if (c.expected) {
            e->GetAttribute("v", &value);
            EXPECT_EQ(value, *c.expected);
        } else {
            EXPECT_THROW(e->GetAttribute("v", &value), ticpp::Exception);
            EXPECT_EQ(value, -12345); // a failed conversion leaves the target alone
        }
    }
}

TEST(TicppElement, BoolConversionTakesTheNumbersZeroAndOne)
{
    // The text is read as a number first, so "1x" is true while the word "true" has no digits and
    // throws. 2 and -1 are numbers but neither 0 nor 1, and throw as well.
    const struct {
        const char* text;
        std::optional<bool> expected;
    } cases[] = {
        { "1", true },
        { "0", false },
        { " 1", true },
        { "1x", true },
        { "true", std::nullopt },
        { "false", std::nullopt },
        { "2", std::nullopt },
        { "-1", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ticpp::Document doc;
        ticpp::Element* e = ParseElement(doc, std::string("v=\"") + c.text + "\"");
        // Run from both starting values: with one alone, a read that left the target untouched
        // would pass whenever the expected result happened to equal it.
        for (const bool before : { false, true }) {
            bool value = before;
            if (c.expected) {
                e->GetAttribute("v", &value);
                EXPECT_EQ(value, *c.expected);
            } else {
                EXPECT_THROW(e->GetAttribute("v", &value), ticpp::Exception);
                EXPECT_EQ(value, before);
            }
        }
    }
}

TEST(TicppElement, FloatingConversion)
{
    ticpp::Document doc;
    // missing_not is present but empty, which is a conversion error, whereas absent is not there
    // at all.
    ticpp::Element* e = ParseElement(doc, "f=\"0.25\" d=\"-1e3\" bad=\"x1\" missing_not=\"\"");
    float f = 0;
    double d = 0;
    e->GetAttribute("f", &f);
    e->GetAttribute("d", &d);
    EXPECT_FLOAT_EQ(f, 0.25f);
    EXPECT_DOUBLE_EQ(d, -1000.0);
    EXPECT_THROW(e->GetAttribute("bad", &f), ticpp::Exception);
    EXPECT_THROW(e->GetAttribute("missing_not", &d), ticpp::Exception);
    EXPECT_THROW(e->GetAttribute("absent", &d), ticpp::Exception);
    d = 7;
    e->GetAttribute("absent", &d, false);
    EXPECT_DOUBLE_EQ(d, 7);
}

TEST(TicppElement, ExceptionNamesTheAttribute)
{
    ticpp::Document doc;
    ticpp::Element* e = ParseElement(doc, "count=\"many\"");
    int value = 0;
    // Caught by hand because the message itself is examined: it must contain the attribute's name,
    // and m_details must hold the same text as what().
    try {
        e->GetAttribute("count", &value);
        FAIL() << "no exception";
    } catch (const ticpp::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("count"), std::string::npos);
        EXPECT_EQ(error.m_details, error.what());
    }
}

} // namespace
