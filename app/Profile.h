#pragma once
// One player's profile: progress, money, park state, quests, statistics and options, as it is laid
// out in the settings file "Setting". Members the game gives no meaning yet are named after their
// kind and their position in the layout (value19 is the 19th member); they are kept and written back.

#include "app/ProfileRecords.h"
#include "app/Record.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// The counters kept among the profile's numbered floats, one number each.
constexpr int32_t kNumberSkippedLevels = 1; // minigame levels skipped and not won since
constexpr int32_t kNumberScreenFirstWins = 2; // first wins of minigame levels on the minigame screen
constexpr int32_t kNumberCompletedQuests = 3; // the hidden-object quests' completed-quest tally

// The most coins a balance counts, either way: the sums and differences of two balances stay within an
// int.
inline constexpr float kMostCoins = 1e9f;
// The whole coins of a balance, as the game shows and counts them: the fraction dropped, a value that is
// no number (a damaged save can hold any float) as 0, one beyond kMostCoins either way as kMostCoins.
int WholeCoins(float coins);

// A plain profile: every number 0, every flag false, every string and container empty. The values a
// new player starts with are set on top of it by the profile manager.
struct PlayerProfile {
    std::vector<int32_t> achievementEventCounters; // one counter per achievement event number
    // Numbered lists of 16-bit values: 1 upgrade states, 2 set flags, 3 options, 4 reward totals,
    // 5 granted unlocks, 6 obstacle progress, 7 puzzle places, 8 arcade.
    std::map<int32_t, std::vector<int16_t>> shortLists;
    std::map<std::wstring, PuzzleLevelState> puzzleLevelStates; // keyed by levelKey
    float ambientVolume = 0; // percent
    ProfileAuxRecord aux;
    std::vector<QuestEntry> questEntries;
    std::set<int32_t> shownTutorials;
    // Numbered lists of wide strings: 1 intro markers, 2 dialogues played, 3 characters met,
    // 4 seek-and-sprint markers.
    std::map<int32_t, std::vector<std::wstring>> wordLists;
    bool keepAspect = false; // keep the design aspect ratio in full screen
    std::map<std::string, NamedNumber> namedNumbers; // keyed by name
    std::map<int32_t, std::string> numberedStrings;
    std::set<int32_t> numberSet;
    std::map<std::string, NamedFloat> namedFloats; // keyed by name
    bool advanceDialogue = false; // dialogues advance by themselves
    bool autoHint = false; // the hint pop-up opens by itself
    std::map<int32_t, float> numberedFloats; // by the kNumber... numbers above
    std::vector<bool> firstFlagBits;
    std::map<int32_t, std::vector<int16_t>> bonusGoalShortLists;
    int32_t value19 = 0;
    int32_t castleCrestState = 0;
    bool mirrorMode = false; // option: scenes may be shown mirrored
    int64_t creationTime = 0; // seconds since 1970
    std::string text23;
    int32_t value24 = 0; // the current quest group (1 in a new profile)
    int32_t value25 = 0;
    int32_t obstacleBeingCleared = 0; // -1 when none
    // The custom cursors tried and counted towards the "cursors tried" statistic, each once: bits 0 to
    // 3 for CustomCursor1 to CustomCursor3 and CustomCursorBonus.
    std::vector<bool> secondFlagBits;
    bool customCursor = false;
    std::string cursorClassName;
    std::string text30;
    bool flag31 = false;
    bool flag32 = false;
    bool showTutorials = false;
    bool confirmExit = false;
    std::vector<bool> thirdFlagBits;
    std::map<std::string, FrameAnimationSet> frameAnimationCache; // keyed by fileName
    bool fullScreen = false;
    bool flag38 = false;
    std::array<int32_t, 5> rewardBalances {}; // one running total per reward kind
    bool hasGloves = false; // the player may clear park obstacles
    std::vector<int32_t> values41;
    std::map<std::wstring, HOSceneProgress> sceneProgress; // keyed by sceneName
    std::map<std::wstring, AD::HOLocationData> sceneTable; // keyed by SceneName
    bool introShown = false;
    std::map<std::wstring, HOSceneProgress> secondSceneProgress; // keyed by sceneName
    int32_t value46 = 0;
    std::wstring unlockSummary1;
    std::wstring unlockSummary2;
    std::wstring unlockSummary3;
    std::string text50;
    std::vector<std::wstring> wideTexts51;
    int32_t value52 = 0;
    int32_t lastWrongClick = 0;
    std::vector<MarketEntry> marketEntries; // goods on sale at the market
    int32_t marketSpace = 0; // sets the market's selling interval
    int32_t levelsSincePostLevelEvent = 0;
    std::vector<int32_t> postLevelEventCounts;
    std::vector<int32_t> values58;
    std::vector<AD::MiniGameData> minigames;
    bool flag60 = false;
    float coins = 0;
    float musicVolume = 0; // percent
    std::wstring name; // the player's name, the profile's key in the collection
    bool netbookMode = false;
    bool fpsCheckAllowed = false; // the frame-rate check that offers netbook mode may run
    bool flag66 = false;
    DecorationState decorations;
    int32_t lastPostLevelEvent = 0;
    int32_t value69 = 0;
    int32_t puzzleTokens = 0;
    int32_t value71 = 0; // the best cleared count of Box Stacking
    int32_t value72 = 0; // the step of the park map tutorial
    int32_t value73 = 0;
    int32_t value74 = 0;
    int32_t value75 = 0;
    int32_t value76 = 0;
    std::map<std::wstring, HOSceneBoardState> boardStates; // keyed by sceneName
    SprintRounds sprintRounds;
    bool confirmReset = false;
    bool confirmSkip = false;
    bool flag81 = false;
    bool flag82 = false;
    std::vector<std::string> texts83;
    float soundVolume = 0; // percent
    LifetimeStatistics statistics;
    std::map<std::string, NamedIntList> namedIntLists; // keyed by name
    ProfileSmallRecord smallRecord;
    std::vector<int32_t> statisticCounters; // one counter per statistic number
    int32_t value89 = 0;
    int32_t value90 = 0; // the castle upgrades bought
    std::string text91;
    float voiceVolume = 0; // percent

