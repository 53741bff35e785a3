/*
 * Does field-by-field arithmetic on poses, so that a blend of two keys can be written as a * (1 -
 * t) + b * t. The left operand alone decides whether a rectangle takes part, so the operands'
 * order matters when just one key carries one.
 */
#include "core3/TransformKey.h"

namespace Core {

CTransformKey::CTransformKey(const Vector2& position_, const Vector2& scale_, float rotation_, float opacity_)
    : position(position_)
    , scale(scale_)
    , rotation(rotation_)
    , opacity(opacity_)
{
}

CTransformKey::CTransformKey(
    const Vector2& position_, const Vector2& scale_, float rotation_, float opacity_, const Bounds& rect_)
    : position(position_)
    , scale(scale_)
    , rotation(rotation_)
    , opacity(opacity_)
    , rect(rect_)
    , hasRect(true)
{
}

CTransformKey CTransformKey::operator*(float f) const
{
    // Starting from a copy carries hasRect over, along with the rectangle when it is not scaled.
    CTransformKey r(*this);
    r.position = Vector2(position.x * f, position.y * f);
    r.scale = Vector2(scale.x * f, scale.y * f);
    r.rotation = rotation * f;
    r.opacity = opacity * f;
    if (hasRect)
        r.rect = Bounds(rect.left * f, rect.right * f, rect.top * f, rect.bottom * f);
    return r;
}

CTransformKey CTransformKey::operator+(const CTransformKey& other) const
{
    CTransformKey r(*this);
    r.position = Vector2(position.x + other.position.x, position.y + other.position.y);
    r.scale = Vector2(scale.x + other.scale.x, scale.y + other.scale.y);
    // Angles are summed without wrapping: halves of 3.0 and -3.0 blend to 0, not to the nearer way
    // round through pi.
    r.rotation = rotation + other.rotation;
    r.opacity = opacity + other.opacity;
    if (hasRect) {
        // A key without a rectangle holds zeros there, so adding it leaves this one's edges
        // unchanged.
        r.rect = Bounds(rect.left + other.rect.left, rect.right + other.rect.right, rect.top + other.rect.top,
            rect.bottom + other.rect.bottom);
    }
    return r;
}

bool CTransformKey::operator!=(const CTransformKey& other) const
{
    if (position.x != other.position.x || position.y != other.position.y || opacity != other.opacity
        || scale.x != other.scale.x || scale.y != other.scale.y || rotation != other.rotation)
        return true;
    return hasRect && !(rect == other.rect);
}

} // namespace Core
