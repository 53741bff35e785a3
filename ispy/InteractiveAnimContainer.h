#pragma once
// Minimal stand-in of the base of the interactive scene items, to be completed with the hidden-object
// board: the item's prop ("Anim"), which every item supplies.

#include "core3/Container.h"

class CInteractiveAnimContainer : public Core::CContainer {
public:
    CInteractiveAnimContainer() = default;
    ~CInteractiveAnimContainer() override = default;

    virtual Core::THolder<Core::CComponent> GetAnim() = 0;
};
