/*
 * Tests the parts of the screensaver that need no window: the options dialog's logic, the command
 * line, the viewport, the frame time and the preview picture. The dialog tests work on real files
 * in a temporary folder, where opening reads the stored volume, OK writes it back and Cancel
 * leaves the file alone. The dialog's collection and the profile manager are shared by the whole
 * process, so the fixture resets them around each test. The other tests call plain functions with
 * tables of inputs and expected results and need no fixture.
 */
#include "app/screensaver/ScreenSaverOptions.h"

#include "app/Application.h"
#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/SettingsFile.h"
#include "app/screensaver/CommandLine.h"
#include "app/screensaver/PreviewPicture.h"
#include "app/screensaver/ScreenSaverHost.h"
#include "platform/window/DisplayConnection.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The options dialog on a save folder of the test's own.
class ScreenSaverOptionsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // finished path is read from the same string afterwards.
        std::string pattern = (fs::temp_directory_path() / "md3-ssopt-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        m_folder = pattern;
        CProfileManager::Instance().SetSaveFolder(m_folder.wstring() + L"/");
        // The dialog's collection outlives a test; without this reset a volume from the test
        // before could be taken for one read from the file.
        ScreenSaverOptions() = ProfileCollection();
    }
    void TearDown() override
    {
        // The shared manager must not go on pointing at a folder that is about to be deleted.
        CProfileManager::Instance().SetSaveFolder(std::wstring());
        fs::remove_all(m_folder);
    }

    std::wstring SettingPath() const { return (m_folder / "Setting").wstring(); }

    void WriteCollection(const ProfileCollection& collection)
    {
        // A failed ASSERT only leaves this helper; the calling test carries on.
        ASSERT_TRUE(WriteSettingsFile(SettingPath(), collection));
    }

    ProfileCollection ReadCollection()
    {
        ProfileCollection read;
        // EXPECT instead of ASSERT, because ASSERT returns without a value and does not compile in
        // a function that returns one.
        EXPECT_EQ(ReadSettingsFile(SettingPath(), read).result, SettingsReadResult::Read);
        return read;
    }

    std::vector<char> Bytes() const
    {
        std::ifstream in(m_folder / "Setting", std::ios::binary);
        // Stream buffer iterators take every byte as it is, while formatted reading would skip
        // those that look like white space.
        return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The two players differ in name, coins and music volume, and one name is not plain ASCII, so
    // a save that drops or mixes up profile data fails the comparison.
    static ProfileCollection TwoPlayers(int volume)
    {
        ProfileCollection collection;
        collection.gameFolder = L"/opt/games/marrowdeep/";
        collection.currentPlayerName = L"Zoë";
        collection.screensaverVolume = volume;
        PlayerProfile first;
        first.name = L"Zoë";
        first.coins = 1234.5f;
        first.musicVolume = 70.0f;
        first.fullScreen = true;
        PlayerProfile second;
        second.name = L"Bert";
        second.coins = 7.0f;
        collection.profiles[first.name] = first;
        collection.profiles[second.name] = second;
        return collection;
    }

    fs::path m_folder;
};

TEST_F(ScreenSaverOptionsTest, SliderOpensAtStoredVolumeAndOkStoresPositionPlusOne)
{
    struct Case {
        int stored; // in "Setting"; -1: no file
        int shown; // the slider position the dialog opens at
        int chosen; // the position confirmed
        int saved; // the volume in "Setting" afterwards
    };
    // The slider runs from 0 to 100 and the file holds the position plus one: a stored 40 opens at
    // 39, and OK at 39 stores 40 again. A stored 0 means never set and becomes 30. A stored 500 is
    // shown as 100, so OK without moving the slider stores 101.
    const Case cases[] = {
        { 0, 29, 29, 30 }, // never set: the default 30
        { -1, 29, 29, 30 }, // no file at all
        { 40, 39, 39, 40 }, // after a start of the game program
        { 30, 29, 100, 101 }, { 30, 29, 0, 1 }, { 101, 100, 55, 56 },
        { 500, 100, 100, 101 }, // a value the slider cannot show keeps it at its end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", chosen " << c.chosen);
        // Both the file and the collection in memory go, so no case inherits the volume of the one
        // before. Removing a file that does not exist is no error, which the first case relies on.
        fs::remove(m_folder / "Setting");
        ScreenSaverOptions() = ProfileCollection();
        if (c.stored >= 0)
            WriteCollection(TwoPlayers(c.stored));
        // The dialog has to be opened before it is confirmed, as in real use.
        EXPECT_EQ(InitOptionsDialog(), c.shown);
        EXPECT_EQ(ConfirmOptionsDialog(c.chosen), kOptionsDialogOk);
        EXPECT_EQ(ReadCollection().screensaverVolume, c.saved);
    }
}

