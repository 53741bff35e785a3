/*
 * Drives a profile manager bound to the fixture's own collection and checks its effects where they
 * surface: in that collection, in the "Setting" file read back into a separate one, and in the
 * ordered list of calls recorded for the window, cursor and market. Tests prepare players through
 * the manager or write straight into the collection, and often clear the recorded calls first so
 * that only the step under test is compared. The current player is just a name in the collection,
 * empty at the start, and the manager looks up or creates the profile behind it. The last test
 * leaves the fixture aside and compares addresses on the shared instance.
 */
#include "ProfileTestSupport.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/SettingsFile.h"
#include "core3/RandomMusicPlayer.h"

#include <filesystem>
#include <list>

using namespace ProfileTest;
namespace fs = std::filesystem;

namespace {

class ProfileCollectionOps : public ManagerFixture {
protected:
    // Reads the saved file into a collection of its own.
    ProfileCollection Saved() const
    {
        // A failed read is reported but does not stop the test: whatever the read left here is
        // still returned, and a later at() on it may throw.
        ProfileCollection saved;
        EXPECT_EQ(ReadSettingsFile(SettingPath().wstring(), saved).result, SettingsReadResult::Read);
        return saved;
    }

    std::list<std::wstring> Names(bool sort) const
    {
        std::list<std::wstring> names;
        manager.ListProfiles(names, sort);
        return names;
    }
};

} // namespace

TEST_F(ProfileCollectionOps, TheCurrentProfileIsCreatedPlainUnderItsOwnName)
{
    collection.currentPlayerName = L"Zed";
    PlayerProfile& profile = manager.GetCurrentProfile();
    EXPECT_EQ(profile.name, L"Zed");
    EXPECT_EQ(profile.musicVolume, 0.0f); // the plain constructor, not the new-player values
    // The second call finds the entry the first one made, so a reference to the current profile
    // stays usable across calls.
    EXPECT_EQ(&manager.GetCurrentProfile(), &profile);

    ASSERT_TRUE(manager.SaveSettings());
    EXPECT_TRUE(Saved().profiles.contains(L"Zed"));
}

TEST_F(ProfileCollectionOps, CreatingAddsANewPlayerWithoutSelectingOrSaving)
{
    // The second argument matters only for a name that exists: here it is true, yet the new player
    // is not made current and no file appears.
    EXPECT_TRUE(manager.CreateProfile(L"Ann", true));
    ASSERT_TRUE(collection.profiles.contains(L"Ann"));
    EXPECT_EQ(collection.profiles.at(L"Ann").name, L"Ann");
    EXPECT_EQ(collection.profiles.at(L"Ann").musicVolume, 40.0f);
    EXPECT_EQ(collection.currentPlayerName, L"");
    EXPECT_FALSE(fs::exists(SettingPath()));

    // An existing name is never replaced; with selectIfExists it is selected (and saved).
    collection.profiles.at(L"Ann").coins = 77;
    EXPECT_FALSE(manager.CreateProfile(L"Ann", false));
    EXPECT_EQ(collection.currentPlayerName, L"");
    // The result tells only whether a profile was created, so it is false although Ann gets
    // selected. The 77 coins show that her record was kept, not rebuilt.
    EXPECT_FALSE(manager.CreateProfile(L"Ann", true));
    EXPECT_EQ(collection.currentPlayerName, L"Ann");
    EXPECT_EQ(collection.profiles.at(L"Ann").coins, 77.0f);
    EXPECT_EQ(Saved().profiles.at(L"Ann").coins, 77.0f);
}

TEST_F(ProfileCollectionOps, NamesFollowTheRulesAndSurviveTheFile)
{
    struct Case {
        std::wstring name;
        bool accepted;
    };
    // The rows run in order against one collection, so the second "Ann" fails only because the
    // first was accepted. Seven of the eleven names get in.
    const Case cases[] = {
        { L"", false },
        { L"Ann", true },
        { L"Ann", false }, // taken now
        { L"ann", true }, // names compare exactly
        { L"J\u00f6rg \u65e5\u672c", true },
        { L"\U0001F600 smile", true },
        { std::wstring(100000, L'x'), true },
        { L" ", true },
        { std::wstring(L"a\0b", 3), true },
        { L"lone \xD83D half", false }, // the file would give back another name
        { std::wstring(1, static_cast<wchar_t>(0x110000)), false },
    };
    for (const Case& c : cases) {
        const std::size_t before = collection.profiles.size();
        // IsNameTaken also answers true for names that can never be used, such as the empty one,
        // so it is the exact opposite of accepted. It has to be asked before CreateProfile, which
        // makes an accepted name taken. Failures print the length, as one name has 100000
        // characters.
        EXPECT_EQ(manager.IsNameTaken(c.name), !c.accepted) << c.name.size();
        EXPECT_EQ(manager.CreateProfile(c.name, false), c.accepted) << c.name.size();
        EXPECT_EQ(collection.profiles.size(), before + (c.accepted ? 1 : 0));
    }

    ASSERT_TRUE(manager.SaveSettings());
    const ProfileCollection saved = Saved();
    EXPECT_EQ(saved, collection);
    // The map key and the name inside the record are separate values that have to agree, also for
    // the name with a zero character in its middle.
    for (const auto& [name, profile] : saved.profiles)
        EXPECT_EQ(profile.name, name);
}

