#pragma once
// Records of the game database "gamedata.bin", sections 19 to 26: points of interest, the park map,
// park upgrades, quests, numbered texts, market values, integer quads and trophy steps.

#include "app/GameDataRecords.h"
#include "app/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace AD {

struct PointActionLine {
    std::string animationName;
    std::wstring LocalizedTextId;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.animationName);
        f(s.LocalizedTextId);
    }
    MD3_RECORD_OPERATIONS(PointActionLine);
};

struct PointAction {
    int32_t id = 0;
    std::vector<PointActionLine> Lines;
    int32_t priority = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.id);
        f(s.Lines);
        f(s.priority);
    }
    MD3_RECORD_OPERATIONS(PointAction);
};

// Section 19, keyed by name (a waypoint name); "data/pointsData.xml" fills the same record.
struct PointData {
    std::vector<PointAction> actions;
    std::string name;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.actions);
        f(s.name);
    }
    MD3_RECORD_OPERATIONS(PointData);
};

// An unlock entry: `scenes` are scene names separated by ",", `upgrades` upgrade ids.
struct SceneUnlockData {
    std::string name;
    std::string scenes;
    std::vector<int32_t> upgrades;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.name);
        f(s.scenes);
        f(s.upgrades);
    }
    MD3_RECORD_OPERATIONS(SceneUnlockData);
};

struct ObstacleData {
    std::vector<int32_t> unlockEntries; // numbers of unlock entries, counted from 1
    int32_t target = 0;
    std::string name;
    bool needsGloves = false;
    FlaggedPair markerPosition;
    std::string sceneToUnlock;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.unlockEntries);
        f(s.target);
        f(s.name);
        f(s.needsGloves);
        f(s.markerPosition);
        f(s.sceneToUnlock);
    }
    MD3_RECORD_OPERATIONS(ObstacleData);
};

// Section 20 (one record).
struct ParkMapData {
    std::vector<SceneUnlockData> unlocks;
    std::vector<ObstacleData> obstacles;
    std::vector<std::vector<int32_t>> puzzlePlaces;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.unlocks);
        f(s.obstacles);
        f(s.puzzlePlaces);
    }
    MD3_RECORD_OPERATIONS(ParkMapData);
};

// An element of section 21, looked up by name or id.
struct ParkUpgradeData {
    FlaggedPair pair1;
    bool flag = false;
    std::wstring name;
    int32_t id = 0;
    std::string objectName;
    FlaggedPair pair2;
    float value = 0;
    std::string extra;
    FlaggedPair pair3;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.pair1);
        f(s.flag);
        f(s.name);
        f(s.id);
        f(s.objectName);
        f(s.pair2);
        f(s.value);
        f(s.extra);
        f(s.pair3);
    }
    MD3_RECORD_OPERATIONS(ParkUpgradeData);
};

// An element of section 22; "Data/quests.xml" fills the same record under these attribute names.
struct QuestData {
    std::wstring LocalizedDescriptionTextId;
    int32_t GroupId = 0;
    int32_t index = 0;
    std::wstring ItemID;
    int32_t ItemsCount = 0;
    int32_t LevelId = 0;
    std::wstring LocalizedQuestGiverTextId;
    std::wstring QuestID;
    std::wstring LocalizedQuestTitleTextId;
    std::wstring LocalizedRequiredItemTextId;
    std::wstring Reward;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.LocalizedDescriptionTextId);
        f(s.GroupId);
        f(s.index);
        f(s.ItemID);
        f(s.ItemsCount);
        f(s.LevelId);
        f(s.LocalizedQuestGiverTextId);
        f(s.QuestID);
        f(s.LocalizedQuestTitleTextId);
        f(s.LocalizedRequiredItemTextId);
        f(s.Reward);
    }
    MD3_RECORD_OPERATIONS(QuestData);
};

struct NumberedTextData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::wstring text;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.value2);
        f(s.text);
    }
    MD3_RECORD_OPERATIONS(NumberedTextData);
};

// Section 23 (one record).
struct NumberedTextsData {
    std::vector<NumberedTextData> entries;
    int32_t value = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.entries);
        f(s.value);
    }
    MD3_RECORD_OPERATIONS(NumberedTextsData);
};

// An element of section 24: a market value rule for lists of values.size() elements.
struct MarketValueData {
    std::vector<int32_t> values;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.values);
        f(s.value1);
        f(s.value2);
        f(s.value3);
    }
    MD3_RECORD_OPERATIONS(MarketValueData);
};

// An element of section 25, and a row of four numbers in the minigame level tables.
struct IntQuadData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.value2);
        f(s.value3);
        f(s.value4);
    }
    MD3_RECORD_OPERATIONS(IntQuadData);
};

// An element of section 26: the step of statistics counter `stat` reached at `threshold`.
struct TrophyStepData {
    int32_t threshold = 0;
    int32_t stat = 0;
    int32_t reward = 0;
    bool flag1 = false; // when false the step is also reached at the counter's first increment
    bool flag2 = false;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.threshold);
        f(s.stat);
        f(s.reward);
        f(s.flag1);
        f(s.flag2);
    }
    MD3_RECORD_OPERATIONS(TrophyStepData);
};

} // namespace AD
