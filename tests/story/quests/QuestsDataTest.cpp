// The quest file, the player's quest progress and the rules that offer, accept and complete quests.
#include "story/quests/QuestsData.h"

#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "tests/app/profiles/ProfileTestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ProfileTest;

namespace {

using State = AD::QuestState;
using Type = AD::QuestRewardType;

// A plain function pointer can't carry state, so FixedDraw hands out this global. It keeps its
// value from one test to the next in the same process, so each test whose result hangs on the draw
// sets it first.
int g_draw = 0;
int FixedDraw() { return g_draw; }

class QuestsData : public ManagerFixture {
protected:
    // The body runs after the member quests has been built, so the random source can be set here,
    // before a test asks for an offer.
    QuestsData() { Quests().SetRandomSource(&FixedDraw); }

    CQuestsData& Quests() { return quests; }
    PlayerProfile& Player() { return manager.GetCurrentProfile(); }

    // Writes "Data/quests.xml" in the test folder and reads it as the game does at start-up.
    void LoadFile(const std::string& quests)
    {
        // An ofstream makes no folders, so Data must exist before the file is opened.
        std::filesystem::create_directories(folder.Path() / "Data");
        // The stream is a temporary: it is closed at the end of this statement, so the whole text
        // is on disk before LoadQuests reads it.
        std::ofstream(folder.Path() / "Data" / "quests.xml") << "<Quests>" << quests << "</Quests>";
        const ScopedCurrentDirectory here(folder.Path());
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on, with no
        // definitions loaded.
        ASSERT_TRUE(Quests().LoadQuests());
    }

    // A new player named Ann with an entry for every quest, current.
    void NewPlayer()
    {
        // The tests call this after LoadFile, since the new player's entries are made from the
        // definitions known by then.
        manager.CreateProfile(L"Ann", false);
        manager.SelectProfile(L"Ann", false);
    }

    // The state of each entry as a number, in the order of the player's list and not of the file:
    // 0 not offered, 1 offered, 2 active, 3 completed.
    std::vector<int> States()
    {
        std::vector<int> states;
        for (const QuestEntry& entry : Player().questEntries)
            states.push_back(entry.state);
        return states;
    }

    // Statistic 20 is the count that a quest's LevelId is held against.
    void SetScenesWon(int count) { Player().statistics.values[20] = count; }

