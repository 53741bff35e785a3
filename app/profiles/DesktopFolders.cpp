/*
 * Wraps the system calls behind the desktop features: finding the user's and the program's
 * folders, copying and rewriting files, and starting other programs. Folder queries build on Home
 * and ConfigFolder and widen the path last. CopyFileReplacing and RewriteFile share
 * ReplaceThroughTemporary, which puts finished content in place with one rename. StartDetached and
 * RunAndWait resolve the program and build its arguments before forking, so that the child has
 * little left to do but exec.
 */
#include "app/profiles/DesktopFolders.h"

#include "app/profiles/SaveFolder.h"
#include "app/profiles/UserFile.h"
#include "core3/StringUtils.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Desktop {

namespace {

    // An unset variable gives nullopt and a set but empty one gives an empty string; callers that
    // need a path test for both.
    std::optional<std::string> Environment(const char* name)
    {
        const char* value = std::getenv(name);
        if (!value)
            return std::nullopt;
        return std::string(value);
    }

    // Bytes that do not decode make the folder count as unavailable instead of letting an
    // exception out of the queries.
    std::optional<std::wstring> Widen(const std::string& text)
    {
        try {
            return Utf8ToWString(text);
        } catch (...) {
            return std::nullopt;
        }
    }

    // "/home/user//" becomes "/home/user"; the size test keeps the root "/" from becoming empty.
    std::string WithoutTrailingSlashes(std::string path)
    {
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        return path;
    }

    std::optional<std::string> Home()
    {
        // A relative $HOME gives no usable folder: every path below must be absolute.
        const std::optional<std::string> home = Environment("HOME");
        if (!home || home->empty() || home->front() != '/')
            return std::nullopt;
        return WithoutTrailingSlashes(*home);
    }

    // A relative or empty XDG_CONFIG_HOME is treated as unset, and the folder then falls back to
    // .config in the home.
    std::optional<std::string> ConfigFolder()
    {
        if (const std::optional<std::string> xdg = Environment("XDG_CONFIG_HOME");
            xdg && !xdg->empty() && xdg->front() == '/')
            return WithoutTrailingSlashes(*xdg);
        const std::optional<std::string> home = Home();
        if (!home)
            return std::nullopt;
        return *home + "/.config";
    }

    std::optional<std::wstring> UserFolder(const char* key, const char* fallbackName)
    {
        // The home comes first because both the "$HOME" entries and the fallback name build on it.
        // Without a usable home the result is empty, even if the file held an absolute entry.
        const std::optional<std::string> home = Home();
        if (!home)
            return std::nullopt;
        std::optional<std::string> folder;
        if (const std::optional<std::string> config = ConfigFolder()) {
            // Only a plain file is read: a folder or a pipe in its place leaves the folders of the home.
            std::string text;
            if (ReadUserFile(*config + "/user-dirs.dirs", text).state == UserFileState::File)
                folder = ParseUserDir(text, key, *home);
        }
        if (!folder)
            folder = *home + "/" + fallbackName;
        return Widen(*folder);
    }

    // The argument vector of execv: program name first, a null pointer last. The strings stay owned by
    // the caller's vector.
    std::vector<char*> ArgumentVector(const std::string& program, std::vector<std::string>& arguments)
    {
        std::vector<char*> argv;
        // The cast is there for execv's parameter type; exec does not modify the strings. The
        // pointers lead into program and arguments, so both must stay alive and unchanged until
        // the exec.
        argv.push_back(const_cast<char*>(program.c_str()));
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        return argv;
    }

    // In a forked child: standard input and output from and to /dev/null, standard error kept.
    void QuietStandardStreams(int devNull)
    {
        // If /dev/null could not be opened, the child simply keeps the streams it inherited.
        if (devNull >= 0) {
            ::dup2(devNull, STDIN_FILENO);
            ::dup2(devNull, STDOUT_FILENO);
        }
    }

    // Repeats a wait that a signal interrupted. With WNOHANG a result of 0 means the child is
    // still running.
    pid_t WaitFor(pid_t pid, int* status, int options)
    {
        pid_t result;
        do
            result = ::waitpid(pid, status, options);
        while (result < 0 && errno == EINTR);
        return result;
    }

    bool WriteAll(int fd, const char* data, std::size_t size)
    {
        // A single write may take fewer bytes than offered: of 100 bytes with 60 written, the next
        // round offers the remaining 40.
        while (size > 0) {
            const ssize_t written = ::write(fd, data, size);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            data += written;
            size -= std::size_t(written);
        }
        return true;
    }

