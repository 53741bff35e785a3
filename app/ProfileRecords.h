#pragma once
// The records a player profile holds inside itself, in the body of the settings file "Setting" (and
// of the default profile collection at the end of "gamedata.bin"). Members the game gives no meaning
// yet are named after their kind and their position in the record; they are kept and written back.

#include "app/Record.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// One minigame level the player has met, keyed by levelKey (built by the minigame screen).
struct PuzzleLevelState {
    bool firstFlag = false;
    std::wstring levelKey;
    int32_t value3 = 0;
    bool secondFlag = false;
    bool skipped = false;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.firstFlag);
        f(s.levelKey);
        f(s.value3);
        f(s.secondFlag);
        f(s.skipped);
    }
    MD3_RECORD_OPERATIONS(PuzzleLevelState);
};

// An entry of the sea ponies' food stock: `count` of the food `name`.
struct FoodStockEntry {
    int32_t count = 0;
    bool flag1 = false;
    std::string name;
    bool flag2 = false;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.count);
        f(s.flag1);
        f(s.name);
        f(s.flag2);
    }
    MD3_RECORD_OPERATIONS(FoodStockEntry);
};

// float9 and float10 belong to the sea ponies' hair growth.
struct ProfileAuxRecord {
    bool flag1 = false;
    int32_t value2 = 0;
    float float3 = 0;
    float float4 = 0;
    std::vector<std::string> texts5;
    float float6 = 0;
    std::map<std::string, FoodStockEntry> foodStock; // keyed by the entry's name
    int32_t value8 = 0;
    float float9 = 0;
    float float10 = 0;
    float float11 = 0;
    int32_t value12 = 0;
    bool flag13 = false;
    bool flag14 = false;
    std::vector<int32_t> values15;
    bool flag16 = false;
    float float17 = 0;
    float float18 = 0;
    bool flag19 = false;
    float float20 = 0;
    float float21 = 0;
    int32_t value22 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.flag1);
        f(s.value2);
        f(s.float3);
        f(s.float4);
        f(s.texts5);
        f(s.float6);
        f(s.foodStock, &FoodStockEntry::name);
        f(s.value8);
        f(s.float9);
        f(s.float10);
        f(s.float11);
        f(s.value12);
        f(s.flag13);
        f(s.flag14);
        f(s.values15);
        f(s.flag16);
        f(s.float17);
        f(s.float18);
        f(s.flag19);
        f(s.float20);
        f(s.float21);
        f(s.value22);
    }
    MD3_RECORD_OPERATIONS(ProfileAuxRecord);
};

// One of the player's quests; the progress text shows "{0} ({1}/{2})" with progress and target.
struct QuestEntry {
    int32_t value1 = 0;
    int32_t progress = 0;
    int32_t questNumber = 0; // index of the quest definition
    int32_t state = 0; // 1 available, 2 active
    int32_t target = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.progress);
        f(s.questNumber);
        f(s.state);
        f(s.target);
    }
    MD3_RECORD_OPERATIONS(QuestEntry);
};

// The stored form of a flip-book animation's sequence (the engine's FrameSequenceInfo).
struct FrameAnimationEntry {
    std::string name;
    float mirrorX = 0; // -1 or 1
    float mirrorY = 0; // -1 or 1
    std::vector<std::string> frames;
    float frameDuration = 0; // seconds

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.name);
        f(s.mirrorX);
        f(s.mirrorY);
        f(s.frames);
        f(s.frameDuration);
    }
    MD3_RECORD_OPERATIONS(FrameAnimationEntry);
};

// The stored form of one frame's rectangle on the sheet (the engine's FrameRectInfo).
struct FrameAnimationRect {
    std::string name;
    uint32_t bottom = 0;
    uint32_t right = 0;
    uint32_t left = 0;
    uint32_t top = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.name);
        f(s.bottom);
        f(s.right);
        f(s.left);
        f(s.top);
    }
    MD3_RECORD_OPERATIONS(FrameAnimationRect);
};

// The stored form of one parsed frame-list file (the engine's FramedAnimationInfo in
// core3/FrameAnimationFiles.h), keyed by the frame-list file's path: the profile's cache of flip-book
// animations, filled by the engine and never pruned.
struct FrameAnimationSet {
    std::string fileName;
    std::map<std::string, FrameAnimationEntry> sequences; // keyed by the entry's name
    std::map<std::string, FrameAnimationRect> frames; // keyed by the frame's name
    std::string sheetPath;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.fileName);
        f(s.sequences, &FrameAnimationEntry::name);
        f(s.frames, &FrameAnimationRect::name);
        f(s.sheetPath);
    }
    MD3_RECORD_OPERATIONS(FrameAnimationSet);
};

