/*
 * Wraps each requested screen change in a CTransitionAction and puts it on the worker it is called
 * on, normally the one from GetTransitionWorker. The functions differ in which screens, factory or
 * parent they leave empty, and each ends in one of the action's three factory functions. Waiting
 * in the queue delays only the effect's progress: the action's Begin has already run by the time
 * these functions return.
 */
#include "core3/TransitionQueue.h"

#include "core3/Action.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Transitions.h"
#include "core3/UI/ScreenBase.h"

#include <utility>

Core::CActionWorker& GetTransitionWorker()
{
    // Built on the first call, so it does not depend on the order in which other statics are set
    // up, and destroyed only at program exit.
    static Core::CActionWorker worker;
    return worker;
}

namespace Core {

void CActionWorker::QueueTransition(THolder<UI::CScreenBase> from, THolder<UI::CScreenBase> to,
    THolder<CTransitionEffect> effect, bool removeFrom, bool fadeTo)
{
    QueueAction(
        CTransitionAction::Create(std::move(from), std::move(to), std::move(effect), removeFrom, fadeTo));
}

void CActionWorker::QueueTransitionOut(
    THolder<UI::CScreenBase> from, THolder<CTransitionEffect> effect, bool removeFrom)
{
    // With neither a to screen nor a factory, OnOutFinished finds no target and finishes the
    // action right after the out half.
    QueueTransition(std::move(from), THolder<UI::CScreenBase>(), std::move(effect), removeFrom, false);
}

void CActionWorker::QueueTransitionToNew(THolder<UI::CScreenBase> from, THolder<IContainerR> factory,
    THolder<UI::CScreenBase> parent, THolder<CTransitionEffect> effect, bool removeFrom)
{
    QueueAction(CTransitionAction::CreateToNew(
        std::move(from), std::move(factory), std::move(parent), std::move(effect), removeFrom));
}

void CActionWorker::QueueTransitionToNew(THolder<UI::CScreenBase> from, THolder<IContainerR> factory,
    THolder<CTransitionEffect> effect, bool removeFrom)
{
    QueueTransitionToNew(
        std::move(from), std::move(factory), THolder<UI::CScreenBase>(), std::move(effect), removeFrom);
}

void CActionWorker::QueueTransitionToNew(int unused, THolder<UI::CScreenBase> from,
    THolder<IContainerR> factory, THolder<UI::CScreenBase> parent, THolder<CTransitionEffect> effect,
    bool removeFrom)
{
    QueueAction(CTransitionAction::CreateToNewEnabled(
        unused, std::move(from), std::move(factory), std::move(parent), std::move(effect), removeFrom));
}

void CActionWorker::QueueShowNew(THolder<IContainerR> factory, THolder<CTransitionEffect> effect)
{
    // Without a from screen the action goes straight to OnOutFinished, so the factory makes the
    // new screen during this call, even when other changes are still queued ahead.
    QueueTransitionToNew(
        THolder<UI::CScreenBase>(), std::move(factory), THolder<UI::CScreenBase>(), std::move(effect), false);
}

void CActionWorker::QueueShowNew(
    THolder<IContainerR> factory, THolder<UI::CScreenBase> parent, THolder<CTransitionEffect> effect)
{
    QueueTransitionToNew(
        THolder<UI::CScreenBase>(), std::move(factory), std::move(parent), std::move(effect), false);
}

void CActionWorker::StartTransitionOut(THolder<UI::CScreenBase> from, THolder<CTransitionEffect> effect)
{
    // Fixes removeFrom to true: the screen is always hidden and removed once it has played out.
    AddAction(CTransitionAction::Create(
        std::move(from), THolder<UI::CScreenBase>(), std::move(effect), true, false));
}

} // namespace Core
