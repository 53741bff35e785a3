/*
 * Walks source folders under MD3_SOURCE_DIR and collects what regular expressions capture, line by
 * line, into sorted sets without duplicates. The text searches share one loop and differ only in
 * the folders they pass. The search for call arguments works in two passes: it first gathers
 * constants and arguments from the files, then turns the arguments into numbers. Nothing is cached
 * between calls except the folder list, so each search reads the files again.
 */
#include "SourceScan.h"

#include "tests/support/TestPaths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>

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
        // The directory iterator throws on a folder that does not exist, so a missing one simply
        // adds no matches.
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
                // With an empty hint list no line qualifies and the result is empty; hints are
                // plain, case-sensitive substrings.
                bool hinted = false;
                for (const std::string& hint : hints)
                    hinted = hinted || line.find(hint) != std::string::npos;
                if (!hinted)
                    continue;
                // size() counts the whole match as well as the groups: "kTips = ([0-9]+);" has
                // size 2 and yields "12", while a pattern without groups has size 1 and yields the
                // whole match.
                for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end; ++it)
                    found.insert((*it)[it->size() > 1 ? 1 : 0].str());
            }
        }
    }
    return found;
}

std::set<int> FindCallArguments(const std::vector<std::string>& functions)
{
    std::string names;
    for (const std::string& function : functions)
        names += (names.empty() ? "" : "|") + function;
    // The argument must be a single word ending at a comma or bracket: "Stat(12, n)" gives "12",
    // but "Stat(kBase + 1)" and "Stat(-1)" give nothing. The leading \b keeps "Stat" from matching
    // inside "IncrementStat(".
    const std::regex call("\\b(?:" + names + ")\\(\\s*(\\w+)\\s*[,)]");
    const std::regex constant(R"(\b(?:constexpr|const)\s+(?:int|int32_t)\s+(\w+)\s*=\s*(-?\d+)\s*;)");
    const std::filesystem::path root(MD3_SOURCE_DIR);
    // Per file: its constants and the arguments of its calls; and every file's constants by name.
    std::vector<std::pair<std::map<std::string, int>, std::vector<std::string>>> files;
    std::map<std::string, std::set<int>> everywhere;
    for (const std::string& folder : GameCodeFolders()) {
        if (!std::filesystem::is_directory(root / folder))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
                continue;
            std::ifstream file(entry.path(), std::ios::binary);
            // These references point into the vector's last element and hold only until the next
            // emplace_back, which may move the elements.
            auto& [constants, arguments] = files.emplace_back();
            std::string line;
            while (std::getline(file, line)) {
                if (line.find("const") != std::string::npos && line.find('=') != std::string::npos)
                    for (std::sregex_iterator it(line.begin(), line.end(), constant), end; it != end; ++it) {
                        // A repeated name in one file keeps its last value here, while the set
                        // below keeps each differing value.
                        constants[(*it)[1].str()] = std::stoi((*it)[2].str());
                        everywhere[(*it)[1].str()].insert(std::stoi((*it)[2].str()));
                    }
                // A cheap substring test that spares most lines the regex; it may let
                // "IncrementStat(" through for "Stat", which the regex then rejects.
                const auto names = [&line](const std::string& function) {
                    return line.find(function + "(") != std::string::npos;
                };
                if (std::any_of(functions.begin(), functions.end(), names))
                    for (std::sregex_iterator it(line.begin(), line.end(), call), end; it != end; ++it)
                        arguments.push_back((*it)[1].str());
            }
        }
    }
    // Resolving waits until all files are read, because a constant may be defined in a file
    // visited after the call.
    std::set<int> found;
    for (const auto& [constants, arguments] : files) {
        for (const std::string& argument : arguments) {
            // The capture has at least one character, so argument[0] exists. A name set to 3 in
            // one file and 4 in another resolves only in files that define it themselves.
            if (std::isdigit(static_cast<unsigned char>(argument[0])))
                found.insert(std::stoi(argument));
            else if (const auto own = constants.find(argument); own != constants.end())
                found.insert(own->second);
            else if (const auto any = everywhere.find(argument);
                     any != everywhere.end() && any->second.size() == 1)
                found.insert(*any->second.begin());
        }
    }
    return found;
}

} // namespace SampleDataTest
