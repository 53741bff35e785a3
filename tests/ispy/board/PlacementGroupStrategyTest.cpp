// The placement of a visit: one variant of each slot, the visit's interactive puzzle, broken item and
// riddle, the items of active quests, and the partners that give way to them.

#include "ispy/board/PlacementGroupStrategy.h"

#include "app/GameDatabase.h"
#include "app/ParkRecords.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "tests/ispy/strategies/StrategyTestHelpers.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace StrategyTest;
using namespace ISpy;

// The names given to Add for a plain item that can be found. Riddles, interactive puzzles and
// broken items in these tests get sets of their own.
const std::unordered_set<std::string> kFind { "ClickableObject", "GameObject", "FoodItem" };

// Fixture that starts the placement strategy on a scene filled by the test. Two outputs are read
// afterwards: trace, handed to the strategy, gets a line with the reason for a collision removal,
// while the log gets the heading, the visible groups and the quest items.
class PlacementGroupTest : public BoardFixture {
protected:
    // Quests and placement groups live in the global database and would reach the next test if
    // they were not cleared.
    void TearDown() override
    {
        BoardFixture::TearDown();
        g_gameDatabase.quests.clear();
        g_gameDatabase.placementGroups.clear();
    }

    // The strategy is kept in a member as well, so tests can ask it for the groups and the riddle
    // it chose.
    void StartPlacement(bool clutter = false)
    {
        placement = THolder<CPlacementGroupStrategy>(new CPlacementGroupStrategy(&trace));
        Start({ THolder<CBoardStrategyBase>(placement) }, clutter);
    }

    // The active quest asking for the item.
    void ActiveQuest(const std::wstring& item)
    {
        AD::QuestData quest;
        // The quest and the profile's entry are joined by the number 7; the entry's state 2 makes
        // the quest count as active.
        quest.index = 7;
        quest.ItemID = item;
        g_gameDatabase.quests.push_back(quest);
        QuestEntry entry;
        entry.questNumber = 7;
        entry.state = 2;
        Profile().questEntries.push_back(entry);
    }

    std::ostringstream trace;
    THolder<CPlacementGroupStrategy> placement;
};

// The last part of a name holds the variant letter and the slot number: i_cup4_a4 is variant a of
// slot 4. The strategy picks one letter for each slot and takes the items of the other letter out
// of the scene.
TEST_F(PlacementGroupTest, EachSlotShowsOneVariant)
{
    std::vector<std::pair<THolder<CISpyGameObject>, THolder<CISpyGameObject>>> slots;
    for (int slot = 1; slot <= 9; ++slot) {
        const std::string n = std::to_string(slot);
        // The two variants of a slot stand 300 apart vertically, so that an item leaves because of
        // the draw and not because it overlaps its partner.
        slots.emplace_back(Add("i_cup" + n + "_a" + n, kFind, 100.0f * slot, 100),
            Add("i_pen" + n + "_b" + n, kFind, 100.0f * slot, 400));
    }
    const auto ten = Add("i_odd_a10", kFind, 100, 700);
    // A fixed seed makes the draw repeatable, but the checks read the chosen groups and hold for
    // either letter.
    std::srand(3);
    StartPlacement();
    const std::vector<std::string>& groups = placement->GetVisibleGroups();
    ASSERT_EQ(groups.size(), 9u);
    for (int slot = 1; slot <= 9; ++slot) {
        // Entry slot - 1 belongs to that slot. If entry 2 is "a3", the cup of slot 3 must be in
        // the scene and the pen gone; otherwise the reverse.
        const bool a = groups[size_t(slot - 1)] == "a" + std::to_string(slot);
        EXPECT_EQ(InScene(slots[size_t(slot - 1)].first), a) << slot;
        EXPECT_EQ(InScene(slots[size_t(slot - 1)].second), !a) << slot;
    }
    // "a1" is the beginning of "a10", so comparing group names by prefix would wrongly keep this
    // item whenever a1 is drawn.
    EXPECT_FALSE(InScene(ten)) << "a1 does not stand for a10";
    EXPECT_NE(log.str().find("<< PLACEMENT GROUP STRATEGY >>"), std::string::npos);
    EXPECT_NE(log.str().find("Visible groups: "), std::string::npos);
    // The subscription also serves as a sign that the strategy ran; the clutter test below expects
    // this list to be empty.
    EXPECT_TRUE(board->GetSubscribers(BE_None).size() == 1u) << "subscribed to an id nobody sends";
}

