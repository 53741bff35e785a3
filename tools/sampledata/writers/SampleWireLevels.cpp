#include "tools/sampledata/writers/SampleWireLevels.h"

#include <utility>
#include <vector>

namespace SampleData {

namespace {

AD::WireItemData Node(std::vector<int32_t> wiredTo, bool movable)
{
    AD::WireItemData node;
    node.values = std::move(wiredTo);
    node.flag = movable;
    return node;
}

// Five movable nodes, each wired once to every later one.
AD::WireLevelData Mesh()
{
    AD::WireLevelData level;
    for (int32_t i = 0; i < 5; ++i) {
        std::vector<int32_t> later;
        for (int32_t j = i + 1; j < 5; ++j)
            later.push_back(j);
        level.items.push_back(Node(later, true));
    }
    return level;
}

} // namespace

void AddSampleWireLevels(AD::MinigameLevelTables& tables)
{
    // Solved with the nodes at (-338, -267), (-104, -289), (272, -273), (-48, 59): every edge of the ring
    // passes one or two targets. Inside the play area wherever the card machine stands.
    AD::WireLevelData ring;
    ring.items = { Node({ 1 }, true), Node({ 2 }, true), Node({ 3 }, true), Node({ 0 }, true) };
    tables.wire.push_back(ring);
    // Solved with the nodes at (216, -413), (272, -165), (-134, -133), (-338, -183), (66, 77), wherever
    // the card machine stands.
    tables.wire.push_back(Mesh());
    // Solved with the nodes at (138, 85), (-458, -251), (-104, 27), (216, -355), (382, -221): one target
    // of this scene lies right of the play area of a 4:3 display, so this level needs a wider one, where
    // the card machine stands at x = 0.
    tables.wire.push_back(Mesh());
}

} // namespace SampleData
