#include "core3/StandardActions.h"

#include "core3/Animator.h"
#include "core3/Container.h"
#include "tests/core3/TreeTestHelpers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Core;

namespace {

// Receives the calls of the execute actions.
class CCallee {
public:
    void Call() { calls.push_back("call"); }
    void Take(int v) { calls.push_back("int " + std::to_string(v)); }
    void Pair(std::string s, bool b) { calls.push_back(s + (b ? " yes" : " no")); }
    THolder<CContainer> Get() { return target; }

    std::vector<std::string> calls;
    THolder<CContainer> target;
};

THolder<IDelegate0<void>> CallOf(CCallee* c)
{
    return THolder<IDelegate0<void>>(new CMethodDelegate0<CCallee, void>(c, &CCallee::Call));
}

// Passes of a worker until the action has been ended; the count of passes, or -1 after max.
int PassesUntilIdle(CActionWorker& worker, float dt, int max = 100)
{
    for (int i = 1; i <= max; ++i) {
        worker.UpdateActions(dt);
        if (worker.GetActions().empty())
            return i;
    }
    return -1;
}

} // namespace

TEST(StandardActions, WaitFinishesInTheUpdateThatUsesUpItsTime)
{
    CActionWorker worker;
    CCallee callee;
    THolder<CActionBase> wait = worker.AddAction(CWaitAction::Create(0.5f));
    wait->Then(Execute(CallOf(&callee)));
    for (int pass = 1; pass <= 3; ++pass) {
        EXPECT_FALSE(wait->IsFinished()) << pass;
        worker.UpdateActions(0.2f);
    }
    EXPECT_TRUE(wait->IsFinished()); // third update
    EXPECT_TRUE(callee.calls.empty());
    worker.UpdateActions(0.2f); // the fourth pass ends it and runs the follow-up's first update
    EXPECT_EQ(callee.calls.size(), 1u);
}

TEST(StandardActions, WaitOfZeroOrLessFinishesInItsFirstUpdate)
{
    for (float seconds : { 0.0f, -2.0f }) {
        CActionWorker worker;
        THolder<CActionBase> wait = worker.AddAction(CWaitAction::Create(seconds));
        EXPECT_FALSE(wait->IsFinished());
        worker.UpdateActions(0.01f);
        EXPECT_TRUE(wait->IsFinished()) << seconds;
    }
}

TEST(StandardActions, ExecuteCallsOnceInItsFirstUpdateAndQueuedCallsTakeOneFrameEach)
{
    CActionWorker worker;
    CCallee callee;
    worker.QueueAction(Execute(CallOf(&callee)));
    worker.QueueAction(Execute(CallOf(&callee)));
    EXPECT_TRUE(callee.calls.empty()); // not in Start
    worker.UpdateActions(0.1f);
    EXPECT_EQ(callee.calls.size(), 1u);
    worker.UpdateActions(0.1f);
    EXPECT_EQ(callee.calls.size(), 2u);
    worker.UpdateActions(0.1f);
    EXPECT_EQ(callee.calls.size(), 2u);
    EXPECT_TRUE(worker.GetActions().empty());
}

TEST(StandardActions, ExecuteWithValuesAndWithAnEmptyDelegate)
{
    CActionWorker worker;
    CCallee callee;
    worker.AddAction(CExecuteAction1<int>::Create(
        THolder<IDelegate1<void, int>>(new CMethodDelegate1<CCallee, void, int>(&callee, &CCallee::Take)),
        7));
    worker.AddAction(CExecuteAction2<std::string, bool>::Create(
        THolder<IDelegate2<void, std::string, bool>>(
            new CMethodDelegate2<CCallee, void, std::string, bool>(&callee, &CCallee::Pair)),
        "pair", true));
    worker.AddAction(Execute(THolder<IDelegate0<void>>()));
    EXPECT_EQ(PassesUntilIdle(worker, 0.1f), 2);
    EXPECT_EQ(callee.calls, (std::vector<std::string> { "int 7", "pair yes" }));
}

