#include "app/profiles/SettingsFile.h"

#include "ProfileTestSupport.h"
#include "core3/TextTable.h"

#include "core3/StringUtils.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <optional>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace ProfileTest;
namespace fs = std::filesystem;

namespace {

const Bytes kFormat19 { 19, 0, 0, 0 };

// While it lives, the calling thread is held to the files' permissions even as the superuser: its
// effective rights to read and search past them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) are dropped, and
// given back when it goes. The thread's other rights, and every other thread, are left as they are.
class HeldToPermissions {
public:
    HeldToPermissions()
    {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct held[2] = { m_saved[0], m_saved[1] };
        held[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_dropped = ::syscall(SYS_capset, &m_header, held) == 0;
    }
    ~HeldToPermissions()
    {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    HeldToPermissions(const HeldToPermissions&) = delete;
    HeldToPermissions& operator=(const HeldToPermissions&) = delete;

private:
    __user_cap_header_struct m_header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct m_saved[2] {};
    bool m_dropped = false;
};

// Whether this thread may open the file for reading.
bool MayRead(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}
const Bytes kFormat21 { 21, 0, 0, 0, 7, 7 };

class SettingsFile : public ManagerFixture {
protected:
    // Two players with everything a new player has, "Ann" current, and a few values of their own.
    void MakePlayers()
    {
        ASSERT_TRUE(manager.CreateProfile(L"Ann", false));
        ASSERT_TRUE(manager.CreateProfile(L"Bo\u00e9 \U0001F600", false));
        collection.currentPlayerName = L"Ann";
        collection.gameFolder = L"/opt/game";
        collection.screensaverVolume = 40;
        manager.GetCurrentProfile().coins = 1234.5f;
    }

    // A second manager over a collection of its own, reading the same folder.
    ProfileCollection LoadedAgain(SettingsReadResult expected = SettingsReadResult::Read)
    {
        ProfileCollection loaded;
        GameDatabase otherDatabase;
        CProfileManager other(loaded, otherDatabase);
        other.SetSaveFolder(manager.GetSaveFolder());
        EXPECT_EQ(other.LoadSettings(), expected);
        return loaded;
    }

    // Profiles as ApplyOptions leaves a collection that held none: the unnamed profile alone.
    static bool HoldsOnlyTheUnnamedProfile(const ProfileCollection& c)
    {
        return c.profiles.size() == 1 && c.profiles.contains(L"");
    }
};

} // namespace

TEST_F(SettingsFile, ASaveStartsWithFormat20AndLoadsBackTheSameCollection)
{
    MakePlayers();
    ASSERT_TRUE(manager.SaveSettings());
    const Bytes bytes = SettingBytes();
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes { 0x14, 0, 0, 0 }));
    EXPECT_EQ(LoadedAgain(), collection);
    EXPECT_EQ(folder.Files(), std::vector<std::string> { "Setting" }); // no temporary file is left
}

TEST_F(SettingsFile, AFileOfAnotherFormatLoadsNothingAndIsKeptAsideBeforeTheSave)
{
    for (const Bytes& foreign : { kFormat19, kFormat21 }) {
        WriteBytes(SettingPath(), foreign);
        const ProfileCollection loaded = LoadedAgain(SettingsReadResult::ForeignFormat);
        EXPECT_TRUE(HoldsOnlyTheUnnamedProfile(loaded));
    }
    EXPECT_EQ(LogLinesWith("format 21"), 1);

    // Only the last foreign file is on disk now; saving keeps it first, under its format number.
    MakePlayers();
    ASSERT_TRUE(manager.SaveSettings());
    EXPECT_EQ(ReadBytes(folder.Path() / "Setting.v21.bak"), kFormat21);
    const Bytes saved = SettingBytes();
    ASSERT_GE(saved.size(), 4u);
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 4), (Bytes { 0x14, 0, 0, 0 }));

    // Another foreign file of the same number never replaces the earlier copy.
    WriteBytes(SettingPath(), { 21, 0, 0, 0, 9 });
    ASSERT_TRUE(manager.SaveSettings());
    EXPECT_EQ(ReadBytes(folder.Path() / "Setting.v21.bak"), kFormat21);
    EXPECT_EQ(ReadBytes(folder.Path() / "Setting.v21.2.bak"), (Bytes { 21, 0, 0, 0, 9 }));
    EXPECT_EQ(LoadedAgain(), collection);
}

