/*
 * Implements vector and matrix arithmetic on cells stored group by group: cell 3 * c + r of a
 * Matrix3, or 4 * c + r of a Matrix4, is component r of group c. Small functions feed the larger
 * ones: LookAt is built from Subtract, Cross, Normalize and Dot, Perspective only computes a
 * window for Frustum, and the rotations of Matrix4 are worked out in a Matrix3 and copied in.
 * Componentwise functions such as Add and Subtract can take an input as their destination, because
 * each cell depends on the same cell of the inputs alone.
 */
#include "core3/VectorMath.h"

#include <cmath>
#include <utility>

namespace Core {

namespace {
    // Compared with the length itself, not its square; it keeps the factor 1 / len at about 100000
    // or less.
    constexpr float NormalizeThreshold = 1.0e-5f;
} // namespace

// Vectors.

Vector3& Add(Vector3& out, const Vector3& a, const Vector3& b)
{
    out.x = a.x + b.x;
    out.y = a.y + b.y;
    out.z = a.z + b.z;
    return out;
}

Vector3& Subtract(Vector3& out, const Vector3& a, const Vector3& b)
{
    out.x = a.x - b.x;
    out.y = a.y - b.y;
    out.z = a.z - b.z;
    return out;
}

Vector3& MultiplyComponents(Vector3& out, const Vector3& a, const Vector3& b)
{
    out.x = a.x * b.x;
    out.y = a.y * b.y;
    out.z = a.z * b.z;
    return out;
}

Vector3& Cross(Vector3& out, const Vector3& a, const Vector3& b)
{
    // With out and a the same object, a.x would already be overwritten here although the y and z
    // lines still read it.
    out.x = a.y * b.z - a.z * b.y;
    out.y = a.z * b.x - a.x * b.z;
    out.z = a.x * b.y - a.y * b.x;
    return out;
}

// s is a reference: if it named out.x, the first assignment would change the factor used for y and
// z.
Vector3& Scale(Vector3& out, const Vector3& v, const float& s)
{
    out.x = v.x * s;
    out.y = v.y * s;
    out.z = v.z * s;
    return out;
}

Vector3& AddScaled(Vector3& out, const Vector3& v, const float& s)
{
    out.x += v.x * s;
    out.y += v.y * s;
    out.z += v.z * s;
    return out;
}

Vector3& Scale(Vector3& v, float s)
{
    v.x *= s;
    v.y *= s;
    v.z *= s;
    return v;
}

Vector4& Scale(Vector4& v, float s)
{
    v.x *= s;
    v.y *= s;
    v.z *= s;
    v.w *= s;
    return v;
}

// The sum is complete before out is written. Returning out lets a caller use the value inside a
// larger expression, as Reflect and LookAt do.
float& Dot(float& out, const Vector3& a, const Vector3& b)
{
    out = a.x * b.x + a.y * b.y + a.z * b.z;
    return out;
}

float& Dot(float& out, const Vector4& a, const Vector4& b)
{
    out = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return out;
}

Vector3& Reflect(Vector3& out, const Vector3& n, const Vector3& l)
{
    float d;
    // The dot product is taken before out is written, which is what lets out be l. For n = (0, 1,
    // 0) and l = (1, 1, 0), f is 2 and the result is (-1, 1, 0). The formula mirrors l about n
    // only if n has unit length.
    const float f = 2.0f * Dot(d, n, l);
    out.x = -l.x;
    out.y = -l.y;
    out.z = -l.z;
    return AddScaled(out, n, f);
}

float Length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

float Vector3::Length() const { return Core::Length(*this); }

// Returns the factor applied, not the old length: (3, 0, 4) becomes (0.6, 0, 0.8) and the result
// is 0.2. A return of 0 tells the caller that the vector was too short and is now zero.
float Vector3::Normalize()
{
    const float len = Length();
    const float f = len > NormalizeThreshold ? 1.0f / len : 0.0f;
    Scale(*this, f);
    return f;
}

Vector3& Normalize(Vector3& v)
{
    v.Normalize();
    return v;
}

Vector4& Normalize(Vector4& v)
{
    float d;
    // w counts towards the length like the other three components and is scaled with them.
    const float len = std::sqrt(Dot(d, v, v));
    return Scale(v, len > NormalizeThreshold ? 1.0f / len : 0.0f);
}

float Det2(float a, float b, float c, float d) { return a * d - c * b; }

float Det3(float a, float b, float c, float d, float e, float f, float g, float h, float i)
{
    // Expands along the first column a, d, g, with alternating signs.
    return a * Det2(e, f, h, i) - d * Det2(b, c, h, i) + g * Det2(b, c, e, f);
}

// Matrix3.

Vector3& Transform(Vector3& out, const Matrix3& m, const Vector3& v)
{
    out.x = m[0] * v.x + m[3] * v.y + m[6] * v.z;
    out.y = m[1] * v.x + m[4] * v.y + m[7] * v.z;
    out.z = m[2] * v.x + m[5] * v.y + m[8] * v.z;
    return out;
}

Vector3 Transform(const Matrix3& m, const Vector3& v)
{
    Vector3 out;
    return Transform(out, m, v);
}

Matrix3& Multiply(Matrix3& out, const Matrix3& a, const Matrix3& b)
{
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            // Group c of the product is a applied to group c of b, which is why b acts first on a
            // vector.
            float sum = 0.0f;
            for (int k = 0; k < 3; ++k)
                sum += a[3 * k + r] * b[3 * c + k];
            out[3 * c + r] = sum;
        }
    }
    return out;
}

