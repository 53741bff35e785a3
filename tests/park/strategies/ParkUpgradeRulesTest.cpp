// The rules under the park's purchases, on a board with a hand-made map: taking map objects off the map
// and back, what an upgrade object reads from its name, the price of a level, a castle part's looks, the
// castle's story steps, the unlock entries, the obstacle rules, the upgrade sign's quest pop-up and the
// new-area pop-up's two variants.

#include "tests/park/strategies/ParkBoardFixture.h"

#include "anims/images/ImageCatalogue.h"
#include "app/profiles/ProfileRewards.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/TextTable.h"
#include "core3/UpdaterList.h"
#include "core3/Video.h"
#include "park/ObstacleQueries.h"
#include "park/obstacles/NewAreaUnlockPopupWindow.h"
#include "park/upgrades/ParkUpgradeData.h"
#include "park/upgrades/ParkUpgradeSignButton.h"
#include "park/upgrades/UpgradeParkMapStrategy.h"

namespace {

using namespace ParkTest;

// Target for the sign's clicked event. It derives from CRefCount so that the test can keep it in a
// THolder while a method delegate points at it, and the sign passed in is ignored because the
// number of calls is what matters.
struct ClickCounter : Core::CRefCount {
    void On(THolder<CParkUpgradeSignButton>) { ++count; }
    int count = 0;
};

// Fixture with a small upgrade table: one ordinary upgrade and three castle-flagged ones. The
// tests put their map objects and any profile state on the board first and call StartUpgrades
// afterwards, so that the strategy finds both when it starts.
class ParkUpgradeRulesTest : public ParkBoardFixture {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }

    void SetUp() override
    {
        ParkBoardFixture::SetUp();
        Profile().achievementEventCounters.assign(60, 0);
        // Indexed directly by upgrade id and holds the level state of that upgrade. 36 slots cover
        // ids 0 to 35, the last being the Gazebo's, so a new definition with a higher id needs a
        // longer list.
        Profile().shortLists[1].assign(36, 0);
        // Granted flags of the unlock entries, 0 to 9. Slot 9 is the one the second castle part
        // sets.
        Profile().shortLists[5].assign(10, 0);
        auto upgrade = [](const wchar_t* name, int id, bool castle, float price) {
            AD::ParkUpgradeData data;
            data.name = name;
            data.id = id;
            data.flag = castle;
            data.value = price;
            return data;
        };
        // The castle parts have a base price of 0 here because their cost comes from castlePrices
        // instead.
        g_gameDatabase.parkUpgrades = { upgrade(L"Carousel", 3, false, 120), upgrade(L"CastleUpgradePack1", 30, true, 0),
            upgrade(L"CastleUpgradePack2", 31, true, 0), upgrade(L"Gazebo", 35, true, 0) };
        // Six prices for two parts of three levels. The price test expects 10 for id 30 level 1
        // and 50 for id 31 level 2, which fits three consecutive entries per part: (31 - 30) * 3 +
        // (2 - 1) = 4, the fifth price.
        g_gameDatabase.castlePrices = { 10, 20, 30, 40, 50, 60 };
    }

    // These tables and the position cache belong to global objects that outlive the fixture, so
    // what a test puts there would otherwise reach the next one.
    void TearDown() override
    {
        g_gameDatabase.parkUpgrades.clear();
        g_gameDatabase.castlePrices.clear();
        g_gameDatabase.parkMap.unlocks.clear();
        CProfileManager::Instance().GetPositionCache().clear();
        ParkBoardFixture::TearDown();
    }

    THolder<CUpgradeParkMapStrategy> StartUpgrades()
    {
        const THolder<CUpgradeParkMapStrategy> strategy(new CUpgradeParkMapStrategy({}));
        Start(strategy);
        return strategy;
    }
};

