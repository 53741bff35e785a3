#pragma once
// A set of attribute names carried by an object; game strategies choose objects by these names.

#include <unordered_set>
#include <utility>

namespace Core {

template <class T> class CAttributeTemplate {
public:
    // Replaces the whole set.
    void SetAttributes(std::unordered_set<T> attributes) { m_attributes = std::move(attributes); }
    const std::unordered_set<T>& GetAttributes() const { return m_attributes; }
    // Exact comparison.
    bool HasAttribute(const T& attribute) const { return m_attributes.count(attribute) != 0; }

protected:
    std::unordered_set<T> m_attributes;
};

} // namespace Core
