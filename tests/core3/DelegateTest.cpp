/*
 * Binds objects and member functions into delegates, then checks what a call reaches, when two
 * bindings count as equal and which references are left afterwards. The methods of Target append a
 * line to its calls vector, so one comparison shows which method ran, with what argument and in
 * what order. Reference counts are compared with the number of holders alive at that point, so an
 * extra or lost reference shows up as a wrong count. Delegates are given the plain address of
 * their object, so each test declares the object before the delegates that use it.
 */
#include "core3/Delegate.h"

#include "core3/Animator.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Core;

namespace {

class CToken : public CRefCount { };

struct Target {
    std::vector<std::string> calls;
    // This holder accounts for a count of 1, the baseline for the reference checks below.
    THolder<CToken> token { new CToken };

    void Take(int value) { calls.push_back("take " + std::to_string(value)); }
    void Other(int value) { calls.push_back("other " + std::to_string(value)); }
    // A result that a void delegate drops.
    THolder<CToken> TakeAndReturn(int value)
    {
        calls.push_back("return " + std::to_string(value));
        // Returning the member copies the holder, so the count is 2 until the caller's result is
        // destroyed.
        return token;
    }
    int Peek(int value) const { return value * 2; }
    void Overloaded(int value) { calls.push_back("int " + std::to_string(value)); }
    void Overloaded(const std::string& value) { calls.push_back("string " + value); }
    // Taken by value, so held is a reference of its own and the recorded count includes it.
    void Hold(THolder<CToken> held) { counts.push_back(held->GetRefCount()); }
    THolder<CToken> Get() { return token; }

    std::vector<int> counts;
};

struct Base {
    virtual ~Base() = default;
    virtual void Speak(int) { spoke = "base"; }
    std::string spoke;
};

struct Derived : Base {
    void Speak(int) override { spoke = "derived"; }
};

using IntHandler = IDelegate1<void, int>;

} // namespace

TEST(Delegate, CreateBindsTheObjectAndTheOperation)
{
    Target t;
    // Each delegate class names the object's class, the result and the arguments; the IntHandler
    // interface hides the object's class, so delegates on Target, Base and Derived can be
    // compared.
    THolder<IntHandler> d = CMethodDelegate1<Target, void, int>::Create(&t, &Target::Take);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetRefCount(), 1);
    EXPECT_EQ(d->GetObject(), &t);
    using Method = void (Target::*)(int);
    // The size of a pointer to member depends on the platform's ABI, so it is computed here and
    // not written as a number.
    EXPECT_EQ(d->GetMethodSize(), static_cast<int>(sizeof(Method)));
    d->Invoke(3);
    EXPECT_EQ(t.calls, (std::vector<std::string> { "take 3" }));
}

