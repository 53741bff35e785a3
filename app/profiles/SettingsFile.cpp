#include "app/profiles/SettingsFile.h"

#include "app/ProfileCollection.h"
#include "app/RecordIO.h"
#include "app/profiles/SaveFolder.h"
#include "app/profiles/UserFile.h"
#include "core3/DataStream.h"
#include "core3/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int kMaxBackupNames = 100;

void LogFailure(const std::string& what, const std::string& path, int error, SettingsWriteOutcome* outcome)
{
    std::string line = "Settings:\t" + what + " " + path;
    if (error != 0)
        line += ": " + std::string(std::strerror(error));
    Core::Log(line);
    if (outcome)
        outcome->problem = error != 0 ? std::string(std::strerror(error)) : what;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Flushes a file or folder to disk; folders are synced so that a rename inside them lasts.
bool SyncPath(const std::string& path, bool folder)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Copies the file at path to the first free name of "<path><suffix>.bak", "<path><suffix>.2.bak", ...
bool KeepAside(const std::string& path, const std::string& suffix, SettingsWriteOutcome& outcome)
{
    for (int i = 1; i <= kMaxBackupNames; ++i) {
        const std::string backup = path + suffix + (i == 1 ? "" : "." + std::to_string(i)) + ".bak";
        std::error_code ec;
        if (std::filesystem::exists(backup, ec) || ec)
            continue;
        if (!std::filesystem::copy_file(path, backup, std::filesystem::copy_options::none, ec)) {
            LogFailure("could not keep a copy of", path, ec.value(), &outcome);
            return false;
        }
        if (!SyncPath(backup, false) || !SyncPath(FolderOf(backup), true)) {
            LogFailure("could not flush the copy", backup, errno, &outcome);
            return false;
        }
        Core::Log("Settings:\tkept the unreadable file " + path + " as " + backup);
        outcome.keptAs = backup;
        return true;
    }
    LogFailure("no free name to keep a copy of", path, 0, &outcome);
    return false;
}

std::vector<uint8_t> Encode(const ProfileCollection& collection)
{
    Core::THolder<Core::CMemoryOutputStream> out = Core::CMemoryOutputStream::Create();
    out->WriteUInt32(kSettingsFormat);
    collection.Serialize(out);
    return out->Bytes();
}

// Writes bytes to a fresh temporary file beside path, flushes it and renames it over path.
bool ReplaceFile(
    const std::string& path, const std::vector<uint8_t>& bytes, mode_t mode, SettingsWriteOutcome& outcome)
{
    std::string temp = path + ".tmp.XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        LogFailure("could not create a temporary file for", path, errno, &outcome);
        return false;
    }
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        LogFailure("could not write", path, error, &outcome);
        return false;
    }
    // The new file is in place; flushing the folder only makes the rename survive a power cut.
    SyncPath(FolderOf(path), true);
    return true;
}

// Reads a damaged body again from its start (after the format number) and keeps what lies before the
// damage: the profiles read completely, in file order. The current player name counts only when it was
// read whole and names one of those profiles, otherwise the first named profile kept is current (the
// empty name when none is named); a screensaver volume cut short is 0 (not set). Nothing is kept when not
// a single profile was read completely.
bool SalvageProfiles(const std::wstring& path, ProfileCollection& target, int& profilesRead)
{
    Core::THolder<Core::CDataInputStream> stream = Core::CDataInputStream::Create();
    if (!stream->Open(path))
        return false;
    stream->ReadUInt32();
    AD::Wire::Reader reader(*stream);
    ProfileCollection salvaged;
    reader(salvaged.gameFolder);
    const uint32_t count = stream->ReadUInt32();
    for (uint32_t i = 0; i < count && !stream->Failed(); ++i) {
        PlayerProfile profile;
        reader(profile);
        if (stream->Failed())
            break;
        const std::wstring name = profile.name;
        salvaged.profiles.insert_or_assign(name, std::move(profile));
    }
    if (salvaged.profiles.empty())
        return false;
    // The current player lost with the tail: the first player kept takes the place, as when the current
    // player is deleted.
    for (const auto& [name, profile] : salvaged.profiles) {
        if (!name.empty()) {
            salvaged.currentPlayerName = name;
            break;
        }
    }
    if (!stream->Failed()) {
        std::wstring current;
        reader(current);
        if (!stream->Failed() && salvaged.profiles.contains(current))
            salvaged.currentPlayerName = std::move(current);
        const int32_t volume = stream->ReadInt32();
        if (!stream->Failed())
            salvaged.screensaverVolume = volume;
    }
    profilesRead = int(salvaged.profiles.size());
    target = std::move(salvaged);
    return true;
}

} // namespace