TEST_F(SettingsFile, ATruncatedFileLoadsTheProfilesReadWholeAndIsKeptAside)
{
    MakePlayers();
    ASSERT_TRUE(manager.CreateProfile(L"Cy", false));
    ASSERT_TRUE(manager.SaveSettings());
    const Bytes whole = SettingBytes();

    // The body ends with the current name ("Ann") and the screensaver volume: a file one byte short
    // loses only the volume, so every player and the current name stay.
    WriteBytes(SettingPath(), Bytes(whole.begin(), whole.end() - 1));
    const ProfileCollection shortByOne = LoadedAgain(SettingsReadResult::Damaged);
    EXPECT_EQ(shortByOne.profiles, collection.profiles);
    EXPECT_EQ(shortByOne.currentPlayerName, L"Ann");
    EXPECT_EQ(shortByOne.gameFolder, L"/opt/game");
    EXPECT_EQ(shortByOne.screensaverVolume, 0) << "cut short, so not set";
    EXPECT_EQ(LogLinesWith("the 3 profiles before the damage were read"), 1);

    // Cut inside the name that follows the profiles: the profiles stay, and the first of them is current
    // (the player a deletion of the current one would leave current), never the unnamed profile.
    // The last bytes are the volume (4) and "Ann" (a count byte and three UTF-16 units): cut off the
    // volume and the last unit.
    WriteBytes(SettingPath(), Bytes(whole.begin(), whole.end() - (4 + 2)));
    const ProfileCollection nameCut = LoadedAgain(SettingsReadResult::Damaged);
    EXPECT_EQ(nameCut.currentPlayerName, L"Ann");
    EXPECT_FALSE(nameCut.profiles.contains(L""));
    EXPECT_TRUE(nameCut.profiles.contains(L"Ann"));
    EXPECT_TRUE(nameCut.profiles.contains(L"Cy"));

    ProfileCollection target;
    target.gameFolder = L"untouched";
    const ProfileCollection before = target;
    // Every cut near both ends, and cuts spread over the middle: the profiles read whole come back, in
    // the order of the file ("Ann", "Bo...", "Cy"), each exactly as saved; a cut before the first profile
    // ends leaves the target as it was.
    std::size_t lastCount = 0;
    for (std::size_t size = 0; size < whole.size();
         size += (size < 64 || size + 64 > whole.size()) ? 1 : 11) {
        WriteBytes(SettingPath(), Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)));
        ProfileCollection loaded = target;
        const SettingsFileStatus status = ReadSettingsFile(SettingPath().wstring(), loaded);
        ASSERT_NE(status.result, SettingsReadResult::Read) << size;
        if (!status.salvaged) {
            ASSERT_EQ(loaded, before) << size;
            ASSERT_EQ(lastCount, 0u) << size;
            continue;
        }
        ASSERT_EQ(std::size_t(status.profilesRead), loaded.profiles.size()) << size;
        ASSERT_GE(loaded.profiles.size(), lastCount) << size;
        lastCount = loaded.profiles.size();
        for (const auto& [name, profile] : loaded.profiles)
            ASSERT_EQ(profile, collection.profiles.at(name)) << size;
        ASSERT_EQ(loaded.currentPlayerName, L"Ann") << size;
    }
    EXPECT_EQ(lastCount, 3u);

    // A file cut inside the first profile loads nothing.
    WriteBytes(SettingPath(), Bytes(whole.begin(), whole.begin() + 40));
    EXPECT_TRUE(HoldsOnlyTheUnnamedProfile(LoadedAgain(SettingsReadResult::Damaged)));

    // The next save keeps the damaged file before writing the whole file again.
    WriteBytes(SettingPath(), Bytes(whole.begin(), whole.end() - 1));
    const Bytes cut = SettingBytes();
    ASSERT_TRUE(manager.SaveSettings());
    EXPECT_EQ(ReadBytes(folder.Path() / "Setting.damaged.bak"), cut);
    EXPECT_EQ(SettingBytes(), whole);
}

