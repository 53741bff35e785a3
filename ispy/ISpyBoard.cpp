/*
 * Counts strategy steps, one per InitNextStrategy call; the fifth call returns true, and so do
 * later ones, with the counter held at five.
 */
#include "ispy/ISpyBoard.h"

#include <utility>

namespace ISpy {

CISpyBoard::CISpyBoard(std::wstring sceneName, Core::THolder<Core::CContainer> view)
    : m_sceneName(std::move(sceneName))
    , m_view(std::move(view))
{
}

CISpyBoard::~CISpyBoard() = default;

bool CISpyBoard::InitNextStrategy()
{
    if (m_initialised < kStrategyCount)
        ++m_initialised;
    return m_initialised >= kStrategyCount;
}

} // namespace ISpy
