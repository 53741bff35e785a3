/*
 * Keeps a node's local pose and works out its global transform and opacity when asked, by
 * combining them with those of its parent chain. Setters either write the local matrix and call
 * Invalidate, or just set m_localDirty and leave the rest to RebuildLocalTransform. Either way
 * m_version moves on, and a node compares its parent's stamp with the one it remembered to decide
 * whether its cached global values still hold. A node without a parent uses its local values
 * directly.
 */
#include "core3/TransformParent.h"

#include <cmath>

namespace Core {

namespace {
    void SetIdentity(Matrix3& m)
    {
        for (float& cell : m.m)
            cell = 0.0f;
        m[0] = m[4] = m[8] = 1.0f;
    }
} // namespace

CTransformParent::CTransformParent()
{
    // RebuildLocalTransform writes only cells 0, 1, 3 and 4 and the position setters 6 and 7, so
    // the remaining cells rely on this start.
    SetIdentity(m_local);
    SetIdentity(m_global);
}

CTransformParent::~CTransformParent() = default;

// The local pose is kept, so the node moves along with its new parent. The chain must never lead
// back to this node, because the update methods climb it recursively to its end.
void CTransformParent::SetTransformParent(THolder<CTransformParent> parent)
{
    m_transformParent = parent;
    if (m_transformParent.IsValid())
        m_parentStamp = m_transformParent->m_version - 1;
    ++m_version;
    m_localDirty = true;
}

THolder<CTransformParent> CTransformParent::GetTransformParent() const { return m_transformParent; }

void CTransformParent::SetPosition(const Vector2& position) { SetPosition(position.x, position.y); }

void CTransformParent::SetPosition(float x, float y)
{
    // The position lives only in cells 6 and 7, which a rebuild does not touch, so no rebuild is
    // needed.
    m_local[6] = x;
    m_local[7] = y;
    Invalidate();
}

void CTransformParent::SetX(float x)
{
    m_local[6] = x;
    Invalidate();
}

void CTransformParent::SetY(float y)
{
    m_local[7] = y;
    Invalidate();
}

Vector2 CTransformParent::GetPosition() const { return Vector2(m_local[6], m_local[7]); }

void CTransformParent::SetRotation(float radians)
{
    m_rotation = radians;
    // Sine and cosine wait until the matrix is needed, so several changes cost one rebuild, which
    // also moves the version on.
    m_localDirty = true;
}

void CTransformParent::SetScale(const Vector2& scale)
{
    m_scale = scale;
    m_localDirty = true;
}

void CTransformParent::SetScale(float sx, float sy) { SetScale(Vector2(sx, sy)); }

void CTransformParent::SetOpacity(float opacity)
{
    m_opacity = opacity;
    // Opacity is not in the matrix, but its global value is cached together with the global matrix
    // and must expire with it.
    Invalidate();
}

void CTransformParent::SetTransform(float x, float y, float sx, float sy, float rotation, float opacity)
{
    m_local[6] = x;
    m_local[7] = y;
    m_scale = Vector2(sx, sy);
    m_rotation = rotation;
    m_opacity = opacity;
    // Covers position and opacity too, since the rebuild marks the cached global values as out of
    // date.
    m_localDirty = true;
}

void CTransformParent::SetTransform(
    const Vector2& position, const Vector2& scale, float rotation, float opacity)
{
    SetTransform(position.x, position.y, scale.x, scale.y, rotation, opacity);
}

void CTransformParent::CopyTransform(THolder<CTransformParent> source)
{
    if (!source.IsValid())
        return;
    m_opacity = source->m_opacity;
    m_local = source->m_local;
    m_rotation = source->m_rotation;
    m_scale = source->m_scale;
    Invalidate();
}

void CTransformParent::Invalidate()
{
    if (m_transformParent.IsValid())
        m_parentStamp = m_transformParent->m_version - 1;
    ++m_version;
}

void CTransformParent::RebuildLocalTransform()
{
    m_localDirty = false;
    if (m_transformParent.IsValid())
        m_parentStamp = m_transformParent->m_version - 1;
    ++m_version;
    const float c = static_cast<float>(std::cos(m_rotation));
    const float s = static_cast<float>(std::sin(m_rotation));
    // Cells 0 and 1 hold the scaled x axis, 3 and 4 the scaled y axis. Scale (2, 3) turned by a
    // quarter gives about (0, 2) and (-3, 0).
    m_local[0] = m_scale.x * c;
    m_local[1] = m_scale.x * s;
    m_local[3] = -m_scale.y * s;
    m_local[4] = m_scale.y * c;
}

void CTransformParent::UpdateLocalTransform()
{
    if (m_localDirty)
        RebuildLocalTransform();
}

bool CTransformParent::IsGlobalTransformStale()
{
    // Pending rebuilds, here and in the parent, come before the comparison because they change the
    // stamps being compared.
    UpdateLocalTransform();
    CTransformParent* p = m_transformParent.Get();
    if (!p)
        return false;
    p->UpdateLocalTransform();
    if (m_parentStamp != p->StampOf())
        return true;
    // A matching stamp speaks for the direct parent; the climb finds changes further up.
    return p->IsGlobalTransformStale();
}

void CTransformParent::UpdateGlobalTransform()
{
    UpdateLocalTransform();
    CTransformParent* p = m_transformParent.Get();
    if (!p)
        return;
    p->UpdateLocalTransform();
    if (m_parentStamp == p->StampOf() && !p->IsGlobalTransformStale())
        return;
    // This call first brings the parent's own global matrix up to date, and so on up the chain.
    const Matrix3& parentGlobal = p->GetGlobalTransform();
    MultiplyTransform(m_global, m_local, parentGlobal);
    m_globalOpacity = m_opacity * p->GetGlobalOpacity();
    // Taken after the parent's updates, so that it belongs to the values just combined.
    m_parentStamp = p->StampOf();
}

const Matrix3& CTransformParent::GetGlobalTransform()
{
    if (m_transformParent.IsValid()) {
        UpdateGlobalTransform();
        return m_global;
    }
    UpdateLocalTransform();
    // The reference is to the node's own matrix and shows later changes; copy it to keep a value.
    return m_local;
}

const float& CTransformParent::GetGlobalOpacity()
{
    if (!m_transformParent.IsValid())
        return m_opacity;
    UpdateGlobalTransform();
    return m_globalOpacity;
}

Vector2 CTransformParent::LocalToGlobal(Vector2 point)
{
    Vector2 out;
    return TransformPoint(out, point, GetGlobalTransform());
}

Vector2 CTransformParent::GlobalToLocal(Vector2 point)
{
    Matrix3 inverse;
    // A transform that can't be inverted, such as one with zero scale, gives the point back
    // unchanged.
    if (!InvertTransform(inverse, GetGlobalTransform()))
        return point;
    Vector2 out;
    return TransformPoint(out, point, inverse);
}

void CTransformParent::SetFromMatrix(const Matrix3& m)
{
    m_local[6] = m[6];
    m_local[7] = m[7];
    // The arc tangent covers only half a turn, so a rotation by pi comes back as rotation 0 with
    // both scales negated, which is the same matrix. A zero cell 0 with a non-zero cell 1 gives an
    // infinite quotient and a quarter turn.
    const float quotient = m[1] / m[0];
    m_rotation = static_cast<float>(std::atan(static_cast<double>(quotient)));
    const float c = std::cos(m_rotation);
    const float s = std::sin(m_rotation);
    // Divides by the larger of cosine and sine, at least about 0.7 in size, so a quarter turn does
    // not divide by almost zero.
    if (std::fabs(c) > std::fabs(s))
        m_scale = Vector2(m[0] / c, m[4] / c);
    else
        m_scale = Vector2(m[1] / s, -m[3] / s);
}

void CTransformParent::ApplyGlobalTransformOf(THolder<CTransformParent> other)
{
    if (!other.IsValid())
        return;
    // Rebuilds even when nothing is pending, because this also moves the version on for the change
    // below.
    RebuildLocalTransform();
    // Held by value: if other is this node and has no parent, a reference would point at the
    // m_local written next.
    const Matrix3 otherGlobal = other->GetGlobalTransform();
    MultiplyTransform(m_local, m_local, otherGlobal);
    // Rotation and scale must be read back, or the next rebuild would restore the old ones.
    SetFromMatrix(m_local);
}

// Undoes ApplyGlobalTransformOf for the same pose. With other at (100, 50) and scale 2, applying
// takes position (10, 5) to (120, 60), and removing takes it back. If other can't be inverted, the
// node is left untouched.
void CTransformParent::RemoveGlobalTransformOf(THolder<CTransformParent> other)
{
    if (!other.IsValid())
        return;
    Matrix3 inverse;
    if (!InvertTransform(inverse, other->GetGlobalTransform()))
        return;
    RebuildLocalTransform();
    MultiplyTransform(m_local, m_local, inverse);
    SetFromMatrix(m_local);
}

} // namespace Core
