/*
 * Supplies the constant matrices and the 2D affine operations. Points are row vectors: elements 0,
 * 1, 3 and 4 hold the linear part, 6 and 7 the translation, and the last column is written as 0,
 * 0, 1.
 */
#include "core3/MathTypes.h"

#include <cmath>

namespace Core {

namespace {
Matrix4 MakeTextureBias()
{
    Matrix4 m;
    // Halving and then adding 0.5 maps -1 to 0 and 1 to 1 on each axis.
    m[0] = m[5] = m[10] = 0.5f;
    m[12] = m[13] = m[14] = 0.5f;
    m[15] = 1.0f;
    return m;
}

Matrix3 MakeIdentity3()
{
    Matrix3 m;
    m[0] = m[4] = m[8] = 1.0f;
    return m;
}

Matrix4 MakeIdentity4()
{
    Matrix4 m;
    m[0] = m[5] = m[10] = m[15] = 1.0f;
    return m;
}
} // namespace

const Quaternion IdentityQuaternion(0.0f, 0.0f, 0.0f, 1.0f);
const Matrix3 IdentityMatrix3 = MakeIdentity3();
const Matrix4 IdentityMatrix4 = MakeIdentity4();
const Matrix4 ZeroMatrix4 = Matrix4();
const Matrix4 TextureBiasMatrix4 = MakeTextureBias();

float Vector2::Normalize()
{
    const float len = std::sqrt(x * x + y * y);
    // Returns the factor applied: (3, 4) becomes (0.6, 0.8) and gives 0.2. A length of 1e-5 or
    // less yields a zero vector and 0.
    const float f = len > 1.0e-5f ? 1.0f / len : 0.0f;
    x *= f;
    y *= f;
    return f;
}

void MultiplyTransform(Matrix3& out, const Matrix3& a, const Matrix3& b)
{
    // Applies a first, then b. The local result lets out be the same matrix as a or b.
    Matrix3 r;
    r[0] = a[0] * b[0] + a[1] * b[3];
    r[1] = a[0] * b[1] + a[1] * b[4];
    r[3] = a[3] * b[0] + a[4] * b[3];
    r[4] = a[3] * b[1] + a[4] * b[4];
    r[6] = a[6] * b[0] + a[7] * b[3] + b[6];
    r[7] = a[6] * b[1] + a[7] * b[4] + b[7];
    r[2] = 0.0f;
    r[5] = 0.0f;
    r[8] = 1.0f;
    out = r;
}

bool InvertTransform(Matrix3& out, const Matrix3& m)
{
    const float det = m[0] * m[4] - m[3] * m[1];
    // A nearly singular matrix leaves out untouched.
    if (std::fabs(det) < 1.0e-6f)
        return false;
    const float c = 1.0f / det;
    Matrix3 r;
    r[0] = (m[4] * m[8] - m[7] * m[5]) * c;
    r[1] = -(m[1] * m[8] - m[7] * m[2]) * c;
    r[3] = -(m[3] * m[8] - m[6] * m[5]) * c;
    r[4] = (m[0] * m[8] - m[6] * m[2]) * c;
    r[6] = (m[3] * m[7] - m[6] * m[4]) * c;
    r[7] = -(m[0] * m[7] - m[6] * m[1]) * c;
    r[2] = 0.0f;
    r[5] = 0.0f;
    r[8] = 1.0f;
    out = r;
    return true;
}

Vector2& TransformPoint(Vector2& out, const Vector2& p, const Matrix3& m)
{
    // Both coordinates are computed before out is written, so out may be p itself.
    const float x = m[0] * p.x + m[3] * p.y + m[6];
    const float y = m[1] * p.x + m[4] * p.y + m[7];
    out.x = x;
    out.y = y;
    return out;
}

} // namespace Core
