#pragma once
// The settings file "Setting": an unsigned 32-bit format number (little-endian, always 20), then the
// profile collection body. A damaged body gives the profiles read completely before the damage; writing
// replaces the file atomically and never overwrites a file this version cannot read without keeping a
// copy of it first.

#include <cstdint>
#include <string>

struct ProfileCollection;

inline constexpr uint32_t kSettingsFormat = 20;
inline constexpr const wchar_t* kSettingsFileName = L"Setting";

enum class SettingsReadResult {
    Read, // the whole body was read into the target
    Missing, // no file
    Unreadable, // something there that is not read: a folder, a pipe, a device, a file that does not open
    Empty, // a file of no bytes
    ForeignFormat, // a format number other than kSettingsFormat
    Damaged, // a format-20 file whose body is short or broken
};

struct SettingsFileStatus {
    SettingsReadResult result = SettingsReadResult::Missing;
    uint32_t format = 0; // the file's format number, when it has one
    bool salvaged = false; // Damaged: the profiles before the damage were read into the target
    int profilesRead = 0; // how many, when salvaged
    std::string problem; // Unreadable: why ("the file is a folder", "Permission denied")
};

// Reads the file at path into target. A complete, well-formed body of format 20 replaces target. A damaged
// format-20 body (short, or broken somewhere) replaces target with every profile read completely before
// the damage, when there is at least one: the current player name stays when it was read whole and its
// profile is among them; otherwise the first named profile kept (in the collection's order, the one a
// deletion of the current player would choose) is current, so that a player read from the file plays on
// at once (the unnamed profile only when no named one was kept). A screensaver volume cut short reads as
// 0. Anything else leaves target exactly as it was; only a plain file is opened, so a folder or a pipe
// in the file's place is Unreadable and never waited on.
SettingsFileStatus ReadSettingsFile(const std::wstring& path, ProfileCollection& target);

// Writes format 20 and the collection to path: the bytes go to a temporary file in the same folder,
// which is flushed to disk and then renamed over the old file, so an interrupted save leaves either
// the old file or the new one. A file at path that this version cannot read (another format number,
// or a damaged body) is first copied aside as "<path>.v<N>.bak" or "<path>.damaged.bak" (a free name
// is chosen when one exists already); when the copy cannot be made the file is left alone and nothing
// is written. A file without any write permission bit is read-only and is not replaced, and neither is
// anything at path that cannot be read (a folder, a pipe, a file that does not open). Returns true
// when the new file is in place; every failure is written to the log and leaves the old file as it was.
// When outcome is given it tells the player's side of it: why the file was not written, and where an
// unreadable earlier file was kept.
struct SettingsWriteOutcome {
    std::string
        problem; // the reason of the failure, as the log gives it ("Permission denied"); empty on success
    std::string keptAs; // the copy of an unreadable earlier file made by this write, if any
    // The failure lies with what stands at the path (a read-only file, one that cannot be read, no file at
    // all), not with its folder: the player is shown the file's own name, to mend it.
    bool fileAtFault = false;
};
bool WriteSettingsFile(
    const std::wstring& path, const ProfileCollection& collection, SettingsWriteOutcome* outcome = nullptr);
