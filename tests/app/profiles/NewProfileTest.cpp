/*
 * Checks what a freshly created player profile contains, and separately how the suffix test
 * StringEndsWith behaves. The fixture-based tests share one pattern: fill the database if the test
 * needs it, create a profile through the manager, then inspect the entry that appears in the
 * collection. Database changes have to come before the creation they are meant to affect.
 * GoogleTest builds a new fixture object for each TEST_F, so profiles and database edits do not
 * carry over between tests.
 */
#include "app/profiles/NewProfile.h"

#include "ProfileTestSupport.h"
#include "app/profiles/SettingsFile.h"

#include <algorithm>
#include <ctime>

using namespace ProfileTest;

namespace {

class NewProfile : public ManagerFixture {
protected:
    // Returns a reference into the collection, not a copy, so it is valid only while that entry
    // exists. A false result from CreateProfile is recorded without stopping here; if the entry is
    // then absent, at() throws and the test ends.
    const PlayerProfile& Create(const std::wstring& name)
    {
        EXPECT_TRUE(manager.CreateProfile(name, false));
        return collection.profiles.at(name);
    }

    // The name serves as both map key and stored field. Adding the same name again overwrites the
    // earlier entry.
    void AddDecoration(const std::string& name, const std::string& value, int type)
    {
        AD::DecorData& decor = database.decorations[name];
        decor.name = name;
        decor.value = value;
        decor.type = type;
    }
};

} // namespace

TEST_F(NewProfile, StartsWithThePlayerOptions)
{
    // Clock readings on both sides of the creation bracket its timestamp. Both bounds are
    // inclusive because all of it can fall within the same second.
    const std::time_t before = std::time(nullptr);
    const PlayerProfile& p = Create(L"Ann");
    EXPECT_GE(p.creationTime, before);
    EXPECT_LE(p.creationTime, std::time(nullptr));

    EXPECT_EQ(p.musicVolume, 40.0f);
    EXPECT_EQ(p.soundVolume, 70.0f);
    EXPECT_EQ(p.ambientVolume, 50.0f);
    EXPECT_EQ(p.voiceVolume, 65.0f);
    EXPECT_TRUE(p.fullScreen);
    EXPECT_FALSE(p.keepAspect);
    EXPECT_TRUE(p.customCursor);
    EXPECT_EQ(p.cursorClassName, "CustomCursor1");
    EXPECT_TRUE(p.advanceDialogue);
    EXPECT_TRUE(p.autoHint);
    EXPECT_TRUE(p.showTutorials);
    EXPECT_TRUE(p.confirmExit);
    EXPECT_TRUE(p.confirmReset);
    EXPECT_TRUE(p.confirmSkip);
    EXPECT_FALSE(p.netbookMode);
    EXPECT_EQ(p.castleCrestState, -1);
    EXPECT_EQ(p.obstacleBeingCleared, -1);
    EXPECT_EQ(p.puzzleTokens, 2);
    EXPECT_EQ(p.value19, -1);
    EXPECT_EQ(p.value24, 1);
    EXPECT_EQ(p.marketSpace, 256);
    EXPECT_EQ(p.value73, -777);
    EXPECT_EQ(p.lastPostLevelEvent, -1);
    EXPECT_EQ(p.smallRecord.value2, 22);
    EXPECT_EQ(p.smallRecord.value3, -1);
    EXPECT_EQ(p.wordLists.at(1), (std::vector<std::wstring> { L"IntroScreen", L"FirstPlay" }));
}

