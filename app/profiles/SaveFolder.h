#pragma once
// Where the settings file "Setting" lives: the folder "Marrowdeep 3" in the user's local data folder
// ($XDG_DATA_HOME, or ~/.local/share when that is not set), created when missing. Paths are wide
// strings; a folder path ends in "/" or is empty, and an empty folder means the current directory.

#include <optional>
#include <string>

// The program title, the name of the save folder.
inline constexpr const char* kProgramTitle = "Marrowdeep 3";
// The folder used when the local data folder is reported with an empty path.
inline constexpr const wchar_t* kFallbackSaveFolder = L"./Save/";

// The user's local data folder without a trailing "/": $XDG_DATA_HOME when it is set to an absolute
// path, else $HOME/.local/share. Empty when $HOME is set but empty; nothing when neither variable
// gives a usable path (not set, or not valid UTF-8).
std::optional<std::wstring> QueryLocalDataFolder();

// The save folder for a local data folder as QueryLocalDataFolder reports it: nothing gives "" (the
// current directory), an empty path gives "./Save/", any other path that path followed by
// "/Marrowdeep 3/". The folder is created along the way; when that fails the result is "".
std::wstring MakeSaveFolder(const std::optional<std::wstring>& localDataFolder);

// Makes sure every folder along path exists, creating the missing ones, and returns true when they all
// are folders. The path is cut at every "/"; the first piece (a root, "." or a first name) is never
// tested, and a trailing "/" makes the last test the full path itself. A path without "/" is true
// without touching the disk. Something other than a folder on the way, or a folder that cannot be
// created, gives false, with errno telling why (ENOTDIR for something other than a folder).
bool CreateDirectoryPath(const std::wstring& path);

// The UTF-8 file name of a wide path; nothing when the path holds a character UTF-8 cannot encode.
std::optional<std::string> ToNativePath(const std::wstring& path);
