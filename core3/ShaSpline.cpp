/*
 * Turns a list of integer points into a smooth curve and answers questions about distances along
 * it. Each edit changes the integer points and the two float coordinate lists together, then calls
 * Rebuild, which solves the cubics, samples them and measures the lengths. The queries read those
 * results: FindSegmentAt turns a distance into a segment and parameter for the position and
 * tangent, while the pick queries search the points or samples. The strategy at the end turns
 * animation progress into a distance and asks the path for the point there.
 */
#include "core3/ShaSpline.h"

#include <cmath>
#include <cstddef>

namespace {

// Points nearer than this to a query count as hit by it.
constexpr double PickRadius = 20.0;

double Distance(double ax, double ay, double bx, double by) { return std::hypot(bx - ax, by - ay); }

} // namespace

ShaSpline::ShaSpline() = default;

ShaSpline::~ShaSpline() = default;

void ShaSpline::AddPoint(int x, int y)
{
    m_xValues.push_back(static_cast<float>(x));
    m_yValues.push_back(static_cast<float>(y));
    m_points.push_back({ x, y });
    Rebuild();
}

void ShaSpline::Clear()
{
    m_points.clear();
    m_xValues.clear();
    m_yValues.clear();
    m_totalLength = 0.0f;
    Rebuild();
}

void ShaSpline::SetPoint(int index, int x, int y)
{
    if (index < 0 || index >= static_cast<int>(m_points.size()))
        return;
    m_points[index] = { x, y };
    m_xValues[index] = static_cast<float>(x);
    m_yValues[index] = static_cast<float>(y);
    Rebuild();
}

// The new point is computed from the current cubics, before the lists change. Truncation and the
// new spacing of the point index can bend the curve slightly: a middle at 6.875 is stored as 6.
// With fewer than three points there are no cubics, so nothing is inserted.
void ShaSpline::InsertPointInSegment(int segment)
{
    if (segment < 0 || segment >= static_cast<int>(m_xCubics.size()))
        return;
    const int x = static_cast<int>(m_xCubics[segment].Eval(0.5f));
    const int y = static_cast<int>(m_yCubics[segment].Eval(0.5f));
    const std::size_t at = static_cast<std::size_t>(segment) + 1;
    m_points.insert(m_points.begin() + at, { x, y });
    m_xValues.insert(m_xValues.begin() + at, static_cast<float>(x));
    m_yValues.insert(m_yValues.begin() + at, static_cast<float>(y));
    Rebuild();
}

void ShaSpline::RemovePoint(int index)
{
    if (index < 0 || index >= static_cast<int>(m_points.size()))
        return;
    std::vector<IntPoint> rest = m_points;
    rest.erase(rest.begin() + index);
    // The same path as clearing and adding the remaining points again in order, built once.
    m_points.clear();
    m_xValues.clear();
    m_yValues.clear();
    // Needed when fewer than three points remain, because Rebuild then returns before it sets the
    // length.
    m_totalLength = 0.0f;
    for (const IntPoint& p : rest) {
        m_points.push_back(p);
        m_xValues.push_back(static_cast<float>(p.x));
        m_yValues.push_back(static_cast<float>(p.y));
    }
    Rebuild();
}