Matrix3& Add(Matrix3& a, const Matrix3& b)
{
    for (int i = 0; i < 9; ++i)
        a[i] += b[i];
    return a;
}

Matrix3& Transpose(Matrix3& m)
{
    // Exchanges the pairs mirrored across the diagonal; cells 0, 4 and 8 stay where they are.
    std::swap(m[1], m[3]);
    std::swap(m[2], m[6]);
    std::swap(m[5], m[7]);
    return m;
}

Matrix3& Transpose(Matrix3& out, const Matrix3& m)
{
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r)
            out[3 * c + r] = m[3 * r + c];
    }
    return out;
}

// Det3 takes rows while the cells are stored by groups, hence the stride of 3 in the arguments.
float Determinant(const Matrix3& m) { return Det3(m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]); }

Matrix3& Invert(Matrix3& out, const Matrix3& m)
{
    // The nine cells first receive the signed 2×2 minors in transposed order; the division by the
    // determinant follows at the end.
    out[0] = m[4] * m[8] - m[5] * m[7];
    out[1] = -(m[1] * m[8] - m[2] * m[7]);
    out[2] = m[1] * m[5] - m[2] * m[4];
    out[3] = -(m[3] * m[8] - m[5] * m[6]);
    out[4] = m[0] * m[8] - m[2] * m[6];
    out[5] = -(m[0] * m[5] - m[2] * m[3]);
    out[6] = m[3] * m[7] - m[4] * m[6];
    out[7] = -(m[0] * m[7] - m[1] * m[6]);
    out[8] = m[0] * m[4] - m[1] * m[3];
    // Reuses the first three minors before they are scaled, so the determinant costs only three
    // more products.
    const float det = m[0] * out[0] + m[3] * out[1] + m[6] * out[2];
    const float f = 1.0f / det;
    for (int i = 0; i < 9; ++i)
        out[i] *= f;
    return out;
}

// The angle is in radians and the axis must have unit length, or the cells no longer form a
// rotation. A quarter turn about (0, 0, 1) gives m[0] = 0 and m[1] = 1, so the x axis goes to the
// y axis.
Matrix3& Matrix3::SetRotation(const float& angle, const Vector3& axis)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float x = axis.x;
    const float y = axis.y;
    const float z = axis.z;
    const float t = 1.0f - c;
    m[0] = (1.0f - x * x) * c + x * x;
    m[1] = x * y * t + z * s;
    m[2] = x * z * t - y * s;
    m[3] = x * y * t - z * s;
    m[4] = (1.0f - y * y) * c + y * y;
    m[5] = y * z * t + x * s;
    m[6] = x * z * t + y * s;
    m[7] = y * z * t - x * s;
    m[8] = (1.0f - z * z) * c + z * z;
    return *this;
}

Matrix3& Matrix3::SetRotation(const Vector3& from, const Vector3& to)
{
    // For unit vectors, v is the rotation axis scaled by the sine of the angle, e is the cosine
    // and q the squared sine. Other lengths would distort all three.
    Vector3 v;
    Cross(v, from, to);
    float e;
    Dot(e, from, to);
    float q;
    Dot(q, v, v);
    // Nearly parallel directions: the result is e times the identity up to terms of order q.
    const float h = q > 1.0e-5f ? (1.0f - e) / q : q;
    m[0] = e + h * v.x * v.x;
    m[1] = h * v.x * v.y + v.z;
    m[2] = h * v.x * v.z - v.y;
    m[3] = h * v.x * v.y - v.z;
    m[4] = e + h * v.y * v.y;
    m[5] = h * v.y * v.z + v.x;
    m[6] = h * v.x * v.z + v.y;
    m[7] = h * v.y * v.z - v.x;
    m[8] = e + h * v.z * v.z;
    return *this;
}