TEST_F(ProfileCollectionOps, ListingSkipsTheUnnamedProfileAndCanSort)
{
    // The entries are written directly because CreateProfile refuses the empty name.
    for (const wchar_t* name : { L"b", L"", L"C", L"a" })
        collection.profiles[name].name = name;
    // Sorting goes by character value, so capitals come first: C is 67, a is 97, b is 98.
    EXPECT_EQ(Names(true), (std::list<std::wstring> { L"C", L"a", L"b" }));
    EXPECT_EQ(Names(false).size(), 3u);
}

TEST_F(ProfileCollectionOps, SelectingTheCurrentPlayerOrAMissingOneChangesNothing)
{
    manager.CreateProfile(L"Ann", false);
    ASSERT_TRUE(manager.SelectProfile(L"Ann", false));
    // Selecting Ann wrote the file; with it removed, a save by either refused selection below
    // would bring it back.
    fs::remove(SettingPath());

    EXPECT_FALSE(manager.SelectProfile(L"Ann", false));
    EXPECT_FALSE(manager.SelectProfile(L"Nobody", true));
    EXPECT_EQ(collection.currentPlayerName, L"Ann");
    EXPECT_FALSE(fs::exists(SettingPath()));
}

TEST_F(ProfileCollectionOps, SelectingShowsThePlayersCursorSavesAndResetsTheMarket)
{
    manager.CreateProfile(L"Ann", false);
    manager.GetProfiles()[L"Ann"].cursorClassName = "CustomCursor3";
    services.calls.clear();
    EXPECT_TRUE(manager.SelectProfile(L"Ann", false));
    // The order counts too: the cursor is set before the market is reset. For the screensaver
    // below only the market call remains.
    EXPECT_EQ(services.calls, (std::vector<std::string> { "cursor CustomCursor3", "market" }));
    EXPECT_EQ(Saved().currentPlayerName, L"Ann");

    // The screensaver shows no player's cursor.
    manager.CreateProfile(L"Bob", false);
    manager.SetProgram(CProfileManager::Program::Screensaver);
    services.calls.clear();
    EXPECT_TRUE(manager.SelectProfile(L"Bob", false));
    EXPECT_EQ(services.calls, std::vector<std::string> { "market" });
}

TEST_F(ProfileCollectionOps, TheUnnamedProfileStartsAfreshEachTimeItIsSelected)
{
    manager.CreateProfile(L"Ann", false);
    // The current name is still empty, so this selects nothing new, and the next line gets a
    // profile made on demand.
    manager.SelectProfile(L"", false); // already current: nothing
    manager.GetCurrentProfile().coins = 500;
    ASSERT_TRUE(manager.SelectProfile(L"Ann", false));
    ASSERT_TRUE(manager.SelectProfile(L"", false));
    // The 500 coins are gone because coming back from Ann rebuilt the profile. The volume of 40
    // shows that it was rebuilt with new-player values, where a profile made on demand has 0.
    EXPECT_EQ(manager.GetCurrentProfile().coins, 0.0f);
    EXPECT_EQ(manager.GetCurrentProfile().musicVolume, 40.0f);
}

TEST_F(ProfileCollectionOps, DeletingOneOfThreeSelectsTheFirstRemainingName)
{
    for (const wchar_t* name : { L"Ann", L"Bob", L"Cid" })
        manager.CreateProfile(name, false);
    manager.SelectProfile(L"Ann", false);

    // With the custom cursor off, the cursor is requested by an empty name, which is recorded as
    // "cursor " with nothing after the space.
    manager.GetProfiles()[L"Bob"].customCursor = false;
    services.calls.clear();

    EXPECT_TRUE(manager.DeleteProfile(L"Ann"));
    EXPECT_EQ(Names(false), (std::list<std::wstring> { L"Bob", L"Cid" }));
    EXPECT_EQ(collection.currentPlayerName, L"Bob");
    EXPECT_EQ(services.calls, (std::vector<std::string> { "cursor ", "market" })) << "Bob's system cursor";
    const ProfileCollection saved = Saved();
    EXPECT_FALSE(saved.profiles.contains(L"Ann"));
    EXPECT_EQ(saved.currentPlayerName, L"Bob");

    EXPECT_FALSE(manager.DeleteProfile(L"Ann"));
    EXPECT_FALSE(manager.DeleteProfile(L""));
}