// Recomputes everything derived from the coordinate lists, in dependency order: cubics, then
// samples and segment lengths, then the total.
void ShaSpline::Rebuild()
{
    if (m_closed) {
        CalcNaturalCubicClosed(m_xValues, m_xCubics);
        CalcNaturalCubicClosed(m_yValues, m_yCubics);
    } else {
        CalcNaturalCubic(m_xValues, m_xCubics);
        CalcNaturalCubic(m_yValues, m_yCubics);
    }
    m_samples.clear();
    m_segmentLengths.clear();
    // This exit leaves the total length as it was, so an edit that can shrink the path to this
    // size must zero it first.
    if (m_xCubics.empty())
        return;

    // Only the very first sample is taken at t = 0; each segment then adds its samples from 1/24
    // to 1, and its end serves as the start of the next. Two segments give 2 x 24 + 1 = 49
    // samples, which is why FindSegment can divide a sample index by the step count.
    m_samples.push_back({ m_xCubics[0].Eval(0.0f), m_yCubics[0].Eval(0.0f) });
    for (std::size_t i = 0; i < m_xCubics.size(); ++i) {
        m_segmentLengths.push_back(0.0f);
        for (std::uint32_t j = 1; j <= m_steps; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(m_steps);
            const DoublePoint previous = m_samples.back();
            const DoublePoint sample { m_xCubics[i].Eval(u), m_yCubics[i].Eval(u) };
            m_samples.push_back(sample);
            m_segmentLengths[i] += static_cast<float>(Distance(previous.x, previous.y, sample.x, sample.y));
        }
    }

    m_totalLength = 0.0f;
    for (std::size_t k = 1; k < m_samples.size(); ++k) {
        m_totalLength += static_cast<float>(
            Distance(m_samples[k - 1].x, m_samples[k - 1].y, m_samples[k].x, m_samples[k].y));
    }
}

// Solves for the slope D at each value so that neighbouring cubics agree in first and second
// derivative, with zero second derivative at both ends. For the values 0, 10, 0 the slopes come
// out as 15, 0, -15.
void ShaSpline::CalcNaturalCubic(const std::vector<float>& x, std::vector<SplineCubic>& out)
{
    out.clear();
    if (x.size() < 3)
        return;
    const std::size_t n = x.size() - 1;
    std::vector<float> gamma(n + 1);
    std::vector<float> delta(n + 1);
    std::vector<float> D(n + 1);

    // Forward elimination of the tridiagonal system, whose diagonal is 2 in the first and last
    // rows and 4 between them. Each row needs the gamma and delta of the row before.
    gamma[0] = 0.5f;
    for (std::size_t i = 1; i < n; ++i)
        gamma[i] = 1.0f / (4.0f - gamma[i - 1]);
    gamma[n] = 1.0f / (2.0f - gamma[n - 1]);

    delta[0] = 3.0f * (x[1] - x[0]) * gamma[0];
    for (std::size_t i = 1; i < n; ++i)
        delta[i] = (3.0f * (x[i + 1] - x[i - 1]) - delta[i - 1]) * gamma[i];
    delta[n] = (3.0f * (x[n] - x[n - 1]) - delta[n - 1]) * gamma[n];

    D[n] = delta[n];
    // Back substitution from n - 1 down to 0; testing before the decrement keeps the unsigned
    // index from wrapping.
    for (std::size_t i = n; i-- > 0;)
        D[i] = delta[i] - gamma[i] * D[i + 1];

    // The coefficients make the cubic start at x[i] with slope D[i] and end at x[i + 1] with slope
    // D[i + 1]. In the example the first one is 0, 15, 0, -5, which gives 15 - 5 = 10 at t = 1.
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back({ x[i], D[i], 3.0f * (x[i + 1] - x[i]) - 2.0f * D[i] - D[i + 1],
            2.0f * (x[i] - x[i + 1]) + D[i] + D[i + 1] });
    }
}