struct NamedValue {
    int32_t value = 0;
    std::string name;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value);
        f(s.name);
    }
    MD3_RECORD_OPERATIONS(NamedValue);
};

// The statistics of one hidden-object scene, keyed by sceneName (the board's GetSceneStats): what makes
// the next visit of the scene different. The named accessors give the members their meaning; texts9 is
// kept and written back.
struct HOSceneProgress {
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::map<std::string, NamedValue> firstValues; // keyed by the value's name
    std::map<std::string, NamedValue> secondValues; // keyed by the value's name
    std::wstring sceneName;
    std::vector<std::string> texts6;
    int32_t value7 = 0;
    int32_t value8 = 0;
    std::vector<std::string> texts9;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.value2);
        f(s.firstValues, &NamedValue::name);
        f(s.secondValues, &NamedValue::name);
        f(s.sceneName);
        f(s.texts6);
        f(s.value7);
        f(s.value8);
        f(s.texts9);
    }
    int32_t& InteractiveIndex() { return value1; } // the next interactive puzzle
    int32_t& VisitCycle() { return value2; } // 0 to 4; the broken item and placement variant
    std::map<std::string, NamedValue>& SilhouetteUsage() { return firstValues; } // item -> cards made
    std::map<std::string, NamedValue>& WordUsage() { return secondValues; } // item -> cards made
    std::vector<std::string>& RiddleList() { return texts6; } // filled on the first visit
    int32_t& RiddleIndex() { return value7; } // 0 to 9
    int32_t& PlayCount() { return value8; } // completed visits

    MD3_RECORD_OPERATIONS(HOSceneProgress);
};

namespace AD {

// A hidden-object scene of the park and its unlock state, keyed by SceneName; the attribute names
// of "data/SceneData.xml".
struct HOLocationData {
    bool firstFlag = false;
    int32_t CorespondingPuzzle = 0; // minigame type id
    bool IsActive = false;
    bool IsOpened = false;
    bool IsNew = false;
    int32_t MirrorChance = 0;
    bool secondFlag = false;
    std::wstring SceneName;
    std::string Type;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.firstFlag);
        f(s.CorespondingPuzzle);
        f(s.IsActive);
        f(s.IsOpened);
        f(s.IsNew);
        f(s.MirrorChance);
        f(s.secondFlag);
        f(s.SceneName);
        f(s.Type);
    }
    MD3_RECORD_OPERATIONS(HOLocationData);
};

// A minigame of the park and the number of puzzles that unlock it ("data/minigames.xml").
struct MiniGameData {
    int32_t GameType = 0;
    int32_t PuzzlesToUnlock = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.GameType);
        f(s.PuzzlesToUnlock);
    }
    MD3_RECORD_OPERATIONS(MiniGameData);
};

} // namespace AD

// A good on sale at the park's market: how many pieces are left, the item's name in the hidden-object
// item catalogue and the price of one piece. The other members carry their bytes; nothing gives them a
// meaning yet.
struct MarketEntry {
    int32_t value1 = 0;
    int32_t quantity = 0;
    std::string name;
    int32_t price = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    std::wstring text7;
    int32_t value8 = 0;
    int32_t value9 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.quantity);
        f(s.name);
        f(s.price);
        f(s.value5);
        f(s.value6);
        f(s.text7);
        f(s.value8);
        f(s.value9);
    }
    MD3_RECORD_OPERATIONS(MarketEntry);
};

// A decoration spot's saved state, keyed by the spot's name: the decoration class on it (for example
// "lamppost3"), whether it is mirrored, whether the player has a decoration there, the spot's kind (its
// entry of the decoration list "data/decor.xml") and the decoration's group (1 benches .. 6 tables).
struct DecorationEntry {
    std::string decoration;
    bool flipped = false;
    bool hasDecoration = false;
    std::string kind;
    int32_t type = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.decoration);
        f(s.flipped);
        f(s.hasDecoration);
        f(s.kind);
        f(s.type);
    }
    MD3_RECORD_OPERATIONS(DecorationEntry);
};

// The decoration panel's state of one decoration class, keyed by the class name: locked by a trophy not
// yet earned, and still marked NEW (the player has not seen it in the panel yet).
struct DecorationMark {
    bool locked = false;
    std::string name;
    bool isNew = false;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.locked);
        f(s.name);
        f(s.isNew);
    }
    MD3_RECORD_OPERATIONS(DecorationMark);
};

