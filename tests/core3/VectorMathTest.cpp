/*
 * Checks vector and matrix arithmetic against values worked out by hand or against a second route
 * to the same result. Matrix cells lie in groups, with the translation in cells 12 to 14, and a
 * vector is multiplied from the right, so in a product the right operand acts first. Many
 * functions write into their first argument and also return it, which lets a call stand directly
 * inside an expectation helper. The general matrices expose swapped indices, which an identity or
 * a plain rotation about one axis could hide.
 */
#include "core3/VectorMath.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace Core;

namespace {
// An absolute tolerance, meant for values around one. Checks on larger numbers pass a wider one,
// and checks that two routes agree exactly pass 0.
constexpr float Tol = 1e-5f;
constexpr float HalfPi = std::numbers::pi_v<float> / 2.0f;

// With a tolerance of 0 the components must compare equal. A NaN fails at any tolerance, because
// comparisons with it are false.
void ExpectVec(const Vector3& v, const Vector3& e, float tol = Tol)
{
    EXPECT_NEAR(v.x, e.x, tol);
    EXPECT_NEAR(v.y, e.y, tol);
    EXPECT_NEAR(v.z, e.z, tol);
}

void ExpectVec(const Vector4& v, const Vector4& e, float tol = Tol)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(v[i], e[i], tol) << "component " << i;
}

// N appears in no parameter, so it can't be deduced from a call. Expect3 and Expect4 name both
// arguments instead.
template <class M, int N> void ExpectCells(const M& m, const M& e, float tol = Tol)
{
    for (int i = 0; i < N; ++i)
        EXPECT_NEAR(m[i], e[i], tol) << "cell " << i;
}

void Expect3(const Matrix3& m, const Matrix3& e, float tol = Tol) { ExpectCells<Matrix3, 9>(m, e, tol); }

void Expect4(const Matrix4& m, const Matrix4& e, float tol = Tol) { ExpectCells<Matrix4, 16>(m, e, tol); }

Matrix4 Translation4(float x, float y, float z)
{
    // A default-constructed matrix is all zero, so the diagonal has to come from the identity
    // before the translation is written.
    Matrix4 m = IdentityMatrix4;
    m.SetTranslation(Vector3(x, y, z));
    return m;
}

Matrix4 Rotation4(float angle, Vector3 axis)
{
    Matrix4 m = IdentityMatrix4;
    return m.SetRotation(angle, axis);
}

Vector3 Point(const Matrix4& m, Vector3 p)
{
    // TransformCoord divides by w, so this helper also serves projection matrices, where z comes
    // out as the mapped depth.
    Vector3 out;
    return TransformCoord(out, m, p);
}

// A general, well-conditioned matrix with a projective last row.
Matrix4 General4()
{
    Matrix4 m;
    // The fourth cell of each group belongs to the last row: 0.5, 0, 0.25 and 2. For a point this
    // gives w' = 0.5x + 0.25z + 2.
    const float cells[16] = { 2, 1, 0, 0.5f, -1, 3, 1, 0, 0.5f, 0, 4, 0.25f, 1, -2, 3, 2 };
    for (int i = 0; i < 16; ++i)
        m[i] = cells[i];
    return m;
}

Matrix3 General3()
{
    Matrix3 m;
    // The same nine values as the rotation block of General4. They aren't symmetric, so a
    // transposed index changes the result.
    const float cells[9] = { 2, 1, 0, -1, 3, 1, 0.5f, 0, 4 };
    for (int i = 0; i < 9; ++i)
        m[i] = cells[i];
    return m;
}
} // namespace

// Vectors.

TEST(VectorMath, CrossFollowsTheRightHandRule)
{
    struct Case {
        Vector3 a, b, expected;
    };
    // Swapping the operands flips the sign, as the first two cases show. The fourth is (2·6 − 3·5,
    // 3·4 − 1·6, 1·5 − 2·4) = (−3, 6, −3), and parallel vectors give zero.
    const Case cases[] = {
        { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } },
        { { 0, 1, 0 }, { 1, 0, 0 }, { 0, 0, -1 } },
        { { 0, 1, 0 }, { 0, 0, 1 }, { 1, 0, 0 } },
        { { 1, 2, 3 }, { 4, 5, 6 }, { -3, 6, -3 } },
        { { 2, 2, 2 }, { 1, 1, 1 }, { 0, 0, 0 } },
    };
    for (const Case& c : cases) {
        Vector3 out;
        ExpectVec(Cross(out, c.a, c.b), c.expected);
    }
}

