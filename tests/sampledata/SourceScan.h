#pragma once
// Names that the project's sources use, found by pattern: the text keys and font files the sample data
// folder must provide.

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace SampleDataTest {

// Every first capture group (the whole match without one) of pattern in the files below the source
// folders app/, core3/, anims/, screens/ and game_main/ whose names end in ".anim", ".cpp" or ".h". Only
// lines holding one of the hints are searched (a match never spans lines).
std::set<std::string> FindInSources(const std::regex& pattern, const std::vector<std::string>& hints);
// The same below the given source folders.
std::set<std::string> FindInFolders(
    const std::regex& pattern, const std::vector<std::string>& hints, const std::vector<std::string>& folders);
// Every source folder of the two programs' code: the one above and the game's own (hidden-object scenes,
// park, story, minigames, bonus).
const std::vector<std::string>& GameCodeFolders();

} // namespace SampleDataTest