TEST_F(PlacementGroupTest, AQuestItemStaysAndItsPartnerGivesWay)
{
    // The quest says "Key" and the object is called i_key_b4, so the match must ignore case as
    // well as the prefix and the slot ending.
    ActiveQuest(L"Key");
    // Both of slot 4, overlapping; whichever variant the visit shows, the key stays.
    const auto key = Add("i_key_b4", kFind, 400, 300);
    // Only 20 to the right of the key and 10 below it, close enough to collide.
    const auto cup = Add("i_cup_a4", kFind, 420, 310);
    const auto exempt = Add("i_box_b4_ii", kFind, 1200, 300);
    const auto keyToo = Add("i_key_a7", kFind, 1200, 320); // a quest item overlapping only an "_ii" partner
    StartPlacement();
    EXPECT_TRUE(InScene(key));
    EXPECT_EQ(key->GetKind(), OK_Quest);
    // A quest item can be found from the start of the visit; it does not wait to be made active.
    EXPECT_FALSE(key->IsInactive());
    EXPECT_FALSE(InScene(cup));
    EXPECT_NE(trace.str().find("Item i_cup_a4 removed (quest item pos collision)\n"), std::string::npos) << trace.str();
    EXPECT_NE(log.str().find("QUEST ITEM i_key_b4"), std::string::npos);
    // The trace is checked and not the scene, because the draw for slot 4 may take the box out on
    // its own. What matters is that the quest rule did not do it.
    EXPECT_EQ(trace.str().find("i_box_b4_ii removed (quest item"), std::string::npos) << "an _ii partner is spared";
    EXPECT_TRUE(InScene(keyToo));
    (void)exempt;
}

// The riddle stays whichever letter slot 6 shows, and the plain items overlapping it are removed,
// those ending in _ii included. That is stricter than the quest rule, which spares them.
TEST_F(PlacementGroupTest, TheRiddleRemovesEveryPartnerButAnotherRiddle)
{
    // The list is stored beforehand, so the visit's riddle is its first entry and does not depend
    // on the order of the objects.
    Profile().sceneProgress[sceneName].RiddleList() = { "umbrella", "lantern" };
    const auto riddle = Add("i_umbrella_b6_r", { "ClickableObject", "GameObject", "Riddle" }, 600, 300);
    const auto first = Add("i_bell_a6", kFind, 610, 300);
    const auto second = Add("i_apple_b6_ii", kFind, 590, 310);
    // Another riddle item in the same spot. It is not the one chosen for this visit, so it has no
    // claim to stay.
    const auto other = Add("i_lantern_a6_r", { "ClickableObject", "GameObject", "Riddle" }, 600, 320);
    const auto away = Add("i_fan_a6", kFind, 1500, 700);
    StartPlacement();
    EXPECT_EQ(placement->GetRiddleId(), "umbrella");
    EXPECT_TRUE(InScene(riddle));
    EXPECT_EQ(riddle->GetKind(), OK_Riddle);
    EXPECT_FALSE(InScene(first));
    EXPECT_FALSE(InScene(second)) << "no _ii exemption for the riddle";
    EXPECT_NE(trace.str().find("Item i_bell_a6 removed (Riddle item pos collision)"), std::string::npos);
    EXPECT_FALSE(InScene(other)) << "not this visit's riddle and not in a group shown";
    (void)away;
}

// When a quest asks for the visit's riddle, that riddle moves to the end of the list and the next
// one is used: umbrella, lantern becomes lantern, umbrella. No riddle objects are needed, as the
// choice is made from the saved list.
TEST_F(PlacementGroupTest, ARiddleAQuestAsksForWaitsForALaterVisit)
{
    ActiveQuest(L"umbrella");
    Profile().sceneProgress[sceneName].RiddleList() = { "umbrella", "lantern" };
    StartPlacement();
    EXPECT_EQ(placement->GetRiddleId(), "lantern");
    EXPECT_EQ(Profile().sceneProgress[sceneName].RiddleList(), (std::vector<std::string> { "lantern", "umbrella" }));

    // The first visit is ended before the profile is changed, so its Shutdown cannot touch the
    // values prepared for the second.
    board->Shutdown();
    board = THolder<CISpyBoard>();
    Profile().sceneProgress[sceneName].RiddleList() = { "lantern", "umbrella" };
    // Index 1 is the last of two entries, so there is none behind it to trade places with. The
    // visit goes without a riddle and the index moves on to 2.
    Profile().sceneProgress[sceneName].RiddleIndex() = 1;
    StartPlacement();
    EXPECT_EQ(placement->GetRiddleId(), "");
    EXPECT_EQ(Profile().sceneProgress[sceneName].RiddleIndex(), 2) << "the last riddle is skipped";
}

