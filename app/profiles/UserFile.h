#pragma once
// Reading a file of the user's, outside the game's folder (the settings, xscreensaver's settings, the
// desktop's folder list), or writing one the game keeps there (the log): whatever the user left at its
// path, the game neither waits on it nor fails on it. A folder, a FIFO, a device or a socket there is
// never read or written; a FIFO without a writer (or reader) would hold the game up, a device would never
// end.

#include <string>

enum class UserFileState {
    Missing, // nothing there, or a symbolic link to nothing
    File, // a regular file that opens for reading
    NotAFile, // a folder, a FIFO, a device or a socket
    Unreadable, // something that cannot be looked at, opened or read (no permission, a link loop)
};

struct UserFileCheck {
    UserFileState state = UserFileState::Missing;
    // NotAFile, Unreadable: why, for the log and the player ("Permission denied", "the file is a folder").
    std::string reason;
};

// Looks at path (a symbolic link followed) and, for a regular file, opens it once for reading.
UserFileCheck CheckUserFile(const std::string& path);

// Reads the regular file at path whole into text (left empty otherwise); the state as CheckUserFile
// gives it, and Unreadable when the read itself fails.
UserFileCheck ReadUserFile(const std::string& path, std::string& text);

// Opens the regular file at path for writing, made when missing, and emptied (append false) or written at
// its end: the open descriptor, to be closed by the caller, or -1 with check telling why (NotAFile, or
// Unreadable for one that cannot be made or written: "Permission denied"). Never waits.
int OpenUserFileForWriting(const std::string& path, bool append, UserFileCheck& check);