TEST_F(SettingsFile, CorruptedBytesNeverCrashAndLoadOnlyWhatPrecedesTheDamage)
{
    MakePlayers();
    ASSERT_TRUE(manager.SaveSettings());
    const Bytes whole = SettingBytes();
    for (std::size_t at = 4; at < whole.size(); at += 23) {
        for (const uint8_t value : { uint8_t(0xFF), uint8_t(0x80), uint8_t(0x00) }) {
            Bytes bytes = whole;
            bytes[at] = value;
            WriteBytes(SettingPath(), bytes);
            ProfileCollection target;
            const ProfileCollection before = target;
            const SettingsFileStatus status = ReadSettingsFile(SettingPath().wstring(), target);
            if (status.result != SettingsReadResult::Read && !status.salvaged) {
                ASSERT_EQ(target, before) << at;
            }
            if (status.salvaged) {
                ASSERT_FALSE(target.profiles.empty()) << at;
                ASSERT_TRUE(
                    target.currentPlayerName.empty() || target.profiles.contains(target.currentPlayerName))
                    << at;
            }
        }
    }
}

TEST_F(SettingsFile, AnEmptyFileLoadsNothingAndIsSimplyReplaced)
{
    WriteBytes(SettingPath(), {});
    EXPECT_TRUE(HoldsOnlyTheUnnamedProfile(LoadedAgain(SettingsReadResult::Empty)));
    MakePlayers();
    ASSERT_TRUE(manager.SaveSettings());
    EXPECT_EQ(folder.Files(), std::vector<std::string> { "Setting" });
}

TEST_F(SettingsFile, ASaveInterruptedAtAnyPointLeavesTheOldFileReadable)
{
    MakePlayers();
    ASSERT_TRUE(manager.SaveSettings());
    const ProfileCollection saved = collection;
    const Bytes old = SettingBytes();

    // What the next save would write, cut wherever the interruption came: the temporary file that an
    // interrupted save leaves beside "Setting" never counts.
    manager.GetCurrentProfile().coins = 1.0f;
    manager.SetSaveFolder(folder.SaveFolder() + L"next/");
    ASSERT_TRUE(manager.SaveSettings());
    const Bytes next = ReadBytes(folder.Path() / "next" / "Setting");
    manager.SetSaveFolder(folder.SaveFolder());

    for (std::size_t size = 0; size <= next.size(); size += 29) {
        WriteBytes(folder.Path() / "Setting.tmp.AbC123",
            Bytes(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(size)));
        ProfileCollection target;
        ASSERT_EQ(ReadSettingsFile(SettingPath().wstring(), target).result, SettingsReadResult::Read) << size;
        ASSERT_EQ(target, saved) << size;
    }
    EXPECT_EQ(SettingBytes(), old);

    // A save after the interruption goes through and does not take the stray file for its own.
    ASSERT_TRUE(manager.SaveSettings());
    EXPECT_EQ(SettingBytes(), next);
    EXPECT_EQ(folder.Files(), (std::vector<std::string> { "Setting", "Setting.tmp.AbC123", "next" }));
}

TEST_F(SettingsFile, AFailedWriteLeavesTheOldFileAndIsLogged)
{
    MakePlayers();
    ASSERT_TRUE(manager.SaveSettings());
    const Bytes old = SettingBytes();

    // Give every player a long history so that the file outgrows the limit set below.
    for (auto& [name, profile] : collection.profiles)
        profile.texts83.assign(2000, std::string(40, 'x'));

    // The process may not write files larger than the old one: the write itself fails part-way.
    struct rlimit saved { };
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    limited.rlim_cur = old.size();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool result = manager.SaveSettings();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result);
    EXPECT_EQ(SettingBytes(), old);
    EXPECT_EQ(folder.Files(), std::vector<std::string> { "Setting" });
    EXPECT_EQ(LogLinesWith("could not write"), 1);
}

