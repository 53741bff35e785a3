/*
 * Checks how the save folder is chosen and made, from the environment variables through the folder
 * query and MakeSaveFolder to a manager that was given no folder. The environment and the current
 * directory belong to the whole process, so tests change them only through scoped objects that put
 * them back. A TempFolder is declared before the objects that depend on it, so it is removed after
 * they are undone.
 */
#include "app/profiles/SaveFolder.h"

#include "ProfileTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unistd.h>

using namespace ProfileTest;
namespace fs = std::filesystem;

namespace {

// Sets or removes an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value)
        : m_name(name)
    {
        // The old value is copied before the change, since setenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        // An empty optional means the variable was not set, which differs from set to an empty
        // string.
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST(CreateDirectoryPath, CreatesEveryMissingFolderAndAcceptsExistingOnes)
{
    TempFolder temp;
    const std::wstring path = temp.SaveFolder() + L"a/b\u00e9/c/";
    EXPECT_TRUE(CreateDirectoryPath(path));
    EXPECT_TRUE(fs::is_directory(temp.Path() / "a" / "b\xc3\xa9" / "c"));
    EXPECT_TRUE(CreateDirectoryPath(path)); // all there already
}

TEST(CreateDirectoryPath, RefusesAFileOnTheWay)
{
    TempFolder temp;
    WriteBytes(temp.Path() / "plain", { 1 });
    EXPECT_FALSE(CreateDirectoryPath(temp.SaveFolder() + L"plain/"));
    EXPECT_FALSE(CreateDirectoryPath(temp.SaveFolder() + L"plain/below/"));
    EXPECT_FALSE(fs::exists(temp.Path() / "plain" / "below"));
}

TEST(CreateDirectoryPath, APathWithoutSeparatorTouchesNothing)
{
    TempFolder temp;
    // A folder made by mistake for the relative name would land in temp, where Files() shows it.
    ScopedCurrentDirectory cwd(temp.Path());
    EXPECT_TRUE(CreateDirectoryPath(L"Setting"));
    EXPECT_TRUE(temp.Files().empty());
}

TEST(MakeSaveFolder, FollowsWhatTheLocalDataFolderQueryGave)
{
    TempFolder temp;
    ScopedCurrentDirectory cwd(temp.Path());

    EXPECT_EQ(MakeSaveFolder(std::nullopt), L"");

    EXPECT_EQ(MakeSaveFolder(std::wstring()), L"./Save/");
    EXPECT_TRUE(fs::is_directory(temp.Path() / "Save"));

    // Neither this folder nor the one below it exists yet, so both have to be created.
    const std::wstring data = temp.SaveFolder() + L"data";
    EXPECT_EQ(MakeSaveFolder(data), data + L"/Marrowdeep 3/");
    EXPECT_TRUE(fs::is_directory(temp.Path() / "data" / "Marrowdeep 3"));
}

TEST(MakeSaveFolder, APlainFileInPlaceOfTheFolderGivesTheCurrentDirectory)
{
    TempFolder temp;
    WriteBytes(temp.Path() / "Marrowdeep 3", { 1 });
    EXPECT_EQ(MakeSaveFolder(temp.Path().wstring()), L"");
}

TEST(QueryLocalDataFolder, UsesXdgDataHomeThenHome)
{
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<std::wstring> expected;
    };
    const Case cases[] = {
        { "/srv/data", "/home/p", L"/srv/data" }, { "/srv/data/", "/home/p", L"/srv/data" },
        { "relative/data", "/home/p", L"/home/p/.local/share" }, // a relative value is ignored
        { "", "/home/p", L"/home/p/.local/share" },
        { nullptr, "/home/p\xc3\xa9/", L"/home/p\u00e9/.local/share" },
        { nullptr, "", std::wstring() }, // reported, but empty: the "./Save/" case
        { nullptr, nullptr, std::nullopt }, // no answer at all
        { nullptr, "/home/\xff", std::nullopt }, // not UTF-8
    };
    for (const Case& c : cases) {
        // Both variables are restored at the end of each round, so no row sees the values of the
        // one before.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(QueryLocalDataFolder(), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
}

TEST(SaveFolderOfTheManager, IsMarrowdeep3InXdgDataHomeAndAppearsOnTheFirstSave)
{
    TempFolder temp;
    // The manager below gets no SetSaveFolder call, so this variable decides its folder and must
    // be set first.
    ScopedEnv xdg("XDG_DATA_HOME", temp.Path().c_str());
    GameDatabase database;
    ProfileCollection collection;
    CProfileManager manager(collection, database);

    const fs::path expected = temp.Path() / "Marrowdeep 3" / "Setting";
    EXPECT_EQ(fs::path(manager.GetSettingsPath()), expected);
    // With the folder gone, the save can succeed only by making it again.
    fs::remove_all(temp.Path() / "Marrowdeep 3");

    EXPECT_TRUE(manager.SaveSettings());
    EXPECT_TRUE(fs::is_regular_file(expected));
}
