#pragma once
// For harnesses of readers that only take a path: the fuzzer's bytes written to a file of this process's
// own, replaced on every input and removed at exit.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace Fuzz {

class TempFile {
public:
    // name is the file's name inside a folder of this process (the readers look at extensions).
    explicit TempFile(const std::string& name)
    {
        m_folder = BaseFolder() / ("md3_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        m_path = (m_folder / name).string();
    }
    ~TempFile()
    {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& Path() const { return m_path; }
    const std::filesystem::path& Folder() const { return m_folder; }

    // Replaces the file's content with the bytes; false when it cannot be written.
    bool Write(const uint8_t* data, size_t size) const { return WriteFile(m_path, data, size); }

    static bool WriteFile(const std::string& path, const uint8_t* data, size_t size)
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file)
            return false;
        const bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
        return std::fclose(file) == 0 && ok;
    }

private:
    // TMPDIR when set, else memory-backed /dev/shm when there is one: rewriting a file a million times on
    // a disk file system waits on the disk (ext4 flushes a truncated and rewritten file when it is closed).
    static std::filesystem::path BaseFolder()
    {
        if (const char* base = std::getenv("TMPDIR"); base && *base)
            return base;
        std::error_code error;
        if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0)
            return "/dev/shm";
        return "/tmp";
    }

    std::filesystem::path m_folder;
    std::string m_path;
};

} // namespace Fuzz
