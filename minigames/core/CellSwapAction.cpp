/*
 * Moves two components in opposite directions along one line, driven by a single fraction of the
 * elapsed time, so they stay in step.
 */
#include "minigames/core/CellSwapAction.h"

#include <cmath>
#include <utility>

Core::THolder<CCellSwapAction> CCellSwapAction::Create(
    Core::THolder<Core::CComponent> first, Core::THolder<Core::CComponent> second, bool swapBack, bool)
{
    return Core::THolder<CCellSwapAction>(new CCellSwapAction(std::move(first), std::move(second), swapBack));
}

CCellSwapAction::CCellSwapAction(Core::THolder<Core::CComponent> first, Core::THolder<Core::CComponent> second, bool swapBack)
    : m_swapBack(swapBack)
    , m_duration(swapBack ? kDuration * 1.5f : kDuration)
    , m_first(std::move(first))
    , m_second(std::move(second))
{
    if (m_first)
        m_firstStart = m_first->GetPosition();
    if (m_second)
        m_secondStart = m_second->GetPosition();
    // Measured from second to first, hence added for the second and subtracted for the first in
    // Update. Starts at x = 0 and x = 100 give -100, and at t = 0.5 both are at 50.
    m_offset = Core::Vector2(m_firstStart.x - m_secondStart.x, m_firstStart.y - m_secondStart.y);
}

CCellSwapAction::~CCellSwapAction() = default;

void CCellSwapAction::Update(const float& dt)
{
    m_elapsed += dt;
    float t = m_elapsed / m_duration;
    // A late frame is cut to the end: 0.34 s of 0.3 s would be 1.13 and overshoot.
    if (t >= 1.0f) {
        m_finished = true;
        t = 1.0f;
    }
    // Up to the other's start at half time and back again, ending exactly where it began.
    if (m_swapBack)
        t = m_finished ? 0.0f : std::sin(3.1415927f * t);
    if (m_second)
        m_second->SetPosition(m_secondStart.x + m_offset.x * t, m_secondStart.y + m_offset.y * t);
    if (m_first)
        m_first->SetPosition(m_firstStart.x - m_offset.x * t, m_firstStart.y - m_offset.y * t);
}
