#include "tools/sampledata/writers/SampleMinigameLevels.h"

#include <utility>

namespace SampleData {

namespace {

struct Rule {
    int a, b, c, kind, secondKind;
};

// The rooms of the castle with their items ({item, column, row}); characters 0 to 7 live in rooms of
// family 1, objects 8 to 13 in rooms of family 0. The rule cards stand in two columns at the right.
AD::MysteryCastleLevelData CastleLevel(std::vector<std::pair<int, std::pair<int, int>>> items, std::vector<Rule> rules)
{
    AD::MysteryCastleLevelData level;
    level.value1 = 5; // rows
    level.value2 = 3; // columns
    for (const auto& [id, cell] : items)
        level.quads.push_back({ id, cell.first, cell.second, id <= 7 ? 1 : 0 });
    int index = 0;
    for (const Rule& rule : rules) {
        AD::MysteryCastleSlotData entry;
        entry.value1 = rule.a;
        entry.value2 = rule.b;
        entry.value3 = rule.c;
        entry.value4 = rule.kind;
        entry.value5 = rule.secondKind;
        entry.value6 = 300 + (index % 2) * 260;
        entry.value7 = -420 + (index / 2) * 150;
        ++index;
        level.slots.push_back(entry);
    }
    return level;
}

} // namespace

// Mystery Castle: level 1 is solved by two swaps (items 1 and 2, then 4 and 5).
void AddSampleMysteryCastleLevels(AD::MinigameLevelTables& tables)
{
    const std::vector<std::pair<int, std::pair<int, int>>> objects = { { 8, { 1, 0 } }, { 9, { 2, 2 } },
        { 10, { 1, 3 } }, { 11, { 2, 3 } }, { 12, { 1, 4 } }, { 13, { 2, 4 } } };
    auto level1 = objects;
    level1.insert(level1.end(), { { 0, { 0, 1 } }, { 2, { 1, 1 } }, { 1, { 2, 1 } }, { 3, { 0, 2 } }, { 5, { 1, 2 } }, { 4, { 0, 3 } } });
    tables.mysteryCastle.push_back(CastleLevel(level1, { { 0, 1, -1, 0, 0 }, { 3, 5, -1, 4, 0 } }));

    // Level 2: a chained rule (0 left of 2, which stands right above object 9), a neighbour and two
    // separations; two swaps.
    auto level2 = objects;
    level2.insert(level2.end(), { { 2, { 0, 1 } }, { 1, { 1, 1 } }, { 0, { 2, 1 } }, { 3, { 0, 2 } }, { 5, { 1, 2 } }, { 4, { 0, 3 } } });
    const std::vector<Rule> characterRules = { { 0, 2, 9, 2, 4 }, { 3, 5, -1, 4, 0 }, { 1, 4, -1, 8, 0 }, { 4, 3, -1, 7, 0 } };
    tables.mysteryCastle.push_back(CastleLevel(level2, characterRules));

    // Level 3: the characters of level 2 and two rules among the objects; four swaps.
    std::vector<std::pair<int, std::pair<int, int>>> level3 = { { 8, { 1, 0 } }, { 9, { 2, 2 } }, { 11, { 1, 3 } },
        { 10, { 2, 3 } }, { 13, { 1, 4 } }, { 12, { 2, 4 } } };
    level3.insert(level3.end(), { { 2, { 0, 1 } }, { 1, { 1, 1 } }, { 0, { 2, 1 } }, { 3, { 0, 2 } }, { 5, { 1, 2 } }, { 4, { 0, 3 } } });
    std::vector<Rule> rules3 = characterRules;
    rules3.push_back({ 12, 13, -1, 0, 0 });
    rules3.push_back({ 10, 12, -1, 6, 0 });
    tables.mysteryCastle.push_back(CastleLevel(level3, rules3));
}

} // namespace SampleData
