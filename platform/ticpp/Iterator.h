#pragma once
// Walks the children of a node in document order: Iterator<Element> visits the child elements,
// Iterator<Node> every child node; given a value, only the children whose value equals it.
//
//     ticpp::Iterator<ticpp::Element> child;
//     for (child = child.begin(parent); child != child.end(); child++)
//         child->GetAttribute("name", &name);
//
// Dereferencing an iterator that is at the end throws ticpp::Exception.

#include "platform/ticpp/Element.h"
#include "platform/ticpp/Exception.h"

#include <string>
#include <type_traits>
#include <utility>

namespace ticpp {

template <class T = Node> class Iterator {
    static_assert(std::is_same_v<T, Node> || std::is_same_v<T, Element>, "ticpp iterates nodes or elements");

public:
    explicit Iterator(std::string value = std::string())
        : m_value(std::move(value))
    {
    }

    // The first matching child of parent, or null when it has none. A null parent throws.
    T* begin(const Node* parent) const
    {
        if (!parent)
            throw Exception("Iterator has no parent node");
        if constexpr (std::is_same_v<T, Element>)
            return m_value.empty() ? parent->FirstChildElement(false)
                                   : parent->FirstChildElement(m_value, false);
        else
            return m_value.empty() ? parent->FirstChild(false) : parent->FirstChild(m_value, false);
    }

    T* end() const { return nullptr; }

    Iterator& operator=(T* p)
    {
        m_p = p;
        return *this;
    }

    Iterator& operator++()
    {
        if constexpr (std::is_same_v<T, Element>)
            m_p = m_value.empty() ? Get()->NextSiblingElement(false)
                                  : Get()->NextSiblingElement(m_value, false);
        else
            m_p = m_value.empty() ? Get()->NextSibling(false) : Get()->NextSibling(m_value, false);
        return *this;
    }

    Iterator operator++(int)
    {
        Iterator before = *this;
        ++*this;
        return before;
    }

    T* Get() const
    {
        if (!m_p)
            throw Exception("Iterator is at the end");
        return m_p;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    bool operator==(const T* p) const { return m_p == p; }
    bool operator==(const Iterator& other) const { return m_p == other.m_p; }

private:
    std::string m_value;
    T* m_p = nullptr;
};

} // namespace ticpp
