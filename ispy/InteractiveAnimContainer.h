#pragma once
// The base of the interactive scene items: a scene-sized container whose only child is the item's prop
// ("Anim", a CInteractiveBaseAnim), which every item hands out here.

#include "core3/Container.h"

class CInteractiveAnimContainer : public Core::CContainer {
public:
    CInteractiveAnimContainer() = default;
    ~CInteractiveAnimContainer() override = default;

    virtual Core::THolder<Core::CComponent> GetAnim() = 0;
};