TEST_F(SettingsFile, AReadOnlyFileIsNotReplaced)
{
    MakePlayers();
    ASSERT_TRUE(manager.SaveSettings());
    const Bytes old = SettingBytes();
    fs::permissions(SettingPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    manager.GetCurrentProfile().coins = 5.0f;
    EXPECT_FALSE(manager.SaveSettings());
    EXPECT_EQ(SettingBytes(), old);
    EXPECT_EQ(LogLinesWith("read-only"), 1);
}

TEST_F(SettingsFile, ASaveFolderThatCannotBeMadeGivesTheCurrentDirectory)
{
    WriteBytes(folder.Path() / "file", { 1 });
    fs::create_directory(folder.Path() / "cwd");
    ScopedCurrentDirectory cwd(folder.Path() / "cwd");
    manager.SetSaveFolder(folder.SaveFolder() + L"file/");
    EXPECT_EQ(manager.GetSettingsPath(), L"Setting");

    MakePlayers();
    ASSERT_TRUE(manager.SaveSettings());
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / "cwd" / "Setting"));
    EXPECT_EQ(LoadedAgain(SettingsReadResult::Read), collection);
}

TEST_F(SettingsFile, ASaveThatCannotCreateItsFileFailsAndIsLogged)
{
    // A settings path below a plain file: no temporary file can be made there.
    WriteBytes(folder.Path() / "file", { 1 });
    ProfileCollection c;
    EXPECT_FALSE(WriteSettingsFile(folder.SaveFolder() + L"file/Setting", c));
    EXPECT_EQ(LogLinesWith("could not create a temporary file"), 1);
    EXPECT_EQ(ReadSettingsFile(folder.SaveFolder() + L"file/Setting", c).result, SettingsReadResult::Missing);
}

// A save damaged after its first player: the player is told which players were read from it, and the
// path of the kept copy stays on one line (its spaces do not break).
TEST_F(SettingsFile, APartlyReadSaveNamesThePlayersItKept)
{
    const fs::path texts = folder.Path() / "texts";
    fs::create_directories(texts / "data");
    std::ofstream(texts / "data/textlist.xml") << "<FilesToLoadList><TextList><File>data/ui.xml</File>"
                                                  "</TextList></FilesToLoadList>";
    std::ofstream(texts / "data/ui.xml")
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextDocument>\n<texts>\n"
           "<text ID=\"UI.SaveUnreadable\" Text=\"unreadable, kept as {0}\"/>\n"
           "<text ID=\"UI.SavePartlyRead\" Text=\"read: {0}; kept as {1}\"/>\n"
           "</texts>\n</TextDocument>\n";
    Core::LoadTextTable(texts.string() + "/");
    const fs::path saves = folder.Path() / "Marrowdeep 3";
    fs::create_directories(saves);
    manager.SetSaveFolder(saves.wstring() + L"/");

    // The file with Ann alone ends where Boé's record begins in the file of both, give or take the
    // current name and the volume after the last record: cut there, Boé's record is broken. Boé was the
    // current player: Ann, kept, plays on at once.
    MakePlayers();
    collection.currentPlayerName = L"Bo\u00e9 \U0001F600";
    ASSERT_TRUE(manager.SaveSettings());
    const Bytes whole = ReadBytes(saves / "Setting");
    collection.profiles.erase(L"Bo\u00e9 \U0001F600");
    ASSERT_TRUE(manager.SaveSettings());
    const std::size_t annAlone = ReadBytes(saves / "Setting").size();
    ASSERT_GT(whole.size(), annAlone + 20);
    WriteBytes(saves / "Setting", Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(annAlone) + 8));

    EXPECT_EQ(manager.LoadSettings(), SettingsReadResult::Damaged);
    EXPECT_TRUE(collection.profiles.contains(L"Ann"));
    EXPECT_FALSE(collection.profiles.contains(L"Bo\u00e9 \U0001F600"));
    EXPECT_EQ(manager.GetCurrentProfile().name, L"Ann");
    EXPECT_FALSE(collection.profiles.contains(L""));
    ASSERT_TRUE(manager.SaveSettings());
    std::wstring kept = (saves / "Setting.damaged.bak").wstring();
    std::replace(kept.begin(), kept.end(), L' ', L'\u00A0');
    EXPECT_EQ(manager.TakeSaveNotice(), L"read: Ann; kept as " + kept);
    EXPECT_EQ(manager.TakeSaveNotice(), L"");
    Core::LoadTextTable(texts.string() + "/none/");
}

