#include "core3/Quaternion.h"

#include "core3/VectorMath.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace Core;

namespace {
constexpr float Tol = 1e-5f;
constexpr float Pi = std::numbers::pi_v<float>;

void ExpectQuat(const Quaternion& q, const Quaternion& e, float tol = Tol)
{
    EXPECT_NEAR(q.x, e.x, tol);
    EXPECT_NEAR(q.y, e.y, tol);
    EXPECT_NEAR(q.z, e.z, tol);
    EXPECT_NEAR(q.w, e.w, tol);
}

// q and −q describe the same rotation.
void ExpectSameRotation(const Quaternion& q, const Quaternion& e, float tol = Tol)
{
    const float dot = q.x * e.x + q.y * e.y + q.z * e.z + q.w * e.w;
    ExpectQuat(q, dot < 0 ? Quaternion(-e.x, -e.y, -e.z, -e.w) : e, tol);
}

void ExpectVec(const Vector3& v, const Vector3& e, float tol = Tol)
{
    EXPECT_NEAR(v.x, e.x, tol);
    EXPECT_NEAR(v.y, e.y, tol);
    EXPECT_NEAR(v.z, e.z, tol);
}

void Expect3(const Matrix3& m, const Matrix3& e, float tol = Tol)
{
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(m[i], e[i], tol) << "cell " << i;
}

Quaternion FromAxisAngle(Vector3 axis, float angle)
{
    Quaternion q;
    return AxisAngleToQuaternion(q, axis, angle);
}

struct AxisAngle {
    Vector3 axis; // unit length
    float angle;
};

// Rotations of every kind the trace method distinguishes: positive trace, and half turns (trace −1)
// whose largest diagonal cell is each of the three.
const AxisAngle Rotations[] = {
    { { 0, 0, 1 }, Pi / 2 },
    { { 1, 0, 0 }, 0.3f },
    { { 0, 0.6f, 0.8f }, -1.1f },
    { { 0.48f, 0.6f, 0.64f }, 2.5f },
    { { 1, 0, 0 }, Pi },
    { { 0, 1, 0 }, Pi },
    { { 0, 0, 1 }, Pi },
    { { 0.6f, 0, -0.8f }, Pi },
    { { 0, 0.8f, 0.6f }, 3.0f },
};

const Quaternion QuarterTurnZ(0, 0, 0.7071068f, 0.7071068f);
} // namespace

TEST(Quaternion, HamiltonProduct)
{
    const Quaternion a = FromAxisAngle({ 0.6f, 0, 0.8f }, 0.7f);
    Quaternion out;
    ExpectQuat(Multiply(out, a, IdentityQuaternion), a);
    ExpectQuat(Multiply(out, IdentityQuaternion, a), a);
    ExpectQuat(Multiply(out, QuarterTurnZ, QuarterTurnZ), { 0, 0, 1, 0 });

    // i·j = k, j·i = −k.
    ExpectQuat(Multiply(out, { 1, 0, 0, 0 }, { 0, 1, 0, 0 }), { 0, 0, 1, 0 });
    ExpectQuat(Multiply(out, { 0, 1, 0, 0 }, { 1, 0, 0, 0 }), { 0, 0, -1, 0 });

    // All four components are formed before the destination is written.
    const Quaternion b = FromAxisAngle({ 0, 1, 0 }, -0.4f);
    Quaternion expected;
    Multiply(expected, a, b);
    Quaternion intoA = a;
    ExpectQuat(Multiply(intoA, intoA, b), expected, 0.0f);
    Quaternion self = a;
    self *= b;
    ExpectQuat(self, expected, 0.0f);
}

TEST(Quaternion, ComposeRotationsIsTheReversedProduct)
{
    for (const AxisAngle& first : Rotations) {
        const Quaternion a = FromAxisAngle(first.axis, first.angle);
        const Quaternion b = FromAxisAngle({ 0, 0.6f, 0.8f }, 0.9f);
        Quaternion composed;
        ComposeRotations(composed, a, b);
        Quaternion product;
        ExpectQuat(composed, Multiply(product, b, a));

        // Rotating by the composition equals rotating by first, then by second.
        Matrix3 ra;
        Matrix3 rb;
        Matrix3 rc;
        const Vector3 v(0.3f, -1, 2);
        ExpectVec(Transform(QuaternionToMatrix(rc, composed), v),
            Transform(QuaternionToMatrix(rb, b), Transform(QuaternionToMatrix(ra, a), v)));
    }
}

