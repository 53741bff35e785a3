/*
 * Implements the composite node of the component tree: calls on a container are passed down to its
 * children, and nested containers pass them on. Child depths are stored as absolute values, so
 * adding, removing or moving a container shifts them by its own depth. Links run both ways between
 * parent, children and animator. Detaching code therefore clears the back links explicitly and
 * holds a reference on any object that these steps could destroy midway.
 */
#include "core3/Container.h"

#include "core3/Animator.h"
#include "core3/KeyAnimator.h"
#include "core3/KeyFrameStore.h"
#include "core3/Scene.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Core {

namespace {

    // A child's depth moved along with its parent's: depths read from a damaged scene file may lie near
    // the ends of int, and the sum then stops there instead of wrapping round.
    int MovedDepth(int depth, std::int64_t by)
    {
        // The sum is taken in 64 bits, where it cannot overflow, and then clamped: 2147483647
        // moved by 10 stays 2147483647.
        const std::int64_t moved = std::int64_t(depth) + by;
        return int(std::clamp<std::int64_t>(
            moved, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

} // namespace

THolder<CContainer> CContainer::Create()
{
    // The holder exists before Init runs, so temporary holders made on the container during Init
    // cannot drop its count to zero.
    THolder<CContainer> container(new CContainer());
    container->Init();
    return container;
}

CContainer::CContainer() = default;

CContainer::~CContainer() = default;

bool CContainer::HitTest(const Vector2& point)
{
    for (const THolder<CComponent>& child : m_children) {
        if (child->HitTest(point))
            return true;
    }
    return false;
}

// Takes the container and its subtree out of the scene. The force flag overrides the argument, and
// the resulting value goes down to the children as well.
void CContainer::Remove(bool unload)
{
    // Leaving the parent and the children's links may drop the last other references on this.
    THolder<CContainer> self(GetRefCount() > 0 ? this : nullptr);
    const bool u = m_forceRemove || unload;
    CComponent::Remove(u);
    SetScene(THolder<CScene>());
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        THolder<CComponent> child = *it;
        // Plain resets: with its parent cleared first the child does not call back into RemoveChild,
        // so the list stays as it is while it is walked.
        child->m_transformParent = THolder<CTransformParent>();
        child->m_parent = THolder<CContainer>();
        child->Remove(u);
    }
    m_transformParent = THolder<CTransformParent>();
    m_children.clear();
    // The local holder keeps the animator alive through these calls, even if Stop leads to
    // m_animator being replaced. Clearing m_target cuts the link back to this container;
    // m_animator itself stays set.
    if (m_animator.IsValid()) {
        THolder<CAnimator> animator = m_animator;
        animator->SetAutoRemove(false);
        animator->Stop();
        animator->m_target = THolder<CContainer>();
    }
}

// An empty container yields a zero-size box at its own position, because a union over no children
// would have no meaningful extent.
Bounds CContainer::GetBounds()
{
    if (m_children.empty()) {
        const Vector2 p = GetPosition();
        return Bounds(p.x, p.x, p.y, p.y);
    }
    Bounds r = Bounds::EmptyUnion();
    ExpandBounds(r);
    return r;
}

void CContainer::ExpandBounds(Bounds& r)
{
    for (const THolder<CComponent>& child : m_children)
        child->ExpandBounds(r);
}

THolder<CComponent> CContainer::Clone()
{
    THolder<CContainer> copy = Create();
    copy->CopyFrom(THolder<CContainer>(this));
    copy->CopyTransform(THolder<CTransformParent>(this));
    return copy;
}

void CContainer::SetScene(THolder<CScene> scene)
{
    m_scene = scene;
    for (const THolder<CComponent>& child : m_children)
        child->SetScene(scene);
}

void CContainer::SetVisible(bool visible)
{
    m_visible = visible;
    for (const THolder<CComponent>& child : m_children)
        child->SetVisible(visible);
}

// Shifts children by the change in depth rather than setting them to the new value, which keeps
// their order relative to the container. Going from 10 to 4 moves a child at 13 to 7.
void CContainer::SetDepth(int depth)
{
    const int old = m_depth;
    m_depth = depth;
    for (const THolder<CComponent>& child : m_children)
        child->SetDepth(MovedDepth(child->GetDepth(), std::int64_t(depth) - old));
}

// Undoes AddChild: the child's depth becomes relative again, so 13 in a container at depth 10
// returns to 3. An empty holder or a component that is not a child is ignored. The by-value
// parameter keeps the child alive after the list drops it.
void CContainer::RemoveChild(THolder<CComponent> child)
{
    if (!child.IsValid())
        return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
        return;
    // The child's links may hold the last references on this container.
    THolder<CContainer> self(this);
    m_children.erase(it);
    child->m_parent = THolder<CContainer>();
    child->SetTransformParent(THolder<CTransformParent>());
    child->SetScene(THolder<CScene>());
    child->SetDepth(MovedDepth(child->GetDepth(), -std::int64_t(m_depth)));
}

void CContainer::Build() { }

void CContainer::AddChild(THolder<CComponent> child)
{
    if (!child.IsValid())
        return;
    // Leaving the old parent first takes that parent's depth off again before this one's is added.
    // Adding a child that is already here moves it to the end of the list.
    if (child->m_parent.IsValid()) {
        THolder<CContainer> oldParent = child->m_parent;
        oldParent->RemoveChild(child);
    }
    m_children.push_back(child);
    child->m_parent = THolder<CContainer>(this);
    child->SetDepth(MovedDepth(child->GetDepth(), m_depth));
    child->SetTransformParent(THolder<CTransformParent>(this));
    child->SetScene(m_scene);
}

// Each parent link is cleared before Remove, so the list is not changed during the walk; it is
// emptied in one go afterwards.
void CContainer::RemoveAllChildren()
{
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        THolder<CComponent> child = *it;
        child->m_parent = THolder<CContainer>();
        child->Remove(false);
    }
    m_children.clear();
}

THolder<CComponent> CContainer::FindChild(std::wstring name) const
{
    for (const THolder<CComponent>& child : m_children) {
        if (child->GetName() == name)
            return child;
    }
    return THolder<CComponent>();
}

// Binds tracks to the direct children present at this moment, by name; a track without a matching
// child is skipped, and children added later are not bound. An empty animator leaves the current
// one in place.
void CContainer::SetAnimator(THolder<CAnimator> animator)
{
    if (!animator.IsValid())
        return;
    if (m_animator.IsValid())
        m_animator->m_target = THolder<CContainer>();
    m_animator = animator;
    animator->m_target = THolder<CContainer>(this);

    const CKeyFrameAnimation* animation = animator->m_animation;
    if (!animation)
        return;
    for (const auto& entry : animation->tracks) {
        const CKeyFrameTrack& track = entry.second;
        THolder<CComponent> child = FindChild(track.name);
        if (!child.IsValid())
            continue;
        CKeyAnimator::KeyList keys;
        keys.reserve(track.keys.size());
        for (const CKeyFrameRecord& r : track.keys) {
            keys.emplace_back(
                r.time, CTransformKey(Vector2(r.x, r.y), Vector2(r.scaleX, r.scaleY), r.rotation, r.opacity));
        }
        animator->AddTrack(CKeyAnimator::Create(child, keys));
    }
    // Comes after the loop so that the starting progress is set with the tracks already added.
    animator->SetProgress(0.0f);
}

// A created animator is kept for later calls; when creation gives an empty holder, the next call
// tries again.
THolder<CAnimator> CContainer::GetAnimator()
{
    if (!m_animator.IsValid())
        m_animator = CAnimator::Create(std::wstring());
    return m_animator;
}

void CContainer::CopyFrom(THolder<CContainer> source)
{
    if (!source.IsValid())
        return;
    m_animationName = source->m_animationName;
    m_name = source->m_name;
    // Existing children are removed first, so the result mirrors the source instead of adding to
    // it. Cloning a child container comes back here through Clone, which copies the whole subtree.
    RemoveAllChildren();
    for (const THolder<CComponent>& child : source->m_children)
        AddChild(child->Clone());
}

} // namespace Core
