// The game program's log file and what each start stores in "Setting".

#include "game_main/GameStartup.h"

#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/SettingsFile.h"
#include "core3/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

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