    CQuestsData quests { manager, database };
};

TEST_F(QuestsData, TheFileIsReadOnceInOrderAndAMissingFileLeavesNoQuests)
{
    {
        const ScopedCurrentDirectory here(folder.Path());
        EXPECT_FALSE(Quests().LoadQuests());
    }
    EXPECT_TRUE(Quests().GetAllQuests().empty());
    EXPECT_EQ(LogLinesWith("Data/quests.xml\" could not be read"), 1);

    // The element's name does not matter: "q" and "other" both become quests. The second differs
    // from the first only in letter case, and the third has neither key nor group and still
    // counts.
    LoadFile("<q QuestID=\"gloves\" GroupId=\"DIALOG\" ItemsCount=\"2\" Reward=\"Gold:5\"/>"
             "<other QuestID=\"Gloves\" GroupId=\"dialog\"/><q LevelId=\"3\"/>");
    ASSERT_EQ(Quests().GetAllQuests().size(), 3u);
    EXPECT_EQ(Quests().GetAllQuests()[0].GroupId, 1000);
    EXPECT_EQ(Quests().GetAllQuests()[1].GroupId, 0) << "only the word as written is the dialogue group";
    EXPECT_EQ(Quests().GetAllQuests()[2].LevelId, 3);
    EXPECT_EQ(Quests().FindQuestByKey(L"GLOVES").index, 0) << "the first of two equal keys";
    // The id is the quest's place in the file, from 0. It reaches the second quest, which a search
    // by key cannot: that one ignores case and stops at the first match.
    EXPECT_EQ(Quests().FindQuestById(1).QuestID, L"Gloves");
    // A search that finds nothing gives back a quest with an empty QuestID, so callers test the
    // key.
    EXPECT_TRUE(Quests().FindQuestById(7).QuestID.empty());

    const ScopedCurrentDirectory here(folder.Path());
    // False therefore means that nothing was read by this call, be it for a missing file or for
    // definitions already there. The list stays at 3 and does not grow to 6.
    EXPECT_FALSE(Quests().LoadQuests()) << "the definitions are read only while there are none";
    EXPECT_EQ(Quests().GetAllQuests().size(), 3u);
}

TEST_F(QuestsData, RewardTextsAreReadEntryByEntry)
{
    struct Case {
        const wchar_t* text;
        std::vector<AD::QuestReward> rewards;
    };
    // Semicolons part the entries, and a comma stays inside a name. Scene, Item, Upgrade and Areas
    // keep their text as name with amount 0. Other types read a number: "lots" gives 0, " -12x"
    // gives -12, and 99999999999 stops at 2147483647. "Gold:1:2", "Rubies" and "gold:4" are
    // dropped without harm to the entry after them, so only Pearls with 3 is left of that text.
    const Case cases[] = {
        { L"Gold:150;PuzToken:2;Scene:mill,harbour",
            { { Type::Gold, 150, L"" }, { Type::PuzToken, 2, L"" }, { Type::Scene, 0, L"mill,harbour" } } },
        { L"Gold:lots", { { Type::Gold, 0, L"" } } },
        { L"Gold: -12x", { { Type::Gold, -12, L"" } } },
        { L"Gold:1:2;Rubies;gold:4;Pearls:3", { { Type::Pearls, 3, L"" } } },
        { L"Item:lamp;Upgrade:Carousel;Areas:2,3;Diamonds:1;Emeralds:2;Sapphires:9",
            { { Type::Item, 0, L"lamp" }, { Type::Upgrade, 0, L"Carousel" }, { Type::Areas, 0, L"2,3" },
                { Type::Diamonds, 1, L"" }, { Type::Emeralds, 2, L"" }, { Type::Sapphires, 9, L"" } } },
        { L"Gold:99999999999", { { Type::Gold, 2147483647, L"" } } },
        { L"", {} },
    };
    for (const Case& c : cases) {
        AD::QuestData quest;
        quest.Reward = c.text;
        const std::vector<AD::QuestReward> rewards = CQuestsData::GetRewards(quest);
        // The loop below indexes both lists by one counter, so unequal sizes must end the test
        // here.
        ASSERT_EQ(rewards.size(), c.rewards.size()) << testing::PrintToString(std::wstring(c.text));
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            EXPECT_EQ(rewards[i].type, c.rewards[i].type) << i;
            EXPECT_EQ(rewards[i].amount, c.rewards[i].amount) << i;
            EXPECT_EQ(rewards[i].name, c.rewards[i].name) << i;
        }
    }
    AD::QuestData quest;
    quest.Reward = L"Gold:3;Upgrade:Wheel;Upgrade:Swing";
    // With two upgrades in one text the first is the quest's upgrade.
    EXPECT_EQ(CQuestsData::GetUpgradeReward(quest), L"Wheel");
}

