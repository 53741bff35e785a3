// The bonus section's desktop operations, with $HOME, the XDG folders and $PATH pointing into a
// temporary folder: copies into the picture and music folders, the screensaver registration, and the
// desktop programs started from argument lists (fake programs that record what they were given).

#include "app/Application.h"
#include "app/ApplicationParts.h"
#include "app/profiles/DesktopFolders.h"
#include "tests/app/profiles/ProfileTestSupport.h"
#include "tests/support/ScopedEnvironment.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace ProfileTest {
namespace {

    using testsupport::ScopedEnvironment;

    // Calls the profile manager's copy, screensaver, wallpaper and open-folder operations, and the
    // Desktop functions beneath them, and checks the files, log lines and processes that result.
    // The fixture enters its own game folder, so relative sources such as "Images/Wallpapers/" and
    // fallbacks such as "Wallpaper/" resolve there. Programs to be started are small shell scripts
    // that write their arguments to a record file, which the tests compare line by line. The probe
    // counts minimise requests and must be unregistered before it goes out of scope. Copy
    // operations return the path written, or an empty string when no place took the file.
    class MinimiseProbe : public IApplicationParts {
    public:
        void MinimiseWindow() override { ++minimised; }
        int minimised = 0;
    };

    std::string ReadText(const std::filesystem::path& path)
    {
        const Bytes bytes = ReadBytes(path);
        return std::string(bytes.begin(), bytes.end());
    }

