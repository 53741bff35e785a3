/*
 * Checks the exact order in which a CActionWorker starts, updates, ends and releases its actions.
 * Probe actions write each call into a shared journal; a test queues or adds them, runs one or
 * more passes, then takes the journal and compares it line by line. A "gone" line tells when the
 * last holder let go of a probe, so tests drop their own handles when they want to see it. Later
 * tests use the probes' hooks to change the worker from inside its own pass, up to deleting it.
 */
#include "core3/Action.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Core;

namespace {

// An action that writes its life cycle into a shared journal ("start A", "update A", "end A",
// "gone A") and runs optional hooks; it finishes after a set number of updates (never when negative).
class CProbe : public CActionBase {
public:
    // The journal is borrowed and must outlive the probe, because even the destructor writes to
    // it.
    CProbe(std::vector<std::string>* journal, std::string name, int updatesToFinish)
        : m_journal(journal)
        , m_name(std::move(name))
        , m_updatesToFinish(updatesToFinish)
    {
    }
    // Runs when the last THolder lets go, so a test that still holds a probe sees no "gone" line
    // for it.
    ~CProbe() override { m_journal->push_back("gone " + m_name); }

    void Start() override
    {
        // The line is written before the hook runs, so whatever the hook triggers appears after it
        // in the journal.
        m_journal->push_back("start " + m_name);
        // A count of 0 finishes here, before any update; the worker then ends the action without
        // an "update" line.
        if (m_updatesToFinish == 0)
            m_finished = true;
        if (onStart)
            onStart();
    }
    void Update(const float& dt) override
    {
        m_journal->push_back("update " + m_name);
        lastDt = dt;
        // The count is compared for equality: with 2 the first update gives 1 and the second
        // finishes the action, while -1 is never met. The flag is set before the hook runs, so a
        // hook already sees the action as finished.
        if (++m_updates == m_updatesToFinish)
            m_finished = true;
        if (onUpdate)
            onUpdate();
    }
    void End() override
    {
        m_journal->push_back("end " + m_name);
        if (onEnd)
            onEnd();
    }
    // Records the call only and leaves m_finished alone.
    void OnCancel() override { m_journal->push_back("cancel " + m_name); }
    void SetPaused(bool paused) override { m_journal->push_back((paused ? "pause " : "resume ") + m_name); }

    // Finishes the action from outside a pass, which gives a test an action that is finished while
    // the worker has not ended it yet.
    void Finish() { m_finished = true; }

    // Hooks capture raw pointers to probes: a holder kept in a probe's own hook would keep that
    // probe alive for good, and its "gone" line would never come.
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onEnd;
    // Negative until the first update, since the tests pass positive frame times.
    float lastDt = -1.0f;

private:
    std::vector<std::string>* m_journal;
    std::string m_name;
    int m_updatesToFinish;
    int m_updates = 0;
};

class ActionWorkerTest : public ::testing::Test {
protected:
    // updatesToFinish: 0 finishes in Start, -1 never by itself.
    THolder<CProbe> Probe(const std::string& name, int updatesToFinish = -1)
    {
        return THolder<CProbe>(new CProbe(&journal, name, updatesToFinish));
    }

    void Pass(float dt = 0.1f) { worker.UpdateActions(dt); }

    // Swapping empties the journal as it is read, so each call returns just the lines written
    // since the one before.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(journal);
        return taken;
    }

    // Declared before the worker so that it is destroyed after it: the worker's destructor still
    // ends and releases actions, and these write here.
    std::vector<std::string> journal;
    CActionWorker worker;
};

using Lines = std::vector<std::string>;

} // namespace

TEST_F(ActionWorkerTest, QueuedActionsRunOneAfterTheOther)
{
    worker.QueueAction(Probe("A", 1));
    worker.QueueAction(Probe("B", 1));
    worker.QueueAction(Probe("C", 1));
    EXPECT_EQ(Take(), (Lines { "start A" }));
    // B and C wait as follow-ups and are not in the worker's list yet.
    EXPECT_EQ(worker.GetActions().size(), 1u);

    Pass();
    EXPECT_EQ(Take(), (Lines { "update A" }));
    Pass();
    // The update that finishes A does not end it; the next pass does. That pass also starts B,
    // lets go of A only afterwards, and gives B its first update.
    EXPECT_EQ(Take(), (Lines { "end A", "start B", "gone A", "update B" }));
    Pass();
    EXPECT_EQ(Take(), (Lines { "end B", "start C", "gone B", "update C" }));
    Pass();
    EXPECT_EQ(Take(), (Lines { "end C" }));
    EXPECT_TRUE(worker.GetActions().empty());
    // C stays the last queued action until it is asked for after it finished.
    EXPECT_FALSE(worker.GetLastAction());
    EXPECT_EQ(Take(), (Lines { "gone C" }));

    Pass(); // an idle worker's pass does nothing
    EXPECT_TRUE(Take().empty());
}

