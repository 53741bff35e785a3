// The story quests' places on the sample park map, played through the input manager: the sign on the
// first quest's place, its hover clip, the click that opens the quest's card and the Accept button; once
// the quest is done, the repair on the next visit (padlock, unlock pop-up, the blocker fading out and the
// repaired attraction fading in) and the repaired map read back after a restart; before the third story
// dialogue a click on the place starts that dialogue instead and the tutorial arrow goes. On a board of
// its own: two repairs one after the other with their timing and the fourth quest's unlocks, and which
// presses and releases open a place.

#include "anims/images/ImageCatalogue.h"
#include "anims/park/ObstacleTutorialArrow.h"
#include "anims/park/ParkPuzzleUnlockPopup.h"
#include "anims/park/ParkScreenUI.h"
#include "anims/park/PuzzleSignButton.h"
#include "anims/park/UnlockWithKey.h"
#include "anims/story/AcceptQuestButton.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/DataStream.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/UpdaterList.h"
#include "core3/Xml/SceneCache.h"
#include "park/board/ParkBoard.h"
#include "park/board/ParkBoardEvents.h"
#include "park/board/ParkMapScene.h"
#include "park/screen/ParkScreen.h"
#include "story/dialogue/DialogData.h"
#include "story/dialogue/DialogueProgress.h"
#include "story/map/DialogsStrategy.h"
#include "story/map/ParkPuzzleStrategy.h"
#include "story/quests/QuestListInfo.h"
#include "story/quests/QuestScreen.h"
#include "story/quests/QuestsData.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/core3/UI/SampleFolderFixture.h"
#include "tests/park/screen/SampleParkFixture.h"
#include "tests/park/strategies/ParkBoardFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Core::THolder;
using Core::Vector2;
using Place = THolder<CParkObject>;

// Index into the profile's statistics.values. The board tests further down write the same slot as
// a plain 20.
constexpr std::size_t kScenesWonStatistic = 20;

class ParkPuzzlesPlayTest : public ParkTest::SampleParkFixture {
protected:
    // Runs once before the first test of the suite, not before each test.
    static void SetUpTestSuite() { InitImageCatalogue(); }

    void SetUp() override
    {
        SampleFolderFixture::SetUp();
        // A failed ASSERT inside a helper returns only from that helper, so the wrapper is needed
        // to stop SetUp as well.
        ASSERT_NO_FATAL_FAILURE(EnterSamplePark("md3-puzzles"));
        ASSERT_EQ(g_gameDatabase.parkMap.puzzlePlaces.size(), 5u) << "the story quests' unlock entries";

        // A player who has won a hidden-object scene and heard the story so far; the first obstacle is
        // gone, so the camera starts at the map's centre.
        Profile().statistics.values[kScenesWonStatistic] = 1;
        // The profile is prepared here but the park is not opened: each test calls Open itself,
        // after it has made its own changes to the profile.
        Profile().obstacleBeingCleared = -1;
        Profile().shortLists[6].assign(12, 0);
        Profile().shortLists[6][0] = 1000;
        Profile().showTutorials = false;
    }

    void TearDown() override { LeaveSamplePark(); }

    // The save written and read back, and the park opened again.
    void Restart()
    {
        // Saving comes first, because the steps below throw away the park and the profiles held in
        // memory.
        ASSERT_TRUE(Manager().SaveSettings());
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        park = {};
        // With the collection emptied, whatever the test sees afterwards must have come from the
        // save. The name check confirms that the player was read back.
        Manager().GetCollection() = ProfileCollection();
        Manager().LoadSettings();
        ASSERT_EQ(Profile().name, L"Ann");
        Open();
    }

    CParkPuzzleStrategy* Puzzles() { return Strategy<CParkPuzzleStrategy>(); }
    CDialogsStrategy* Story() { return Strategy<CDialogsStrategy>(); }
    // An empty result can mean a missing place, a place without a btn child or a child of another
    // type. To prove that only the sign is gone, assert the place first, as the end of the next
    // test does.
    static THolder<Anims::CPuzzleSignButton> Sign(const Place& place)
    {
        return place ? place->FindChild(L"btn").Cast<Anims::CPuzzleSignButton>()
                     : THolder<Anims::CPuzzleSignButton>();
    }
    // Searches only the map's direct children, which is where the pop-up is put.
    bool HasUnlockPopup()
    {
        for (const auto& child : Map()->GetChildren())
            if (child.Cast<Anims::CParkPuzzleUnlockPopup>())
                return true;
        return false;
    }
};

