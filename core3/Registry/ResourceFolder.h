#pragma once
// Resource folders: a folder class F derives from CResourceFolder<F> and registers, in its RegisterAll,
// the factory of each of its classes under the class name less its leading "C". Registration happens on
// the folder's first use (Get, GetMap or GetList), once; the factories then live until program exit.
// Lookups are exact and case-sensitive. No locks: one thread at a time.

#include "core3/Registry/ContainerR.h"
#include "core3/Registry/FactoryTable.h"

#include <string>

namespace Core {

template <class F> class CResourceFolder {
public:
    using Map = CFactoryTable::Map;
    using List = CFactoryTable::List;

    virtual ~CResourceFolder() = default;

    // Registers every class of the folder, in the folder's registration order.
    virtual void RegisterAll() = 0;

    // A new reference to the factory registered under key, or an empty holder.
    static THolder<IContainerR> Get(const std::string& key)
    {
        EnsureRegistered();
        return GetState().table.Get(key);
    }

    static const Map& GetMap()
    {
        EnsureRegistered();
        return GetState().table.GetMap();
    }

    // The factories in registration order; some callers read it by position.
    static const List& GetList()
    {
        EnsureRegistered();
        return GetState().table.GetList();
    }

    // Appends T's new factory to the list and stores it under key; a factory that the key held before
    // leaves the map but stays in the list.
    template <class T> static void Register(const std::string& key) { GetState().table.template Add<T>(key); }

    static bool IsRegistered() { return GetState().registered; }

private:
    struct State {
        CFactoryTable table;
        bool registered = false;
    };

    static State& GetState()
    {
        static State state;
        return state;
    }

    static void EnsureRegistered()
    {
        State& state = GetState();
        if (state.registered)
            return;
        F folder;
        folder.RegisterAll();
        state.registered = true;
    }
};

} // namespace Core
