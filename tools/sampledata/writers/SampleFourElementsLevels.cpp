/*
 * Turns three constant tables (elements, recipes and goals) into the one data object that
 * describes the minigame. The tables are tied together by element type numbers: recipes name their
 * ingredients and results by them, and goals name the element to reach. The builder copies each
 * table in its written order and checks nothing, so a new recipe or goal must use a type that the
 * element table holds.
 */
#include "tools/sampledata/writers/SampleFourElementsLevels.h"

namespace SampleData {

namespace {

// Groups: the row an element stands in and the sound it makes.
enum Group { kFire = 0, kWater = 1, kEarth = 2, kAir = 3 };

struct Element {
    int type;
    Group group;
    const wchar_t* name;
};

// Each type equals its position here, 0 to 38, so renumbering an element means changing the
// recipes and goals too. Types 0, 9, 17 and 26 are the base elements: no recipe results in them.
const Element kElements[] = { { 0, kFire, L"FET_Fire" }, { 1, kFire, L"FET_Lava" }, { 2, kFire, L"FET_Energy" },
    { 3, kFire, L"FET_Volcano" }, { 4, kWater, L"FET_Steam" }, { 5, kFire, L"FET_Metal" },
    { 6, kFire, L"FET_Electricity" }, { 7, kFire, L"FET_Glass" }, { 8, kFire, L"FET_Brick" },
    { 9, kWater, L"FET_Water" }, { 10, kWater, L"FET_Rain" }, { 11, kWater, L"FET_Mud" },
    { 12, kWater, L"FET_Swamp" }, { 13, kWater, L"FET_Geyser" }, { 14, kWater, L"FET_Sauna" },
    { 15, kWater, L"FET_Storm" }, { 16, kEarth, L"FET_Clay" }, { 17, kEarth, L"FET_Earth" },
    { 18, kEarth, L"FET_Stone" }, { 19, kEarth, L"FET_Sand" }, { 20, kEarth, L"FET_Quicksand" },
    { 21, kEarth, L"FET_Mudslide" }, { 22, kEarth, L"FET_Sandstorm" }, { 23, kEarth, L"FET_Crystal" },
    { 24, kEarth, L"FET_Diamond" }, { 25, kEarth, L"FET_Statue" }, { 26, kAir, L"FET_Air" },
    { 27, kAir, L"FET_Wind" }, { 28, kAir, L"FET_Hurricane" }, { 29, kAir, L"FET_Lightning" },
    { 30, kAir, L"FET_PlasmaBall" }, { 31, kAir, L"FET_LightningInABottle" }, { 32, kAir, L"FET_Battery" },
    { 33, kAir, L"FET_Magic" }, { 34, kAir, L"FET_Ring" }, { 35, kAir, L"FET_Dent" }, { 36, kAir, L"FET_Crime" },
    { 37, kAir, L"FET_Revolution" }, { 38, kAir, L"FET_Apocalypse" } };

// {first ingredient, second ingredient, result}: every pair appears once.
const int kRecipes[][3] = { { 0, 17, 1 }, { 0, 26, 2 }, { 1, 17, 3 }, { 0, 9, 4 }, { 0, 18, 5 }, { 2, 5, 6 },
    { 0, 19, 7 }, { 0, 16, 8 }, { 9, 26, 10 }, { 9, 17, 11 }, { 11, 9, 12 }, { 4, 17, 13 }, { 4, 18, 14 },
    { 10, 27, 15 }, { 11, 19, 16 }, { 1, 9, 18 }, { 18, 26, 19 }, { 19, 9, 20 }, { 11, 17, 21 }, { 19, 27, 22 },
    { 7, 2, 23 }, { 23, 1, 24 }, { 18, 33, 25 }, { 26, 2, 27 }, { 27, 15, 28 }, { 15, 6, 29 }, { 6, 7, 30 },
    { 29, 7, 31 }, { 6, 18, 32 }, { 2, 23, 33 }, { 5, 24, 34 }, { 5, 28, 35 }, { 34, 33, 36 }, { 36, 2, 37 },
    { 3, 28, 38 } };

// Level 1: Steam (fire and water). Level 2: Quicksand (lava, stone, sand, quicksand). Level 3:
// Lightning (energy, lava, stone, metal, electricity, rain, wind, storm, lightning).
const int kGoals[] = { 4, 20, 29 };

} // namespace

AD::FourElementsData MakeSampleFourElements()
{
    AD::FourElementsData data;
    for (const Element& e : kElements) {
        AD::FourElementsElementData element;
        // The id takes the group, so elements of a group share it; the unique number goes into
        // value. Steam gets id 1 and value 4.
        element.id = e.group;
        element.name = e.name;
        element.value = e.type;
        data.elements.push_back(element);
    }
    for (const auto& r : kRecipes) {
        AD::FourElementsGroupData recipe;
        // Fire and Earth making Lava, { 0, 17, 1 }, becomes members 0 and 17 with value 1.
        recipe.members = { r[0], r[1] };
        recipe.value = r[2];
        data.groups.push_back(recipe);
    }
    for (const int goal : kGoals) {
        // A default level is added with each goal to keep both lists the same length: values[1] =
        // 20 belongs to levels[1].
        data.levels.emplace_back();
        data.values.push_back(goal);
    }
    return data;
}

} // namespace SampleData
