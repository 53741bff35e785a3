// The bonus section's way onto the desktop: wallpapers into the picture folder and onto the desktop,
// soundtracks into the music folder, the file manager on that folder, and the screensaver registration.

#include "app/Application.h"
#include "app/ApplicationParts.h"
#include "app/profiles/DesktopFolders.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/SaveFolder.h"
#include "core3/Log.h"
#include "core3/StringUtils.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

const wchar_t* const kSoundtrackFolderName = L"Marrowdeep 3 OST/";
const wchar_t* const kWallpaperFallbackFolder = L"Wallpaper/";
const wchar_t* const kSoundtrackFallbackFolder = L"audio/";
const wchar_t* const kScreensaverProgram = L"marrowdeep3-screensaver";
const wchar_t* const kConfigFolderName = L"marrowdeep3/";
const wchar_t* const kScreensaverSettingsName = L"screensaver.conf";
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

namespace {

// The registration file and the line it holds for the running program; nothing when either cannot be
// told (no configuration folder, a program path with a line end in it).
std::optional<std::pair<std::wstring, std::string>> ScreensaverRegistration()
{
    const std::optional<std::wstring> config = Desktop::QueryConfigFolder();
    if (!config)
        return std::nullopt;
    const std::optional<std::string> program
        = ToNativePath(Desktop::RunningProgramFolder() + kScreensaverProgram);
    // One line per setting: a line end inside the path would make a second one.
    if (!program || program->find_first_of("\r\n") != std::string::npos)
        return std::nullopt;
    return std::make_pair(*config + L"/" + kConfigFolderName, "SCRNSAVE.EXE=" + *program + "\n");
}

} // namespace

void CProfileManager::RegisterScreensaver()
{
    const auto registration = ScreensaverRegistration();
    if (!registration || !CreateDirectoryPath(registration->first))
        return;
    Desktop::WriteFileReplacing(registration->first + kScreensaverSettingsName, registration->second);
}

bool Desktop::IsScreensaverRegistered()
{
    const auto registration = ScreensaverRegistration();
    if (!registration)
        return false;
    const std::optional<std::string> path = ToNativePath(registration->first + kScreensaverSettingsName);
    if (!path)
        return false;
    std::ifstream file(*path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return text == registration->second;
}
