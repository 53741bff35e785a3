/*
 * Checks the geometry helpers against values worked out by hand, covering triangles, cube map
 * directions, tangent frames, cosine approximations and signed random draws. Computed vectors are
 * compared component by component in ExpectVec, and a tangent matrix is first split into its three
 * axes by FrameOf. Degenerate input has its own cases, because there the helpers keep or return
 * particular values instead of failing. The random test reseeds the C library's generator, state
 * that outlives the test.
 */
#include "core3/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>

using namespace Core;

namespace {
constexpr float Tol = 1e-5f;

void ExpectVec(const Vector3& v, const Vector3& e, float tol = Tol)
{
    EXPECT_NEAR(v.x, e.x, tol);
    EXPECT_NEAR(v.y, e.y, tol);
    EXPECT_NEAR(v.z, e.z, tol);
}

struct Frame {
    Vector3 t, b, n;
};

// Each axis is a column of cells stored row by row, so its components lie three cells apart: T is
// cells 0, 3 and 6. Reading consecutive cells would compare the transposed matrix.
Frame FrameOf(const Matrix3& m)
{
    return { { m[0], m[3], m[6] }, { m[1], m[4], m[7] }, { m[2], m[5], m[8] } };
}

void ExpectFrame(const Matrix3& m, const Frame& e)
{
    const Frame f = FrameOf(m);
    ExpectVec(f.t, e.t);
    ExpectVec(f.b, e.b);
    ExpectVec(f.n, e.n);
}
} // namespace

TEST(Geometry, TriangleMeasuresAndCircles)
{
    struct Case {
        Vector3 p0, p1, p2;
        float area, perimeter;
        Vector3 inCentre;
        float inRadius;
        Vector3 circumCentre;
        float circumRadius;
    };
    const float r3 = std::sqrt(3.0f);
    // For the 3-4-5 triangle the inner radius is twice the area over the perimeter, 12 / 12 = 1.
    // The outer radius is the product of the sides over four times the area, 60 / 24 = 2.5,
    // centred on the middle of the hypotenuse.
    const Case cases[] = {
        // Right triangle 3-4-5.
        { { 0, 0, 0 }, { 3, 0, 0 }, { 0, 4, 0 }, 6, 12, { 1, 1, 0 }, 1, { 1.5f, 2, 0 }, 2.5f },
        // Equilateral triangle of side 2 off the origin: both centres at the centroid.
        { { 0, 0, 5 }, { 2, 0, 5 }, { 1, r3, 5 }, r3, 6, { 1, r3 / 3, 5 }, r3 / 3, { 1, r3 / 3, 5 }, 2 / r3 },
        // The same right triangle standing in the yz plane, corners in another order.
        { { 0, 0, 4 }, { 0, 0, 0 }, { 0, 3, 0 }, 6, 12, { 0, 1, 1 }, 1, { 0, 1.5f, 2 }, 2.5f },
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(TriangleArea(c.p0, c.p1, c.p2), c.area, 1e-4f);
        EXPECT_NEAR(TrianglePerimeter(c.p0, c.p1, c.p2), c.perimeter, 1e-4f);
        Vector3 centre;
        EXPECT_NEAR(Incircle(centre, c.p0, c.p1, c.p2), c.inRadius, 1e-4f);
        ExpectVec(centre, c.inCentre, 1e-4f);
        EXPECT_NEAR(Circumcircle(centre, c.p0, c.p1, c.p2), c.circumRadius, 1e-4f);
        ExpectVec(centre, c.circumCentre, 1e-4f);
    }
}

TEST(Geometry, DegenerateTriangles)
{
    Vector3 centre(9, 9, 9);
    // Sides of 1, 2 and 1 enclose no area. A mean weighted by the sides would give (2, 2, 3), but
    // the expected centre is the first corner, matched exactly.
    EXPECT_EQ(Incircle(centre, { 1, 2, 3 }, { 2, 2, 3 }, { 3, 2, 3 }), 0.0f);
    ExpectVec(centre, { 1, 2, 3 }, 0.0f);

    // Collinear corners: no circumcircle.
    EXPECT_FALSE(std::isfinite(Circumcircle(centre, { 0, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 })));
}

