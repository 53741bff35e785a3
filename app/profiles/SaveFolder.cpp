/*
 * Finds the folder for the settings file and creates it when needed. QueryLocalDataFolder reads
 * the environment, MakeSaveFolder turns its answer into a folder path, and CreateDirectoryPath
 * makes the missing folders one level at a time. Environment values and path names that cannot be
 * converted become nullopt instead of an exception.
 */
#include "app/profiles/SaveFolder.h"

#include "core3/StringUtils.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace {

std::optional<std::wstring> FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value)
        return std::nullopt;
    try {
        return Utf8ToWString(value);
    } catch (...) {
        return std::nullopt;
    }
}

std::wstring WithoutTrailingSlashes(std::wstring path)
{
    // The size test keeps the root "/" from shrinking to an empty path, which MakeSaveFolder would
    // take for the fallback case.
    while (path.size() > 1 && path.back() == L'/')
        path.pop_back();
    return path;
}

} // namespace

std::optional<std::string> ToNativePath(const std::wstring& path)
{
    try {
        return Core::WideToUtf8(path);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::wstring> QueryLocalDataFolder()
{
    // A relative or empty $XDG_DATA_HOME is ignored, as the base directory rules ask.
    if (const std::optional<std::wstring> xdg = FromEnvironment("XDG_DATA_HOME");
        xdg && !xdg->empty() && xdg->front() == L'/')
        return WithoutTrailingSlashes(*xdg);
    const std::optional<std::wstring> home = FromEnvironment("HOME");
    if (!home)
        return std::nullopt;
    if (home->empty())
        return std::wstring();
    return WithoutTrailingSlashes(*home) + L"/.local/share";
}

std::wstring MakeSaveFolder(const std::optional<std::wstring>& localDataFolder)
{
    if (!localDataFolder)
        return std::wstring();
    std::wstring folder;
    if (localDataFolder->empty()) {
        folder = kFallbackSaveFolder;
    } else {
        folder = *localDataFolder;
        // The root already ends in a slash: "/" gives "/Marrowdeep 3/", not "//Marrowdeep 3/".
        if (folder.back() != L'/')
            folder += L'/';
        folder += Utf8ToWString(kProgramTitle) + L"/";
    }
    return CreateDirectoryPath(folder) ? folder : std::wstring();
}

bool CreateDirectoryPath(const std::wstring& path)
{
    const std::vector<std::wstring> pieces = SplitWString(path, L"/", -1);
    std::wstring sofar = pieces.front();
    // For "./Save/" the loop tests "./Save" and then "./Save/".
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        sofar += L'/';
        sofar += pieces[i];
        const std::optional<std::string> name = ToNativePath(sofar);
        if (!name) {
            // No system call has failed here, so errno is set by hand for callers that report it.
            errno = EILSEQ;
            return false;
        }
        struct stat info { };
        if (::stat(name->c_str(), &info) != 0) {
            if (errno != ENOENT)
                return false;
            // EEXIST is no failure yet: another process may have made the folder since the first
            // stat.
            if (::mkdir(name->c_str(), 0777) != 0 && errno != EEXIST)
                return false;
            // Fills info for the folder check below, as the first stat failed.
            if (::stat(name->c_str(), &info) != 0)
                return false;
        }
        if (!S_ISDIR(info.st_mode)) {
            errno = ENOTDIR;
            return false;
        }
    }
    return true;
}