// The phases depend on each other: the click opens the card, Accept makes the quest active,
// completing it makes the first restart play the repair, and the second restart shows that the
// repair was saved.
TEST_F(ParkPuzzlesPlayTest, AQuestPlaceOpensItsQuestAndIsRepairedOnceTheQuestIsDone)
{
    Open();
    ASSERT_TRUE(Puzzles());
    const Place place = Object("place_Quest_01");
    ASSERT_TRUE(place) << "the sample map's first quest place";
    EXPECT_EQ(place->GetType(), CParkPuzzleStrategy::kQuestPlaceKind);
    const THolder<Anims::CPuzzleSignButton> sign = Sign(place);
    ASSERT_TRUE(sign) << "the first quest's unlock entry is granted to every new player";
    EXPECT_FALSE(Sign(Object("place_Quest_02"))) << "the second quest's entry comes with the first obstacle";
    // All five quests are unfinished, so every place counts as open, including those that have no
    // sign yet.
    EXPECT_EQ(Puzzles()->GetOpenPlaces().size(), 5u);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_TRUE(Object("Q" + std::to_string(n) + "_blocker")->IsVisible()) << n;
        EXPECT_FALSE(Object("Q" + std::to_string(n) + "_fixed")->IsVisible()) << "not repaired yet: " << n;
    }

    // The pointer over the sign plays its first half; a click opens the quest's card over the park.
    LoadPictures(sign);
    Hover(OnScreen(place));
    ASSERT_TRUE(sign->GetAnimator());
    EXPECT_TRUE(sign->GetAnimator()->IsPlaying());
    // The sign's clip is used in two halves: entering plays up to 0.5, leaving plays from 0.5 to
    // 1.0.
    EXPECT_FLOAT_EQ(sign->GetAnimator()->GetEndTime(), 0.5f);
    ClickAt(OnScreen(place));
    Wait(0.3f);
    const THolder<CQuestScreen> card = park->GetQuestScreen();
    ASSERT_TRUE(card) << "a click on the place opens its quest";
    EXPECT_EQ(card->GetQuestId(), "WINDOWSHOPPING");
    EXPECT_EQ(card->GetInfoPanel()->GetTitleLabel()->GetText(),
        Core::GetText(CQuestsData::Instance().FindQuestByKey(L"windowshopping").LocalizedQuestTitleTextId))
        << "the card shows the place's quest";
    // The open card holds the map's input, so clicks on the card do not also reach the places
    // beneath it.
    EXPECT_TRUE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput));

    // Accept: the quest is taken.
    const THolder<Core::UI::CControlBase> accept(card->GetInfoPanel()->GetAcceptButton());
    LoadPictures(accept);
    // The button's own origin is converted to screen coordinates, because the click goes through
    // the input manager like a real one.
    ClickAt(accept->LocalToGlobal(Vector2(0, 0)));
    Wait(1.0f);
    // The quest is looked up by the item it asks for. Finding it shows that Accept made it active
    // and did not merely close the card.
    EXPECT_EQ(CQuestsData::Instance().FindActiveQuestByItem(L"vase").QuestID, L"windowshopping");

    // The vase found in a hidden-object scene completes the quest (what the scene's quest list does when
    // the scene is won).
    for (QuestEntry& entry : Profile().questEntries)
        if (entry.questNumber == CQuestsData::Instance().FindQuestByKey(L"windowshopping").index)
            entry.progress = entry.target;
    // The entry's progress was raised to its target just above. Both steps identify the quest by
    // its index, which the profile's entries store as questNumber.
    CQuestsData::Instance().SetQuestCompleted(
        CQuestsData::Instance().FindQuestByKey(L"windowshopping").index);

    // Back on the map: the repair plays, with the map's input held until the padlock has opened.
    ASSERT_NO_FATAL_FAILURE(Restart());
    // The objects are fetched again because Restart dropped the old park; place and sign still
    // refer to the objects of the earlier one.
    const Place repairing = Object("place_Quest_01");
    ASSERT_TRUE(repairing);
    // A finished quest whose place is not yet repaired moves from the open list to the pending
    // one, so five open places become four and one.
    EXPECT_EQ(Puzzles()->GetPendingPlaces().size(), 1u);
    EXPECT_EQ(Puzzles()->GetOpenPlaces().size(), 4u);
    // Slot 0 of shortLists[7] belongs to the first quest. It is already 1 here, before the padlock
    // has moved.
    EXPECT_EQ(Profile().shortLists[7][0], 1) << "recorded as the repair starts";
    EXPECT_TRUE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput));
    const THolder<Anims::CPuzzleSignButton> lockSign = Sign(repairing);
    ASSERT_TRUE(lockSign && lockSign->GetLock());
    const THolder<Core::CAnimator> padlock = lockSign->GetLock()->GetAnimator();
    ASSERT_TRUE(padlock);
    EXPECT_FALSE(padlock->IsPlaying());
    // The waits add up from the reopening: at 1.1 s the padlock is moving, at 2.1 s the pop-up is
    // there and input is free, and at 2.7 s the fades are over. Each check sits a little after its
    // step, so small shifts in frame time do no harm.
    Wait(1.1f);
    EXPECT_TRUE(padlock->IsPlaying()) << "the padlock opens after a second";
    EXPECT_FALSE(HasUnlockPopup());
    Wait(1.0f);
    EXPECT_TRUE(HasUnlockPopup());
    EXPECT_FALSE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput));
    const Place blocker = Object("Q1_blocker");
    const Place broken = Object("Q1_broken");
    const Place fixed = Object("Q1_fixed");
    // The repaired picture must be visible from the start of the fade, since opacity alone would
    // not show a hidden object.
    EXPECT_TRUE(fixed->IsVisible());
    Wait(0.6f);
    // The test's own holder keeps the object alive, so its missing parent can still be checked
    // after it has left the map.
    EXPECT_FALSE(repairing->GetParent()) << "the place has left the map";
    EXPECT_FLOAT_EQ(blocker->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(broken->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(fixed->GetOpacity(), 1.0f);
    EXPECT_TRUE(Puzzles()->GetPendingPlaces().empty());

    // A restart: the repaired attraction stands, nothing blocks it and nothing plays again.
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_FALSE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput));
    EXPECT_TRUE(Puzzles()->GetPendingPlaces().empty());
    EXPECT_FALSE(Object("Q1_blocker")->IsVisible());
    EXPECT_FALSE(Object("Q1_broken")->IsVisible());
    EXPECT_TRUE(Object("Q1_fixed")->IsVisible());
    // The place left the map during the repair but is back now, because the reopened park loads
    // its map anew. Only the saved record tells the strategy to give it no sign.
    ASSERT_TRUE(Object("place_Quest_01"));
    EXPECT_FALSE(Sign(Object("place_Quest_01"))) << "a repaired place keeps no sign";
    EXPECT_TRUE(Object("Q2_blocker")->IsVisible());
}

