#include "platform/instance/InstanceLock.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

    std::string SafeFileName(const std::string& name)
    {
        std::string out = name;
        for (char& c : out) {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                || c == ' ' || c == '-' || c == '_' || c == '.';
            if (!plain)
                c = '_';
        }
        if (out.empty() || out == "." || out == "..")
            out = "_" + out;
        return out;
    }

    bool IsFolder(const char* path)
    {
        struct stat info { };
        return path && path[0] == '/' && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
    }

    // The locks taken in this process, by file path: the descriptor (never closed) and the process that
    // took it. A forked child inherits the table but not the right to the lock.
    struct HeldLock {
        int fd;
        pid_t owner;
    };
    std::mutex g_heldLock;
    std::map<std::string, HeldLock> g_held;

} // namespace

std::string InstanceLockPath(const std::string& name)
{
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    if (IsFolder(runtime))
        return std::string(runtime) + "/" + SafeFileName(name) + ".lock";
    return "/tmp/" + SafeFileName(name) + "-" + std::to_string(getuid()) + ".lock";
}

InstanceLockResult AcquireInstanceLock(const std::string& name)
{
    const std::string path = InstanceLockPath(name);
    const std::lock_guard<std::mutex> guard(g_heldLock);
    if (const auto held = g_held.find(path); held != g_held.end()) {
        if (held->second.owner == getpid())
            return InstanceLockResult::Acquired;
        g_held.erase(held);
    }

    // No symbolic links: in a shared folder such as /tmp another user could point one elsewhere.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return InstanceLockResult::Unavailable;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        return error == EWOULDBLOCK ? InstanceLockResult::HeldElsewhere : InstanceLockResult::Unavailable;
    }
    g_held.emplace(path, HeldLock { fd, getpid() });
    return InstanceLockResult::Acquired;
}

} // namespace Platform
