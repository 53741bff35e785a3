#include "core3/Action.h"

#include <cstddef>
#include <iterator>
#include <utility>

namespace Core {

CActionBase::~CActionBase() = default;

void CActionBase::Start() { }

void CActionBase::End() { }

void CActionBase::OnCancel() { }

void CActionBase::SetPaused(bool) { }

void CActionBase::Update(const float&) { }

void CActionBase::Cancel()
{
    m_finished = true;
    OnCancel();
    // Detached before release, so a follow-up's destruction never sees a half-emptied list.
    ActionList dropped;
    dropped.swap(m_nextActions);
}

THolder<CActionBase> CActionBase::Then(THolder<CActionBase> next)
{
    m_nextActions.push_back(next);
    return next;
}

CActionWorker::CActionWorker()
    : m_alive(std::make_shared<bool>(true))
{
}

CActionWorker::~CActionWorker()
{
    ClearActions();
    *m_alive = false;
}

THolder<CActionBase> CActionWorker::AddAction(THolder<CActionBase> action)
{
    const std::shared_ptr<bool> alive = m_alive;
    action->Start();
    if (*alive)
        m_actions.push_back(action);
    return action;
}

THolder<CActionBase> CActionWorker::QueueAction(THolder<CActionBase> action)
{
    const THolder<CActionBase> last = GetLastAction();
    if (last)
        last->Then(action);
    else {
        const std::shared_ptr<bool> alive = m_alive;
        AddAction(action);
        if (!*alive)
            return action;
    }
    m_lastQueued = action;
    return action;
}

THolder<CActionBase> CActionWorker::GetLastAction()
{
    if (m_lastQueued && m_lastQueued->IsFinished())
        m_lastQueued = THolder<CActionBase>();
    return m_lastQueued;
}

void CActionWorker::StartActions(const CActionBase::ActionList& actions)
{
    // A copy: a Start may change the list it came from (a follow-up that cancels its predecessor).
    const CActionBase::ActionList toStart = actions;
    const std::shared_ptr<bool> alive = m_alive;
    for (const auto& action : toStart) {
        AddAction(action);
        if (!*alive)
            return;
    }
}

void CActionWorker::UpdateActions(const float& dt)
{
    const std::shared_ptr<bool> alive = m_alive;
    unsigned removals = m_removals;
    // The pass may go on only while the worker lives and nobody else took entries out of the list.
    const auto intact = [&] { return *alive && m_removals == removals; };

    auto it = m_actions.begin();
    while (it != m_actions.end()) {
        const THolder<CActionBase> action = *it;
        if (!action->IsFinished()) {
            // The step after this one is taken once the call returns, so that an action appended
            // during the last action's update is still visited in this pass.
            const auto current = it;
            action->Update(dt);
            if (!intact())
                return;
            it = std::next(current);
            continue;
        }

        // Out of the list before its End, so a clear from that End (or from a follow-up's Start) does
        // not end it a second time.
        it = m_actions.erase(it);
        removals = ++m_removals;
        // Follow-ups are appended at the back: when the pass stood at the end, it goes on with them.
        const bool atEnd = it == m_actions.end();
        const std::size_t sizeBefore = m_actions.size();
        action->End();
        if (!intact())
            return;
        const CActionBase::ActionList next = action->GetNextActions();
        for (const auto& follower : next) {
            AddAction(follower);
            if (!intact())
                return;
        }
        if (atEnd)
            it = std::prev(m_actions.end(), static_cast<std::ptrdiff_t>(m_actions.size() - sizeBefore));
    }
}

void CActionWorker::ClearActions()
{
    // The running list is detached first: an End that adds, queues or clears sees a consistent worker.
    std::list<THolder<CActionBase>> ended;
    ended.swap(m_actions);
    ++m_removals;
    m_lastQueued = THolder<CActionBase>();
    for (const auto& action : ended)
        action->End();
    while (!ended.empty()) {
        THolder<CActionBase> released = std::move(ended.front());
        ended.pop_front();
    }
}

void CActionWorker::CancelActions()
{
    const std::vector<THolder<CActionBase>> running(m_actions.begin(), m_actions.end());
    const std::shared_ptr<bool> alive = m_alive;
    for (const auto& action : running) {
        action->OnCancel();
        if (!*alive)
            return;
    }
}

void CActionWorker::SetActionsPaused(bool paused)
{
    const std::vector<THolder<CActionBase>> running(m_actions.begin(), m_actions.end());
    const std::shared_ptr<bool> alive = m_alive;
    for (const auto& action : running) {
        action->SetPaused(paused);
        if (!*alive)
            return;
    }
}

} // namespace Core
