#pragma once
// The game database: the game's static content read from "gamedata.bin" at start-up, 27 sections in
// a fixed order, the last of them the default profile collection. Maps are keyed by a member of
// their records, which on the wire carry their own key.

#include "app/GameDataRecords.h"
#include "app/MinigameLevels.h"
#include "app/ParkRecords.h"
#include "app/ProfileCollection.h"
#include "app/Record.h"
#include "app/SceneRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct GameDatabase {
    std::map<std::string, AD::AchievementData> achievements; // 1, keyed by name
    std::map<std::string, AD::NodeTreeData> nodeTrees; // 2, keyed by key
    std::map<std::string, AD::RippleMeshData> rippleMeshes; // 3, keyed by name
    std::map<std::string, AD::FoodData> foodList; // 4, keyed by name
    std::vector<AD::NodeGroupData> nodeGroups; // 5
    std::vector<int32_t> sprintTimeLimits; // 6, seconds per sprint round
    std::map<std::string, AD::MotionPathData> motionPaths; // 7, keyed by name
    std::vector<AD::WaypointGraphData> waypointGraphs; // 8
    AD::BonusGoalsData bonusGoals; // 9
    std::map<std::string, AD::DecorData> decorations; // 10, keyed by name
    std::map<std::string, AD::TrophyData> trophies; // 11, keyed by name
    std::map<std::string, AD::Dialog> dialogs; // 12, keyed by id
    std::map<std::string, AD::RainbowFishData> rainbowFish; // 13, keyed by name
    std::vector<int32_t> castlePrices; // 14
    std::map<std::string, AD::PlacementGroupData> placementGroups; // 15, keyed by name
    std::map<std::string, AD::InteractiveItemData> interactiveItems; // 16, keyed by name
    std::vector<AD::MarketGoodData> marketGoods; // 17
    AD::MinigameLevelTables minigameLevels; // 18
    std::map<std::string, AD::PointData> points; // 19, keyed by name
    AD::ParkMapData parkMap; // 20
    std::vector<AD::ParkUpgradeData> parkUpgrades; // 21
    std::vector<AD::QuestData> quests; // 22
    AD::NumberedTextsData numberedTexts; // 23
    std::vector<AD::MarketValueData> marketValues; // 24
    std::vector<AD::IntQuadData> intQuads; // 25
    std::vector<AD::TrophyStepData> trophySteps; // 26
    ProfileCollection profiles; // 27

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.achievements, &AD::AchievementData::name);
        f(s.nodeTrees, &AD::NodeTreeData::key);
        f(s.rippleMeshes, &AD::RippleMeshData::name);
        f(s.foodList, &AD::FoodData::name);
        f(s.nodeGroups);
        f(s.sprintTimeLimits);
        f(s.motionPaths, &AD::MotionPathData::name);
        f(s.waypointGraphs);
        f(s.bonusGoals);
        f(s.decorations, &AD::DecorData::name);
        f(s.trophies, &AD::TrophyData::name);
        f(s.dialogs, &AD::Dialog::id);
        f(s.rainbowFish, &AD::RainbowFishData::name);
        f(s.castlePrices);
        f(s.placementGroups, &AD::PlacementGroupData::name);
        f(s.interactiveItems, &AD::InteractiveItemData::name);
        f(s.marketGoods);
        f(s.minigameLevels);
        f(s.points, &AD::PointData::name);
        f(s.parkMap);
        f(s.parkUpgrades);
        f(s.quests);
        f(s.numberedTexts);
        f(s.marketValues);
        f(s.intQuads);
        f(s.trophySteps);
        f(s.profiles);
    }
    MD3_RECORD_OPERATIONS(GameDatabase);
};
