// The bonus section's way onto the desktop: wallpapers into the picture folder and onto the desktop,
// soundtracks into the music folder, the file manager on that folder, and the screensaver registration.

#include "app/Application.h"
#include "app/ApplicationParts.h"
#include "app/profiles/DesktopFolders.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/SaveFolder.h"
#include "app/profiles/UserFile.h"
#include "core3/Log.h"
#include "core3/StringUtils.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

namespace {

const wchar_t* const kSoundtrackFolderName = L"Marrowdeep 3 OST/";
const wchar_t* const kWallpaperFallbackFolder = L"Wallpaper/";
const wchar_t* const kSoundtrackFallbackFolder = L"audio/";
const wchar_t* const kScreensaverProgram = L"marrowdeep3-screensaver";
// xscreensaver's settings, in the home folder.
const wchar_t* const kXScreensaverSettings = L"/.xscreensaver";
constexpr int kSettingsToolTimeoutSeconds = 10;

std::string Shown(const std::wstring& path) { return ToNativePath(path).value_or("?"); }

// False, with a log line, for a name from the game data that would leave its folder.
bool CheckFileName(const std::wstring& fileName)
{
    if (Desktop::IsPlainFileName(fileName))
        return true;
    Core::Log("ProfileManager:\trefused the file name \"" + Shown(fileName) + "\": it is not a plain file name");
    return false;
}

// Makes the folder with every missing folder above it; a failure is logged with its reason.
void MakeFolder(const std::wstring& folder)
{
    errno = 0;
    if (CreateDirectoryPath(folder))
        return;
    const std::string reason = errno != 0 ? std::strerror(errno) : "unknown error";
    Core::Log("ProfileManager:\tcould not make the folder \"" + Shown(folder) + "\": " + reason);
}

// Copies source to destination; a failure is logged with its reason.
bool CopyLogged(const std::wstring& source, const std::wstring& destination)
{
    std::string reason;
    if (Desktop::CopyFileReplacing(source, destination, &reason))
        return true;
    Core::Log("ProfileManager:\tcould not copy \"" + Shown(source) + "\" to \"" + Shown(destination) + "\": "
        + reason);
    return false;
}

// Copies source to folder + fileName, then to fallbackFolder + fileName; the destination that worked.
std::wstring CopyWithFallback(const std::wstring& source, const std::optional<std::wstring>& folder,
    const std::wstring& fileName, const std::wstring& fallbackFolder)
{
    if (folder) {
        const std::wstring destination = *folder + fileName;
        if (CopyLogged(source, destination))
            return destination;
    }
    const std::wstring destination = fallbackFolder + fileName;
    return CopyLogged(source, destination) ? destination : std::wstring();
}

// The entries of $XDG_CURRENT_DESKTOP ("ubuntu:GNOME"), upper-cased.
bool DesktopIs(std::initializer_list<const char*> names)
{
    const char* value = std::getenv("XDG_CURRENT_DESKTOP");
    if (!value)
        return false;
    std::string desktops(value);
    std::transform(desktops.begin(), desktops.end(), desktops.begin(),
        [](unsigned char c) { return char(std::toupper(c)); });
    desktops = ":" + desktops + ":";
    return std::any_of(names.begin(), names.end(),
        [&](const char* name) { return desktops.find(":" + std::string(name) + ":") != std::string::npos; });
}

std::optional<std::wstring> SoundtrackFolder()
{
    const std::optional<std::wstring> music = Desktop::QueryMusicFolder();
    if (!music)
        return std::nullopt;
    return *music + L"/" + kSoundtrackFolderName;
}

} // namespace

std::wstring CProfileManager::CopyWallpaperToPictures(
    const std::wstring& fileName, const std::wstring& sourceFolder)
{
    if (!CheckFileName(fileName))
        return std::wstring();
    // The desktop may name a picture folder that was never made (a new home, a renamed folder).
    std::optional<std::wstring> pictures = Desktop::QueryPicturesFolder();
    if (pictures) {
        *pictures += L"/";
        MakeFolder(*pictures);
    }
    return CopyWithFallback(sourceFolder + fileName, pictures, fileName, kWallpaperFallbackFolder);
}

