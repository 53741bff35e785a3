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
// The numbers the game's code hands as first argument to any of the named functions: a number written in
// the call, or a named integer constant ("constexpr int kName = 12;") of the calling file, else of any
// file of the game's code where every definition of that name agrees. Other arguments are passed over.
std::set<int> FindCallArguments(const std::vector<std::string>& functions);

} // namespace SampleDataTest