TEST(Delegate, EqualityComparesObjectAndOperationOnly)
{
    Target a;
    Target b;
    Derived derived;
    using TargetDelegate = CMethodDelegate1<Target, void, int>;
    THolder<IntHandler> d = TargetDelegate::Create(&a, &Target::Take);

    struct Case {
        const char* what;
        THolder<IntHandler> other;
        bool equal;
    };
    // The holders in the list keep their delegates alive through the loop; the second row is
    // another reference to d itself, and the last one checks that an empty holder compares as
    // unequal.
    const std::vector<Case> cases = {
        { "fresh delegate, same object and operation", TargetDelegate::Create(&a, &Target::Take), true },
        { "the delegate itself", d, true },
        { "same operation on another object", TargetDelegate::Create(&b, &Target::Take), false },
        { "another operation on the same object", TargetDelegate::Create(&a, &Target::Other), false },
        { "an operation with another result", TargetDelegate::Create(&a, &Target::TakeAndReturn), false },
        { "empty holder", THolder<IntHandler>(), false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(d->IsEqual(c.other), c.equal) << c.what;

    // The delegate classes are not compared: the same operation reached through the base class and
    // through the derived class on the same object is the same binding.
    THolder<IntHandler> viaBase = CMethodDelegate1<Base, void, int>::Create(&derived, &Base::Speak);
    // &Base::Speak converts implicitly to a pointer to member of Derived, so both delegates name
    // the same function while their classes differ.
    THolder<IntHandler> viaDerived = CMethodDelegate1<Derived, void, int>::Create(&derived, &Base::Speak);
    EXPECT_TRUE(viaBase->IsEqual(viaDerived));
    EXPECT_TRUE(viaDerived->IsEqual(viaBase));
}

TEST(Delegate, IsEqualReleasesItsArgumentOnEveryPath)
{
    Target a;
    Target b;
    THolder<IntHandler> d = CMethodDelegate1<Target, void, int>::Create(&a, &Target::Take);
    // Object a takes the path where the bindings are equal, b the one where they differ; on both,
    // the probe must be back to its single holder.
    for (Target* object : { &a, &b }) {
        THolder<IntHandler> probe = CMethodDelegate1<Target, void, int>::Create(object, &Target::Take);
        d->IsEqual(probe);
        EXPECT_EQ(probe->GetRefCount(), 1);
    }
}

TEST(Delegate, VirtualOperationsReachTheMostDerivedOverride)
{
    Derived derived;
    // The temporary holder keeps the delegate alive until the end of the full expression, so
    // Invoke can be chained onto Create.
    CMethodDelegate1<Base, void, int>::Create(&derived, &Base::Speak)->Invoke(1);
    EXPECT_EQ(derived.spoke, "derived");
}

TEST(Delegate, VoidDelegateDropsTheResultOfTheOperation)
{
    Target t;
    THolder<IntHandler> d = CMethodDelegate1<Target, void, int>::Create(&t, &Target::TakeAndReturn);
    d->Invoke(4);
    EXPECT_EQ(t.calls, (std::vector<std::string> { "return 4" }));
    EXPECT_EQ(t.token->GetRefCount(), 1); // the returned reference was released
    EXPECT_TRUE(d->IsEqual(CMethodDelegate1<Target, void, int>::Create(&t, &Target::TakeAndReturn)));
}

TEST(Delegate, AnimatorPlayAndSetAutoRemoveBindAsVoidDelegates)
{
    THolder<CAnimator> animator(new CAnimator());
    THolder<IDelegate0<void>> play
        = CMethodDelegate0<CAnimator, void>::Create(animator.Get(), &CAnimator::Play);
    THolder<IDelegate1<void, bool>> autoRemove(
        new CMethodDelegate1<CAnimator, void, bool>(animator.Get(), &CAnimator::SetAutoRemove));

    autoRemove->Invoke(true);
    play->Invoke();
    EXPECT_TRUE(animator->IsAutoRemove());
    EXPECT_TRUE(animator->IsPlaying());
    // Both delegates are still in scope, so a count of 1 shows that they hold no counted
    // reference: a delegate does not keep its object alive.
    EXPECT_EQ(animator->GetRefCount(), 1);
    animator->SetPlaying(false);
}

TEST(Delegate, GetterDelegateReturnsItsResult)
{
    Target t;
    THolder<IDelegate0<THolder<CToken>>> getter
        = CMethodDelegate0<Target, THolder<CToken>>::Create(&t, &Target::Get);
    THolder<CToken> got = getter->Invoke();
    EXPECT_EQ(got, t.token);
    // One reference is t.token and the other is got; one left behind by the delegate would make it
    // 3.
    EXPECT_EQ(t.token->GetRefCount(), 2);
}

TEST(Delegate, ConstAndOverloadedOperationsBind)
{
    Target t;
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // argument at the commas of the template list.
    EXPECT_EQ((CMethodDelegate1<Target, int, int>::Create(&t, &Target::Peek)->Invoke(21)), 42);

    // The delegate's argument list picks the overload.
    CMethodDelegate1<Target, void, int>::Create(&t, &Target::Overloaded)->Invoke(7);
    // The literal becomes a temporary std::string that lives until the full expression ends, so
    // the reference stays valid during the call.
    CMethodDelegate1<Target, void, const std::string&>::Create(&t, &Target::Overloaded)->Invoke("x");
    EXPECT_EQ(t.calls, (std::vector<std::string> { "int 7", "string x" }));
}

TEST(Delegate, AHolderArgumentIsOneMoreReferenceDuringTheCall)
{
    Target t;
    THolder<IDelegate1<void, THolder<CToken>>> d
        = CMethodDelegate1<Target, void, THolder<CToken>>::Create(&t, &Target::Hold);
    THolder<CToken> token(new CToken);
    d->Invoke(token);
    // The two references are the local token and the parameter of Hold; once the call returns,
    // only the local one remains.
    EXPECT_EQ(t.counts, (std::vector<int> { 2 }));
    EXPECT_EQ(token->GetRefCount(), 1);
}

TEST(Delegate, EveryArityCallsThrough)
{
    struct Sink {
        std::string seen;
        void Zero() { seen += "0;"; }
        void Two(int a, float b) { seen += std::to_string(a) + "," + std::to_string(int(b)) + ";"; }
        void Three(int a, int b, int c) { seen += std::to_string(a + b + c) + ";"; }
        void Four(int a, int b, int c, int d) { seen += std::to_string(a * b * c * d) + ";"; }
    } sink;
    CMethodDelegate0<Sink, void>::Create(&sink, &Sink::Zero)->Invoke();
    CMethodDelegate2<Sink, void, int, float>::Create(&sink, &Sink::Two)->Invoke(1, 2.5f);
    CMethodDelegate3<Sink, void, int, int, int>::Create(&sink, &Sink::Three)->Invoke(1, 2, 3);
    CMethodDelegate4<Sink, void, int, int, int, int>::Create(&sink, &Sink::Four)->Invoke(1, 2, 3, 4);
    // The calls append in order: Zero gives 0, Two truncates 2.5 to 2, Three adds 1 + 2 + 3 = 6
    // and Four multiplies 1 * 2 * 3 * 4 = 24.
    EXPECT_EQ(sink.seen, "0;1,2;6;24;");
}
