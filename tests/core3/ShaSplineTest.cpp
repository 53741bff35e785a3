/*
 * Checks ShaSpline, a path through given points that is asked for positions and directions by
 * distance travelled, and the strategy that moves a fly action along it. The fixture's path is
 * straight and starts at 0, so a distance along it equals the x coordinate and expected values can
 * be read off directly; tests that need a bend or a special case build their own path. A path has
 * a length only from three points on. The last two tests check the cubic segments themselves: that
 * they pass through the values and join without a jump in slope or curvature.
 */
#include "core3/ShaSpline.h"

#include "core3/Container.h"
#include "core3/FlyActions.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Core;

namespace {

// Within float rounding of the path computations.
constexpr double Near = 1e-3;

class ShaSplineTest : public ::testing::Test {
protected:
    // The straight path (0, 0), (100, 0), (200, 0): two segments of 100.
    void SetUp() override
    {
        line.AddPoint(0, 0);
        line.AddPoint(100, 0);
        line.AddPoint(200, 0);
    }

    ShaSpline line;
};

void ExpectPoint(const ShaSpline::DoublePoint& p, double x, double y, const char* what = "")
{
    EXPECT_NEAR(p.x, x, Near) << what;
    EXPECT_NEAR(p.y, y, Near) << what;
}

} // namespace

TEST_F(ShaSplineTest, PointsAlongAStraightPath)
{
    EXPECT_NEAR(line.GetLength(), 200.0f, Near);
    struct Case {
        float distance;
        double x;
    };
    // Distances outside the path are clamped to its ends: 250 gives the last point, -1 the first.
    const std::vector<Case> cases = { { 0, 0 }, { 50, 50 }, { 100, 100 }, { 150, 150 }, { 199, 199 },
        { 200, 200 }, { 250, 200 }, { -1, 0 } };
    for (const Case& c : cases) {
        const ShaSpline::DoublePoint p = line.GetPointAtDistance(c.distance);
        EXPECT_NEAR(p.x, c.x, Near) << c.distance;
        EXPECT_EQ(p.y, 0.0) << c.distance;
    }
}

TEST(ShaSpline, PathsOfFewerThanThreePoints)
{
    ShaSpline path;
    // An empty path answers with the origin.
    ExpectPoint(path.GetPointAtDistance(10), 0, 0);
    EXPECT_EQ(path.GetLength(), 0.0f);

    path.AddPoint(5, 6);
    for (float d : { -5.0f, 0.0f, 3.0f })
        ExpectPoint(path.GetPointAtDistance(d), 5, 6);
    // Two points still make no curve: the answer is the last point at every distance, even 0, with
    // no movement between the two.
    path.AddPoint(40, 50);
    for (float d : { -5.0f, 0.0f, 30.0f, 1000.0f })
        ExpectPoint(path.GetPointAtDistance(d), 40, 50);
    EXPECT_EQ(path.GetLength(), 0.0f);
    ExpectPoint(path.GetTangentAtDistance(0), 0, 0);
    EXPECT_EQ(path.FindSegment(5, 6), -1);
}

TEST_F(ShaSplineTest, ClearEmptiesThePath)
{
    line.Clear();
    EXPECT_EQ(line.GetLength(), 0.0f);
    ExpectPoint(line.GetPointAtDistance(50), 0, 0);
    EXPECT_EQ(line.FindPoint(0, 0), -1);
    // After Clear the path starts again from nothing, so two points give no length, and the third
    // brings it back. The stretch from (3, 4) to (3, 40) alone measures 36.
    line.AddPoint(1, 2);
    line.AddPoint(3, 4);
    EXPECT_EQ(line.GetLength(), 0.0f);
    line.AddPoint(3, 40);
    EXPECT_GT(line.GetLength(), 36.0f);
}

TEST_F(ShaSplineTest, TheStrategyMovesByProgressTimesLength)
{
    THolder<DoBaseStrategy<Vector2>> strategy = DoShaSplineStrategy::Create(&line, 2.0f);
    // Calc overwrites the value instead of adding to it, so this start leaves no trace: 0.25 * 200
    // gives x = 50.
    Vector2 v(-7, -7);
    EXPECT_TRUE(strategy->Calc(v, 0.25f));
    EXPECT_NEAR(v.x, 50.0f, Near);
    EXPECT_EQ(v.y, 0.0f);
    // The last distance is progress times duration, 0.25 * 2 = 0.5, not the 50 units travelled
    // along the path.
    EXPECT_FLOAT_EQ(static_cast<DoShaSplineStrategy*>(strategy.Get())->GetLastDistance(), 0.5f);
    EXPECT_TRUE(strategy->Calc(v, 1.0f));
    EXPECT_NEAR(v.x, 200.0f, Near);
    EXPECT_EQ(v.y, 0.0f);

    // A duration of 0 still gives progress x length.
    THolder<DoBaseStrategy<Vector2>> instant = DoShaSplineStrategy::Create(&line, 0.0f);
    EXPECT_TRUE(instant->Calc(v, 0.75f));
    EXPECT_NEAR(v.x, 150.0f, Near);
}

