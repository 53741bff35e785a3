/*
 * Supplies empty event and update handlers, and stores the board before Init so that Init can use
 * it.
 */
#include "park/board/ParkBoardStrategyBase.h"

void CParkBoardStrategyBase::OnEvent(int /*id*/, CParkBoardValueData* /*data*/) {}

void CParkBoardStrategyBase::Update(const float& /*dt*/) {}

bool CParkBoardStrategyBase::Attach(CParkBoard* board)
{
    m_board = board;
    return Init();
}