    // What failed and errno's text: "cannot open \"Sky.jpg\": No such file or directory".
    void NoteFailure(std::string* reason, const std::string& what)
    {
        // Uses errno as it stands, so this has to run before another call can change it.
        if (reason)
            *reason = what + ": " + std::strerror(errno);
    }

    // Creates a temporary file beside path with the permissions mode, lets fill write its content, and
    // renames it over path.
    template <class Fill>
    bool ReplaceThroughTemporary(const std::string& path, mode_t mode, Fill fill, std::string* reason = nullptr)
    {
        const std::filesystem::path target(path);
        const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
        // For "/a/b.txt" the pattern is "/a/.b.txt.XXXXXX". Staying in the target's folder keeps
        // both names on one file system, which rename needs. mkostemp writes the real name into
        // the pattern, and the later steps use it from there.
        std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) {
            NoteFailure(reason, "cannot create a file in \"" + folder.string() + "\"");
            return false;
        }
        // fill names a failure of its own side itself.
        bool ok = fill(fd);
        if (!ok && reason && reason->empty())
            NoteFailure(reason, "cannot write \"" + pattern + "\"");
        // mkostemp creates the file readable and writable for its owner alone, so the wanted mode
        // has to be set explicitly. It comes after fill because a change of owner made there can
        // clear the set-id bits.
        if (ok && ::fchmod(fd, mode) != 0) {
            NoteFailure(reason, "cannot set the permissions of \"" + pattern + "\"");
            ok = false;
        }
        // Some file systems report a failed write only on close, so its result counts too. The
        // test of ok keeps an earlier reason from being overwritten.
        if (::close(fd) != 0 && ok) {
            NoteFailure(reason, "cannot write \"" + pattern + "\"");
            ok = false;
        }
        // The rename swaps the file in one step: whoever opens the path gets either the whole old
        // content or the whole new one.
        if (ok && ::rename(pattern.c_str(), path.c_str()) == 0)
            return true;
        if (ok)
            NoteFailure(reason, "cannot rename \"" + pattern + "\" to \"" + path + "\"");
        ::unlink(pattern.c_str());
        return false;
    }

} // namespace

std::optional<std::string> ParseUserDir(
    const std::string& fileText, const std::string& key, const std::string& home)
{
    // A later valid entry of the key replaces an earlier one, since the loop runs on to the last
    // line.
    std::optional<std::string> found;
    std::istringstream lines(fileText);
    for (std::string line; std::getline(lines, line);) {
        std::size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line[at] == '#')
            continue;
        // The "=" must follow the key directly, so a longer name that merely begins with the key
        // does not match.
        if (line.compare(at, key.size(), key) != 0 || line.size() <= at + key.size()
            || line[at + key.size()] != '=')
            continue;
        at += key.size() + 1;
        std::string value;
        if (at < line.size() && line[at] == '"') {
            bool closed = false;
            for (++at; at < line.size(); ++at) {
                // A backslash inside quotes takes the next character literally, so an escaped
                // quote becomes part of the value instead of ending it.
                if (line[at] == '\\' && at + 1 < line.size())
                    value += line[++at];
                else if (line[at] == '"') {
                    closed = true;
                    break;
                } else
                    value += line[at];
            }
            // A value whose closing quote is absent is dropped, and an entry found earlier stays
            // in force.
            if (!closed)
                continue;
        } else {
            value = line.substr(at);
            while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
                value.pop_back();
        }
        // With home "/home/user", "$HOME/Music" loses its first five characters and becomes
        // "/home/user/Music". "$HOMEX/Music" matches none of the branches and is ignored.
        if (value == "$HOME")
            found = home;
        else if (value.rfind("$HOME/", 0) == 0)
            found = WithoutTrailingSlashes(home + value.substr(5));
        else if (!value.empty() && value.front() == '/')
            found = WithoutTrailingSlashes(value);
        // Anything else (a relative path) is not a valid entry and leaves the earlier one.
    }
    return found;
}

std::optional<std::wstring> QueryPicturesFolder() { return UserFolder("XDG_PICTURES_DIR", "Pictures"); }

std::optional<std::wstring> QueryMusicFolder() { return UserFolder("XDG_MUSIC_DIR", "Music"); }

std::optional<std::wstring> QueryConfigFolder()
{
    const std::optional<std::string> folder = ConfigFolder();
    return folder ? Widen(*folder) : std::nullopt;
}

std::optional<std::wstring> QueryHomeFolder()
{
    const std::optional<std::string> folder = Home();
    return folder ? Widen(*folder) : std::nullopt;
}

