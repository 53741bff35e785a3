#pragma once
// Support for harnesses of readers that open files by name: a private folder per process, entered for
// the duration of one input, into which the harness writes the fuzzer's bytes as the files the reader
// opens. Readers that only accept paths relative to the current folder see the scratch folder as theirs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

// Enters the scratch folder (created on first use, removed at exit) and empties it; leaves it again,
// back to the folder that was current before, on destruction.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder's absolute path, ending in "/".
    const std::string& Path() const;

    // Writes bytes to relativePath inside the folder, creating its parent folders.
    void Write(const std::string& relativePath, std::string_view bytes) const;

private:
    int m_previous = -1; // descriptor of the folder that was current before
};

// The input cut at each occurrence of separator, into at most maxPieces pieces (the last one keeps the
// rest, separators included).
std::vector<std::string_view> SplitInput(
    const uint8_t* data, std::size_t size, std::string_view separator, std::size_t maxPieces);

} // namespace Fuzz
