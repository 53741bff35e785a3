/*
 * Computes points and headings along spirals, ellipse arcs and splines from a progress value t.
 * The spiral and the ellipse depend on nothing but t and their construction values, while a spline
 * also keeps the coefficients of its current segment between calls. Its Calc goes through PointAt
 * or HeadingAt to SelectSegment, which refreshes those coefficients when needed and returns the
 * local parameter u for the polynomial. The line spline evaluates the same curve in a frame of its
 * own and then maps the point onto the line.
 */
#include "core3/Strategies.h"

#include <algorithm>
#include <cmath>

namespace Core {

namespace {
    constexpr float TwoPi = 6.2831855f;
} // namespace

THolder<DoBaseStrategy<Vector2>> DoSpiralStrategy::Create(const Vector2& centre, float radius, float turns)
{
    return THolder<DoBaseStrategy<Vector2>>(new DoSpiralStrategy(centre, radius, turns));
}

DoSpiralStrategy::DoSpiralStrategy(const Vector2& centre, float radius, float turns)
    : m_radius(radius)
    , m_turns(turns)
    , m_centre(centre)
{
}

bool DoSpiralStrategy::Calc(Vector2& value, const float& t)
{
    const float r = m_radius * t;
    // Radius and angle both grow with t. With radius 10, 1 turn and t = 0.25, r is 2.5 and a is
    // pi/2, which gives the centre plus (2.5, 0).
    const float a = TwoPi * m_turns * t;
    value = Vector2(m_centre.x + r * std::sin(a), m_centre.y + r * std::cos(a));
    return true;
}

THolder<DoBaseStrategy<Vector2>> DoElipseStrategy::Create(const Vector2& centre, const Vector2& startRadii,
    const Vector2& endRadii, float startAngle, float endAngle)
{
    return THolder<DoBaseStrategy<Vector2>>(
        new DoElipseStrategy(centre, startRadii, endRadii, startAngle, endAngle));
}

THolder<DoBaseStrategy<Vector2>> DoElipseStrategy::Create(
    const Vector2& centre, float startRadius, float endRadius, float startAngle, float endAngle)
{
    return Create(
        centre, Vector2(startRadius, startRadius), Vector2(endRadius, endRadius), startAngle, endAngle);
}

DoElipseStrategy::DoElipseStrategy(const Vector2& centre, const Vector2& startRadii, const Vector2& endRadii,
    float startAngle, float endAngle)
    : m_centre(centre)
    , m_startRadii(startRadii)
    , m_endRadii(endRadii)
    , m_startAngle(startAngle)
    , m_endAngle(endAngle)
{
}

bool DoElipseStrategy::Calc(Vector2& value, const float& t)
{
    // The angle is interpolated as a plain number and not wrapped: 0 to 4 pi makes two full turns,
    // and an end angle below the start angle runs the other way round.
    const float a = (1.0f - t) * m_startAngle + t * m_endAngle;
    const Vector2 r = Detail::Lerp(m_startRadii, m_endRadii, t);
    value = Vector2(m_centre.x + r.x * std::sin(a), m_centre.y + r.y * std::cos(a));
    return true;
}

THolder<DoSplineCalcStrategy> DoSplineCalcStrategy::Create()
{
    return THolder<DoSplineCalcStrategy>(new DoSplineCalcStrategy());
}

void DoSplineCalcStrategy::SetPoints(const std::vector<Vector2>& points)
{
    m_points = points;
    // One point has no segment; it is returned as it is (see PointAt).
    m_segmentLength = m_points.size() >= 2 ? m_length / static_cast<float>(m_points.size() - 1) : 0.0f;
    // No segment has index -1, so the next SelectSegment must compute its coefficients from the
    // new points. Without this, an unchanged index would keep those of the old points.
    m_currentSegment = -1;
}

void DoSplineCalcStrategy::SetLength(const float& length)
{
    // The coefficients depend on the points alone, so the current segment can stay as it is when
    // the length changes.
    m_length = length;
    if (m_points.size() >= 2)
        m_segmentLength = m_length / static_cast<float>(m_points.size() - 1);
}

// With 5 points and length 1, last is 4 and the segment length 0.25; t = 0.6 gives q = 2.4, so
// segment 2 is chosen and u = 0.1 / 0.25 = 0.4. A negative t stays in segment 0 with a negative u.
float DoSplineCalcStrategy::SelectSegment(float t)
{
    const int last = static_cast<int>(m_points.size()) - 1;
    int i = 0;
    if (m_segmentLength > 0.0f) {
        const float q = (t > m_length ? m_length : t) / m_segmentLength;
        // Written so that a NaN or an infinite quotient cannot reach the integer conversion.
        if (q >= static_cast<float>(last))
            i = last;
        else if (q > 0.0f)
            i = static_cast<int>(q);
    } else if (t >= m_length) {
        i = last; // a spline of length 0 (or less) is its last point from there on
    }

    if (i != m_currentSegment) {
        m_currentSegment = i;
        const int n = last + 1;
        // From the end of the spline on, i is the last point, which has no successor; the clamped
        // indices then repeat that point for p2 and p3.
        const int i2 = std::min(i + 1, n - 1);
        const Vector2& p0 = m_points[i == 0 ? 0 : i - 1];
        const Vector2& p1 = m_points[i];
        const Vector2& p2 = m_points[i2];
        const Vector2& p3 = m_points[std::min(i2 + 1, n - 1)];
        // These are the coefficients of twice the curve. At u = 0 only m_a0 = 2 p1 is left, and at
        // u = 1 the four add up to 2 p2, so neighbouring segments meet in their shared control
        // point once PointAt has halved the sum.
        m_a3 = Vector2(-p0.x + 3.0f * p1.x - 3.0f * p2.x + p3.x, -p0.y + 3.0f * p1.y - 3.0f * p2.y + p3.y);
        m_a2 = Vector2(
            2.0f * p0.x - 5.0f * p1.x + 4.0f * p2.x - p3.x, 2.0f * p0.y - 5.0f * p1.y + 4.0f * p2.y - p3.y);
        m_a1 = Vector2(-p0.x + p2.x, -p0.y + p2.y);
        m_a0 = Vector2(2.0f * p1.x, 2.0f * p1.y);
    }
    // Negated so that a NaN segment length also ends here. With u = 0 the result is the chosen
    // control point itself.
    if (!(m_segmentLength > 0.0f))
        return 0.0f;
    return (t - static_cast<float>(i) * m_segmentLength) / m_segmentLength;
}

Vector2 DoSplineCalcStrategy::PointAt(float t)
{
    if (m_points.empty())
        return m_lastPoint;
    if (m_points.size() == 1) {
        m_lastPoint = m_points.front();
        return m_lastPoint;
    }
    const float u = SelectSegment(t);
    Vector2 sum = m_a0;
    float power = u;
    sum.x += m_a1.x * power;
    sum.y += m_a1.y * power;
    power *= u;
    sum.x += m_a2.x * power;
    sum.y += m_a2.y * power;
    power *= u;
    sum.x += m_a3.x * power;
    sum.y += m_a3.y * power;
    m_lastPoint = Vector2(sum.x / 2.0f, sum.y / 2.0f);
    return m_lastPoint;
}

float DoSplineCalcStrategy::HeadingAt(float t)
{
    if (m_points.size() < 2)
        return m_lastHeading;
    const float u = SelectSegment(t);
    // The derivative of the doubled polynomial is not halved, as a common positive factor does not
    // change the angle that atan2 gives.
    const float dx = 3.0f * u * u * m_a3.x + 2.0f * u * m_a2.x + m_a1.x;
    const float dy = 3.0f * u * u * m_a3.y + 2.0f * u * m_a2.y + m_a1.y;
    m_lastHeading = std::atan2(dx, dy);
    return m_lastHeading;
}

bool DoSplineCalcStrategy::Calc(Vector2& value, const float& t)
{
    value = PointAt(t);
    return true;
}

bool DoSplineCalcStrategy::Calc(float& heading, const float& t)
{
    heading = HeadingAt(t);
    return true;
}

THolder<DoBaseStrategy<Vector2>> DoLineSplineStrategy::Create(
    const Vector2& from, const Vector2& to, const std::vector<Vector2>& points)
{
    DoLineSplineStrategy* strategy = new DoLineSplineStrategy();
    // The holder takes the object before Init, which copies the points and may throw, so the
    // object is released in that case too. The raw pointer stays in use because DoBaseStrategy has
    // no Init.
    THolder<DoBaseStrategy<Vector2>> holder(strategy);
    strategy->Init(from, to, points);
    return holder;
}

void DoLineSplineStrategy::Init(const Vector2& from, const Vector2& to, const std::vector<Vector2>& points)
{
    m_origin = from;
    m_axisX = Vector2(to.x - from.x, to.y - from.y);
    m_lineAngle = std::atan2(m_axisX.x, m_axisX.y);
    // The line's vector turned by a quarter turn with its length kept: (3, 4) gives (-4, 3).
    m_axisY = Vector2(-m_axisX.y, m_axisX.x);
    // SetPoints divides this length among the segments. The opposite order would end the same, as
    // SetLength repeats the division.
    SetLength(1.0f);
    SetPoints(points);
}

bool DoLineSplineStrategy::Calc(Vector2& value, const float& t)
{
    const Vector2 p = PointAt(t);
    // From (10, 0) to (20, 0) the axes are (10, 0) and (0, 10), so the local point (0.5, 0.2)
    // becomes (15, 2).
    value = Vector2(
        m_origin.x + m_axisX.x * p.x + m_axisY.x * p.y, m_origin.y + m_axisX.y * p.x + m_axisY.y * p.y);
    return true;
}

bool DoLineSplineStrategy::Calc(float& heading, const float& t)
{
    heading = TwoPi - HeadingAt(t) + m_lineAngle;
    return true;
}

float SegmentProjection(double ax, double ay, double bx, double by, int px, int py)
{
    // The differences are taken in double and narrowed afterwards, so large coordinates close
    // together keep their distance.
    const float dx = static_cast<float>(bx - ax);
    const float dy = static_cast<float>(by - ay);
    const float qx = static_cast<float>(px - ax);
    const float qy = static_cast<float>(py - ay);
    const float lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0.0f)
        return 0.0f;
    // The result is not limited to the stretch between a and b: with a = (0, 0) and b = (10, 0),
    // the point (4, 3) gives 40 / 100 = 0.4 and (15, 0) gives 1.5.
    return (dx * qx + dy * qy) / lengthSquared;
}

} // namespace Core