TEST(VectorMath, ComponentOperations)
{
    const Vector3 a(1, -2, 3);
    const Vector3 b(4, 5, -6);
    Vector3 out;
    ExpectVec(Add(out, a, b), { 5, 3, -3 });
    ExpectVec(Subtract(out, a, b), { -3, -7, 9 });
    ExpectVec(MultiplyComponents(out, a, b), { 4, -10, -18 });
    ExpectVec(Scale(out, a, 2.0f), { 2, -4, 6 });

    // AddScaled accumulates into its destination.
    Vector3 acc(1, 1, 1);
    // (1, 1, 1) + 2·(1, −2, 3) = (3, −3, 7). The next call adds 0.5·(4, 5, −6) to that and reaches
    // (5, −0.5, 4).
    AddScaled(acc, a, 2.0f);
    ExpectVec(AddScaled(acc, b, 0.5f), { 5, -0.5f, 4 });

    Vector3 v = a;
    // Without a separate destination, Scale works in place.
    ExpectVec(Scale(v, -1.0f), { -1, 2, -3 });
    Vector4 v4(1, 2, 3, 4);
    ExpectVec(Scale(v4, 0.5f), { 0.5f, 1, 1.5f, 2 });

    float d = 0;
    // Dot returns the value it also stores in d, so both are checked.
    EXPECT_FLOAT_EQ(Dot(d, a, b), 4 - 10 - 18);
    EXPECT_FLOAT_EQ(d, -24.0f);
    EXPECT_FLOAT_EQ(Dot(d, Vector4(1, 2, 3, 4), Vector4(5, 6, 7, 8)), 70.0f);
}

TEST(VectorMath, ReflectMirrorsAboutTheNormal)
{
    Vector3 out;
    // The incoming vector points away from the surface: the result is 2(n·l)n − l = 2·(0, 1, 0) −
    // (1, 1, 0) = (−1, 1, 0). The form l − 2(n·l)n would give (1, −1, 0).
    ExpectVec(Reflect(out, { 0, 1, 0 }, { 1, 1, 0 }), { -1, 1, 0 });

    // The destination may be the incoming vector.
    Vector3 l(1, 1, 0);
    ExpectVec(Reflect(l, { 0, 1, 0 }, l), { -1, 1, 0 });
}

TEST(VectorMath, NormalizeAndLength)
{
    Vector3 v(0, 3, 4);
    EXPECT_FLOAT_EQ(Length(v), 5.0f);
    EXPECT_FLOAT_EQ(v.Length(), 5.0f);
    // The member returns the factor it applied, 1/5, and not the old length.
    EXPECT_FLOAT_EQ(v.Normalize(), 0.2f);
    ExpectVec(v, { 0, 0.6f, 0.8f });

    Vector3 w(0, 3, 4);
    ExpectVec(Normalize(w), { 0, 0.6f, 0.8f });

    Vector4 v4(1, 1, 1, 1);
    ExpectVec(Normalize(v4), { 0.5f, 0.5f, 0.5f, 0.5f });
}

TEST(VectorMath, NormalizeTurnsTinyVectorsToZero)
{
    // The longest case is about 7.07e-6 long and still counts as having no direction. Dividing by
    // such a length would blow rounding noise up to a unit vector. The factor returned is 0 as
    // well, so a caller can tell that nothing was normalized.
    const Vector3 cases[] = { { 0, 0, 0 }, { 1e-6f, 0, 0 }, { 0, -5e-6f, 5e-6f } };
    for (const Vector3& c : cases) {
        Vector3 v = c;
        EXPECT_EQ(v.Normalize(), 0.0f);
        ExpectVec(v, { 0, 0, 0 }, 0.0f);
        Vector3 w = c;
        ExpectVec(Normalize(w), { 0, 0, 0 }, 0.0f);
    }
    Vector4 v4(0, 0, 1e-6f, 0);
    ExpectVec(Normalize(v4), { 0, 0, 0, 0 }, 0.0f);
}

