#pragma once
// Motion strategies: small counted objects that turn a progress t into the value of one animated
// channel (a float such as a rotation or an opacity, a Vector2 such as a position or a scale, a
// transform key or a rectangle). They keep no link to the animated object.
//
// Calc receives the channel's current value, may overwrite it, and returns whether it produced a value.
// Angles are radians; the spiral, the ellipse and the spline heading put sine on x and cosine on y, so
// angle 0 points along +y and angle pi/2 along +x.

#include "core3/MathTypes.h"
#include "core3/RefCount.h"

#include <vector>

namespace Core {

// The do-nothing base of every strategy. The count is a virtual base so that an object with several
// strategy faces (the spline) has one count and lives as long as any face is held.
template <class T> class DoBaseStrategy : public virtual CRefCount {
public:
    virtual bool Calc(T& value, const float& t) { return false; }
};

template <class T> class DoNothingStrategy : public DoBaseStrategy<T> {
public:
    static THolder<DoBaseStrategy<T>> Create() { return THolder<DoBaseStrategy<T>>(new DoNothingStrategy()); }
};

namespace Detail {
    inline float Lerp(const float& from, const float& to, float t) { return (1.0f - t) * from + t * to; }

    inline Vector2 Lerp(const Vector2& from, const Vector2& to, float t)
    {
        return Vector2((1.0f - t) * from.x + t * to.x, (1.0f - t) * from.y + t * to.y);
    }
} // namespace Detail

// The straight line from `from` to `to`; a t outside 0..1 extrapolates. Defined for float and Vector2.
template <class T> class DoLineStrategy : public DoBaseStrategy<T> {
public:
    static THolder<DoBaseStrategy<T>> Create(const T& from, const T& to)
    {
        return THolder<DoBaseStrategy<T>>(new DoLineStrategy(from, to));
    }

    DoLineStrategy(const T& from, const T& to)
        : m_from(from)
        , m_to(to)
    {
    }

    bool Calc(T& value, const float& t) override
    {
        value = Detail::Lerp(m_from, m_to, t);
        return true;
    }

private:
    T m_from;
    T m_to;
};

// An outward spiral from the centre: radius grows linearly to `radius` at t = 1 over `turns` turns.
class DoSpiralStrategy : public DoBaseStrategy<Vector2> {
public:
    static THolder<DoBaseStrategy<Vector2>> Create(const Vector2& centre, float radius, float turns);

    DoSpiralStrategy(const Vector2& centre, float radius, float turns);
    bool Calc(Vector2& value, const float& t) override;

private:
    float m_radius;
    float m_turns;
    Vector2 m_centre;
};

// An arc around the centre whose angle and radii run linearly from their start to their end values.
class DoElipseStrategy : public DoBaseStrategy<Vector2> {
public:
    static THolder<DoBaseStrategy<Vector2>> Create(const Vector2& centre, const Vector2& startRadii,
        const Vector2& endRadii, float startAngle, float endAngle);
    // Each radius serves both axes.
    static THolder<DoBaseStrategy<Vector2>> Create(
        const Vector2& centre, float startRadius, float endRadius, float startAngle, float endAngle);

    DoElipseStrategy(const Vector2& centre, const Vector2& startRadii, const Vector2& endRadii,
        float startAngle, float endAngle);
    bool Calc(Vector2& value, const float& t) override;

private:
    Vector2 m_centre;
    Vector2 m_startRadii;
    Vector2 m_endRadii;
    float m_startAngle;
    float m_endAngle;
};

// A Catmull-Rom spline through control points, with two faces: as a Vector2 strategy it gives the point
// at t, as a float strategy the heading there. The curve passes through point k at t = k x segment
// length, where segment length = length / (point count - 1); the end points serve as their own outer
// neighbours and beyond the ends the first or last segment is extrapolated. With no points the last
// result is repeated (zero for a new spline); a single point is returned as it is.
class DoSplineCalcStrategy : public DoBaseStrategy<Vector2>, public DoBaseStrategy<float> {
public:
    static THolder<DoSplineCalcStrategy> Create();

    void SetPoints(const std::vector<Vector2>& points);
    void SetLength(const float& length);
    float GetLength() const { return m_length; }
    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    int GetCurrentSegment() const { return m_currentSegment; }

    bool Calc(Vector2& value, const float& t) override;
    bool Calc(float& heading, const float& t) override;

protected:
    Vector2 PointAt(float t);
    float HeadingAt(float t);

private:
    // The segment of t and the parameter u within it (0 at its start, 1 at its end); recomputes the
    // coefficients when the segment changes. Needs at least two points.
    float SelectSegment(float t);

    Vector2 m_a3;
    Vector2 m_a2;
    Vector2 m_a1;
    Vector2 m_a0;
    std::vector<Vector2> m_points;
    float m_length = 0.0f;
    float m_segmentLength = 0.0f;
    int m_currentSegment = -1;
    Vector2 m_lastPoint;
    float m_lastHeading = 0.0f;
};

// A spline laid along the line from `from` to `to`. Its control points are in the line's own frame: x
// runs along the line (0 at from, 1 at to), y across it along (-d.y, d.x), both in units of the line's
// length d = to - from. The spline spans t from 0 to 1.
class DoLineSplineStrategy : public DoSplineCalcStrategy {
public:
    static THolder<DoBaseStrategy<Vector2>> Create(
        const Vector2& from, const Vector2& to, const std::vector<Vector2>& points);

    void Init(const Vector2& from, const Vector2& to, const std::vector<Vector2>& points);

    bool Calc(Vector2& value, const float& t) override;
    bool Calc(float& heading, const float& t) override;

private:
    float m_lineAngle = 0.0f;
    Vector2 m_axisX;
    Vector2 m_axisY;
    Vector2 m_origin;
};

// The parameter of the point of the line through a and b nearest to p: 0 at a, 1 at b. A degenerate
// line (a equal to b) gives 0.
float SegmentProjection(double ax, double ay, double bx, double by, int px, int py);

} // namespace Core
