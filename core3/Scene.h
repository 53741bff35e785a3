#pragma once
// A depth-sorted draw list. Drawables enter and leave it themselves as their scene, visibility and
// depth change; drawing walks the list once, in ascending depth.

#include "core3/Bounds.h"
#include "core3/RefCount.h"
#include "core3/RenderTargetFwd.h"

#include <list>

namespace Core {

class CDrawableBase;

class CScene : public CRefCount {
public:
    static THolder<CScene> Create();

    CScene();
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;
    ~CScene() override;

    // Inserts after every drawable of the same or a lower depth.
    void AddDrawable(THolder<CDrawableBase> drawable);
    // Removes every entry that holds the drawable.
    void RemoveDrawable(THolder<CDrawableBase> drawable);
    void ResortDrawable(THolder<CDrawableBase> drawable);
    void Draw(sf::RenderTarget& target);
    // Four zeros for an empty list.
    Bounds GetBounds();
    // Empties the list; the drawables keep their scene holders and visible flags.
    void Clear();

    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }

    const std::list<THolder<CDrawableBase>>& GetDrawables() const { return m_drawables; }

private:
    bool m_enabled = true;
    std::list<THolder<CDrawableBase>> m_drawables;
};

} // namespace Core