TEST(Quaternion, MatrixOfAnAxisAngleQuaternionMatchesTheAxisAngleMatrix)
{
    for (const AxisAngle& r : Rotations) {
        Matrix3 expected;
        expected.SetRotation(r.angle, r.axis);
        const Quaternion q = FromAxisAngle(r.axis, r.angle);
        Matrix3 free;
        Expect3(QuaternionToMatrix(free, q), expected);
        Matrix3 member;
        Expect3(q.ToMatrix(member), free, 0.0f);
    }

    Matrix3 m;
    QuaternionToMatrix(m, FromAxisAngle({ 0, 0, 1 }, Pi / 2));
    ExpectVec(Transform(m, { 1, 0, 0 }), { 0, 1, 0 });
}

TEST(Quaternion, MatrixToQuaternionRecoversTheRotation)
{
    for (const AxisAngle& r : Rotations) {
        const Quaternion q = FromAxisAngle(r.axis, r.angle);
        Matrix3 m;
        q.ToMatrix(m);
        Quaternion back;
        ExpectSameRotation(MatrixToQuaternion(back, m), q);
        ExpectSameRotation(Quaternion(m), q);
        Quaternion member(1, 2, 3, 4);
        member.FromMatrix(m);
        ExpectQuat(member, back, 0.0f);
    }

    // The half turn about x has trace −1 and takes the second branch.
    Matrix3 halfTurn;
    halfTurn.SetRotation(Pi, Vector3(1, 0, 0));
    Quaternion q;
    MatrixToQuaternion(q, halfTurn);
    EXPECT_NEAR(std::fabs(q.x), 1.0f, Tol);
    EXPECT_NEAR(q.y, 0.0f, Tol);
    EXPECT_NEAR(q.z, 0.0f, Tol);
    EXPECT_NEAR(q.w, 0.0f, Tol);
}

TEST(Quaternion, Matrix4RotationIsStoredTransposed)
{
    for (const AxisAngle& r : Rotations) {
        const Quaternion q = FromAxisAngle(r.axis, r.angle);
        Matrix4 m = IdentityMatrix4;
        m.SetTranslation(Vector3(5, 6, 7));
        m[3] = 0.25f;
        m.SetRotation(q);

        Quaternion back;
        ExpectSameRotation(m.GetRotation(back), q);
        Quaternion free;
        ExpectSameRotation(MatrixToQuaternion(free, m), q.Conjugate());

        // The block holds the transpose of R(q); the other cells are untouched.
        Matrix3 rq;
        q.ToMatrix(rq);
        Matrix3 block;
        m.GetRotation(block);
        Matrix3 transposed;
        Expect3(block, Transpose(transposed, rq), 0.0f);
        EXPECT_EQ(m[3], 0.25f);
        EXPECT_EQ(m[12], 5.0f);
        EXPECT_EQ(m[14], 7.0f);
        EXPECT_EQ(m[15], 1.0f);
    }
}

TEST(Quaternion, Slerp)
{
    Quaternion out;
    ExpectQuat(Slerp(out, 0.5f, IdentityQuaternion, QuarterTurnZ), { 0, 0, 0.3826834f, 0.9238795f });
    ExpectQuat(Slerp(out, 0.0f, IdentityQuaternion, QuarterTurnZ), IdentityQuaternion);
    ExpectQuat(Slerp(out, 1.0f, IdentityQuaternion, QuarterTurnZ), QuarterTurnZ);

    // b = −a: the same rotation, so every t gives a.
    const Quaternion a = FromAxisAngle({ 0.6f, 0, 0.8f }, 1.3f);
    const Quaternion minusA(-a.x, -a.y, -a.z, -a.w);
    for (float t : { 0.0f, 0.3f, 1.0f })
        ExpectQuat(Slerp(out, t, a, minusA), a);

    // The shorter arc: −b interpolates like b.
    const Quaternion minusQuarter(0, 0, -0.7071068f, -0.7071068f);
    ExpectQuat(Slerp(out, 0.5f, IdentityQuaternion, minusQuarter), { 0, 0, 0.3826834f, 0.9238795f });

    // Close quaternions (1 − a·b <= 0.1) give the plain weighted sum, not renormalised.
    const Quaternion near = FromAxisAngle({ 0, 0, 1 }, 0.4f);
    ExpectQuat(Slerp(out, 0.25f, IdentityQuaternion, near), { 0, 0, 0.25f * near.z, 0.75f + 0.25f * near.w });
}

