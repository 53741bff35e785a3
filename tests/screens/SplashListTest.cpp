// The splash screen's list "splashdata.xml".

#include "screens/SplashScreen.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Each test writes its XML to a temporary file and parses it from there, so the reader goes
// through real file access.
class SplashList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time from overwriting each
        // other's file.
        path = fs::temp_directory_path() / ("md3-splash-" + std::to_string(getpid()) + ".xml");
    }
    // Removing a file that was never written is no error, so a test need not call Read.
    void TearDown() override { fs::remove(path); }
    bool Read(const std::string& xml, std::vector<SplashEntry>& out)
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before ReadSplashList opens it.
        std::ofstream(path) << xml;
        return ReadSplashList(path.string(), out);
    }
    fs::path path;
};

TEST_F(SplashList, EveryChildOfTheFirstElementIsOneEntry)
{
    std::vector<SplashEntry> entries;
    ASSERT_TRUE(Read("<Splashes><Splash filename=\"a.jpg\" timeToShow=\"3\" skip=\"1\" showText=\"0\" />"
                     "<Other filename=\"b.png\" timeToShow=\"2.5\" /></Splashes>",
        entries));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].filename, "a.jpg");
    EXPECT_EQ(entries[0].timeToShow, 3);
    EXPECT_TRUE(entries[0].skip);
    EXPECT_FALSE(entries[0].showText);
    EXPECT_EQ(entries[1].filename, "b.png");
    EXPECT_EQ(entries[1].timeToShow, 2) << "2.5 reads as 2";
    // The second element has no skip attribute, so this checks the value left when it is absent.
    EXPECT_FALSE(entries[1].skip);
}

TEST_F(SplashList, BadFilesAndValuesAreReadFailures)
{
    const char* bad[] = {
        "",
        "<Splashes><Splash filename=\"a.jpg\"",
        "<Splashes><Splash filename=\"a.jpg\" skip=\"true\" /></Splashes>",
        "<Splashes><Splash filename=\"a.jpg\" timeToShow=\"soon\" /></Splashes>",
    };
    for (const char* xml : bad) {
        std::vector<SplashEntry> entries;
        EXPECT_FALSE(Read(xml, entries)) << xml;
    }
    std::vector<SplashEntry> entries;
    EXPECT_FALSE(ReadSplashList((path.string() + ".missing"), entries));
    // A root without children is a successful read of zero entries, unlike the empty file above.
    EXPECT_TRUE(Read("<Splashes />", entries));
    EXPECT_TRUE(entries.empty());
}

} // namespace