std::wstring RunningProgramFolder()
{
    std::error_code error;
    // On Linux this link leads to the running executable, whatever the current directory is or
    // however the program was started.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error)
        return std::wstring();
    const std::size_t slash = self.rfind('/');
    if (slash == std::string::npos)
        return std::wstring();
    // The slash is kept: "/opt/game/play" gives "/opt/game/", so a file name can be appended
    // directly.
    return Widen(self.substr(0, slash + 1)).value_or(std::wstring());
}

bool IsPlainFileName(const std::wstring& name)
{
    if (name.empty() || name == L"." || name == L"..")
        return false;
    // The length 3 is needed because the set contains a null character, at which a plain literal
    // would end after two.
    return name.find_first_of(std::wstring(L"/\\\0", 3)) == std::wstring::npos;
}

bool CopyFileReplacing(const std::wstring& source, const std::wstring& destination, std::string* reason)
{
    if (reason)
        reason->clear();
    const std::optional<std::string> from = ToNativePath(source);
    const std::optional<std::string> to = ToNativePath(destination);
    if (!from || !to) {
        if (reason)
            *reason = "the path is no valid file name";
        return false;
    }
    // Not blocking: a pipe in the source's place is refused below rather than waited on.
    const int in = ::open(from->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        NoteFailure(reason, "cannot open \"" + *from + "\"");
        return false;
    }
    struct stat info { };
    // Asking the open descriptor rather than the path makes sure the file examined is the very one
    // read below.
    bool ok = ::fstat(in, &info) == 0;
    if (!ok)
        NoteFailure(reason, "cannot read \"" + *from + "\"");
    else if (!S_ISREG(info.st_mode)) {
        ok = false;
        if (reason)
            *reason = "\"" + *from + "\" is not a file";
    }
    if (ok) {
        // The copy gets mode 0644 whatever the source's permissions are. A read error records its
        // own reason here; a write error leaves the reason empty for ReplaceThroughTemporary to
        // fill in.
        ok = ReplaceThroughTemporary(*to, 0644, [in, &from, reason](int out) {
            char buffer[64 * 1024];
            for (;;) {
                const ssize_t got = ::read(in, buffer, sizeof buffer);
                if (got < 0 && errno == EINTR)
                    continue;
                if (got < 0) {
                    NoteFailure(reason, "cannot read \"" + *from + "\"");
                    return false;
                }
                // The data is forced to disk before the rename, so that a crash does not leave the
                // final name on content that was not yet written.
                if (got == 0)
                    return ::fsync(out) == 0;
                if (!WriteAll(out, buffer, std::size_t(got)))
                    return false;
            }
        }, reason);
    }
    ::close(in);
    return ok;
}

std::optional<std::string> FileBehind(const std::string& path)
{
    std::error_code error;
    // Resolves symbolic links along the whole path and fails when the file does not exist, so a
    // dangling link gives nullopt.
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    if (error)
        return std::nullopt;
    return target.string();
}

bool IsReadOnly(const std::string& path)
{
    struct stat info { };
    // A file that cannot be examined, such as a missing one, is reported as not read-only.
    if (::stat(path.c_str(), &info) != 0)
        return false;
    // The owner's write bit first: the superuser may write anything, but a file its owner made
    // read-only stays so.
    if ((info.st_mode & S_IWUSR) == 0)
        return true;
    // Other access errors, for instance a path that has vanished meanwhile, do not count as
    // read-only.
    return ::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM);
}

bool RewriteFile(const std::wstring& path, const std::string& text, std::string* reason)
{
    if (reason)
        reason->clear();
    const std::optional<std::string> given = ToNativePath(path);
    if (!given) {
        if (reason)
            *reason = "the path is no valid file name";
        return false;
    }
    // A settings file linked from a dotfiles folder is replaced where it lies; the link stays a link.
    const std::optional<std::string> target = FileBehind(*given);
    if (!target) {
        NoteFailure(reason, "cannot find \"" + *given + "\"");
        return false;
    }
    struct stat info { };
    if (::stat(target->c_str(), &info) != 0) {
        NoteFailure(reason, "cannot read \"" + *target + "\"");
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        if (reason)
            *reason = "\"" + *target + "\" is not a file";
        return false;
    }
    // The mask strips the file type and keeps the permission, set-id and sticky bits: 0100640
    // becomes 0640.
    return ReplaceThroughTemporary(*target, info.st_mode & 07777, [&](int out) {
        // The owner and group stay the file's own where that is allowed (a superuser writing a user's
        // file); elsewhere the new file is the writer's, who owned the old one anyway.
        if (info.st_uid != ::geteuid() || info.st_gid != ::getegid())
            (void)!::fchown(out, info.st_uid, info.st_gid);
        return WriteAll(out, text.data(), text.size()) && ::fsync(out) == 0;
    }, reason);
}

