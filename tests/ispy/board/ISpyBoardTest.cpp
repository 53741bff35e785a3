// The hidden-object board on its own: event delivery (subscription order, every-event subscribers,
// the dispatch filter, events sent from inside a delivery), strategy set-up one per call, what Update
// runs by state and pause word, the pause word, mouse presses, object queries and removals with their
// shadows, the delayed actions, mirroring and floating texts.

#include "ispy/board/ISpyBoard.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Log.h"
#include "core3/StandardActions.h"
#include "ispy/board/BoardActions.h"
#include "tests/ispy/board/BoardTestHelpers.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using BoardTest::CRecordingStrategy;
using BoardTest::MakeObject;
using BoardTest::MakeScene;
using Core::THolder;
using namespace ISpy;

// Drives a board directly and checks what reaches its strategies and in which order. Many tests
// share one flow: recording strategies are added, set up through InitAll, and then events,
// updates, pauses or presses go to the board while the log collects a line per call. Some tests
// make boards of their own, where the scene name or a fresh state matters. The current player's
// profile is shared by the whole process and a board writes into it when constructed, so the
// fixture copies it beforehand and puts it back afterwards. The two tests at the end need no board
// and run without the fixture.
class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Core::SetLogStream(&logLines);
        // Copied before the board exists, since the board's constructor already adds records to
        // the profile.
        saved = Profile();
        board = THolder<CISpyBoard>(new CISpyBoard(L"TestScene"));
    }
    void TearDown() override
    {
        if (board)
            board->Shutdown();
        // The board is released before the profile is put back, so anything it still writes lands
        // in the profile about to be overwritten. The log stream is detached last because it
        // points at a member of this fixture.
        board = {};
        Profile() = saved;
        Core::SetLogStream(nullptr);
    }
    // Returns a reference, so that tests and TearDown change the live profile and not a copy.
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    // Adds a strategy without setting it up: a test runs InitAll or InitNextStrategy before it
    // expects events to arrive. With init false the strategy's Init reports failure. The returned
    // holder lets the test hook onEvent or look at the strategy later.
    THolder<CRecordingStrategy> Add(std::string name, std::list<int> ids, bool init = true)
    {
        const THolder<CRecordingStrategy> s(new CRecordingStrategy(std::move(name), std::move(ids), log, init));
        board->AddStrategy(s);
        return s;
    }
    void InitAll()
    {
        // InitNextStrategy handles one strategy per call and returns true with the last one, or at
        // once when there is none, so the loop also ends on an empty board.
        while (!board->InitNextStrategy()) { }
    }

    // Text the board writes to the core log, kept apart from the strategies' log below.
    std::ostringstream logLines;
    // The strategies hold a reference to this list. It is declared before the board, so it is
    // destroyed after it.
    std::vector<std::string> log;
    PlayerProfile saved;
    THolder<CISpyBoard> board;
};

TEST_F(BoardFixture, EventsReachSubscribersInOrderThenTheEveryEventSubscribers)
{
    // Added first but subscribed to every-event alone, so it still comes after the direct
    // subscribers of event 4.
    Add("help", { BE_AnyEvent });
    Add("a", { BE_ItemFound, BE_AnyEvent });
    Add("b", { BE_SceneClick, BE_ItemFound });
    InitAll();
    board->SendEvent(BE_ItemFound);
    EXPECT_EQ(log, (std::vector<std::string> { "a 4", "b 4", "help 4", "a 4" }))
        << "a subscriber of 4 and 1 receives the event twice, first for 4";
    log.clear();
    board->SendEvent(99);
    EXPECT_EQ(log, (std::vector<std::string> { "help 99", "a 99" })) << "an id without subscribers reaches only 1";
}

