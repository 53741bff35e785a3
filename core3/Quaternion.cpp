/*
 * Converts rotations between quaternions, axis and angle, and matrices, and chains and blends
 * them. Both matrix directions go through one pair of helpers working on nine cells; the Matrix3
 * and Matrix4 functions differ in how they map their storage to those cells. The conversions
 * expect unit quaternions and pure rotation matrices and do not test for it. Products are not
 * renormalised, so a long chain drifts from unit length until Normalize is called.
 */
#include "core3/Quaternion.h"

#include "core3/VectorMath.h"

#include <cmath>

namespace Core {

namespace {
    // Trace method on nine cells with R[r][c] = cell 3r + c; writes a unit quaternion for a rotation.
    void FromRotationCells(Quaternion& out, const float (&cells)[9])
    {
        auto R = [&cells](int r, int c) { return cells[3 * r + c]; };
        // For a unit quaternion the trace is 4w² - 1, so sqrt(t + 1) is 2|w|, and the differences
        // of mirrored cells are 4wx, 4wy and 4wz. A quarter turn about z has trace 1: s = 1.414, w
        // = 0.707, then z = (1 - (-1)) * 0.354 = 0.707.
        const float t = R(0, 0) + R(1, 1) + R(2, 2);
        if (t > 0.0f) {
            float s = std::sqrt(t + 1.0f);
            out.w = s * 0.5f;
            s = 0.5f / s;
            out.x = (R(1, 2) - R(2, 1)) * s;
            out.y = (R(2, 0) - R(0, 2)) * s;
            out.z = (R(0, 1) - R(1, 0)) * s;
            return;
        }
        // Here w may be close to zero and useless as a divisor, so the largest diagonal cell picks
        // the component to solve first; its square is at least 1/4, which keeps the root at 1 or
        // more. A half turn about z has the diagonal -1, -1, 1, so i = 2, s = sqrt(4) = 2, z = 1
        // and w = 0.
        int i = 0;
        if (R(1, 1) > R(0, 0))
            i = 1;
        if (R(2, 2) > R(i, i))
            i = 2;
        const int j = (i + 1) % 3;
        // i, j and k must stay in cyclic order: swapping j and k would negate w and so reverse the
        // rotation.
        const int k = (j + 1) % 3;
        float* q[3] = { &out.x, &out.y, &out.z };
        float s = std::sqrt(R(i, i) - R(j, j) - R(k, k) + 1.0f);
        *q[i] = s * 0.5f;
        s = 0.5f / s;
        out.w = (R(j, k) - R(k, j)) * s;
        *q[j] = (R(i, j) + R(j, i)) * s;
        *q[k] = (R(i, k) + R(k, i)) * s;
    }

    // Each term multiplies two components, so q and -q give the same cells. Four zeros give the
    // identity matrix, which means a quaternion that the free Normalize zeroed turns into no
    // rotation.
    void RotationCells(float (&cells)[9], const Quaternion& q)
    {
        const float x = q.x;
        const float y = q.y;
        const float z = q.z;
        const float w = q.w;
        cells[0] = 1.0f - 2.0f * (y * y + z * z);
        cells[1] = 2.0f * (x * y + w * z);
        cells[2] = 2.0f * (x * z - w * y);
        cells[3] = 2.0f * (x * y - w * z);
        cells[4] = 1.0f - 2.0f * (x * x + z * z);
        cells[5] = 2.0f * (y * z + w * x);
        cells[6] = 2.0f * (x * z + w * y);
        cells[7] = 2.0f * (y * z - w * x);
        cells[8] = 1.0f - 2.0f * (x * x + y * y);
    }
} // namespace

// Members.

Quaternion::Quaternion(const Vector3& axis, float angle)
{
    const float n = Core::Length(axis);
    const float s = std::sin(angle * 0.5f);
    // Dividing by the length here lets callers pass an axis that is not normalised; a zero axis
    // leaves x, y and z at 0 instead of dividing by zero.
    const float f = n > 0.0f ? s / n : 0.0f;
    x = axis.x * f;
    y = axis.y * f;
    z = axis.z * f;
    w = std::cos(angle * 0.5f);
}

Quaternion::Quaternion(const Matrix3& r) { FromMatrix(r); }

Quaternion Quaternion::Conjugate() const { return Quaternion(-x, -y, -z, w); }

void Quaternion::Normalize()
{
    // Only an exact zero length is left alone here, whereas the free Normalize has a small
    // threshold and zeroes what falls below it.
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n > 0.0f) {
        const float f = 1.0f / n;
        x *= f;
        y *= f;
        z *= f;
        w *= f;
    }
}

void Quaternion::FromMatrix(const Matrix3& r) { FromRotationCells(*this, r.m); }

Matrix3& Quaternion::ToMatrix(Matrix3& out) const
{
    RotationCells(out.m, *this);
    return out;
}

// Passing *this as both input and destination works because Multiply finishes all four results
// before storing any. As a rotation, q acts first and the old value second.
Quaternion& Quaternion::operator*=(const Quaternion& q) { return Multiply(*this, *this, q); }

// Stores the cells transposed and writes only the 3 x 3 block, so the other seven elements keep
// their values.
void Matrix4::SetRotation(const Quaternion& q)
{
    float r[9];
    RotationCells(r, q);
    m[0] = r[0];
    m[1] = r[3];
    m[2] = r[6];
    m[4] = r[1];
    m[5] = r[4];
    m[6] = r[7];
    m[8] = r[2];
    m[9] = r[5];
    m[10] = r[8];
}

