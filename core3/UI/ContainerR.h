#pragma once
// Factory objects that make containers of one class: screens are created from them and controls keep
// the factory of their tool tip in one.
//
// Minimal stand-in, to be completed with the generated scene registry, which owns these factories.

#include "core3/Container.h"
#include "core3/RefCount.h"

namespace Core {

class IContainerR : public CRefCount {
public:
    // A new, not yet initialised object of the factory's class.
    virtual THolder<CContainer> Create() = 0;
};

template <class T> class ContainerRImplement : public IContainerR {
public:
    THolder<CContainer> Create() override { return THolder<CContainer>(new T()); }
};

} // namespace Core