// A coin balance no counter can show (not a number, or beyond what it holds) is made a count once, as the
// counter shows it, when the save is read, and the next save keeps that; a count stays as it is.
TEST_F(SettingsFile, ACoinBalanceThatIsNoCountIsMadeOneWhenTheSaveIsRead)
{
    const struct {
        float saved;
        float read;
    } cases[] = {
        { std::numeric_limits<float>::quiet_NaN(), 0.0f },
        { std::numeric_limits<float>::infinity(), 1e9f },
        { -std::numeric_limits<float>::infinity(), -1e9f },
        { 5e9f, 1e9f },
        { -3e38f, -1e9f },
        { 1e9f, 1e9f },
        { 1234.5f, 1234.5f },
        { -20.0f, -20.0f },
    };
    MakePlayers();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        collection.profiles.at(L"Ann").coins = c.saved;
        ASSERT_TRUE(manager.SaveSettings());
        ASSERT_EQ(manager.LoadSettings(), SettingsReadResult::Read);
        EXPECT_EQ(collection.profiles.at(L"Ann").coins, c.read);
        EXPECT_EQ(manager.GetCurrentProfile().coins + 25.0f, c.read + 25.0f) << "an earning adds up";
        ASSERT_TRUE(manager.SaveSettings());
        EXPECT_EQ(LoadedAgain().profiles.at(L"Ann").coins, c.read);
    }
    EXPECT_EQ(LogLinesWith("the coin balance of \"Ann\" was no count of coins"), 5) << log.str();
}

