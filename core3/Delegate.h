#pragma once
// Reference-counted callbacks by number of arguments: the handler interfaces IDelegate0 … IDelegate4
// (template parameters: the result type, then the argument types) and the method delegates
// CMethodDelegate0 … CMethodDelegate4 (template parameters: the bound class, the result type, then the
// argument types), each bound to one object and one of its member operations.
//
// A delegate keeps its object as a plain pointer and does not keep it alive: an object removes the
// delegates on its own operations from the events it joined before it is destroyed.
//
// Two delegates are equal when they bind the same object and a member-function pointer with the same
// stored bytes; the delegate classes are not compared, so an object unsubscribes by passing a fresh
// delegate on the same operation to the event's Remove.
//
// A delegate whose result type is void may bind an operation that returns something (the result is
// dropped), for instance an animator's Play, which returns the animator. Const operations bind too.

#include "core3/RefCount.h"

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

namespace Core {

template <class R> class IDelegate0 : public virtual CRefCount {
public:
    virtual R Invoke() = 0;
    // Same object and same stored member-function pointer (see Detail::SameBinding); false for an empty
    // holder. The holder is taken by value and released on every path.
    virtual bool IsEqual(THolder<IDelegate0> other) = 0;
    virtual void* GetObject() const = 0;
    // The stored member-function pointer, as raw bytes, and its size in bytes.
    virtual const void* GetMethod() const = 0;
    virtual int GetMethodSize() const = 0;
};

template <class R, class A1> class IDelegate1 : public virtual CRefCount {
public:
    virtual R Invoke(A1 a1) = 0;
    virtual bool IsEqual(THolder<IDelegate1> other) = 0;
    virtual void* GetObject() const = 0;
    virtual const void* GetMethod() const = 0;
    virtual int GetMethodSize() const = 0;
};

template <class R, class A1, class A2> class IDelegate2 : public virtual CRefCount {
public:
    virtual R Invoke(A1 a1, A2 a2) = 0;
    virtual bool IsEqual(THolder<IDelegate2> other) = 0;
    virtual void* GetObject() const = 0;
    virtual const void* GetMethod() const = 0;
    virtual int GetMethodSize() const = 0;
};

template <class R, class A1, class A2, class A3> class IDelegate3 : public virtual CRefCount {
public:
    virtual R Invoke(A1 a1, A2 a2, A3 a3) = 0;
    virtual bool IsEqual(THolder<IDelegate3> other) = 0;
    virtual void* GetObject() const = 0;
    virtual const void* GetMethod() const = 0;
    virtual int GetMethodSize() const = 0;
};

template <class R, class A1, class A2, class A3, class A4> class IDelegate4 : public virtual CRefCount {
public:
    virtual R Invoke(A1 a1, A2 a2, A3 a3, A4 a4) = 0;
    virtual bool IsEqual(THolder<IDelegate4> other) = 0;
    virtual void* GetObject() const = 0;
    virtual const void* GetMethod() const = 0;
    virtual int GetMethodSize() const = 0;
};

namespace Detail {

    // The stored representation of a member-function pointer.
    class CMethodBytes {
    public:
        static constexpr int Capacity = 4 * sizeof(void*);

        template <class M> void Store(M method)
        {
            static_assert(std::is_member_function_pointer_v<M>);
            static_assert(
                sizeof(M) <= Capacity, "member-function pointer larger than the delegate's storage");
            std::memcpy(m_bytes, &method, sizeof(M));
            m_size = static_cast<int>(sizeof(M));
        }

        template <class M> M Load() const
        {
            M method;
            std::memcpy(&method, m_bytes, sizeof(M));
            return method;
        }

        const void* Data() const { return m_bytes; }
        int Size() const { return m_size; }

    private:
        alignas(void*) unsigned char m_bytes[Capacity] = {};
        int m_size = 0;
    };

    // The equality of delegates: the other holder is not empty, binds the same object and a method of
    // the same size with the same bytes.
    template <class TDelegate> bool SameBinding(const TDelegate& self, const THolder<TDelegate>& other)
    {
        if (!other)
            return false;
        if (other->GetObject() != self.GetObject())
            return false;
        if (other->GetMethodSize() != self.GetMethodSize())
            return false;
        return std::memcmp(
                   other->GetMethod(), self.GetMethod(), static_cast<std::size_t>(self.GetMethodSize()))
            == 0;
    }

    // A member-function pointer M that can serve a delegate on class C with result R and these arguments:
    // called on a C, it accepts the arguments and its result converts to R (any result when R is void).
    template <class M, class C, class R, class... Args>
    concept BindableMethod = std::is_member_function_pointer_v<M> && std::is_invocable_r_v<R, M, C*, Args...>;

