#pragma once
// Actions and the action worker: everything that takes time or has to happen in order is an action,
// a counted object with a life cycle (started, updated once per frame, finished, ended) and follow-up
// actions that start when it ends. A worker runs its actions; its owner steps it once per frame.

#include "core3/RefCount.h"

#include <list>
#include <memory>
#include <vector>

class CTransitionEffect;

namespace Core {

class IContainerR;
namespace UI {
    class CScreenBase;
}

class CActionBase : public CRefCount {
public:
    using ActionList = std::vector<THolder<CActionBase>>;

    CActionBase() = default;
    ~CActionBase() override;

    // Called once when a worker takes the action in.
    virtual void Start();
    // Called once when the worker lets the action go: after it finished, or when the worker is cleared.
    virtual void End();
    virtual void OnCancel();
    virtual void SetPaused(bool paused);
    // Called once per worker pass while the action runs and has not finished.
    virtual void Update(const float& dt);
    // Marks the action finished and drops its follow-ups, so nothing starts after it.
    virtual void Cancel();

    // Appends next to the follow-ups and returns it, so chains read a->Then(b)->Then(c).
    THolder<CActionBase> Then(THolder<CActionBase> next);
    bool IsFinished() const { return m_finished; }
    const ActionList& GetNextActions() const { return m_nextActions; }

protected:
    bool m_finished = false;
    ActionList m_nextActions;
};

// The part of an object that runs actions. Main thread only.
class CActionWorker {
public:
    CActionWorker();
    CActionWorker(const CActionWorker&) = delete;
    CActionWorker& operator=(const CActionWorker&) = delete;
    ~CActionWorker();

    // Starts the action at once (its Start, then it joins the running list); it runs in parallel
    // with everything already running. The holder must not be empty.
    THolder<CActionBase> AddAction(THolder<CActionBase> action);
    // Runs the action after the last queued one, or at once when that one has finished or there is
    // none; it becomes the last queued action. The holder must not be empty.
    THolder<CActionBase> QueueAction(THolder<CActionBase> action);
    // The last queued action; empty (and forgotten) once it has finished.
    THolder<CActionBase> GetLastAction();
    void StartActions(const CActionBase::ActionList& actions);
    // The per-frame pass: ends finished actions and starts their follow-ups, updates the others.
    void UpdateActions(const float& dt);
    // Ends every running action, finished or not, releases them and forgets the last queued action.
    void ClearActions();
    void CancelActions();
    void SetActionsPaused(bool paused);
    const std::list<THolder<CActionBase>>& GetActions() const { return m_actions; }

    // Screen changes, called on the global transition worker (defined in TransitionQueue.cpp). Each
    // builds a transition action, which begins at once, and queues it; StartTransitionOut runs its
    // transition at once, beside the queue. An empty screen holder means no such screen.
    void QueueTransition(THolder<UI::CScreenBase> from, THolder<UI::CScreenBase> to,
        THolder<CTransitionEffect> effect, bool removeFrom, bool fadeTo);
    void QueueTransitionOut(
        THolder<UI::CScreenBase> from, THolder<CTransitionEffect> effect, bool removeFrom);
    void QueueTransitionToNew(THolder<UI::CScreenBase> from, THolder<IContainerR> factory,
        THolder<UI::CScreenBase> parent, THolder<CTransitionEffect> effect, bool removeFrom);
    void QueueTransitionToNew(THolder<UI::CScreenBase> from, THolder<IContainerR> factory,
        THolder<CTransitionEffect> effect, bool removeFrom);
    // The new screen takes input from the start of its in half; the leading value plays no part.
    void QueueTransitionToNew(int unused, THolder<UI::CScreenBase> from, THolder<IContainerR> factory,
        THolder<UI::CScreenBase> parent, THolder<CTransitionEffect> effect, bool removeFrom);
    void QueueShowNew(THolder<IContainerR> factory, THolder<CTransitionEffect> effect);
    void QueueShowNew(
        THolder<IContainerR> factory, THolder<UI::CScreenBase> parent, THolder<CTransitionEffect> effect);
    void StartTransitionOut(THolder<UI::CScreenBase> from, THolder<CTransitionEffect> effect);

private:
    THolder<CActionBase> m_lastQueued;
    std::list<THolder<CActionBase>> m_actions;
    // Counts removals from the running list, so a pass notices when a call it made (a clear, or a
    // nested pass) took entries away and stops before it uses an iterator that may be gone.
    unsigned m_removals = 0;
    // False once the worker is destroyed; a pass whose action destroyed the worker stops at once.
    std::shared_ptr<bool> m_alive;
};

} // namespace Core
