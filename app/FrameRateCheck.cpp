/*
 * Measures the frame rate by counting Step calls until their dt values use up the current period,
 * then judges two such periods together. SetChecking starts and stops the measuring; Step also
 * stops it by itself after a slow pair, and only then returns true.
 */
#include "app/FrameRateCheck.h"

#include <iostream>

namespace {
constexpr float kShortPeriod = 1.0f;
constexpr float kLongPeriod = 3.0f;
} // namespace

CFrameRateCheck::CFrameRateCheck(std::ostream* out)
    : m_out(out)
{
}

std::ostream& CFrameRateCheck::Out() const { return m_out ? *m_out : std::cout; }

void CFrameRateCheck::SetChecking(bool on, bool allowed)
{
    if (on == m_checking)
        return;
    if (!on) {
        m_checking = false;
        Out() << "Stop FPS checking." << std::endl;
        m_timeLeft = 0;
        m_checksDone = 0;
        m_sum = 0;
        return;
    }
    // A check without the profile's permission would start with no period to measure.
    if (!allowed)
        return;
    m_checking = true;
    Out() << "Start FPS checking." << std::endl;
    m_timeLeft = kShortPeriod;
    m_periodLength = kShortPeriod;
}

bool CFrameRateCheck::Step(float dt)
{
    if (!m_checking)
        return false;
    m_timeLeft -= dt;
    m_framesCounted += 1;
    if (m_timeLeft > 0)
        return false;

    // Must come before m_periodLength is replaced below. The fraction is cut: 95 frames in 3
    // seconds count as 31.
    const int rate = int(float(m_framesCounted) / m_periodLength);
    m_sum += float(rate);
    m_checksDone += 1;
    m_periodLength = m_longPeriods ? kLongPeriod : kShortPeriod;
    m_timeLeft = m_periodLength;
    Out() << "check #" << m_checksDone << " FPS:" << rate << std::endl;
    m_framesCounted = 0;

    if (m_checksDone < 2)
        return false;
    Out() << "Average FPS: " << m_sum * 0.5f << std::endl;
    // Rates of 30 and 35 average 32.5 and are slow; 33 and 33 are not.
    const bool slow = m_sum / float(m_checksDone) < float(kSlowAverage);
    m_sum = 0;
    m_checksDone = 0;
    if (slow) {
        Out() << "Stop FPS checking." << std::endl;
        m_checking = false;
        return true;
    }
    Out() << "Restart FPS checking." << std::endl;
    // Read when a period ends, so the one already set up above keeps its length.
    m_longPeriods = true;
    return false;
}
