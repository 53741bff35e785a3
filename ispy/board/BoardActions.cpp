/*
 * Delays two board operations until a worker starts the action. Both do their work within Start
 * and are finished at once, so they take no time in a queue. The board pointer is not held; a null
 * one turns the action into a no-op.
 */
#include "ispy/board/BoardActions.h"

#include "ispy/board/ISpyBoard.h"

#include <utility>

namespace ISpy {

Core::THolder<Core::CActionBase> CActionOnBoardValue::Create(
    CISpyBoard* board, int eventId, const CBoardValueData& payload)
{
    return Core::THolder<Core::CActionBase>(new CActionOnBoardValue(board, eventId, payload));
}

CActionOnBoardValue::CActionOnBoardValue(CISpyBoard* board, int eventId, const CBoardValueData& payload)
    : m_payload(payload)
    , m_eventId(eventId)
    , m_board(board)
{
}

void CActionOnBoardValue::Start()
{
    CActionBase::Start();
    // Marked finished before the event goes out, so receivers run with this action already done.
    m_finished = true;
    if (m_board)
        m_board->SendEvent(m_eventId, m_payload);
}

Core::THolder<Core::CActionBase> CRemoveGameObjectAction::Create(
    CISpyBoard* board, Core::THolder<CISpyGameObject> object)
{
    return Core::THolder<Core::CActionBase>(new CRemoveGameObjectAction(board, std::move(object)));
}

CRemoveGameObjectAction::CRemoveGameObjectAction(CISpyBoard* board, Core::THolder<CISpyGameObject> object)
    : m_object(std::move(object))
    , m_board(board)
{
}

void CRemoveGameObjectAction::Start()
{
    CActionBase::Start();
    m_finished = true;
    if (m_board && m_object)
        if (const Core::THolder<CISpyScene> scene = m_board->GetScene())
            scene->GetObjects().remove(m_object);
    // Dropped even when nothing was removed, so a finished action does not keep the object alive.
    m_object = Core::THolder<CISpyGameObject>();
}

} // namespace ISpy