// Matrix4.

Vector4& Transform(Vector4& out, const Matrix4& m, const Vector4& v)
{
    for (int r = 0; r < 4; ++r)
        out[r] = m[r] * v[0] + m[4 + r] * v[1] + m[8 + r] * v[2] + m[12 + r] * v[3];
    return out;
}

Vector4 Transform(const Matrix4& m, const Vector4& v)
{
    Vector4 out;
    return Transform(out, m, v);
}

Vector4& Transform(Vector4& out, const Vector4& v, const Matrix4& m)
{
    Vector4 r;
    // Each component is the dot product of v with one whole group of m.
    for (int i = 0; i < 4; ++i)
        r[i] = m[4 * i] * v[0] + m[4 * i + 1] * v[1] + m[4 * i + 2] * v[2] + m[4 * i + 3] * v[3];
    out = r;
    return out;
}

Vector3& TransformCoord(Vector3& out, const Matrix4& m, const Vector3& p)
{
    // When cells 3, 7, 11 and 15 are 0, 0, 0, 1, w is 1 and the division changes nothing; a
    // projection matrix makes it matter.
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    const float f = 1.0f / w;
    out.x = (m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]) * f;
    out.y = (m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]) * f;
    out.z = (m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]) * f;
    return out;
}

Vector3& TransformNormal(Vector3& out, const Matrix4& m, const Vector3& d)
{
    // The result is not brought back to unit length, so any scaling in m shows in it.
    out.x = m[0] * d.x + m[4] * d.y + m[8] * d.z;
    out.y = m[1] * d.x + m[5] * d.y + m[9] * d.z;
    out.z = m[2] * d.x + m[6] * d.y + m[10] * d.z;
    return out;
}

Matrix4& Multiply(Matrix4& out, const Matrix4& a, const Matrix4& b)
{
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a[4 * k + r] * b[4 * c + k];
            out[4 * c + r] = sum;
        }
    }
    return out;
}

Matrix4 Matrix4::operator*(const Matrix4& other) const
{
    Matrix4 out;
    return Multiply(out, *this, other);
}

Matrix4& Add(Matrix4& a, const Matrix4& b)
{
    for (int i = 0; i < 16; ++i)
        a[i] += b[i];
    return a;
}

Matrix4& Transpose(Matrix4& m)
{
    std::swap(m[1], m[4]);
    std::swap(m[2], m[8]);
    std::swap(m[3], m[12]);
    std::swap(m[6], m[9]);
    std::swap(m[7], m[13]);
    std::swap(m[11], m[14]);
    return m;
}

Matrix4& Transpose(Matrix4& out, const Matrix4& m)
{
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r)
            out[4 * c + r] = m[4 * r + c];
    }
    return out;
}

Matrix4& Invert(Matrix4& out, const Matrix4& m)
{
    // out[4a + b] is the signed minor of m without group b and without position a of each group.
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            // Takes the three remaining positions of the three remaining groups. For a = 0 and b =
            // 1 these are cells 1, 2, 3, 9, 10, 11, 13, 14 and 15, and the odd sum a + b makes the
            // sign negative.
            float minor[9];
            int n = 0;
            for (int g = 0; g < 4; ++g) {
                if (g == b)
                    continue;
                for (int p = 0; p < 4; ++p) {
                    if (p != a)
                        minor[n++] = m[4 * g + p];
                }
            }
            const float d = Det3(
                minor[0], minor[1], minor[2], minor[3], minor[4], minor[5], minor[6], minor[7], minor[8]);
            out[4 * a + b] = (a + b) % 2 == 0 ? d : -d;
        }
    }
    // Expands over position 0 of the four groups with the minors just stored, so it has to run
    // before they are scaled.
    const float det = m[0] * out[0] + m[4] * out[1] + m[8] * out[2] + m[12] * out[3];
    const float f = 1.0f / det;
    for (int i = 0; i < 16; ++i)
        out[i] *= f;
    return out;
}

Matrix4& InvertRigid(Matrix4& out, const Matrix4& m)
{
    // The inverse of a rotation is its transpose, so the 3×3 cells are only rearranged. Scaling or
    // shear in m would make this result differ from Invert.
    out[0] = m[0];
    out[1] = m[4];
    out[2] = m[8];
    out[4] = m[1];
    out[5] = m[5];
    out[6] = m[9];
    out[8] = m[2];
    out[9] = m[6];
    out[10] = m[10];
    out[3] = m[3];
    out[7] = m[7];
    out[11] = m[11];
    out[15] = m[15];
    // The translation is turned back by the transposed rotation and negated: without rotation, (5,
    // 0, 0) becomes (-5, 0, 0).
    out[12] = -(m[0] * m[12] + m[1] * m[13] + m[2] * m[14]);
    out[13] = -(m[4] * m[12] + m[5] * m[13] + m[6] * m[14]);
    out[14] = -(m[8] * m[12] + m[9] * m[13] + m[10] * m[14]);
    return out;
}

