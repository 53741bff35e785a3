#pragma once
// The ready-made actions that game code strings together on its action workers: waiting for a time,
// for a worker to fall idle, for an object to go away or for a click; calling a function; attaching,
// detaching, showing or deleting components; counting a number up in a label; writing a value. Each is made
// by a static Create that returns a holder of CActionBase; the instant actions do all their work in Start.

#include "core3/Action.h"
#include "core3/Delegate.h"
#include "core3/Event.h"
#include "sfgfx/Mouse.h"

#include <functional>
#include <string>
#include <utility>

namespace Core {

class CAnimator;
class CComponent;
class CContainer;
class CLabel;
struct Vector2;
namespace UI {
    class CControlBase;
}

// Counts the seconds down; finishes in the update that brings them to 0 or below.
class CWaitAction : public CActionBase {
public:
    static THolder<CActionBase> Create(float seconds);

    explicit CWaitAction(float seconds)
        : m_remaining(seconds)
    {
    }
    void Update(const float& dt) override;

private:
    float m_remaining;
};

// Finishes when the worker runs nothing, or nothing but this action. The worker is a plain pointer:
// it must be the one that runs the action, or one that outlives it.
class CActionsWaitAction : public CActionBase {
public:
    static THolder<CActionBase> Create(CActionWorker* worker);

    explicit CActionsWaitAction(CActionWorker* worker)
        : m_worker(worker)
    {
    }
    void Update(const float& dt) override;
    void End() override;

private:
    CActionWorker* m_worker;
};

// Starts an animation (itself, or through a start handler that does it) and finishes in the first
// update in which the animator is not playing; without an animator it finishes in its first update.
class CAnimationWaitAction : public CActionBase {
public:
    using Getter = IDelegate0<THolder<CAnimator>>;

    static THolder<CActionBase> Create(THolder<CAnimator> animator, THolder<IDelegate0<void>> startHandler,
        bool autoRemove, bool reversed, float speedFactor);
    // The animator is asked from the getter when the action starts.
    static THolder<CActionBase> Create(THolder<Getter> getter, THolder<IDelegate0<void>> startHandler,
        bool autoRemove, bool reversed, float speedFactor);

    CAnimationWaitAction(THolder<CAnimator> animator, THolder<Getter> getter,
        THolder<IDelegate0<void>> startHandler, bool autoRemove, bool reversed, float speedFactor);
    ~CAnimationWaitAction() override;
    void Start() override;
    void Update(const float& dt) override;

private:
    THolder<CAnimator> m_animator;
    THolder<Getter> m_getter;
    THolder<IDelegate0<void>> m_startHandler;
    bool m_autoRemove;
    bool m_reversed;
    float m_speedFactor;
};

// Finishes when the getter returns an empty holder.
class CInstanceExistsWaitAction : public CActionBase {
public:
    template <class T> static THolder<CActionBase> Create(THolder<IDelegate0<THolder<T>>> getter)
    {
        return THolder<CActionBase>(new CInstanceExistsWaitAction(
            [getter]() -> bool { return getter && getter->Invoke().IsValid(); }));
    }

    explicit CInstanceExistsWaitAction(std::function<bool()> exists)
        : m_exists(std::move(exists))
    {
    }
    void Update(const float& dt) override;

private:
    std::function<bool()> m_exists;
};

// Finishes at the control's next click. Subscribed to the click event from Start until the click, End
// or its destruction, whichever comes first.
class CWaitClickAction : public CActionBase {
public:
    static THolder<CActionBase> Create(THolder<UI::CControlBase> control);

    explicit CWaitClickAction(THolder<UI::CControlBase> control);
    ~CWaitClickAction() override;
    void Start() override;
    void End() override;

private:
    void OnClick(THolder<UI::CControlBase> control, const Vector2& position, sf::Mouse::Button button);
    // Takes the handler off the click event (when it is on) and drops the control.
    void Unsubscribe();

    THolder<UI::CControlBase> m_control;
    bool m_subscribed = false;
};

// Never finishes: a queue behind it waits until its worker is cleared.
class CAssertAction : public CActionBase {
public:
    static THolder<CActionBase> Create(const std::string& message);

    explicit CAssertAction(std::string message)
        : m_message(std::move(message))
    {
    }
    const std::string& GetMessage() const { return m_message; }

private:
    std::string m_message;
};

// Calls its delegate once, in its first update, and finishes; an empty delegate does nothing.
class CExecuteAction : public CActionBase {
public:
    static THolder<CActionBase> Create(THolder<IDelegate0<void>> delegate);

