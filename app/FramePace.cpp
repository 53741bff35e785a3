/*
 * Turns a rate text into a period and holds the frame loop to it by sleeping until a moving
 * deadline.
 */
#include "app/FramePace.h"

#include <cstdlib>
#include <thread>

CFramePace::CFramePace()
    : CFramePace(std::getenv("MD3_FRAME_RATE"))
{
}

CFramePace::CFramePace(const char* rate)
{
    if (!rate || !*rate)
        return;
    char* end = nullptr;
    const long framesPerSecond = std::strtol(rate, &end, 10);
    // Rejects trailing text such as "60fps"; an overflowing number comes back as LONG_MAX and
    // fails the upper limit.
    if (*end != '\0' || framesPerSecond <= 0 || framesPerSecond > 1000)
        return;
    m_period = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / framesPerSecond;
}

void CFramePace::Rest()
{
    if (m_period == Clock::duration::zero())
        return;
    const Clock::time_point now = Clock::now();
    if (now < m_next) {
        std::this_thread::sleep_until(m_next);
        // Stepping from the old deadline, not from now, keeps late wake-ups from adding up.
        m_next += m_period;
    } else {
        m_next = now + m_period;
    }
}
