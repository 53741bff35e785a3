/*
 * Checks strategies that turn a time t into a float or a Vector2 by writing through Calc's first
 * argument and returning whether they produced a result. Most tests build a strategy with Create,
 * hold it through its DoBaseStrategy face and compare sampled values with ones worked out by hand.
 * The spline offers both faces: the Vector2 one gives a position, the float one a heading.
 * SegmentProjection, a free function, is checked last.
 */
#include "core3/Strategies.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace Core;

namespace {
constexpr float Pi = std::numbers::pi_v<float>;

// Samples one point and requires Calc to report a result. The start value (-1, -1) matches no
// expected point, so a Calc that returns true without writing is noticed.
Vector2 At(const THolder<DoBaseStrategy<Vector2>>& s, float t)
{
    Vector2 v(-1.0f, -1.0f);
    EXPECT_TRUE(s->Calc(v, t));
    return v;
}

void ExpectNear(const Vector2& actual, const Vector2& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
} // namespace

TEST(StrategiesTest, BaseAndDoNothingLeaveTheValueAndReportNoResult)
{
    float f = 3.5f;
    EXPECT_FALSE(DoBaseStrategy<float>().Calc(f, 0.5f));
    EXPECT_FALSE(DoNothingStrategy<float>::Create()->Calc(f, 0.5f));
    EXPECT_EQ(f, 3.5f);
    Vector2 v(1.0f, 2.0f);
    EXPECT_FALSE(DoNothingStrategy<Vector2>::Create()->Calc(v, 1.0f));
    EXPECT_EQ(v, Vector2(1.0f, 2.0f));
}

TEST(StrategiesTest, FloatLineInterpolatesAndExtrapolates)
{
    struct Case {
        float from, to, t, expected;
    };
    // Results follow from + (to - from) * t with no clamping: 2 + 4 * 2 = 10 and 2 + 4 * -0.5 = 0.
    // These values are exact in binary, which is why plain equality works below.
    const Case cases[] = {
        { 1.0f, 0.0f, 0.25f, 0.75f },
        { 1.0f, 0.0f, 1.0f, 0.0f },
        { 2.0f, 6.0f, 0.0f, 2.0f },
        { 2.0f, 6.0f, 0.5f, 4.0f },
        { 2.0f, 6.0f, 1.0f, 6.0f },
        { 2.0f, 6.0f, 2.0f, 10.0f },
        { 2.0f, 6.0f, -0.5f, 0.0f },
    };
    for (const Case& c : cases) {
        THolder<DoBaseStrategy<float>> line = DoLineStrategy<float>::Create(c.from, c.to);
        float value = 123.0f; // ignored
        EXPECT_TRUE(line->Calc(value, c.t));
        EXPECT_EQ(value, c.expected) << c.from << " -> " << c.to << " at " << c.t;
    }
}

TEST(StrategiesTest, VectorLineWorksPerComponent)
{
    THolder<DoBaseStrategy<Vector2>> line
        = DoLineStrategy<Vector2>::Create(Vector2(0, 100), Vector2(100, 50));
    EXPECT_EQ(At(line, 0.0f), Vector2(0, 100));
    EXPECT_EQ(At(line, 0.5f), Vector2(50, 75));
    EXPECT_EQ(At(line, 1.0f), Vector2(100, 50));
}

TEST(StrategiesTest, SpiralGrowsFromItsCentreWithSineOnX)
{
    THolder<DoBaseStrategy<Vector2>> spiral = DoSpiralStrategy::Create(Vector2(0, 0), 100.0f, 1.0f);
    ExpectNear(At(spiral, 0.0f), Vector2(0, 0));
    // Radius and angle grow together: at t = 0.25 the radius is 25 and the angle a quarter turn,
    // so sine puts all of it on x. At t = 1 the full turn brings the radius of 100 onto y.
    ExpectNear(At(spiral, 0.25f), Vector2(25, 0));
    ExpectNear(At(spiral, 1.0f), Vector2(0, 100));
    THolder<DoBaseStrategy<Vector2>> offset = DoSpiralStrategy::Create(Vector2(10, 20), 100.0f, 1.0f);
    ExpectNear(At(offset, 0.5f), Vector2(10, -30));
}

TEST(StrategiesTest, EllipseRunsItsAngleAndRadii)
{
    THolder<DoBaseStrategy<Vector2>> arc
        = DoElipseStrategy::Create(Vector2(0, 0), Vector2(100, 50), Vector2(100, 50), 0.0f, Pi);
    // Sine drives x and cosine drives y, so angle 0 lies on +y and Pi / 2 on +x.
    ExpectNear(At(arc, 0.0f), Vector2(0, 50));
    ExpectNear(At(arc, 0.5f), Vector2(100, 0));
    ExpectNear(At(arc, 1.0f), Vector2(0, -50));

    // Scalar radii serve both axes and run from start to end.
    THolder<DoBaseStrategy<Vector2>> circle
        = DoElipseStrategy::Create(Vector2(5, 5), 10.0f, 30.0f, 0.0f, 0.0f);
    ExpectNear(At(circle, 0.0f), Vector2(5, 15));
    // The radius is halfway from 10 to 30, and the angle stays 0: y = 5 + 20.
    ExpectNear(At(circle, 0.5f), Vector2(5, 25));
}

TEST(StrategiesTest, SplinePassesThroughItsPointsWithCatmullRomShape)
{
    THolder<DoSplineCalcStrategy> spline = DoSplineCalcStrategy::Create();
    spline->SetLength(1.0f);
    spline->SetPoints({ Vector2(0, 0), Vector2(10, 0), Vector2(20, 0) });
    EXPECT_EQ(spline->GetPointCount(), 3);
    THolder<DoBaseStrategy<Vector2>> points = spline;

    // Three points make two segments of 0.5 each. At t = 0.25 the first is half done, and with the
    // missing neighbour replaced by the end point x = (-0 + 9 * 0 + 9 * 10 - 20) / 16 = 4.375.
    const std::pair<float, float> cases[]
        = { { 0.0f, 0.0f }, { 0.25f, 4.375f }, { 0.5f, 10.0f }, { 0.75f, 15.625f }, { 1.0f, 20.0f } };
    for (const auto& [t, x] : cases) {
        const Vector2 p = At(points, t);
        EXPECT_FLOAT_EQ(p.x, x) << "t " << t;
        EXPECT_FLOAT_EQ(p.y, 0.0f);
    }
    EXPECT_EQ(spline->GetCurrentSegment(), 2); // t = length is the last point, segment n - 1

    THolder<DoBaseStrategy<float>> heading = spline;
    float h = 0.0f;
    EXPECT_TRUE(heading->Calc(h, 0.5f));
    // Headings count from +y towards +x, so moving along +x gives a quarter turn.
    EXPECT_NEAR(h, Pi / 2.0f, 1e-6f);
}

TEST(StrategiesTest, SplineOffTheEndsExtrapolatesAndKeepsInsideThePoints)
{
    THolder<DoSplineCalcStrategy> spline = DoSplineCalcStrategy::Create();
    spline->SetPoints({ Vector2(0, 0), Vector2(10, 0), Vector2(20, 0) });
    spline->SetLength(2.0f); // the segment length follows the length
    Vector2 v;
    // With length 2 each of the two segments lasts 1, so t = 1 lands on the middle point.
    spline->Calc(v, 1.0f);
    EXPECT_FLOAT_EQ(v.x, 10.0f);
    spline->Calc(v, 5.0f); // beyond the end: last segment's polynomial, from the last point on
    EXPECT_TRUE(std::isfinite(v.x));
    EXPECT_EQ(spline->GetCurrentSegment(), 2);
    spline->Calc(v, -3.0f);
    EXPECT_EQ(spline->GetCurrentSegment(), 0);
    // NaN fails every ordered comparison, so range checks alone may not catch it; the segment
    // index must still not go negative.
    spline->Calc(v, std::nanf(""));
    EXPECT_GE(spline->GetCurrentSegment(), 0);
}

TEST(StrategiesTest, SplineWithTooFewPointsStaysDefined)
{
    THolder<DoSplineCalcStrategy> spline = DoSplineCalcStrategy::Create();
    spline->SetLength(1.0f);
    Vector2 v(5, 5);
    // With no points Calc still succeeds and writes zero; the non-zero start values of v and h
    // prove the write. The argument's type picks the position or the heading overload.
    EXPECT_TRUE(spline->Calc(v, 0.5f));
    EXPECT_EQ(v, Vector2(0, 0));
    float h = 7.0f;
    EXPECT_TRUE(spline->Calc(h, 0.5f));
    EXPECT_EQ(h, 0.0f);

    spline->SetPoints({ Vector2(3, 4) });
    EXPECT_TRUE(spline->Calc(v, 0.7f));
    EXPECT_EQ(v, Vector2(3, 4));

    // Two points on a spline of length 0: no division by zero, the ends are the points.
    spline->SetLength(0.0f);
    spline->SetPoints({ Vector2(0, 0), Vector2(8, 0) });
    // At length 0, t = 0 already counts as the end and gives the last point; only a negative t
    // falls back to the first.
    spline->Calc(v, 0.0f);
    EXPECT_EQ(v, Vector2(8, 0));
    spline->Calc(v, -1.0f);
    EXPECT_EQ(v, Vector2(0, 0));
}

TEST(StrategiesTest, LineSplineLaysTheCurveAlongTheLine)
{
    THolder<DoBaseStrategy<Vector2>> points = DoLineSplineStrategy::Create(
        Vector2(0, 0), Vector2(100, 0), { Vector2(0, 0), Vector2(0.5f, 0), Vector2(1, 0) });
    ExpectNear(At(points, 0.5f), Vector2(50, 0));
    ExpectNear(At(points, 1.0f), Vector2(100, 0));

    // The cast goes down to the full strategy so that its float face can be held too. Two holders
    // then own one object, which relies on them sharing its count.
    THolder<DoBaseStrategy<float>> heading(dynamic_cast<DoLineSplineStrategy*>(points.Get()));
    float h = 0.0f;
    EXPECT_TRUE(heading->Calc(h, 0.5f));
    EXPECT_NEAR(h, 2.0f * Pi, 1e-5f);

    // Across the line: y of the control points runs along (-d.y, d.x).
    THolder<DoBaseStrategy<Vector2>> bent = DoLineSplineStrategy::Create(
        Vector2(10, 10), Vector2(10, 110), { Vector2(0, 0), Vector2(0.5f, 0.25f), Vector2(1, 0) });
    // With d = (0, 100), the control point (0.5, 0.25) gives x = 10 - 0.25 * 100 = -15 and y = 10
    // + 0.5 * 100 = 60.
    ExpectNear(At(bent, 0.5f), Vector2(-15, 60));
}

TEST(StrategiesTest, SplineFacesShareOneLifetime)
{
    // Held through both faces, the spline lives until the last holder lets go.
    THolder<DoBaseStrategy<float>> heading;
    {
        THolder<DoSplineCalcStrategy> spline = DoSplineCalcStrategy::Create();
        spline->SetLength(1.0f);
        spline->SetPoints({ Vector2(0, 0), Vector2(0, 10) });
        THolder<DoBaseStrategy<Vector2>> points = spline;
        // Once the block ends this is the sole holder, so a separate count for each face would
        // leave it pointing at a destroyed object.
        heading = spline;
    }
    float h = 1.0f;
    EXPECT_TRUE(heading->Calc(h, 0.5f));
    EXPECT_NEAR(h, 0.0f, 1e-6f); // moving along +y
}

TEST(StrategiesTest, SegmentProjection)
{
    EXPECT_FLOAT_EQ(SegmentProjection(0, 0, 10, 0, 0, 5), 0.0f);
    EXPECT_FLOAT_EQ(SegmentProjection(0, 0, 10, 0, 10, -3), 1.0f);
    // The result is the dot product over the squared length, 5 * 10 / 100 = 0.5; the distance from
    // the line has no effect, and points past the end exceed 1.
    EXPECT_FLOAT_EQ(SegmentProjection(0, 0, 10, 0, 5, 7), 0.5f);
    EXPECT_FLOAT_EQ(SegmentProjection(0, 0, 10, 0, 20, 0), 2.0f);
    EXPECT_FLOAT_EQ(SegmentProjection(2, 2, 2, 12, 0, 7), 0.5f);
    EXPECT_EQ(SegmentProjection(3, 3, 3, 3, 9, 9), 0.0f); // degenerate line
}
