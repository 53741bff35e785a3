#pragma once
// Helpers shared by the tests of the generated scene classes: a built object that leaves its parent when
// the test ends, and a container's children by name and by position.

#include "core3/Container.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace AnimsTest {

// Children link to their parent, so a built object lives until it is removed: each test removes what it
// built.
template <class T> class Built {
public:
    explicit Built(Core::THolder<T> object)
        : m_object(std::move(object))
    {
    }
    ~Built() { m_object->Remove(false); }
    Built(const Built&) = delete;
    Built& operator=(const Built&) = delete;
    T* operator->() const { return m_object.Get(); }
    T& operator*() const { return *m_object; }
    const Core::THolder<T>& Holder() const { return m_object; }

private:
    Core::THolder<T> m_object;
};

inline std::vector<std::wstring> ChildNames(const Core::CContainer& container)
{
    std::vector<std::wstring> names;
    for (const Core::THolder<Core::CComponent>& child : container.GetChildren())
        names.push_back(child->GetName());
    return names;
}

// The child at a position in the build order, or nothing past the end.
inline Core::THolder<Core::CComponent> ChildAt(const Core::CContainer& container, std::size_t index)
{
    if (index >= container.GetChildren().size())
        return {};
    auto it = container.GetChildren().begin();
    std::advance(it, index);
    return *it;
}

} // namespace AnimsTest