// Same slope conditions as the open spline, but the ends are neighbours of each other, so each row
// has diagonal 4 and the system is cyclic. The extra column this creates is carried in w, while H,
// F and G reduce the last row along the way.
void ShaSpline::CalcNaturalCubicClosed(const std::vector<float>& x, std::vector<SplineCubic>& out)
{
    out.clear();
    if (x.size() < 3)
        return;
    const std::size_t n = x.size() - 1;
    std::vector<float> v(n + 1);
    std::vector<float> w(n + 1);
    std::vector<float> y(n + 1);
    std::vector<float> D(n + 1);

    float z = 1.0f / 4.0f;
    v[1] = z;
    w[1] = z;
    y[0] = z * 3.0f * (x[1] - x[n]);
    float H = 4.0f;
    float F = 3.0f * (x[0] - x[n - 1]);
    float G = 1.0f;
    for (std::size_t k = 1; k < n; ++k) {
        z = 1.0f / (4.0f - v[k]);
        v[k + 1] = z;
        w[k + 1] = -z * w[k];
        y[k] = z * (3.0f * (x[k + 1] - x[k - 1]) - y[k - 1]);
        H = H - G * w[k];
        F = F - G * y[k - 1];
        G = -v[k] * G;
    }
    H = H - (G + 1.0f) * (v[n] + w[n]);
    y[n] = F - (G + 1.0f) * y[n - 1];

    // D[n] appears in the equations of the other slopes, so it has to be solved first.
    D[n] = y[n] / H;
    D[n - 1] = y[n - 1] - (v[n] + w[n]) * D[n];
    for (std::size_t k = n - 1; k-- > 0;)
        D[k] = y[k] - v[k + 1] * D[k + 1] - w[k + 1] * D[n];

    for (std::size_t i = 0; i < n; ++i) {
        out.push_back({ x[i], D[i], 3.0f * (x[i + 1] - x[i]) - 2.0f * D[i] - D[i + 1],
            2.0f * (x[i] - x[i + 1]) + D[i] + D[i + 1] });
    }
    out.push_back(
        { x[n], D[n], 3.0f * (x[0] - x[n]) - 2.0f * D[n] - D[0], 2.0f * (x[n] - x[0]) + D[n] + D[0] });
}

// Subtracts segment lengths until the rest turns negative, then restores the last one. With
// lengths 100 and 50, distance 120 gives segment 1 and t = 20 / 50 = 0.4. A zero-length segment
// cannot turn the rest negative, so it is passed over and never divided by. Callers rule out
// negative distances beforehand.
bool ShaSpline::FindSegmentAt(float distance, int& segment, float& t) const
{
    float s = distance;
    for (std::size_t i = 0; i < m_segmentLengths.size(); ++i) {
        s -= m_segmentLengths[i];
        if (s < 0.0f) {
            s += m_segmentLengths[i];
            segment = static_cast<int>(i);
            t = s / m_segmentLengths[i];
            return true;
        }
    }
    return false;
}

ShaSpline::DoublePoint ShaSpline::GetPointAtDistance(float distance) const
{
    if (m_points.empty())
        return {};
    const DoublePoint first { static_cast<double>(m_points.front().x),
        static_cast<double>(m_points.front().y) };
    const DoublePoint last { static_cast<double>(m_points.back().x), static_cast<double>(m_points.back().y) };
    if (m_samples.empty())
        return last;
    if (distance < 0.0f)
        return first;
    // A distance equal to the length passes this test; if the walk then finds no segment, the
    // fallback below still returns the last point.
    if (distance > m_totalLength)
        return last;
    int segment = 0;
    float t = 0.0f;
    if (!FindSegmentAt(distance, segment, t))
        return last;
    return { m_xCubics[segment].Eval(t), m_yCubics[segment].Eval(t) };
}

ShaSpline::DoublePoint ShaSpline::GetTangentAtDistance(float distance) const
{
    if (m_xCubics.empty() || m_samples.empty() || distance < 0.0f || distance > m_totalLength)
        return {};
    int segment = 0;
    float t = 0.0f;
    // Unlike the position query, this one has no end point to fall back on, so a distance at the
    // very end can yield (0, 0).
    if (!FindSegmentAt(distance, segment, t))
        return {};
    const double dx = m_xCubics[segment].Derivative(t);
    const double dy = m_yCubics[segment].Derivative(t);
    const double length = std::hypot(dx, dy);
    // A path that stands still there (two equal points) has no direction.
    if (length == 0.0)
        return {};
    return { dx / length, dy / length };
}