SettingsFileStatus ReadSettingsFile(const std::wstring& path, ProfileCollection& target)
{
    SettingsFileStatus status;
    const std::optional<std::string> native = ToNativePath(path);
    if (!native)
        return status;
    // A folder or a pipe in the file's place is never opened (a pipe would wait for a writer).
    const UserFileCheck check = CheckUserFile(*native);
    if (check.state == UserFileState::Missing)
        return status;
    Core::THolder<Core::CDataInputStream> stream = Core::CDataInputStream::Create();
    if (check.state != UserFileState::File || !stream->Open(path)) {
        status.result = SettingsReadResult::Unreadable;
        status.problem = check.state != UserFileState::File ? check.reason : "the file does not open";
        return status;
    }
    if (stream->BytesLeft() == 0) {
        status.result = SettingsReadResult::Empty;
        return status;
    }
    status.format = stream->ReadUInt32();
    if (stream->Failed()) {
        status.result = SettingsReadResult::Damaged;
        return status;
    }
    if (status.format != kSettingsFormat) {
        status.result = SettingsReadResult::ForeignFormat;
        return status;
    }
    ProfileCollection fresh;
    if (!fresh.Deserialize(stream)) {
        status.result = SettingsReadResult::Damaged;
        stream = {};
        status.salvaged = SalvageProfiles(path, target, status.profilesRead);
        return status;
    }
    target = std::move(fresh);
    status.result = SettingsReadResult::Read;
    return status;
}

bool WriteSettingsFile(
    const std::wstring& path, const ProfileCollection& collection, SettingsWriteOutcome* outcome)
{
    SettingsWriteOutcome own;
    SettingsWriteOutcome& result = outcome ? *outcome : own;
    result = SettingsWriteOutcome();
    const std::optional<std::string> native = ToNativePath(path);
    if (!native) {
        Core::Log("Settings:\tthe settings path cannot be named on this system");
        result.problem = "the path cannot be named on this system";
        return false;
    }

    mode_t mode = 0644;
    struct stat info { };
    const int looked = ::stat(native->c_str(), &info) == 0 ? 0 : errno;
    if (looked == 0) {
        if ((info.st_mode & 0222) == 0) {
            LogFailure("not replacing the read-only file", *native, 0, &result);
            result.problem = "the file is read-only";
            result.fileAtFault = true;
            return false;
        }
        mode = info.st_mode & 0777;
        // A file this version cannot read may still be a player's save: keep it before replacing it.
        ProfileCollection scratch;
        const SettingsFileStatus existing = ReadSettingsFile(path, scratch);
        if (existing.result == SettingsReadResult::ForeignFormat
            && !KeepAside(*native, ".v" + std::to_string(existing.format), result))
            return false;
        if (existing.result == SettingsReadResult::Damaged && !KeepAside(*native, ".damaged", result))
            return false;
        // What cannot be read cannot be kept aside either: it is left as it is, and the player told.
        if (existing.result == SettingsReadResult::Unreadable) {
            LogFailure("not replacing what cannot be read at", *native, 0, &result);
            result.problem = existing.problem;
            result.fileAtFault = true;
            return false;
        }
    } else if (looked != ENOENT && looked != ENOTDIR) {
        // Something stands there that cannot even be looked at (a link to itself): it stays.
        LogFailure("not replacing what cannot be read at", *native, looked, &result);
        result.fileAtFault = true;
        return false;
    }
    return ReplaceFile(*native, Encode(collection), mode, result);
}
