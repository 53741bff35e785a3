/*
 * Supplies neutral defaults, so a strategy overrides only what its rule needs.
 */
#include "ispy/board/BoardStrategyBase.h"

namespace ISpy {

CBoardStrategyBase::CBoardStrategyBase() = default;

CBoardStrategyBase::~CBoardStrategyBase() { m_board = nullptr; }

std::list<int> CBoardStrategyBase::GetEventIds() { return {}; }

void CBoardStrategyBase::OnEvent(int, CBoardValueData&) {}

void CBoardStrategyBase::Shutdown() {}

void CBoardStrategyBase::Update(float) {}

bool CBoardStrategyBase::Init() { return true; }

bool CBoardStrategyBase::Attach(CISpyBoard* board)
{
    // Stored before Init runs, because an override of Init may already call GetBoard.
    m_board = board;
    return Init();
}

} // namespace ISpy
