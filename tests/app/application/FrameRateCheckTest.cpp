#include "app/FrameRateCheck.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::ostringstream& out)
{
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Runs frames of dt until a check result or the frame limit; returns the frames run.
int RunUntilAsked(CFrameRateCheck& check, float dt, int limit)
{
    for (int frame = 1; frame <= limit; ++frame) {
        if (check.Step(dt))
            return frame;
    }
    return -1;
}

TEST(FrameRateCheck, SlowPairStopsAndAsksAfterTwoSeconds)
{
    std::ostringstream out;
    CFrameRateCheck check(&out);
    check.SetChecking(true, true);
    EXPECT_EQ(RunUntilAsked(check, 1.0f / 32, 1000), 64);
    EXPECT_FALSE(check.IsChecking());
    EXPECT_EQ(Lines(out),
        (std::vector<std::string> { "Start FPS checking.", "check #1 FPS:32", "check #2 FPS:32",
            "Average FPS: 32", "Stop FPS checking." }));
    // Stopped: further frames change nothing.
    EXPECT_FALSE(check.Step(1.0f));
    EXPECT_EQ(check.GetChecksDone(), 0);
}

TEST(FrameRateCheck, FastPairGoesOnWithThreeSecondPeriods)
{
    std::ostringstream out;
    CFrameRateCheck check(&out);
    check.SetChecking(true, true);
    // Two 1-second checks, a third that had already begun as a 1-second period, then 3-second periods.
    EXPECT_EQ(RunUntilAsked(check, 1.0f / 64, 64 * (1 + 1 + 1 + 3 + 3)), -1);
    EXPECT_TRUE(check.IsChecking());
    EXPECT_TRUE(check.HasLongPeriods());
    EXPECT_EQ(Lines(out),
        (std::vector<std::string> { "Start FPS checking.", "check #1 FPS:64", "check #2 FPS:64",
            "Average FPS: 64", "Restart FPS checking.", "check #1 FPS:64", "check #2 FPS:64",
            "Average FPS: 64", "Restart FPS checking.", "check #1 FPS:64" }));
}

TEST(FrameRateCheck, AverageOfExactly33IsFastEnough)
{
    std::ostringstream out;
    CFrameRateCheck check(&out);
    check.SetChecking(true, true);
    for (int second = 0; second < 2; ++second) {
        // 33 frames in exactly one second.
        for (int i = 0; i < 32; ++i)
            EXPECT_FALSE(check.Step(1.0f / 64));
        EXPECT_FALSE(check.Step(0.5f));
    }
    EXPECT_TRUE(check.IsChecking());
    EXPECT_NE(out.str().find("Average FPS: 33\nRestart FPS checking."), std::string::npos);
}

TEST(FrameRateCheck, StartNeedsPermissionAndStopResets)
{
    std::ostringstream out;
    CFrameRateCheck check(&out);
    check.SetChecking(true, false);
    EXPECT_FALSE(check.IsChecking());
    EXPECT_FALSE(check.Step(1.0f));
    EXPECT_EQ(out.str(), "");

    check.SetChecking(true, true);
    check.SetChecking(true, true); // already on: nothing
    for (int i = 0; i < 40; ++i)
        check.Step(1.0f / 32); // one check of 32 and 8 frames of the next period
    check.SetChecking(false, true);
    EXPECT_EQ(Lines(out),
        (std::vector<std::string> { "Start FPS checking.", "check #1 FPS:32", "Stop FPS checking." }));
    EXPECT_EQ(check.GetChecksDone(), 0);
    EXPECT_EQ(check.GetSum(), 0.0f);
    EXPECT_EQ(check.GetTimeLeft(), 0.0f);
    // Frames counted are kept: a restarted check adds to them.
    EXPECT_EQ(check.GetFramesCounted(), 8);
}

} // namespace
