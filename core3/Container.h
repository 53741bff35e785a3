#pragma once
// The inner node of the scene tree: a component with an ordered list of child components. It keeps
// its children's parent, transform parent, scene and depth in step with its own and binds a key-frame
// animation to its named children.

#include "core3/Component.h"

#include <list>
#include <string>

namespace Core {

class CAnimator;

class CContainer : public CComponent {
public:
    static THolder<CContainer> Create();

    CContainer();
    ~CContainer() override;

    bool HitTest(const Vector2& point) override;
    void Remove(bool unload) override;
    Bounds GetBounds() override;
    void ExpandBounds(Bounds& r) override;
    THolder<CComponent> Clone() override;
    void SetScene(THolder<CScene> scene) override;
    void SetVisible(bool visible) override;
    void SetDepth(int depth) override;
    virtual void RemoveChild(THolder<CComponent> child);
    // Generated scene classes create their child tree here; their constructors call it.
    virtual void Build();

    void AddChild(THolder<CComponent> child);
    void RemoveAllChildren();
    // The first direct child whose name equals name exactly; grandchildren are not searched.
    THolder<CComponent> FindChild(std::wstring name) const;

    void SetAnimator(THolder<CAnimator> animator);
    // Asks for the animation with the empty name when the container has no animator yet; the result
    // may be empty.
    THolder<CAnimator> GetAnimator();

    // Copies names and clones of the source's children; placement, depth, visibility, the animator
    // and the unload-on-remove flag are not copied.
    void CopyFrom(THolder<CContainer> source);

    void SetForceRemove(bool force) { m_forceRemove = force; }
    bool GetForceRemove() const { return m_forceRemove; }

    // Name of the container's key-frame animation; generated classes set it before Build.
    std::wstring& GetAnimationName() { return m_animationName; }

    const std::list<THolder<CComponent>>& GetChildren() const { return m_children; }

private:
    THolder<CAnimator> m_animator;
    std::wstring m_animationName;
    std::list<THolder<CComponent>> m_children;
    bool m_forceRemove = false;
};

} // namespace Core
