#pragma once
// Small scene-tree nodes for the tree tests: a drawable that records its draws and removals, and a
// container subclass; both count their destructions.

#include "core3/Container.h"
#include "core3/DrawableBase.h"

#include <cstddef>
#include <string>
#include <vector>

namespace TreeTest {

struct Log {
    std::vector<std::wstring> draws;
    int destroyed = 0;
};

class CTestDrawable : public Core::CDrawableBase {
public:
    static Core::THolder<CTestDrawable> Create(Log* log, const std::wstring& name = L"")
    {
        Core::THolder<CTestDrawable> d(new CTestDrawable(log));
        d->SetName(name);
        d->Init();
        return d;
    }

    explicit CTestDrawable(Log* log)
        : m_log(log)
    {
    }
    ~CTestDrawable() override
    {
        if (m_log)
            ++m_log->destroyed;
    }

    void Draw(sf::RenderTarget&) override { m_log->draws.push_back(GetName()); }

    Core::THolder<Core::CComponent> Clone() override
    {
        Core::THolder<CTestDrawable> copy = Create(m_log, GetName());
        copy->CopyTransform(Core::THolder<Core::CTransformParent>(this));
        return copy;
    }

    void Remove(bool unload) override
    {
        Core::CDrawableBase::Remove(unload);
        ++removeCount;
        lastUnload = unload;
    }

    int removeCount = 0;
    bool lastUnload = false;

private:
    Log* m_log;
};

class CTestContainer : public Core::CContainer {
public:
    explicit CTestContainer(Log* log)
        : m_log(log)
    {
    }
    ~CTestContainer() override { ++m_log->destroyed; }

private:
    Log* m_log;
};

inline Core::THolder<CTestContainer> MakeContainer(Log* log, const std::wstring& name = L"")
{
    Core::THolder<CTestContainer> c(new CTestContainer(log));
    c->SetName(name);
    c->Init();
    return c;
}

// The test drawables never touch the render target they are given; this stands for one.
inline sf::RenderTarget& NoTarget()
{
    alignas(std::max_align_t) static unsigned char storage[256];
    return *reinterpret_cast<sf::RenderTarget*>(storage);
}

} // namespace TreeTest
