// The cross-promotion data file and the checks on an item's onclick before anything is started.

#include "screens/promotion/PromoItems.h"

#include "core3/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Writes each XML text to a temporary file and reads it back through the real reader. The process
// id in the file name keeps test processes running at the same time from overwriting each other's
// file.
class PromoData : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = fs::temp_directory_path() / ("md3-promo-" + std::to_string(getpid()) + ".xml");
    }
    // Removing a file that does not exist is no error for fs::remove, so this also works after a
    // test has deleted the file itself.
    void TearDown() override { fs::remove(path); }
    bool Read(const std::string& xml, std::vector<PromoItem>& out)
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the reader opens the file. Opening it also empties the file, so nothing of an
        // earlier text remains.
        std::ofstream(path) << xml;
        return ReadPromoItems(path.string(), out);
    }
    fs::path path;
};

TEST_F(PromoData, TheSecondChildListsTheItemsWithTheirAttributes)
{
    std::vector<PromoItem> items;
    ASSERT_TRUE(Read("<R><Menu enable=\"0\" /><List>"
                     "<A posX=\"840\" posY=\"525.5\" width=\"10\" height=\"20\" image=\"a.png\" "
                     "onclick=\"https://example.com\" />"
                     "<B text=\"Gr\xC3\xBC\xC3\x9F"
                     "e\" />"
                     "</List><Ignored><C /></Ignored></R>",
        items));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FLOAT_EQ(items[0].posX, 840.0f);
    EXPECT_FLOAT_EQ(items[0].posY, 525.5f);
    EXPECT_FLOAT_EQ(items[0].width, 10.0f);
    EXPECT_FLOAT_EQ(items[0].height, 20.0f);
    EXPECT_EQ(items[0].image, "a.png");
    EXPECT_EQ(items[0].onclick, "https://example.com");
    EXPECT_TRUE(items[0].text.empty());
    // The literal is split before the last letter because "e" is a hexadecimal digit and would
    // otherwise be taken into the \x9F escape.
    EXPECT_EQ(items[1].text,
        "Gr\xC3\xBC\xC3\x9F"
        "e");
    EXPECT_FLOAT_EQ(items[1].posX, 0.0f) << "absent numbers are 0";
}

TEST_F(PromoData, BrokenFilesAreReadFailuresKeepingTheItemsBefore)
{
    // In the fourth case A is read and kept, B fails because "left" is no number, and reading ends
    // there, so the valid C is not added: one item.
    const struct {
        const char* xml;
        std::size_t itemsKept;
    } cases[] = {
        { "<R><Menu /></R>", 0 }, // no item list
        { "<R />", 0 },
        { "<R><Menu /><List>", 0 }, // not well-formed
        { "<R><Menu /><List><A posX=\"1\" /><B posX=\"left\" /><C /></List></R>", 1 },
        { "", 0 },
    };
    for (const auto& c : cases) {
        std::vector<PromoItem> items;
        EXPECT_FALSE(Read(c.xml, items)) << c.xml;
        EXPECT_EQ(items.size(), c.itemsKept) << c.xml;
    }
    std::vector<PromoItem> items;
    EXPECT_TRUE(Read("<R><Menu /><List /></R>", items)) << "an empty list is an empty screen";
    EXPECT_TRUE(items.empty());
    fs::remove(path);
    EXPECT_FALSE(ReadPromoItems(path.string(), items)) << "missing file";
}

TEST(PromoLink, CloseInAnyLetterCase)
{
    EXPECT_TRUE(IsPromoClose("close"));
    EXPECT_TRUE(IsPromoClose("Close"));
    EXPECT_TRUE(IsPromoClose("CLOSE"));
    EXPECT_FALSE(IsPromoClose("closed"));
    EXPECT_FALSE(IsPromoClose(""));
}

TEST(PromoLink, OnlyPlainWebAddressesAreOpenedEverythingElseIsRefusedAndLogged)
{
    std::ostringstream log;
    // The log is redirected to a local stream, so it has to be detached again before the function
    // returns. Emptying it in each round ties the message found to the address just tried.
    Core::SetLogStream(&log);
    const char* const refused[] = { "", "notepad.exe", "/usr/bin/xterm", "file:///etc/passwd",
        "javascript:alert(1)", "http://", "https:", "-http://example.com", "http://a b", "http://a\nb",
        "ftp://example.com", " https://example.com" };
    for (const char* onclick : refused) {
        log.str("");
        EXPECT_EQ(OpenPromoLink(onclick), PromoLinkResult::Refused) << onclick;
        EXPECT_NE(log.str().find("is not a web address"), std::string::npos) << onclick;
    }
    Core::SetLogStream(nullptr);
}

} // namespace