// Determinants.

TEST(VectorMath, Determinants)
{
    EXPECT_FLOAT_EQ(Det2(1, 2, 3, 4), -2.0f);
    // 1·(50 − 48) − 2·(40 − 42) + 3·(32 − 35) = 2 + 4 − 9 = −3. With 9 as the last value the rows
    // would be dependent and the result 0.
    EXPECT_FLOAT_EQ(Det3(1, 2, 3, 4, 5, 6, 7, 8, 10), -3.0f);
    EXPECT_FLOAT_EQ(Det3(2, 0, 0, 0, 3, 0, 0, 0, 4), 24.0f);
    EXPECT_FLOAT_EQ(Determinant(IdentityMatrix3), 1.0f);
    // Groups (2 1 0), (−1 3 1), (0.5 0 4): 2·12 + 1·4 + 0.5·1 = 28.5; the transpose shares it.
    Matrix3 t;
    // The spacing of floats near 28.5 is about 2e-6, so a few roundings would use up the default
    // tolerance.
    EXPECT_NEAR(Determinant(General3()), 28.5f, 1e-4f);
    EXPECT_NEAR(Determinant(Transpose(t, General3())), 28.5f, 1e-4f);
}

// Matrix3.

TEST(Matrix3Math, AxisAngleRotationTurnsAboutTheAxis)
{
    Matrix3 r;
    // A positive angle turns x towards y about z, y towards z about x, and z towards x about y,
    // which is the right-hand rule in all three planes.
    r.SetRotation(HalfPi, Vector3(0, 0, 1));
    ExpectVec(Transform(r, { 1, 0, 0 }), { 0, 1, 0 });
    ExpectVec(Transform(r, { 0, 1, 0 }), { -1, 0, 0 });
    ExpectVec(Transform(r, { 0, 0, 1 }), { 0, 0, 1 });

    r.SetRotation(HalfPi, Vector3(1, 0, 0));
    ExpectVec(Transform(r, { 0, 1, 0 }), { 0, 0, 1 });
    r.SetRotation(HalfPi, Vector3(0, 1, 0));
    ExpectVec(Transform(r, { 0, 0, 1 }), { 1, 0, 0 });

    // The reference form gives the same value as the twin.
    Vector3 out;
    ExpectVec(Transform(out, r, { 1, 2, 3 }), Transform(r, { 1, 2, 3 }), 0.0f);
}

TEST(Matrix3Math, FromToRotationTurnsOneDirectionIntoTheOther)
{
    struct Case {
        Vector3 from, to;
    };
    // Makes (s, s, s) a unit vector. A rotation keeps lengths, so from can land exactly on to only
    // when both are equally long.
    const float s = 1.0f / std::sqrt(3.0f);
    const Case cases[] = {
        { { 1, 0, 0 }, { 0, 1, 0 } },
        { { 0, 0, 1 }, { 1, 0, 0 } },
        { { 1, 0, 0 }, { s, s, s } },
        { { 0.6f, 0.8f, 0 }, { 0, -0.6f, 0.8f } },
    };
    for (const Case& c : cases) {
        Matrix3 r;
        r.SetRotation(c.from, c.to);
        ExpectVec(Transform(r, c.from), c.to);
        EXPECT_NEAR(Determinant(r), 1.0f, Tol); // a rotation, no scaling or mirroring
    }
}

TEST(Matrix3Math, FromToRotationOfParallelDirections)
{
    Matrix3 r;
    // Parallel directions have a zero cross product and so give no axis to turn about. Equal
    // directions are expected to give the identity, and opposite ones the identity with its signs
    // flipped.
    r.SetRotation(Vector3(0, 1, 0), Vector3(0, 1, 0));
    Expect3(r, IdentityMatrix3);

    Matrix3 negated;
    negated[0] = negated[4] = negated[8] = -1.0f;
    r.SetRotation(Vector3(0, 1, 0), Vector3(0, -1, 0));
    Expect3(r, negated);
}

