/*
 * Checks the reference count that CRefCount keeps inside the object and the THolder pointer that
 * works on it. The counted classes raise an int owned by the test in their destructor, so a test
 * sees when an object dies without reading freed memory. That int is declared ahead of the holders
 * in each test, so it outlives them.
 */
#include "core3/RefCount.h"

#include <gtest/gtest.h>
#include <list>

using namespace Core;

namespace {
class CCounted : public CRefCount {
public:
    explicit CCounted(int* destroyed)
        : m_destroyed(destroyed)
    {
    }
    ~CCounted() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

class CDerived : public CCounted {
public:
    using CCounted::CCounted;
};

class CTicker : public IUpdateble {
public:
    explicit CTicker(int* destroyed)
        : m_destroyed(destroyed)
    {
    }
    ~CTicker() override { ++*m_destroyed; }
    void Update(const float&) override { }

private:
    int* m_destroyed;
};
} // namespace

TEST(RefCount, NewObjectIsUnownedUntilAHolderTakesIt)
{
    int destroyed = 0;
    // The count starts at 0, and AddRef and Release return the new value. The Release that reaches
    // 0 deletes the object, so raw must not be used after it.
    auto* raw = new CCounted(&destroyed);
    EXPECT_EQ(raw->GetRefCount(), 0);
    EXPECT_EQ(raw->AddRef(), 1);
    EXPECT_EQ(raw->Release(), 0);
    EXPECT_EQ(destroyed, 1);

    {
        THolder<CCounted> h(new CCounted(&destroyed));
        EXPECT_EQ(h->GetRefCount(), 1);
    }
    EXPECT_EQ(destroyed, 2);
}

TEST(RefCount, ReleaseBelowZeroDestroysNothing)
{
    int destroyed = 0;
    auto* raw = new CCounted(&destroyed);
    // Going from 0 to -1 does not delete, so the test still owns the object and frees it itself.
    EXPECT_EQ(raw->Release(), -1);
    EXPECT_EQ(destroyed, 0);
    delete raw;
}

TEST(RefCount, CopiesAndAssignmentsKeepTheCountRight)
{
    int destroyed = 0;
    THolder<CCounted> a(new CCounted(&destroyed));
    {
        THolder<CCounted> copy(a);
        EXPECT_EQ(a->GetRefCount(), 2);
    }
    EXPECT_EQ(a->GetRefCount(), 1);

    const THolder<CCounted>& alias = a;
    // Releasing the old object before taking the new one would drop the only reference here and
    // destroy it.
    a = alias; // self-assignment
    EXPECT_EQ(a->GetRefCount(), 1);
    EXPECT_EQ(destroyed, 0);

    THolder<CCounted> b(a);
    b = a; // same object
    EXPECT_EQ(a->GetRefCount(), 2);
    EXPECT_TRUE(a == b);

    b = THolder<CCounted>();
    a = THolder<CCounted>(); // drops the last reference
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(a.IsValid());
    EXPECT_TRUE(a == b); // two empty holders are equal
}

TEST(RefCount, ConversionsShareTheObjectOrGiveAnEmptyHolder)
{
    int destroyed = 0;
    THolder<CDerived> derived(new CDerived(&destroyed));
    THolder<CCounted> base = derived;
    EXPECT_EQ(base.Get(), derived.Get());
    EXPECT_EQ(derived->GetRefCount(), 2);

    THolder<CCounted> plain(new CCounted(&destroyed));
    // The object is a plain CCounted, so the downcast yields an empty holder and takes no
    // reference.
    THolder<CDerived> down = plain;
    EXPECT_FALSE(down.IsValid());
    EXPECT_EQ(plain->GetRefCount(), 1);

    // Here the object behind base really is a CDerived, so the way back succeeds and adds a third
    // reference.
    THolder<CDerived> back = base;
    EXPECT_EQ(back.Get(), derived.Get());
    EXPECT_EQ(derived->GetRefCount(), 3);

    THolder<CDerived> none;
    THolder<CCounted> fromNone = none;
    EXPECT_FALSE(fromNone.IsValid());
}

TEST(RefCount, UpdatableObjectHasOneCountThroughBothHolderKinds)
{
    int destroyed = 0;
    THolder<CTicker> ticker(new CTicker(&destroyed));
    THolder<IUpdateble> updatable = ticker;
    THolder<CRefCount> counted = ticker;
    EXPECT_EQ(ticker->GetRefCount(), 3);
    ticker = THolder<CTicker>();
    counted = THolder<CRefCount>();
    EXPECT_EQ(destroyed, 0);
    // The last holder knows only IUpdateble, yet ~CTicker runs.
    updatable = THolder<IUpdateble>();
    EXPECT_EQ(destroyed, 1);
}

TEST(RefCount, RemovingFromAListOfHoldersRemovesEveryEntryOfTheObject)
{
    int destroyed = 0;
    THolder<CCounted> a(new CCounted(&destroyed));
    THolder<CCounted> b(new CCounted(&destroyed));
    std::list<THolder<CCounted>> list { a, b, a };
    // The object of a has three references now: a itself and two list entries.
    list.remove(a);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front(), b);
    EXPECT_EQ(a->GetRefCount(), 1);
}
