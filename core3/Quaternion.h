#pragma once
// Rotation quaternions: products, conversions to and from rotation matrices, interpolation and a
// virtual trackball. The first argument is the destination and is returned.
//
// R(q) is the rotation matrix of q in the cell convention of MathTypes.h; it equals
// Matrix3::SetRotation (angle, axis) for the quaternion of (axis, angle).

#include "core3/MathTypes.h"

namespace Core {

// Hamilton product a·b; out may be a or b.
Quaternion& Multiply(Quaternion& out, const Quaternion& a, const Quaternion& b);
// The rotation first followed by second (second·first). Written component by component: out must
// differ from both inputs.
Quaternion& ComposeRotations(Quaternion& out, const Quaternion& first, const Quaternion& second);
Quaternion& Conjugate(Quaternion& q);
Quaternion& Conjugate(Quaternion& out, const Quaternion& q);
// Unit length; a quaternion of length 1e-5 or less becomes (0, 0, 0, 0).
Quaternion& Normalize(Quaternion& q);
// The axis is normalised first; an axis of length 1e-5 or less gives (0, 0, 0, cos(angle/2)).
Quaternion& AxisAngleToQuaternion(Quaternion& out, const Vector3& axis, float angle);
Matrix3& QuaternionToMatrix(Matrix3& out, const Quaternion& q);
Quaternion& MatrixToQuaternion(Quaternion& out, const Matrix3& r);
// Reads the rotation block m0 m1 m2, m4 m5 m6, m8 m9 m10 the way the axis-angle Matrix4::SetRotation
// writes it.
Quaternion& MatrixToQuaternion(Quaternion& out, const Matrix4& m);
// Spherical interpolation along the shorter arc, plain weighted sum for close quaternions; the result
// is not renormalised.
Quaternion& Slerp(Quaternion& out, float t, const Quaternion& a, const Quaternion& b);

// Height over (x, y) of the trackball surface: a sphere of radius r near the centre, a hyperbolic sheet
// further out.
float ProjectToTrackball(float r, float x, float y);
// Rotation for a drag from p1 to p2 on a trackball of radius r; equal points give no rotation.
Quaternion& Trackball(Quaternion& out, const Vector2& p1, const Vector2& p2, float r);

} // namespace Core
