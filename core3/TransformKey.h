#pragma once
// One pose of an animated node: position, scale, rotation (radians) and opacity (0 to 1), with an
// optional rectangle that only keys built with one carry. Keys built from the key-frame store have none.

#include "core3/Bounds.h"
#include "core3/MathTypes.h"

namespace Core {

class CTransformKey {
public:
    Vector2 position;
    Vector2 scale;
    float rotation = 0.0f;
    float opacity = 0.0f;
    Bounds rect; // zero unless hasRect
    bool hasRect = false;

    // Every field zero, no rectangle.
    CTransformKey() = default;
    CTransformKey(const Vector2& position_, const Vector2& scale_, float rotation_, float opacity_);
    CTransformKey(const Vector2& position_, const Vector2& scale_, float rotation_, float opacity_,
        const Bounds& rect_);

    // Every field times f (the rectangle only when this key has one); keeps this key's hasRect.
    CTransformKey operator*(float f) const;
    // The field-wise sum (the rectangle only when this key has one); keeps this key's hasRect.
    CTransformKey operator+(const CTransformKey& other) const;
    // Exact comparison of position, scale, rotation and opacity, and of the rectangle when this key has
    // one (so a != b and b != a can differ when only one of them carries a rectangle).
    bool operator!=(const CTransformKey& other) const;
    bool operator==(const CTransformKey& other) const { return !(*this != other); }
};

} // namespace Core