TEST_F(BoardFixture, TheDispatchFilterChoosesWhoReceives)
{
    // The recording strategies differ in nothing but their names, so the filter must be
    // recognising them by GetName. Renaming a real strategy would therefore change what it
    // receives.
    for (const char* name : { "InteractiveItemStrategy", "ShopperCardsStrategy", "RainbowFishStrategy",
             "CoinsStrategy", "CollectItemStrategy", "BoardHelpStrategy" })
        Add(name, { BE_SceneClick });
    InitAll();
    struct Case {
        int filter;
        std::vector<std::string> expected;
    };
    // The carry filter leaves out CollectItemStrategy and BoardHelpStrategy and keeps the
    // subscription order of the rest. Values that are neither of the two named filters, here 2 and
    // -1, deliver to nobody.
    const Case cases[] = {
        { BF_All, { "InteractiveItemStrategy 3", "ShopperCardsStrategy 3", "RainbowFishStrategy 3",
                      "CoinsStrategy 3", "CollectItemStrategy 3", "BoardHelpStrategy 3" } },
        { BF_CarryOnly,
            { "InteractiveItemStrategy 3", "ShopperCardsStrategy 3", "RainbowFishStrategy 3", "CoinsStrategy 3" } },
        { 2, {} },
        { -1, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        log.clear();
        board->SetDispatchFilter(c.filter);
        board->SendEvent(BE_SceneClick, CBoardValueData(Core::Vector2(5.0f, 6.0f)));
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(BoardFixture, AnEventSentDuringADeliveryIsDeliveredCompletelyFirst)
{
    const THolder<CRecordingStrategy> first = Add("first", { BE_ItemFound, BE_GoldEarned });
    Add("second", { BE_ItemFound, BE_GoldEarned });
    // The check on the id matters: this strategy also subscribes to BE_GoldEarned, so sending that
    // event unconditionally would call this handler again without end.
    first->onEvent = [&](int id, CBoardValueData&) {
        if (id == BE_ItemFound)
            board->SendEvent(BE_GoldEarned, CBoardValueData(5.0f));
    };
    InitAll();
    board->SendEvent(BE_ItemFound);
    // Event 4 reaches "first", which sends 18 from inside its handler; both strategies get 18
    // before the outer delivery goes on and "second" gets its 4. A handler can thus see a later
    // event before the one that caused it.
    EXPECT_EQ(log, (std::vector<std::string> { "first 4", "first 18", "second 18", "second 4" }));
}

TEST_F(BoardFixture, StrategiesAreSetUpOnePerCallAndAFailedOneIsShutDownButStillUpdated)
{
    EXPECT_TRUE(THolder<CISpyBoard>(new CISpyBoard(L"Empty"))->InitNextStrategy()) << "nothing to set up";
    const THolder<CRecordingStrategy> ok = Add("ok", { BE_ItemFound });
    const THolder<CRecordingStrategy> failing = Add("failing", { BE_ItemFound }, false);
    const THolder<CRecordingStrategy> last = Add("last", { BE_ItemFound });
    EXPECT_FALSE(board->InitNextStrategy());
    EXPECT_EQ(ok->GetBoard(), board.Get());
    // A strategy learns its board when its turn comes, so an empty board pointer shows that the
    // first call went no further.
    EXPECT_EQ(failing->GetBoard(), nullptr) << "one per call";
    EXPECT_FALSE(board->InitNextStrategy());
    // Shutdown runs within the same call in which Init failed, not when the board closes.
    EXPECT_EQ(log, (std::vector<std::string> { "failing shutdown" }));
    EXPECT_TRUE(board->InitNextStrategy());
    // The count is of strategies handled, so the failed one is included.
    EXPECT_EQ(board->GetInitialisedStrategies(), 3);

    log.clear();
    board->SendEvent(BE_ItemFound);
    EXPECT_EQ(log, (std::vector<std::string> { "ok 4", "last 4" })) << "the failed strategy is not subscribed";
    log.clear();
    // Updates reach ordinary strategies in the play state; in the initial state nothing would be
    // logged.
    board->SetBoardState(BS_Play);
    board->Update(0.1f);
    // A strategy whose Init failed gets Update after its Shutdown, so Update must cope with a
    // strategy that was never fully set up.
    EXPECT_EQ(log, (std::vector<std::string> { "ok update", "failing update", "last update" }));
}

TEST_F(BoardFixture, UpdateRunsStrategiesByStateAndHelpPause)
{
    for (const char* name : { "BoardHelpStrategy", "RainbowFishStrategy", "CoinsStrategy", "Other" })
        Add(name, {});
    InitAll();
    struct Case {
        int state;
        bool helpPause;
        std::vector<std::string> expected;
    };
    // After a win the fish and the coins run on whether or not help has paused the board, and the
    // help strategy does not. In the other states a help pause leaves the help strategy alone
    // running, even before play starts or after a loss. Without the pause, play runs all four and
    // the remaining states run none.
    const Case cases[] = {
        { BS_None, false, {} },
        { BS_Play, false,
            { "BoardHelpStrategy update", "RainbowFishStrategy update", "CoinsStrategy update", "Other update" } },
        { BS_Play, true, { "BoardHelpStrategy update" } },
        { BS_Win, false, { "RainbowFishStrategy update", "CoinsStrategy update" } },
        { BS_Win, true, { "RainbowFishStrategy update", "CoinsStrategy update" } },
        { BS_Lost, false, {} },
        { BS_Lost, true, { "BoardHelpStrategy update" } },
        { BS_None, true, { "BoardHelpStrategy update" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + (c.helpPause ? " help pause" : ""));
        board->SetBoardState(c.state);
        if (c.helpPause)
            board->SetPause(BP_HelpPause);
        log.clear();
        board->Update(0.1f);
        EXPECT_EQ(log, c.expected);
        // Pauses nest, so one left set here would carry over into the following cases.
        if (c.helpPause)
            board->UnsetPause(BP_HelpPause);
    }
}

TEST_F(BoardFixture, ThePauseWordNestsAndHoldsTheBoardAndFishQueues)
{
    std::vector<int> words;
    struct Listener {
        std::vector<int>* words;
        void OnPause(CISpyBoard* b) { words->push_back(b->GetPauseWord()); }
    } listener { &words };
    board->GetPauseChangedEvent().Add(Core::CMethodDelegate1<Listener, void, CISpyBoard*>::Create(&listener, &Listener::OnPause));
    // BP_HelpPause is a mask of several bits, 47 = 32 + 8 + 4 + 2 + 1, and so already contains the
    // Hint bit 32. Setting Hint on top leaves the word at 47, but when HelpPause is taken away
    // Hint's own set keeps 32 in place.
    board->SetPause(BP_HelpPause);
    board->SetPause(BP_Hint);
    board->UnsetPause(BP_HelpPause);
    EXPECT_EQ(board->GetPauseWord(), BP_Hint);
    board->UnsetPause(BP_Input);
    EXPECT_EQ(board->GetPauseWord(), BP_Hint) << "an absent reason changes nothing";
    // Hint is now set twice; one unset takes the count from two to one and the word stays 32.
    board->SetPause(BP_Hint);
    board->UnsetPause(BP_Hint);
    EXPECT_TRUE(board->IsPaused(BP_Hint)) << "two sets need two unsets";
    // A mask counts as paused when all its bits are set; here Hint is and Input is not.
    EXPECT_FALSE(board->IsPaused(BP_Hint | BP_Input));
    // One entry for each of the six calls so far, including the unset of Input that left the word
    // at 32.
    EXPECT_EQ(words, (std::vector<int> { 47, 47, 32, 32, 32, 32 })) << "the delegates run after every change";
    EXPECT_NE(logLines.str().find("ISpyBoard:\t\t SetPause() 47\n"), std::string::npos) << logLines.str();
    EXPECT_NE(logLines.str().find("ISpyBoard:\t\t UnsetPause() 4\n"), std::string::npos);
    // The delegate points at a local listener, while the board lives on until TearDown, so it is
    // taken off here.
    board->GetPauseChangedEvent().Clear();
    // Removes the last Hint set, so that the queue cases start with an empty pause word.
    board->UnsetPause(BP_Hint);

    // The board's own queue waits while bit 1 is set, the fish queue while bit 128 is; the other two
    // always run.
    struct Queue {
        Core::CActionWorker& worker;
        int holdingBit;
    };
    const Queue queues[] = { { board->GetBoardActions(), BP_BoardActions }, { board->GetFishActions(), BP_Fish },
        { board->GetEffectActions(), 0 }, { board->GetTextActions(), 0 } };
    for (const Queue& q : queues) {
        SCOPED_TRACE(q.holdingBit);
        q.worker.AddAction(Core::CWaitAction::Create(1.0f));
        board->SetPause(BP_BoardActions | BP_Fish);
        board->Update(2.0f);
        // A pass in which no time goes by, giving the queue a chance to drop an action that
        // finished in the pass before.
        board->Update(0.0f);
        // Two seconds are enough for the one-second wait, so an action still queued here was held
        // by the pause and not merely unfinished.
        EXPECT_EQ(q.worker.GetActions().empty(), q.holdingBit == 0) << "held while paused";
        board->UnsetPause(BP_BoardActions | BP_Fish);
        board->Update(2.0f);
        board->Update(0.0f);
        EXPECT_TRUE(q.worker.GetActions().empty());
    }
}

TEST_F(BoardFixture, StateChangesAreLoggedAndReported)
{
    std::vector<int> states;
    struct Listener {
        std::vector<int>* states;
        void OnState(int s) { states->push_back(s); }
    } listener { &states };
    board->GetStateChangedEvent().Add(Core::CMethodDelegate1<Listener, void, int>::Create(&listener, &Listener::OnState));
    board->SetBoardState(BS_Play);
    board->SetBoardState(BS_Win);
    EXPECT_EQ(states, (std::vector<int> { 1, 2 }));
    EXPECT_NE(logLines.str().find("ISpyBoard:\t\t SetBoardState(2)\n"), std::string::npos);
    // The listener is a local, and the board must not call it once the test has returned.
    board->GetStateChangedEvent().Clear();
}

TEST_F(BoardFixture, PressesOverTheHudAreHudClicksAndReleasesThereSendNothing)
{
    Add("s", { BE_SceneClick, BE_HudClick, BE_MouseUp, BE_MouseMove });
    InitAll();
    // The HUD: a 100 x 100 square at (500, 900).
    board->SetHudFilter(UiTest::CPad::Create(500.0f, 900.0f, 100.0f, 100.0f));
    board->OnMouseDown(Core::Vector2(500.0f, 900.0f));
    EXPECT_TRUE(board->IsPressed());
    board->OnMouseUp(Core::Vector2(500.0f, 900.0f));
    board->OnMouseDown(Core::Vector2(100.0f, 100.0f));
    board->OnMouseUp(Core::Vector2(100.0f, 100.0f));
    EXPECT_FALSE(board->IsPressed());
    // The press on the HUD gives 20 and its release nothing; the press on the scene gives 3 and
    // its release 64. The board still counts as pressed after a HUD press, although the strategies
    // never hear of that release.
    EXPECT_EQ(log, (std::vector<std::string> { "s 20", "s 3", "s 64" }));
    EXPECT_EQ(board->GetLastPressPosition(), Core::Vector2(100.0f, 100.0f));

    // Moves while input is held reach the strategies only on help pages 7 and 8.
    struct Case {
        float helpStep;
        bool held;
        bool sent;
    };
    for (const Case c : { Case { -1.0f, false, true }, Case { -1.0f, true, false }, Case { 7.0f, true, true },
             Case { 8.0f, true, true }, Case { 5.0f, true, false } }) {
        SCOPED_TRACE(c.helpStep);
        log.clear();
        // The step is set anew for each case, since the board keeps it from one round to the next.
        board->SetHelpStep(c.helpStep);
        if (c.held)
            board->SetPause(BP_Input);
        board->OnMouseMove(Core::Vector2(1.0f, 2.0f));
        EXPECT_EQ(log.size(), c.sent ? 1u : 0u);
        if (c.held)
            board->UnsetPause(BP_Input);
    }
}

TEST_F(BoardFixture, RemovingAnObjectTakesItsShadowUnlessItsKindHasNone)
{
    struct Case {
        const char* object;
        const char* shadow;
        bool shadowRemoved;
    };
    // The shadow's name swaps the part before the first underscore for "sh", so food_apple_a1
    // leads to sh_apple_a1; a name without an underscore gets "sh_" in front. Objects starting
    // with puzzle, mask or ibo have a shadow that can be looked up but is left in place on
    // removal.
    const Case cases[] = {
        { "food_apple_a1", "sh_apple_a1", true },
        { "apple", "sh_apple", true },
        { "puzzle_piece3", "sh_piece3", false },
        { "mask_frog_a2", "sh_frog_a2", false },
        { "ibo_lamp_1", "sh_lamp_1", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        const THolder<CISpyBoard> b(new CISpyBoard(L"Shadows"));
        const THolder<CISpyGameObject> object = MakeObject(c.object, { "ClickableObject" });
        const THolder<CISpyGameObject> shadow = MakeObject(c.shadow, { "ShadowObject" });
        // Has the shadow's name and comes before it in the scene, so a look-up by name alone would
        // return the wrong object. It also stays behind after the removal and must not be taken
        // for the shadow then.
        const THolder<CISpyGameObject> untagged = MakeObject(c.shadow, {});
        b->SetScene(MakeScene({ object, untagged, shadow }));
        EXPECT_EQ(b->GetShadowObject(c.object), shadow) << "the tagged one";
        b->RemoveGameObject(object, false);
        EXPECT_FALSE(b->HasObjectNamed(c.object));
        EXPECT_FALSE(object->GetParent()) << "out of the scene at once";
        EXPECT_EQ(b->GetShadowObject(c.object).IsValid(), !c.shadowRemoved);
        EXPECT_EQ(shadow->GetParent().IsValid(), !c.shadowRemoved);
        // TearDown closes the fixture's own board and knows nothing of this one.
        b->Shutdown();
    }
}

TEST_F(BoardFixture, AnAnimatedRemovalWaitsForTheBoardQueueAndTheObjectStaysFindableUntilThen)
{
    const THolder<CISpyGameObject> apple = MakeObject("food_apple_a1", { "ClickableObject", "GameObject" });
    const THolder<CISpyGameObject> shadow = MakeObject("sh_apple_a1", { "ShadowObject" });
    // The apple is listed twice on purpose: the removal has to clear all entries of an object, not
    // just the first.
    board->SetScene(MakeScene({ apple, shadow, apple }));
    board->SetPause(BP_BoardActions);
    board->RemoveGameObject(apple, true);
    // A full second passes with the queue held, and the fade does not start.
    board->Update(1.0f);
    EXPECT_TRUE(board->HasObjectNamed("food_apple_a1")) << "held by pause bit 1";
    board->UnsetPause(BP_BoardActions);
    board->Update(0.3f);
    EXPECT_GT(apple->GetOpacity(), 0.0f);
    EXPECT_TRUE(board->HasObjectNamed("food_apple_a1")) << "fading";
    // Four more steps bring the time since the pause was lifted to 1.5 seconds, enough for the
    // fade and the removal that follows it.
    for (int i = 0; i < 4; ++i)
        board->Update(0.3f);
    EXPECT_FALSE(board->HasObjectNamed("food_apple_a1")) << "both entries are gone";
    EXPECT_FALSE(apple->GetParent());
    EXPECT_FALSE(board->GetShadowObject("food_apple_a1"));
}

TEST_F(BoardFixture, ObjectQueriesFilterByTagsFlagAndKind)
{
    const auto item = [](const char* name, bool inactive, int kind) {
        const THolder<CISpyGameObject> o = MakeObject(name, { "ClickableObject", "GameObject" });
        o->SetInactive(inactive);
        o->SetKind(kind);
        return o;
    };
    const THolder<CISpyGameObject> riddle = item("riddle", false, OK_Riddle);
    const THolder<CISpyGameObject> plain = item("plain", false, OK_Plain);
    const THolder<CISpyGameObject> interactive = item("interactive", false, OK_Interactive);
    const THolder<CISpyGameObject> quest = item("quest", false, OK_Quest);
    const THolder<CISpyGameObject> locked = item("locked", true, OK_Plain);
    const THolder<CISpyGameObject> untagged = MakeObject("gold_coin", { "ClickableObject" });
    // Made active, so that the missing GameObject tag is what keeps it out of the lists.
    untagged->SetInactive(false);
    // Shares its name with an earlier item, to show which of two namesakes a look-up returns.
    const THolder<CISpyGameObject> later = item("plain", false, OK_Broken);
    board->SetScene(MakeScene({ riddle, plain, interactive, quest, locked, untagged, later }));

    // Active items leave out interactive and quest objects; findable objects, checked next, leave
    // out quest objects but keep interactive ones. The inactive item is in neither list.
    EXPECT_EQ(board->GetActiveItems(), (std::vector<THolder<CISpyGameObject>> { riddle, plain, later }));
    EXPECT_EQ(board->GetFindableObjects(),
        (std::list<THolder<CISpyGameObject>> { riddle, plain, interactive, later }));
    EXPECT_EQ(board->PickFindableObject(true), plain) << "the first not a riddle, interactive or quest item";
    // Which object comes back without the flag is not fixed, so the pick is repeated and checked
    // for what must not be chosen.
    for (int i = 0; i < 20; ++i) {
        const THolder<CISpyGameObject> picked = board->PickFindableObject(false);
        ASSERT_TRUE(picked);
        EXPECT_NE(picked, quest);
        EXPECT_NE(picked, locked);
    }
    EXPECT_EQ(board->FindObjectByName("plain"), later) << "the last of that name";
    EXPECT_FALSE(board->FindObjectByName("nothing"));
}

TEST_F(BoardFixture, ADelayedEventSendsThePayloadAsItWasWhenQueued)
{
    std::vector<float> values;
    const THolder<CRecordingStrategy> s = Add("s", { BE_GoldEarned });
    s->onEvent = [&](int, CBoardValueData& d) { values.push_back(d.value); };
    InitAll();
    CBoardValueData payload(5.0f);
    const THolder<Core::CActionBase> wait = Core::CWaitAction::Create(1.0f);
    // The action takes its copy of the payload here, so the change to 7 below does not reach the
    // strategy.
    wait->Then(CActionOnBoardValue::Create(board.Get(), BE_GoldEarned, payload));
    board->GetBoardActions().AddAction(wait);
    payload.value = 7.0f;
    board->Update(0.5f);
    EXPECT_TRUE(values.empty());
    // Brings the total to 1.1 seconds, past the one-second wait; the update of zero length after
    // it lets the chained action run.
    board->Update(0.6f);
    board->Update(0.0f);
    EXPECT_EQ(values, (std::vector<float> { 5.0f }));
}

TEST_F(BoardFixture, MirroringFollowsTheLocationCounterAndTheMirrorChance)
{
    struct Case {
        int counter;
        int chance;
        bool mirrored;
    };
    // Chances of 100 and 0 make the outcome certain. With counter 2 the chance decides, with
    // counter 1 a chance of 100 still does not mirror, and with counter 0 the scene is mirrored
    // even at chance 0.
    for (const Case c : { Case { 2, 100, true }, Case { 2, 0, false }, Case { 1, 100, false }, Case { 0, 0, true } }) {
        SCOPED_TRACE(std::to_string(c.counter) + " " + std::to_string(c.chance));
        // The profile is filled in before the board is made and given its scene, since the
        // mirroring is decided from these values.
        Profile().puzzleLevelStates[L"Mirror"].value3 = c.counter;
        Profile().sceneTable[L"Mirror"].MirrorChance = c.chance;
        const THolder<CISpyBoard> b(new CISpyBoard(L"Mirror"));
        const THolder<ISpy::CISpyScene> scene = MakeScene({});
        b->SetScene(scene);
        EXPECT_EQ(b->IsMirrored(), c.mirrored);
        EXPECT_EQ(scene->GetScale().x, c.mirrored ? -1.0f : 1.0f);
        // The x offset changes sign together with the scale, so the scene covers the same area: x
        // = 0 goes to -840 plainly and to 840 mirrored, x = 1680 to 840 and to -840.
        EXPECT_EQ(scene->GetPosition(), Core::Vector2(c.mirrored ? 840.0f : -840.0f, -525.0f));
        // A layer inside the mirrored scene would inherit its scale of -1, so it hangs on the root
        // control instead.
        EXPECT_EQ(b->GetEffectsLayer()->GetParent().Get(),
            c.mirrored ? static_cast<Core::CContainer*>(b->GetRootControl().Get()) : scene.Get())
            << "effects are never mirrored";
        b->Shutdown();
    }
}

TEST_F(BoardFixture, EnteringTheSceneMakesItsRecordsAndClearsItsNewMark)
{
    Profile().sceneTable[L"Fresh"].IsNew = true;
    // Old records are erased first, so that those found below must come from the constructor.
    Profile().boardStates.erase(L"Fresh");
    Profile().sceneProgress.erase(L"Fresh");
    const THolder<CISpyBoard> b(new CISpyBoard(L"Fresh"));
    EXPECT_FALSE(Profile().sceneTable[L"Fresh"].IsNew);
    // Read with at(), which fails on a missing record, where operator[] would quietly create one
    // and hide the error.
    EXPECT_EQ(Profile().sceneProgress.at(L"Fresh").sceneName, L"Fresh");
    EXPECT_TRUE(Profile().boardStates.contains(L"Fresh"));

    b->GetSceneStats().RiddleList() = { "umbrella", "fan" };
    b->GetSceneStats().RiddleIndex() = 1;
    EXPECT_EQ(b->GetCurrentRiddle(), "fan");
    // The index counts from zero, so with two riddles 1 is the last and 2 is past the end, which
    // gives an empty name instead of a read beyond the list.
    b->GetSceneStats().RiddleIndex() = 2;
    EXPECT_EQ(b->GetCurrentRiddle(), "");
}

TEST_F(BoardFixture, FloatingTextsKeepOffTheScreenEdges)
{
    board->SetScene(MakeScene({}));
    struct Case {
        float x;
        float shownX;
    };
    // Positions count from the middle of the screen: 800 is pulled in to 745, -800 to -745, and
    // 100 is far enough from both edges to stay.
    for (const Case c : { Case { 800.0f, 745.0f }, Case { -800.0f, -745.0f }, Case { 100.0f, 100.0f } }) {
        SCOPED_TRACE(c.x);
        board->ShowFloatingText(L"+5", Core::Vector2(c.x, 10.0f), sf::Color::White, 100.0f);
        // Texts from earlier cases may still be on the overlay; the newest is the last child.
        const THolder<Core::CComponent> text = board->GetOverlay()->GetChildren().back();
        EXPECT_FLOAT_EQ(text->GetPosition().x, c.shownX);
        // Measured against the overlay's own depth, so the check holds wherever the overlay itself
        // lies.
        EXPECT_EQ(text->GetDepth() - board->GetOverlay()->GetDepth(), 2000);
    }
}

TEST(BoardValueData, CopiesShareTheObjectAndParts)
{
    const THolder<CISpyGameObject> object(new CISpyGameObject());
    CBoardValueData a(object);
    a.parts.push_back(THolder<CBoardValueData>(new CBoardValueData(3.0f)));
    EXPECT_EQ(a.value, 0.0f);
    CBoardValueData b(a);
    EXPECT_EQ(b.object, object);
    EXPECT_EQ(b.parts.front(), a.parts.front());
    // The three references are the local holder, a and b; the copy shares the object and does not
    // clone it.
    EXPECT_EQ(object->GetRefCount(), 3);
    // An assignment that cleared its own parts before copying would lose them here.
    b = b;
    EXPECT_EQ(b.parts.size(), 1u) << "assigned to itself it keeps its parts";
    const CBoardValueData fromFloat(2.0f);
    EXPECT_TRUE(fromFloat.name.empty());
    EXPECT_FALSE(fromFloat.object);
    EXPECT_TRUE(fromFloat.parts.empty());
}

TEST(ISpyGameObject, ItemIdsAndDuplicates)
{
    struct Case {
        const char* name;
        const char* id;
    };
    // The id is the second part between underscores, or the whole name when there is none. In
    // "a__b" that second part is empty, and so is the id.
    for (const Case c : { Case { "food_apple_a1", "apple" }, Case { "apple", "apple" }, Case { "gem_ruby", "ruby" },
             Case { "a__b", "" } }) {
        CISpyGameObject o;
        o.SetObjectName(c.name);
        EXPECT_EQ(o.GetItemId(), c.id) << c.name;
    }
    const THolder<CISpyGameObject> source = MakeObject("food_apple_a1", { "ClickableObject" });
    source->SetInactive(false);
    source->SetKind(OK_Riddle);
    // The copy takes over name, flag and kind but gets its own clone of the picture, so the two
    // objects can sit in different places of a scene tree.
    const THolder<CISpyGameObject> copy(new CISpyGameObject(*source));
    EXPECT_EQ(copy->GetObjectName(), "food_apple_a1");
    EXPECT_FALSE(copy->IsInactive());
    EXPECT_EQ(copy->GetKind(), OK_Riddle);
    ASSERT_TRUE(copy->GetObjectChild());
    EXPECT_EQ(copy->GetObjectChild()->GetName(), L"object");
    EXPECT_EQ(copy->GetObjectChild()->GetChildren().size(), 1u) << "a clone of the picture";
    EXPECT_NE(copy->GetObjectChild()->GetChildren().front(), source->GetObjectChild()->GetChildren().front());
    // An object and its picture hold each other until it is removed.
    source->Remove(false);
    copy->Remove(false);
}

} // namespace
