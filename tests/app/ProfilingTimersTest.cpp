// The profiling timers: measured seconds, log lines and the percent timers, on a scripted clock.
#include "app/debug/ProfilingTimers.h"

#include "core3/Log.h"

#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace {

int32_t g_fakeTick = 0;
int32_t FakeTicks() { return g_fakeTick; }

class ProfilingTimersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_fakeTick = 0;
        Core::SetLogStream(&m_log);
    }
    void TearDown() override { Core::SetLogStream(nullptr); }

    std::string TakeLog()
    {
        std::string text = m_log.str();
        m_log.str({});
        return text;
    }

    std::ostringstream m_log;
    CProfilingTimers m_timers { &FakeTicks };
};

TEST_F(ProfilingTimersTest, StopLogsNameAndSecondsFollowedByAnEmptyLine)
{
    g_fakeTick = 5000;
    m_timers.Start("LOAD: Loading particles");
    g_fakeTick = 5125;
    m_timers.Stop("LOAD: Loading particles");
    EXPECT_EQ(TakeLog(), "LOAD: Loading particles - 0.125000\n\n");
    const CProfilingTimers::Timer* timer = m_timers.FindTimer("LOAD: Loading particles");
    ASSERT_NE(timer, nullptr);
    EXPECT_FLOAT_EQ(timer->elapsed, 0.125f);
    EXPECT_EQ(timer->startTick, 5000);
    EXPECT_EQ(timer->line, "LOAD: Loading particles - 0.125000\n");
}

TEST_F(ProfilingTimersTest, StartStopSequences)
{
    // A stop without a start measures from program start (tick 0).
    g_fakeTick = 2500;
    m_timers.Stop("LOAD: Parsing scenes XMLs");
    EXPECT_EQ(TakeLog(), "LOAD: Parsing scenes XMLs - 2.500000\n\n");

    // Two stops after one start measure from the same start; a second start restarts.
    m_timers.Start("step");
    g_fakeTick = 2531;
    m_timers.Stop("step");
    g_fakeTick = 3500;
    m_timers.Stop("step");
    m_timers.Start("step");
    m_timers.Stop("step"); // within the same millisecond
    EXPECT_EQ(TakeLog(), "step - 0.031000\n\nstep - 1.000000\n\nstep - 0.000000\n\n");

    // Names are case-sensitive: another timer, still counting from tick 0.
    m_timers.Stop("STEP");
    EXPECT_EQ(TakeLog(), "STEP - 3.500000\n\n");
}

TEST_F(ProfilingTimersTest, TickWrapAroundBetweenStartAndStop)
{
    g_fakeTick = INT32_MAX - 499;
    m_timers.Start("wrap");
    g_fakeTick = INT32_MIN + 500; // 1000 ticks later, past the wrap of the 32-bit count
    m_timers.Stop("wrap");
    EXPECT_EQ(TakeLog(), "wrap - 1.000000\n\n");
}

TEST_F(ProfilingTimersTest, PercentTimersAreSeparateAndLogNothing)
{
    g_fakeTick = 1000;
    m_timers.Start("step");
    m_timers.StartPercent("step");
    g_fakeTick = 1500;
    m_timers.StopPercent("step");
    EXPECT_EQ(TakeLog(), "");
    const CProfilingTimers::Timer* percent = m_timers.FindPercentTimer("step");
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(percent->line, "step - 50.000000 %\n");

    // The seconds timer of the same name is untouched by the percent operations.
    g_fakeTick = 1750;
    m_timers.Stop("step");
    EXPECT_EQ(TakeLog(), "step - 0.750000\n\n");
    EXPECT_EQ(m_timers.FindPercentTimer("other"), nullptr);
    EXPECT_EQ(m_timers.FindTimer("other"), nullptr);
}

TEST(ProfilingTimersClock, ProcessTicksAdvanceWithWallTime)
{
    const int32_t before = CProfilingTimers::ProcessTicks();
    EXPECT_GE(before, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(CProfilingTimers::ProcessTicks() - before, 20);
}

TEST(FloatToStringTest, FixedNotation)
{
    EXPECT_EQ(FloatToString(0.031f, -1), "0.031000");
    EXPECT_EQ(FloatToString(50.0f, -1), "50.000000");
    EXPECT_EQ(FloatToString(-3.5f, 2), "-3.50");
    EXPECT_EQ(FloatToString(3.0f, 0), "3");
}

} // namespace
