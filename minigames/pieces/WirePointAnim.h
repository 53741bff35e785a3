#pragma once
// Base of the generated Wire minigame points: their active and inactive parts are the two looks of a
// point; a point without one of them keeps the empty default. The parts are sprites, so they are handed
// out as components.

#include "core3/Container.h"

class CWirePointAnim : public Core::CContainer {
public:
    CWirePointAnim() = default;
    ~CWirePointAnim() override;

    virtual Core::THolder<Core::CComponent> GetActivePart() { return {}; }
    virtual Core::THolder<Core::CComponent> GetInactivePart() { return {}; }
};
