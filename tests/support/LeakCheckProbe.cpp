// A test program that leaks on purpose. It runs with the settings every test program has (see
// TestEnvironment.cpp), and its ctest test passes only when the leak checker reports the leak, so a
// change to those settings that silences the checker, or crashes it, shows.

#include <gtest/gtest.h>

namespace {
int* g_lost = nullptr;

TEST(LeakCheckProbe, LeaksAnArray)
{
    g_lost = new int[64];
    g_lost[0] = 1;
    EXPECT_EQ(g_lost[0], 1);
    g_lost = nullptr; // the only pointer to the array is gone
}
} // namespace