// Detaching hides the object, takes it out of its parent and the scene's object list, and
// remembers the parent. Attaching reverses this from the remembered parent, so both calls must
// tolerate being repeated.
TEST_F(ParkUpgradeRulesTest, DetachingAndPuttingBackKeepTheRememberedParent)
{
    const THolder<CParkObject> a = AddObject("A", 0, 0, 10, 10);
    const THolder<CParkObject> b = AddObject("B", 0, 0, 10, 10);
    a->SetDetached(true);
    EXPECT_FALSE(a->IsVisible());
    EXPECT_FALSE(a->GetParent());
    EXPECT_FALSE(InObjectList(a));
    a->SetDetached(true); // the second call only hides; the parent stays remembered
    a->SetDetached(false);
    EXPECT_TRUE(a->IsVisible());
    EXPECT_EQ(a->GetParent(), THolder<Core::CContainer>(scene));
    // A was added before B, so the order has changed from A, B to B, A: the old position is not
    // restored.
    EXPECT_EQ(scene->GetObjects().back(), a) << "put back at the end of the object list";
    a->SetDetached(false); // attached already: not added twice
    EXPECT_EQ(std::count(scene->GetObjects().begin(), scene->GetObjects().end(), a), 1);

    // An object without parent only hides and shows; a removed one is never put back.
    const THolder<CParkObject> loose(new CParkObject());
    loose->SetDetached(true);
    loose->SetDetached(false);
    EXPECT_TRUE(loose->IsVisible());
    EXPECT_FALSE(loose->GetParent());
    b->SetDetached(true);
    // B has no parent at this moment, so Remove must also drop the remembered one. Otherwise the
    // SetDetached(false) below would bring a removed object back into the scene.
    b->Remove(false);
    b->SetDetached(false);
    EXPECT_TRUE(b->IsVisible());
    EXPECT_FALSE(b->GetParent());
    EXPECT_FALSE(InObjectList(b));
}

