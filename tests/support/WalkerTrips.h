#pragma once
// The walker's trips as his log lines "Theo started moving from A to point B" tell them, { A, B } each, in
// the order he started them.

#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using Trips = std::vector<std::pair<std::string, std::string>>;

inline Trips WalkerTrips(const std::string& log)
{
    Trips trips;
    std::istringstream lines(log);
    const std::string start = "Theo started moving from ", middle = " to point ";
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(start), to = line.find(middle);
        if (at != std::string::npos && to != std::string::npos)
            trips.emplace_back(
                line.substr(at + start.size(), to - at - start.size()), line.substr(to + middle.size()));
    }
    return trips;
}

// The trips from the first one that starts at `point` on: each of them starts where he got to.
inline Trips WalkerTripsFrom(const std::string& log, const std::string& point)
{
    Trips trips = WalkerTrips(log);
    auto first = trips.begin();
    while (first != trips.end() && first->first != point)
        ++first;
    trips.erase(trips.begin(), first);
    return trips;
}

} // namespace testsupport
