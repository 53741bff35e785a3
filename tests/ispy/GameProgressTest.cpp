// The game-progress object on the current profile: play-time text, gold, locked and new scenes, the
// count of a completed scene, obstacle progress and the item catalogue's lookups.

#include "ispy/GameProgress.h"

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/ItemCatalogue.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

namespace {

// Drives the one game-progress object against the current profile, the global game database and
// the item catalogue, all of which outlive a test. SetUp therefore copies the profile and the
// database, starts from a default profile and catches the log and standard output in strings;
// TearDown puts everything back. The tests fill the profile's tables by hand, make a call on the
// progress object and then read the profile's raw counters by index.
class GameProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Core::SetLogStream(&log);
        // The catalogue's lines go to the standard output stream.
        previousOut = std::cout.rdbuf(out.rdbuf());
        // A copy is needed: Profile() returns a reference to the live profile, which is
        // overwritten two lines below. The database is only saved, not reset, so a test that needs
        // obstacles sets them itself.
        saved = Profile();
        savedDatabase = g_gameDatabase;
        Profile() = PlayerProfile();
        // Gives every counter index used below, the highest being 49, a place and a known start of
        // zero.
        Profile().statisticCounters.assign(60, 0);
        Profile().achievementEventCounters.assign(60, 0);
    }
    void TearDown() override
    {
        Profile() = saved;
        g_gameDatabase = savedDatabase;
        // The catalogue is shared by the whole process, so items loaded by one test would still be
        // there for the next.
        CItemCatalogue::Instance().Clear();
        // Must happen before the fixture is destroyed: std::cout would otherwise go on writing
        // into the buffer of a dead member. The log stream is detached for the same reason.
        std::cout.rdbuf(previousOut);
        Core::SetLogStream(nullptr);
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }
    static CGameProgress& Progress() { return CGameProgress::Instance(); }
    static void AddScene(const std::wstring& name, bool opened, const std::string& type = "HO")
    {
        // The name is both the table's key and a field of the entry, and the two have to agree.
        AD::HOLocationData& scene = Profile().sceneTable[name];
        scene.SceneName = name;
        scene.IsOpened = opened;
        scene.Type = type;
    }

    std::ostringstream log;
    std::ostringstream out;
    std::streambuf* previousOut = nullptr;
    PlayerProfile saved;
    GameDatabase savedDatabase;
};