TEST_F(ShaSplineTest, AFlyActionFollowsThePath)
{
    // The two halves mirror each other around x = 100, so half of the length ends exactly at the
    // middle point.
    ShaSpline bend;
    bend.AddPoint(0, 0);
    bend.AddPoint(100, 100);
    bend.AddPoint(200, 0);
    THolder<CContainer> target = CContainer::Create();
    CActionWorker worker;
    worker.AddAction(CFlyAction::CreateMove(target, 1.0f, DoShaSplineStrategy::Create(&bend, 1.0f), false));
    worker.UpdateActions(0.5f);
    // Halfway along a symmetric path is its middle point.
    EXPECT_NEAR(target->GetPosition().x, 100.0f, 0.01f);
    EXPECT_NEAR(target->GetPosition().y, 100.0f, 0.01f);
    // The two steps add up to the whole duration of 1, which puts the target on the last point.
    worker.UpdateActions(0.5f);
    EXPECT_NEAR(target->GetPosition().x, 200.0f, 0.01f);
    EXPECT_NEAR(target->GetPosition().y, 0.0f, 0.01f);
}

TEST_F(ShaSplineTest, FindingPointsAndSegments)
{
    // Point 1 is about 5.8 away. A point is found only when it is closer than 20, so 30 away gives
    // -1, and 19 is found where exactly 20 is not.
    EXPECT_EQ(line.FindPoint(105, 3), 1);
    EXPECT_EQ(line.FindPoint(130, 0), -1);
    EXPECT_EQ(line.FindPoint(-19, 0), 0);
    EXPECT_EQ(line.FindPoint(-20, 0), -1); // not closer than 20

    ShaSpline twins;
    twins.AddPoint(0, 0);
    twins.AddPoint(10, 0);
    twins.AddPoint(20, 0);
    // Points 0 and 1 are both 5 away.
    EXPECT_EQ(twins.FindPoint(5, 0), 0); // the first of equally near points

    EXPECT_EQ(line.FindSegment(40, 2), 0);
    EXPECT_EQ(line.FindSegment(160, -5), 1);
    // 50 away from the path is too far for either segment.
    EXPECT_EQ(line.FindSegment(100, 50), -1);
}

TEST_F(ShaSplineTest, DistanceAtAPointAndToASegment)
{
    EXPECT_NEAR(line.GetDistanceAtPoint(50, 5), 50.0f, Near);
    // The foot of the point lies 51 into the second segment: 100 + 51 = 151.
    EXPECT_NEAR(line.GetDistanceAtPoint(151, -3), 151.0f, Near);
    // 0 is also the answer for a point too far from the path, so by itself it does not mean the
    // start.
    EXPECT_EQ(line.GetDistanceAtPoint(50, 30), 0.0f);

    EXPECT_FLOAT_EQ(ShaSpline::GetPointToSegmentDistance(0, 0, 10, 0, 5, 3), 3.0f);
    // The foot point is not clamped to the segment.
    EXPECT_FLOAT_EQ(ShaSpline::GetPointToSegmentDistance(0, 0, 10, 0, 20, -4), 4.0f);
    // A segment without length has no direction to project on; the distance to its single point is
    // taken, here 5 from the sides 3 and 4.
    EXPECT_FLOAT_EQ(ShaSpline::GetPointToSegmentDistance(0, 0, 0, 0, 3, 4), 5.0f);
}

TEST_F(ShaSplineTest, TangentAlongThePath)
{
    ExpectPoint(line.GetTangentAtDistance(20), 1, 0);
    ExpectPoint(line.GetTangentAtDistance(180), 1, 0);
    // Outside the path there is no direction, whereas GetPointAtDistance clamps to the ends.
    ExpectPoint(line.GetTangentAtDistance(-1), 0, 0);
    ExpectPoint(line.GetTangentAtDistance(201), 0, 0);

    // The segments are 100 and 200 long, so 150 falls in the second. The tangent has length 1
    // however long the segment is, and points to smaller y.
    ShaSpline up;
    up.AddPoint(0, 300);
    up.AddPoint(0, 200);
    up.AddPoint(0, 0);
    const ShaSpline::DoublePoint t = up.GetTangentAtDistance(150);
    EXPECT_NEAR(t.x, 0.0, Near);
    EXPECT_NEAR(t.y, -1.0, Near);

    // A path that stands still has no length: no direction, and its last point.
    ShaSpline still;
    still.AddPoint(7, 7);
    still.AddPoint(7, 7);
    still.AddPoint(7, 7);
    ExpectPoint(still.GetTangentAtDistance(0), 0, 0);
    ExpectPoint(still.GetPointAtDistance(0), 7, 7);
}

