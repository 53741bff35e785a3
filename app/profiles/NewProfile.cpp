// CProfileManager: the values a new player starts with.

#include "app/profiles/NewProfile.h"

#include "app/GameDatabase.h"
#include "app/ProfileCollection.h"
#include "app/gamedata/DefinitionFiles.h"
#include "app/profiles/ProfileManager.h"
#include "story/quests/QuestsData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <ctime>

namespace {

// The profile's numbered short lists and their lengths.
constexpr int kUpgradeList = 1;
// GetProfileSetting reads this list by index.
constexpr int kOptionList = 3;
constexpr int kNewRewardTotalsList = 4;
// GrantUnlockEntry keeps its granted marks here and ignores an entry number at or past the list's
// length.
constexpr int kUnlockList = 5;
constexpr int kObstacleList = 6;
constexpr int kPuzzlePlaceList = 7;
constexpr std::size_t kUpgradeCount = 36;
// Upgrades 30 to 34 are not built in a type chosen at random.
constexpr std::size_t kFirstFixedUpgrade = 30;
// Inclusive: the loop below leaves the five upgrades 30 to 34 at 0.
constexpr std::size_t kLastFixedUpgrade = 34;

constexpr int kIntroWordList = 1;
constexpr int kSprintWordList = 4;

// Length of both counter lists; the three positions below must stay under it.
constexpr std::size_t kStatisticCount = 53;
constexpr std::size_t kStatLocationsOpened = 8;
constexpr std::size_t kStatDecorationsOwned = 41;
constexpr std::size_t kStat42 = 42;

// The three values the auxiliary record starts with, one row drawn at random.
constexpr std::array<std::array<int32_t, 3>, 8> kAuxStartRows { {
    { 0, 5, 1 },
    { 6, 5, 7 },
    { 9, 5, 10 },
    { 12, 5, 13 },
    { 3, 2, 4 },
    { 3, 8, 4 },
    { 3, 11, 4 },
    { 3, 14, 4 },
} };

// Positions in a list of kThirdFlagBitCount flags, so each must be below 39.
constexpr std::array<std::size_t, 4> kThirdFlagBitsSet { 0, 9, 17, 26 };
constexpr std::size_t kThirdFlagBitCount = 39;

std::string UpperCased(std::string text)
{
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char can hold for bytes above 127. The text is changed byte by byte, so a
    // multi-byte UTF-8 letter is not upper-cased as one character.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Sets the length and keeps the values already there, so it can be repeated, unlike AppendZeros,
// which makes the list longer at each call.
void Resize(std::vector<int16_t>& list, std::size_t size) { list.resize(size, 0); }

template <class T> void AppendZeros(std::vector<T>& list, std::size_t count)
{
    list.insert(list.end(), count, T {});
}

} // namespace

bool StringEndsWith(const std::string& text, const std::string& suffix, bool ignoreCase)
{
    // Keeps the unsigned subtraction below from wrapping round.
    if (text.size() < suffix.size())
        return false;
    const std::string t = ignoreCase ? UpperCased(text) : text;
    const std::string s = ignoreCase ? UpperCased(suffix) : suffix;
    // "LampNEW" with "NEW" is found at 4, and 7 - 3 is 4, so it matches. A suffix that does not
    // occur gives npos, which cannot equal the difference.
    return t.find(s) == t.size() - s.size();
}

// Expects a profile still in its default state: several lists are appended to, so a second run on
// the same profile would lengthen them and repeat the intro words. CreateProfile and SelectProfile
// both hand in a fresh one.
void CProfileManager::ApplyNewProfileDefaults(const std::wstring& name)
{
    auto [it, inserted] = m_collection.profiles.try_emplace(name);
    PlayerProfile& p = it->second;
    // A profile that exists already keeps its name; CreateProfile sets it before calling here.
    if (inserted)
        p.name = name;

    p.creationTime = static_cast<int64_t>(std::time(nullptr));
    AppendZeros(p.values58, 20);
    LoadHOLocations("data/SceneData.xml", p);
    LoadMiniGames("data/minigames.xml", p);

    p.musicVolume = 40.0f;
    p.soundVolume = 70.0f;
    p.ambientVolume = 50.0f;
    p.fullScreen = true;
    p.keepAspect = false;
    p.voiceVolume = 65.0f;
    p.customCursor = true;
    p.advanceDialogue = true;
    p.netbookMode = false;
    p.fpsCheckAllowed = false;
    p.flag60 = false;
    p.castleCrestState = -1;
    p.showTutorials = true;

    // FindInProfileList finds these words in list 1 until a call with remove set erases them.
    std::vector<std::wstring>& intro = p.wordLists[kIntroWordList];
    intro.push_back(L"IntroScreen");
    intro.push_back(L"FirstPlay");

    Resize(p.shortLists[kOptionList], 8);
    std::vector<int16_t>& upgrades = p.shortLists[kUpgradeList];
    Resize(upgrades, kUpgradeCount);
    // Each upgrade outside 30 to 34 gets a type from 1 to 3: a draw of 7 gives 7 % 3 + 1 = 2. That
    // covers 0 to 29 and also 35.
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        if (i < kFirstFixedUpgrade || i > kLastFixedUpgrade)
            upgrades[i] = static_cast<int16_t>(std::rand() % 3 + 1);
    }
    Resize(p.shortLists[kNewRewardTotalsList], 5);
    Resize(p.shortLists[kObstacleList], 12);
    std::vector<int16_t>& unlocks = p.shortLists[kUnlockList];
    // Ten marks, so GrantUnlockEntry can grant entries 0 to 9 at most.
    Resize(unlocks, 10);
    unlocks[0] = 1; // the first entry of the park's unlock table is granted from the start
    Resize(p.shortLists[kPuzzlePlaceList], 5);