// What the player is told about the save: once that the saved game could not be read and where it was
// kept, once that it cannot be written, with the file and the reason.
TEST_F(SettingsFile, APlayerIsToldOnceOfASaveThatCouldNotBeReadOrWritten)
{
    const fs::path texts = folder.Path() / "texts";
    fs::create_directories(texts / "data");
    std::ofstream(texts / "data/textlist.xml") << "<FilesToLoadList><TextList><File>data/ui.xml</File>"
                                                  "</TextList></FilesToLoadList>";
    std::ofstream(texts / "data/ui.xml")
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextDocument>\n<texts>\n"
           "<text ID=\"UI.SaveUnreadable\" Text=\"unreadable, kept as {0}\"/>\n"
           "<text ID=\"UI.SaveFailed\" Text=\"not saved in {0} ({1})\"/>\n"
           "</texts>\n</TextDocument>\n";
    Core::LoadTextTable(texts.string() + "/");

    MakePlayers();
    ASSERT_TRUE(manager.SaveSettings());
    EXPECT_EQ(manager.TakeSaveNotice(), L"");
    const Bytes whole = SettingBytes();
    WriteBytes(SettingPath(), Bytes(whole.begin(), whole.begin() + 40));
    ASSERT_TRUE(manager.SaveSettings());
    const std::wstring kept = (folder.Path() / "Setting.damaged.bak").wstring();
    EXPECT_EQ(manager.TakeSaveNotice(), L"unreadable, kept as " + kept);
    EXPECT_EQ(manager.TakeSaveNotice(), L"");

    fs::permissions(SettingPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(manager.SaveSettings());
    EXPECT_FALSE(manager.SaveSettings());
    EXPECT_EQ(
        manager.TakeSaveNotice(), L"not saved in " + manager.GetSettingsPath() + L" (the file is read-only)");
    EXPECT_EQ(manager.TakeSaveNotice(), L"") << "told once";

    // The screensaver tells nobody.
    ProfileCollection other;
    GameDatabase otherDatabase;
    CProfileManager screensaver(other, otherDatabase);
    screensaver.SetProgram(CProfileManager::Program::Screensaver);
    screensaver.SetSaveFolder(manager.GetSaveFolder());
    EXPECT_FALSE(screensaver.SaveSettings());
    EXPECT_EQ(screensaver.TakeSaveNotice(), L"");
    Core::LoadTextTable(texts.string() + "/none/");
}

// What the user left in the file's place that is no file to read: nothing is read (and nothing waited
// on), the game saves nothing over it, and the player is told why once; it stays as it stands.
TEST_F(SettingsFile, WhatIsNoFileToReadIsToldAndLeftAsItStands)
{
    const fs::path texts = folder.Path() / "texts";
    fs::create_directories(texts / "data");
    std::ofstream(texts / "data/textlist.xml") << "<FilesToLoadList><TextList><File>data/ui.xml</File>"
                                                  "</TextList></FilesToLoadList>";
    std::ofstream(texts / "data/ui.xml")
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextDocument>\n<texts>\n"
           "<text ID=\"UI.SaveFailed\" Text=\"not saved in {0} ({1})\"/>\n"
           "</texts>\n</TextDocument>\n";
    Core::LoadTextTable(texts.string() + "/");
    enum class Stands { Folder, Pipe, LinkToItself, NoReadPermission };
    const struct {
        const char* what;
        Stands stands;
        std::string reason;
    } cases[] = {
        { "a folder", Stands::Folder, "the file is a folder" },
        { "a pipe", Stands::Pipe, "the file is a pipe" },
        { "a link to itself", Stands::LinkToItself, std::strerror(ELOOP) },
        { "a file its owner may only write", Stands::NoReadPermission, std::strerror(EACCES) },
    };
    // The superuser reads any file whatever its permissions: the case of a file its owner may only write
    // holds the test's thread to the permissions. Where that cannot be done, the case is told skipped.
    bool unreadableMade = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<HeldToPermissions> held;
        if (c.stands == Stands::NoReadPermission)
            held.emplace();
        const fs::path saves = folder.Path() / ("saves" + std::to_string(&c - cases));
        fs::create_directories(saves);
        const fs::path setting = saves / "Setting";
        switch (c.stands) {
        case Stands::Folder:
            fs::create_directories(setting / "inside");
            break;
        case Stands::Pipe:
            ASSERT_EQ(::mkfifo(setting.c_str(), 0600), 0);
            break;
        case Stands::LinkToItself:
            fs::create_symlink("Setting", setting);
            break;
        case Stands::NoReadPermission:
            WriteBytes(setting, { 20, 0, 0, 0 });
            fs::permissions(setting, fs::perms::owner_write);
            unreadableMade = !MayRead(setting);
            break;
        }
        if (!unreadableMade)
            continue;
        struct stat before { };
        ASSERT_EQ(::lstat(setting.c_str(), &before), 0);

        ProfileCollection early;
        early.gameFolder = L"untouched";
        const SettingsFileStatus status = ReadSettingsFile(setting.wstring(), early);
        EXPECT_EQ(status.result, SettingsReadResult::Unreadable);
        EXPECT_EQ(status.problem, c.reason);
        EXPECT_EQ(early.gameFolder, L"untouched");

        ProfileCollection loaded;
        GameDatabase otherDatabase;
        CProfileManager game(loaded, otherDatabase);
        game.SetSaveFolder(saves.wstring() + L"/");
        EXPECT_EQ(game.LoadSettings(), SettingsReadResult::Unreadable);
        EXPECT_TRUE(HoldsOnlyTheUnnamedProfile(loaded));
        EXPECT_EQ(LogLinesWith("the settings file " + setting.string() + " cannot be read (" + c.reason
                      + "); nothing was read, and it is left as it is"),
            1)
            << log.str();
        ASSERT_TRUE(game.CreateProfile(L"Ann", false));
        EXPECT_FALSE(game.SaveSettings());
        EXPECT_FALSE(game.SaveSettings());
        EXPECT_EQ(game.TakeSaveNotice(), L"not saved in " + game.GetSettingsPath() + L" (" + Utf8ToWString(c.reason) + L")")
            << "the file is named, for the player to mend it";
        EXPECT_EQ(game.TakeSaveNotice(), L"") << "told once";

        struct stat after { };
        ASSERT_EQ(::lstat(setting.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(std::distance(fs::directory_iterator(saves), fs::directory_iterator()), 1)
            << "nothing is left beside it";
    }
    Core::LoadTextTable(texts.string() + "/none/");
    if (!unreadableMade)
        GTEST_SKIP() << "the case of a file its owner may only write was not made: this thread reads it all the same";
}