// The screensaver places riddles by the plain rules: the riddle item takes the place of its first
// partner only, and a riddle that an active quest asks for is not put off.
TEST_F(PlacementGroupTest, TheScreensaverKeepsThePlainRiddleRules)
{
    CProfileManager::Instance().SetProgram(CProfileManager::Program::Screensaver);
    // The program is a setting of the shared manager. A local object's destructor sets it back
    // however the test is left, so later tests run as the game again.
    struct GameProgramAgain {
        ~GameProgramAgain() { CProfileManager::Instance().SetProgram(CProfileManager::Program::Game); }
    } again;
    Profile().sceneProgress[sceneName].RiddleList() = { "umbrella", "lantern" };
    const auto riddle = Add("i_umbrella_b6_r", { "ClickableObject", "GameObject", "Riddle" }, 600, 300);
    // Two partners that come after the riddle item: it is placed while both are still there.
    Add("i_bell_a6", { "ClickableObject", "GameObject" }, 610, 300);
    Add("i_apple_b6", { "ClickableObject", "GameObject" }, 590, 310);
    StartPlacement();
    EXPECT_EQ(placement->GetRiddleId(), "umbrella");
    EXPECT_TRUE(InScene(riddle));
    EXPECT_EQ(riddle->GetKind(), OK_Riddle);
    EXPECT_NE(trace.str().find("Item i_bell_a6 removed (Riddle item pos collision)"), std::string::npos) << trace.str();
    // Read from the trace, since the apple may still leave the scene through the draw for slot 6,
    // which is a different reason.
    EXPECT_EQ(trace.str().find("i_apple_b6 removed"), std::string::npos) << "only the first partner gives way";

    board->Shutdown();
    board = THolder<CISpyBoard>();
    // The same quest and list that made the game program choose the lantern; here the umbrella is
    // kept and the list stays in its order.
    ActiveQuest(L"umbrella");
    Profile().sceneProgress[sceneName].RiddleList() = { "umbrella", "lantern" };
    StartPlacement();
    EXPECT_EQ(placement->GetRiddleId(), "umbrella");
    EXPECT_EQ(Profile().sceneProgress[sceneName].RiddleList(), (std::vector<std::string> { "umbrella", "lantern" }));
}

// With no list saved yet, the names are taken from the riddle items in the order they were added,
// without prefix and ending: i_umbrella_b6_r gives "umbrella". The object called just "riddle"
// adds no entry.
TEST_F(PlacementGroupTest, TheRiddleListIsBuiltOnTheFirstVisit)
{
    Add("i_umbrella_b6_r", { "ClickableObject", "GameObject", "Riddle" }, 600, 300);
    Add("i_lantern_a2_r", { "ClickableObject", "GameObject", "Riddle" }, 200, 300);
    Add("riddle", { "Riddle" }, 200, 600);
    StartPlacement();
    EXPECT_EQ(Profile().sceneProgress[sceneName].RiddleList(), (std::vector<std::string> { "umbrella", "lantern" }));
}

// The interactive index selects from the first list and the visit cycle from the second. 0 and 0
// give revolver and teapot; 1 and 1 give clock and vase, so both objects leave. Index 2 is past
// the end of the first list and selects no puzzle, while the teapot still stays.
TEST_F(PlacementGroupTest, TheVisitsInteractivePuzzleAndBrokenItemStay)
{
    struct Case {
        int interactiveIndex;
        int visitCycle;
        bool revolverStays;
        bool teapotStays;
    };
    const Case cases[] = { { 0, 0, true, true }, { 1, 1, false, false }, { 2, 0, false, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interactiveIndex);
        // From the second case on, board and scene are made anew, so that objects left from the
        // previous case do not take part in the placement.
        if (board) {
            board->Shutdown();
            board = THolder<CISpyBoard>();
            scene->Remove(true);
            scene = THolder<CISpyScene>(new CISpyScene());
        }
        AD::PlacementGroupData& data = g_gameDatabase.placementGroups["Hall"];
        data.first = { "revolver", "clock" };
        data.second = { "teapot", "vase" };
        Profile().sceneProgress[sceneName].InteractiveIndex() = c.interactiveIndex;
        Profile().sceneProgress[sceneName].VisitCycle() = c.visitCycle;
        const auto revolver = Add("ii_revolver_a1", { "ClickableObject", "GameObject", "Interactive" }, 100, 100);
        const auto target = Add("it_revolver_b2", { "GameObject", "Interactive", "InteractiveTarget" }, 400, 100);
        const auto teapot = Add("ib_teapot_1", { "ClickableObject", "GameObject", "Broken" }, 700, 100);
        StartPlacement();
        EXPECT_EQ(InScene(revolver), c.revolverStays);
        EXPECT_EQ(InScene(teapot), c.teapotStays);
        // The target shares the name part "revolver" with the puzzle. When the puzzle stays, its
        // target is hidden at the start of the visit.
        if (c.revolverStays) {
            EXPECT_EQ(revolver->GetKind(), OK_Interactive);
            EXPECT_FALSE(target->IsVisible());
        }
        if (c.teapotStays) {
            EXPECT_EQ(teapot->GetKind(), OK_Broken);
        }
    }
}

// Two variants of slot 1 in the same spot would lose one of them in a normal scene. Here both
// stay, and the missing log heading and subscription show that the strategy left the scene alone.
TEST_F(PlacementGroupTest, AClutterSceneKeepsEverything)
{
    const auto a = Add("i_cup_a1", kFind, 100, 100);
    const auto b = Add("i_cup_b1", kFind, 100, 100);
    StartPlacement(true);
    EXPECT_TRUE(InScene(a));
    EXPECT_TRUE(InScene(b));
    EXPECT_EQ(log.str().find("PLACEMENT GROUP"), std::string::npos);
    EXPECT_TRUE(board->GetSubscribers(BE_None).empty());
}

} // namespace