TEST_F(QuestsData, QuestsAreOfferedGroupByGroupAndNeverTwiceForOneItem)
{
    LoadFile("<q QuestID=\"a\" GroupId=\"1\" ItemID=\"cup\"/>"
             "<q QuestID=\"b\" GroupId=\"2\" ItemID=\"CUP\"/>"
             "<q QuestID=\"c\" GroupId=\"2\" ItemID=\"hat\"/>"
             "<q QuestID=\"d\" GroupId=\"3\" ItemID=\"key\"/>"
             "<q QuestID=\"e\" ItemID=\"fan\"/>"
             "<q QuestID=\"f\" GroupId=\"DIALOG\" ItemID=\"map\"/>");
    NewPlayer();
    ASSERT_EQ(Player().questEntries.size(), 6u);
    EXPECT_EQ(CQuestsData::QuestGroup(Player()), 1);

    // A draw of 0 lies below any chance above 0, so from here on only groups, items and states
    // decide what is offered.
    g_draw = 0;
    // False although quest "a" is offered by this call: the result does not tell of a group offer,
    // so the states are read instead.
    EXPECT_FALSE(Quests().TryOfferNewQuest());
    EXPECT_EQ(States(), (std::vector<int> { 1, 0, 0, 0, 0, 0 }));
    Quests().AcceptQuest(0);
    EXPECT_EQ(States(), (std::vector<int> { 2, 0, 0, 0, 0, 0 }));

    // Group 1 has nothing left; group 2's first quest wants the cup an active quest wants: the next.
    Quests().TryOfferNewQuest();
    // Quest "b" asks for "CUP" and active "a" for "cup". Items match whatever their case, so "b"
    // is passed over and "c", at place 2, is taken.
    EXPECT_EQ(States(), (std::vector<int> { 2, 0, 1, 0, 0, 0 }));
    EXPECT_EQ(CQuestsData::QuestGroup(Player()), 2);

    // Group 2's cup quest still waits for the cup: group 3 is next, and group 2 is left for good.
    Quests().TryOfferNewQuest();
    EXPECT_EQ(States(), (std::vector<int> { 2, 0, 1, 1, 0, 0 }));
    EXPECT_EQ(CQuestsData::QuestGroup(Player()), 3);

    // Past group 100 the counter stops at 0, where the quests without a group wait.
    Quests().SetQuestCompleted(0);
    // This call offers nothing: no group after 3 has a quest, so it only moves the counter on to
    // 0. Quest "b" stays at 0 even though the cup quest is now completed, because its group has
    // been passed.
    Quests().TryOfferNewQuest();
    EXPECT_EQ(CQuestsData::QuestGroup(Player()), 0);
    EXPECT_EQ(States(), (std::vector<int> { 3, 0, 1, 1, 0, 0 }));
    Quests().TryOfferNewQuest();
    EXPECT_EQ(States(), (std::vector<int> { 3, 0, 1, 1, 1, 0 })) << "dialogue quests are never offered here";
    // Only "b", of a passed group, and the dialogue quest "f" are still not offered, so another
    // call changes nothing.
    Quests().TryOfferNewQuest();
    EXPECT_EQ(States(), (std::vector<int> { 3, 0, 1, 1, 1, 0 }));
}

TEST_F(QuestsData, TheChanceOfAnOfferFallsWithTheQuestsOnTheBoard)
{
    std::string file;
    for (int i = 0; i < 9; ++i)
        file += "<q GroupId=\"1\" ItemID=\"item" + std::to_string(i) + "\"/>";
    // Nine quests with nine different items: no item bars another quest, and even with 8 active
    // one is left to offer.
    LoadFile(file);
    NewPlayer();
    // An offer happens when chance / 100 > draw / 32767: just below the line offers, on it not.
    const int percent[] = { 100, 90, 85, 70, 50, 30, 7, 0, 0 };
    for (int busy = 0; busy < 9; ++busy) {
        for (const bool below : { true, false }) {
            // Sets every entry anew, which also clears the offer made in the round before.
            for (std::size_t i = 0; i < Player().questEntries.size(); ++i)
                Player().questEntries[i].state = int(i) < busy ? int(State::Active) : int(State::NotOffered);
            // TryOfferNewQuest can move the group on, so each round starts again at the group the
            // quests are in.
            CQuestsData::QuestGroup(Player()) = 1;
            // Rounds up to the first draw that no longer offers. For 90 percent, 90 * 32767 / 100
            // is 29490.3, so the line is 29491: draw 29490 offers and 29491 does not. For 100
            // percent even the highest draw, 32767, does not.
            const int line = (percent[busy] * 32767 + 99) / 100;
            g_draw = below ? line - 1 : line;
            // At 0 percent the line is 0, and no draw lies below it; only the draw of 0 itself is
            // tried, and it must not offer.
            if (g_draw < 0)
                continue;
            EXPECT_FALSE(Quests().TryOfferNewQuest());
            const bool offered = below && percent[busy] > 0;
            // Only offered quests are in this list, so the active ones set above do not add to its
            // size.
            EXPECT_EQ(Quests().RefreshAvailableQuests().size(), offered ? 1u : 0u) << busy << " " << below;
        }
    }
}

