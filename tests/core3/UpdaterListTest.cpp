/*
 * Checks the order in which an updater list steps its entries and what happens when the list
 * changes during a pass. A step appends its letter to a shared trace string, so the string spells
 * the order of the calls. Its optional callback then edits the list while Update is still running.
 */
#include "core3/UpdaterList.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace Core;

namespace {
class CStep : public IUpdateble {
public:
    CStep(std::string* trace, char id)
        : m_trace(trace)
        , m_id(id)
    {
    }
    void Update(const float&) override
    {
        *m_trace += m_id;
        // The letter is written before the callback runs, so a step that removes itself still
        // shows in the trace.
        if (onUpdate)
            onUpdate();
    }
    std::function<void()> onUpdate;

private:
    std::string* m_trace;
    char m_id;
};

THolder<IUpdateble> U(const THolder<CStep>& s) { return s; }
} // namespace

class UpdaterListTest : public ::testing::Test {
protected:
    THolder<CStep> Step(char id) { return THolder<CStep>(new CStep(&trace, id)); }

    void TearDown() override
    {
        // Break the holders that the callbacks capture.
        for (THolder<CStep>* s : { &a, &b, &c })
            if (s->IsValid())
                (*s)->onUpdate = nullptr;
    }

    CUpdaterList list;
    std::string trace;
    THolder<CStep> a = Step('a'), b = Step('b'), c = Step('c');
};

TEST_F(UpdaterListTest, StepsInOrderUnlessPaused)
{
    list.Add(U(a));
    list.Add(U(b));
    list.Add(U(a)); // no search for an earlier entry
    list.Update(0.1f);
    EXPECT_EQ(trace, "aba");
    list.SetPaused(true);
    list.Update(0.1f);
    EXPECT_EQ(trace, "aba");
    list.SetPaused(false);
    list.Remove(U(a)); // every entry of it
    list.Update(0.1f);
    EXPECT_EQ(trace, "abab");
    list.Remove(U(c)); // not listed: nothing
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0u);
    // The test's own holder is the one reference left: the list gave back both it took for the two
    // entries.
    EXPECT_EQ(a->GetRefCount(), 1);
}

TEST_F(UpdaterListTest, AnEntryRemovingItselfDoesNotStopThePass)
{
    list.Add(U(a));
    list.Add(U(b));
    list.Add(U(c));
    // A raw pointer, because a captured holder would count as a reference and keep b alive.
    CStep* rawB = b.Get();
    b->onUpdate = [this, rawB] { list.Remove(THolder<IUpdateble>(rawB)); };
    b = THolder<CStep>(); // the list holds the last reference: b is freed during its own pass
    list.Update(0.1f);
    EXPECT_EQ(trace, "abc");
    list.Update(0.1f);
    // The second pass adds "ac" to "abc": b is gone and its neighbours keep their order.
    EXPECT_EQ(trace, "abcac");
    EXPECT_EQ(list.GetCount(), 2u);
}

TEST_F(UpdaterListTest, RemovedBeforeReachedIsNotSteppedAndAddedIsSteppedInTheSamePass)
{
    list.Add(U(a));
    list.Add(U(b));
    a->onUpdate = [this] {
        list.Remove(U(b));
        list.Add(U(c));
    };
    list.Update(0.1f);
    EXPECT_EQ(trace, "ac");
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(b->GetRefCount(), 1);
}

TEST_F(UpdaterListTest, ClearDuringAPassStopsIt)
{
    list.Add(U(a));
    list.Add(U(b));
    a->onUpdate = [this] { list.Clear(); };
    list.Update(0.1f);
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(a->GetRefCount(), 1);
}
