// Setting up and resuming seek-and-sprint rounds on the current profile.

#include "ProfileTestSupport.h"
#include "app/Profile.h"

#include <map>
#include <set>

using namespace ProfileTest;

namespace {

// Each test starts from three empty rounds with none active, fills the current profile's scene
// table with AddScenes, then lets the manager start or resume a round and reads the result back
// from the same profile.
class SprintRoundsTest : public ManagerFixture {
protected:
    SprintRoundsTest()
    {
        // One time limit per round, by index: starting round 1 gives it 9000. The limits have to
        // be in place before StartSprintRound is called.
        database.sprintTimeLimits = { 10800, 9000, 7200 };
        PlayerProfile& p = Profile();
        // Makes 0 to 2 the valid round indices; the test of bad indices uses the neighbours -1 and
        // 3.
        p.sprintRounds.rounds.resize(3);
        p.sprintRounds.activeRound = -1;
    }
    PlayerProfile& Profile() { return manager.GetCurrentProfile(); }
    void AddScenes(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Counting from 100 keeps every number at three digits, so the names sort in the order
            // they were added. The table key and SceneName are the same text.
            const std::wstring name = L"Scene" + std::to_wstring(100 + i);
            Profile().sceneTable[name].SceneName = name;
        }
    }
    std::set<std::wstring> Names() const
    {
        std::set<std::wstring> names;
        // Reads the first profile of the collection directly, because the non-const Profile()
        // cannot be called from a const method. That is the current player only while the
        // collection holds a single profile.
        for (const auto& [key, scene] : collection.profiles.begin()->second.sceneTable)
            names.insert(scene.SceneName);
        return names;
    }
};

TEST_F(SprintRoundsTest, AFreshRoundPlaysEverySceneThreeTimesInSeparatedBlocks)
{
    AddScenes(25);
    // Leftovers of earlier play: a fresh round has to reset value2 and value3 to 0 and empty
    // secondValues.
    Profile().sceneProgress[L"Scene100"].value2 = 7;
    Profile().sceneProgress[L"Scene101"].secondValues["x"].name = "x";
    Profile().sprintRounds.value3 = 4;
    manager.StartSprintRound(1, false);

    EXPECT_TRUE(manager.IsSeekAndSprintMode());
    const SprintRounds& rounds = Profile().sprintRounds;
    EXPECT_EQ(rounds.activeRound, 1);
    EXPECT_EQ(rounds.value3, 0);
    const SprintRound& round = rounds.rounds[1];
    EXPECT_EQ(round.value3, 9000) << "the round's full time";
    ASSERT_EQ(round.scenes.size(), 75u);
    for (int block = 0; block < 3; ++block) {
        // With 25 scenes the blocks are entries 0-24, 25-49 and 50-74. A slice of 25 entries can
        // only equal the 25 names as a set if none of them occurs twice.
        const std::set<std::wstring> names(round.scenes.begin() + block * 25, round.scenes.begin() + block * 25 + 25);
        EXPECT_EQ(names, Names()) << "block " << block << " is a permutation of the scene list";
    }
    for (int block = 1; block < 3; ++block) {
        // For block 1 the tail is entries 15-24 and the loop checks entries 25-34: none of the
        // last ten scenes may come back among the next ten.
        const std::set<std::wstring> tail(
            round.scenes.begin() + block * 25 - 10, round.scenes.begin() + block * 25);
        for (int i = 0; i < 10; ++i)
            EXPECT_FALSE(tail.contains(round.scenes[std::size_t(block * 25 + i)]))
                << "block " << block << " starts with a scene the block before ended with";
    }
    EXPECT_EQ(manager.GetActiveRoundSceneCount(), 75);
    EXPECT_EQ(Profile().sceneProgress.at(L"Scene100").value2, 0);
    EXPECT_EQ(Profile().sceneProgress.at(L"Scene124").sceneName, L"Scene124") << "missing entries are made";
    EXPECT_TRUE(Profile().sceneProgress.at(L"Scene101").secondValues.empty());
}

TEST_F(SprintRoundsTest, StartingAnotherRoundAbandonsTheActiveOne)
{
    AddScenes(12);
    manager.StartSprintRound(0, false);
    // Clearing the mode leaves activeRound at 0, so the next start still finds round 0 active and
    // has to empty it.
    manager.ClearSeekAndSprintMode();
    manager.StartSprintRound(2, false);
    const SprintRounds& rounds = Profile().sprintRounds;
    EXPECT_TRUE(rounds.rounds[0].scenes.empty());
    EXPECT_EQ(rounds.rounds[0].value3, 0);
    EXPECT_EQ(rounds.rounds[2].scenes.size(), 36u);
    EXPECT_EQ(rounds.activeRound, 2);
}

TEST_F(SprintRoundsTest, ResumingKeepsTheRoundAndDropsEmptyNames)
{
    Profile().sprintRounds.activeRound = 0;
    SprintRound& round = Profile().sprintRounds.rounds[0];
    round.scenes = { L"A", L"", L"B" };
    // Well below the 10800 a fresh round 0 would get, so a resume that refilled the time would
    // show.
    round.value3 = 321;
    Profile().sceneProgress[L"A"].secondValues["k"].name = "k";
    Profile().sceneProgress[L"A"].value2 = 3;
    manager.StartSprintRound(0, true);
    EXPECT_TRUE(manager.IsSeekAndSprintMode());
    EXPECT_EQ(round.scenes, (std::vector<std::wstring> { L"A", L"B" }));
    EXPECT_EQ(round.value3, 321);
    EXPECT_TRUE(Profile().sceneProgress.at(L"A").secondValues.empty());
    EXPECT_EQ(Profile().sceneProgress.at(L"A").value2, 3) << "only a fresh round resets it";
    EXPECT_EQ(manager.GetActiveRoundSceneCount(), 2);
}

TEST_F(SprintRoundsTest, SmallSceneTablesAndBadIndicesAreSafe)
{
    AddScenes(3);
    // Three scenes are too few to keep ten entries apart across a block border, so only the size,
    // 3 * 3, and the permutations are checked.
    manager.StartSprintRound(0, false);
    const SprintRound& round = Profile().sprintRounds.rounds[0];
    ASSERT_EQ(round.scenes.size(), 9u);
    for (int block = 0; block < 3; ++block) {
        const std::set<std::wstring> names(round.scenes.begin() + block * 3, round.scenes.begin() + block * 3 + 3);
        EXPECT_EQ(names, Names());
    }
    // The mode is still on from the valid start and has to be cleared first, or the checks below
    // could not tell that a bad index leaves it off.
    manager.ClearSeekAndSprintMode();
    for (int bad : { -1, 3 }) {
        manager.StartSprintRound(bad, false);
        EXPECT_FALSE(manager.IsSeekAndSprintMode()) << bad;
        EXPECT_EQ(Profile().sprintRounds.activeRound, 0) << bad;
    }
}

TEST_F(SprintRoundsTest, QueriesOfTheSelectionScreen)
{
    EXPECT_EQ(manager.GetActiveRoundSceneCount(), 0) << "no round active";
    EXPECT_EQ(manager.GetBestRoundTime(), 0);
    std::vector<SprintRound>& rounds = Profile().sprintRounds.rounds;
    // A stored time of 0 counts as no time yet: the best of 0, 95 and 80 is 80.
    rounds[0].storedTime = 0;
    rounds[1].storedTime = 95;
    rounds[2].storedTime = 80;
    EXPECT_EQ(manager.GetBestRoundTime(), 80);
}

} // namespace