std::optional<std::string> FindProgram(const std::string& program)
{
    const auto executable = [](const std::string& path) {
        struct stat info { };
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
    };
    if (program.empty())
        return std::nullopt;
    // A name with a slash is taken as a path as it stands, and the search folders are not
    // consulted.
    if (program.find('/') != std::string::npos)
        return executable(program) ? std::optional<std::string>(program) : std::nullopt;
    // The default list applies when PATH is unset; a PATH that is set but empty yields no folder
    // and so finds nothing.
    const std::string path = Environment("PATH").value_or("/usr/local/bin:/usr/bin:/bin");
    std::istringstream folders(path);
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty entry would mean the current directory, which is never searched here.
        if (folder.empty())
            continue;
        const std::string candidate = folder + "/" + program;
        if (executable(candidate))
            return candidate;
    }
    return std::nullopt;
}

bool StartDetached(const std::string& program, const std::vector<std::string>& arguments)
{
    // The program is started through two forks, and a pipe tells this process whether the exec
    // worked. True means that the program was started, not that it succeeded at its task.
    const std::optional<std::string> path = FindProgram(program);
    if (!path)
        return false;
    std::vector<std::string> args = arguments;
    // Built before the fork: in a child forked from a process with several threads, allocating
    // memory could block on a lock that another thread held.
    const std::vector<char*> argv = ArgumentVector(program, args);
    // The started program's exec closes the write end; a failed exec sends its errno through it first.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);

    const pid_t child = ::fork();
    if (child == 0) {
        // The intermediate child only starts the program and ends, so that the program is adopted by
        // init and nobody has to wait for it.
        ::close(report[0]);
        ::setsid();
        // The grandchild belongs to the new session without leading it, so it cannot pick up a
        // controlling terminal by opening one.
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            QuietStandardStreams(devNull);
            ::execv(path->c_str(), argv.data());
            const int code = errno;
            (void)!::write(report[1], &code, sizeof code);
            ::_exit(127);
        }
        // A failed second fork is sent through the same pipe, so the parent sees it just like a
        // failed exec.
        if (grandchild < 0) {
            const int code = errno;
            (void)!::write(report[1], &code, sizeof code);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    if (devNull >= 0)
        ::close(devNull);
    if (child < 0) {
        ::close(report[0]);
        return false;
    }
    int status = 0;
    // The intermediate child ends at once, so this wait is short; it collects the child so that no
    // zombie remains.
    WaitFor(child, &status, 0);
    int code = 0;
    ssize_t got;
    // End of file (0 bytes) means the exec closed the last write end, hence success; a received
    // errno means failure. This relies on the parent having closed its own write end above, as the
    // read would otherwise wait forever.
    do
        got = ::read(report[0], &code, sizeof code);
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    return got == 0;
}

bool RunAndWait(const std::string& program, const std::vector<std::string>& arguments, int timeoutSeconds)
{
    const std::optional<std::string> path = FindProgram(program);
    if (!path)
        return false;
    std::vector<std::string> args = arguments;
    const std::vector<char*> argv = ArgumentVector(program, args);
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t child = ::fork();
    if (child == 0) {
        QuietStandardStreams(devNull);
        ::execv(path->c_str(), argv.data());
        ::_exit(127);
    }
    if (devNull >= 0)
        ::close(devNull);
    if (child < 0)
        return false;

    // The steady clock is not moved by changes of the system time, so the timeout keeps its
    // length.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    for (;;) {
        const pid_t done = WaitFor(child, &status, WNOHANG);
        // An exit status of 0 is the one success. A program killed by a signal gives false, and so
        // does a failed exec, which ends the child with 127.
        if (done == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0)
            return false;
        // Tested after the poll, so a child that has already finished is still recognised when the
        // time is up, even with a timeout of 0.
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(child, SIGKILL);
            // The killed child must still be collected, or it would remain as a zombie.
            WaitFor(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string FileUri(const std::string& path)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string uri = "file://";
    // The bytes are taken as unsigned so that c >> 4 stays within 0 to 15 for values above 127. A
    // space (0x20) becomes "%20" and the UTF-8 bytes C3 A9 become "%C3%A9".
    for (const unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            uri += char(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 0xF];
        }
    }
    return uri;
}

} // namespace Desktop