    p.obstacleBeingCleared = -1;
    p.autoHint = true;
    p.cursorClassName = "CustomCursor1";

    // The 8 must match the number of rows in kAuxStartRows. A draw of 10 picks row 2, which is 9,
    // 5, 10.
    const auto& row = kAuxStartRows[static_cast<std::size_t>(std::rand() % 8)];
    p.aux.values15.insert(p.aux.values15.end(), row.begin(), row.end());

    p.confirmExit = true;
    p.smallRecord.value2 = 22;
    p.smallRecord.value3 = -1;
    p.smallRecord.flag = false;

    // Counted during the loop for the statistic set further down, which therefore has to come
    // after it.
    int ownedDecorations = 0;
    for (const auto& [key, decor] : m_database.decorations) {
        // Entries are kept by name, not by the database key, so of several decorations with one
        // name the first met stays and the others are not counted.
        if (p.decorations.owned.contains(decor.name))
            continue;
        DecorationEntry entry;
        entry.decoration = decor.value;
        entry.flipped = false;
        // A name ending in "NEW", in capitals, gets an entry marked as not owned and stays out of
        // the count.
        entry.hasDecoration = !StringEndsWith(decor.name, "NEW", false);
        entry.kind = decor.name;
        entry.type = decor.type;
        if (entry.hasDecoration)
            ++ownedDecorations;
        p.decorations.owned.emplace(decor.name, std::move(entry));
    }

    m_questsData.AddProgressEntries(p);

    p.value24 = 1;
    AppendZeros(p.values41, 10);

    // The positions set next count from the front of the whole list, so they hit the flags added
    // here only when the list was empty before.
    p.thirdFlagBits.insert(p.thirdFlagBits.end(), kThirdFlagBitCount, false);
    for (const std::size_t bit : kThirdFlagBitsSet)
        p.thirdFlagBits[bit] = true;

    // One round for each time limit and one "SSOpen" fewer: 5 limits give 5 rounds and 4 words.
    // With no limits the test for 0 keeps rounds - 1 from wrapping to a huge size.
    const std::size_t rounds = m_database.sprintTimeLimits.size();
    p.sprintRounds.activeRound = -1;
    p.sprintRounds.rounds.resize(rounds);
    p.wordLists[kSprintWordList].resize(rounds > 0 ? rounds - 1 : 0, L"SSOpen");

    // The random music player reads this as the last music, so a new player starts with none
    // remembered.
    p.text50.clear();
    p.confirmReset = true;
    p.confirmSkip = true;
    p.value89 = 0;
    p.value90 = 0;
    p.value73 = -777;
    p.value74 = 0;
    p.value75 = 0;
    p.value76 = 0;
    p.flag81 = false;
    p.marketSpace = 256;

    p.secondFlagBits.resize(4, false);
    p.secondFlagBits[0] = true;

    // assign replaces the whole list, so the preset values below land on zeros whatever was there.
    p.statisticCounters.assign(kStatisticCount, 0);
    p.achievementEventCounters.assign(kStatisticCount, 0);
    p.statisticCounters[kStatLocationsOpened] = 2;
    p.statisticCounters[kStat42] = 48;
    p.statisticCounters[kStatDecorationsOwned] = ownedDecorations;

    p.value46 = 0;
    p.value52 = 0;
    p.lastWrongClick = 0;
    p.value69 = 0;
    p.lastPostLevelEvent = -1;
    AppendZeros(p.postLevelEventCounts, 18);
    p.flag31 = false;

    // Takes the scene's entry or adds it when missing; an existing entry keeps its other fields.
    AD::HOLocationData& ticketBooth = p.sceneTable[L"TicketBooth"];
    ticketBooth.SceneName = L"TicketBooth"; // the file keys a scene by its own name
    ticketBooth.secondFlag = true;

    p.flag82 = false;
    p.value19 = -1;
    p.puzzleTokens = 2;
}
