// The developer attribute store: loading, reloading, lookups and the generic name/value loader.
#include "app/gamedata/DevAttributes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

class DevAttributesFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("devattributes_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string Write(const std::string& name, const std::string& text)
    {
        const std::filesystem::path path = m_dir / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    static std::string Entries(const std::string& body)
    {
        return "<DevAttributes>" + body + "</DevAttributes>";
    }

    std::filesystem::path m_dir;
};

TEST_F(DevAttributesFiles, ReadsEveryChildWhateverItsNameAndLaterEntriesWin)
{
    CDevAttributes table;
    table.LoadFile(Write("a.xml",
        "<?xml version=\"1.0\"?><!-- switches --><Anything>\n"
        "  <attr name=\"MaskParticles\" value=\"Off\"/>\n"
        "  <!-- a comment -->\n  text between\n"
        "  <other name=\"Speed\" value=\"fast\"/>\n"
        "  <attr name=\"Speed\" value=\"slow\"/>\n"
        "  <attr name=\"Empty\" value=\"\"/>\n"
        "</Anything>"));
    EXPECT_EQ(table.Get("MaskParticles"), "Off");
    EXPECT_EQ(table.Get("Speed"), "slow");
    EXPECT_EQ(table.Get("maskparticles"), ""); // names are case-sensitive
    EXPECT_EQ(table.Get("Unknown"), "");
}

TEST_F(DevAttributesFiles, FailedLoadsKeepWhatTheyMay)
{
    const std::string good
        = Write("good.xml", Entries("<a name=\"A\" value=\"1\"/><a name=\"B\" value=\"2\"/>"));
    struct Case {
        const char* label;
        std::string body;
        const char* a; // expected values of A, B and C afterwards
        const char* b;
        const char* c;
    };
    const Case cases[] = {
        // The file does not parse: the previous table stays.
        { "missing file", "", "1", "2", "" },
        { "malformed", "<Root><a name=\"C\" value=\"3\"></Root>", "1", "2", "" },
        // It parses: the table is replaced, up to the first incomplete entry.
        { "no children", "<Root/>", "", "", "" },
        { "no root element", "<!-- only a comment -->", "", "", "" },
        { "entry without value",
            Entries("<a name=\"C\" value=\"3\"/><a name=\"A\"/><a name=\"B\" value=\"9\"/>"), "", "", "3" },
        { "entry without name", Entries("<a name=\"C\" value=\"3\"/><a value=\"x\"/>"), "", "", "3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CDevAttributes table;
        table.LoadFile(good);
        const std::string path = c.body.empty() ? (m_dir / "absent.xml").string() : Write("case.xml", c.body);
        table.LoadFile(path);
        EXPECT_EQ(table.Get("A"), c.a);
        EXPECT_EQ(table.Get("B"), c.b);
        EXPECT_EQ(table.Get("C"), c.c);
    }
}

TEST_F(DevAttributesFiles, GlobalTableAndCaseInsensitiveValueTest)
{
    const std::string savedName = g_devAttributesFile;
    // Before anything is loaded every switch reads as unset.
    EXPECT_FALSE(DevAttributeEquals("MaskParticles", "Off"));

    const struct {
        const char* body;
        bool masked;
    } cases[] = {
        { "<a name=\"MaskParticles\" value=\"Off\"/>", true },
        { "<a name=\"MaskParticles\" value=\"off\"/>", true }, // values compare ignoring case
        { "<a name=\"maskparticles\" value=\"Off\"/>", false }, // names do not
        { "<a name=\"MaskParticles\" value=\"Off \"/>", false },
        { "<a name=\"MaskParticles\" value=\"Off\"/><a name=\"MaskParticles\" value=\"On\"/>", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        g_devAttributesFile = Write("devattributes.xml", Entries(c.body));
        CDevAttributes::Instance().Load();
        EXPECT_EQ(DevAttributeEquals("MaskParticles", "Off"), c.masked);
    }

    // The debug reload without a file keeps the last loaded values.
    g_devAttributesFile = (m_dir / "removed.xml").string();
    CDevAttributes::Instance().Load();
    EXPECT_EQ(CDevAttributes::Instance().Get("MaskParticles"), "On");

    // Leave the global table empty for other tests.
    g_devAttributesFile = Write("empty.xml", "<Root/>");
    CDevAttributes::Instance().Load();
    g_devAttributesFile = savedName;
}

TEST_F(DevAttributesFiles, NameValueTableReadsFolderFileElement)
{
    // The loader takes the path relative to the working directory.
    const std::filesystem::path savedDir = std::filesystem::current_path();
    std::filesystem::current_path(m_dir);
    Write("data/table.xml",
        "<Other><x k=\"wrong\" v=\"wrong\"/></Other>"
        "<Wanted><x k=\"one\" v=\"1\"/><x v=\"no key\"/><y k=\"two\"/><x k=\"one\" v=\"again\"/></Wanted>");

    CDevAttributes table;
    LoadNameValueTable(table, "data.table.Wanted", "k", "v");
    EXPECT_EQ(table.Get("one"), "again");
    EXPECT_EQ(table.Get(""), "no key"); // a missing attribute reads as an empty text
    EXPECT_EQ(table.Get("two"), "");
    EXPECT_EQ(table.Get("wrong"), "");

    // Nothing is cleared; short paths and unreadable sources add nothing.
    LoadNameValueTable(table, "data.table", "k", "v");
    LoadNameValueTable(table, "", "k", "v");
    LoadNameValueTable(table, "data.absent.Wanted", "k", "v");
    LoadNameValueTable(table, "data.table.Missing", "k", "v");
    EXPECT_EQ(table.Get("one"), "again");
    EXPECT_EQ(table.Get("wrong"), "");

    std::filesystem::current_path(savedDir);
}

} // namespace
