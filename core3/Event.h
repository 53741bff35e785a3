#pragma once
// Multicast events: an ordered list of handlers (delegates, Delegate.h), all called in the order in which
// they were added when the event fires. The event owns one reference to each handler. A handler may add
// or remove handlers of the same event, itself included, or clear the event while it fires:
// - a removed handler that has not been called yet is not called; none is called twice in one firing;
// - a handler that is removed during its own call completes that call;
// - a handler added during a firing is called in the same firing unless the last handler added it;
// - the last handler is called after the event has finished its own bookkeeping, so it may destroy the
//   event together with its owner;
// - clearing ends the firing when the current handler returns.
// Firing an event from one of its own handlers is not supported (the firings share the firing position).
//
// CResultEvent0 is the event of getters: its handlers return a value and its Invoke returns the result of
// the last handler called (an empty value when none is).

#include "core3/Delegate.h"

#include <iterator>
#include <list>
#include <utility>

namespace Core {

namespace Detail {

    template <class TEvent, class TDelegate> class CEventBase {
    public:
        using Handler = THolder<TDelegate>;

        CEventBase() = default;
        CEventBase(const CEventBase&) = delete;
        CEventBase& operator=(const CEventBase&) = delete;
        ~CEventBase() { Clear(); }

        // An empty holder is ignored. The same delegate may be added more than once.
        void Add(Handler handler)
        {
            if (handler)
                m_handlers.push_back(std::move(handler));
        }

        TEvent& operator+=(Handler handler)
        {
            Add(std::move(handler));
            return static_cast<TEvent&>(*this);
        }

        // Removes the first listed handler whose IsEqual accepts the given one; at most one subscription.
        void Remove(const Handler& handler)
        {
            for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
                if (!(*it)->IsEqual(handler))
                    continue;
                if (it == m_cursor) {
                    ++m_cursor;
                    m_cursorMoved = true;
                }
                // Unlinked before it is released, so its destruction sees a consistent list.
                Handler removed = std::move(*it);
                m_handlers.erase(it);
                return;
            }
        }

        TEvent& operator-=(const Handler& handler)
        {
            Remove(handler);
            return static_cast<TEvent&>(*this);
        }

        bool IsEmpty() const { return m_handlers.empty(); }

        void Clear()
        {
            // The list is emptied before any delegate is released, so a delegate's destruction never
            // sees a half-emptied list.
            std::list<Handler> detached;
            detached.swap(m_handlers);
            m_cursor = m_handlers.end();
            m_cursorMoved = true;
            while (!detached.empty()) {
                Handler released = std::move(detached.front());
                detached.pop_front();
            }
        }

    protected:
        // Calls every handler with call(delegate). The cursor names the handler to call next; Remove and
        // Clear move it past a handler they take away.
        template <class TCall> void Fire(const TCall& call)
        {
            if (m_handlers.empty())
                return;
            m_cursor = m_handlers.begin();
            while (m_cursor != m_handlers.end()) {
                const auto entry = m_cursor;
                // Held for the duration of the call, also when the handler removes itself.
                const Handler handler = *entry;
                if (std::next(entry) == m_handlers.end()) {
                    // Handlers that the last one adds are called from the next firing on.
                    m_cursor = m_handlers.end();
                    call(*handler);
                    return;
                }
                m_cursorMoved = false;
                call(*handler);
                if (!m_cursorMoved)
                    ++m_cursor;
            }
            m_cursor = m_handlers.end();
        }

    private:
        std::list<Handler> m_handlers;
        typename std::list<Handler>::iterator m_cursor = m_handlers.end();
        // Set when Remove or Clear moved the cursor during the current call: the cursor then already
        // names the next handler.
        bool m_cursorMoved = false;
    };

} // namespace Detail

class CEvent0 : public Detail::CEventBase<CEvent0, IDelegate0<void>> {
public:
    void Invoke()
    {
        Fire([](IDelegate0<void>& d) { d.Invoke(); });
    }
};

// Each handler gets its own copy of by-value arguments.
template <class A1> class CEvent1 : public Detail::CEventBase<CEvent1<A1>, IDelegate1<void, A1>> {
public:
    void Invoke(A1 a1)
    {
        this->Fire([&](IDelegate1<void, A1>& d) { d.Invoke(a1); });
    }
};

template <class A1, class A2>
class CEvent2 : public Detail::CEventBase<CEvent2<A1, A2>, IDelegate2<void, A1, A2>> {
public:
    void Invoke(A1 a1, A2 a2)
    {
        this->Fire([&](IDelegate2<void, A1, A2>& d) { d.Invoke(a1, a2); });
    }
};

template <class A1, class A2, class A3>
class CEvent3 : public Detail::CEventBase<CEvent3<A1, A2, A3>, IDelegate3<void, A1, A2, A3>> {
public:
    void Invoke(A1 a1, A2 a2, A3 a3)
    {
        this->Fire([&](IDelegate3<void, A1, A2, A3>& d) { d.Invoke(a1, a2, a3); });
    }
};

template <class A1, class A2, class A3, class A4>
class CEvent4 : public Detail::CEventBase<CEvent4<A1, A2, A3, A4>, IDelegate4<void, A1, A2, A3, A4>> {
public:
    void Invoke(A1 a1, A2 a2, A3 a3, A4 a4)
    {
        this->Fire([&](IDelegate4<void, A1, A2, A3, A4>& d) { d.Invoke(a1, a2, a3, a4); });
    }
    void operator()(A1 a1, A2 a2, A3 a3, A4 a4) { Invoke(a1, a2, a3, a4); }
};

// The getter event: handlers return a value (a holder, for the getter-driven actions). Invoke returns
// the result of the last handler called and an empty value when none is called; the result of every
// other handler is dropped before the next handler runs.
template <class R> class CResultEvent0 : public Detail::CEventBase<CResultEvent0<R>, IDelegate0<R>> {
public:
    R Invoke()
    {
        R result {};
        this->Fire([&](IDelegate0<R>& d) {
            result = R {};
            result = d.Invoke();
        });
        return result;
    }
};

} // namespace Core
