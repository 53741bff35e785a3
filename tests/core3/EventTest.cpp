/*
 * Checks how events keep, call and release their delegates, above all when a handler changes the
 * event while it fires. Handlers append their names to a shared log; Fire clears it, invokes the
 * event and returns it, so each expectation shows the exact calls of one firing. A handler's
 * action can add, remove or clear entries in the middle of that walk. Other helpers count live
 * delegates, record arguments and reference counts, or destroy the event's owner from inside a
 * call. The last tests cover events that return a result.
 */
#include "core3/Event.h"

#include "core3/MathTypes.h"

#include <functional>
#include <gtest/gtest.h>
#include <list>
#include <string>
#include <vector>

using namespace Core;

namespace {
using Log = std::vector<std::string>;
using Delegate0 = THolder<IDelegate0<void>>;

// An object with a member operation to bind: records its name, then runs its action.
struct Handler {
    std::string name;
    Log* log = nullptr;
    // Runs in the middle of a firing, which is how the tests change the event while it walks its
    // list.
    std::function<void()> action;

    void Run()
    {
        // Logged before the action, so the log keeps the order in which calls began.
        log->push_back(name);
        if (action)
            action();
    }
    // Same signature as Run, so a delegate bound to it differs from Bind's by the member operation
    // alone.
    void Other() { log->push_back(name + "-other"); }
};

// Makes a new delegate on every call. Removing with a second Bind of the same handler therefore
// works because delegates compare by object and operation, not by identity.
Delegate0 Bind(Handler& h) { return Delegate0(new CMethodDelegate0<Handler, void>(&h, &Handler::Run)); }

class EventTest : public ::testing::Test {
protected:
    // The returned reference is kept by the test, and its address by the delegates, while more
    // handlers are made. A container that moves its elements when growing would leave both
    // dangling.
    Handler& Make(const std::string& name)
    {
        Handler& h = handlers.emplace_back();
        h.name = name;
        h.log = &log;
        return h;
    }

    // Returns a copy, so the log of one firing is not altered by the next.
    Log Fire()
    {
        log.clear();
        event.Invoke();
        return log;
    }

    Log log;
    std::list<Handler> handlers; // stable addresses
    // Declared last and so destroyed first, while the handlers its delegates point to still exist.
    CEvent0 event;
};

// A delegate that counts its instances and touches its own state after running its action, so a
// delegate released during its own call is caught by the address sanitizer.
class CountedDelegate : public IDelegate0<void> {
public:
    // The counter belongs to the test and has to outlive the delegate, whose destructor writes to
    // it.
    CountedDelegate(int* alive, std::function<void()> action)
        : m_alive(alive)
        , m_action(std::move(action))
    {
        ++*m_alive;
    }
    // The callback runs in the destructor's body, when the members still exist but the delegate
    // already counts as gone.
    ~CountedDelegate() override
    {
        --*m_alive;
        if (m_onDestroy)
            m_onDestroy();
    }

    void Invoke() override
    {
        if (m_action)
            m_action();
        // This write is the touch that matters: the action may just have dropped the list's last
        // reference, so the event must hold one of its own during the call.
        ++m_calls;
    }
    // Equal to itself alone, unlike the method delegates, so removing one takes a holder of this
    // very instance.
    bool IsEqual(THolder<IDelegate0<void>> other) override { return other.Get() == this; }
    // The interface asks for a non-const pointer from a const operation, hence the cast.
    void* GetObject() const override { return const_cast<CountedDelegate*>(this); }
    const void* GetMethod() const override { return nullptr; }
    int GetMethodSize() const override { return 0; }

    int m_calls = 0;
    std::function<void()> m_onDestroy;

private:
    int* m_alive;
    std::function<void()> m_action;
};
} // namespace

TEST_F(EventTest, FiringAnEmptyEventDoesNothing)
{
    EXPECT_TRUE(Fire().empty());
    event.Clear();
    // Removing a handler that was never added must leave an empty event as it is.
    event.Remove(Bind(Make("A")));
    EXPECT_TRUE(Fire().empty());
}

