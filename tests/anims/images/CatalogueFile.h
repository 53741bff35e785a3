#pragma once
// The entries of catalogue.tsv as the tests read it themselves, independently of the generator.

#include <string>
#include <vector>

namespace ImagesTest {

struct FileEntry {
    std::string path;
    int width = 0;
    int height = 0;
    int mode = 0;
    std::string holder;
    std::string gamePath; // "-" when the game program names the same file
};

// Every entry of the file in order; fails the current test on a malformed line.
std::vector<FileEntry> ReadCatalogueFile(const std::string& filename);

} // namespace ImagesTest
