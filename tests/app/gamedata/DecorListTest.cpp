// The decoration list file: field conversion, replacement of the table, and files that fail.
#include "app/gamedata/DecorList.h"

#include "GameDataTestSupport.h"
#include "app/GameDatabase.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using GameDataTest::DataFolder;

// Builds one complete record whose defaults are all valid, so a test spells out only the field it
// is about. The type comes last in the parameters though it is written second.
std::string Decor(const std::string& name, const std::string& position = "0;0",
    const std::string& available = "", const std::string& type = "1")
{
    return "<decor name=\"" + name + "\" type=\"" + type + "\" value=\"v_" + name
        + "\" layer=\"2\" area=\"3\" underLayer=\"under\" position=\"" + position + "\" available=\""
        + available + "\"/>";
}

std::string List(const std::string& body)
{
    return "<?xml version=\"1.0\"?>\n<Decorlist>" + body + "</Decorlist>";
}

// A table with a single marker record: its presence afterwards tells whether a read replaced the
// table or left it alone.
GameDatabase WithBinaryDecoration()
{
    GameDatabase db;
    db.decorations["OnlyBinary"].name = "OnlyBinary";
    db.decorations["OnlyBinary"].layer = 9;
    return db;
}

class DecorList : public DataFolder { };

TEST_F(DecorList, ReadsEveryFieldAndReplacesTheBinaryTable)
{
    GameDatabase db = WithBinaryDecoration();
    // The comment and the loose text between the elements yield no records, and the element's tag
    // may be something other than "decor".
    const std::string path = Write("decor.xml",
        List("<!-- note -->text<Fountain name=\"Fountain\" type=\"4\" value=\"fx\" layer=\"-2\" area=\"7\" "
             "underLayer=\"water\" position=\"120;64\" available=\"3;5;8\"/>"
            + Decor("Bench")));
    ASSERT_TRUE(ReadDecorList(path, db));

    // Two records, Fountain and Bench: the marker is gone, so the file replaces the table instead
    // of adding to it.
    ASSERT_EQ(db.decorations.size(), 2u);
    EXPECT_FALSE(db.decorations.contains("OnlyBinary"));
    const AD::DecorData& fountain = db.decorations.at("Fountain");
    EXPECT_EQ(fountain.name, "Fountain");
    EXPECT_EQ(fountain.type, 4);
    EXPECT_EQ(fountain.value, "fx");
    EXPECT_EQ(fountain.layer, -2);
    EXPECT_EQ(fountain.area, 7);
    EXPECT_EQ(fountain.underLayer, "water");
    EXPECT_EQ(fountain.position.x, 120.0f);
    EXPECT_EQ(fountain.position.y, 64.0f);
    EXPECT_EQ(fountain.available, (std::vector<int32_t> { 3, 5, 8 }));
}

// A position needs exactly two parts: "120" and "120;64;5" both give 0,0. In the available list
// every semicolon separates, and an empty or non-numeric part counts as 0, so "3;5;" has three
// entries; only an empty text gives an empty list. Numbers stop at the first foreign character, as
// in " 7x", and those out of range are clamped to the 32-bit limits.
TEST_F(DecorList, PositionAndAvailableTexts)
{
    struct Case {
        const char* position;
        float x, y;
        const char* available;
        std::vector<int32_t> list;
    };
    const Case cases[] = {
        { "120;64", 120, 64, "3;;8", { 3, 0, 8 } },
        { "120", 0, 0, "3;5;", { 3, 5, 0 } },
        { "120;64;5", 0, 0, "", {} },
        { "", 0, 0, " 7x;-2;abc", { 7, -2, 0 } },
        { ";", 0, 0, "99999999999;-99999999999", { 2147483647, -2147483647 - 1 } },
        { "-5; 6", -5, 6, ";", { 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.position) + " / " + c.available);
        GameDatabase db;
        ASSERT_TRUE(ReadDecorList(Write("d.xml", List(Decor("D", c.position, c.available))), db));
        const AD::DecorData& d = db.decorations.at("D");
        EXPECT_EQ(d.position.x, c.x);
        EXPECT_EQ(d.position.y, c.y);
        EXPECT_EQ(d.available, c.list);
    }
}

// The second A has an empty position and list, which shows that the whole record is replaced and
// not merged: 1;2 becomes 0;0 and the 4 is gone.
TEST_F(DecorList, ALaterDecorationOfANameReplacesTheEarlierOne)
{
    GameDatabase db;
    ASSERT_TRUE(ReadDecorList(Write("d.xml", List(Decor("A", "1;2", "4") + Decor("A", "", "", "6"))), db));
    ASSERT_EQ(db.decorations.size(), 1u);
    EXPECT_EQ(db.decorations.at("A").type, 6);
    EXPECT_EQ(db.decorations.at("A").position.x, 0.0f);
    EXPECT_TRUE(db.decorations.at("A").available.empty());
}

// In most cases a valid A stands before the bad record, so storing records straight into the table
// while reading would be noticed. The type is stricter than the available list: 99999999999 is
// clamped there but fails the whole file here.
TEST_F(DecorList, AFileThatFailsAnywhereKeepsTheKnownDecorations)
{
    struct Case {
        const char* label;
        std::string text;
    };
    const Case cases[] = {
        { "not XML", "<Decorlist><decor" },
        { "wrong root", "<Decorations>" + Decor("A") + "</Decorations>" },
        { "missing available",
            List(Decor("A")
                + "<decor name=\"B\" type=\"1\" value=\"\" layer=\"1\" area=\"1\" "
                  "underLayer=\"\" position=\"\"/>"
                + Decor("C")) },
        { "type not a number", List(Decor("A") + Decor("B", "", "", "big") + Decor("C")) },
        { "empty type", List(Decor("A") + Decor("B", "", "", "")) },
        { "type out of range", List(Decor("A") + Decor("B", "", "", "99999999999")) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameDatabase db = WithBinaryDecoration();
        // The copy lets the check compare the complete table, so a changed field in the marker
        // record would fail too.
        const GameDatabase before = db;
        EXPECT_FALSE(ReadDecorList(Write("bad.xml", c.text), db));
        EXPECT_EQ(db.decorations, before.decorations);
    }
    // A file that cannot be opened also leaves the table as it was, and its name must appear in
    // the log.
    GameDatabase db = WithBinaryDecoration();
    EXPECT_FALSE(ReadDecorList(PathOf("missing.xml"), db));
    EXPECT_TRUE(db.decorations.contains("OnlyBinary"));
    EXPECT_NE(LogText().find("missing.xml"), std::string::npos);
}

TEST_F(DecorList, ReloadingReplacesEveryRecord)
{
    GameDatabase db;
    ASSERT_TRUE(ReadDecorList(Write("d.xml", List(Decor("A", "1;1") + Decor("B"))), db));
    // The second file has the same path but lacks B, so B must vanish and A must take its new
    // position.
    ASSERT_TRUE(ReadDecorList(Write("d.xml", List(Decor("A", "5;5"))), db));
    ASSERT_EQ(db.decorations.size(), 1u);
    EXPECT_EQ(db.decorations.at("A").position.x, 5.0f);
}

} // namespace