    template <class Self, class F> static void Fields(Self& s, F& f)
    {
        f(s.achievementEventCounters);
        f(s.shortLists);
        f(s.puzzleLevelStates, &PuzzleLevelState::levelKey);
        f(s.ambientVolume);
        f(s.aux);
        f(s.questEntries);
        f(s.shownTutorials);
        f(s.wordLists);
        f(s.keepAspect);
        f(s.namedNumbers, &NamedNumber::name);
        f(s.numberedStrings);
        f(s.numberSet);
        f(s.namedFloats, &NamedFloat::name);
        f(s.advanceDialogue);
        f(s.autoHint);
        f(s.numberedFloats);
        f(s.firstFlagBits);
        f(s.bonusGoalShortLists);
        f(s.value19);
        f(s.castleCrestState);
        f(s.mirrorMode);
        f(s.creationTime);
        f(s.text23);
        f(s.value24);
        f(s.value25);
        f(s.obstacleBeingCleared);
        f(s.secondFlagBits);
        f(s.customCursor);
        f(s.cursorClassName);
        f(s.text30);
        f(s.flag31);
        f(s.flag32);
        f(s.showTutorials);
        f(s.confirmExit);
        f(s.thirdFlagBits);
        f(s.frameAnimationCache, &FrameAnimationSet::fileName);
        f(s.fullScreen);
        f(s.flag38);
        f(s.rewardBalances);
        f(s.hasGloves);
        f(s.values41);
        f(s.sceneProgress, &HOSceneProgress::sceneName);
        f(s.sceneTable, &AD::HOLocationData::SceneName);
        f(s.introShown);
        f(s.secondSceneProgress, &HOSceneProgress::sceneName);
        f(s.value46);
        f(s.unlockSummary1);
        f(s.unlockSummary2);
        f(s.unlockSummary3);
        f(s.text50);
        f(s.wideTexts51);
        f(s.value52);
        f(s.lastWrongClick);
        f(s.marketEntries);
        f(s.marketSpace);
        f(s.levelsSincePostLevelEvent);
        f(s.postLevelEventCounts);
        f(s.values58);
        f(s.minigames);
        f(s.flag60);
        f(s.coins);
        f(s.musicVolume);
        f(s.name);
        f(s.netbookMode);
        f(s.fpsCheckAllowed);
        f(s.flag66);
        f(s.decorations);
        f(s.lastPostLevelEvent);
        f(s.value69);
        f(s.puzzleTokens);
        f(s.value71);
        f(s.value72);
        f(s.value73);
        f(s.value74);
        f(s.value75);
        f(s.value76);
        f(s.boardStates, &HOSceneBoardState::sceneName);
        f(s.sprintRounds);
        f(s.confirmReset);
        f(s.confirmSkip);
        f(s.flag81);
        f(s.flag82);
        f(s.texts83);
        f(s.soundVolume);
        f(s.statistics);
        f(s.namedIntLists, &NamedIntList::name);
        f(s.smallRecord);
        f(s.statisticCounters);
        f(s.value89);
        f(s.value90);
        f(s.text91);
        f(s.voiceVolume);
    }
    MD3_RECORD_OPERATIONS(PlayerProfile);
};