TEST_F(NewProfile, ListsHaveTheirLengthsAndUpgradeTypesAreDrawn)
{
    const PlayerProfile& p = Create(L"Ann");
    const std::vector<int16_t>& upgrades = p.shortLists.at(1);
    ASSERT_EQ(upgrades.size(), 36u);
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        // Slots 30 to 34 stay zero; the other 31 hold a drawn value from 1 to 3, so only the range
        // can be checked.
        if (i >= 30 && i <= 34)
            EXPECT_EQ(upgrades[i], 0) << i;
        else
            EXPECT_TRUE(upgrades[i] >= 1 && upgrades[i] <= 3) << i;
    }
    EXPECT_EQ(p.shortLists.at(3).size(), 8u);
    EXPECT_EQ(p.shortLists.at(4).size(), 5u);
    EXPECT_EQ(p.shortLists.at(6).size(), 12u);
    EXPECT_EQ(p.shortLists.at(5), (std::vector<int16_t> { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(p.shortLists.at(7).size(), 5u);

    EXPECT_EQ(p.values58, std::vector<int32_t>(20, 0));
    EXPECT_EQ(p.values41, std::vector<int32_t>(10, 0));
    EXPECT_EQ(p.postLevelEventCounts, std::vector<int32_t>(18, 0));

    // The row is drawn too, so the test accepts any of these eight but no mixture of them.
    const std::vector<std::vector<int32_t>> rows { { 0, 5, 1 }, { 6, 5, 7 }, { 9, 5, 10 }, { 12, 5, 13 },
        { 3, 2, 4 }, { 3, 8, 4 }, { 3, 11, 4 }, { 3, 14, 4 } };
    EXPECT_NE(std::find(rows.begin(), rows.end(), p.aux.values15), rows.end());

    std::vector<bool> third(39, false);
    for (const int bit : { 0, 9, 17, 26 })
        third[bit] = true;
    EXPECT_EQ(p.thirdFlagBits, third);
    EXPECT_EQ(p.secondFlagBits, (std::vector<bool> { true, false, false, false }));

    // A fatal check, since the indexing below would run out of bounds on a shorter vector.
    ASSERT_EQ(p.statisticCounters.size(), 53u);
    EXPECT_EQ(p.achievementEventCounters, std::vector<int32_t>(53, 0));
    EXPECT_EQ(p.statisticCounters[8], 2);
    EXPECT_EQ(p.statisticCounters[42], 48);
    EXPECT_EQ(p.statisticCounters[41], 0);
}

TEST_F(NewProfile, SprintRoundsFollowTheTimeLimits)
{
    database.sprintTimeLimits = { 300, 280, 260, 240 };
    const PlayerProfile& p = Create(L"Ann");
    EXPECT_EQ(p.sprintRounds.activeRound, -1);
    EXPECT_EQ(p.sprintRounds.rounds, std::vector<SprintRound>(4));
    // One word fewer than there are limits: four limits give three.
    EXPECT_EQ(p.wordLists.at(4), std::vector<std::wstring>(3, L"SSOpen"));

    // With no limits the list must be empty; a plain size minus one would wrap around on an
    // unsigned zero.
    database.sprintTimeLimits.clear();
    EXPECT_TRUE(Create(L"Bob").wordLists.at(4).empty());
}

TEST_F(NewProfile, DecorationsAndQuestsComeFromTheDatabase)
{
    AddDecoration("Bench", "bench.png", 3);
    AddDecoration("FountainNEW", "fountain.png", 4);
    AddDecoration("NEWNEW", "x.png", 5); // "NEW" first occurs at the start: not a NEW name
    database.quests.resize(3);
    database.quests[1].ItemsCount = 6;

    const PlayerProfile& p = Create(L"Ann");
    const auto& owned = p.decorations.owned;
    ASSERT_EQ(owned.size(), 3u);
    EXPECT_EQ(owned.at("Bench"), (DecorationEntry { "bench.png", false, true, "Bench", 3 }));
    EXPECT_FALSE(owned.at("FountainNEW").hasDecoration);
    EXPECT_TRUE(owned.at("NEWNEW").hasDecoration);
    // Three decorations less FountainNEW leaves 2. The same counter is 0 when the test adds no
    // decorations.
    EXPECT_EQ(p.statisticCounters[41], 2);

    ASSERT_EQ(p.questEntries.size(), 3u);
    EXPECT_EQ(p.questEntries[1], (QuestEntry { 0, 0, 1, 0, 6 }));
}

TEST_F(NewProfile, TheTicketBoothIsOpenAndTheProfileSurvivesTheFile)
{
    const PlayerProfile& p = Create(L"Ann");
    ASSERT_TRUE(p.sceneTable.contains(L"TicketBooth"));
    EXPECT_TRUE(p.sceneTable.at(L"TicketBooth").secondFlag);

    ASSERT_TRUE(manager.SaveSettings());
    // Reading into a separate collection means the comparison uses what came from the file, not
    // the profile still in memory.
    ProfileCollection saved;
    ASSERT_EQ(ReadSettingsFile(SettingPath().wstring(), saved).result, SettingsReadResult::Read);
    EXPECT_EQ(saved.profiles.at(L"Ann"), p);
}

TEST(StringEndsWith, LooksAtTheFirstOccurrenceOnly)
{
    struct Case {
        const char* text;
        const char* suffix;
        bool ignoreCase;
        bool expected;
    };
    // A match needs the first occurrence to reach the end of the text. In "abcabc" it is at 0, and
    // 0 + 3 is not 6, so the answer is false despite the ending. For "ab" nothing is found, and
    // npos + 3 would wrap to 2, the text's own length, so not-found needs its own check.
    const Case cases[] = {
        { "abcabc", "abc", false, false },
        { "xabc", "ABC", true, true },
        { "xabc", "ABC", false, false },
        { "abc", "abc", false, true },
        { "ab", "abc", false, false },
        { "FountainNEW", "NEW", false, true },
        { "x", "", false, false }, // the empty suffix occurs first at 0
        { "", "", false, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringEndsWith(c.text, c.suffix, c.ignoreCase), c.expected) << c.text << " / " << c.suffix;
}
