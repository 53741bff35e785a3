#pragma once
// Base of the generated net meter of the Corner Block minigame: a container that runs actions. The
// action worker part goes first when it is destroyed, ending its running actions.

#include "core3/Action.h"
#include "core3/Container.h"

class CNetMeter : public Core::CContainer, public Core::CActionWorker {
public:
    CNetMeter() = default;
    ~CNetMeter() override;

    virtual Core::THolder<Core::CComponent> GetNet() = 0;
    virtual Core::THolder<Core::CComponent> GetLight() = 0;
};
