/*
 * Drives a second fill's animator from the first one's progress on each update. Both animators are
 * looked up again every frame until they are found, and until then only the base bar's update has
 * an effect.
 */
#include "screens/DoubleProgressBar.h"

#include "core3/Animator.h"

#include <algorithm>

namespace {
// Progress units per second by which the second fill catches up.
constexpr float kCatchUpRate = 0.1f;
} // namespace

CDoubleProgressBar::CDoubleProgressBar() = default;

CDoubleProgressBar::~CDoubleProgressBar() = default;

void CDoubleProgressBar::Update(const float& dt)
{
    CControlBase::Update(dt);
    if (!m_mainAnimator) {
        if (const Core::THolder<Core::CContainer> fill = GetFill())
            m_mainAnimator = fill->GetAnimator();
    }
    if (m_mainAnimator && !m_trailingAnimator) {
        if (const Core::THolder<Core::CContainer> second = GetSecondFill()) {
            m_trailingAnimator = second->GetAnimator();
            // Starting level with the main fill avoids a catch-up run from zero when the bar first
            // appears.
            if (m_trailingAnimator)
                m_trailingAnimator->SetProgress(m_mainAnimator->GetProgress());
        }
    }
    if (!m_mainAnimator || !m_trailingAnimator)
        return;
    const float main = m_mainAnimator->GetProgress();
    float trailing = m_trailingAnimator->GetProgress();
    // With dt 0.05 the step is 0.005, so a rise from 0.2 to 0.5 takes about 3 seconds; min stops
    // the last step from overshooting.
    if (trailing < main)
        trailing = std::min(trailing + dt * kCatchUpRate, main);
    else if (trailing > main)
        trailing = main;
    m_trailingAnimator->SetProgress(trailing);
}

Core::THolder<Core::CContainer> CDoubleProgressBar::GetSecondFill()
{
    return Core::THolder<Core::CContainer>();
}
