#pragma once
// Factory objects: each makes new, built objects of one container class and hands them out as plain
// containers. Generated scene classes are created by name through the factories that their resource
// folders register (see core3/Registry/ResourceFolder.h); screens and tool tips are created through
// factories made by the code that opens them.

#include "core3/Container.h"
#include "core3/RefCount.h"

#include <concepts>

namespace Core {

class IContainerR : public CRefCount {
public:
    // A new object; the returned holder is its only reference.
    virtual THolder<CContainer> Create() = 0;
};

// A class with a static creator New that allocates, constructs, runs Init and returns the first holder.
// The creator must return a holder of T itself: a creator inherited from a base class would make the
// base, and holders convert between classes implicitly.
template <class T>
concept HasStaticCreator = requires
{
    {
        T::New()
        } -> std::same_as<THolder<T>>;
};

// The factory of T. It keeps no state besides its reference count; every Create makes a new T.
// A class with a static creator (every generated scene class) is made through it, so the object has
// already been through Init; any other container class is only constructed, and whoever opens it (the
// screen stack, for instance) runs its Init.
template <class T>
requires std::derived_from<T, CContainer>
class ContainerRImplement : public IContainerR {
public:
    static THolder<IContainerR> New() { return THolder<IContainerR>(new ContainerRImplement<T>()); }

    THolder<CContainer> Create() override
    {
        if constexpr (HasStaticCreator<T>) {
            const THolder<T> created = T::New();
            return THolder<CContainer>(created);
        } else {
            return THolder<CContainer>(new T());
        }
    }
};

// A new factory of T, as the screen transitions take it.
template <class T>
requires std::derived_from<T, CContainer>
THolder<IContainerR> MakeFactory()
{
    return ContainerRImplement<T>::New();
}

} // namespace Core
