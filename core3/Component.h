#pragma once
// A named node of the scene tree: it belongs to at most one parent container and, through it, to at
// most one scene; it carries the absolute draw depth and the visibility flag.

#include "core3/Bounds.h"
#include "core3/TransformParent.h"

#include <string>

namespace Core {

class CContainer;
class CScene;

class CComponent : public CTransformParent {
public:
    CComponent();
    ~CComponent() override;

    virtual bool HitTest(const Vector2& point) = 0;
    // Leaves the parent container. unload asks the removed subtree to release loaded resources too.
    virtual void Remove(bool unload);
    virtual Bounds GetBounds() = 0;
    // Called once by a factory right after construction, before the object is handed out.
    virtual void Init();
    // Widens r by the component's world-space extent.
    virtual void ExpandBounds(Bounds& r) = 0;
    virtual THolder<CComponent> Clone() = 0;
    virtual void SetScene(THolder<CScene> scene);
    virtual void SetVisible(bool visible);
    virtual void SetDepth(int depth);

    THolder<CContainer> GetParent() const;
    THolder<CScene> GetScene() const;

    // The extent with the scale but without rotation, position and ancestors.
    Bounds GetLocalBounds();

    std::wstring& GetName() { return m_name; }
    const std::wstring& GetName() const { return m_name; }
    void SetName(const std::wstring& name) { m_name = name; }

    int GetDepth() const { return m_depth; }
    bool IsVisible() const { return m_visible; }

protected:
    friend class CContainer; // sets and clears the parent link

    std::wstring m_name;
    THolder<CContainer> m_parent;
    THolder<CScene> m_scene;
    int m_depth = 0;
    bool m_visible = true;
};

} // namespace Core
