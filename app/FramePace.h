#pragma once
// A rest between frames, for the programs the tests start. A desktop's vertical sync paces the frame
// loop; an X server without one (Xvfb) lets a program draw as fast as it can and keep a core busy,
// which slows every other program on the machine. The variable MD3_FRAME_RATE (whole frames per second)
// sets the most frames a second the loop draws; unset, the loop runs as before.

#include <chrono>

class CFramePace {
public:
    using Clock = std::chrono::steady_clock;

    // The rate from MD3_FRAME_RATE.
    CFramePace();
    // The rate from text ("60"); null, empty, zero or not a number: no limit.
    explicit CFramePace(const char* rate);

    // The least time from one frame to the next; zero without a limit.
    Clock::duration Period() const { return m_period; }
    // Called once a frame is drawn: sleeps until a period has passed since the frame before began.
    // A frame that took longer is not made up for.
    void Rest();

private:
    Clock::duration m_period {};
    Clock::time_point m_next {};
};
