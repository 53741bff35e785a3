/*
 * Checks the affine matrix functions and vector normalising with small cases worked out by hand.
 * The matrices act on row vectors: x' = x·m[0] + y·m[3] + m[6] and y' = x·m[1] + y·m[4] + m[7], so
 * in a product the left operand acts first. The helpers build a move and a quarter turn, whose
 * order matters, and map points through the results. Outputs that are also inputs are covered too.
 */
#include "core3/MathTypes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Core;

namespace {
Matrix3 Translation(float x, float y)
{
    Matrix3 m = IdentityMatrix3;
    m[6] = x;
    m[7] = y;
    return m;
}

// Sends (1, 0) to (0, 1) and (0, 1) to (-1, 0).
Matrix3 QuarterTurn()
{
    Matrix3 m = IdentityMatrix3;
    m[0] = 0.0f;
    m[1] = 1.0f;
    m[3] = -1.0f;
    m[4] = 0.0f;
    return m;
}

Vector2 Map(const Matrix3& m, Vector2 p)
{
    Vector2 out;
    return TransformPoint(out, p, m);
}
} // namespace

TEST(AffineTransform, MultiplyAppliesLeftOperandFirst)
{
    Matrix3 out;
    // The origin moves to (10, 0) and is then turned to (0, 10); in the reverse order below, the
    // turn leaves it in place and it ends at (10, 0).
    MultiplyTransform(out, Translation(10, 0), QuarterTurn());
    EXPECT_NEAR(Map(out, {0, 0}).x, 0.0f, 1e-6f);
    EXPECT_NEAR(Map(out, {0, 0}).y, 10.0f, 1e-6f);

    MultiplyTransform(out, QuarterTurn(), Translation(10, 0));
    EXPECT_NEAR(Map(out, {0, 0}).x, 10.0f, 1e-6f);
    EXPECT_NEAR(Map(out, {0, 0}).y, 0.0f, 1e-6f);
}

TEST(AffineTransform, MultiplyMayWriteIntoAnOperand)
{
    Matrix3 a = Translation(3, 4);
    a[0] = 2.0f;
    const Matrix3 b = QuarterTurn();
    Matrix3 expected;
    MultiplyTransform(expected, a, b);

    // The output is first the left operand, then the right one; writing an element before the
    // inputs are fully read would spoil later sums.
    Matrix3 intoA = a;
    MultiplyTransform(intoA, intoA, b);
    Matrix3 intoB = b;
    MultiplyTransform(intoB, a, intoB);
    for (int i = 0; i < 9; ++i) {
        EXPECT_FLOAT_EQ(intoA[i], expected[i]) << i;
        EXPECT_FLOAT_EQ(intoB[i], expected[i]) << i;
    }
}

TEST(AffineTransform, InvertRoundTripsAndRefusesSingular)
{
    Matrix3 m;
    MultiplyTransform(m, QuarterTurn(), Translation(7, -2));
    // Stretches the image of the x axis, so the inverse is more than a transpose: (5, 9) maps to
    // (-2, 13) and must come back.
    m[0] *= 3.0f;
    m[1] *= 3.0f;
    Matrix3 inv;
    ASSERT_TRUE(InvertTransform(inv, m));
    const Vector2 back = Map(inv, Map(m, {5, 9}));
    EXPECT_NEAR(back.x, 5.0f, 1e-4f);
    EXPECT_NEAR(back.y, 9.0f, 1e-4f);

    Matrix3 flat = IdentityMatrix3;
    flat[0] = 0.0f; // scale (0, 1)
    // A recognisable move, to show that a refused inversion leaves its output alone.
    Matrix3 untouched = Translation(1, 2);
    EXPECT_FALSE(InvertTransform(untouched, flat));
    EXPECT_FLOAT_EQ(untouched[6], 1.0f);
    EXPECT_FLOAT_EQ(untouched[7], 2.0f);

    Matrix3 threshold = IdentityMatrix3; // |det| exactly 1e-6 still inverts
    threshold[0] = 1.0e-6f;
    EXPECT_TRUE(InvertTransform(untouched, threshold));
}

TEST(AffineTransform, TransformPointInPlace)
{
    Vector2 p(1, 2);
    TransformPoint(p, p, Translation(10, 20));
    EXPECT_EQ(p, Vector2(11, 22));
}

TEST(Vector2Normalize, ReturnsReciprocalLengthOrZero)
{
    struct Case {
        Vector2 in;
        Vector2 out;
        float result;
    };
    // Normalize returns 1 / length, so (3, 4) with length 5 gives 0.2. A vector as short as
    // 0.000005 counts as zero: it is cleared and the result is 0.
    const Case cases[] = {
        {{3, 4}, {0.6f, 0.8f}, 0.2f},
        {{0, 0}, {0, 0}, 0.0f},
        {{0.000005f, 0}, {0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        Vector2 v = c.in;
        EXPECT_FLOAT_EQ(v.Normalize(), c.result);
        EXPECT_FLOAT_EQ(v.x, c.out.x);
        EXPECT_FLOAT_EQ(v.y, c.out.y);
    }
}