// Gathers the cells in the transposed order SetRotation stores them, so the pair round-trips,
// though the quaternion may come back with all signs flipped.
Quaternion& Matrix4::GetRotation(Quaternion& out) const
{
    const float cells[9] = { m[0], m[4], m[8], m[1], m[5], m[9], m[2], m[6], m[10] };
    FromRotationCells(out, cells);
    return out;
}

// Free functions.

Quaternion& Multiply(Quaternion& out, const Quaternion& a, const Quaternion& b)
{
    const float w = a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z;
    const float x = a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y;
    const float y = a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z;
    const float z = a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x;
    out.x = x;
    out.y = y;
    out.z = z;
    out.w = w;
    return out;
}

Quaternion& ComposeRotations(Quaternion& out, const Quaternion& first, const Quaternion& second)
{
    out.x = first.x * second.w + second.x * first.w + (second.y * first.z - second.z * first.y);
    out.y = first.y * second.w + second.y * first.w + (second.z * first.x - second.x * first.z);
    out.z = first.z * second.w + second.z * first.w + (second.x * first.y - second.y * first.x);
    out.w = first.w * second.w - (first.x * second.x + first.y * second.y + first.z * second.z);
    return out;
}

Quaternion& Conjugate(Quaternion& q)
{
    q.x = -q.x;
    q.y = -q.y;
    q.z = -q.z;
    return q;
}

Quaternion& Conjugate(Quaternion& out, const Quaternion& q)
{
    out.x = -q.x;
    out.y = -q.y;
    out.z = -q.z;
    out.w = q.w;
    return out;
}

Quaternion& Normalize(Quaternion& q)
{
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    const float f = n > 1.0e-5f ? 1.0f / n : 0.0f;
    q.x *= f;
    q.y *= f;
    q.z *= f;
    q.w *= f;
    return q;
}

Quaternion& AxisAngleToQuaternion(Quaternion& out, const Vector3& axis, float angle)
{
    Vector3 a = axis;
    Normalize(a);
    const float s = std::sin(angle * 0.5f);
    out.x = a.x * s;
    out.y = a.y * s;
    out.z = a.z * s;
    out.w = std::cos(angle * 0.5f);
    return out;
}

Matrix3& QuaternionToMatrix(Matrix3& out, const Quaternion& q) { return q.ToMatrix(out); }

Quaternion& MatrixToQuaternion(Quaternion& out, const Matrix3& r)
{
    FromRotationCells(out, r.m);
    return out;
}

// Takes the block untransposed. On a matrix filled by SetRotation(const Quaternion&) this gives
// the inverse rotation; GetRotation is the reader for those.
Quaternion& MatrixToQuaternion(Quaternion& out, const Matrix4& m)
{
    const float cells[9] = { m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10] };
    FromRotationCells(out, cells);
    return out;
}

Quaternion& Slerp(Quaternion& out, float t, const Quaternion& a, const Quaternion& b)
{
    Quaternion to = b;
    float c = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // b and -b are the same rotation, so flipping the sign when the dot product is negative picks
    // the shorter way round.
    if (c < 0.0f) {
        c = -c;
        to = Quaternion(-b.x, -b.y, -b.z, -b.w);
    }
    float k0;
    float k1;
    // The sine form is used for c below 0.9, where sinTheta is well away from zero; a c rounded
    // slightly above 1 never reaches acos. With c = 0 and t = 0.5, theta is 90 degrees and both
    // weights are 0.707.
    if (1.0f - c > 0.1f) {
        const float theta = std::acos(c);
        const float sinTheta = std::sin(theta);
        k0 = std::sin((1.0f - t) * theta) / sinTheta;
        k1 = std::sin(t * theta) / sinTheta;
    } else {
        k0 = 1.0f - t;
        k1 = t;
    }
    out.x = k0 * a.x + k1 * to.x;
    out.y = k0 * a.y + k1 * to.y;
    out.z = k0 * a.z + k1 * to.z;
    out.w = k0 * a.w + k1 * to.w;
    return out;
}

float ProjectToTrackball(float r, float x, float y)
{
    const float d = std::sqrt(x * x + y * y);
    // Sphere and sheet meet at d = r / 1.414, where both have the height r / 1.414, so the surface
    // has no step. With r = 1 the height is 1 at the centre, 0.707 at the seam and 0.25 at d = 2.
    if (static_cast<double>(d) < static_cast<double>(r) * 0.7071067811865476)
        return std::sqrt(r * r - d * d);
    const float h = r / 1.4142135f;
    return h * h / d;
}

Quaternion& Trackball(Quaternion& out, const Vector2& p1, const Vector2& p2, float r)
{
    if (p1.x == p2.x && p1.y == p2.y) {
        out = IdentityQuaternion;
        return out;
    }
    const Vector3 a(p1.x, p1.y, ProjectToTrackball(r, p1.x, p1.y));
    const Vector3 b(p2.x, p2.y, ProjectToTrackball(r, p2.x, p2.y));
    Vector3 axis;
    // The operand order sets the direction of the turn. The length of the axis does not matter, as
    // AxisAngleToQuaternion normalises it.
    Cross(axis, b, a);
    Vector3 d;
    float t = Length(Subtract(d, a, b)) / r;
    // Distant points can be more than r apart, and asin gives NaN above 1.
    if (t > 1.0f)
        t = 1.0f;
    if (t < -1.0f)
        t = -1.0f;
    return AxisAngleToQuaternion(out, axis, 2.0f * std::asin(t));
}

} // namespace Core
