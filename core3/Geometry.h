#pragma once
// Geometry utilities: tangent frames of textured triangles, cube-map directions, triangle measures and
// circles, polynomial cosines and a signed random number.

#include "core3/MathTypes.h"

namespace Core {

// Tangent frame of a textured triangle: tangent (out0, out3, out6), binormal (out1, out4, out7), normal
// (out2, out5, out8), the normal on the side of `normal`. out must hold defined values on entry: an axis
// along which the texture coordinates do not vary keeps its previous tangent and binormal cells.
// Degenerate input gives non-finite cells.
Matrix3& TangentBasis(Matrix3& out, const Vector3& p0, const Vector3& p1, const Vector3& p2,
    const Vector2& uv0, const Vector2& uv1, const Vector2& uv2, const Vector3& normal);

// Unit direction through the centre of texel (x, y) of cube-map face 0 … 5 (+x, −x, +y, −y, +z, −z)
// of size × size texels. Any other face only normalises what out held.
Vector3& CubeMapDirection(int face, int x, int y, int size, Vector3& out);

float TriangleArea(const Vector3& p0, const Vector3& p1, const Vector3& p2);
float TrianglePerimeter(const Vector3& p0, const Vector3& p1, const Vector3& p2);
// Inscribed circle; returns the radius. A triangle with area below 1e-5 gives centre p0 and radius 0.
float Incircle(Vector3& centre, const Vector3& p0, const Vector3& p1, const Vector3& p2);
// Circumscribed circle; returns the radius. A degenerate triangle gives non-finite results.
float Circumcircle(Vector3& centre, const Vector3& p0, const Vector3& p1, const Vector3& p2);

// Polynomial approximations of cos x for 0 <= x <= pi/2.
float FastCos(float x);
float FastCosPrecise(float x);

// A value from −1 to 16384/16383, drawn from the process-wide standard pseudo-random generator.
float RandomSigned();

} // namespace Core
