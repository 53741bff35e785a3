#include "app/profiles/UserFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "the file is a folder";
    if (S_ISFIFO(mode))
        return "the file is a pipe";
    if (S_ISSOCK(mode))
        return "the file is a socket";
    return "the file is a device";
}

// Opens path with flags (never waiting) and keeps it only if it is a regular file: the descriptor, or -1
// with check telling why.
int OpenIfRegular(const std::string& path, int flags, UserFileCheck& check)
{
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        check = { UserFileState::Unreadable, std::strerror(errno) };
        return -1;
    }
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        check = { UserFileState::NotAFile, "the file is not a plain file" };
        ::close(fd);
        return -1;
    }
    check = { UserFileState::File, std::string() };
    return fd;
}

// The file opened for reading, or -1 with check telling why. Opening does not block: a FIFO put in
// place after the look would otherwise wait for a writer.
int OpenUserFile(const std::string& path, UserFileCheck& check)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        check.state
            = error == ENOENT || error == ENOTDIR ? UserFileState::Missing : UserFileState::Unreadable;
        check.reason = check.state == UserFileState::Missing ? std::string() : std::strerror(error);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        check = { UserFileState::NotAFile, KindOf(info.st_mode) };
        return -1;
    }
    return OpenIfRegular(path, O_RDONLY, check);
}

} // namespace

UserFileCheck CheckUserFile(const std::string& path)
{
    UserFileCheck check;
    const int fd = OpenUserFile(path, check);
    if (fd >= 0)
        ::close(fd);
    return check;
}

UserFileCheck ReadUserFile(const std::string& path, std::string& text)
{
    text.clear();
    UserFileCheck check;
    const int fd = OpenUserFile(path, check);
    if (fd < 0)
        return check;
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            check = { UserFileState::Unreadable, std::strerror(errno) };
            text.clear();
            break;
        }
        if (got == 0)
            break;
        text.append(buffer, std::size_t(got));
    }
    ::close(fd);
    return check;
}

int OpenUserFileForWriting(const std::string& path, bool append, UserFileCheck& check)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        check = { UserFileState::NotAFile, KindOf(info.st_mode) };
        return -1;
    }
    // A FIFO put in place after the look would otherwise wait for a reader.
    return OpenIfRegular(path, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), check);
}