TEST(Geometry, CubeMapDirections)
{
    struct Case {
        int face, x, y, size;
        Vector3 expected; // before normalisation
    };
    // On a one-texel face the texel centre maps to (0 + 0.5) / 1 * 2 - 1 = 0, which leaves only
    // the face's main axis.
    const Case cases[] = {
        { 0, 0, 0, 1, { 1, 0, 0 } },
        { 1, 0, 0, 1, { -1, 0, 0 } },
        { 2, 0, 0, 1, { 0, 1, 0 } },
        { 3, 0, 0, 1, { 0, -1, 0 } },
        { 4, 0, 0, 1, { 0, 0, 1 } },
        { 5, 0, 0, 1, { 0, 0, -1 } },
        // Texel (0, 1) of a 2-texel face: s = −0.5, t = 0.5.
        { 0, 0, 1, 2, { 1, -0.5f, 0.5f } },
        { 1, 0, 1, 2, { -1, -0.5f, -0.5f } },
        { 2, 0, 1, 2, { -0.5f, 1, 0.5f } },
        { 3, 0, 1, 2, { -0.5f, -1, -0.5f } },
        { 4, 0, 1, 2, { -0.5f, -0.5f, 1 } },
        { 5, 0, 1, 2, { 0.5f, -0.5f, -1 } },
    };
    for (const Case& c : cases) {
        Vector3 out;
        Vector3 expected = c.expected;
        expected.Normalize();
        ExpectVec(CubeMapDirection(c.face, c.x, c.y, c.size, out), expected);
    }

    // Any other face only normalises what the destination held.
    for (int face : { 6, -1 }) {
        // The vector needs a value before the call, as an unknown face reads it: (0, 3, 4) has
        // length 5.
        Vector3 out(0, 3, 4);
        ExpectVec(CubeMapDirection(face, 0, 0, 1, out), { 0, 0.6f, 0.8f });
    }
}

TEST(Geometry, TangentBasisFollowsTheTextureDirections)
{
    const Vector3 p0(0, 0, 0);
    const Vector3 p1(2, 0, 0);
    const Vector3 p2(0, 2, 0);
    Matrix3 out = IdentityMatrix3;

    // u along x, v along y.
    TangentBasis(out, p0, p1, p2, { 0, 0 }, { 1, 0 }, { 0, 1 }, { 0, 0, 1 });
    ExpectFrame(out, { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } });

    // A normal on the other side flips only N.
    TangentBasis(out, p0, p1, p2, { 0, 0 }, { 1, 0 }, { 0, 1 }, { 0, 0, -1 });
    ExpectFrame(out, { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, -1 } });

    // u along y, v along x: T × B points down and is turned up; B = N × T was formed before the turn.
    TangentBasis(out, p0, p1, p2, { 0, 0 }, { 0, 1 }, { 1, 0 }, { 0, 0, 1 });
    // T × B = (0, 1, 0) × (1, 0, 0) = (0, 0, -1). With that N, N × T gives B = (1, 0, 0); taken
    // after the turn it would be (-1, 0, 0).
    ExpectFrame(out, { { 0, 1, 0 }, { 1, 0, 0 }, { 0, 0, 1 } });
}

TEST(Geometry, TangentBasisKeepsPreviousCellsForDegenerateTextureCoordinates)
{
    Matrix3 out;
    out[3] = 2.0f; // T = (0, 2, 0)
    out[7] = 3.0f; // B = (0, 0, 3)
    // Equal texture coordinates give no direction for u or v, so T and B are the old cells scaled
    // to length 1, and N is their cross product (1, 0, 0).
    TangentBasis(out, { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0.5f, 0.5f },
        { 1, 0, 0 });
    ExpectFrame(out, { { 0, 1, 0 }, { 0, 0, 1 }, { 1, 0, 0 } });
}

TEST(Geometry, PolynomialCosines)
{
    EXPECT_EQ(FastCos(0), 1.0f);
    EXPECT_EQ(FastCosPrecise(0), 1.0f);
    const float halfPi = std::numbers::pi_v<float> / 2;
    // The arguments stay within 0 to π/2, so the tolerances below hold for that range only.
    for (float x : { 0.1f, 0.5f, 0.7853982f, 1.0f, 1.3f, halfPi }) {
        EXPECT_NEAR(FastCos(x), std::cos(x), 1.5e-3f) << x;
        EXPECT_NEAR(FastCosPrecise(x), std::cos(x), 1e-6f) << x;
    }
}

TEST(Geometry, RandomSignedDrawsFromTheSharedGenerator)
{
    std::srand(1234);
    float first[32];
    float low = 2.0f;
    float high = -2.0f;
    for (float& v : first) {
        v = RandomSigned();
        // One of 32768 steps of 1/16383 from −1.
        const float steps = v * 16383.0f + 16383.0f;
        EXPECT_NEAR(steps, std::round(steps), 1e-2f);
        EXPECT_GE(v, -1.0f);
        // The largest step is 32767, and 32767 / 16383 - 1 = 16384 / 16383, so a draw can lie
        // slightly above 1.
        EXPECT_LE(v, 16384.0f / 16383.0f);
    }
    for (int i = 0; i < 2000; ++i) {
        const float v = RandomSigned();
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, -0.9f);
    EXPECT_GT(high, 0.9f);

    // Reseeding the shared generator repeats the sequence.
    std::srand(1234);
    for (float v : first)
        EXPECT_EQ(RandomSigned(), v);
}