TEST(Quaternion, NormalizeConjugateAndConstruction)
{
    Quaternion q(0, 3, 0, 4);
    q.Normalize();
    ExpectQuat(q, { 0, 0.6f, 0, 0.8f });
    Quaternion r(0, 3, 0, 4);
    ExpectQuat(Normalize(r), { 0, 0.6f, 0, 0.8f });

    // Below the threshold the member scales anyway and leaves zero as it is; the free function zeroes.
    Quaternion tiny(0, 0, 0, 1e-6f);
    tiny.Normalize();
    ExpectQuat(tiny, { 0, 0, 0, 1 });
    Quaternion zero(0, 0, 0, 0);
    zero.Normalize();
    ExpectQuat(zero, { 0, 0, 0, 0 }, 0.0f);
    Quaternion tinyFree(0, 0, 0, 1e-6f);
    ExpectQuat(Normalize(tinyFree), { 0, 0, 0, 0 }, 0.0f);

    const Quaternion c(1, -2, 3, 4);
    ExpectQuat(c.Conjugate(), { -1, 2, -3, 4 }, 0.0f);
    Quaternion out;
    ExpectQuat(Conjugate(out, c), { -1, 2, -3, 4 }, 0.0f);
    Quaternion inPlace = c;
    ExpectQuat(Conjugate(inPlace), { -1, 2, -3, 4 }, 0.0f);

    // The constructor accepts an axis of any length; AxisAngleToQuaternion normalises it.
    ExpectQuat(Quaternion(Vector3(0, 0, 5), Pi / 2), QuarterTurnZ);
    ExpectQuat(FromAxisAngle({ 0, 0, 5 }, Pi / 2), QuarterTurnZ);

    // A zero axis gives no rotation axis, only the cosine.
    ExpectQuat(Quaternion(Vector3(0, 0, 0), 1.0f), { 0, 0, 0, std::cos(0.5f) });
    ExpectQuat(FromAxisAngle({ 0, 1e-6f, 0 }, 1.0f), { 0, 0, 0, std::cos(0.5f) });
}

TEST(Trackball, ProjectOntoSphereAndSheet)
{
    EXPECT_NEAR(ProjectToTrackball(1, 0, 0), 1.0f, Tol);
    EXPECT_NEAR(ProjectToTrackball(1, 1, 0), 0.5f, Tol);
    EXPECT_NEAR(ProjectToTrackball(2, 0, 1), std::sqrt(3.0f), Tol);
    // The two surfaces meet at d = r/√2.
    const float edge = 0.7071067f;
    EXPECT_NEAR(ProjectToTrackball(1, edge - 1e-4f, 0), ProjectToTrackball(1, edge + 1e-4f, 0), 1e-3f);
}

TEST(Trackball, DragRotation)
{
    Quaternion out(1, 2, 3, 4);
    ExpectQuat(Trackball(out, { 0.2f, 0.3f }, { 0.2f, 0.3f }, 1), { 0, 0, 0, 1 }, 0.0f);

    // A drag to the right turns about −y (axis P2 × P1) by 2·asin(|P1 − P2| / r).
    Trackball(out, { 0, 0 }, { 0.5f, 0 }, 1);
    const float chord = std::sqrt(0.25f + std::pow(1.0f - std::sqrt(0.75f), 2.0f));
    ExpectQuat(out, { 0, -chord, 0, std::sqrt(1 - chord * chord) });

    // A chord longer than the radius is clamped to a half turn.
    Trackball(out, { -3, 0 }, { 3, 0 }, 1);
    ExpectQuat(out, { 0, -1, 0, 0 });
}