Matrix4& LookAt(Matrix4& out, const Vector3& eye, const Vector3& target, const Vector3& up)
{
    Vector3 f;
    // From here on f has unit length, unless eye and target practically coincide, which makes it
    // zero.
    Normalize(Subtract(f, target, eye));
    Vector3 s;
    // The operand order gives the left-handed axes: up = (0, 1, 0) and f = (0, 0, 1) yield s = (1,
    // 0, 0) and u = (0, 1, 0). up need not be perpendicular to f, since u is rebuilt from f and s;
    // if it is parallel to f, both s and u end up zero.
    Cross(s, up, f);
    Vector3 u;
    Cross(u, f, s);
    Normalize(s);
    Normalize(u);
    float d;
    // The axes fill one position of each group instead of a whole group, which transposes the
    // camera's rotation and thereby inverts it.
    out[0] = s.x;
    out[4] = s.y;
    out[8] = s.z;
    out[12] = -Dot(d, s, eye);
    out[1] = u.x;
    out[5] = u.y;
    out[9] = u.z;
    out[13] = -Dot(d, u, eye);
    out[2] = f.x;
    out[6] = f.y;
    out[10] = f.z;
    // Moves the eye to the origin: for an eye at (0, 0, -5) looking along +z this cell is 5, so
    // the world origin lies at depth 5.
    out[14] = -Dot(d, f, eye);
    out[3] = 0.0f;
    out[7] = 0.0f;
    out[11] = 0.0f;
    out[15] = 1.0f;
    return out;
}

Matrix4& Frustum(Matrix4& out, float left, float right, float bottom, float top, float near, float far)
{
    out = Matrix4();
    out[0] = 2.0f * near / (right - left);
    out[5] = 2.0f * near / (top - bottom);
    out[8] = (right + left) / (right - left);
    out[9] = (top + bottom) / (top - bottom);
    out[10] = (far + near) / (far - near);
    // For near = 1 and far = 3 this is 2 and cell 14 is -3, so before the division by w, z = 1
    // gives -1 and z = 3 gives 3. Equal near and far would divide by zero.
    out[11] = 1.0f;
    out[14] = -(2.0f * far * near) / (far - near);
    return out;
}

Matrix4& Perspective(Matrix4& out, float fovY, float aspect, float near, float far)
{
    // Half the window height at the near distance: 90 degrees with near = 1 gives about 1, and an
    // aspect of 2 then makes the window reach from -2 to 2 horizontally.
    const float ymax = std::tan(fovY * 3.1415927f / 180.0f * 0.5f) * near;
    return Frustum(out, -ymax * aspect, ymax * aspect, -ymax, ymax, near, far);
}

Matrix4& Matrix4::SetRotation(const float& angle, const Vector3& axis)
{
    Matrix3 r;
    r.SetRotation(angle, axis);
    SetRotation(r);
    return *this;
}

Matrix4& Matrix4::SetRotation(const Vector3& from, const Vector3& to)
{
    Matrix3 r;
    r.SetRotation(from, to);
    SetRotation(r);
    return *this;
}

// Only the 3×3 cells are written; translation and cells 3, 7, 11 and 15 keep their values, so both
// overloads above can turn a matrix that is already positioned.
void Matrix4::SetRotation(const Matrix3& r)
{
    for (int g = 0; g < 3; ++g) {
        for (int i = 0; i < 3; ++i)
            m[4 * g + i] = r[3 * g + i];
    }
}

Matrix3& Matrix4::GetRotation(Matrix3& out) const
{
    for (int g = 0; g < 3; ++g) {
        for (int i = 0; i < 3; ++i)
            out[3 * g + i] = m[4 * g + i];
    }
    return out;
}

void Matrix4::SetTranslation(const Vector3& t)
{
    m[12] = t.x;
    m[13] = t.y;
    m[14] = t.z;
}

Vector3& Matrix4::GetTranslation(Vector3& out) const
{
    out.x = m[12];
    out.y = m[13];
    out.z = m[14];
    return out;
}

Vector4& Matrix4::GetColumn(Vector4& out, const int& c) const
{
    // Collects cell c of each of the four groups, not one group: c = 3 gives the cells that
    // produce w. c must lie in 0 to 3.
    out.x = m[c];
    out.y = m[c + 4];
    out.z = m[c + 8];
    out.w = m[c + 12];
    return out;
}

} // namespace Core
