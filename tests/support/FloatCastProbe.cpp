// A test program that converts a float too large for an int on purpose. Its ctest test passes only when
// the undefined-behaviour checker reports the conversion, so a sanitized build that stops checking
// float-to-integer conversions (GCC's "undefined" alone leaves them out) shows.

#include <gtest/gtest.h>

namespace {
volatile float g_tooLarge = 1.0e30f;

TEST(FloatCastProbe, ConvertsAFloatBeyondTheIntegers)
{
    const int converted = static_cast<int>(g_tooLarge);
    EXPECT_NE(converted, 1);
}
} // namespace