TEST_F(QuestsData, LevelBoundQuestsAreAllOfferedAtTheirSceneCount)
{
    LoadFile("<q LevelId=\"4\" ItemID=\"a\"/><q GroupId=\"1\" ItemID=\"b\"/><q LevelId=\"4\" ItemID=\"c\"/>"
             "<q LevelId=\"5\" ItemID=\"d\"/>");
    NewPlayer();
    SetScenesWon(3);
    // With the highest draw no chance is enough, so the group quest "b" stays out and whatever is
    // offered comes by its LevelId.
    g_draw = 32767;
    EXPECT_FALSE(Quests().TryOfferNewQuest());
    EXPECT_EQ(States(), (std::vector<int> { 0, 0, 0, 0 }));
    SetScenesWon(4);
    // True tells of a level-bound offer, unlike the false after a group offer. Both quests of
    // level 4 come in one call, and level 5 waits.
    EXPECT_TRUE(Quests().TryOfferNewQuest());
    EXPECT_EQ(States(), (std::vector<int> { 1, 0, 1, 0 }));
    // The entry keeps the 4 at which it was offered in value1.
    EXPECT_EQ(Player().questEntries[0].value1, 4);
    EXPECT_EQ(Player().questEntries[2].value1, 4);
}

TEST_F(QuestsData, AcceptingByPlaceOrKeyAndCompleting)
{
    LoadFile("<q QuestID=\"one\" GroupId=\"1\" ItemID=\"a\"/><q QuestID=\"two\" GroupId=\"1\" ItemID=\"b\"/>"
             "<q QuestID=\"talk\" GroupId=\"DIALOG\" ItemID=\"c\" Reward=\"Gold:5;Upgrade:Swing\"/>");
    NewPlayer();
    // The value a new player has until a first quest is accepted; accepting then sets it to 0.
    EXPECT_EQ(CQuestsData::ReminderCounter(Player()), -777);
    // The states are set by hand, so that accepting is tested without any draw.
    Player().questEntries[0].state = int(State::Offered);
    Player().questEntries[1].state = int(State::Offered);

    Quests().AcceptQuest(5);
    EXPECT_EQ(States(), (std::vector<int> { 1, 1, 0 })) << "a place outside the list changes nothing";
    Quests().AcceptQuest(1);
    EXPECT_EQ(States(), (std::vector<int> { 1, 2, 0 }));
    EXPECT_EQ(CQuestsData::ReminderCounter(Player()), 0);
    // ReminderCounter gives a reference into the profile, so this writes the player's own value.
    CQuestsData::ReminderCounter(Player()) = -666;
    Quests().AcceptQuest(0);
    EXPECT_EQ(CQuestsData::ReminderCounter(Player()), -666) << "the reminder stays switched off";

    Quests().AcceptQuestByKey(L"nothing");
    EXPECT_EQ(States(), (std::vector<int> { 2, 2, 0 }));
    EXPECT_FALSE(Quests().IsQuestCompletedByKey(L"TALK"));
    Quests().AcceptQuestByKey(L"TALK");
    EXPECT_EQ(States(), (std::vector<int> { 2, 2, 2 })) << "a dialogue takes its quest straight from not offered";
    // The items come in the order of the quests, not of accepting: "two" was accepted before
    // "one".
    EXPECT_EQ(Quests().GetActiveQuestItemIds(), (std::vector<std::wstring> { L"a", L"b", L"c" }));
    EXPECT_TRUE(Quests().HasActiveQuestForItem(L"C"));
    EXPECT_EQ(Quests().FindActiveQuestByItem(L"B").QuestID, L"two");
    EXPECT_EQ(Quests().FindQuestByUpgrade("Swing").QuestID, L"talk");
    // Upgrade names are compared with their case, unlike keys and items.
    EXPECT_TRUE(Quests().FindQuestByUpgrade("swing").QuestID.empty());

    Quests().SetQuestCompleted(2);
    EXPECT_TRUE(Quests().IsQuestCompletedByKey(L"Talk"));
    EXPECT_FALSE(Quests().HasActiveQuestForItem(L"c"));
    EXPECT_FALSE(Quests().IsQuestCompletedByKey(L"missing"));
    Quests().AcceptQuestByKey(L"TALK");
    EXPECT_TRUE(Quests().IsQuestCompletedByKey(L"talk")) << "a quest done stays done: it is not taken again";
}