TEST_F(ScreenSaverOptionsTest, OkWritesFormat20AndKeepsEveryProfile)
{
    const ProfileCollection before = TwoPlayers(40);
    WriteCollection(before);
    InitOptionsDialog();
    ConfirmOptionsDialog(72);

    const std::vector<char> bytes = Bytes();
    ASSERT_GE(bytes.size(), 4u);
    // The file starts with its format number as four bytes, lowest first, so format 20 reads 20,
    // 0, 0, 0.
    EXPECT_EQ(std::vector<char>(bytes.begin(), bytes.begin() + 4), (std::vector<char> { 20, 0, 0, 0 }));
    // Comparing whole collections proves that OK changes nothing but the volume, here position 72
    // stored as 73.
    ProfileCollection expected = before;
    expected.screensaverVolume = 73;
    EXPECT_EQ(ReadCollection(), expected);
}

TEST_F(ScreenSaverOptionsTest, CancelLeavesTheFileByteIdentical)
{
    // A stored 0 is the telling case: opening replaces it with the default in memory, so a Cancel
    // that saved would change the bytes.
    WriteCollection(TwoPlayers(0));
    const std::vector<char> before = Bytes();
    // Opening sets the default in memory; moving the slider and cancelling must not reach the file.
    EXPECT_EQ(InitOptionsDialog(), 29);
    EXPECT_EQ(CancelOptionsDialog(), kOptionsDialogCancel);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(ScreenSaverOptionsTest, ForeignFileIsNotReadButKeptAsideOnOk)
{
    {
        // The inner block closes the stream, so the four bytes are on disk before the dialog looks
        // for them.
        std::ofstream out(m_folder / "Setting", std::ios::binary);
        const char format19[] = { 19, 0, 0, 0 };
        out.write(format19, sizeof(format19));
    }
    // The format 19 file is not used, so the slider stands at the default. OK then writes a new
    // file, and the old one is kept under a name that carries its format number.
    EXPECT_EQ(InitOptionsDialog(), 29);
    ConfirmOptionsDialog(9);
    EXPECT_EQ(ReadCollection().screensaverVolume, 10);
    EXPECT_TRUE(fs::exists(m_folder / "Setting.v19.bak"));
}

TEST_F(ScreenSaverOptionsTest, DialogReReadsTheFileEveryTimeItOpens)
{
    WriteCollection(TwoPlayers(12));
    // The first opening shows 12 - 1 = 11; a collection kept from that opening would show 11 again
    // instead of 79.
    EXPECT_EQ(InitOptionsDialog(), 11);
    WriteCollection(TwoPlayers(80)); // written by someone else meanwhile
    EXPECT_EQ(InitOptionsDialog(), 79);
}

TEST(ScreenSaverCommandLine, Modes)
{
    using Mode = ScreenSaverCommand::Mode;
    struct Case {
        std::vector<std::string> args;
        // A window id handed over beside the arguments, or null for none. It counts only if the
        // arguments name no window.
        const char* variable;
        Mode mode;
        std::uint32_t window;
        int volume;
    };
    // Window ids may be decimal or hexadecimal with either case of the prefix, so 0X10 is 16. An
    // id among the arguments beats the variable: 0x1c00003 wins over 77. Configure and Help report
    // window 0 even when the variable is set. A help option wins over the other options, even over
    // an unknown one after it.
    const Case cases[] = {
        { {}, nullptr, Mode::Run, 0, 0 },
        { { "-root" }, nullptr, Mode::Run, 0, 0 },
        { {}, "0x2a00005", Mode::Run, 0x2a00005, 0 },
        { { "-root" }, "12345", Mode::Run, 12345, 0 },
        { { "-window-id", "0x1c00003" }, "77", Mode::Run, 0x1c00003, 0 },
        { { "-window-id", "4711" }, nullptr, Mode::Run, 4711, 0 },
        { { "-preview", "0X10" }, "77", Mode::Preview, 16, 0 },
        { { "-config" }, "77", Mode::Configure, 0, 0 },
        { { "-set-volume", "0" }, nullptr, Mode::SetVolume, 0, 0 },
        { { "-set-volume", "100" }, nullptr, Mode::SetVolume, 0, 100 },
        { {}, "", Mode::Run, 0, 0 },
        // The two-dash forms a host may hand on.
        { { "--root" }, nullptr, Mode::Run, 0, 0 },
        { { "--root" }, "0x2a00005", Mode::Run, 0x2a00005, 0 },
        { { "--window-id", "0x1c00003" }, nullptr, Mode::Run, 0x1c00003, 0 },
        { { "--preview", "16" }, nullptr, Mode::Preview, 16, 0 },
        { { "--config" }, nullptr, Mode::Configure, 0, 0 },
        { { "--set-volume", "7" }, nullptr, Mode::SetVolume, 0, 7 },
        // Asking for the usage, also among other options.
        { { "-h" }, "77", Mode::Help, 0, 0 },
        { { "-help" }, nullptr, Mode::Help, 0, 0 },
        { { "--help" }, nullptr, Mode::Help, 0, 0 },
        { { "-config", "-h" }, nullptr, Mode::Help, 0, 0 },
        { { "--help", "--bogus" }, nullptr, Mode::Help, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const ScreenSaverCommand command = ParseScreenSaverCommand(c.args, c.variable);
        EXPECT_EQ(command.mode, c.mode) << command.error;
        EXPECT_EQ(command.window, c.window);
        EXPECT_EQ(command.volumePosition, c.volume);
    }
}

TEST(ScreenSaverCommandLine, RejectsWhatItCannotUse)
{
    // Numbers have to be complete and in range: 12abc has trailing letters, 0x has no digits, 0 is
    // no window, and 0x100000000 is one more than 32 bits can hold. Volume positions end at 100.
    // Options are case-sensitive, take one or two dashes but not three, and two modes cannot be
    // combined.
    const std::vector<std::vector<std::string>> invalid = {
        { "-window-id" },
        { "-window-id", "0" },
        { "-window-id", "12abc" },
        { "-window-id", "0x" },
        { "-window-id", "-5" },
        { "-window-id", "0x100000000" },
        { "-preview", "" },
        { "-set-volume", "101" },
        { "-set-volume", "-1" },
        { "-set-volume", "ten" },
        { "-config", "-root" },
        { "-s" }, // the Windows convention is not ours
        { "-H" },
        { "---help" },
        { "--" },
        { "---root" },
        { "--window-id" },
        { "--root", "-config" },
    };
    for (const auto& args : invalid) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ScreenSaverCommand command = ParseScreenSaverCommand(args, nullptr);
        EXPECT_EQ(command.mode, ScreenSaverCommand::Mode::Invalid);
        EXPECT_FALSE(command.error.empty());
    }
    // The variable is checked like an argument: text that is no number makes the command invalid
    // instead of being ignored.
    EXPECT_EQ(ParseScreenSaverCommand({}, "window").mode, ScreenSaverCommand::Mode::Invalid);
}

TEST(ScreenSaverView, ThePictureFillsThePrimaryMonitorAtItsPlaceInTheWindow)
{
    struct Case {
        const char* what;
        sf::Vector2u window;
        platform::MonitorRect primary;
        // The monitor's place as fractions of the window size, which is how SFML expects a
        // viewport.
        sf::FloatRect viewport;
    };
    // Each edge is divided by the window size and kept within 0 to 1. A primary monitor at x 1920
    // in a window 3840 wide starts at 0.5 and is 0.5 wide. In a window 800 wide the same monitor
    // would start at 2.4, which becomes 1 with no width left.
    const Case cases[] = {
        { "one monitor", { 1920, 1080 }, { 0, 0, 1920, 1080 }, { 0.0f, 0.0f, 1.0f, 1.0f } },
        { "primary on the left", { 3840, 1080 }, { 0, 0, 1920, 1080 }, { 0.0f, 0.0f, 0.5f, 1.0f } },
        { "primary on the right", { 3840, 1080 }, { 1920, 0, 1920, 1080 }, { 0.5f, 0.0f, 0.5f, 1.0f } },
        { "primary below a smaller one", { 1920, 1848 }, { 0, 768, 1920, 1080 },
            { 0.0f, 768.0f / 1848.0f, 1.0f, 1080.0f / 1848.0f } },
        { "a window smaller than the monitor", { 800, 500 }, { 0, 0, 1920, 1080 },
            { 0.0f, 0.0f, 1.0f, 1.0f } },
        { "a monitor past the window", { 800, 500 }, { 1920, 0, 1920, 1080 }, { 1.0f, 0.0f, 0.0f, 1.0f } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const sf::FloatRect viewport = ScreensaverViewport(c.window, c.primary);
        EXPECT_FLOAT_EQ(viewport.left, c.viewport.left);
        EXPECT_FLOAT_EQ(viewport.top, c.viewport.top);
        EXPECT_FLOAT_EQ(viewport.width, c.viewport.width);
        EXPECT_FLOAT_EQ(viewport.height, c.viewport.height);
    }
}

TEST(ScreenSaverFrame, FrameTimeIsClampedToAFifthOfASecond)
{
    // Only the upper end is limited: a stall of 3 seconds counts as 0.2, while 0.05 passes
    // unchanged.
    EXPECT_FLOAT_EQ(ClampFrameTime(3.0f), 0.2f);
    EXPECT_FLOAT_EQ(ClampFrameTime(0.2f), 0.2f);
    EXPECT_FLOAT_EQ(ClampFrameTime(0.05f), 0.05f);
}

TEST(ScreenSaverPreview, PictureHasThePreviewSize)
{
    const std::vector<std::uint8_t> picture = MakePreviewPicture();
    // Three bytes for each of 157 by 117 pixels, 55107 in all. ASSERT stops the test here on a
    // wrong size, since the iterators below would run outside an empty picture.
    ASSERT_EQ(picture.size(), std::size_t(157) * 117 * 3);
    // Not a blank picture.
    EXPECT_NE(std::vector<std::uint8_t>(picture.begin(), picture.begin() + 3),
        std::vector<std::uint8_t>(picture.end() - 3, picture.end()));
}

} // namespace