TEST(StandardActions, WorkerWaitFinishesWhenItIsTheOnlyRunningAction)
{
    CActionWorker worker;
    worker.AddAction(CWaitAction::Create(0.1f));
    worker.AddAction(CWaitAction::Create(0.2f));
    worker.AddAction(CWaitAction::Create(0.3f));
    THolder<CActionBase> wait = worker.QueueAction(CActionsWaitAction::Create(&worker));
    int passes = 0;
    while (!wait->IsFinished() && passes < 10) {
        worker.UpdateActions(0.1f);
        ++passes;
    }
    // Pass 3 finishes the 0.3 s wait, pass 4 ends it: the worker wait is alone in pass 5.
    EXPECT_EQ(passes, 5);
}

TEST(StandardActions, InstanceWaitFinishesWhenTheGetterReturnsNothing)
{
    CActionWorker worker;
    CCallee callee;
    callee.target = CContainer::Create();
    THolder<CActionBase> wait = worker.AddAction(
        CInstanceExistsWaitAction::Create<CContainer>(THolder<IDelegate0<THolder<CContainer>>>(
            new CMethodDelegate0<CCallee, THolder<CContainer>>(&callee, &CCallee::Get))));
    worker.UpdateActions(0.1f);
    EXPECT_FALSE(wait->IsFinished());
    callee.target = THolder<CContainer>();
    worker.UpdateActions(0.1f);
    EXPECT_TRUE(wait->IsFinished());
}

TEST(StandardActions, AssertActionHoldsItsQueueUntilTheWorkerIsCleared)
{
    CActionWorker worker;
    CCallee callee;
    worker.QueueAction(CAssertAction::Create("never"));
    worker.QueueAction(Execute(CallOf(&callee)));
    EXPECT_EQ(PassesUntilIdle(worker, 1.0f, 20), -1);
    EXPECT_TRUE(callee.calls.empty());
    worker.ClearActions();
    EXPECT_TRUE(worker.GetActions().empty());
}

TEST(StandardActions, InstantActionsWorkInStartAndChainWithinOnePass)
{
    TreeTest::Log log;
    auto parent = TreeTest::MakeContainer(&log, L"parent");
    auto child = TreeTest::CTestDrawable::Create(&log, L"child");
    bool flag = false;

    CActionWorker worker;
    THolder<CActionBase> first = CNullAction::Create();
    first->Then(CAddComponentAction::Create(child, parent))
        ->Then(CSetVisibleAction::Create(child, false))
        ->Then(CSetValueAction<bool>::Create(&flag, true));
    worker.QueueAction(first);
    EXPECT_TRUE(parent->GetChildren().empty()); // only the null action has started
    worker.UpdateActions(0.1f);
    ASSERT_EQ(parent->GetChildren().size(), 1u);
    EXPECT_EQ(child->GetParent().Get(), parent.Get());
    EXPECT_FALSE(child->IsVisible());
    EXPECT_TRUE(flag);
    EXPECT_TRUE(worker.GetActions().empty());
    child->Remove(false); // cuts the parent-child cycle
}

TEST(StandardActions, RemoveAndDeleteComponentActions)
{
    TreeTest::Log log;
    auto parent = TreeTest::MakeContainer(&log, L"parent");
    auto a = TreeTest::CTestDrawable::Create(&log, L"a");
    auto b = TreeTest::CTestDrawable::Create(&log, L"b");
    auto c = TreeTest::CTestDrawable::Create(&log, L"c");
    parent->AddChild(a);
    parent->AddChild(b);
    parent->AddChild(c);
    const int removeA = a->removeCount;
    const int removeB = b->removeCount;

    CActionWorker worker;
    worker.AddAction(CRemoveComponentAction::Create(a, parent, false));
    worker.AddAction(CRemoveComponentAction::Create(b, parent, true));
    worker.AddAction(CDeleteAction<THolder<CComponent>>::Create(c));
    EXPECT_TRUE(parent->GetChildren().empty());
    // With the remove-too flag the child's own Remove runs besides the parent's RemoveChild.
    EXPECT_EQ(b->removeCount - removeB, a->removeCount - removeA + 1);
    EXPECT_FALSE(c->GetParent());

    // Without a parent the component actions only finish.
    THolder<CActionBase> add = worker.AddAction(CAddComponentAction::Create(a, THolder<CContainer>()));
    THolder<CActionBase> remove
        = worker.AddAction(CRemoveComponentAction::Create(a, THolder<CContainer>(), true));
    EXPECT_TRUE(add->IsFinished());
    EXPECT_TRUE(remove->IsFinished());
    EXPECT_FALSE(a->GetParent());
    worker.UpdateActions(0.1f);
    EXPECT_TRUE(worker.GetActions().empty());
}