TEST_F(ParkPuzzlesPlayTest, BeforeTheThirdDialogueAClickOnTheFirstPlaceStartsItAndTheArrowGoes)
{
    // Word list 2 holds the dialogues already played. With the first two in it the third is next,
    // and the list must be set before Open so that the strategies find it on starting.
    Profile().wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2" };
    Open();
    ASSERT_TRUE(Puzzles());
    const Place place = Object("place_Quest_01");
    const THolder<Anims::CObstacleTutorialArrow> arrow = Puzzles()->GetTutorialArrow();
    ASSERT_TRUE(arrow) << "the new player is pointed at the first quest";
    // The arrow hangs on the place itself. The place is converted to a container holder so that
    // both sides of the comparison have the same type.
    EXPECT_EQ(arrow->GetParent(), THolder<Core::CContainer>(place));
    Wait(0.5f);

    LoadPictures(Sign(place));
    ClickAt(OnScreen(place));
    EXPECT_FALSE(park->GetQuestScreen()) << "the story comes first";
    // Two things must happen: the strategy gives up its arrow, and the arrow leaves the place. The
    // local holder keeps it alive for the second check.
    EXPECT_FALSE(Puzzles()->GetTutorialArrow());
    EXPECT_FALSE(arrow->GetParent());
    ASSERT_TRUE(Story());
    Wait(0.5f);
    EXPECT_TRUE(Story()->IsDialogueRunning());
    EXPECT_TRUE(WasDialogueShown("StoryDialogue 3"));
}

