// The global transition worker: screen changes requested anywhere run one after the other.

#include "TransitionTestHelpers.h"
#include "core3/Transitions.h"

#include <gtest/gtest.h>

namespace {

using namespace TransitionTest;

// Drives the one shared transition worker in small time steps and reads back opacities, the screen
// stack and the log the screens write. A queued request disables its screens at once, but its
// effect waits until the queued one before it has ended; a side transition or an instant change
// does not wait. An alpha half lasts half a second, so 0.1 s moves an opacity by 0.2. The worker
// outlives each test, so the base fixture clears it afterwards.
class TransitionQueueTest : public TransitionFixture {
protected:
    static Core::CActionWorker& Worker() { return GetTransitionWorker(); }
    static void Step(float dt) { Worker().UpdateActions(dt); }
};

TEST_F(TransitionQueueTest, OneWorkerForTheWholeProgram) { EXPECT_EQ(&GetTransitionWorker(), &Worker()); }

TEST_F(TransitionQueueTest, SecondRequestWaitsWithItsScreensDisabledAndStartsInThePassThatEndsTheFirst)
{
    const THolder<CScreenBase> a = Open(L"A");
    const THolder<CScreenBase> b = Open(L"B");
    const THolder<CScreenBase> c = Open(L"C");
    const THolder<CScreenBase> d = Open(L"D");
    Worker().QueueTransition(a, b, CAlphaEffect::Create(true, true), true, false);
    Worker().QueueTransition(c, d, CAlphaEffect::Create(true, true), true, false);
    EXPECT_EQ(TakeLog(), (Lines { "A disabled", "B disabled", "C disabled", "D disabled" }));

    // The first runs; the second stands still.
    bool firstFinished = false;
    while (!firstFinished) {
        Step(0.05f);
        EXPECT_FLOAT_EQ(c->GetOpacity(), 1.0f);
        firstFinished = b->IsEnabled();
        // The waiting transition is not listed among the worker's actions, so a second entry here
        // would mean that it had started early.
        ASSERT_LT(Worker().GetActions().size(), 2u);
    }
    EXPECT_EQ(TakeLog(), (Lines { "A hidden", "A removed", "B disabled", "B enabled", "B shown" }));

    // The pass that ends the first starts the second and advances it at once.
    Step(0.05f);
    // One step of 0.05 s is a tenth of the half second; a pass that merely started the second
    // transition would leave 1.0 here.
    EXPECT_NEAR(c->GetOpacity(), 0.9f, 1e-5f);
    RunUntil(Worker(), 0.05f, 3.0f, [] { return Worker().GetActions().empty(); });
    EXPECT_EQ(TakeLog(), (Lines { "C hidden", "C removed", "D disabled", "D enabled", "D shown" }));
}

TEST_F(TransitionQueueTest, InstantChangeRequestedDuringARunningTransitionCompletesAtOnce)
{
    const THolder<CScreenBase> a = Open(L"A");
    const THolder<CScreenBase> b = Open(L"B");
    Worker().QueueTransition(a, b, CAlphaEffect::Create(true, true), true, false);
    Step(0.1f);
    TakeLog();

    Worker().QueueTransitionToNew(THolder<CScreenBase>(), Factory(L"N"), CNothingEffect::Create(), false);
    const THolder<CScreenBase> n = Find(L"N");
    ASSERT_TRUE(n);
    EXPECT_TRUE(n->IsEnabled());
    // The screen's own initialisation enables it first; the transition then disables it, and
    // enables and shows it once the instant effect has ended.
    EXPECT_EQ(TakeLog(), (Lines { "N enabled", "N disabled", "N enabled", "N shown" }));
    EXPECT_TRUE(OnStack(a)) << "the running transition is still playing its old screen out";
    EXPECT_FALSE(b->IsEnabled());
}

TEST_F(TransitionQueueTest, ShowNewOnTheIdleWorkerCreatesTheScreenAtOnceAndPlaysItInFromTheNextPass)
{
    Worker().QueueShowNew(Factory(L"First"), CAlphaEffect::Create(true, true));
    const THolder<CScreenBase> first = Find(L"First");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_FLOAT_EQ(first->GetOpacity(), 1.0f) << "nothing has advanced yet";
    Step(0.1f);
    EXPECT_NEAR(first->GetOpacity(), 0.2f, 1e-5f);
}

TEST_F(TransitionQueueTest, StartTransitionOutRunsBesideTheQueue)
{
    const THolder<CScreenBase> a = Open(L"A");
    const THolder<CScreenBase> b = Open(L"B");
    const THolder<CScreenBase> popup = Open(L"P");
    Worker().QueueTransition(a, b, CAlphaEffect::Create(true, true), true, false);
    Worker().StartTransitionOut(popup, CAlphaEffect::Create(true, true));
    Step(0.1f);
    EXPECT_NEAR(a->GetOpacity(), 0.8f, 1e-5f);
    EXPECT_NEAR(popup->GetOpacity(), 0.8f, 1e-5f);
    RunUntil(Worker(), 0.05f, 2.0f, [&] { return !OnStack(popup); });
    EXPECT_FALSE(OnStack(a));

    // A request queued now still waits for the queued transition, not for the side one.
    const THolder<CScreenBase> c = Open(L"C");
    // The first transition has only finished its out half by now; playing B in holds the queue for
    // about another half second.
    Worker().QueueTransitionOut(c, CAlphaEffect::Create(true, true), false);
    Step(0.1f);
    EXPECT_FLOAT_EQ(c->GetOpacity(), 1.0f);
}

TEST_F(TransitionQueueTest, ClearingTheWorkerEndsRunningTransitionsAndDropsWaitingOnes)
{
    const THolder<CScreenBase> a = Open(L"A");
    const THolder<CScreenBase> c = Open(L"C");
    // Open and Factory both set the one shared next name, so an Open after this line would use it
    // up before the worker built B.
    Worker().QueueTransitionToNew(a, Factory(L"B"), CAlphaEffect::Create(true, true), true);
    Worker().QueueTransitionOut(c, CAlphaEffect::Create(true, true), true);
    Step(0.1f);
    Worker().ClearActions();
    EXPECT_TRUE(Worker().GetActions().empty());
    // A full second would be enough to play A out and build B if anything of either request were
    // left.
    Step(1.0f);
    EXPECT_FALSE(Find(L"B"));
    EXPECT_TRUE(OnStack(c));
    EXPECT_FLOAT_EQ(c->GetOpacity(), 1.0f);
    EXPECT_EQ(TakeLog(), (Lines { "A disabled", "C disabled" }));
}

} // namespace
