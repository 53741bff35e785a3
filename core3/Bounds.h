#pragma once
// Axis-aligned bounds rectangle in world pixels. Width is right - left, height bottom - top.

#include <cfloat>

namespace Core {

struct Bounds {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    Bounds() = default;
    Bounds(float l, float r, float t, float b)
        : left(l)
        , right(r)
        , top(t)
        , bottom(b)
    {
    }

    // The start value of a union: any point widens it to that point.
    static Bounds EmptyUnion() { return Bounds(FLT_MAX, -FLT_MAX, FLT_MAX, -FLT_MAX); }

    void Expand(float x, float y)
    {
        if (x < left)
            left = x;
        if (x > right)
            right = x;
        if (y < top)
            top = y;
        if (y > bottom)
            bottom = y;
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace Core