// The strategy alone on a board with a hand-made map: two quest places with pads and their props.
class ParkPuzzleBoardTest : public ParkTest::ParkBoardFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the globals are saved and
        // restored while it is in place.
        ParkTest::ParkBoardFixture::SetUp();
        // The game database and the dialogue store are global, so copies are kept for TearDown;
        // otherwise the small quest list made here would remain for later tests.
        savedQuests = g_gameDatabase.quests;
        savedUnlocks = g_gameDatabase.parkMap.unlocks;
        savedStore = DialogsStore();
        DeviceShot::LoadSampleStore(); // the sign's clips
        g_gameDatabase.quests.clear();
        const wchar_t* keys[] = { L"windowshopping", L"savedbythebell", L"fallingflat", L"bumpintheroad",
            L"gloveatfirstsight" };
        // Index, questNumber and position in the list are all the same number, so Complete(3)
        // means the fourth quest. Only that quest has a scene in its reward.
        for (int i = 0; i < 5; ++i) {
            AD::QuestData quest;
            quest.index = i;
            quest.QuestID = keys[i];
            quest.ItemID = L"item";
            quest.ItemsCount = 1;
            quest.Reward = i == 3 ? L"Scene:Carousel;Gold:10" : L"Gold:10";
            g_gameDatabase.quests.push_back(quest);
            QuestEntry entry;
            entry.questNumber = i;
            entry.target = 1;
            Profile().questEntries.push_back(entry);
        }
        g_gameDatabase.parkMap.unlocks.clear();
        // Only entries 6 and 4 name scenes. The comma in entry 6 separates two of them, and each
        // is announced by an event of its own when the fourth quest is repaired.
        for (int i = 0; i < 8; ++i)
            g_gameDatabase.parkMap.unlocks.push_back({ "E" + std::to_string(i),
                i == 6       ? "Bazaar,Library"
                    : i == 4 ? "Carousel"
                             : "",
                {} });
        // shortLists[5] has a flag for each granted unlock entry and shortLists[7] one for each
        // repaired quest. All start at 0, so nothing is granted or repaired.
        Profile().shortLists[5].assign(10, 0);
        Profile().shortLists[7].assign(5, 0);
        // The two places and the tree stand at x 100, 400 and 250, far enough apart that a press
        // aimed at one does not hit another.
        first = AddObject("place_Quest_01", 100, 100, 40, 40, 40);
        fourth = AddObject("place_Quest_04", 400, 100, 40, 40, 40);
        for (const char* prop : { "Q1_blocker", "Q1_broken", "Q1_fixed" })
            AddObject(prop, 100, 100, 80, 60, 30);
        tree = AddObject("Tree", 250, 100, 40, 40, 20);
    }
    void TearDown() override
    {
        g_gameDatabase.quests = savedQuests;
        g_gameDatabase.parkMap.unlocks = savedUnlocks;
        DialogsStore() = savedStore;
        DeviceShot::EmptyStore();
        ParkTest::ParkBoardFixture::TearDown();
    }
    // State 3 marks the quest as done. Call this before Start, because the strategy collects the
    // places to repair when it starts.
    void Complete(int quest) { Profile().questEntries[static_cast<std::size_t>(quest)].state = 3; }

    std::vector<AD::QuestData> savedQuests;
    std::vector<AD::SceneUnlockData> savedUnlocks;
    DialogStore savedStore;
    Place first, fourth, tree;
};