TEST_F(ProfileCollectionOps, DeletingTheOnlyPlayerLeavesTheUnnamedProfileWithItsOptionsApplied)
{
    manager.CreateProfile(L"Ann", false);
    manager.SelectProfile(L"Ann", false);
    services.calls.clear();

    // False does not mean that nothing was deleted: Ann is gone from the saved file below. With
    // other players left, the same call returns true.
    EXPECT_FALSE(manager.DeleteProfile(L"Ann"));
    EXPECT_EQ(collection.currentPlayerName, L"");
    EXPECT_TRUE(Names(false).empty());
    EXPECT_EQ(manager.GetCurrentProfile().cursorClassName, "CustomCursor1");
    // Falling back to the unnamed profile applies the window options as well, whereas passing on
    // to another named player gives only the cursor and market calls.
    EXPECT_EQ(services.calls,
        (std::vector<std::string> { "fullscreen on", "aspect off", "cursor CustomCursor1", "market" }));
    EXPECT_FALSE(Saved().profiles.contains(L"Ann"));
}

TEST_F(ProfileCollectionOps, FlagsAreStoredOnceAndClearedInPlace)
{
    manager.SetProfileFlag(7, true);
    manager.SetProfileFlag(5, true);
    manager.SetProfileFlag(5, true);
    manager.SetProfileFlag(9, true);
    // Flags are kept as a list in the order they were set, and the second 5 adds no entry.
    // Clearing 5 closes the gap and leaves 7 before 9.
    EXPECT_EQ(manager.GetCurrentProfile().shortLists[2], (std::vector<int16_t> { 7, 5, 9 }));
    EXPECT_TRUE(manager.HasProfileFlag(5));
    manager.SetProfileFlag(5, false);
    EXPECT_FALSE(manager.HasProfileFlag(5));
    EXPECT_EQ(manager.GetCurrentProfile().shortLists[2], (std::vector<int16_t> { 7, 9 }));
}

TEST_F(ProfileCollectionOps, CoinsCompareAsFloatsAndSpendingIsCounted)
{
    PlayerProfile& profile = manager.GetCurrentProfile();
    profile.coins = 99.5f;
    // The balance is not rounded: 99.5 covers 99 but not 100.
    EXPECT_TRUE(manager.CanAfford(99));
    EXPECT_FALSE(manager.CanAfford(100));

    // A price above the balance is ignored altogether. Only the 90 spent next is counted, so the
    // counter ends at 90 and not 190, and 99.5 - 90 leaves 9.5.
    manager.SpendCoins(100);
    EXPECT_EQ(profile.coins, 99.5f);
    manager.SpendCoins(90);
    EXPECT_EQ(profile.coins, 9.5f);
    EXPECT_EQ(profile.statistics.values[14], 90);
}

TEST_F(ProfileCollectionOps, WordListsAreSearchedAndARemovalIsSaved)
{
    manager.CreateProfile(L"Ann", false);
    manager.SelectProfile(L"Ann", false);

    // Looking into a list that does not exist finds nothing but creates it empty, as the next
    // check shows.
    EXPECT_FALSE(manager.FindInProfileList(9, L"Anything", true));
    EXPECT_TRUE(manager.GetCurrentProfile().wordLists.contains(9));

    EXPECT_TRUE(manager.FindInProfileList(1, L"FirstPlay", false));
    // The last argument asks for removal of the word once found; the call still returns true for
    // it, and only the next search misses it. The test itself never saves, so the file read below
    // was written by the removal.
    EXPECT_TRUE(manager.FindInProfileList(1, L"FirstPlay", true));
    EXPECT_FALSE(manager.FindInProfileList(1, L"FirstPlay", false));
    EXPECT_EQ(Saved().profiles.at(L"Ann").wordLists.at(1), std::vector<std::wstring> { L"IntroScreen" });
}

