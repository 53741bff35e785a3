#pragma once
// Reference-counted callbacks by number of arguments: the handler interfaces IDelegate0 … IDelegate4
// (template parameters: the return type, then the argument types) and the method delegates
// CMethodDelegate0 … CMethodDelegate4 (template parameters: the bound class, the return type, then the
// argument types), bound to an object and one of its member operations.
//
// Minimal stand-in: only what events need. The rest of the delegate family (the other delegate kinds
// and their factories) is to be completed with the animation and action subsystem.

#include "core3/RefCount.h"

#include <utility>

namespace Core {

template <class R> class IDelegate0 : public virtual CRefCount {
public:
    virtual R Invoke() = 0;
    // True when other is not empty and calls the same operation on the same object.
    virtual bool IsEqual(THolder<IDelegate0> other) = 0;
};

template <class R, class A1> class IDelegate1 : public virtual CRefCount {
public:
    virtual R Invoke(A1 a1) = 0;
    virtual bool IsEqual(THolder<IDelegate1> other) = 0;
};

template <class R, class A1, class A2> class IDelegate2 : public virtual CRefCount {
public:
    virtual R Invoke(A1 a1, A2 a2) = 0;
    virtual bool IsEqual(THolder<IDelegate2> other) = 0;
};

template <class R, class A1, class A2, class A3> class IDelegate3 : public virtual CRefCount {
public:
    virtual R Invoke(A1 a1, A2 a2, A3 a3) = 0;
    virtual bool IsEqual(THolder<IDelegate3> other) = 0;
};

template <class R, class A1, class A2, class A3, class A4> class IDelegate4 : public virtual CRefCount {
public:
    virtual R Invoke(A1 a1, A2 a2, A3 a3, A4 a4) = 0;
    virtual bool IsEqual(THolder<IDelegate4> other) = 0;
};

// The method delegates keep the bound object as a plain pointer: they do not keep it alive. Two are
// equal when they are of the same delegate type and bind the same object and member operation.

template <class C, class R> class CMethodDelegate0 : public IDelegate0<R> {
public:
    using Method = R (C::*)();

    CMethodDelegate0(C* object, Method method)
        : m_object(object)
        , m_method(method)
    {
    }

    R Invoke() override { return (m_object->*m_method)(); }

    bool IsEqual(THolder<IDelegate0<R>> other) override
    {
        const auto* o = dynamic_cast<const CMethodDelegate0*>(other.Get());
        return o && o->m_object == m_object && o->m_method == m_method;
    }

private:
    C* m_object;
    Method m_method;
};

template <class C, class R, class A1> class CMethodDelegate1 : public IDelegate1<R, A1> {
public:
    using Method = R (C::*)(A1);

    CMethodDelegate1(C* object, Method method)
        : m_object(object)
        , m_method(method)
    {
    }

    R Invoke(A1 a1) override { return (m_object->*m_method)(std::forward<A1>(a1)); }

    bool IsEqual(THolder<IDelegate1<R, A1>> other) override
    {
        const auto* o = dynamic_cast<const CMethodDelegate1*>(other.Get());
        return o && o->m_object == m_object && o->m_method == m_method;
    }

private:
    C* m_object;
    Method m_method;
};

template <class C, class R, class A1, class A2> class CMethodDelegate2 : public IDelegate2<R, A1, A2> {
public:
    using Method = R (C::*)(A1, A2);

    CMethodDelegate2(C* object, Method method)
        : m_object(object)
        , m_method(method)
    {
    }

    R Invoke(A1 a1, A2 a2) override
    {
        return (m_object->*m_method)(std::forward<A1>(a1), std::forward<A2>(a2));
    }

    bool IsEqual(THolder<IDelegate2<R, A1, A2>> other) override
    {
        const auto* o = dynamic_cast<const CMethodDelegate2*>(other.Get());
        return o && o->m_object == m_object && o->m_method == m_method;
    }

private:
    C* m_object;
    Method m_method;
};

template <class C, class R, class A1, class A2, class A3>
class CMethodDelegate3 : public IDelegate3<R, A1, A2, A3> {
public:
    using Method = R (C::*)(A1, A2, A3);

    CMethodDelegate3(C* object, Method method)
        : m_object(object)
        , m_method(method)
    {
    }

    R Invoke(A1 a1, A2 a2, A3 a3) override
    {
        return (m_object->*m_method)(std::forward<A1>(a1), std::forward<A2>(a2), std::forward<A3>(a3));
    }

    bool IsEqual(THolder<IDelegate3<R, A1, A2, A3>> other) override
    {
        const auto* o = dynamic_cast<const CMethodDelegate3*>(other.Get());
        return o && o->m_object == m_object && o->m_method == m_method;
    }

private:
    C* m_object;
    Method m_method;
};

template <class C, class R, class A1, class A2, class A3, class A4>
class CMethodDelegate4 : public IDelegate4<R, A1, A2, A3, A4> {
public:
    using Method = R (C::*)(A1, A2, A3, A4);

    CMethodDelegate4(C* object, Method method)
        : m_object(object)
        , m_method(method)
    {
    }

    R Invoke(A1 a1, A2 a2, A3 a3, A4 a4) override
    {
        return (m_object->*m_method)(
            std::forward<A1>(a1), std::forward<A2>(a2), std::forward<A3>(a3), std::forward<A4>(a4));
    }

    bool IsEqual(THolder<IDelegate4<R, A1, A2, A3, A4>> other) override
    {
        const auto* o = dynamic_cast<const CMethodDelegate4*>(other.Get());
        return o && o->m_object == m_object && o->m_method == m_method;
    }

private:
    C* m_object;
    Method m_method;
};

} // namespace Core
