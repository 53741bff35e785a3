/*
 * Keeps one temporary folder per process and makes it the current folder while a ScratchFolder
 * object lives. The first construction creates the folder; later ones reuse it and clear what the
 * last input left. A system call that fails while entering or leaving aborts the process, so no
 * input runs in the wrong folder. SplitInput stands apart and cuts one input into views, for
 * instance one per file to write.
 */
#include "tests/fuzz/ScratchFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace Fuzz {

namespace {

    std::string& FolderPath()
    {
        static std::string path;
        return path;
    }

    void RemoveFolder() { std::filesystem::remove_all(FolderPath()); }

    const std::string& CreateFolder()
    {
        std::string& path = FolderPath();
        if (!path.empty())
            return path;
        std::string pattern = std::filesystem::temp_directory_path().string() + "/md3_fuzz_XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        path = pattern + "/";
        // Registered after the static path string was constructed, so at exit the handler runs
        // before that string is destroyed.
        std::atexit(RemoveFolder);
        return path;
    }

} // namespace

ScratchFolder::ScratchFolder()
{
    const std::string& path = CreateFolder();
    // A descriptor leads back to the old folder even if that folder is renamed meanwhile.
    m_previous = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_previous < 0 || chdir(path.c_str()) != 0) {
        std::perror("scratch folder");
        std::abort();
    }
    for (const auto& entry : std::filesystem::directory_iterator(path))
        std::filesystem::remove_all(entry.path());
}

ScratchFolder::~ScratchFolder()
{
    if (fchdir(m_previous) != 0) {
        std::perror("fchdir");
        std::abort();
    }
    close(m_previous);
}

const std::string& ScratchFolder::Path() const { return FolderPath(); }

void ScratchFolder::Write(const std::string& relativePath, std::string_view bytes) const
{
    const std::filesystem::path path = FolderPath() + relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::abort();
    }
}

std::vector<std::string_view> SplitInput(
    const uint8_t* data, std::size_t size, std::string_view separator, std::size_t maxPieces)
{
    // The pieces are views into data, so they are valid only as long as the caller's buffer.
    std::string_view rest(reinterpret_cast<const char*>(data), data ? size : 0);
    std::vector<std::string_view> pieces;
    // One place is kept for the remainder: with maxPieces 3 there are at most two cuts. A
    // maxPieces of 0 or 1 returns the whole input as a single piece.
    while (pieces.size() + 1 < maxPieces) {
        const std::size_t at = rest.find(separator);
        if (at == std::string_view::npos)
            break;
        pieces.push_back(rest.substr(0, at));
        rest.remove_prefix(at + separator.size());
    }
    pieces.push_back(rest);
    return pieces;
}

} // namespace Fuzz