TEST_F(ActionWorkerTest, AddedActionsRunInParallelAndGetTheWholeFrameTime)
{
    THolder<CProbe> a = Probe("A", 2);
    worker.AddAction(a);
    THolder<CProbe> b = Probe("B", 1);
    worker.AddAction(b);
    EXPECT_FALSE(worker.GetLastAction()); // adding does not queue
    EXPECT_EQ(Take(), (Lines { "start A", "start B" }));
    Pass(0.25f);
    EXPECT_EQ(Take(), (Lines { "update A", "update B" }));
    // Both get the full 0.25 and not a share of it.
    EXPECT_FLOAT_EQ(a->lastDt, 0.25f);
    EXPECT_FLOAT_EQ(b->lastDt, 0.25f);
}

TEST_F(ActionWorkerTest, ChainOfInstantActionsCompletesWithinOnePass)
{
    THolder<CActionBase> a = Probe("A", 0);
    // Then returns the action just added, so C follows B and not A.
    a->Then(Probe("B", 0))->Then(Probe("C", 0));
    worker.QueueAction(a);
    a = THolder<CActionBase>();
    EXPECT_EQ(Take(), (Lines { "start A" }));
    Pass();
    // No "gone" line although the test let go of A: A is still the last queued action, and it
    // holds the chain behind it.
    EXPECT_EQ(Take(), (Lines { "end A", "start B", "end B", "start C", "end C" }));
    EXPECT_TRUE(worker.GetActions().empty());
}

TEST_F(ActionWorkerTest, SeveralFollowUpsStartTogetherInTheOrderAdded)
{
    THolder<CActionBase> a = worker.AddAction(Probe("A", 1));
    // Called twice on A itself, so B and C are siblings, unlike the chain in the test above.
    a->Then(Probe("B"));
    a->Then(Probe("C"));
    a = THolder<CActionBase>();
    Pass();
    Take();
    Pass();
    EXPECT_EQ(Take(), (Lines { "end A", "start B", "start C", "gone A", "update B", "update C" }));
    EXPECT_EQ(worker.GetActions().size(), 2u);
}

TEST_F(ActionWorkerTest, QueueingBehindAFinishedButNotYetEndedActionStartsAtOnce)
{
    THolder<CProbe> a = Probe("A");
    worker.QueueAction(a);
    a->Finish();
    // A is still in the list but finished, so B is started directly and does not wait for A's end.
    worker.QueueAction(Probe("B"));
    EXPECT_EQ(Take(), (Lines { "start A", "start B" }));
    Pass();
    // A's "gone" line is absent because the test still holds it.
    EXPECT_EQ(Take(), (Lines { "end A", "update B" }));
}

TEST_F(ActionWorkerTest, ClearEndsRunningActionsAndDropsWaitingFollowUpsUnstarted)
{
    worker.QueueAction(Probe("A"));
    worker.QueueAction(Probe("B"));
    worker.AddAction(Probe("P"));
    Pass();
    Take();

    worker.ClearActions();
    // B was only a follow-up: it is released without Start or End.
    EXPECT_EQ(Take(), (Lines { "end A", "end P", "gone A", "gone B", "gone P" }));
    EXPECT_TRUE(worker.GetActions().empty());

    worker.QueueAction(Probe("C"));
    // The clear also forgot the last queued action; otherwise C would wait behind the released B.
    EXPECT_EQ(Take(), (Lines { "start C" }));
}

TEST_F(ActionWorkerTest, CancelledActionEndsNextPassAndNothingBehindItStarts)
{
    THolder<CProbe> a = Probe("A");
    worker.QueueAction(a);
    worker.QueueAction(Probe("B"));
    a->Cancel();
    EXPECT_EQ(Take(), (Lines { "start A", "cancel A" }));
    Pass();
    // Cancelling emptied A's follow-ups, so its end starts nothing.
    EXPECT_EQ(Take(), (Lines { "end A" }));
    EXPECT_TRUE(worker.GetActions().empty());

    // The abandoned B is still the last queued action, so C waits behind it until a clear.
    worker.QueueAction(Probe("C"));
    Pass();
    // Queueing C made it the last queued action, which released B. The passes add no lines because
    // the worker's list is empty.
    EXPECT_EQ(Take(), (Lines { "gone B" }));
    worker.ClearActions();
    EXPECT_EQ(Take(), (Lines { "gone C" }));
}