    // Waits up to a minute for a file that a detached program writes: on a busy machine the program can
    // take seconds to start.
    bool WaitForFile(const std::filesystem::path& path)
    {
        // The steady clock does not jump when the system time is set, so the limit holds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Only the file's existence is tested, so a writer must make it appear complete;
        // FakeProgram does this with a rename.
        while (!std::filesystem::exists(path)) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // True when the process has no child left, running or unreaped.
    bool NoChildren()
    {
        int status = 0;
        // With WNOHANG, waitpid returns 0 while a child runs and the child's id when it collects a
        // finished one; both give false here. Only -1 with ECHILD means there is none. A call that
        // finds a finished child also collects it, so a second call could answer differently.
        return ::waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
    }

    // A home, a configuration folder, a folder of fake programs on $PATH and a game folder (the current
    // directory) holding one wallpaper and one soundtrack.
    class DesktopFixture : public ManagerFixture {
    protected:
        // folder belongs to the base class and so exists before these paths are built from it.
        DesktopFixture()
            : home(folder.Path() / "home")
            , config(folder.Path() / "config")
            , bin(folder.Path() / "bin")
            , game(folder.Path() / "game")
        {
            for (const auto& path :
                { home, config, bin, game / "Images" / "Wallpapers", game / "audio" / "soundtracks" })
                std::filesystem::create_directories(path);
            testsupport::PointDesktopAt(env, home, config, bin);
            WriteBytes(game / "Images" / "Wallpapers" / "Sky.jpg", wallpaper);
            WriteBytes(game / "audio" / "soundtracks" / "Theme.ogg", soundtrack);
            // The game folder has to exist before it can be entered, which is why cwd is an
            // optional filled here and not in the initialiser list.
            cwd.emplace(game);
        }

        // Opening the stream empties the file, so a second call replaces the earlier settings.
        void WriteUserDirs(const std::string& text) { std::ofstream(config / "user-dirs.dirs") << text; }

        // A program in bin that adds its argument count and arguments, one a line, to what record holds
        // (through a copy and a rename, so the file appears whole), then exits with exitCode.
        std::filesystem::path FakeProgram(const std::string& name, int exitCode = 0)
        {
            const std::filesystem::path record = folder.Path() / (name + ".args");
            const std::filesystem::path program = bin / name;
            // The path is put between single quotes in the script, so it must not contain one
            // itself.
            const std::string r = record.string();
            std::ofstream(program) << "#!/bin/sh\n"
                                   << "printf '%s\\n' \"$#\" \"$@\" >> '" << r << ".log'\n"
                                   << "/bin/cp '" << r << ".log' '" << r << ".part'\n"
                                   << "/bin/mv '" << r << ".part' '" << r << "'\n"
                                   << "exit " << exitCode << "\n";
            // Without the execute permission the script could not be started.
            std::filesystem::permissions(program, std::filesystem::perms::owner_all);
            // The caller gets the record's path, not the program's; the file does not exist until
            // the first run.
            return record;
        }

        static std::vector<std::string> Lines(const std::filesystem::path& path)
        {
            std::vector<std::string> lines;
            std::ifstream in(path);
            // An empty argument shows as an empty line and is kept. An argument with a line break
            // in it would come out as two lines.
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
            return lines;
        }

        // Both contents contain zero bytes, so a copy that treated them as C strings would come
        // out short.
        const Bytes wallpaper { 0xFF, 0xD8, 0xFF, 0x00, 0x01, 0x02 };
        const Bytes soundtrack { 'O', 'g', 'g', 'S', 0, 2, 0 };
        std::filesystem::path home, config, bin, game;
        ScopedEnvironment env;
        // Declared last and so destroyed first, before the environment and before the base class's
        // temporary folder.
        std::optional<ScopedCurrentDirectory> cwd;
    };

    // ---- The XDG user folders ----

    TEST(UserDirs, ValuesAreReadAsTheUserDirsRulesWriteThem)
    {
        struct Case {
            const char* text;
            std::optional<std::string> expected;
        };
        const std::string key = "XDG_MUSIC_DIR";
        // The leading $HOME becomes "/home/ann", a slash at the end is dropped, and a backslash
        // makes the next quote or backslash plain. The last valid line wins. A commented-out line
        // and the longer key XDG_MUSIC_DIRS must not be taken for the key.
        const Case cases[] = {
            { "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/home/ann/Music" },
            { "# comment\n  XDG_MUSIC_DIR=\"/srv/shared music/\"\n", "/srv/shared music" },
            { "XDG_MUSIC_DIR=\"$HOME\"\n", "/home/ann" },
            { "XDG_MUSIC_DIR=\"$HOME/A \\\"quoted\\\" \\\\ name\"\n", "/home/ann/A \"quoted\" \\ name" },
            { "XDG_MUSIC_DIR=\"$HOME/first\"\nXDG_MUSIC_DIR=\"$HOME/second\"\n", "/home/ann/second" },
            // A relative value is not valid and leaves the earlier one.
            { "XDG_MUSIC_DIR=\"$HOME/first\"\nXDG_MUSIC_DIR=\"relative/music\"\n", "/home/ann/first" },
            { "XDG_MUSIC_DIR=\"relative/music\"\n", std::nullopt },
            { "XDG_MUSIC_DIR=\"$HOME/unterminated\n", std::nullopt },
            { "#XDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_MUSIC_DIRS=\"$HOME/x\"\nXDG_PICTURES_DIR=\"$HOME/P\"\n",
                std::nullopt },
            { "", std::nullopt },
        };
        for (const Case& c : cases)
            EXPECT_EQ(Desktop::ParseUserDir(c.text, key, "/home/ann"), c.expected) << c.text;
    }

    TEST_F(DesktopFixture, UserFoldersComeFromUserDirsOrFallBackToTheHomeFolder)
    {
        // With no user-dirs file the names "Pictures" and "Music" below the home are used; the
        // folders need not exist for that.
        EXPECT_EQ(Desktop::QueryPicturesFolder(), (home / "Pictures").wstring());
        EXPECT_EQ(Desktop::QueryMusicFolder(), (home / "Music").wstring());
        // One value lies below the home and the other outside it; both are accepted because they
        // are absolute.
        WriteUserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_MUSIC_DIR=\"/media/Musik\"\n");
        EXPECT_EQ(Desktop::QueryPicturesFolder(), (home / "Bilder").wstring());
        EXPECT_EQ(Desktop::QueryMusicFolder(), std::wstring(L"/media/Musik"));

        // Without $XDG_CONFIG_HOME the file is looked for in ~/.config.
        env.Set("XDG_CONFIG_HOME", std::nullopt);
        std::filesystem::create_directories(home / ".config");
        std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_MUSIC_DIR=\"$HOME/Sounds\"\n";
        EXPECT_EQ(Desktop::QueryMusicFolder(), (home / "Sounds").wstring());
        EXPECT_EQ(Desktop::QueryConfigFolder(), (home / ".config").wstring());

        // A folder or a pipe in the file's place is not read (nor waited on): the home's own folders.
        const std::filesystem::path dirs = home / ".config" / "user-dirs.dirs";
        std::filesystem::remove(dirs);
        std::filesystem::create_directory(dirs);
        EXPECT_EQ(Desktop::QueryMusicFolder(), (home / "Music").wstring());
        std::filesystem::remove(dirs);
        // Opening a pipe to read normally blocks until something opens it for writing. Nothing
        // does here, so a plain open would hang the test.
        ASSERT_EQ(::mkfifo(dirs.c_str(), 0600), 0);
        EXPECT_EQ(Desktop::QueryPicturesFolder(), (home / "Pictures").wstring());

        // No usable home: no folder at all.
        env.Set("HOME", std::nullopt);
        EXPECT_EQ(Desktop::QueryMusicFolder(), std::nullopt);
        // A relative home would mean a different folder for each current directory, so it counts
        // as no home.
        env.Set("HOME", "relative/home");
        EXPECT_EQ(Desktop::QueryPicturesFolder(), std::nullopt);
    }

    // ---- Copies ----

