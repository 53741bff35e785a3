/*
 * Computes triangle, cube-map and cosine values in free functions that keep no state, apart from
 * RandomSigned, which advances the std::rand generator. Incircle builds on TriangleArea and
 * TrianglePerimeter; the others stand alone.
 */
#include "core3/Geometry.h"

#include "core3/VectorMath.h"

#include <cmath>
#include <cstdlib>

namespace Core {

Matrix3& TangentBasis(Matrix3& out, const Vector3& p0, const Vector3& p1, const Vector3& p2,
    const Vector2& uv0, const Vector2& uv1, const Vector2& uv2, const Vector3& normal)
{
    for (int g = 0; g < 3; ++g) {
        const Vector3 e1(p1[g] - p0[g], uv1.x - uv0.x, uv1.y - uv0.y);
        const Vector3 e2(p2[g] - p0[g], uv2.x - uv0.x, uv2.y - uv0.y);
        Vector3 c;
        Cross(c, e1, e2);
        // c.x is the determinant of the texture edges and is the same for all three axes, so
        // either all rows are written or none. With texture edges (1, 0) and (0, 1) and position
        // edges 1 and 0 on this axis, c is (1, -1, 0): tangent cell 1, binormal cell 0.
        if (std::fabs(c.x) > 1.0e-5f) {
            out[3 * g] = -c.y / c.x;
            out[3 * g + 1] = -c.z / c.x;
        }
    }
    Vector3 t(out[0], out[3], out[6]);
    Vector3 b(out[1], out[4], out[7]);
    Scale(t, 1.0f / Length(t));
    Scale(b, 1.0f / Length(b));
    Vector3 n;
    Cross(n, t, b);
    Scale(n, 1.0f / Length(n));
    // Rebuilt from n and t, since a skewed texture mapping gives a binormal that is not
    // perpendicular to the tangent. This comes before n may be flipped, so the flip leaves t and b
    // as they are.
    Cross(b, n, t);
    float d;
    if (Dot(d, n, normal) < 0.0f)
        Scale(n, -1.0f);
    out[0] = t.x;
    out[3] = t.y;
    out[6] = t.z;
    out[1] = b.x;
    out[4] = b.y;
    out[7] = b.z;
    out[2] = n.x;
    out[5] = n.y;
    out[8] = n.z;
    return out;
}

Vector3& CubeMapDirection(int face, int x, int y, int size, Vector3& out)
{
    // Maps the texel centre into -1 to 1: for size 4, x = 0 gives -0.75 and x = 3 gives 0.75.
    const float s = ((static_cast<float>(x) + 0.5f) / static_cast<float>(size)) * 2.0f - 1.0f;
    const float t = ((static_cast<float>(y) + 0.5f) / static_cast<float>(size)) * 2.0f - 1.0f;
    switch (static_cast<unsigned>(face)) {
    case 0:
        out = Vector3(1.0f, -t, -s);
        break;
    case 1:
        out = Vector3(-1.0f, -t, s);
        break;
    case 2:
        out = Vector3(s, 1.0f, t);
        break;
    case 3:
        out = Vector3(s, -1.0f, -t);
        break;
    case 4:
        out = Vector3(s, -t, 1.0f);
        break;
    case 5:
        out = Vector3(-s, -t, -1.0f);
        break;
    default:
        break;
    }
    return Normalize(out);
}

float TriangleArea(const Vector3& p0, const Vector3& p1, const Vector3& p2)
{
    // The three cross products add up to the cross product of two edges; the terms that depend on
    // the origin cancel.
    Vector3 sum;
    Vector3 c;
    Cross(sum, p0, p1);
    Add(sum, sum, Cross(c, p1, p2));
    Add(sum, sum, Cross(c, p2, p0));
    return 0.5f * Length(sum);
}

float TrianglePerimeter(const Vector3& p0, const Vector3& p1, const Vector3& p2)
{
    Vector3 d;
    return Length(Subtract(d, p0, p1)) + Length(Subtract(d, p1, p2)) + Length(Subtract(d, p2, p0));
}

float Incircle(Vector3& centre, const Vector3& p0, const Vector3& p1, const Vector3& p2)
{
    const float area = TriangleArea(p0, p1, p2);
    if (area < 1.0e-5f) {
        centre = p0;
        return 0.0f;
    }
    const float perimeter = TrianglePerimeter(p0, p1, p2);
    Vector3 d;
    const float l0 = Length(Subtract(d, p1, p2));
    const float l1 = Length(Subtract(d, p2, p0));
    const float l2 = Length(Subtract(d, p0, p1));
    const float f = 1.0f / perimeter;
    Vector3 c;
    // Weights each corner by the length of the opposite side. Corners (0,0), (3,0), (0,4) have
    // weights 5, 4, 3 and perimeter 12: centre (1,1), radius 2 * 6 / 12 = 1.
    Scale(c, p0, l0);
    AddScaled(c, p1, l1);
    AddScaled(c, p2, l2);
    Scale(centre, c, f);
    return area * 2.0f * f;
}

float Circumcircle(Vector3& centre, const Vector3& p0, const Vector3& p1, const Vector3& p2)
{
    Vector3 a;
    Vector3 b;
    float d1;
    float d2;
    float d3;
    Dot(d1, Subtract(a, p2, p0), Subtract(b, p1, p0));
    Dot(d2, Subtract(a, p2, p1), Subtract(b, p0, p1));
    Dot(d3, Subtract(a, p0, p2), Subtract(b, p1, p2));
    // For corners (0,0), (3,0), (0,4) the dot products are 0, 9, 16, so c1 = c = 144, the centre
    // is (1.5, 2) and the radius 2.5.
    const float c1 = d2 * d3;
    const float c2 = d3 * d1;
    const float c3 = d1 * d2;
    const float c = c1 + c2 + c3;
    Vector3 sum;
    Scale(sum, p0, c2 + c3);
    AddScaled(sum, p1, c3 + c1);
    AddScaled(sum, p2, c1 + c2);
    Scale(centre, sum, 0.5f / c);
    return std::sqrt((d1 + d2) * (d2 + d3) * (d3 + d1) / c) * 0.5f;
}

float FastCos(float x)
{
    const float x2 = x * x;
    // The range is not checked, and the error grows quickly beyond pi/2: at pi this gives about
    // -0.29 instead of -1.
    return ((x2 * 0.03705f) - 0.4967f) * x2 + 1.0f;
}

float FastCosPrecise(float x)
{
    const float x2 = x * x;
    return ((((x2 * -2.605e-7f + 2.47609e-5f) * x2 - 0.0013888397f) * x2 + 0.0416666418f) * x2 - 0.5f) * x2
        + 1.0f;
}

float RandomSigned()
{
    // The next value of the shared generator brought to 0 … 32767 whatever the library's RAND_MAX.
    const long long r = static_cast<long long>(std::rand()) * 32768 / (static_cast<long long>(RAND_MAX) + 1);
    // 0 gives -1, 16383 gives 0, and 32767 lands just above 1, so callers must not rely on 1 as
    // the upper bound.
    return (static_cast<float>(r) - 16383.0f) / 16383.0f;
}

} // namespace Core