bool CProfileManager::SetDesktopWallpaper(const std::wstring& path)
{
    const std::optional<std::string> native = ToNativePath(path);
    if (!native || native->empty())
        return false;
    std::error_code error;
    const std::string absolute = std::filesystem::absolute(*native, error).lexically_normal().string();
    if (error)
        return false;

    if (DesktopIs({ "KDE" }))
        return Desktop::RunAndWait("plasma-apply-wallpaperimage", { absolute }, kSettingsToolTimeoutSeconds);
    if (DesktopIs({ "GNOME", "UNITY", "BUDGIE", "PANTHEON" })) {
        // The URI is percent-encoded, so it holds no quote and can stand in a quoted settings value.
        const std::string uri = "'" + Desktop::FileUri(absolute) + "'";
        const std::string schema = "org.gnome.desktop.background";
        if (!Desktop::RunAndWait(
                "gsettings", { "set", schema, "picture-uri", uri }, kSettingsToolTimeoutSeconds))
            return false;
        // Older desktops lack the dark-style key; the wallpaper is set either way.
        Desktop::RunAndWait(
            "gsettings", { "set", schema, "picture-uri-dark", uri }, kSettingsToolTimeoutSeconds);
        Desktop::RunAndWait(
            "gsettings", { "set", schema, "picture-options", "'stretched'" }, kSettingsToolTimeoutSeconds);
        return true;
    }
    return false;
}

std::wstring CProfileManager::CopySoundtrackToMusic(
    const std::wstring& fileName, const std::wstring& sourceFolder)
{
    if (!CheckFileName(fileName))
        return std::wstring();
    const std::optional<std::wstring> folder = SoundtrackFolder();
    if (folder)
        MakeFolder(*folder);
    return CopyWithFallback(sourceFolder + fileName, folder, fileName, kSoundtrackFallbackFolder);
}

void CProfileManager::OpenSoundtrackFolder()
{
    // The folder is not created here: it exists once a soundtrack was copied.
    if (const std::optional<std::wstring> folder = SoundtrackFolder()) {
        if (const std::optional<std::string> native = ToNativePath(*folder)) {
            if (!Desktop::StartDetached("xdg-open", { *native }))
                Core::Log("ProfileManager:\tcould not start xdg-open on \"" + *native + "\"");
        }
    }
    Application::Instance().Parts().MinimiseWindow();
}

CProfileManager::ScreensaverInstall CProfileManager::RegisterScreensaver()
{
    const std::optional<std::wstring> home = Desktop::QueryHomeFolder();
    if (!home)
        return ScreensaverInstall::NoHost;
    const std::wstring settingsPath = *home + kXScreensaverSettings;
    const std::optional<std::string> native = ToNativePath(settingsPath);
    if (!native)
        return ScreensaverInstall::NoHost;
    // The user's file, whatever stands there: a folder or a pipe is told of and left as it is.
    std::string settings;
    const UserFileCheck read = ReadUserFile(*native, settings);
    switch (read.state) {
    case UserFileState::Missing:
        Core::Log("ProfileManager:\tno screensaver settings " + *native + " to add the screensaver to");
        return ScreensaverInstall::NoHost;
    case UserFileState::NotAFile:
    case UserFileState::Unreadable:
        Core::Log("ProfileManager:\tcannot read the screensaver settings " + *native + ": " + read.reason
            + "; it is left as it is");
        return ScreensaverInstall::Failed;
    case UserFileState::File:
        break;
    }

    const std::optional<std::string> program
        = ToNativePath(Desktop::RunningProgramFolder() + kScreensaverProgram);
    // The settings file reads a line end or a backslash in a value as part of its own syntax.
    if (!program || program->find_first_of("\r\n\\") != std::string::npos) {
        Core::Log("ProfileManager:\tthe screensaver's path cannot be written into " + *native);
        return ScreensaverInstall::Failed;
    }
    const std::string command = Desktop::ShellWord(*program);
    using State = Desktop::ScreensaverListing::State;
    const Desktop::ScreensaverListing listing = Desktop::AddToScreensaverPrograms(settings, command);
    switch (listing.state) {
    case State::NoList:
        Core::Log("ProfileManager:\t" + *native + " has no programs list to add the screensaver to");
        return ScreensaverInstall::NoList;
    case State::SwitchedOff:
        Core::Log("ProfileManager:\tthe screensaver is switched off in the programs list of " + *native
            + "; it is left so");
        return ScreensaverInstall::SwitchedOff;
    case State::Listed:
        return ScreensaverInstall::Added;
    case State::Added:
        break;
    }
    if (Desktop::IsReadOnly(*native)) {
        Core::Log("ProfileManager:\t" + *native + " is read-only and is left as it is; the line to add to its "
            "programs list: \"Marrowdeep 3\"  " + command + " \\n");
        return ScreensaverInstall::ReadOnly;
    }
    std::string reason;
    if (!Desktop::RewriteFile(settingsPath, listing.text, &reason)) {
        Core::Log("ProfileManager:\tcould not write " + *native + ": " + reason);
        return ScreensaverInstall::Failed;
    }
    return ScreensaverInstall::Added;
}