TEST_F(EventTest, HandlersRunInTheOrderTheyWereAdded)
{
    event += Bind(Make("A"));
    event.Add(Bind(Make("B")));
    event += Bind(Make("C"));
    event += Delegate0(); // ignored
    EXPECT_EQ(Fire(), (Log { "A", "B", "C" }));
    // Fired twice to show that a firing does not use up the list.
    EXPECT_EQ(Fire(), (Log { "A", "B", "C" }));
}

TEST_F(EventTest, RemoveTakesTheFirstEqualHandler)
{
    Handler& a = Make("A");
    Handler& b = Make("B");
    event += Bind(a);
    event += Bind(b);
    // A handler may be listed more than once, and each entry gives a call of its own.
    event += Bind(a);
    EXPECT_EQ(Fire(), (Log { "A", "B", "A" }));

    // A new delegate bound the same way is equal to the listed one.
    event -= Bind(a);
    EXPECT_EQ(Fire(), (Log { "B", "A" }));

    // Another object, another member operation or an empty holder match nothing.
    event.Remove(Bind(Make("X")));
    event.Remove(Delegate0(new CMethodDelegate0<Handler, void>(&b, &Handler::Other)));
    event.Remove(Delegate0());
    EXPECT_EQ(Fire(), (Log { "B", "A" }));

    event -= Bind(a);
    event -= Bind(b);
    EXPECT_TRUE(Fire().empty());
}

TEST_F(EventTest, HandlerRemovingItselfLetsTheOthersRun)
{
    Handler& a = Make("A");
    Handler& b = Make("B");
    Handler& c = Make("C");
    // The entry being called is unlinked during its own call, and the walk must still find C
    // behind it.
    b.action = [&] { event.Remove(Bind(b)); };
    event += Bind(a);
    event += Bind(b);
    event += Bind(c);
    EXPECT_EQ(Fire(), (Log { "A", "B", "C" }));
    EXPECT_EQ(Fire(), (Log { "A", "C" }));
}

TEST_F(EventTest, LastHandlerRemovingItself)
{
    Handler& a = Make("A");
    Handler& b = Make("B");
    // Here nothing follows the removed entry, so the walk has to end cleanly instead of going on
    // from an entry that no longer exists.
    b.action = [&] { event.Remove(Bind(b)); };
    event += Bind(a);
    event += Bind(b);
    EXPECT_EQ(Fire(), (Log { "A", "B" }));
    EXPECT_EQ(Fire(), (Log { "A" }));
}

TEST_F(EventTest, RemovedHandlerThatWasNotCalledYetIsSkipped)
{
    Handler& a = Make("A");
    Handler& b = Make("B");
    Handler& c = Make("C");
    // The firing walks the live list, not a copy taken at the start, so C is gone before its turn
    // comes.
    a.action = [&] { event.Remove(Bind(c)); };
    event += Bind(a);
    event += Bind(b);
    event += Bind(c);
    EXPECT_EQ(Fire(), (Log { "A", "B" }));
}

TEST_F(EventTest, RemovingTheNextHandlerSkipsIt)
{
    Handler& a = Make("A");
    Handler& b = Make("B");
    Handler& c = Make("C");
    // B is the direct successor of the running entry. The step to the next entry has to be taken
    // after the call, or it would lead to one already released.
    a.action = [&] { event.Remove(Bind(b)); };
    event += Bind(a);
    event += Bind(b);
    event += Bind(c);
    EXPECT_EQ(Fire(), (Log { "A", "C" }));
}

TEST_F(EventTest, RemovingAnAlreadyCalledHandlerCallsNoOneTwice)
{
    Handler& a = Make("A");
    Handler& b = Make("B");
    Handler& c = Make("C");
    // Removing A moves B from second to first place and C from third to second. The walk must
    // neither call B again nor miss C.
    b.action = [&] { event.Remove(Bind(a)); };
    event += Bind(a);
    event += Bind(b);
    event += Bind(c);
    EXPECT_EQ(Fire(), (Log { "A", "B", "C" }));
    EXPECT_EQ(Fire(), (Log { "B", "C" }));
}

