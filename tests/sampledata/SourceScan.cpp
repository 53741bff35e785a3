#include "SourceScan.h"

#include <filesystem>
#include <fstream>

namespace SampleDataTest {

std::set<std::string> FindInSources(const std::regex& pattern, const std::vector<std::string>& hints)
{
    return FindInFolders(pattern, hints, { "app", "core3", "anims", "screens", "game_main" });
}

const std::vector<std::string>& GameCodeFolders()
{
    static const std::vector<std::string> folders { "app", "core3", "anims", "screens", "game_main", "ispy", "park",
        "story", "minigames", "bonus" };
    return folders;
}

std::set<std::string> FindInFolders(
    const std::regex& pattern, const std::vector<std::string>& hints, const std::vector<std::string>& folders)
{
    const std::filesystem::path root(MD3_SOURCE_DIR);
    std::set<std::string> found;
    for (const std::string& folder : folders) {
        if (!std::filesystem::is_directory(root / folder))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file()
                || (extension != ".anim" && extension != ".cpp" && extension != ".h"))
                continue;
            std::ifstream file(entry.path(), std::ios::binary);
            std::string line;
            while (std::getline(file, line)) {
                bool hinted = false;
                for (const std::string& hint : hints)
                    hinted = hinted || line.find(hint) != std::string::npos;
                if (!hinted)
                    continue;
                for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end; ++it)
                    found.insert((*it)[it->size() > 1 ? 1 : 0].str());
            }
        }
    }
    return found;
}

} // namespace SampleDataTest
