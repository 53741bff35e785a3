#pragma once
// The 3D vector and matrix toolkit on the types of MathTypes.h.
//
// The first argument is the destination and is returned, so calls chain. Functions marked
// "progressive" write the destination cell by cell while still reading their inputs: the destination
// must be a different object from every input. The by-value twins form the whole result first.
// Matrices use the cell convention of MathTypes.h: group k is the image of axis k.

#include "core3/MathTypes.h"

namespace Core {

// Vectors.
Vector3& Add(Vector3& out, const Vector3& a, const Vector3& b);
Vector3& Subtract(Vector3& out, const Vector3& a, const Vector3& b);
Vector3& MultiplyComponents(Vector3& out, const Vector3& a, const Vector3& b);
Vector3& Cross(Vector3& out, const Vector3& a, const Vector3& b); // progressive
Vector3& Scale(Vector3& out, const Vector3& v, const float& s);
// out += v·s.
Vector3& AddScaled(Vector3& out, const Vector3& v, const float& s);
Vector3& Scale(Vector3& v, float s);
Vector4& Scale(Vector4& v, float s);
float& Dot(float& out, const Vector3& a, const Vector3& b);
float& Dot(float& out, const Vector4& a, const Vector4& b);
// 2(n·l)·n − l. out may be l but not n.
Vector3& Reflect(Vector3& out, const Vector3& n, const Vector3& l);
float Length(const Vector3& v);
// Unit length; a vector of length 1e-5 or less becomes zero.
Vector3& Normalize(Vector3& v);
Vector4& Normalize(Vector4& v);

// Determinants of the 2×2 matrix with rows (a b), (c d) and the 3×3 matrix with rows (a b c),
// (d e f), (g h i).
float Det2(float a, float b, float c, float d);
float Det3(float a, float b, float c, float d, float e, float f, float g, float h, float i);

// Matrix3.
Vector3& Transform(Vector3& out, const Matrix3& m, const Vector3& v); // progressive
Vector3 Transform(const Matrix3& m, const Vector3& v);
// Transforming by out equals transforming by b and then by a.
Matrix3& Multiply(Matrix3& out, const Matrix3& a, const Matrix3& b); // progressive
Matrix3& Add(Matrix3& a, const Matrix3& b);
Matrix3& Transpose(Matrix3& m);
Matrix3& Transpose(Matrix3& out, const Matrix3& m); // progressive
float Determinant(const Matrix3& m);
// No test of the determinant: a singular matrix gives non-finite cells.
Matrix3& Invert(Matrix3& out, const Matrix3& m); // progressive

// Matrix4.
Vector4& Transform(Vector4& out, const Matrix4& m, const Vector4& v); // progressive
Vector4 Transform(const Matrix4& m, const Vector4& v);
// The vector on the left (through the transposed matrix); out may be v.
Vector4& Transform(Vector4& out, const Vector4& v, const Matrix4& m);
// The point with w = 1, divided by the resulting w (not tested for 0).
Vector3& TransformCoord(Vector3& out, const Matrix4& m, const Vector3& p); // progressive
// A direction: no translation, no division.
Vector3& TransformNormal(Vector3& out, const Matrix4& m, const Vector3& d); // progressive
// Transforming by out equals transforming by b and then by a.
Matrix4& Multiply(Matrix4& out, const Matrix4& a, const Matrix4& b); // progressive
Matrix4& Add(Matrix4& a, const Matrix4& b);
Matrix4& Transpose(Matrix4& m);
Matrix4& Transpose(Matrix4& out, const Matrix4& m); // progressive
// No test of the determinant: a singular matrix gives non-finite cells.
Matrix4& Invert(Matrix4& out, const Matrix4& m); // progressive
// Inverse of a pure rotation plus translation.
Matrix4& InvertRigid(Matrix4& out, const Matrix4& m); // progressive
// Left-handed view: the eye goes to the origin and the view direction to +z.
Matrix4& LookAt(Matrix4& out, const Vector3& eye, const Vector3& target, const Vector3& up);
// Depth near maps to z/w = −1, depth far to +1.
Matrix4& Frustum(Matrix4& out, float left, float right, float bottom, float top, float near, float far);
// fovY in degrees.
Matrix4& Perspective(Matrix4& out, float fovY, float aspect, float near, float far);

} // namespace Core