TEST_F(ActionWorkerTest, CancellingTheLastQueuedActionLetsTheNextQueueStartAtOnce)
{
    THolder<CProbe> a = Probe("A");
    worker.QueueAction(a);
    a->Cancel();
    // Here the cancelled action is itself the last one queued. It counts as finished, so B does
    // not wait, unlike C in the test above.
    worker.QueueAction(Probe("B"));
    EXPECT_EQ(Take(), (Lines { "start A", "cancel A", "start B" }));
}

TEST_F(ActionWorkerTest, CancelAndPauseReachEveryRunningAction)
{
    worker.AddAction(Probe("A"));
    worker.AddAction(Probe("B"));
    Take();
    worker.SetActionsPaused(true);
    worker.CancelActions();
    EXPECT_EQ(Take(), (Lines { "pause A", "pause B", "cancel A", "cancel B" }));
}

// The cases below change the worker or an action's follow-ups from inside the worker's own pass.

TEST_F(ActionWorkerTest, ActionCancellingItselfDuringItsUpdateDropsItsFollowUps)
{
    THolder<CProbe> a = Probe("A");
    a->Then(Probe("B"))->Then(Probe("C"));
    CProbe* raw = a.Get();
    a->onUpdate = [raw] { raw->Cancel(); };
    worker.AddAction(a);
    a = THolder<CProbe>();
    Take();
    Pass();
    // The follow-ups are released inside Cancel, while A's update is still running; A itself stays
    // until the next pass ends it.
    EXPECT_EQ(Take(), (Lines { "update A", "cancel A", "gone B", "gone C" }));
    Pass();
    EXPECT_EQ(Take(), (Lines { "end A", "gone A" }));
    EXPECT_TRUE(worker.GetActions().empty());
}

TEST_F(ActionWorkerTest, FollowUpCancelledDuringItsPredecessorsUpdateStartsAndEndsInTheNextPass)
{
    THolder<CProbe> a = Probe("A", 1);
    THolder<CProbe> b = Probe("B");
    a->Then(b);
    CProbe* rawB = b.Get();
    // The raw pointer stays valid after the test drops its handles, because A holds B as a
    // follow-up.
    a->onUpdate = [rawB] { rawB->Cancel(); };
    worker.AddAction(a);
    a = THolder<CProbe>();
    b = THolder<CProbe>();
    Pass();
    Pass();
    // A cancel before the start does not remove B from A's follow-ups. B still gets its Start, but
    // is already finished then and is ended without an update.
    EXPECT_EQ(Take(),
        (Lines { "start A", "update A", "cancel B", "end A", "start B", "gone A", "end B", "gone B" }));
    EXPECT_TRUE(worker.GetActions().empty());
}

TEST_F(ActionWorkerTest, FollowUpCancellingItsPredecessorWhileTheFollowUpsStart)
{
    THolder<CProbe> a = Probe("A", 1);
    CProbe* rawA = a.Get();
    THolder<CProbe> b = Probe("B");
    b->onStart = [rawA] { rawA->Cancel(); }; // empties the list the worker is starting from
    a->Then(b);
    a->Then(Probe("C"));
    worker.AddAction(a);
    a = THolder<CProbe>();
    b = THolder<CProbe>();
    // The first pass finishes A, the second ends it and starts the follow-ups. C must start
    // although B's hook has emptied A's list by then, and A must live until both have started.
    Pass();
    Pass();
    EXPECT_EQ(Take(),
        (Lines { "start A", "update A", "end A", "start B", "cancel A", "start C", "gone A", "update B",
            "update C" }));
    EXPECT_EQ(worker.GetActions().size(), 2u);
}

TEST_F(ActionWorkerTest, ActionsAddedDuringAPassAreVisitedInThatPass)
{
    THolder<CProbe> a = Probe("A");
    a->onUpdate = [this] {
        // The journal holds one line when the hook first runs. After this pass it holds three, so
        // a second update would make it four and add nothing.
        if (journal.size() < 4) // once
            worker.AddAction(Probe("N"));
    };
    worker.AddAction(a);
    a = THolder<CProbe>();
    Take();
    Pass(0.5f);
    // N was appended behind the last action and still gets its first update with the whole frame time.
    EXPECT_EQ(Take(), (Lines { "update A", "start N", "update N" }));
}

