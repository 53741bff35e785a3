/*
 * Gives drawables their hit test, bounds and scene membership. The first two work on the unit quad
 * through the global transform. Membership goes through SetVisible, which adds to or removes from
 * the scene's list; SetScene and Remove rely on it, so m_scene must still name the old scene when
 * they hide the drawable.
 */
#include "core3/DrawableBase.h"

#include "core3/Scene.h"

namespace Core {

namespace {
    const Vector2 kQuadCorners[4]
        = { Vector2(-0.5f, -0.5f), Vector2(0.5f, -0.5f), Vector2(0.5f, 0.5f), Vector2(-0.5f, 0.5f) };
}

CDrawableBase::CDrawableBase() = default;

CDrawableBase::~CDrawableBase() = default;

// Empty when nobody owns the object: a temporary holder would otherwise take the count from 0 to 1
// and back, and so release it.
THolder<CDrawableBase> CDrawableBase::KeepAlive()
{
    return THolder<CDrawableBase>(GetRefCount() > 0 ? this : nullptr);
}

bool CDrawableBase::HitTest(const Vector2& point)
{
    Matrix3 inverse;
    if (!InvertTransform(inverse, GetGlobalTransform()))
        return false;
    // The point is taken back into the quad's own space, so rotation and scale need no separate
    // handling.
    Vector2 q;
    TransformPoint(q, point, inverse);
    return q.x >= -0.5f && q.x <= 0.5f && q.y >= -0.5f && q.y <= 0.5f;
}

void CDrawableBase::Remove(bool unload)
{
    THolder<CDrawableBase> self = KeepAlive();
    CComponent::Remove(unload);
    SetVisible(false);
    m_scene = THolder<CScene>();
}

Bounds CDrawableBase::GetBounds()
{
    Bounds r = Bounds::EmptyUnion();
    ExpandBounds(r);
    return r;
}

void CDrawableBase::ExpandBounds(Bounds& r)
{
    const Matrix3& global = GetGlobalTransform();
    for (const Vector2& corner : kQuadCorners) {
        Vector2 p;
        TransformPoint(p, corner, global);
        r.Expand(p.x, p.y);
    }
}

void CDrawableBase::SetScene(THolder<CScene> scene)
{
    THolder<CDrawableBase> self = KeepAlive();
    const bool visible = m_visible;
    // Hiding removes it from the old scene and restoring the flag adds it to the new one. A hidden
    // drawable changes only its holder.
    SetVisible(false);
    m_scene = scene;
    SetVisible(visible);
}

void CDrawableBase::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    if (!m_scene.IsValid())
        return;
    THolder<CDrawableBase> self = KeepAlive();
    // Holds the scene during the call, even if m_scene is changed meanwhile.
    THolder<CScene> scene = m_scene;
    if (visible)
        scene->AddDrawable(THolder<CDrawableBase>(this));
    else if (self.IsValid()) // an unowned drawable is in no list
        scene->RemoveDrawable(self);
}

void CDrawableBase::SetDepth(int depth)
{
    if (depth == m_depth)
        return;
    m_depth = depth;
    // A hidden drawable is in no list; its new depth is just stored.
    if (m_scene.IsValid() && m_visible) {
        THolder<CDrawableBase> self = KeepAlive();
        THolder<CScene> scene = m_scene;
        scene->ResortDrawable(THolder<CDrawableBase>(this));
    }
}

} // namespace Core
