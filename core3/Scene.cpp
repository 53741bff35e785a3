/*
 * Keeps drawables ordered by depth, then draws and measures them by walking that order. The order
 * is set on insertion alone, from the depth at that moment, so a drawable whose depth changes has
 * to go through ResortDrawable.
 */
#include "core3/Scene.h"

#include "core3/DrawableBase.h"

#include <iterator>

namespace Core {

THolder<CScene> CScene::Create() { return THolder<CScene>(new CScene()); }

CScene::CScene() = default;

CScene::~CScene() = default;

void CScene::AddDrawable(THolder<CDrawableBase> drawable)
{
    if (!drawable.IsValid())
        return;
    const int depth = drawable->GetDepth();
    if (m_drawables.empty() || depth >= m_drawables.back()->GetDepth()) {
        m_drawables.push_back(drawable);
        return;
    }
    auto it = m_drawables.begin();
    while (it != m_drawables.end() && (*it)->GetDepth() <= depth)
        ++it;
    m_drawables.insert(it, drawable);
}

void CScene::RemoveDrawable(THolder<CDrawableBase> drawable)
{
    if (!drawable.IsValid())
        return;
    // Entries are released after the list is consistent again, with this scene kept alive: a
    // released drawable may hold the last reference on it.
    THolder<CScene> self(GetRefCount() > 0 ? this : nullptr);
    std::list<THolder<CDrawableBase>> removed;
    for (auto it = m_drawables.begin(); it != m_drawables.end();) {
        auto next = std::next(it);
        if (*it == drawable)
            removed.splice(removed.end(), m_drawables, it);
        it = next;
    }
}

// Removal matches by pointer, so it finds the entry even after its depth changed. The by-value
// holder keeps the drawable alive between the two calls.
void CScene::ResortDrawable(THolder<CDrawableBase> drawable)
{
    RemoveDrawable(drawable);
    AddDrawable(drawable);
}

void CScene::Draw(sf::RenderTarget& target)
{
    for (const THolder<CDrawableBase>& drawable : m_drawables)
        drawable->Draw(target);
}

Bounds CScene::GetBounds()
{
    if (m_drawables.empty())
        return Bounds();
    Bounds r = Bounds::EmptyUnion();
    for (const THolder<CDrawableBase>& drawable : m_drawables)
        drawable->ExpandBounds(r);
    return r;
}

void CScene::Clear()
{
    // A scene nobody holds gets an empty holder: a real one would raise its count from 0 to 1 and
    // delete it when dropped. Locals die in reverse order, so the entries go before this holder.
    THolder<CScene> self(GetRefCount() > 0 ? this : nullptr);
    std::list<THolder<CDrawableBase>> removed;
    removed.swap(m_drawables);
}

} // namespace Core