    explicit CExecuteAction(THolder<IDelegate0<void>> delegate) { m_event.Add(std::move(delegate)); }
    void Update(const float& dt) override;

private:
    CEvent0 m_event;
};

THolder<CActionBase> Execute(THolder<IDelegate0<void>> delegate);

template <class T> class CExecuteAction1 : public CActionBase {
public:
    static THolder<CActionBase> Create(THolder<IDelegate1<void, T>> delegate, T value)
    {
        return THolder<CActionBase>(new CExecuteAction1(std::move(delegate), std::move(value)));
    }

    CExecuteAction1(THolder<IDelegate1<void, T>> delegate, T value)
        : m_value(std::move(value))
    {
        m_event.Add(std::move(delegate));
    }

    void Update(const float&) override
    {
        if (m_finished)
            return;
        m_event.Invoke(m_value);
        m_finished = true;
    }

private:
    CEvent1<T> m_event;
    T m_value;
};

template <class T1, class T2> class CExecuteAction2 : public CActionBase {
public:
    static THolder<CActionBase> Create(THolder<IDelegate2<void, T1, T2>> delegate, T1 value1, T2 value2)
    {
        return THolder<CActionBase>(
            new CExecuteAction2(std::move(delegate), std::move(value1), std::move(value2)));
    }

    CExecuteAction2(THolder<IDelegate2<void, T1, T2>> delegate, T1 value1, T2 value2)
        : m_value1(std::move(value1))
        , m_value2(std::move(value2))
    {
        m_event.Add(std::move(delegate));
    }

    void Update(const float&) override
    {
        if (m_finished)
            return;
        m_event.Invoke(m_value1, m_value2);
        m_finished = true;
    }

private:
    CEvent2<T1, T2> m_event;
    T1 m_value1;
    T2 m_value2;
};

// A placeholder link in a sequence: finishes in Start.
class CNullAction : public CActionBase {
public:
    static THolder<CActionBase> Create();
    void Start() override;
};

// Adds the child to the parent in Start; with no parent it only finishes.
class CAddComponentAction : public CActionBase {
public:
    static THolder<CActionBase> Create(THolder<CComponent> child, THolder<CContainer> parent);

    CAddComponentAction(THolder<CComponent> child, THolder<CContainer> parent);
    ~CAddComponentAction() override;
    void Start() override;

private:
    THolder<CComponent> m_child;
    THolder<CContainer> m_parent;
};

// Removes the child from the parent in Start and, with removeChild set, lets the child remove itself
// too; with no parent it only finishes.
class CRemoveComponentAction : public CActionBase {
public:
    static THolder<CActionBase> Create(
        THolder<CComponent> child, THolder<CContainer> parent, bool removeChild);

    CRemoveComponentAction(THolder<CComponent> child, THolder<CContainer> parent, bool removeChild);
    ~CRemoveComponentAction() override;
    void Start() override;

private:
    THolder<CComponent> m_child;
    THolder<CContainer> m_parent;
    bool m_removeChild;
};

class CSetVisibleAction : public CActionBase {
public:
    static THolder<CActionBase> Create(THolder<CComponent> component, bool visible);

    CSetVisibleAction(THolder<CComponent> component, bool visible);
    ~CSetVisibleAction() override;
    void Start() override;

private:
    THolder<CComponent> m_component;
    bool m_visible;
};

// Detaches the component from its parent (its Remove(false)) in Start. THolderType is a holder of
// CComponent or of a class derived from it.
template <class THolderType> class CDeleteAction : public CActionBase {
public:
    static THolder<CActionBase> Create(THolderType component)
    {
        return THolder<CActionBase>(new CDeleteAction(std::move(component)));
    }

    explicit CDeleteAction(THolderType component)
        : m_component(std::move(component))
    {
    }

    void Start() override
    {
        if (m_component)
            m_component->Remove(false);
        m_component = THolderType();
        m_finished = true;
    }

private:
    THolderType m_component;
};

// Counts the label's number from one value to another over a time: each update writes the format with
// "{0}" replaced by the value reached, truncated toward zero; the update that uses up the time and End
// write the final value.
class CSetNumberAction : public CActionBase {
public:
    static THolder<CActionBase> Create(
        THolder<CLabel> label, int from, int to, float duration, const std::wstring& format);

    CSetNumberAction(THolder<CLabel> label, int from, int to, float duration, std::wstring format);
    ~CSetNumberAction() override;
    void Update(const float& dt) override;
    void End() override;

private:
    void Show(int value);

    THolder<CLabel> m_label;
    int m_from;
    int m_to;
    float m_duration;
    float m_elapsed = 0.0f;
    std::wstring m_format;
};

// Writes the value into the variable in Start.
template <class T> class CSetValueAction : public CActionBase {
public:
    static THolder<CActionBase> Create(T* variable, T value)
    {
        return THolder<CActionBase>(new CSetValueAction(variable, std::move(value)));
    }

    CSetValueAction(T* variable, T value)
        : m_variable(variable)
        , m_value(std::move(value))
    {
    }

    void Start() override
    {
        *m_variable = m_value;
        m_finished = true;
    }

private:
    T* m_variable;
    T m_value;
};

} // namespace Core