    TEST_F(DesktopFixture, WallpaperLandsInThePictureFolderAndASecondCopyOverwritesIt)
    {
        WriteUserDirs("XDG_PICTURES_DIR=\"$HOME/My Pictures\"\n");
        std::filesystem::create_directories(home / "My Pictures");
        const std::filesystem::path expected = home / "My Pictures" / "Sky.jpg";

        EXPECT_EQ(manager.CopyWallpaperToPictures(L"Sky.jpg", L"Images/Wallpapers/"), expected.wstring());
        EXPECT_EQ(ReadBytes(expected), wallpaper);

        // Three bytes over six: if the old file were written into without being cut, the remaining
        // old bytes would show.
        const Bytes changed { 1, 2, 3 };
        WriteBytes(game / "Images" / "Wallpapers" / "Sky.jpg", changed);
        EXPECT_EQ(manager.CopyWallpaperToPictures(L"Sky.jpg", L"Images/Wallpapers/"), expected.wstring());
        EXPECT_EQ(ReadBytes(expected), changed);
        // The temporary files of the copies are gone.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home / "My Pictures"),
                      std::filesystem::directory_iterator()),
            1);
    }

    TEST_F(DesktopFixture, APictureFolderTheDesktopNamesIsMadeWhenMissing)
    {
        // A new home: no ~/Pictures yet.
        EXPECT_EQ(manager.CopyWallpaperToPictures(L"Sky.jpg", L"Images/Wallpapers/"),
            (home / "Pictures" / "Sky.jpg").wstring());
        EXPECT_EQ(ReadBytes(home / "Pictures" / "Sky.jpg"), wallpaper);

        // A folder named in user-dirs, with a missing folder above it.
        WriteUserDirs("XDG_PICTURES_DIR=\"$HOME/Media/Bilder\"\n");
        EXPECT_EQ(manager.CopyWallpaperToPictures(L"Sky.jpg", L"Images/Wallpapers/"),
            (home / "Media" / "Bilder" / "Sky.jpg").wstring());
        EXPECT_EQ(ReadBytes(home / "Media" / "Bilder" / "Sky.jpg"), wallpaper);
        // The fallback folder is not touched when the first place works, and making missing
        // folders is no reason for a log line.
        EXPECT_FALSE(std::filesystem::exists(game / "Wallpaper"));
        EXPECT_EQ(LogLinesWith("ProfileManager:"), 0);
    }

    TEST_F(DesktopFixture, WallpaperFallsBackToTheGamesWallpaperFolderThenFailsAndLogsWhy)
    {
        // A plain file where the picture folder should be: neither it nor "Wallpaper/" (never made) takes
        // the copy, and the log says why.
        WriteBytes(home / "Pictures", { 0 });
        EXPECT_EQ(manager.CopyWallpaperToPictures(L"Sky.jpg", L"Images/Wallpapers/"), std::wstring());
        EXPECT_FALSE(std::filesystem::exists(game / "Wallpaper"));
        const std::string pictures = (home / "Pictures").string();
        // Three lines are expected, in the order of the attempts: making the folder, copying into
        // it all the same, then copying to the fallback. A path that leads through a plain file
        // gives ENOTDIR, while the absent "Wallpaper" gives ENOENT.
        EXPECT_EQ(LogLinesWith("ProfileManager:\tcould not make the folder \"" + pictures
                      + "/\": " + std::strerror(ENOTDIR)),
            1)
            << log.str();
        EXPECT_EQ(LogLinesWith("ProfileManager:\tcould not copy \"Images/Wallpapers/Sky.jpg\" to \"" + pictures
                      + "/Sky.jpg\": cannot create a file in \"" + pictures + "\": " + std::strerror(ENOTDIR)),
            1)
            << log.str();
        EXPECT_EQ(LogLinesWith("ProfileManager:\tcould not copy \"Images/Wallpapers/Sky.jpg\" to "
                               "\"Wallpaper/Sky.jpg\": cannot create a file in \"Wallpaper\": "
                + std::string(std::strerror(ENOENT))),
            1)
            << log.str();

        std::filesystem::create_directories(game / "Wallpaper");
        // Once the fallback folder is there the same call succeeds, and the path returned is
        // relative to the current directory, not absolute.
        EXPECT_EQ(manager.CopyWallpaperToPictures(L"Sky.jpg", L"Images/Wallpapers/"), L"Wallpaper/Sky.jpg");
        EXPECT_EQ(ReadBytes(game / "Wallpaper" / "Sky.jpg"), wallpaper);
    }

    TEST_F(DesktopFixture, SoundtrackFolderIsCreatedUnderTheMusicFolderAndFilesAreOverwritten)
    {
        // Soundtracks go into a folder of their own below the music folder. Neither of the two
        // exists yet, so the call has to make both.
        const std::filesystem::path expected = home / "Music" / "Marrowdeep 3 OST" / "Theme.ogg";
        EXPECT_EQ(manager.CopySoundtrackToMusic(L"Theme.ogg", L"audio/soundtracks/"), expected.wstring());
        EXPECT_EQ(ReadBytes(expected), soundtrack);

        const Bytes changed { 9, 9 };
        WriteBytes(game / "audio" / "soundtracks" / "Theme.ogg", changed);
        EXPECT_EQ(manager.CopySoundtrackToMusic(L"Theme.ogg", L"audio/soundtracks/"), expected.wstring());
        EXPECT_EQ(ReadBytes(expected), changed);
    }

    TEST_F(DesktopFixture, SoundtrackFallsBackToTheGamesAudioFolder)
    {
        // A plain file where the music folder should be: the soundtrack folder cannot be made.
        WriteBytes(home / "Music", { 0 });
        // The fixture's "audio/soundtracks" means "audio" is already there, so this fallback needs
        // no preparation, unlike "Wallpaper" for the pictures.
        EXPECT_EQ(manager.CopySoundtrackToMusic(L"Theme.ogg", L"audio/soundtracks/"), L"audio/Theme.ogg");
        EXPECT_EQ(ReadBytes(game / "audio" / "Theme.ogg"), soundtrack);
        const std::string ost = (home / "Music" / "Marrowdeep 3 OST").string();
        EXPECT_EQ(LogLinesWith("ProfileManager:\tcould not make the folder \"" + ost + "/\": "
                      + std::strerror(ENOTDIR)),
            1)
            << log.str();
        // The reason after the colon is left open here; only the two paths are compared.
        EXPECT_EQ(LogLinesWith("ProfileManager:\tcould not copy \"audio/soundtracks/Theme.ogg\" to \"" + ost
                      + "/Theme.ogg\": "),
            1)
            << log.str();
    }

    TEST_F(DesktopFixture, AMissingSourceCopiesNothing)
    {
        // Both target folders are made beforehand, so that the missing source is the only thing
        // that can make the wallpaper copy fail.
        std::filesystem::create_directories(home / "Pictures");
        std::filesystem::create_directories(game / "Wallpaper");
        EXPECT_EQ(manager.CopyWallpaperToPictures(L"Missing.jpg", L"Images/Wallpapers/"), std::wstring());
        EXPECT_EQ(manager.CopySoundtrackToMusic(L"Missing.ogg", L"audio/soundtracks/"), std::wstring());
        // Each of the two places tried logs the missing source.
        EXPECT_EQ(LogLinesWith(": cannot open \"Images/Wallpapers/Missing.jpg\": " + std::string(std::strerror(ENOENT))),
            2)
            << log.str();
        EXPECT_TRUE(std::filesystem::is_empty(home / "Pictures"));
        EXPECT_TRUE(std::filesystem::is_empty(game / "Wallpaper"));
        // The soundtrack folder is made before the source is opened, so it stays behind, empty.
        EXPECT_TRUE(std::filesystem::is_empty(home / "Music" / "Marrowdeep 3 OST"));
        // A folder is no file to copy either, nor is a pipe (which is not waited on).
        std::filesystem::create_directories(game / "Images" / "Wallpapers" / "Folder.jpg");
        EXPECT_EQ(manager.CopyWallpaperToPictures(L"Folder.jpg", L"Images/Wallpapers/"), std::wstring());
        EXPECT_EQ(LogLinesWith(": \"Images/Wallpapers/Folder.jpg\" is not a file"), 2) << log.str();
        ASSERT_EQ(::mkfifo((game / "Images" / "Wallpapers" / "Pipe.jpg").c_str(), 0600), 0);
        EXPECT_EQ(manager.CopyWallpaperToPictures(L"Pipe.jpg", L"Images/Wallpapers/"), std::wstring());
        EXPECT_EQ(LogLinesWith(": \"Images/Wallpapers/Pipe.jpg\" is not a file"), 2) << log.str();
    }

    // A folder of the player's where the copy would go is left as it is: the copy goes to the game's own
    // folder instead, and when that cannot take it either, nothing is copied.
    TEST_F(DesktopFixture, AFolderInTheCopysPlaceIsLeftAndTheCopyFallsBack)
    {
        // The folder is not empty, so it can be seen afterwards that neither it nor what it holds
        // was removed to make room. "Wallpaper" does not exist yet, hence the empty result of the
        // first call.
        std::filesystem::create_directories(home / "Pictures" / "Sky.jpg" / "mine");
        EXPECT_EQ(manager.CopyWallpaperToPictures(L"Sky.jpg", L"Images/Wallpapers/"), std::wstring());
        std::filesystem::create_directories(game / "Wallpaper");
        EXPECT_EQ(manager.CopyWallpaperToPictures(L"Sky.jpg", L"Images/Wallpapers/"), L"Wallpaper/Sky.jpg");
        EXPECT_EQ(ReadBytes(game / "Wallpaper" / "Sky.jpg"), wallpaper);
        EXPECT_TRUE(std::filesystem::is_directory(home / "Pictures" / "Sky.jpg" / "mine"));
        // The one entry is the player's folder: the failed attempts must clear away their
        // temporary files.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home / "Pictures"),
                      std::filesystem::directory_iterator()),
            1)
            << "no temporary file is left";

        std::filesystem::create_directories(home / "Music" / "Marrowdeep 3 OST" / "Theme.ogg");
        EXPECT_EQ(manager.CopySoundtrackToMusic(L"Theme.ogg", L"audio/soundtracks/"), L"audio/Theme.ogg");
        EXPECT_TRUE(std::filesystem::is_directory(home / "Music" / "Marrowdeep 3 OST" / "Theme.ogg"));
    }

    TEST_F(DesktopFixture, NamesThatWouldLeaveTheirFolderAreRefused)
    {
        std::filesystem::create_directories(home / "Pictures");
        std::filesystem::create_directories(game / "Wallpaper");
        // Targets a name with a separator could reach.
        WriteBytes(game / "Images" / "Sky.jpg", wallpaper);
        // A file lies at "Images/Sky.jpg", where "../Sky.jpg" leads from the wallpaper folder, so
        // a missing source can't be the reason for the failure. The last name is ten characters
        // long with a zero after "Sky.jpg"; a C-string function would see a plain valid name.
        const std::wstring names[] = { L"../Sky.jpg", L"..", L".", L"sub/Sky.jpg", L"..\\Sky.jpg",
            L"/tmp/Sky.jpg", L"", std::wstring(L"Sky.jpg\0.x", 10) };
        for (const std::wstring& name : names) {
            EXPECT_EQ(manager.CopyWallpaperToPictures(name, L"Images/Wallpapers/"), std::wstring());
            EXPECT_EQ(manager.CopySoundtrackToMusic(name, L"audio/soundtracks/"), std::wstring());
        }
        // Eight names in two calls give 16 lines. Each call logs one refusal, not one for each of
        // the two places, so the name is turned down before any place is tried.
        EXPECT_EQ(LogLinesWith("refused the file name"), 2 * int(std::size(names)));
        EXPECT_TRUE(std::filesystem::is_empty(home / "Pictures"));
        EXPECT_TRUE(std::filesystem::is_empty(game / "Wallpaper"));
        // "../Sky.jpg" would land here from the picture folder, and in the game folder from
        // "Wallpaper".
        EXPECT_FALSE(std::filesystem::exists(home / "Sky.jpg"));
        EXPECT_FALSE(std::filesystem::exists(game / "Sky.jpg"));
        // Names with dots inside are plain names.
        WriteBytes(game / "Images" / "Wallpapers" / "a..b.jpg", wallpaper);
        EXPECT_EQ(manager.CopyWallpaperToPictures(L"a..b.jpg", L"Images/Wallpapers/"),
            (home / "Pictures" / "a..b.jpg").wstring());
    }

    // ---- Screensaver registration ----

    // xscreensaver's programs list, before and after the screensaver is added (the command "/g/ss").
    TEST(ScreensaverPrograms, TheProgramBecomesTheListsFirstEntryOnce)
    {
        using State = Desktop::ScreensaverListing::State;
        // Four tabs, the quoted title, two spaces and the command. The end is a backslash and the
        // letter n as two characters, the mark that closes an entry in the programs list; a
        // further backslash at the end of a line continues the list on the next one.
        const std::string entry = "\t\t\t\t\"Marrowdeep 3\"  /g/ss \\n";
        struct Case {
            const char* what;
            std::string before;
            State state;
            std::string after; // the settings as they are to be written; empty: as they were
        };
        // A new entry goes in front of the others, and a list written on one line is moved to
        // lines of its own. A dash in front of an entry means the user switched it off, which is
        // respected unless the same command is also listed without one. The command is matched as
        // a whole word, so "/g/ss2" is another program, while options after it and a visual such
        // as "GL:" before it do not matter.
        const Case cases[] = {
            { "a list over several lines",
                "mode: random\nprograms:\t\\\n  maze -root \\n\\\n  GL: gears -root \\n\\\n\nlock: False\n",
                State::Added,
                "mode: random\nprograms:\t\\\n" + entry
                    + "\\\n  maze -root \\n\\\n  GL: gears -root \\n\\\n\nlock: False\n" },
            { "a list on one line", "programs: maze -root\nlock: False\n", State::Added,
                "programs:\t\\\n" + entry + "\\\n\t\t\t\tmaze -root\nlock: False\n" },
            { "an empty list", "programs:\n", State::Added, "programs:\t\\\n" + entry + "\n" },
            { "listed already", "programs:\t\\\n  \"Ours\" /g/ss -root \\n\\\n  maze \\n\n", State::Listed, "" },
            { "listed on the first line", "programs: /g/ss\n", State::Listed, "" },
            { "a longer command is another one", "programs: /g/ss2\n", State::Added,
                "programs:\t\\\n" + entry + "\\\n\t\t\t\t/g/ss2\n" },
            { "switched off", "programs:\t\\\n  maze \\n\\\n-\t\t\"Marrowdeep 3\"  /g/ss \\n\\\n\n",
                State::SwitchedOff, "" },
            { "switched off on the first line", "programs: - /g/ss \\n\\\n  maze \\n\n", State::SwitchedOff, "" },
            { "switched off, with a visual", "programs:\t\\\n  -GL: \t/g/ss -root \\n\\\n\n", State::SwitchedOff,
                "" },
            { "off once and on once", "programs:\t\\\n- /g/ss \\n\\\n  GL: /g/ss \\n\\\n\n", State::Listed, "" },
            { "another entry switched off", "programs:\t\\\n-  maze \\n\\\n  /g/ss \\n\n", State::Listed, "" },
            { "a dash inside the entry", "programs:\t\\\n  /g/ss -root \\n\n", State::Listed, "" },
            { "no list at all", "mode: off\n# programs: maze\n", State::NoList, "" },
        };
        for (const Case& c : cases) {
            const Desktop::ScreensaverListing listing = Desktop::AddToScreensaverPrograms(c.before, "/g/ss");
            EXPECT_EQ(listing.state, c.state) << c.what;
            // For the states other than Added the text must come back exactly as it was.
            EXPECT_EQ(listing.text, c.after.empty() ? c.before : c.after) << c.what;
        }
        EXPECT_EQ(Desktop::ShellWord("/opt/md3/marrowdeep3-screensaver"), "/opt/md3/marrowdeep3-screensaver");
        // Text with characters special to the shell is put in single quotes. A quote inside closes
        // them, adds an escaped quote and opens them again, so "it's" becomes it'\''s.
        EXPECT_EQ(Desktop::ShellWord("/a b/it's $(x)"), "'/a b/it'\\''s $(x)'");
    }

    TEST_F(DesktopFixture, TheScreensaverIsAddedToTheXScreensaverSettingsOfTheHome)
    {
        using Install = CProfileManager::ScreensaverInstall;
        const std::filesystem::path settings = home / ".xscreensaver";
        // No settings: nothing is written, the player is to add it by hand.
        EXPECT_EQ(manager.RegisterScreensaver(), Install::NoHost);
        // Neither the settings file nor a configuration folder may appear when there is nothing to
        // register with.
        EXPECT_FALSE(std::filesystem::exists(settings));
        EXPECT_FALSE(std::filesystem::exists(config / "marrowdeep3"));

        std::ofstream(settings) << "programs:\t\\\n  maze -root \\n\\\n\n";
        EXPECT_EQ(manager.RegisterScreensaver(), Install::Added);
        // The screensaver program is expected in the same folder as the running executable, which
        // /proc/self/exe links to. In the test that is the folder of the test program.
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path().string()
            + "/marrowdeep3-screensaver";
        const std::string added = ReadText(settings);
        EXPECT_NE(added.find("\"Marrowdeep 3\"  " + Desktop::ShellWord(program) + " \\n\\\n  maze"),
            std::string::npos)
            << added;
        // Once only, and the file replaced whole.
        EXPECT_EQ(manager.RegisterScreensaver(), Install::Added);
        EXPECT_EQ(ReadText(settings), added);
        // Only the settings file is in the home, so no temporary file was left behind.
        EXPECT_EQ(
            std::distance(std::filesystem::directory_iterator(home), std::filesystem::directory_iterator()),
            1);
    }

    // The user's own settings file: its permissions and its place stay its own, and a file that is not to
    // be changed is not changed; what is no file to read (a folder, a pipe, a link to itself) is told of
    // and left as it stands, never waited on. Each case in a home of its own.
    TEST_F(DesktopFixture, TheUsersScreensaverSettingsKeepTheirModeTheirLinkAndTheirChoices)
    {
        namespace fs = std::filesystem;
        using Install = CProfileManager::ScreensaverInstall;
        const std::string program = fs::read_symlink("/proc/self/exe").parent_path().string()
            + "/marrowdeep3-screensaver";
        const std::string list = "programs:\t\\\n  maze -root \\n\\\n\n";
        // The program's own entry with a dash in front: the user's choice, which registering again
        // must not undo.
        const std::string switchedOff
            = "programs:\t\\\n-\t\"Marrowdeep 3\"  " + Desktop::ShellWord(program) + " \\n\\\n  maze \\n\\\n\n";
        // What is found in the place of the settings file. File is the default, so only the odd
        // cases at the end of the table name it.
        enum class Stands { File, Folder, Pipe, LinkToItself };
        struct Case {
            const char* what;
            std::string text;
            fs::perms mode;
            bool linked; // ~/.xscreensaver a link to dotfiles/xscreensaver
            Install result;
            // True when the entry must have been added; otherwise the text and the file itself
            // must be the same as before.
            bool changed;
            Stands stands = Stands::File;
            const char* logged = nullptr; // the reason the log gives
        };
        const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
        const fs::perms r = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
        // The message is kept in a string of its own because the table holds only a pointer to its
        // characters, and a later strerror call may overwrite the library's buffer.
        const std::string loop = std::strerror(ELOOP);
        // Adding has to work through a link and keep group permissions. A read-only file, an entry
        // switched off and a missing list each have a result of their own, and the last four
        // cases, where there is no file to read, share Failed with the reason in the log.
        const Case cases[] = {
            { "a private file", list, rw, false, Install::Added, true },
            { "a shared file", list, rw | fs::perms::group_read | fs::perms::group_write, false, Install::Added,
                true },
            { "a linked file", list, rw, true, Install::Added, true },
            { "a read-only file", list, r, false, Install::ReadOnly, false },
            { "a read-only linked file", list, r, true, Install::ReadOnly, false },
            { "switched off", switchedOff, rw, false, Install::SwitchedOff, false },
            { "no programs list", "mode: off\nlock: False\n", rw, false, Install::NoList, false },
            { "a folder", "", fs::perms::owner_all, false, Install::Failed, false, Stands::Folder,
                "the file is a folder" },
            { "a linked folder", "", fs::perms::owner_all, true, Install::Failed, false, Stands::Folder,
                "the file is a folder" },
            { "a pipe", "", rw, false, Install::Failed, false, Stands::Pipe, "the file is a pipe" },
            { "a link to itself", "", rw, false, Install::Failed, false, Stands::LinkToItself, loop.c_str() },
        };
        int number = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const fs::path ownHome = folder.Path() / ("home" + std::to_string(++number));
            // Made for each case, linked or not, so that the home holds exactly two entries at the
            // end whatever the case.
            fs::create_directories(ownHome / "dotfiles");
            env.Set("HOME", ownHome.string());
            const fs::path settings = ownHome / ".xscreensaver";
            // The place where the content really is. The manager goes by settings, which for a
            // linked case is only the link.
            const fs::path file = c.linked ? ownHome / "dotfiles" / "xscreensaver" : settings;
            switch (c.stands) {
            case Stands::File:
                std::ofstream(file) << c.text;
                break;
            case Stands::Folder:
                fs::create_directory(file);
                break;
            case Stands::Pipe:
                ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
                break;
            case Stands::LinkToItself:
                // The link names itself, so following it never arrives and fails with ELOOP.
                fs::create_symlink(".xscreensaver", settings);
                break;
            }
            if (c.linked)
                fs::create_symlink("dotfiles/xscreensaver", settings);
            // lstat does not follow a link, so for a link this gives the link's own number. A file
            // renamed over the old one brings a new number, which shows a replacement even if the
            // text is equal. 0 means nothing is there.
            const auto inode = [](const fs::path& path) {
                struct stat info { };
                return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : ino_t(0);
            };
            const ino_t before = inode(file);
            // permissions and status follow links and would throw on this one, so the case has
            // checks of its own.
            if (c.stands == Stands::LinkToItself) {
                EXPECT_EQ(manager.RegisterScreensaver(), c.result);
                EXPECT_TRUE(fs::is_symlink(settings));
                EXPECT_EQ(inode(settings), before) << "the link was replaced";
            } else {
                // Set after the content is written, since a read-only file could not be filled;
                // the umask would also have changed a mode given at creation.
                fs::permissions(file, c.mode);
                EXPECT_EQ(manager.RegisterScreensaver(), c.result);
                // A file that is rewritten by replacement gets a new mode, so the old one, such as
                // the group's write permission, has to be carried over.
                EXPECT_EQ(fs::status(file).permissions(), c.mode);
                // In a linked case the target must be rewritten and the link kept.
                EXPECT_EQ(fs::is_symlink(settings), c.linked);
            }
            if (c.stands != Stands::File) {
                EXPECT_EQ(inode(file), before) << "what stood there was replaced";
                EXPECT_EQ(LogLinesWith("cannot read the screensaver settings " + settings.string() + ": "
                              + c.logged + "; it is left as it is"),
                    1)
                    << log.str();
            } else if (c.changed) {
                const std::string now = ReadText(file);
                EXPECT_NE(now.find("\"Marrowdeep 3\"  " + Desktop::ShellWord(program) + " \\n\\\n  maze"),
                    std::string::npos)
                    << now;
            } else {
                EXPECT_EQ(ReadText(file), c.text);
                EXPECT_EQ(inode(file), before) << "the file was replaced";
            }
            // Nothing is left beside the file.
            EXPECT_EQ(std::distance(fs::directory_iterator(ownHome / "dotfiles"), fs::directory_iterator()),
                c.linked ? 1 : 0);
            // The dotfiles folder and .xscreensaver itself.
            EXPECT_EQ(std::distance(fs::directory_iterator(ownHome), fs::directory_iterator()), 2);
        }
        // The read-only file's log names the line to add by hand.
        EXPECT_EQ(LogLinesWith("is read-only and is left as it is; the line to add to its programs list: "
                      "\"Marrowdeep 3\"  "
                      + Desktop::ShellWord(program) + " \\n"),
            2)
            << log.str();
    }

    // ---- Desktop programs ----

    TEST_F(DesktopFixture, TheSoundtrackFolderIsHandedToXdgOpenAsOneArgumentAndTheWindowMinimised)
    {
        // The name is full of shell syntax. If it went through a shell, the touch commands would
        // create "pwned" files in the current directory, which is the game folder.
        const std::string music = (home / "My Music $(touch pwned); `touch pwned2` & 'q' \"d\" *").string();
        std::string quoted;
        // The user-dirs format needs a backslash before a quote or a backslash. The "$(" is left
        // as it is, since only a leading $HOME is expanded in a value.
        for (const char c : music)
            quoted += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
        WriteUserDirs("XDG_MUSIC_DIR=\"" + quoted + "\"\n");
        const std::filesystem::path record = FakeProgram("xdg-open");
        MinimiseProbe parts;
        Application::Instance().SetParts(&parts);

        manager.OpenSoundtrackFolder();
        // The probe is a local variable, so the application must let go of it before the test
        // ends, and this is done before the first check that could leave the function.
        Application::Instance().SetParts(nullptr);

        EXPECT_EQ(parts.minimised, 1);
        // xdg-open is started without being waited for, so its record may appear well after the
        // call returns.
        ASSERT_TRUE(WaitForFile(record));
        // The 1 is the argument count: blanks, quotes and the semicolon did not split the path.
        EXPECT_EQ(Lines(record), (std::vector<std::string> { "1", music + "/Marrowdeep 3 OST/" }));
        EXPECT_FALSE(std::filesystem::exists(game / "pwned"));
        EXPECT_FALSE(std::filesystem::exists(game / "pwned2"));
        // The folder is not created by opening it, and no child process is left behind.
        EXPECT_FALSE(std::filesystem::exists(music));
        EXPECT_TRUE(NoChildren());
    }

    TEST_F(DesktopFixture, WithoutXdgOpenTheWindowIsMinimisedAnyway)
    {
        // Only the still empty bin folder is searched, so an xdg-open installed on the machine
        // cannot be found.
        env.Set("PATH", bin.string());
        MinimiseProbe parts;
        Application::Instance().SetParts(&parts);
        manager.OpenSoundtrackFolder();
        Application::Instance().SetParts(nullptr);
        EXPECT_EQ(parts.minimised, 1);
        EXPECT_EQ(LogLinesWith("could not start xdg-open"), 1);
    }

    TEST_F(DesktopFixture, ProgramsAreFoundOnPathOnlyAndStartedWithoutAShell)
    {
        EXPECT_FALSE(Desktop::StartDetached("no-such-program", {}));
        EXPECT_FALSE(Desktop::RunAndWait("no-such-program", {}, 1));
        // An empty $PATH entry would mean the current directory: a program there is not found.
        std::ofstream(game / "local-tool") << "#!/bin/sh\nexit 0\n";
        std::filesystem::permissions(game / "local-tool", std::filesystem::perms::owner_all);
        env.Set("PATH", ":" + bin.string());
        EXPECT_EQ(Desktop::FindProgram("local-tool"), std::nullopt);

        const std::filesystem::path record = FakeProgram("tool", 3);
        // The program runs, as the record shows, but its exit code 3 makes the result false.
        // "$HOME" and ";" arrive as written and the empty argument is counted. The call waits for
        // the program, so the record can be read at once.
        EXPECT_FALSE(Desktop::RunAndWait("tool", { "a b", "$HOME", ";", "" }, 5));
        EXPECT_EQ(Lines(record), (std::vector<std::string> { "4", "a b", "$HOME", ";", "" }));
        EXPECT_TRUE(NoChildren());
    }

    TEST_F(DesktopFixture, ASettingsToolThatHangsIsStopped)
    {
        // With exec the sleep takes the shell's place, so stopping the started process stops the
        // sleep too and leaves no second process running.
        std::ofstream(bin / "slow") << "#!/bin/sh\nexec sleep 30\n";
        std::filesystem::permissions(bin / "slow", std::filesystem::perms::owner_all);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Desktop::RunAndWait("slow", {}, 1));
        // Well above the limit of one second, for a busy machine, but far below the 30 seconds of
        // the sleep.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_TRUE(NoChildren());
    }

    TEST_F(DesktopFixture, WallpaperIsSetThroughTheGnomeSettingsTool)
    {
        const std::filesystem::path record = FakeProgram("gsettings");
        std::filesystem::create_directories(game / "Wallpaper");
        WriteBytes(game / "Wallpaper" / "It's 100%.jpg", wallpaper);

        // No known desktop: nothing is run and the answer is false.
        EXPECT_FALSE(manager.SetDesktopWallpaper(L"Wallpaper/It's 100%.jpg"));
        EXPECT_FALSE(std::filesystem::exists(record));

        // The variable holds a list separated by colons, and GNOME has to be found as its second
        // item.
        env.Set("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
        EXPECT_TRUE(manager.SetDesktopWallpaper(L"Wallpaper/It's 100%.jpg"));
        // gsettings takes text values in single quotes. FileUri writes the apostrophe in the name
        // as %27, so the value can't end early; the next check confirms that the only other quote
        // is the last character. The relative path is made absolute first.
        const std::string uri = "'" + Desktop::FileUri((game / "Wallpaper" / "It's 100%.jpg").string()) + "'";
        EXPECT_EQ(uri.find('\'', 1), uri.size() - 1);
        // Three runs in one record, each with the count 4 and then its four arguments, 15 lines in
        // all: the picture for the light style, the same for the dark one, and how it fills the
        // screen.
        EXPECT_EQ(Lines(record),
            (std::vector<std::string> { "4", "set", "org.gnome.desktop.background", "picture-uri", uri, "4",
                "set", "org.gnome.desktop.background", "picture-uri-dark", uri, "4", "set",
                "org.gnome.desktop.background", "picture-options", "'stretched'" }));
    }

    TEST_F(DesktopFixture, AWallpaperToolThatFailsOrIsMissingReportsFailure)
    {
        env.Set("XDG_CURRENT_DESKTOP", "GNOME");
        FakeProgram("gsettings", 1);
        EXPECT_FALSE(manager.SetDesktopWallpaper(L"/tmp/x.jpg"));
        env.Set("XDG_CURRENT_DESKTOP", "KDE");
        // Keeps a plasma-apply-wallpaperimage that may be installed on the machine from being run.
        // The same call succeeds once the fake program is in bin.
        env.Set("PATH", bin.string());
        EXPECT_FALSE(manager.SetDesktopWallpaper(L"/tmp/x.jpg"));
        const std::filesystem::path record = FakeProgram("plasma-apply-wallpaperimage");
        EXPECT_TRUE(manager.SetDesktopWallpaper(L"/tmp/x.jpg"));
        // This tool gets the plain path, with neither the file URI nor the quotes that gsettings
        // needs.
        EXPECT_EQ(Lines(record), (std::vector<std::string> { "1", "/tmp/x.jpg" }));
    }

    TEST(FileUri, EncodesEverythingButUnreservedCharactersAndSlashes)
    {
        // A blank becomes %20, the apostrophe %27 and the percent sign itself %25. In the second
        // case each of the two UTF-8 bytes of the letter is encoded by itself, while "-_.~" stay
        // as they are.
        EXPECT_EQ(Desktop::FileUri("/home/ann/My Pictures/It's 100%.jpg"),
            "file:///home/ann/My%20Pictures/It%27s%20100%25.jpg");
        EXPECT_EQ(Desktop::FileUri("/a/\xC3\xA9-_.~"), "file:///a/%C3%A9-_.~");
    }

} // namespace
} // namespace ProfileTest