    // The one implementation of the method delegates, shared by all arities. TSelf is the concrete
    // delegate class, TInterface the handler interface it implements.
    template <class TSelf, class TInterface, class C, class R, class... Args>
    class CMethodDelegateBase : public TInterface {
    public:
        using Method = R (C::*)(Args...);

        CMethodDelegateBase(C* object, Method method)
            : m_object(object)
        {
            Bind<Method>(method);
        }

        // Another kind of member-function pointer (another result type, a const operation). One that
        // converts to Method (an operation of a base class) is stored as Method, so it compares equal to
        // a delegate made from the same operation through the other constructor.
        template <class M>
        requires(!std::is_same_v<M, Method> && BindableMethod<M, C, R, Args...>)
            CMethodDelegateBase(C* object, M method)
            : m_object(object)
        {
            if constexpr (std::is_convertible_v<M, Method>)
                Bind<Method>(method);
            else
                Bind<M>(method);
        }

        static THolder<TInterface> Create(C* object, Method method)
        {
            return THolder<TInterface>(new TSelf(object, method));
        }

        template <class M>
        requires(!std::is_same_v<M,
                     Method> && BindableMethod<M, C, R, Args...>) static THolder<TInterface> Create(C* object,
            M method)
        {
            return THolder<TInterface>(new TSelf(object, method));
        }

        // Arguments are passed on by value: a holder argument is one more reference for the call.
        R Invoke(Args... args) override { return m_call(m_object, m_method, std::forward<Args>(args)...); }

        bool IsEqual(THolder<TInterface> other) override { return SameBinding<TInterface>(*this, other); }
        void* GetObject() const override { return static_cast<void*>(m_object); }
        const void* GetMethod() const override { return m_method.Data(); }
        int GetMethodSize() const override { return m_method.Size(); }

    private:
        using Caller = R (*)(C*, const CMethodBytes&, Args...);

        template <class M> void Bind(M method)
        {
            m_method.Store(method);
            m_call = &Call<M>;
        }

        template <class M> static R Call(C* object, const CMethodBytes& bytes, Args... args)
        {
            const M method = bytes.template Load<M>();
            if constexpr (std::is_void_v<R>)
                (object->*method)(std::forward<Args>(args)...);
            else
                return (object->*method)(std::forward<Args>(args)...);
        }

        C* m_object;
        CMethodBytes m_method;
        Caller m_call = nullptr;
    };

} // namespace Detail

template <class C, class R>
class CMethodDelegate0 : public Detail::CMethodDelegateBase<CMethodDelegate0<C, R>, IDelegate0<R>, C, R> {
public:
    using Detail::CMethodDelegateBase<CMethodDelegate0, IDelegate0<R>, C, R>::CMethodDelegateBase;
};

template <class C, class R, class A1>
class CMethodDelegate1
    : public Detail::CMethodDelegateBase<CMethodDelegate1<C, R, A1>, IDelegate1<R, A1>, C, R, A1> {
public:
    using Detail::CMethodDelegateBase<CMethodDelegate1, IDelegate1<R, A1>, C, R, A1>::CMethodDelegateBase;
};

template <class C, class R, class A1, class A2>
class CMethodDelegate2 : public Detail::CMethodDelegateBase<CMethodDelegate2<C, R, A1, A2>,
                             IDelegate2<R, A1, A2>, C, R, A1, A2> {
public:
    using Detail::CMethodDelegateBase<CMethodDelegate2, IDelegate2<R, A1, A2>, C, R, A1,
        A2>::CMethodDelegateBase;
};

template <class C, class R, class A1, class A2, class A3>
class CMethodDelegate3 : public Detail::CMethodDelegateBase<CMethodDelegate3<C, R, A1, A2, A3>,
                             IDelegate3<R, A1, A2, A3>, C, R, A1, A2, A3> {
public:
    using Detail::CMethodDelegateBase<CMethodDelegate3, IDelegate3<R, A1, A2, A3>, C, R, A1, A2,
        A3>::CMethodDelegateBase;
};

template <class C, class R, class A1, class A2, class A3, class A4>
class CMethodDelegate4 : public Detail::CMethodDelegateBase<CMethodDelegate4<C, R, A1, A2, A3, A4>,
                             IDelegate4<R, A1, A2, A3, A4>, C, R, A1, A2, A3, A4> {
public:
    using Detail::CMethodDelegateBase<CMethodDelegate4, IDelegate4<R, A1, A2, A3, A4>, C, R, A1, A2, A3,
        A4>::CMethodDelegateBase;
};

} // namespace Core