TEST_F(ShaSplineTest, EditingThePoints)
{
    // The new point becomes number 1 and the later ones move up by one. It lies on the curve, so
    // the length stays 200.
    line.InsertPointInSegment(0);
    // The middle of the segment, truncated: the cubics give 50 up to float rounding, which may fall below.
    EXPECT_NEAR(line.GetPoint(1).x, 50, 1);
    EXPECT_EQ(line.GetPoint(1).y, 0);
    EXPECT_EQ(line.GetPoint(2).x, 100);
    EXPECT_EQ(line.GetPoint(3).x, 200);
    EXPECT_NEAR(line.GetLength(), 200.0f, 0.01f);
    // Four points make segments 0 to 2, so all three of these numbers are out of range and
    // ignored.
    for (int segment : { -1, 3, 4 })
        line.InsertPointInSegment(segment);
    EXPECT_EQ(line.GetPoint(4).x, 0); // nothing was added: (0, 0) past the end

    line.SetPoint(3, 200, 100);
    EXPECT_EQ(line.GetPoint(3).y, 100);
    // A distance far past the end shows the moved last point, so the path was computed again after
    // SetPoint.
    ExpectPoint(line.GetPointAtDistance(1e6f), 200, 100);
    // Indexes outside 0 to 3 change nothing.
    line.SetPoint(4, 1, 1);
    line.SetPoint(-1, 1, 1);

    // Leaves (0, 0), (100, 0), (200, 100). The straight lines between them already add up to about
    // 241, hence a length above 200.
    line.RemovePoint(1);
    EXPECT_EQ(line.GetPoint(1).x, 100);
    EXPECT_EQ(line.GetPoint(2).y, 100);
    EXPECT_GT(line.GetLength(), 200.0f);
    // There is no point 7, so nothing is removed; the next call takes the count from three to two.
    line.RemovePoint(7);
    line.RemovePoint(0);
    // Two points left: no path, only its last point.
    EXPECT_EQ(line.GetLength(), 0.0f);
    ExpectPoint(line.GetPointAtDistance(10), 200, 100);
    // Reading outside the range gives (0, 0), as it does past the end.
    EXPECT_EQ(line.GetPoint(-1).x, 0);
}

TEST(ShaSplineCubics, OpenSplineIsNaturalAndSmooth)
{
    // Five values give four cubics, each running over a parameter from 0 to 1 between two
    // neighbouring values.
    const std::vector<float> values = { 0, 30, -10, 50, 20 };
    std::vector<SplineCubic> cubics;
    ShaSpline::CalcNaturalCubic(values, cubics);
    ASSERT_EQ(cubics.size(), 4u);
    for (std::size_t i = 0; i < cubics.size(); ++i) {
        EXPECT_FLOAT_EQ(cubics[i].Eval(0), values[i]);
        EXPECT_NEAR(cubics[i].Eval(1), values[i + 1], 1e-4f);
        if (i + 1 < cubics.size()) {
            // Equal slopes on both sides of an inner point keep the path free of corners.
            EXPECT_NEAR(cubics[i].Derivative(1), cubics[i + 1].Derivative(0), 1e-4f);
            // Second derivatives meet: 2c + 6d at the end, 2c at the start of the next.
            EXPECT_NEAR(2 * cubics[i].c + 6 * cubics[i].d, 2 * cubics[i + 1].c, 1e-3f);
        }
    }
    // Natural ends: no curvature at the first and the last point.
    EXPECT_NEAR(cubics.front().c, 0.0f, 1e-4f);
    EXPECT_NEAR(2 * cubics.back().c + 6 * cubics.back().d, 0.0f, 1e-3f);

    // Too few values empty the output, which still held the four cubics from above.
    ShaSpline::CalcNaturalCubic({ 1, 2 }, cubics);
    EXPECT_TRUE(cubics.empty());
}

TEST(ShaSplineCubics, ClosedSplineJoinsTheLastPointToTheFirst)
{
    for (const std::vector<float>& values :
        { std::vector<float> { 0, 100, 40 }, std::vector<float> { 0, 30, -10, 50, 20 } }) {
        std::vector<SplineCubic> cubics;
        ShaSpline::CalcNaturalCubicClosed(values, cubics);
        // A closed spline has as many cubics as values: the extra one leads from the last value
        // back to the first.
        const std::size_t n = values.size();
        ASSERT_EQ(cubics.size(), n);
        for (std::size_t i = 0; i < n; ++i) {
            const SplineCubic& here = cubics[i];
            // The modulo makes the first cubic the neighbour of the last, so the closing joint is
            // checked like the others.
            const SplineCubic& next = cubics[(i + 1) % n];
            EXPECT_FLOAT_EQ(here.Eval(0), values[i]);
            EXPECT_NEAR(here.Eval(1), values[(i + 1) % n], 1e-3f);
            EXPECT_NEAR(here.Derivative(1), next.Derivative(0), 1e-3f) << "segment " << i;
            EXPECT_NEAR(2 * here.c + 6 * here.d, 2 * next.c, 1e-3f) << "segment " << i;
        }
    }
    // Starts with one element, so an empty result proves that the call cleared it.
    std::vector<SplineCubic> none { SplineCubic {} };
    ShaSpline::CalcNaturalCubicClosed({ 3, 4 }, none);
    EXPECT_TRUE(none.empty());
}