TEST_F(EventTest, HandlerRemovingItselfAndItsSuccessors)
{
    Handler& a = Make("A");
    Handler& b = Make("B");
    Handler& c = Make("C");
    // Neither the running entry nor any successor is left when this returns, so the walk has
    // nothing to go on from.
    a.action = [&] {
        event.Remove(Bind(a));
        event.Remove(Bind(b));
        event.Remove(Bind(c));
    };
    event += Bind(a);
    event += Bind(b);
    event += Bind(c);
    EXPECT_EQ(Fire(), (Log { "A" }));
    EXPECT_TRUE(Fire().empty());
}

TEST_F(EventTest, HandlerAddedDuringFiringRunsInTheSameFiring)
{
    Handler& a = Make("A");
    Handler& d = Make("D");
    a.action = [&] {
        event += Bind(d);
        // Cleared so that D is added once. Otherwise the second firing would list it twice.
        a.action = nullptr;
    };
    event += Bind(a);
    event += Bind(Make("B"));
    event += Bind(Make("C"));
    // A was not the last entry when it ran, so the firing goes on to the end of the list as it
    // then stands, D included.
    EXPECT_EQ(Fire(), (Log { "A", "B", "C", "D" }));
    EXPECT_EQ(Fire(), (Log { "A", "B", "C", "D" }));
}

TEST_F(EventTest, HandlerAddedByTheLastHandlerWaitsForTheNextFiring)
{
    Handler& c = Make("C");
    Handler& e = Make("E");
    // C is the last entry when its call begins, and that settles that the firing ends after it.
    // What it appends has to wait.
    c.action = [&] {
        event += Bind(e);
        c.action = nullptr;
    };
    event += Bind(Make("A"));
    event += Bind(Make("B"));
    event += Bind(c);
    EXPECT_EQ(Fire(), (Log { "A", "B", "C" }));
    EXPECT_EQ(Fire(), (Log { "A", "B", "C", "E" }));
}

TEST_F(EventTest, TheLastEntryIsLookedUpAnewAtEachStep)
{
    Handler& a = Make("A");
    Handler& c = Make("C");
    a.action = [&] {
        event += Bind(Make("D"));
        a.action = nullptr;
    };
    c.action = [&] {
        event += Bind(Make("E"));
        c.action = nullptr;
    };
    event += Bind(a);
    event += Bind(Make("B"));
    event += Bind(c);
    // D, added by A, follows C, so C is no longer last and E, added by C, runs too.
    EXPECT_EQ(Fire(), (Log { "A", "B", "C", "D", "E" }));
}

TEST_F(EventTest, HandlerAddedByTheOnlyHandlerWaitsForTheNextFiring)
{
    Handler& a = Make("A");
    Handler& b = Make("B");
    a.action = [&] {
        event += Bind(b);
        a.action = nullptr;
    };
    // The only entry is also the last one, so the same rule holds on the very first step.
    event += Bind(a);
    EXPECT_EQ(Fire(), (Log { "A" }));
    EXPECT_EQ(Fire(), (Log { "A", "B" }));
}

TEST_F(EventTest, ClearDuringFiringEndsTheFiring)
{
    Handler& a = Make("A");
    Handler& b = Make("B");
    Handler& c = Make("C");
    Handler& d = Make("D");
    // The clear also takes the entry that is running, so the walk has no place to continue from. D
    // enters a fresh list that this firing does not visit.
    a.action = [&] {
        event.Clear();
        event += Bind(d); // added after the clear: not called in this firing
    };
    event += Bind(a);
    event += Bind(b);
    event += Bind(c);
    EXPECT_EQ(Fire(), (Log { "A" }));
    EXPECT_EQ(Fire(), (Log { "D" }));
    event.Clear();
    EXPECT_TRUE(Fire().empty());
}

