#pragma once
// The desktop's folders and programs that the bonus section hands content to: the user's picture and
// music folders (the XDG user directories), the configuration folder, and the start of a desktop program
// from an argument list. No shell is ever involved: every argument reaches the program as it is.

#include <optional>
#include <string>
#include <vector>

namespace Desktop {

// The value of key (such as "XDG_PICTURES_DIR") in the text of a "user-dirs.dirs" file: a line
// KEY="$HOME/sub/folder" or KEY="/absolute/folder" ("\" takes the next character literally, "#" starts
// a comment line). A value that is neither under $HOME nor absolute is ignored, as the user-dirs rules
// ask. Nothing when the key is missing or unusable; home is the value of $HOME.
std::optional<std::string> ParseUserDir(
    const std::string& fileText, const std::string& key, const std::string& home);

// The user's picture / music folder without a trailing "/": the XDG_PICTURES_DIR / XDG_MUSIC_DIR of
// "$XDG_CONFIG_HOME/user-dirs.dirs" (or "~/.config/user-dirs.dirs"), else ~/Pictures / ~/Music. Nothing
// when $HOME is not set, empty or not UTF-8. The folder may not exist.
std::optional<std::wstring> QueryPicturesFolder();
std::optional<std::wstring> QueryMusicFolder();
// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config; nothing without a usable $HOME.
std::optional<std::wstring> QueryConfigFolder();
// $HOME when it is an absolute path, without a trailing "/".
std::optional<std::wstring> QueryHomeFolder();

// The folder of the running program, ending in "/"; empty when it cannot be told.
std::wstring RunningProgramFolder();

// True for a name that stays inside the folder it is appended to: not empty, not "." or "..", and
// without "/", "\" or a NUL character.
bool IsPlainFileName(const std::wstring& name);

// Copies source to destination through a temporary file beside the destination, renamed over it once
// the whole content is written; an existing destination is replaced. On failure nothing is left behind,
// an existing destination is untouched, and reason (when given) says what went wrong, for the log.
bool CopyFileReplacing(
    const std::wstring& source, const std::wstring& destination, std::string* reason = nullptr);

// The file that path names in the end, its symbolic links followed; nothing when there is none.
std::optional<std::string> FileBehind(const std::string& path);

// True when the file at path (a symbolic link followed) exists and is not to be written: its owner's
// write permission is off, or this process may not write it.
bool IsReadOnly(const std::string& path);

// Writes text over an existing file of the user's: a symbolic link is followed to the file it names (the
// link itself stays), and that file is replaced through a temporary file beside it and a rename, keeping
// its permissions (and its owner, where that can be set). On failure the file is as it was and reason
// (when given) says what went wrong, for the log.
bool RewriteFile(const std::wstring& path, const std::string& text, std::string* reason = nullptr);

// The full path of program: program itself when it holds a "/", else the first executable file of that
// name in the folders of $PATH. Nothing when there is none.
std::optional<std::string> FindProgram(const std::string& program);

// Starts program (looked up as FindProgram does) with the arguments, detached: the call returns as soon
// as the program runs, and no child process is left to reap. True when the program was started.
bool StartDetached(const std::string& program, const std::vector<std::string>& arguments);

// Runs program with the arguments and waits at most timeoutSeconds for its end; a program still running
// then is killed. True when it ended by itself with exit code 0.
bool RunAndWait(const std::string& program, const std::vector<std::string>& arguments, int timeoutSeconds);

// What an xscreensaver settings file (".xscreensaver") makes of a command for its "programs" list.
struct ScreensaverListing {
    enum class State {
        NoList, // the text holds no "programs" setting
        Listed, // an entry of the list runs the command already
        SwitchedOff, // the list runs it only in entries switched off ("-" in front)
        Added, // text is the settings with the command as the list's first entry
    };
    State state = State::NoList;
    std::string text; // the settings with the command listed (Listed, SwitchedOff: as they were)
};
ScreensaverListing AddToScreensaverPrograms(const std::string& settings, const std::string& command);

// A word for the shell that stands for text as it is: text itself when it holds only letters, digits and
// "/._+-", else text in single quotes.
std::string ShellWord(const std::string& text);

// A "file://" URI of an absolute UTF-8 path, every byte outside the unreserved characters and "/"
// percent-encoded.
std::string FileUri(const std::string& path);

} // namespace Desktop