// The park's decorations: the spots' saved states, the decoration classes' marks and the number of
// decorations the player has placed (bought less removed). flag and value5 carry their bytes; nothing
// gives them a meaning yet.
struct DecorationState {
    std::map<std::string, DecorationEntry> owned; // keyed by the spot's kind
    std::map<std::string, DecorationMark> marks; // keyed by the decoration class name
    bool flag = false;
    int32_t placedCount = 0;
    int32_t value5 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.owned, &DecorationEntry::kind);
        f(s.marks, &DecorationMark::name);
        f(s.flag);
        f(s.placedCount);
        f(s.value5);
    }
    MD3_RECORD_OPERATIONS(DecorationState);
};

struct HOBoardItem {
    std::wstring name;
    bool flag = false;
    std::wstring text;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.name);
        f(s.flag);
        f(s.text);
    }
    MD3_RECORD_OPERATIONS(HOBoardItem);
};

struct HOBoardGroup {
    std::wstring name;
    std::set<std::wstring> names;
    int32_t value = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.name);
        f(s.names);
        f(s.value);
    }
    MD3_RECORD_OPERATIONS(HOBoardGroup);
};

// The progress of a visit of one hidden-object scene, keyed by sceneName (the board's
// GetSceneProgress). The named accessors give the members their meaning; items is kept and written back.
struct HOSceneBoardState {
    std::vector<HOBoardItem> items;
    int32_t value2 = 0;
    std::wstring sceneName;
    int32_t value4 = 0;
    int32_t value5 = 0;
    std::map<std::wstring, HOBoardGroup> firstGroups; // keyed by the group's name
    std::map<std::wstring, HOBoardGroup> secondGroups; // keyed by the group's name

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.items);
        f(s.value2);
        f(s.sceneName);
        f(s.value4);
        f(s.value5);
        f(s.firstGroups, &HOBoardGroup::name);
        f(s.secondGroups, &HOBoardGroup::name);
    }
    int32_t& CardsCompletedThisVisit() { return value2; }
    int32_t& GoldOfScene() { return value4; } // only ever added to
    int32_t& TokensThisVisit() { return value5; }
    // Card caption -> {caption, item names, role}; erased as cards are completed.
    std::map<std::wstring, HOBoardGroup>& SavedCards() { return firstGroups; }
    // Quest item id -> card record.
    std::map<std::wstring, HOBoardGroup>& QuestItems() { return secondGroups; }

    MD3_RECORD_OPERATIONS(HOSceneBoardState);
};

struct SprintRound {
    std::vector<std::wstring> scenes; // still to play, consumed from the end
    int32_t storedTime = 0; // seconds of the completed round; 0 when never completed
    int32_t value3 = 0; // seconds left while the round is active, else 0

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.scenes);
        f(s.storedTime);
        f(s.value3);
    }
    MD3_RECORD_OPERATIONS(SprintRound);
};

struct SprintRounds {
    std::vector<SprintRound> rounds;
    int32_t activeRound = 0; // negative when no round is active
    int32_t value3 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.rounds);
        f(s.activeRound);
        f(s.value3);
    }
    MD3_RECORD_OPERATIONS(SprintRounds);
};

// 45 values numbered from 0. All are int32 but value 10 and value 37 (the play time in seconds),
// which are floats and live in value10 and playTime; values[10] and values[37] are not used.
struct LifetimeStatistics {
    static constexpr std::size_t kCount = 45;
    static constexpr std::size_t kFloatValue = 10;
    static constexpr std::size_t kPlayTime = 37;

    std::array<int32_t, kCount> values {};
    float value10 = 0;
    float playTime = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        for (std::size_t i = 0; i < kCount; ++i) {
            if (i == kFloatValue)
                f(s.value10);
            else if (i == kPlayTime)
                f(s.playTime);
            else
                f(s.values[i]);
        }
    }
    MD3_RECORD_OPERATIONS(LifetimeStatistics);
};

// A new profile has 22 in value2, -1 in value3 and false in flag.
struct ProfileSmallRecord {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    bool flag = false;
    int32_t value5 = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.value1);
        f(s.value2);
        f(s.value3);
        f(s.flag);
        f(s.value5);
    }
    MD3_RECORD_OPERATIONS(ProfileSmallRecord);
};

struct NamedNumber {
    std::string name;
    int32_t value = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.name);
        f(s.value);
    }
    MD3_RECORD_OPERATIONS(NamedNumber);
};

struct NamedFloat {
    std::string name;
    float value = 0;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.name);
        f(s.value);
    }
    MD3_RECORD_OPERATIONS(NamedFloat);
};

struct NamedIntList {
    std::string name;
    std::vector<int32_t> values;

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.name);
        f(s.values);
    }
    MD3_RECORD_OPERATIONS(NamedIntList);
};