TEST_F(EventTest, DelegateStaysAliveDuringItsOwnCall)
{
    int alive = 0;
    CountedDelegate* self = nullptr;
    // The action builds a second holder from the raw pointer. That works because the reference
    // count lives in the delegate itself, so both holders share it.
    Delegate0 selfRemoving(self = new CountedDelegate(&alive, [&] { event.Remove(Delegate0(self)); }));
    Delegate0 clearing(new CountedDelegate(&alive, [&] { event.Clear(); }));
    event += selfRemoving;
    event += clearing;
    // C is never called: the second delegate clears the list before its turn. The counted
    // delegates write no log, so the log stays empty.
    event += Bind(Make("C"));
    // The test gives up its own holders, leaving the list's references as the last ones. Otherwise
    // neither delegate could be released during its call.
    selfRemoving = Delegate0();
    clearing = Delegate0();
    EXPECT_EQ(alive, 2);

    // Both release their last reference inside their own call; CountedDelegate touches itself after
    // its action, which the address sanitizer checks.
    EXPECT_TRUE(Fire().empty());
    EXPECT_EQ(alive, 0);
}

TEST_F(EventTest, ReleasedDelegatesSeeAConsistentList)
{
    int alive = 0;
    Handler& b = Make("B");
    Handler& c = Make("C");
    Delegate0 first(new CountedDelegate(&alive, nullptr));
    // Firing from the released delegate's destructor shows what the list holds at that moment.
    static_cast<CountedDelegate*>(first.Get())->m_onDestroy = [&] { event.Invoke(); };
    event += first;
    event += Bind(b);
    event += Bind(c);
    // Leaves the event as the sole owner, so the clear below destroys the delegate.
    first = Delegate0();

    // Cleared by hand, because the destructor's callback invokes the event directly and not
    // through Fire.
    log.clear();
    event.Clear();
    EXPECT_TRUE(log.empty()); // the list was already empty when the delegate went

    Delegate0 second(new CountedDelegate(&alive, nullptr));
    static_cast<CountedDelegate*>(second.Get())->m_onDestroy = [&] { event.Invoke(); };
    event += second;
    event += Bind(b);
    event += Bind(c);
    log.clear();
    event -= second;
    // The test's holder kept the delegate alive through the removal, so its destructor, and the
    // firing inside it, run here. B and C must be listed then and the removed entry must not; a
    // list caught halfway would show a different log.
    second = Delegate0();
    EXPECT_EQ(log, (Log { "B", "C" })); // unlinked before release
    EXPECT_EQ(alive, 0);
}

