// The game program's log file and what each start stores in "Setting".

#include "game_main/GameStartup.h"

#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/SettingsFile.h"
#include "core3/Log.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class GameStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "md3-startup-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root = pattern;
        fs::create_directories(root / "data");
        fs::create_directories(root / "save");
    }
    void TearDown() override
    {
        Core::SetLogStream(nullptr);
        CProfileManager::Instance().SetSaveFolder(L"");
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_F(GameStartup, TheLogIsEmptiedBesideTheProgramOrElseBesideTheSave)
{
    std::ofstream(root / "data" / "game.log") << "the last run\n";
    EXPECT_EQ(OpenGameLog(root / "data", (root / "save").string() + "/"), root / "data" / "game.log");
    Core::Log("first line");
    EXPECT_EQ(ReadText(root / "data" / "game.log"), "first line\n");

    // A data folder that cannot be written (here: one that is not there).
    const fs::path fallback = OpenGameLog(root / "missing", (root / "save").string() + "/");
    EXPECT_EQ(fallback, root / "save" / "game.log");
    Core::Log("second line");
    EXPECT_EQ(ReadText(root / "save" / "game.log"), "second line\n");
    EXPECT_EQ(ReadText(root / "data" / "game.log"), "first line\n");
}

// What the user left in the log's place that is no regular file, a pipe (here with a reader, which an
// ordinary open would write into; without one it would wait for ever) or a folder, is passed by: the log
// goes to the next place, and where neither place takes it the game goes on without one and says so.
TEST_F(GameStartup, TheLogPassesByAPipeOrAFolderInItsPlace)
{
    enum class Stands { Nothing, Pipe, Folder };
    const struct {
        const char* what;
        Stands data, save;
        const char* expected; // under root, "" for no log
    } cases[] = {
        { "a pipe beside the program", Stands::Pipe, Stands::Nothing, "save/game.log" },
        { "a folder beside the program", Stands::Folder, Stands::Nothing, "save/game.log" },
        { "pipes in both places", Stands::Pipe, Stands::Pipe, "" },
        { "a pipe and a folder", Stands::Folder, Stands::Pipe, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root / "data");
        fs::remove_all(root / "save");
        fs::create_directories(root / "data");
        fs::create_directories(root / "save");
        std::vector<int> readers;
        for (const auto& [folder, stands] : { std::pair { "data", c.data }, std::pair { "save", c.save } }) {
            const fs::path place = root / folder / "game.log";
            if (stands == Stands::Folder)
                fs::create_directory(place);
            if (stands == Stands::Pipe) {
                ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0);
                readers.push_back(::open(place.c_str(), O_RDONLY | O_NONBLOCK));
                ASSERT_GE(readers.back(), 0);
            }
        }
        testing::internal::CaptureStderr();
        const fs::path opened = OpenGameLog(root / "data", (root / "save").string() + "/");
        Core::Log("a line");
        const std::string said = testing::internal::GetCapturedStderr();
        if (*c.expected) {
            EXPECT_EQ(opened, root / c.expected);
            EXPECT_EQ(ReadText(root / c.expected), "a line\n");
            EXPECT_EQ(said, "");
        } else {
            EXPECT_EQ(opened, fs::path());
            EXPECT_NE(said.find("no log is written"), std::string::npos) << said;
            EXPECT_NE(said.find((root / "data" / "game.log").string()), std::string::npos) << said;
        }
        for (const int reader : readers) {
            char byte = 0;
            EXPECT_LE(::read(reader, &byte, 1), 0) << "nothing went into the pipe";
            ::close(reader);
        }
        EXPECT_EQ(fs::status(root / "data" / "game.log").type(),
            c.data == Stands::Pipe ? fs::file_type::fifo
                                   : (c.data == Stands::Folder ? fs::file_type::directory : fs::file_type::regular));
    }
}

TEST_F(GameStartup, EveryStartStoresTheProgramFolderAndVolumeFortyInSetting)
{
    CProfileManager& profiles = CProfileManager::Instance();
    profiles.SetSaveFolder((root / "save").wstring() + L"/");
    profiles.GetCollection().screensaverVolume = 7;
    const fs::path path = root / "save" / "Setting";

    StoreProgramFolder("/opt/Marrowdeep 3/\xC3\xA9/");
    ProfileCollection stored;
    ASSERT_EQ(ReadSettingsFile(path.wstring(), stored).result, SettingsReadResult::Read);
    EXPECT_EQ(stored.gameFolder, L"/opt/Marrowdeep 3/\u00E9/");
    EXPECT_EQ(stored.screensaverVolume, 40);

    // A path that is not UTF-8 is stored with a replacement character rather than stopping the start.
    StoreProgramFolder("/opt/\xFF/");
    ASSERT_EQ(ReadSettingsFile(path.wstring(), stored).result, SettingsReadResult::Read);
    EXPECT_EQ(stored.gameFolder, L"/opt/\uFFFD/");
}

} // namespace
