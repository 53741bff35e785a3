/*
 * Implements what scene nodes share: leaving the parent, simple access to links and flags, and
 * measuring bounds without placement.
 */
#include "core3/Component.h"

#include "core3/Container.h"
#include "core3/Scene.h"

namespace Core {

CComponent::CComponent() = default;

CComponent::~CComponent() = default;

void CComponent::Remove(bool unload)
{
    if (!m_parent.IsValid())
        return;
    // The parent's list may hold the last other reference on this component.
    THolder<CComponent> self(this);
    // A local copy keeps the container alive through RemoveChild, even if that call clears
    // m_parent.
    THolder<CContainer> parent = m_parent;
    parent->RemoveChild(self);
    m_parent = THolder<CContainer>();
}

void CComponent::Init() { }

void CComponent::SetScene(THolder<CScene> scene) { m_scene = scene; }

void CComponent::SetVisible(bool visible) { m_visible = visible; }

void CComponent::SetDepth(int depth) { m_depth = depth; }

THolder<CContainer> CComponent::GetParent() const { return m_parent; }

THolder<CScene> CComponent::GetScene() const { return m_scene; }

// Changes the node itself for a moment: parent, rotation and position are neutralised, the virtual
// GetBounds runs, and all three are put back. The scale is not touched, so it still counts.
Bounds CComponent::GetLocalBounds()
{
    THolder<CTransformParent> keptParent = GetTransformParent();
    const float keptRotation = GetRotation();
    const Vector2 keptPosition = GetPosition();
    SetTransformParent(THolder<CTransformParent>());
    SetRotation(0.0f);
    SetPosition(0.0f, 0.0f);
    const Bounds r = GetBounds();
    SetRotation(keptRotation);
    SetPosition(keptPosition);
    SetTransformParent(keptParent);
    return r;
}

} // namespace Core