TEST(Matrix3Math, MultiplyAppliesTheRightOperandFirst)
{
    Matrix3 turnZ;
    turnZ.SetRotation(HalfPi, Vector3(0, 0, 1));
    Matrix3 turnX;
    turnX.SetRotation(HalfPi, Vector3(1, 0, 0));
    Matrix3 out;
    Multiply(out, turnX, turnZ);
    // (1, 0, 0) → Z turn → (0, 1, 0) → X turn → (0, 0, 1).
    ExpectVec(Transform(out, { 1, 0, 0 }), { 0, 0, 1 });
    Multiply(out, turnZ, turnX);
    // (1, 0, 0) → X turn → unchanged → Z turn → (0, 1, 0).
    ExpectVec(Transform(out, { 1, 0, 0 }), { 0, 1, 0 });
}

TEST(Matrix3Math, InvertTransposeAndAdd)
{
    const Matrix3 m = General3();
    Matrix3 inv;
    Invert(inv, m);
    Matrix3 product;
    // The product is tried from both sides, because matrix multiplication depends on the order of
    // its operands.
    Expect3(Multiply(product, inv, m), IdentityMatrix3);
    Expect3(Multiply(product, m, inv), IdentityMatrix3);

    Matrix3 t;
    Transpose(t, m);
    Matrix3 inPlace = m;
    Expect3(Transpose(inPlace), t, 0.0f);
    // Cells trade row and column: for r = 0 and c = 1, cell 3 of t must equal cell 1 of m. Values
    // are only moved, so the comparison is exact.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(t[3 * c + r], m[3 * r + c]);
    }

    Matrix3 sum = m;
    // Add accumulates into its first argument: the diagonal goes from 2 to 3 and from 4 to 5, and
    // the cells beside it stay.
    Add(sum, IdentityMatrix3);
    EXPECT_FLOAT_EQ(sum[0], 3.0f);
    EXPECT_FLOAT_EQ(sum[1], 1.0f);
    EXPECT_FLOAT_EQ(sum[8], 5.0f);
}

TEST(Matrix3Math, InvertOfSingularMatrixIsNotFinite)
{
    Matrix3 singular; // all zero
    Matrix3 inv;
    Invert(inv, singular);
    // A zero determinant has no finite reciprocal. Infinity and NaN both count here, since
    // isfinite is false for either.
    EXPECT_FALSE(std::isfinite(inv[0]));
}

// Matrix4.

TEST(Matrix4Math, MultiplyAppliesTheRightOperandFirst)
{
    const Matrix4 move = Translation4(1, 0, 0);
    const Matrix4 turn = Rotation4(HalfPi, Vector3(0, 0, 1));
    Matrix4 out;
    // The turn acts first and leaves the origin in place, then the move shifts it to (1, 0, 0). In
    // the other order the point is already at (1, 0, 0) when the turn carries it to (0, 1, 0).
    Multiply(out, move, turn);
    ExpectVec(Point(out, { 0, 0, 0 }), { 1, 0, 0 });
    Multiply(out, turn, move);
    ExpectVec(Point(out, { 0, 0, 0 }), { 0, 1, 0 });
}

TEST(Matrix4Math, ProductOperatorMatchesMultiply)
{
    const Matrix4 a = General4();
    const Matrix4 b = Rotation4(0.3f, Vector3(0, 0.6f, 0.8f)) * Translation4(1, 2, 3);
    Matrix4 expected;
    Multiply(expected, a, b);
    // Tolerance 0: the operator and the function have to agree to the last bit, not just within
    // rounding.
    Expect4(a * b, expected, 0.0f);
}

TEST(Matrix4Math, InvertGivesTheIdentityProduct)
{
    // One matrix with a projective row, one rotation plus translation and one pure rotation by a
    // negative angle, so that an error in a single block of cells can't hide.
    const Matrix4 cases[] = {
        General4(),
        Translation4(1, 2, 3) * Rotation4(0.7f, Vector3(0.6f, 0, 0.8f)),
        Rotation4(-1.2f, Vector3(0, 1, 0)),
    };
    for (const Matrix4& m : cases) {
        Matrix4 inv;
        Invert(inv, m);
        Matrix4 product;
        Expect4(Multiply(product, inv, m), IdentityMatrix4);
        Expect4(Multiply(product, m, inv), IdentityMatrix4);
    }
}

