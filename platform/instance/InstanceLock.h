#pragma once
// The single-instance lock: a lock named after the program title, held by the first process that takes
// it until that process ends (the kernel lets go of it even when the process crashes). Both programs
// take the same name, so the screensaver can tell that the game runs and the other way round.

#include <string>

namespace Platform {

enum class InstanceLockResult {
    Acquired, // this process holds the lock now (also when it held it already)
    HeldElsewhere, // another process holds it
    Unavailable, // the lock file could not be opened or locked for another reason
};

// The lock file for name: "<name>.lock" in $XDG_RUNTIME_DIR when that is an absolute path of a folder,
// else "<name>-<user id>.lock" in /tmp. Characters other than letters, digits, ' ', '-', '_' and '.'
// become '_'.
std::string InstanceLockPath(const std::string& name);

// Takes the lock of name without waiting. Once acquired it is never given back before the process ends;
// the file stays open (closed on exec) for that time.
InstanceLockResult AcquireInstanceLock(const std::string& name);

} // namespace Platform
