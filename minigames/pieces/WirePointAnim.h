#pragma once
// Base of the generated Wire minigame points; a point without one of the two looks keeps the empty
// default.

#include "core3/Container.h"

class CWirePointAnim : public Core::CContainer {
public:
    CWirePointAnim() = default;
    ~CWirePointAnim() override;

    virtual Core::THolder<Core::CComponent> GetActive() { return {}; }
    virtual Core::THolder<Core::CComponent> GetInactive() { return {}; }
};