TEST(Matrix4Math, InvertRigidMatchesInvertForRotationPlusTranslation)
{
    const Matrix4 m = Translation4(4, -2, 7) * Rotation4(0.9f, Vector3(0, 0.6f, 0.8f));
    Matrix4 rigid;
    // A rotation's inverse is its transpose, so a matrix of this kind can be inverted without a
    // determinant. That doesn't hold for scaling or a projective last row, which is why General4
    // isn't used here.
    InvertRigid(rigid, m);
    Matrix4 general;
    Invert(general, m);
    Expect4(rigid, general);
}

TEST(Matrix4Math, Transpose)
{
    const Matrix4 m = General4();
    Matrix4 t;
    Transpose(t, m);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(t[4 * c + r], m[4 * r + c]);
    }
    Matrix4 inPlace = m;
    Expect4(Transpose(inPlace), t, 0.0f);

    Matrix4 sum = m;
    Add(sum, m);
    EXPECT_FLOAT_EQ(sum[3], 1.0f);
    EXPECT_FLOAT_EQ(sum[15], 4.0f);
}

TEST(Matrix4Math, VectorTransforms)
{
    const Matrix4 m = General4();
    const Vector4 v(1, -2, 0.5f, 2);
    Vector4 out;
    Transform(out, m, v);
    // out[r] = Σ m[4k + r]·v[k]
    ExpectVec(out, { 2 + 2 + 0.25f + 2, 1 - 6 + 0 - 4, 0 - 2 + 2 + 6, 0.5f + 0 + 0.125f + 4 });
    ExpectVec(Transform(m, v), out, 0.0f);

    // The vector on the left goes through the transposed matrix.
    Matrix4 t;
    Transpose(t, m);
    Vector4 left;
    // Each component is the dot product of v with one group of cells. The first is 1·2 − 2·1 +
    // 0.5·0 + 2·0.5 = 1.
    Transform(left, v, m);
    ExpectVec(left, Transform(t, v));
    // ... and it may be written into its own input.
    Vector4 same = v;
    // Input and output share storage, so the old components must all be read before the first is
    // overwritten.
    ExpectVec(Transform(same, same, m), left, 0.0f);
}

TEST(Matrix4Math, PointsAreDividedByWAndDirectionsIgnoreTranslation)
{
    const Matrix4 move = Translation4(1, 2, 3);
    Vector3 out;
    ExpectVec(TransformCoord(out, move, { 1, 1, 1 }), { 2, 3, 4 });
    ExpectVec(TransformNormal(out, move, { 1, 1, 1 }), { 1, 1, 1 });

    Matrix4 project = IdentityMatrix4;
    project[15] = 0.0f;
    // The point (2, 4, 2) gets w' = 2 and is divided to (1, 2, 1). With z = 0 the divisor is 0 and
    // the result isn't finite: TransformCoord doesn't guard against it.
    project[11] = 1.0f; // w' = z
    ExpectVec(TransformCoord(out, project, { 2, 4, 2 }), { 1, 2, 1 });
    TransformCoord(out, project, { 1, 1, 0 });
    EXPECT_FALSE(std::isfinite(out.x));
}

TEST(Matrix4Math, LookAtPutsTheEyeAtTheOrigin)
{
    Matrix4 view;
    // The arguments are eye, target and up. The eye already looks along +z, the view direction, so
    // no rotation is left and the matrix just moves the world by +5 in z.
    LookAt(view, { 0, 0, -5 }, { 0, 0, 0 }, { 0, 1, 0 });
    Matrix4 expected = IdentityMatrix4;
    expected[14] = 5.0f;
    Expect4(view, expected);
    ExpectVec(Point(view, { 0, 0, 0 }), { 0, 0, 5 });

    // Looking along +x from (1, 2, 3): the view direction becomes +z, up stays +y, and s = up × f is −z.
    LookAt(view, { 1, 2, 3 }, { 11, 2, 3 }, { 0, 1, 0 });
    // The eye itself maps to the origin. The next three points each lie one unit from it along one
    // view axis, so each checks a single axis of the rotation.
    ExpectVec(Point(view, { 1, 2, 3 }), { 0, 0, 0 });
    ExpectVec(Point(view, { 2, 2, 3 }), { 0, 0, 1 });
    ExpectVec(Point(view, { 1, 3, 3 }), { 0, 1, 0 });
    ExpectVec(Point(view, { 1, 2, 2 }), { 1, 0, 0 });
}

