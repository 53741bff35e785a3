#pragma once
// Geometric value types and the 2D affine transform operations the scene tree runs on.
// A Matrix3 used as a 2D transform maps (x, y) to (m0·x + m3·y + m6, m1·x + m4·y + m7).

namespace Core {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    Vector2() = default;
    Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Scales to unit length and returns the reciprocal of the old length; a vector of length
    // 1e-5 or less becomes (0, 0) and 0 is returned.
    float Normalize();

    friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector3() = default;
    Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    float Length() const;
    float Normalize();

    float& operator[](int i) { return (&x)[i]; }
    float operator[](int i) const { return (&x)[i]; }
};

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    Vector4() = default;
    Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    float& operator[](int i) { return (&x)[i]; }
    float operator[](int i) const { return (&x)[i]; }
};

struct Matrix3;

// Vector part x, y, z; scalar part w. A rotation by angle a about unit axis u is (u·sin(a/2), cos(a/2)).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    Quaternion() = default;
    Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    Quaternion(const Quaternion&) = default;
    // The axis need not have unit length; a zero axis gives (0, 0, 0, cos(angle/2)).
    Quaternion(const Vector3& axis, float angle);
    explicit Quaternion(const Matrix3& r);
    Quaternion& operator=(const Quaternion&) = default;

    Quaternion Conjugate() const;
    // Scales to unit length; a zero quaternion stays unchanged.
    void Normalize();
    void FromMatrix(const Matrix3& r);
    Matrix3& ToMatrix(Matrix3& out) const;
    // *this = *this · q (Hamilton product).
    Quaternion& operator*=(const Quaternion& q);
};

// Three groups of three cells; group k is the image of axis k, the last group the translation.
struct Matrix3 {
    float m[9] = {};

    float& operator[](int i) { return m[i]; }
    float operator[](int i) const { return m[i]; }

    Matrix3& SetRotation(const float& angle, const Vector3& axis);
    Matrix3& SetRotation(const Vector3& from, const Vector3& to);
};

// Four groups of four cells; the last group holds the translation.
struct Matrix4 {
    float m[16] = {};

    float& operator[](int i) { return m[i]; }
    float operator[](int i) const { return m[i]; }

    Matrix4 operator*(const Matrix4& other) const;
    Matrix4& SetRotation(const float& angle, const Vector3& axis);
    Matrix4& SetRotation(const Vector3& from, const Vector3& to);
    void SetRotation(const Matrix3& r);
    Matrix3& GetRotation(Matrix3& out) const;
    void SetTranslation(const Vector3& t);
    Vector3& GetTranslation(Vector3& out) const;
    Vector4& GetColumn(Vector4& out, const int& c) const;
    // These two place the rotation of q transposed relative to Quaternion::ToMatrix and the other
    // SetRotation overloads; they invert each other.
    void SetRotation(const Quaternion& q);
    Quaternion& GetRotation(Quaternion& out) const;
};

extern const Quaternion IdentityQuaternion;
extern const Matrix3 IdentityMatrix3;
extern const Matrix4 IdentityMatrix4;
extern const Matrix4 ZeroMatrix4;
extern const Matrix4 TextureBiasMatrix4;

// out = a then b: mapping through out equals mapping through a and then through b.
// out may be a or b.
void MultiplyTransform(Matrix3& out, const Matrix3& a, const Matrix3& b);

// False, with out untouched, when |det| < 1e-6. out may be m.
bool InvertTransform(Matrix3& out, const Matrix3& m);

// out may be p.
Vector2& TransformPoint(Vector2& out, const Vector2& p, const Matrix3& m);

} // namespace Core