namespace {
class CStarter {
public:
    void Begin() { ++starts; }
    THolder<CAnimator> Get() { return animator; }
    int starts = 0;
    THolder<CAnimator> animator;
};
} // namespace

TEST(StandardActions, AnimationWaitPlaysTheAnimatorAndFinishesWhenItStops)
{
    THolder<CAnimator> animator(new CAnimator());
    animator->SetDuration(1.0f);
    animator->SetSpeed(1.5f);
    CActionWorker worker;
    THolder<CActionBase> wait = worker.AddAction(
        CAnimationWaitAction::Create(animator, THolder<IDelegate0<void>>(), true, true, 2.0f));
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_TRUE(animator->IsReversed());
    EXPECT_FLOAT_EQ(animator->GetSpeed(), -3.0f);
    EXPECT_TRUE(animator->IsAutoRemove());
    worker.UpdateActions(0.1f);
    EXPECT_FALSE(wait->IsFinished());
    animator->SetAutoRemove(false);
    animator->Stop();
    worker.UpdateActions(0.1f);
    EXPECT_TRUE(wait->IsFinished());
}

TEST(StandardActions, AnimationWaitWithAStartHandlerOrAGetter)
{
    CStarter starter;
    starter.animator = THolder<CAnimator>(new CAnimator());
    starter.animator->SetDuration(1.0f);
    CActionWorker worker;
    // The start handler starts the animation; the animator's settings stay as they are.
    THolder<CActionBase> handled = worker.AddAction(CAnimationWaitAction::Create(starter.animator,
        THolder<IDelegate0<void>>(new CMethodDelegate0<CStarter, void>(&starter, &CStarter::Begin)), true,
        true, 3.0f));
    EXPECT_EQ(starter.starts, 1);
    EXPECT_FALSE(starter.animator->IsPlaying());
    EXPECT_FALSE(starter.animator->IsReversed());
    EXPECT_FLOAT_EQ(starter.animator->GetSpeed(), 1.0f);
    worker.UpdateActions(0.1f);
    EXPECT_TRUE(handled->IsFinished());

    // The getter is asked when the action starts.
    THolder<CActionBase> fetched = CAnimationWaitAction::Create(
        THolder<IDelegate0<THolder<CAnimator>>>(
            new CMethodDelegate0<CStarter, THolder<CAnimator>>(&starter, &CStarter::Get)),
        THolder<IDelegate0<void>>(), false, false, 1.0f);
    THolder<CAnimator> late(new CAnimator());
    late->SetDuration(1.0f);
    starter.animator = late;
    worker.AddAction(fetched);
    EXPECT_TRUE(late->IsPlaying());
    late->Stop();

    // Without an animator the wait ends in its first update.
    starter.animator = THolder<CAnimator>();
    THolder<CActionBase> none = worker.AddAction(CAnimationWaitAction::Create(
        THolder<IDelegate0<THolder<CAnimator>>>(
            new CMethodDelegate0<CStarter, THolder<CAnimator>>(&starter, &CStarter::Get)),
        THolder<IDelegate0<void>>(), false, false, 1.0f));
    worker.UpdateActions(0.1f);
    EXPECT_TRUE(none->IsFinished());
}
