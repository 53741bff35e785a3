#pragma once
// Records of the game database "gamedata.bin", sections 9 to 17: bonus goals, decorations, trophies,
// dialogues, rainbow fish, placement groups, interactive items and market goods.

#include "app/GameDataRecords.h"
#include "app/Record.h"
#include "core3/MathTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace AD {

// A goal's target is value3 plus value1 times the repetition count the goals panel keeps.
struct BonusGoalData {
    std::wstring text;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.text);
        f(s.value1);
        f(s.value2);
        f(s.value3);
        f(s.value4);
        f(s.value5);
    }
    MD3_RECORD_OPERATIONS(BonusGoalData);
};

struct BonusStepData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    float factor = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.value2);
        f(s.factor);
    }
    MD3_RECORD_OPERATIONS(BonusStepData);
};

// A band of values lower..upper with its percentage.
struct ScoreBandData {
    int32_t upper = 0;
    float percent = 0;
    int32_t lower = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.upper);
        f(s.percent);
        f(s.lower);
    }
    MD3_RECORD_OPERATIONS(ScoreBandData);
};

// Section 9 (one record): goal n of a hidden-object scene is goals[n - 1].
struct BonusGoalsData {
    std::vector<BonusGoalData> goals;
    float x = 0;
    float y = 0;
    int32_t value = 0;
    std::vector<BonusStepData> listA;
    std::vector<ScoreBandData> listB;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.goals);
        f(s.x);
        f(s.y);
        f(s.value);
        f(s.listA);
        f(s.listB);
    }
    MD3_RECORD_OPERATIONS(BonusGoalsData);
};

// Section 10, keyed by name; "data/decor.xml" fills the same record.
struct DecorData {
    int32_t area = 0;
    std::vector<int32_t> available;
    int32_t type = 0; // a decoration type value
    std::string value;
    int32_t layer = 0;
    std::string name;
    std::string underLayer;
    Core::Vector2 position; // two floats, without the leading byte of a path point

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.area);
        f(s.available);
        f(s.type);
        f(s.value);
        f(s.layer);
        f(s.name);
        f(s.underLayer);
        f(s.position.x);
        f(s.position.y);
    }
    MD3_RECORD_OPERATIONS(DecorData);
};

// Section 11, keyed by name: the trophy number of a hidden-object item.
struct TrophyData {
    std::string name;
    int32_t value = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.name);
        f(s.value);
    }
    MD3_RECORD_OPERATIONS(TrophyData);
};

// What the story does at a dialogue line: the type (see story/dialogue/DialogLineParsing.h) and its
// argument, the upper-cased quest id of a quest offer.
struct DialogAction {
    std::string value;
    int32_t type = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value);
        f(s.type);
    }
    MD3_RECORD_OPERATIONS(DialogAction);
};

// One spoken line: its action, the speaker's emotion, the localised text cut into pages, the screen side
// of a "SHOW" command, the upper-cased speaker id and one voice-over name per page.
struct DialogLine {
    DialogAction action;
    int32_t emotion = 0;
    std::vector<std::wstring> pages;
    int32_t side = 0;
    std::string speaker;
    std::vector<std::wstring> voices;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.action);
        f(s.emotion);
        f(s.pages);
        f(s.side);
        f(s.speaker);
        f(s.voices);
    }
    MD3_RECORD_OPERATIONS(DialogLine);
};

// Section 12, keyed by id.
struct Dialog {
    std::string background;
    std::string id;
    std::vector<DialogLine> lines;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.background);
        f(s.id);
        f(s.lines);
    }
    MD3_RECORD_OPERATIONS(Dialog);
};

// Section 13, keyed by name: pair3 is the start of the fish's path, pair1 its end.
struct RainbowFishData {
    std::string objectName;
    float value1 = 0;
    FlaggedPair pair1;
    int32_t value2 = 0;
    std::string name;
    int32_t value3 = 0;
    FlaggedPair pair2;
    float value4 = 0;
    float value5 = 0;
    FlaggedPair pair3;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.objectName);
        f(s.value1);
        f(s.pair1);
        f(s.value2);
        f(s.name);
        f(s.value3);
        f(s.pair2);
        f(s.value4);
        f(s.value5);
        f(s.pair3);
    }
    MD3_RECORD_OPERATIONS(RainbowFishData);
};

// Section 15, keyed by name (a hidden-object scene's name).
struct PlacementGroupData {
    std::vector<std::string> first;
    std::vector<std::string> second;
    std::vector<std::string> third;
    std::string name;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.first);
        f(s.second);
        f(s.third);
        f(s.name);
    }
    MD3_RECORD_OPERATIONS(PlacementGroupData);
};

// Section 16, keyed by name.
struct InteractiveItemData {
    bool flag1 = false;
    bool flag2 = false;
    std::string name;
    bool flag3 = false;
    std::string target;
    bool flag4 = false;
    int32_t value = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.flag1);
        f(s.flag2);
        f(s.name);
        f(s.flag3);
        f(s.target);
        f(s.flag4);
        f(s.value);
    }
    MD3_RECORD_OPERATIONS(InteractiveItemData);
};

// An element of section 17.
struct MarketGoodData {
    std::string name;
    int32_t value1 = 0;
    float value2 = 0;
    int32_t value3 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.name);
        f(s.value1);
        f(s.value2);
        f(s.value3);
    }
    MD3_RECORD_OPERATIONS(MarketGoodData);
};

} // namespace AD