TEST_F(ActionWorkerTest, InstantActionAddedDuringAPassIsEndedInThatPass)
{
    THolder<CProbe> a = Probe("A", 1);
    a->onUpdate = [this] { worker.QueueAction(Probe("I", 0))->Then(Probe("J")); };
    worker.AddAction(a);
    a = THolder<CProbe>();
    Take();
    Pass();
    EXPECT_EQ(Take(), (Lines { "update A", "start I", "end I", "start J", "update J" }));
}

TEST_F(ActionWorkerTest, ClearDuringUpdateEndsThePassAndClearedActionsGetNoFurtherCall)
{
    THolder<CProbe> a = Probe("A");
    a->onUpdate = [this] { worker.ClearActions(); };
    worker.AddAction(Probe("F", 0));
    worker.AddAction(a);
    worker.AddAction(Probe("B"));
    a = THolder<CProbe>();
    Take();
    Pass();
    // B is ended and released without an update. A goes last because the pass keeps it alive until
    // its Update, which called the clear, has returned.
    EXPECT_EQ(Take(), (Lines { "end F", "gone F", "update A", "end A", "end B", "gone B", "gone A" }));
    EXPECT_TRUE(worker.GetActions().empty());
    Pass();
    EXPECT_TRUE(Take().empty());
}

TEST_F(ActionWorkerTest, ClearFromEndAndFromAFollowUpsStartIsSafe)
{
    THolder<CProbe> a = Probe("A", 1);
    a->onEnd = [this] { worker.ClearActions(); };
    a->Then(Probe("never"));
    worker.AddAction(a);
    worker.AddAction(Probe("B"));
    a = THolder<CProbe>();

    THolder<CProbe> c = Probe("C", 1);
    THolder<CProbe> d = Probe("D");
    d->onStart = [this] { worker.ClearActions(); };
    c->Then(d);
    Pass();
    Take();
    Pass();
    // A is not ended a second time by the clear made from its own End, and its follow-up is
    // released unstarted.
    EXPECT_EQ(Take(), (Lines { "end A", "end B", "gone B", "gone A", "gone never" }));
    d = THolder<CProbe>();

    worker.AddAction(c);
    c = THolder<CProbe>();
    Pass();
    Pass();
    // D's Start cleared a worker that held nothing but the ended C; D joins the list afterwards.
    EXPECT_EQ(Take(), (Lines { "start C", "update C", "end C", "start D", "gone C" }));
    // D is in the list but the journal shows no update for it: the clear ended that pass.
    EXPECT_EQ(worker.GetActions().size(), 1u);
}

TEST_F(ActionWorkerTest, EndThatAddsToTheClearedWorkerKeepsTheNewAction)
{
    THolder<CProbe> a = Probe("A");
    a->onEnd = [this] {
        // Two lines, "start A" and "end A", are in the journal at this point, so N is added.
        if (journal.size() < 4)
            worker.AddAction(Probe("N"));
    };
    worker.AddAction(a);
    a = THolder<CProbe>();
    worker.ClearActions();
    EXPECT_EQ(Take(), (Lines { "start A", "end A", "start N", "gone A" }));
    // N arrived while the clear was running and is not swept away by it; the second clear ends it.
    ASSERT_EQ(worker.GetActions().size(), 1u);
    worker.ClearActions();
    EXPECT_EQ(Take(), (Lines { "end N", "gone N" }));
}

TEST(ActionWorkerLifetime, WorkerDestroyedByItsOwnActionDuringAPass)
{
    std::vector<std::string> journal;
    // A raw pointer, because the hook deletes the worker; the test must not touch it after the
    // pass.
    auto* worker = new CActionWorker();
    THolder<CProbe> a(new CProbe(&journal, "A", -1));
    a->onUpdate = [worker] { delete worker; };
    worker->AddAction(a);
    worker->AddAction(THolder<CProbe>(new CProbe(&journal, "B", -1)));
    // Leaves the worker as A's only owner outside the pass. The hook lives inside A, so A has to
    // survive until the hook returns, which is why "gone A" comes last.
    a = THolder<CProbe>();
    worker->UpdateActions(0.1f);
    EXPECT_EQ(journal,
        (std::vector<std::string> {
            "start A", "start B", "update A", "end A", "end B", "gone B", "gone A" }));
}

TEST(ActionWorkerLifetime, DestructionEndsRunningActions)
{
    std::vector<std::string> journal;
    {
        CActionWorker worker;
        worker.QueueAction(THolder<CProbe>(new CProbe(&journal, "A", -1)));
        worker.QueueAction(THolder<CProbe>(new CProbe(&journal, "B", -1)));
    }
    // B was still waiting behind A, so it is released without having started or ended.
    EXPECT_EQ(journal, (std::vector<std::string> { "start A", "end A", "gone A", "gone B" }));
}
