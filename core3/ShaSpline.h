#pragma once
// A smooth path through a list of integer points: each coordinate is a natural cubic spline over the
// point index, one cubic per segment between consecutive points (at least three points make a path).
// The path is measured by sampling each segment at 24 parameter steps, so a position can be asked for by
// distance along the path. DoShaSplineStrategy moves a fly action's position along such a path; within
// a segment distance maps linearly to the cubics' parameter, so the pace is even per segment.
//
// Every change of the points rebuilds the whole path. Main thread only.

#include "core3/Strategies.h"

#include <cstdint>
#include <vector>

// One segment of one coordinate, t from 0 to 1: a + t (b + t (c + t d)).
struct SplineCubic {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;

    float Eval(float t) const { return a + t * (b + t * (c + t * d)); }
    float Derivative(float t) const { return b + t * (2.0f * c + 3.0f * d * t); }
};

// A plain object: its creator owns and deletes it.
class ShaSpline {
public:
    struct IntPoint {
        int x = 0;
        int y = 0;
    };
    struct DoublePoint {
        double x = 0.0;
        double y = 0.0;
    };

    ShaSpline();
    virtual ~ShaSpline();

    void AddPoint(int x, int y);
    // Forgets every point; the length becomes 0.
    void Clear();
    // An index outside the points does nothing.
    void SetPoint(int index, int x, int y);
    // Adds the path's point at the middle of the segment (t = 0.5, truncated to integers) as a new point
    // after the segment's first point. A segment that does not exist does nothing.
    void InsertPointInSegment(int segment);
    // An index outside the points does nothing.
    void RemovePoint(int index);

    // The point at that distance along the path: (0, 0) for an empty path, the last point when the path
    // has fewer than three points or the distance lies past its end, the first point before its start.
    DoublePoint GetPointAtDistance(float distance) const;
    // The unit direction of the path at that distance; (0, 0) where the path has no direction there.
    DoublePoint GetTangentAtDistance(float distance) const;
    // The distance along the path nearest to (x, y); 0 when no sample of the path lies within 20 pixels.
    float GetDistanceAtPoint(int x, int y) const;
    // The distance from p to the line through a and b.
    static float GetPointToSegmentDistance(double ax, double ay, double bx, double by, int px, int py);
    // The index of the point nearest to (x, y) within 20 pixels (the first of equally near ones); -1 when
    // none is.
    int FindPoint(int x, int y) const;
    // The sample nearest to (x, y), within 20 pixels, as its index divided by the steps per segment; -1
    // when no sample is that near.
    int FindSegment(int x, int y) const;
    // (0, 0) for an index outside the points.
    IntPoint GetPoint(int index) const;
    float GetLength() const { return m_totalLength; }

    // The cubics of a natural spline through the values (n - 1 cubics for n values), and of the closed
    // one (n cubics, the last joining the last value back to the first). Fewer than three values give
    // none; out is emptied first.
    static void CalcNaturalCubic(const std::vector<float>& values, std::vector<SplineCubic>& out);
    static void CalcNaturalCubicClosed(const std::vector<float>& values, std::vector<SplineCubic>& out);

private:
    void Rebuild();
    // The segment and its parameter at that distance, as GetPointAtDistance walks them; false when the
    // walk finds none.
    bool FindSegmentAt(float distance, int& segment, float& t) const;

    std::vector<SplineCubic> m_yCubics;
    std::vector<SplineCubic> m_xCubics;
    std::vector<float> m_xValues;
    std::vector<float> m_yValues;
    std::vector<IntPoint> m_points;
    std::vector<DoublePoint> m_samples;
    std::vector<float> m_segmentLengths;
    float m_totalLength = 0.0f;
    std::uint32_t m_steps = 24;
    bool m_closed = false;
};

// The position strategy along a path: progress p gives the point at p x the path's length. The path is
// not owned and must outlive the strategy.
class DoShaSplineStrategy : public Core::DoBaseStrategy<Core::Vector2> {
public:
    static Core::THolder<Core::DoBaseStrategy<Core::Vector2>> Create(ShaSpline* path, float duration);

    DoShaSplineStrategy(ShaSpline* path, float duration);
    // Without a path the value is left alone and false returned.
    bool Calc(Core::Vector2& value, const float& progress) override;

    float GetLastDistance() const { return m_lastDistance; }

private:
    float m_lastDistance = 0.0f;
    float m_duration;
    ShaSpline* m_path;
};