TEST_F(GameProgressTest, PlayTimesAreHoursMinutesAndSeconds)
{
    struct Case {
        float seconds;
        const wchar_t* text;
    };
    // 3725 is 1 * 3600 + 2 * 60 + 5. Hours are not padded, minutes and seconds take two digits,
    // and the half second of 36000.5 is dropped.
    for (const Case c : { Case { 3725.0f, L"1:02:05" }, Case { 59.0f, L"0:00:59" }, Case { 0.0f, L"0:00:00" },
             Case { 36000.5f, L"10:00:00" }, Case { 600.0f, L"0:10:00" } })
        EXPECT_EQ(CGameProgress::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(GameProgressTest, GoldChangesTheBalanceAndTheWholeTotalAndCountsOnlyWhatIsEarned)
{
    Profile().coins = 100.0f;
    // The balance keeps the fraction, while the total and the earned counter take 7 of the 7.5.
    // The loss then brings the total to 7 - 10 = -3.
    Progress().AddGold(7.5f, true);
    EXPECT_FLOAT_EQ(Profile().coins, 107.5f);
    EXPECT_EQ(Profile().statistics.values[13], 7);
    EXPECT_EQ(Profile().statisticCounters[49], 7);
    Progress().AddGold(-10.0f, true);
    EXPECT_FLOAT_EQ(Profile().coins, 97.5f);
    EXPECT_EQ(Profile().statistics.values[13], -3);
    EXPECT_EQ(Profile().statisticCounters[49], 7) << "a loss counts nothing";
}

TEST_F(GameProgressTest, TheFirstLockedSceneLeavesOutTheAlwaysLockedOne)
{
    AddScene(L"GypsyWagon", false);
    AddScene(L"Library", true);
    EXPECT_EQ(Progress().GetFirstLockedScene(), L"");
    AddScene(L"Zoo", false);
    // Added last but first by name, so it is expected ahead of Zoo.
    AddScene(L"Arcade", false);
    EXPECT_EQ(Progress().GetFirstLockedScene(), L"Arcade");
    EXPECT_EQ(Progress().GetUnlockedSceneNames(), (std::vector<std::wstring> { L"Library" }));
}

TEST_F(GameProgressTest, ACompletedSceneIsCountedRememberedAndAdvancesTheObstacle)
{
    AddScene(L"Library", true);
    AddScene(L"Bazaar", true);
    Profile().sceneTable[L"Bazaar"].IsNew = true;
    // Two earlier visits, so that the completion below makes the third, the one that steps counter
    // 9.
    Profile().sceneProgress[L"Bazaar"].PlayCount() = 2;
    // Bazaar starts in front: completing it has to move it to the end, where the last played scene
    // is read, and not enter it twice.
    Profile().wideTexts51 = { L"Bazaar", L"Library" };
    g_gameDatabase.parkMap.obstacles.resize(1);
    g_gameDatabase.parkMap.obstacles[0].target = 2;
    // One step short of the target of 2, so a single completion clears obstacle 0.
    Profile().shortLists[6] = { 1 };
    Profile().obstacleBeingCleared = 0;

    Progress().OnSceneCompleted(L"Bazaar");
    EXPECT_EQ(Progress().GetScenesCompleted(), 1);
    EXPECT_EQ(Profile().wideTexts51, (std::vector<std::wstring> { L"Library", L"Bazaar" }));
    EXPECT_EQ(Progress().GetLastPlayedScene(), L"Bazaar");
    EXPECT_FALSE(Profile().sceneTable[L"Bazaar"].IsNew);
    EXPECT_EQ(Profile().sceneProgress[L"Bazaar"].PlayCount(), 3);
    EXPECT_EQ(Profile().statisticCounters[9], 1) << "the third visit of a scene";
    EXPECT_EQ(Profile().achievementEventCounters[13], 1);
    EXPECT_EQ(Profile().shortLists[6][0], 2) << "the obstacle reached its target and is cleared";
    EXPECT_EQ(Profile().obstacleBeingCleared, 0) << "the park map finishes the clearing";

    // Library has no earlier visits entered here, so counter 9 stays at 1. Obstacle 0 is still the
    // one being cleared, which shows that its progress stops at the target.
    Progress().OnSceneCompleted(L"Library");
    EXPECT_EQ(Profile().statisticCounters[9], 1);
    EXPECT_EQ(Profile().shortLists[6][0], 2) << "a cleared obstacle takes no further step";
}

TEST_F(GameProgressTest, NewScenesLeaveOutTheLastPlayedOne)
{
    for (const wchar_t* name : { L"A", L"B", L"C", L"D" })
        AddScene(name, true);
    // B is both marked new and last played, so a choice has to take its old mark away as well as
    // pass it over.
    Profile().sceneTable[L"B"].IsNew = true;
    Profile().wideTexts51 = { L"B" };
    Profile().statistics.values[20] = 1;
    // Each round starts from the marks the one before left. A size of one every time shows that
    // old marks are cleared and do not pile up.
    for (int run = 0; run < 10; ++run) {
        Progress().ChooseNewScenes();
        const std::vector<std::wstring> chosen = Progress().GetNewSceneNames();
        EXPECT_FALSE(std::count(chosen.begin(), chosen.end(), L"B")) << "the last played scene";
        EXPECT_EQ(chosen.size(), 1u) << "one completed scene: one new scene";
    }
}

TEST_F(GameProgressTest, ItemLookupsOfUnknownNamesAreZeroAndABrokenFileIsLogged)
{
    namespace fs = std::filesystem;
    const fs::path file = fs::temp_directory_path() / ("md3-items-" + std::to_string(::getpid()) + ".xml");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // it is loaded. The cup's price is the damage; both lamps stand ahead of it.
    std::ofstream(file) << "<HOItems><Item name=\"lamp\" price=\"10\" size=\"2\"/>"
                           "<Item name=\"lamp\" price=\"12\" size=\"3\"/><Item name=\"cup\" price=\"x\" size=\"1\"/>"
                           "</HOItems>";
    EXPECT_FALSE(Progress().LoadItems(file.string()));
    EXPECT_NE(out.str().find("Error: hidden-object items"), std::string::npos) << out.str();
    EXPECT_EQ(Progress().GetItemPrice("lamp"), 12) << "the later item of a name, read before the damage";
    EXPECT_EQ(Progress().GetItemSize("lamp"), 3);
    // Drops the loading error, so that the exact comparison below sees only what the lookups
    // print.
    out.str("");
    EXPECT_EQ(Progress().GetItemPrice("teapot"), 0);
    EXPECT_NE(CItemCatalogue::Instance().Find("teapot"), nullptr) << "an unknown name is added";
    EXPECT_EQ(Progress().GetItemSize("teapot"), 0);
    EXPECT_EQ(out.str(), "warning: hidden-object item \"teapot\" is not in the item catalogue; price and size 0\n")
        << "logged once";
    EXPECT_FALSE(Progress().LoadItems("no/such/file.xml"));
    fs::remove(file);
}

} // namespace