TEST_F(ProfileCollectionOps, SmallQueriesOfTheCurrentProfile)
{
    manager.GetCurrentProfile().shortLists[3] = { 4, 5, 6 };
    // The argument is an index into shortLists[3]: index 2 gives 6, while one past the end and a
    // negative one give 0.
    EXPECT_EQ(manager.GetProfileSetting(2), 6);
    EXPECT_EQ(manager.GetProfileSetting(3), 0);
    EXPECT_EQ(manager.GetProfileSetting(-1), 0);

    manager.GetCurrentProfile().netbookMode = true;
    EXPECT_EQ(manager.GetDeviceVariant("MapRays"), "MapRays");
    EXPECT_FALSE(manager.IsSeekAndSprintMode());
}

TEST_F(ProfileCollectionOps, OptionSettersStoreAndForward)
{
    // Turning the custom cursor on passes on the name stored in the profile, so the name is set
    // first; turning it off passes an empty name.
    manager.GetCurrentProfile().cursorClassName = "CustomCursor3";
    manager.SetFullScreen(false);
    manager.SetKeepAspect(true);
    manager.SetCustomCursor(true);
    manager.SetCustomCursor(false);
    const PlayerProfile& profile = manager.GetCurrentProfile();
    EXPECT_FALSE(profile.fullScreen);
    EXPECT_TRUE(profile.keepAspect);
    EXPECT_FALSE(profile.customCursor);
    EXPECT_EQ(services.calls,
        (std::vector<std::string> { "fullscreen off", "aspect on", "cursor CustomCursor3", "cursor " }));
}

TEST_F(ProfileCollectionOps, TheMusicPlayerReadsAndWritesTheCurrentProfile)
{
    IMusicProfile& music = manager.GetMusicProfileAccess();
    music.SetLastMusic("soundtracks/Reflection");
    // Written behind the interface's back: GetWonScenes sees the 3 because the interface works on
    // the profile itself.
    manager.GetCurrentProfile().value74 = 3;
    EXPECT_EQ(manager.GetCurrentProfile().text50, "soundtracks/Reflection");
    EXPECT_EQ(music.GetLastMusic(), "soundtracks/Reflection");
    EXPECT_EQ(music.GetWonScenes(), 3);
}

TEST_F(ProfileCollectionOps, ValuesEarlierSavesKeptAsNamedNumbersAreReadIntoTheirMembers)
{
    collection.currentPlayerName = L"Ann";
    PlayerProfile& ann = manager.GetCurrentProfile();
    ann.name = L"Ann";
    // Seven of these eight names have a member of their own that takes the value on loading, with
    // 1 becoming true for the flags. "WalkingTheo" has none and stays a named number.
    for (const auto& [name, value] : std::vector<std::pair<std::string, int32_t>> {
             { "HintWins", -1 }, { "ShowLockedScenes", 1 }, { "FinalDialogueStarted", 1 }, { "WalkingTheo", 7 },
             { "HintsUsed", 4 }, { "ScenesStarted", 9 }, { "KudosChain", 2 }, { "KudosBestSpeedy", 6 } })
        ann.namedNumbers[name] = NamedNumber { name, value };
    ASSERT_TRUE(manager.SaveSettings());

    // Emptying the collection ensures that the values checked below come from the file. The
    // reference ann must not be used from here on.
    collection = ProfileCollection {};
    manager.LoadSettings();
    const PlayerProfile& read = collection.profiles.at(L"Ann");
    EXPECT_EQ(read.value76, -1) << "the obstacle hints are over";
    EXPECT_TRUE(read.flag82) << "locked scenes shown";
    EXPECT_TRUE(read.flag38) << "the final dialogue started";
    EXPECT_EQ(read.statistics.values[15], 4) << "hints used";
    EXPECT_EQ(read.statistics.values[16], 9) << "scene visits started";
    EXPECT_EQ(read.statistics.values[3], 2) << "chain bonus goals";
    EXPECT_EQ(read.statistics.values[36], 6) << "the best speedy streak";
    ASSERT_EQ(read.namedNumbers.size(), 1u) << "other named numbers stay";
    EXPECT_EQ(read.namedNumbers.at("WalkingTheo").value, 7);

    // Saved again, the members carry them.
    ASSERT_TRUE(manager.SaveSettings());
    EXPECT_EQ(Saved().profiles.at(L"Ann").value76, -1);
    EXPECT_TRUE(Saved().profiles.at(L"Ann").namedNumbers.size() == 1u);
}

TEST(ProfileManagerInstance, IsOneObjectThatTheMusicPlayerReadsThrough)
{
    CProfileManager& manager = CProfileManager::Instance();
    EXPECT_EQ(&manager, &CProfileManager::Instance());
    EXPECT_EQ(&GetMusicProfile(), &manager.GetMusicProfileAccess());
}
