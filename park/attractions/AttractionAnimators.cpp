/*
 * The two swings share one stepping function, which keeps elapsed time and direction in the
 * animator that calls it, while the clock works out both arrow positions afresh from the system's
 * local time. The targets must be set first: until then an update changes nothing.
 */
#include "park/attractions/AttractionAnimators.h"

#include "core3/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace Attractions {

// The cosine eases both ends. Forward, x = 0 gives +5 degrees, x = 0.5 gives 0 and x = 1 gives -5;
// backward mirrors x, so that sweep starts at -5, where the forward one ended.
float SwingAngle(float x, bool backward)
{
    constexpr float kPi = 3.1415927f;
    if (backward)
        x = 1.0f - x;
    x = std::min(x, 1.0f);
    const float e = (1.0f - std::cos(kPi * x)) / 2.0f;
    return (5.0f - 10.0f * e) * kPi / 180.0f;
}

} // namespace Attractions

namespace {

// One step of a swing: advances elapsed by step and turns the target, or ends the sweep.
void Swing(Core::CComponent* target, float step, float sweepTime, float& elapsed, bool& backward)
{
    if (!target)
        return;
    elapsed += step;
    const float x = elapsed / sweepTime;
    // The step that ends a sweep turns nothing and drops the time left over; the next sweep starts
    // at the end just reached.
    if (elapsed >= sweepTime) {
        elapsed = 0;
        backward = !backward;
        return;
    }
    target->SetRotation(Attractions::SwingAngle(x, backward));
}

} // namespace

CFerrisWheelCabinAnimator::CFerrisWheelCabinAnimator()
{
    m_elapsed = static_cast<float>(std::rand() % static_cast<int>(m_sweepTime) * 10) / 10.0f;
}

void CFerrisWheelCabinAnimator::Update(const float& dt)
{
    Swing(m_cabin.Get(), 2.0f * dt, m_sweepTime, m_elapsed, m_backward);
}

void CFerrisWheelCabinAnimator::SetCabin(Core::THolder<Core::CComponent> cabin) { m_cabin = std::move(cabin); }

void CParkPirateShipAnimator::Update(const float& dt) { Swing(m_ship.Get(), dt, m_sweepTime, m_elapsed, m_backward); }

void CParkPirateShipAnimator::SetShip(Core::THolder<Core::CComponent> ship) { m_ship = std::move(ship); }

// At 30 minutes this is 30 / 2.5 / 24 = 0.5.
float CParkClockAnimator::MinuteProgress(int minutes) { return static_cast<float>(minutes) / 2.5f / 24.0f; }

// Hour 15 becomes 3 and gives 6 / 24 = 0.25. Noon stays 12 and gives 1, midnight gives 0. Minutes
// play no part, so the arrow moves once an hour.
float CParkClockAnimator::HourProgress(int hours)
{
    if (hours > 12)
        hours -= 12;
    return static_cast<float>(hours + hours) / 24.0f;
}

void CParkClockAnimator::Update(const float& dt)
{
    if (!m_minuteArrow || !m_hourArrow)
        return;
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    if (!localtime_r(&now, &local))
        return;
    // An arrow without its animation has nothing to move.
    if (Core::THolder<Core::CAnimator> minute = m_minuteArrow->GetAnimator())
        minute->SetProgress(MinuteProgress(local.tm_min));
    if (Core::THolder<Core::CAnimator> hour = m_hourArrow->GetAnimator())
        hour->SetProgress(HourProgress(local.tm_hour));
}

void CParkClockAnimator::SetArrows(Core::THolder<Core::CContainer> hourArrow, Core::THolder<Core::CContainer> minuteArrow)
{
    m_hourArrow = std::move(hourArrow);
    m_minuteArrow = std::move(minuteArrow);
}
