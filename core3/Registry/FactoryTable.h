#pragma once
// A name table of factories and the list that keeps every factory added to it alive. Each resource
// folder keeps one; a table of its own can also stand alone, filled by a plain function. No locks: one
// thread at a time.

#include "core3/Registry/ContainerR.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Core {

class CFactoryTable {
public:
    using Map = std::unordered_map<std::string, THolder<IContainerR>>;
    using List = std::vector<THolder<IContainerR>>;

    // Appends T's new factory to the list and stores it under key; a factory that the key held before
    // leaves the map (which releases its reference) but stays in the list.
    template <class T> void Add(const std::string& key)
    {
        const THolder<IContainerR> factory = ContainerRImplement<T>::New();
        m_list.push_back(factory);
        m_map[key] = factory;
    }

    // A new reference to the factory stored under key, or an empty holder.
    THolder<IContainerR> Get(const std::string& key) const
    {
        const auto it = m_map.find(key);
        return it == m_map.end() ? THolder<IContainerR>() : it->second;
    }

    const Map& GetMap() const { return m_map; }

    // Every factory added, in the order of adding, including those that a later one replaced in the map.
    const List& GetList() const { return m_list; }

private:
    Map m_map;
    List m_list;
};

} // namespace Core