TEST(Matrix4Math, PerspectiveAndFrustum)
{
    Matrix4 p;
    // The angle is in degrees: 1/tan(45°) = 1 gives the first two diagonal cells.
    Perspective(p, 90, 1, 1, 100);
    Matrix4 expected;
    expected[0] = 1.0f;
    expected[5] = 1.0f;
    // Depth is (101z − 200)/99 divided by w' = z. At z = 1 that is −99/99 = −1, and at z = 100 it
    // is 9900/99/100 = 1.
    expected[10] = 101.0f / 99.0f;
    expected[11] = 1.0f;
    expected[14] = -200.0f / 99.0f;
    Expect4(p, expected);

    Matrix4 f;
    Frustum(f, -2, 4, -1, 3, 2, 10);
    // Twice the near distance over the width, 2·2/(4 + 2), and in the next line over the height,
    // 2·2/(3 + 1).
    EXPECT_FLOAT_EQ(f[0], 4.0f / 6.0f);
    EXPECT_FLOAT_EQ(f[5], 1.0f);
    EXPECT_FLOAT_EQ(f[8], 2.0f / 6.0f);
    EXPECT_FLOAT_EQ(f[9], 0.5f);
    EXPECT_EQ(f[15], 0.0f);
    // Depth near maps to −1 and depth far to +1.
    EXPECT_NEAR(Point(f, { 0, 0, 2 }).z, -1.0f, Tol);
    EXPECT_NEAR(Point(f, { 0, 0, 10 }).z, 1.0f, Tol);

    // Frustum writes every cell.
    Matrix4 dirty = General4();
    Frustum(dirty, -2, 4, -1, 3, 2, 10);
    Expect4(dirty, f, 0.0f);
}

TEST(Matrix4Math, BlockAccessorsTouchOnlyTheirCells)
{
    // Starts from a matrix full of distinct values, so a write outside the block would show
    // against a fresh General4.
    Matrix4 m = General4();
    Matrix3 r;
    r.SetRotation(0.4f, Vector3(0, 0, 1));
    m.SetRotation(r);
    Matrix3 back;
    Expect3(m.GetRotation(back), r, 0.0f);
    // Column 3 and the translation group are untouched.
    for (int i : { 3, 7, 11, 12, 13, 14, 15 })
        EXPECT_EQ(m[i], General4()[i]) << i;

    Matrix4 viaAngle = General4();
    viaAngle.SetRotation(0.4f, Vector3(0, 0, 1));
    Expect4(viaAngle, m, 0.0f);

    Matrix4 viaFromTo = General4();
    Matrix3 fromTo;
    fromTo.SetRotation(Vector3(1, 0, 0), Vector3(0, 0.6f, 0.8f));
    viaFromTo.SetRotation(Vector3(1, 0, 0), Vector3(0, 0.6f, 0.8f));
    Expect3(viaFromTo.GetRotation(back), fromTo, 0.0f);
    EXPECT_EQ(viaFromTo[3], General4()[3]);

    m.SetTranslation(Vector3(7, 8, 9));
    Vector3 t;
    ExpectVec(m.GetTranslation(t), { 7, 8, 9 }, 0.0f);
    EXPECT_EQ(m[15], General4()[15]);

    Vector4 column;
    const Matrix4 g = General4();
    // Takes the cell with the given index from each group of four. These are the factors that
    // Transform sums up for that component of its result.
    ExpectVec(g.GetColumn(column, 1), { g[1], g[5], g[9], g[13] }, 0.0f);
    ExpectVec(g.GetColumn(column, 3), { g[3], g[7], g[11], g[15] }, 0.0f);
}
