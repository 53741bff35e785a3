#pragma once
// Intrusive reference counting and the holder handle that every shared engine and game object uses.

#include <type_traits>

namespace Core {

// The counted base. A new object has count 0 and belongs to nobody until a holder takes it;
// the release that brings the count to exactly 0 destroys it.
class CRefCount {
public:
    CRefCount() = default;
    // Value copies (event payloads) copy the count with the other fields; they are never held.
    CRefCount(const CRefCount&) = default;
    CRefCount& operator=(const CRefCount&) = default;
    virtual ~CRefCount() = default;

    virtual int AddRef() { return ++m_refCount; }

    virtual int Release()
    {
        if (--m_refCount != 0)
            return m_refCount; // a count below 0 (released without a holder) destroys nothing
        delete this;
        return 0;
    }

    int GetRefCount() const { return m_refCount; }

private:
    int m_refCount = 0;
};

// Interface of the objects stepped once per frame (animators, video players).
class IUpdateble : public virtual CRefCount {
public:
    virtual void Update(const float& dt) = 0;
};

// Handle on a counted object: holding adds a reference, letting go drops it.
template <class T>
class THolder {
public:
    THolder() = default;

    THolder(T* p) : m_ptr(p)
    {
        if (m_ptr)
            m_ptr->AddRef();
    }

    THolder(const THolder& other) : THolder(other.m_ptr) {}

    THolder(THolder&& other) noexcept : m_ptr(other.m_ptr) { other.m_ptr = nullptr; }

    ~THolder()
    {
        if (m_ptr)
            m_ptr->Release();
    }

    // The new reference is added before the old one is dropped, so self-assignment is harmless.
    THolder& operator=(const THolder& other)
    {
        T* p = other.m_ptr;
        if (p)
            p->AddRef();
        T* old = m_ptr;
        m_ptr = p;
        if (old)
            old->Release();
        return *this;
    }

    THolder& operator=(THolder&& other) noexcept
    {
        if (this != &other) {
            T* old = m_ptr;
            m_ptr = other.m_ptr;
            other.m_ptr = nullptr;
            if (old)
                old->Release();
        }
        return *this;
    }

    T* Get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    bool IsValid() const { return m_ptr != nullptr; }
    explicit operator bool() const { return m_ptr != nullptr; }

    // A holder on the same object viewed as U: free for a base class, a run-time type test
    // otherwise (empty when the object is not a U).
    template <class U>
        requires(!std::is_same_v<U, T>)
    operator THolder<U>() const
    {
        if constexpr (std::is_base_of_v<U, T>)
            return THolder<U>(static_cast<U*>(m_ptr));
        else
            return THolder<U>(dynamic_cast<U*>(m_ptr));
    }

    template <class U>
    THolder<U> Cast() const
    {
        return static_cast<THolder<U>>(*this);
    }

    friend bool operator==(const THolder& a, const THolder& b) { return a.m_ptr == b.m_ptr; }
    friend bool operator!=(const THolder& a, const THolder& b) { return a.m_ptr != b.m_ptr; }

private:
    T* m_ptr = nullptr;
};

} // namespace Core