TEST_F(QuestsData, ProgressTextsCountOnlyWhenMoreThanOneIsNeeded)
{
    LoadFile("<q ItemsCount=\"1\" LocalizedRequiredItemTextId=\"Items.Cup\"/>"
             "<q ItemsCount=\"3\" LocalizedRequiredItemTextId=\"Items.Hat\"/>");
    NewPlayer();
    Player().questEntries[1].progress = 2;
    const std::wstring cup = Quests().GetQuestProgressText(Quests().FindQuestById(0));
    const std::wstring hat = Quests().GetQuestProgressText(Quests().FindQuestById(1));
    EXPECT_EQ(cup.find(L'('), std::wstring::npos) << "one item needed: the item's name alone";
    // " (2/3)" has six characters; on a shorter text the subtraction below would wrap round.
    ASSERT_GE(hat.size(), 6u);
    EXPECT_EQ(hat.substr(hat.size() - 6), L" (2/3)");
}

TEST_F(QuestsData, EntriesOfQuestsTheFileNoLongerHasAreLeftOut)
{
    LoadFile("<q GroupId=\"1\" ItemID=\"a\"/>");
    NewPlayer();
    QuestEntry stale;
    // The file has only quest 0. One stale entry goes to the end of the list and one to the front,
    // so the real entry stands at place 1 and its place no longer equals its quest number.
    stale.questNumber = 4;
    stale.state = int(State::Active);
    Player().questEntries.push_back(stale);
    stale.state = int(State::NotOffered);
    Player().questEntries.insert(Player().questEntries.begin(), stale);
    EXPECT_TRUE(Quests().RefreshActiveQuests().empty());
    g_draw = 0;
    Quests().TryOfferNewQuest();
    // The offer reaches the middle entry by its quest number. The stale entries are passed over,
    // but they stay in the player's list as they were.
    EXPECT_EQ(States(), (std::vector<int> { 0, 1, 2 }));
    Quests().AddProgressEntry(9, Player());
    EXPECT_EQ(Player().questEntries.size(), 3u) << "no entry for a quest without a definition";
}

TEST_F(QuestsData, ProgressIsSavedInTheSettingsAndReadBack)
{
    LoadFile("<q QuestID=\"a\" GroupId=\"1\" ItemID=\"a\" ItemsCount=\"3\"/><q QuestID=\"b\" GroupId=\"1\"/>");
    NewPlayer();
    g_draw = 0;
    Quests().TryOfferNewQuest();
    Quests().AcceptQuest(0);
    Player().questEntries[0].progress = 2;
    ASSERT_TRUE(manager.SaveSettings());

    // A second collection and manager share no profile with the first, so what they hold can only
    // come from the saved settings. The folder and services are set before LoadSettings.
    ProfileCollection restarted;
    CProfileManager again(restarted, database);
    again.SetSaveFolder(folder.SaveFolder());
    again.SetServices(&services);
    again.LoadSettings();
    const PlayerProfile& back = again.GetCurrentProfile();
    ASSERT_EQ(back.name, L"Ann");
    ASSERT_EQ(back.questEntries.size(), 2u);
    EXPECT_EQ(back.questEntries[0].state, int(State::Active));
    EXPECT_EQ(back.questEntries[0].progress, 2);
    // The test never sets target: it is the quest's ItemsCount, kept with the entry.
    EXPECT_EQ(back.questEntries[0].target, 3);
    // This new CQuestsData never calls LoadQuests and still knows the item, so the definitions are
    // not kept in each object.
    EXPECT_EQ(CQuestsData(again, database).GetActiveQuestItemIds(), (std::vector<std::wstring> { L"a" }));
}

} // namespace