TEST(Event, DestructorReleasesEveryHandler)
{
    int alive = 0;
    {
        CEvent0 event;
        THolder<IDelegate0<void>> d(new CountedDelegate(&alive, nullptr));
        event += d;
        // The same delegate is listed twice, so the event has to give back one reference per
        // entry.
        event += d;
        event += THolder<IDelegate0<void>>(new CountedDelegate(&alive, nullptr));
        d = THolder<IDelegate0<void>>();
        // Three entries but two delegates, now kept alive by the event alone.
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
}

namespace {
// A bare counted object, used to follow how many holders refer to it at a given moment.
class Payload : public CRefCount { };

struct Receiver {
    std::vector<std::string> calls;
    std::vector<int> payloadCounts;

    void Key(int code) { calls.push_back("key " + std::to_string(code)); }
    void Char(wchar_t c, bool shift)
    {
        // The character is written as its number, so L'a' is logged as 97.
        calls.push_back("char " + std::to_string(c) + (shift ? " shift" : ""));
    }
    // Takes the holder by value, so the count read inside the call includes this parameter.
    void Click(THolder<Payload> payload, const Vector2& p, int button)
    {
        payloadCounts.push_back(payload->GetRefCount());
        calls.push_back("click " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + " "
            + std::to_string(button));
    }
    void Wheel(int a, int b, int c, int d)
    {
        calls.push_back(
            "wheel " + std::to_string(a) + std::to_string(b) + std::to_string(c) + std::to_string(d));
    }
};
} // namespace

TEST(Event, ArgumentsReachEveryHandler)
{
    Receiver r1;
    Receiver r2;

    CEvent1<int> key;
    key += THolder<IDelegate1<void, int>>(new CMethodDelegate1<Receiver, void, int>(&r1, &Receiver::Key));
    key += THolder<IDelegate1<void, int>>(new CMethodDelegate1<Receiver, void, int>(&r2, &Receiver::Key));
    key.Invoke(42);
    // A new delegate equal to the first unsubscribes r1, so 7 reaches r2 alone.
    key -= THolder<IDelegate1<void, int>>(new CMethodDelegate1<Receiver, void, int>(&r1, &Receiver::Key));
    key.Invoke(7);

    CEvent2<wchar_t, bool> character;
    character += THolder<IDelegate2<void, wchar_t, bool>>(
        new CMethodDelegate2<Receiver, void, wchar_t, bool>(&r1, &Receiver::Char));
    character.Invoke(L'a', true);

    CEvent4<int, int, int, int> wheel;
    wheel += THolder<IDelegate4<void, int, int, int, int>>(
        new CMethodDelegate4<Receiver, void, int, int, int, int>(&r1, &Receiver::Wheel));
    wheel.Invoke(1, 2, 3, 4);
    wheel(5, 6, 7, 8); // a four-argument event is also raised like a function

    EXPECT_EQ(r1.calls, (std::vector<std::string> { "key 42", "char 97 shift", "wheel 1234", "wheel 5678" }));
    EXPECT_EQ(r2.calls, (std::vector<std::string> { "key 42", "key 7" }));
}

TEST(Event, EachHandlerGetsItsOwnCopyOfAHolderArgument)
{
    using Click = IDelegate3<void, THolder<Payload>, const Vector2&, int>;
    using ClickDelegate = CMethodDelegate3<Receiver, void, THolder<Payload>, const Vector2&, int>;
    Receiver r1;
    Receiver r2;
    CEvent3<THolder<Payload>, const Vector2&, int> click;
    click += THolder<Click>(new ClickDelegate(&r1, &Receiver::Click));
    click += THolder<Click>(new ClickDelegate(&r2, &Receiver::Click));

    THolder<Payload> payload(new Payload);
    click.Invoke(payload, Vector2(3, 4), 1);
    // The caller's holder, the event's argument and the handler's own copy.
    EXPECT_EQ(r1.payloadCounts, (std::vector<int> { 3 }));
    // Still 3 and not 4: the first handler's copy was released before the second handler received
    // its own.
    EXPECT_EQ(r2.payloadCounts, (std::vector<int> { 3 }));
    EXPECT_EQ(r1.calls, (std::vector<std::string> { "click 3,4 1" }));
    // Neither the event nor its delegates keep the argument once the firing is over.
    EXPECT_EQ(payload->GetRefCount(), 1);
}

TEST(Delegate, MethodDelegateEquality)
{
    Receiver a;
    Receiver b;
    using Key = IDelegate1<void, int>;
    using KeyDelegate = CMethodDelegate1<Receiver, void, int>;
    THolder<Key> d(new KeyDelegate(&a, &Receiver::Key));
    EXPECT_TRUE(d->IsEqual(THolder<Key>(new KeyDelegate(&a, &Receiver::Key))));
    EXPECT_TRUE(d->IsEqual(d));
    EXPECT_FALSE(d->IsEqual(THolder<Key>(new KeyDelegate(&b, &Receiver::Key))));
    // An empty holder compares as unequal; it must not be followed.
    EXPECT_FALSE(d->IsEqual(THolder<Key>()));

    struct Other {
        void Key(int) { }
    } other;
    // Object and class both differ here, although the operation has the same name and signature.
    EXPECT_FALSE(d->IsEqual(THolder<Key>(new CMethodDelegate1<Other, void, int>(&other, &Other::Key))));

    // The argument holder is released on every path.
    THolder<Key> probe(new KeyDelegate(&b, &Receiver::Key));
    // The answer is ignored; what counts is that the holder passed by value is given back. This is
    // the unequal path, and the pair below is the equal one.
    d->IsEqual(probe);
    EXPECT_EQ(probe->GetRefCount(), 1);
    THolder<Key> same(new KeyDelegate(&a, &Receiver::Key));
    d->IsEqual(same);
    EXPECT_EQ(same->GetRefCount(), 1);

    // Invoke calls the bound operation on the bound object.
    d->Invoke(5);
    EXPECT_EQ(a.calls, (std::vector<std::string> { "key 5" }));
}

namespace {
// An owner that a handler may destroy while the owner's event fires.
struct Owner {
    // The events are members, so deleting the owner destroys the very event that is firing.
    CEvent0 changed;
    CResultEvent0<THolder<Payload>> getter;
};

struct Destroyer {
    Owner* owner = nullptr;
    int calls = 0;
    // Lives outside the owner, so it is still there to be returned after the owner has been
    // deleted.
    THolder<Payload> result { new Payload };

    void Destroy()
    {
        ++calls;
        delete owner;
        // Writes to the Destroyer, which is not part of the owner and so is still valid after the
        // delete.
        owner = nullptr;
    }
    THolder<Payload> DestroyAndGet()
    {
        Destroy();
        return result;
    }
    void Count() { ++calls; }
};
} // namespace

TEST(Event, TheLastHandlerMayDestroyTheEventsOwner)
{
    Destroyer before;
    Destroyer last;
    last.owner = new Owner;
    // A second pointer for setting up and firing; the member is set to null during the call.
    Owner* owner = last.owner;
    owner->changed += CMethodDelegate0<Destroyer, void>::Create(&before, &Destroyer::Count);
    // Added second on purpose: after an earlier handler the firing would still need the event to
    // find the next entry, but after the last one it has no more use for it.
    owner->changed += CMethodDelegate0<Destroyer, void>::Create(&last, &Destroyer::Destroy);
    owner->changed.Invoke(); // the address sanitizer checks that the event is not touched afterwards
    EXPECT_EQ(before.calls, 1);
    EXPECT_EQ(last.calls, 1);

    last.owner = new Owner;
    last.owner->getter
        += CMethodDelegate0<Destroyer, THolder<Payload>>::Create(&last, &Destroyer::DestroyAndGet);
    // The event is already destroyed when the result comes back, so the firing has to carry it
    // outside the event's own storage.
    EXPECT_EQ(last.owner->getter.Invoke(), last.result);
}

namespace {
struct Getter {
    THolder<Payload> value { new Payload };
    std::function<void()> action;
    int calls = 0;

    // Returns a copy of the holder, which adds one to the payload's count until the caller lets go
    // of it.
    THolder<Payload> Get()
    {
        ++calls;
        if (action)
            action();
        return value;
    }
};

// Like Bind, makes a new but equal delegate each time, so it serves for adding and for removing.
THolder<IDelegate0<THolder<Payload>>> BindGetter(Getter& g)
{
    return CMethodDelegate0<Getter, THolder<Payload>>::Create(&g, &Getter::Get);
}
} // namespace

TEST(ResultEvent, ReturnsTheResultOfTheLastHandlerCalled)
{
    CResultEvent0<THolder<Payload>> event;
    EXPECT_TRUE(event.IsEmpty());
    // Without handlers there is no result to give, and the caller receives an empty holder.
    EXPECT_FALSE(event.Invoke().IsValid());

    Getter first;
    Getter second;
    // By the time the second handler runs, the first one's result has been released.
    second.action = [&] { EXPECT_EQ(first.value->GetRefCount(), 1); };
    event += BindGetter(first);
    event += BindGetter(second);
    EXPECT_FALSE(event.IsEmpty());

    THolder<Payload> result = event.Invoke();
    EXPECT_EQ(result, second.value);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(first.value->GetRefCount(), 1);
    // One reference is the getter's own and one is held by result. The first getter's payload is
    // back to its own single reference.
    EXPECT_EQ(second.value->GetRefCount(), 2);
}

TEST(ResultEvent, AHandlerThatEndsTheFiringGivesTheResult)
{
    CResultEvent0<THolder<Payload>> event;
    Getter first;
    Getter second;
    // The first handler removes its successor, so it turns out to be the last one called and its
    // value becomes the result.
    first.action = [&] { event -= BindGetter(second); };
    event += BindGetter(first);
    event += BindGetter(second);
    EXPECT_EQ(event.Invoke(), first.value);
    EXPECT_EQ(second.calls, 0);

    first.action = [&] { event.Clear(); };
    // The first firing left the first getter alone in the list, so the second is put back to give
    // the clear something to cut off.
    event += BindGetter(second);
    // Clearing ends the firing but keeps the result already obtained, even though the delegate
    // that gave it is no longer listed.
    EXPECT_EQ(event.Invoke(), first.value);
    EXPECT_EQ(second.calls, 0);
    EXPECT_TRUE(event.IsEmpty());
}