std::string Desktop::ShellWord(const std::string& text)
{
    const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) || std::strchr("/._+-", c) != nullptr;
    });
    if (plain)
        return text;
    std::string word = "'";
    for (const char c : text)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

Desktop::ScreensaverListing Desktop::AddToScreensaverPrograms(
    const std::string& settings, const std::string& command)
{
    using State = ScreensaverListing::State;
    // The setting: a line "programs:" and the lines that follow it while a line ends in "\"; each entry
    // of the list ends in "\n".
    std::size_t start = 0;
    while (start < settings.size()) {
        const std::size_t text = settings.find_first_not_of(" \t", start);
        if (text != std::string::npos && settings.compare(text, 9, "programs:") == 0)
            break;
        const std::size_t next = settings.find('\n', start);
        start = next == std::string::npos ? settings.size() : next + 1;
    }
    if (start >= settings.size())
        return { State::NoList, settings };
    std::size_t end = start;
    std::size_t headerEnd = std::string::npos;
    for (;;) {
        const std::size_t lineEnd = std::min(settings.find('\n', end), settings.size());
        if (headerEnd == std::string::npos)
            headerEnd = lineEnd;
        const bool continued = lineEnd > end && settings[lineEnd - 1] == '\\';
        end = lineEnd;
        if (!continued || end >= settings.size())
            break;
        ++end;
    }
    const std::string list = settings.substr(start, end - start);
    const std::size_t firstEntry = list.find("programs:") + 9;
    // An entry that runs the command already: the command stands as a whole word in the list. An entry
    // is switched off by a "-" before everything else of it.
    bool switchedOff = false;
    for (std::size_t at = list.find(command, firstEntry); at != std::string::npos;
         at = list.find(command, at + 1)) {
        const auto boundary = [](char c) { return c == ' ' || c == '\t' || c == '\\' || c == '"'; };
        const bool before = at == 0 || boundary(list[at - 1]);
        const std::size_t after = at + command.size();
        if (!before || (after < list.size() && !boundary(list[after])))
            continue;
        const std::size_t previous = list.rfind("\\n", at);
        std::size_t entry = previous == std::string::npos || previous < firstEntry ? firstEntry : previous + 2;
        entry = list.find_first_not_of(" \t\r\n\\", entry);
        if (entry < at && list[entry] == '-')
            switchedOff = true;
        else
            return { State::Listed, settings };
    }
    if (switchedOff)
        return { State::SwitchedOff, settings };
    const std::string entry = "\t\t\t\t\"Marrowdeep 3\"  " + command + " \\n";
    const std::string header = settings.substr(start, headerEnd - start);
    std::string result = settings.substr(0, start);
    if (!header.empty() && header.back() == '\\') {
        // The entries follow on lines of their own: ours becomes the first.
        result += header + "\n" + entry + "\\" + settings.substr(headerEnd);
    } else {
        // The whole list on the one line: it moves to a line of its own after ours.
        std::string rest = header.substr(header.find("programs:") + 9);
        rest.erase(0, rest.find_first_not_of(" \t"));
        result += header.substr(0, header.find("programs:")) + "programs:\t\\\n" + entry
            + (rest.empty() ? "" : "\\\n\t\t\t\t" + rest) + settings.substr(headerEnd);
    }
    return { State::Added, result };
}