float ShaSpline::GetDistanceAtPoint(int x, int y) const
{
    // Index 0 doubles as "none found", so the search starts at sample 1.
    std::size_t nearest = 0;
    double nearestDistance = PickRadius;
    for (std::size_t k = 1; k < m_samples.size(); ++k) {
        const double d = Distance(m_samples[k].x, m_samples[k].y, x, y);
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = k;
        }
    }
    if (nearest == 0)
        return 0.0f;

    // Sums the chords up to the sample before the nearest one, then adds the projected share of
    // the chord that ends at the nearest. If sample 3 is nearest, that is chords 0-1 and 1-2 in
    // full plus part of 2-3.
    float along = 0.0f;
    for (std::size_t k = 1; k < nearest; ++k) {
        along += static_cast<float>(
            Distance(m_samples[k - 1].x, m_samples[k - 1].y, m_samples[k].x, m_samples[k].y));
    }
    const DoublePoint& a = m_samples[nearest - 1];
    const DoublePoint& b = m_samples[nearest];
    const float step = static_cast<float>(Distance(a.x, a.y, b.x, b.y));
    return along + step * Core::SegmentProjection(a.x, a.y, b.x, b.y, x, y);
}

// Finds the foot of the perpendicular as a fraction f from a to b and measures from there. For a =
// (0, 0), b = (10, 0) and p = (4, 3), f is 0.4, the foot is (4, 0) and the result 3.
float ShaSpline::GetPointToSegmentDistance(double ax, double ay, double bx, double by, int px, int py)
{
    const double f = Core::SegmentProjection(ax, ay, bx, by, px, py);
    const double fx = ax + f * (bx - ax);
    const double fy = ay + f * (by - ay);
    return static_cast<float>(Distance(fx, fy, px, py));
}

int ShaSpline::FindPoint(int x, int y) const
{
    int found = -1;
    // Starting from the radius makes it the cutoff as well; a point exactly 20 away is not a hit.
    double nearestDistance = PickRadius;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const double d = Distance(m_points[i].x, m_points[i].y, x, y);
        if (d < nearestDistance) {
            nearestDistance = d;
            found = static_cast<int>(i);
        }
    }
    return found;
}

int ShaSpline::FindSegment(int x, int y) const
{
    if (m_samples.empty())
        return -1;
    std::size_t nearest = 0;
    double nearestDistance = Distance(m_samples[0].x, m_samples[0].y, x, y);
    for (std::size_t k = 1; k < m_samples.size(); ++k) {
        const double d = Distance(m_samples[k].x, m_samples[k].y, x, y);
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = k;
        }
    }
    if (nearestDistance >= PickRadius)
        return -1;
    // Sample 30, for example, gives 30 / 24 = segment 1.
    return static_cast<int>(nearest / m_steps);
}

ShaSpline::IntPoint ShaSpline::GetPoint(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_points.size()))
        return {};
    return m_points[index];
}

Core::THolder<Core::DoBaseStrategy<Core::Vector2>> DoShaSplineStrategy::Create(
    ShaSpline* path, float duration)
{
    return Core::THolder<Core::DoBaseStrategy<Core::Vector2>>(new DoShaSplineStrategy(path, duration));
}

DoShaSplineStrategy::DoShaSplineStrategy(ShaSpline* path, float duration)
    : m_duration(duration)
    , m_path(path)
{
}

bool DoShaSplineStrategy::Calc(Core::Vector2& value, const float& progress)
{
    if (!m_path)
        return false;
    // This is progress scaled by the duration, not a length along the path. With progress 0.25,
    // duration 2 and path length 400 it is 0.5, and the distance below becomes 0.5 x 400 / 2 =
    // 100. Progress below 0 or above 1 ends at the first or last point through GetPointAtDistance.
    m_lastDistance = progress * m_duration;
    const float length = m_path->GetLength();
    // progress x length in either form; the division is kept where it is defined.
    const float distance = m_duration != 0.0f ? m_lastDistance * length / m_duration : progress * length;
    const ShaSpline::DoublePoint p = m_path->GetPointAtDistance(distance);
    value = Core::Vector2(static_cast<float>(p.x), static_cast<float>(p.y));
    return true;
}