// Each repair reaches its unlock step about 2 s after it begins, and the second begins at the
// first one's step. The steps therefore fall near 2 s and 4 s, and the closing event 1.5 s later,
// near 5.5 s. The runs stop just before and just after these moments.
TEST_F(ParkPuzzleBoardTest, TwoRepairsRunOneAfterTheOtherAndTheFourthOpensItsArea)
{
    Complete(0);
    Complete(3);
    // Take returns the events received since the previous call, so each check sees only its own
    // stretch of time. The payloads stay readable after it.
    const THolder<ParkTest::CRecorder> events = Record({ ParkEvents::ScrollTo, ParkEvents::LockMayHaveOpened,
        ParkEvents::SceneOpened, ParkEvents::Puzzles63 });
    const THolder<CParkPuzzleStrategy> puzzles(new CParkPuzzleStrategy({}));
    Start(puzzles);
    EXPECT_EQ(events->Take(), (std::vector<std::string> { "10" })) << "the map scrolls to the first place";
    EXPECT_TRUE(board->HasBlockFlags(ParkEvents::BlockMapInput));
    EXPECT_FALSE(scene->FindObject("Q1_fixed")->IsVisible());
    // Only the first quest is recorded; the fourth waits its turn although it is done too.
    EXPECT_EQ(Profile().shortLists[7], (std::vector<int16_t> { 1, 0, 0, 0, 0 }));

    Run(1.9f);
    EXPECT_TRUE(events->Take().empty());
    // The fourth quest's grants belong to its own repair, so they must not appear while the first
    // one is still running.
    EXPECT_EQ(Profile().shortLists[5][6], 0);
    Run(0.2f);
    // The first unlock step starts the second repair at once, while the first place still fades.
    EXPECT_EQ(events->Take(), (std::vector<std::string> { "61 Bazaar", "61 Library", "61 Carousel", "10" }));
    // The last event is the scroll of the second repair, so its payload has to carry the fourth
    // place's position.
    EXPECT_EQ(events->payloads.back().position, fourth->GetPosition());
    EXPECT_EQ(Profile().shortLists[7], (std::vector<int16_t> { 1, 0, 0, 1, 0 }));
    EXPECT_EQ(Profile().shortLists[5][6], 1);
    EXPECT_EQ(Profile().shortLists[5][4], 1);
    // With a second repair under way the first unlock step must not free the input. It is released
    // only after the last one.
    EXPECT_TRUE(board->HasBlockFlags(ParkEvents::BlockMapInput));
    EXPECT_TRUE(first->GetParent()) << "still fading";
    EXPECT_TRUE(scene->FindObject("Q1_fixed")->IsVisible());

    Run(0.5f);
    EXPECT_FALSE(first->GetParent());
    // The place must leave the board's object list as well as its parent.
    EXPECT_FALSE(InObjectList(first));
    EXPECT_FLOAT_EQ(scene->FindObject("Q1_blocker")->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(scene->FindObject("Q1_fixed")->GetOpacity(), 1.0f);

    Run(1.6f);
    ASSERT_EQ(events->Take(), (std::vector<std::string> { "60" })) << "the new area's pop-up";
    EXPECT_EQ(events->payloads.back().intValue, 1000);
    EXPECT_TRUE(events->payloads.back().boolValue);
    EXPECT_FALSE(board->HasBlockFlags(ParkEvents::BlockMapInput));
    Run(1.3f);
    EXPECT_TRUE(events->Take().empty());
    Run(0.3f);
    EXPECT_EQ(events->Take(), (std::vector<std::string> { "63" })) << "1.5 s after the last unlock step";
}

// The new-area pop-up after the fourth repair names the scenes its grants open, not those an earlier
// grant (the last obstacle's) left in the lists.
TEST_F(ParkPuzzleBoardTest, TheFourthRepairLeavesInTheListsOnlyWhatItOpens)
{
    // Old names are put into both lists first, so that a repair which only appended to them would
    // fail the test.
    Profile().unlockSummary1 = L"Concession Stand, Puppet Theatre";
    Profile().unlockSummary2 = L"Castle";
    Complete(3);
    const THolder<CParkPuzzleStrategy> puzzles(new CParkPuzzleStrategy({}));
    // No time has to pass: the fourth quest is the only one done, so its repair begins in Start
    // and fills the lists there.
    Start(puzzles);
    // The names are the localized scene texts joined with a comma and a space, in the order in
    // which the scenes are opened.
    EXPECT_EQ(Profile().unlockSummary1, Core::GetTextByKey(L"Bazaar", L"SCENES") + L", "
            + Core::GetTextByKey(L"Library", L"SCENES") + L", " + Core::GetTextByKey(L"Carousel", L"SCENES"));
    EXPECT_EQ(Profile().unlockSummary2, L"");
}

// A press on a place is remembered until a release. In the third case the release over the tree
// opens nothing and the press on the tree does not replace the place, so the last release, over
// the place, still opens it.
TEST_F(ParkPuzzleBoardTest, APlaceOpensOnAReleaseOverThePlacePressedWhileInputIsNotHeld)
{
    AD::Dialog third;
    // The id keeps its mixed case while the store's key is in capitals; the event expected below
    // carries the id.
    third.id = "StoryDialogue 3";
    DialogsStore()["STORYDIALOGUE 3"] = third;
    struct Step {
        int id;
        float x;
    };
    // A step needs only x, since all are sent at y 100. The overview events stand for holding and
    // resuming input, and their x does not matter.
    const Step pressPlace { ParkEvents::CameraMouseDown, 100 },
        releasePlace { ParkEvents::CameraMouseUp, 100 }, pressTree { ParkEvents::CameraMouseDown, 250 },
        releaseTree { ParkEvents::CameraMouseUp, 250 }, hold { ParkEvents::EnterOverview, 0 },
        resume { ParkEvents::LeaveOverview, 0 };
    const struct {
        const char* name;
        bool secondDialogue;
        std::vector<Step> steps;
        bool opens;
        bool secondInFile = true;
        bool questDone = false;
    } cases[] = {
        { "press and release on the place", true, { pressPlace, releasePlace }, true },
        { "released elsewhere", true, { pressPlace, releaseTree }, false },
        { "a press elsewhere keeps the place", true, { pressPlace, releaseTree, pressTree, releasePlace },
            true },
        { "input held", true, { hold, pressPlace, releasePlace }, false },
        { "input held, then resumed", true, { hold, resume, pressPlace, releasePlace }, true },
        { "before the second dialogue", false, { pressPlace, releasePlace }, false },
        // The places wait for the dialogue having been played, whether the dialogue file has it or not.
        { "before the second dialogue, the file lacking it", false, { pressPlace, releasePlace }, false, false },
        // A repaired place stays on the map, but its quest is done: nothing opens.
        { "its quest done and the place repaired", true, { pressPlace, releasePlace }, false, true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Dialogue store, profile and board outlive a case, so each round sets again whatever an
        // earlier one may have changed.
        DialogsStore().erase("STORYDIALOGUE 2");
        if (c.secondInFile)
            DialogsStore()["STORYDIALOGUE 2"] = AD::Dialog();
        Profile().wordLists[2].clear();
        Profile().statistics.values[20] = 1;
        if (c.secondDialogue)
            MarkDialogueShown("StoryDialogue 2");
        // State 3 together with slot 0 at 1 means done and already repaired. With the slot at 0
        // the strategy would start the repair instead.
        Profile().questEntries[0].state = c.questDone ? 3 : 0;
        Profile().shortLists[7][0] = c.questDone ? 1 : 0;
        // The previous case's strategy has to go, or it would answer the same clicks and send a
        // second event.
        board->RemoveStrategies();
        const THolder<ParkTest::CRecorder> events = Record({ ParkEvents::StartDialogue });
        const THolder<CParkPuzzleStrategy> puzzles(new CParkPuzzleStrategy({}));
        Start(puzzles);
        for (const Step& step : c.steps)
            SendAt(step.id, step.x, 100);
        EXPECT_EQ(events->Take(),
            c.opens ? std::vector<std::string> { "34 StoryDialogue 3" } : std::vector<std::string> {});
        // EXPECT_EQ does not stop the test on failure, so the list is checked before back(), which
        // is undefined on an empty vector.
        if (c.opens && !events->payloads.empty()) {
            EXPECT_TRUE(events->payloads.back().boolValue);
        }
    }
}

TEST_F(ParkPuzzleBoardTest, ASignPlaysItsHoverClipsAlsoWhileInputIsHeld)
{
    Profile().statistics.values[20] = 1;
    Profile().shortLists[5][0] = 1;
    // Only the first quest gets a list of entries, which is why the fourth place stays without a
    // sign.
    g_gameDatabase.parkMap.puzzlePlaces = { { 1 } };
    const THolder<CParkPuzzleStrategy> puzzles(new CParkPuzzleStrategy({}));
    Start(puzzles);
    // TearDown does not restore this list, so the test empties it itself. That can be done here
    // because Start has already put up the sign.
    g_gameDatabase.parkMap.puzzlePlaces.clear();
    const THolder<Anims::CPuzzleSignButton> sign = first->FindChild(L"btn").Cast<Anims::CPuzzleSignButton>();
    ASSERT_TRUE(sign) << "a granted unlock entry puts up the sign";
    EXPECT_FALSE(fourth->FindChild(L"btn")) << "no entry of the fourth quest is granted";
    // This holds the input, as in the test above where a click then opens nothing. The hover clips
    // must play all the same.
    Send(ParkEvents::EnterOverview);
    SendObject(ParkEvents::ObjectEnter, first);
    EXPECT_TRUE(sign->GetAnimator()->IsPlaying());
    EXPECT_FLOAT_EQ(sign->GetAnimator()->GetEndTime(), 0.5f);
    SendObject(ParkEvents::ObjectLeave, first);
    // Leaving plays the second half, 0.5 to 1.0, where entering played 0 to 0.5.
    EXPECT_FLOAT_EQ(sign->GetAnimator()->GetStartTime(), 0.5f);
    EXPECT_FLOAT_EQ(sign->GetAnimator()->GetEndTime(), 1.0f);
}

} // namespace
