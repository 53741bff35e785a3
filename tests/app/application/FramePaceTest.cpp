#include "app/FramePace.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(FramePace, RateTextGivesThePeriodAndAnythingElseNoLimit)
{
    EXPECT_EQ(CFramePace("50").Period(), 20ms);
    EXPECT_EQ(CFramePace("1").Period(), 1s);
    for (const char* none : { static_cast<const char*>(nullptr), "", "0", "-30", "sixty", "60fps" })
        EXPECT_EQ(CFramePace(none).Period(), CFramePace::Clock::duration::zero()) << (none ? none : "null");
}

// Frames that take no time are spread one period apart (measured only from below: a busy machine may
// make it slower).
TEST(FramePace, RestSpreadsQuickFramesOnePeriodApart)
{
    CFramePace pace("100");
    const auto start = CFramePace::Clock::now();
    for (int frame = 0; frame < 11; ++frame)
        pace.Rest();
    EXPECT_GE(CFramePace::Clock::now() - start, 100ms);
}

} // namespace