// The name is read in parts split at underscores, with a leading "place" skipped:
// "place_Carousel_2_video_Spin" gives upgrade Carousel, level 2 and the clip Spin. A part that is
// no number gives level 0, and "place" alone gives an empty upgrade name.
TEST_F(ParkUpgradeRulesTest, AnUpgradeObjectReadsItsUpgradeLevelAndPictureFromItsName)
{
    struct Case {
        const char* name;
        bool netbook;
        const char* upgrade;
        int level;
        bool video, still;
    };
    // In both name forms that yield a clip, "video" is the fourth of five parts, which is why the
    // form without "place" carries an extra "x". With "video" as the last part there is no clip
    // name and neither visual is built. Netbook mode swaps the clip for a still.
    const Case cases[] = {
        { "place_Carousel_2_video_Spin", false, "Carousel", 2, true, false },
        { "place_Carousel_2_video_Spin", true, "Carousel", 2, false, true },
        { "Carousel_1_x_video_Spin", false, "Carousel", 1, true, false },
        { "place_Carousel_3", false, "Carousel", 3, false, false },
        { "Carousel_x", false, "Carousel", 0, false, false },
        { "place_Carousel_1_video", false, "Carousel", 1, false, false },
        { "place", false, "", 0, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be set before Create, which already chooses between clip and still.
        Profile().netbookMode = c.netbook;
        const THolder<CParkUpgradeObject> object = CParkUpgradeObject::Create(AddObject(c.name, 0, 0, 40, 30));
        EXPECT_EQ(object->GetUpgradeName(), c.upgrade);
        EXPECT_EQ(object->GetLevel(), c.level);
        EXPECT_EQ(bool(object->GetVideo()), c.video);
        EXPECT_EQ(bool(object->GetStill()), c.still);
        if (c.video) {
            EXPECT_EQ(object->GetVideo()->GetScale(), Core::Vector2(40, 30)) << "the clip covers the picture";
            EXPECT_EQ(object->GetVideo()->GetParent(), THolder<Core::CContainer>(object->GetParkObject()));
        }
        if (c.still) {
            const std::size_t children = object->GetParkObject()->GetChildren().size();
            object->BuildVisuals(object->GetParkObject());
            EXPECT_EQ(object->GetParkObject()->GetChildren().size(), children) << "a rebuild replaces the still";
        }
    }
    // "place_X_1_softanim_Y" has five parts and builds no animation: the picture stays.
    const THolder<CParkObject> five = AddObject("place_Carousel_1_softanim_Y", 0, 0, 10, 10);
    const THolder<CParkUpgradeObject> object = CParkUpgradeObject::Create(five);
    EXPECT_FALSE(five->GetObjectChild()->GetChildren().empty());
}

// The state in shortLists[1] is compared with the level asked for: the same level is free, another
// level of an upgrade already bought costs 50, and a state of 0 or below means not bought, so the
// base or castle price applies. For the Carousel at state 2, level 2 costs 0 and level 3 costs 50;
// at state -1, level 2 costs 120.
TEST_F(ParkUpgradeRulesTest, ALevelCostsNothingWhenBoughtFiftyToChangeAndTheBasePriceFirst)
{
    struct Case {
        int id, state, level, price;
    };
    const Case cases[] = {
        { 3, 2, 2, 0 }, { 3, 2, 3, 50 }, { 3, 0, 1, 120 }, { 3, -1, 2, 120 }, { 31, 0, 2, 50 }, { 30, 0, 1, 10 },
        { 7, 0, 1, 0 }, // no definition: base 0
    };
    for (const Case& c : cases) {
        Profile().shortLists[1][std::size_t(c.id)] = int16_t(c.state);
        EXPECT_EQ(ParkUpgrades::GetPrice(c.id, c.level), c.price) << c.id << " " << c.state << " " << c.level;
    }
}

// Castle levels add up instead of replacing one another: visibility follows the list of applied
// names, not the current level. Here the level is 3, yet level 2 stays detached because its name
// is not in the list.
TEST_F(ParkUpgradeRulesTest, ACastlePartShowsEveryAppliedLevelAndPreviewsTheRest)
{
    Profile().shortLists[1][30] = 3;
    ParkUpgrades::AppliedLevels() = { L"CastleUpgradePack1_1", L"CastleUpgradePack1_3" };
    AddObject("CastleUpgradePack1_1", 0, 0, 10, 10);
    const THolder<CParkObject> two = AddObject("CastleUpgradePack1_2", 0, 0, 10, 10);
    AddObject("CastleUpgradePack1_3", 0, 0, 10, 10);
    const THolder<CUpgradeParkMapStrategy> strategy = StartUpgrades();
    const auto control = strategy->GetControl("CastleUpgradePack1");
    ASSERT_TRUE(control);
    ASSERT_EQ(strategy->GetCastleControls().count(30), 1u);
    // Ordered by level, so index 0 is level 1 and index 2 is level 3.
    const auto& objects = control->GetUpgradeObjects();
    EXPECT_FALSE(objects[0]->GetParkObject()->IsDetached());
    EXPECT_TRUE(two->IsDetached());
    EXPECT_FALSE(objects[2]->GetParkObject()->IsDetached());
    // The preview adds level 2 without hiding the applied level 1; RestoreLevel takes away just
    // what the preview added.
    control->ShowLevel(2);
    EXPECT_FALSE(two->IsDetached());
    EXPECT_FALSE(objects[0]->GetParkObject()->IsDetached());
    control->RestoreLevel();
    EXPECT_TRUE(two->IsDetached());
    EXPECT_EQ(control->GetLevel(), 3);
}

// The recorder writes each event as its number and text: 21 is UpgradesChanged, 34 StartDialogue,
// 61 SceneOpened and 59 Story59. Take also empties the record, so each check covers what happened
// since the previous one.
TEST_F(ParkUpgradeRulesTest, CastlePartsMoveTheStoryOn)
{
    for (const char* name : { "CastleUpgradePack1_1", "CastleUpgradePack1_2", "CastleUpgradePack1_3",
             "Gazebo_1" })
        AddObject(name, 0, 0, 10, 10);
    const THolder<CRecorder> recorder = Record({ ParkEvents::UpgradesChanged, ParkEvents::StartDialogue,
        ParkEvents::SceneOpened, ParkEvents::Story59 });
    const THolder<CUpgradeParkMapStrategy> strategy = StartUpgrades();
    const auto castle = strategy->GetControl("CastleUpgradePack1");
    const auto gazebo = strategy->GetControl("Gazebo");
    Profile().coins = 1000;

    // Upgrade 35 does not count.
    gazebo->ApplyLevel(1);
    // The Gazebo carries the castle flag like the counted parts, so the flag alone does not decide
    // what counts.
    EXPECT_EQ(ParkUpgrades::CastleUpgradeCount(), 0);
    EXPECT_EQ(recorder->Take(), std::vector<std::string> { "21" });

    // The fifth part starts "StoryDialogue 8" 1.5 s later.
    ParkUpgrades::CastleUpgradeCount() = 4;
    castle->ApplyLevel(1);
    EXPECT_EQ(ParkUpgrades::CastleUpgradeCount(), 5);
    EXPECT_EQ(Profile().statistics.values[43], 5) << "castle upgrades, on the bonus screen's statistics page";
    // 1000 less the 10 for level 1 of part 30. The Gazebo applied before it cost nothing, its base
    // price being 0.
    EXPECT_EQ(Profile().coins, 990.0f);
    EXPECT_EQ(recorder->Take(), std::vector<std::string> { "21" });
    // 1.4 s is just short of the delay, and the 0.2 s that follow bring the total to 1.6 s, past
    // it.
    Run(1.4f);
    EXPECT_TRUE(recorder->Take().empty());
    Run(0.2f);
    EXPECT_EQ(recorder->Take(), std::vector<std::string> { "34 StoryDialogue 8" });

    // The fifteenth opens Mystery Castle and plays no dialogue.
    ParkUpgrades::CastleUpgradeCount() = 14;
    castle->ApplyLevel(2);
    // UpgradesChanged comes last, so its listeners already find the scene opened.
    EXPECT_EQ(recorder->Take(), (std::vector<std::string> { "61 MysteryCastle", "59", "21" }));
    EXPECT_TRUE(Profile().sceneTable[L"MysteryCastle"].IsOpened);
    // Longer than the 1.5 s delay, so silence here shows that no dialogue was queued.
    Run(2.0f);
    EXPECT_TRUE(recorder->Take().empty());
}

TEST_F(ParkUpgradeRulesTest, TheSecondCastlePartsLastLevelOpensItsAreaOnceBeforeTheDialogue)
{
    for (const char* name : { "CastleUpgradePack2_1", "CastleUpgradePack2_2", "CastleUpgradePack2_3" })
        AddObject(name, 0, 0, 10, 10);
    g_gameDatabase.parkMap.unlocks.resize(10);
    // The names in the second field are separated by commas, and the scenes open in that order.
    // The entry's index, 9, is also the index of its granted flag in shortLists[5].
    g_gameDatabase.parkMap.unlocks[9] = { "Behind the castle", "Library,Bazaar", {} };
    const THolder<CRecorder> recorder = Record({ ParkEvents::UpgradesChanged, ParkEvents::StartDialogue,
        ParkEvents::SceneOpened, ParkEvents::LockMayHaveOpened });
    const auto castle = StartUpgrades()->GetControl("CastleUpgradePack2");
    Profile().coins = 1000;

    // Levels 1 and 2 open nothing.
    castle->ApplyLevel(1);
    castle->ApplyLevel(2);
    EXPECT_EQ(recorder->Take(), (std::vector<std::string> { "21", "21" }));
    EXPECT_EQ(ParkUpgrades::CastleUpgradeCount(), 2);

    // Level 3 as the fifth part: the area's scenes at once, the new area at 1.0 s, the dialogue at 1.5 s.
    ParkUpgrades::CastleUpgradeCount() = 4;
    castle->ApplyLevel(3);
    EXPECT_EQ(recorder->Take(), (std::vector<std::string> { "61 Library", "61 Bazaar", "21" }));
    EXPECT_EQ(Profile().shortLists[5][9], 1);
    EXPECT_TRUE(Profile().sceneTable[L"Bazaar"].IsOpened);
    // Counted from ApplyLevel, the checks fall at 0.9, 1.1, 1.4 and 1.6 s, one on either side of
    // the 1.0 s and 1.5 s marks. This pins the order too: the new area is announced before the
    // dialogue starts.
    Run(0.9f);
    EXPECT_TRUE(recorder->Take().empty());
    Run(0.2f);
    EXPECT_EQ(recorder->Take(), std::vector<std::string> { "60" });
    Run(0.3f);
    EXPECT_TRUE(recorder->Take().empty());
    Run(0.2f);
    EXPECT_EQ(recorder->Take(), std::vector<std::string> { "34 StoryDialogue 8" });

    // Once granted, level 3 again only counts.
    castle->ApplyLevel(3);
    EXPECT_EQ(recorder->Take(), std::vector<std::string> { "21" });
    EXPECT_EQ(ParkUpgrades::CastleUpgradeCount(), 6);
    Run(2.0f);
    EXPECT_TRUE(recorder->Take().empty());
}

TEST_F(ParkUpgradeRulesTest, AnUnlockEntryIsGrantedOnceAndSummarised)
{
    g_gameDatabase.parkMap.unlocks = { { "A", "", {} }, { "B", "Library,Bazaar", { 3 } } };
    // The index is zero-based, so this is entry "B". Its upgrade id 3 is turned into the name
    // Carousel through the upgrade table for the second summary.
    GrantUnlockEntry(1);
    EXPECT_EQ(Profile().shortLists[5][1], 1);
    EXPECT_TRUE(Profile().sceneTable[L"Library"].IsOpened);
    EXPECT_TRUE(Profile().sceneTable[L"Bazaar"].IsOpened);
    EXPECT_EQ(Profile().statistics.values[32], 2);
    EXPECT_EQ(Profile().unlockSummary1,
        Core::GetTextByKey(L"Library", L"SCENES") + L", " + Core::GetTextByKey(L"Bazaar", L"SCENES"));
    EXPECT_EQ(Profile().unlockSummary2, Core::GetTextByKey(L"Carousel", L"UPGRADES"));
    const std::wstring summary = Profile().unlockSummary1;
    GrantUnlockEntry(1);
    // Slot 7 exists in the list of granted flags but not in the two-entry table, so the bound to
    // check is the table's size.
    GrantUnlockEntry(7); // outside the table
    EXPECT_EQ(Profile().unlockSummary1, summary);
    EXPECT_EQ(Profile().statistics.values[32], 2);
}

// The first summary names every scene of the entry, one that was open before (from the start,
// or by a quest's reward) too, and an empty piece as the text of an empty key; only the scenes it opens
// count in lifetime value 32, and the open one is not opened again.
TEST_F(ParkUpgradeRulesTest, AnUnlockEntrySummarisesEveryScene_OpenOrNot)
{
    g_gameDatabase.parkMap.unlocks = { { "A", "", {} }, { "B", "Library,,Bazaar", { 3 } } };
    UnlockScene(L"Library");
    // Opening a scene marks it as new, so clearing the mark by hand makes a second opening visible
    // in the check below.
    Profile().sceneTable[L"Library"].IsNew = false;
    GrantUnlockEntry(1);
    EXPECT_EQ(Profile().unlockSummary1,
        Core::GetTextByKey(L"Library", L"SCENES") + L", " + Core::GetTextByKey(L"", L"SCENES") + L", "
            + Core::GetTextByKey(L"Bazaar", L"SCENES"));
    EXPECT_EQ(Profile().unlockSummary2, Core::GetTextByKey(L"Carousel", L"UPGRADES"));
    EXPECT_FALSE(Profile().sceneTable[L"Library"].IsNew) << "the open scene was opened again";
    EXPECT_TRUE(Profile().sceneTable[L"Bazaar"].IsOpened);
    EXPECT_FALSE(Profile().sceneTable.contains(L"")) << "the empty name made a scene record";
    // One from opening Library beforehand and one for Bazaar; the empty piece and the scene
    // already open add nothing.
    EXPECT_EQ(Profile().statistics.values[32], 2);
}

// Obstacles number their unlock entries from 1, while the granted flags are indexed from 0: entry
// 5 is slot 4. Being listed is not enough, since obstacle 10 names entry 3 as well but stays
// closed until entry 5 is granted.
TEST_F(ParkUpgradeRulesTest, ObstaclesOpenFromAGrantedSide)
{
    g_gameDatabase.parkMap.obstacles[10].unlockEntries = { 3, 5 };
    g_gameDatabase.parkMap.obstacles[11].unlockEntries = { 6 };
    Profile().shortLists[5][2] = 1; // entry 3
    EXPECT_FALSE(CanClearObstacle(10)) << "entry 3 does not open obstacle 10";
    Profile().shortLists[5][4] = 1;
    EXPECT_TRUE(CanClearObstacle(10));
    Profile().shortLists[5][5] = 1;
    EXPECT_FALSE(CanClearObstacle(11)) << "also needs the castle's second part complete";
    ParkUpgrades::AppliedLevels().push_back(L"CastleUpgradePack2_3");
    EXPECT_TRUE(CanClearObstacle(11));
    EXPECT_FALSE(CanClearObstacle(40));
}

TEST_F(ParkUpgradeRulesTest, TheSignShowsItsQuestAfterHalfASecondAndOnlyThenTakesClicks)
{
    const THolder<CParkUpgradeSignButton> sign = CParkUpgradeSignButton::New();
    const THolder<ClickCounter> counter(new ClickCounter());
    sign->GetClickedEvent().Add(
        Core::CMethodDelegate1<ClickCounter, void, THolder<CParkUpgradeSignButton>>::Create(counter.Get(), &ClickCounter::On));
    int& clicks = counter->count;
    AD::QuestData quest;
    quest.Reward = L"Upgrade:Carousel";
    quest.LocalizedQuestTitleTextId = L"QUESTS.Title";
    sign->SetQuest(quest);

    sign->OnMouseEnter();
    // 24 steps of 0.02 s make 0.48 s, just under the half second. The five steps further down
    // bring it to 0.58 s.
    for (int i = 0; i < 24; ++i)
        sign->Update(0.02f);
    // A click before the pop-up is there is dropped, not kept for later: the count is still 1
    // after the second click.
    sign->OnClick();
    EXPECT_FALSE(sign->GetLockedPopup());
    EXPECT_EQ(clicks, 0);
    for (int i = 0; i < 5; ++i)
        sign->Update(0.02f);
    ASSERT_TRUE(sign->GetLockedPopup());
    sign->OnClick();
    EXPECT_EQ(clicks, 1);
    sign->OnMouseLeave();
    EXPECT_FALSE(sign->GetLockedPopup());

    // Without a quest it only lights up.
    sign->SetQuest(AD::QuestData());
    sign->OnMouseEnter();
    // A full second, twice the delay, so the missing pop-up is due to the empty quest and not to
    // the wait.
    for (int i = 0; i < 50; ++i)
        sign->Update(0.02f);
    EXPECT_FALSE(sign->GetLockedPopup());
    sign->Remove(false);
}

TEST_F(ParkUpgradeRulesTest, TheNewAreaPopupShowsUpgradesOrTheArcadeZone)
{
    // Mode 1 alone selects the arcade zone; a negative, a large and a zero mode all fall to the
    // upgrades variant.
    for (const int mode : { 1, -1, 1000, 0 }) {
        const THolder<CNewAreaUnlockPopupWindow> popup = CNewAreaUnlockPopupWindow::Create();
        popup->SetMode(mode);
        EXPECT_EQ(popup->GetArcadeZoneLabel()->IsVisible(), mode == 1) << mode;
        EXPECT_EQ(popup->GetUpgradesList()->IsVisible(), mode != 1) << mode;
        // Called by hand because the pop-up is never added to a screen here. It fills the lists,
        // and with nothing unlocked in the profile both get the placeholder text, even the
        // upgrades list that mode 1 hides.
        popup->OnAttached();
        EXPECT_EQ(popup->GetLevelsList()->GetText(), Core::GetText(L"UI.NoNewUlockable"));
        EXPECT_EQ(popup->GetUpgradesList()->GetText(), Core::GetText(L"UI.NoNewUlockable"));
        popup->Remove(false);
    }
}

} // namespace
