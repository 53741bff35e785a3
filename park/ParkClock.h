#pragma once
// Minimal stand-in of the base of the park's tower clocks, to be completed with the park map: the two
// arrows. Nothing poses them from the time of day yet.

#include "core3/Container.h"

class CParkClock : public Core::CContainer {
public:
    CParkClock() = default;
    ~CParkClock() override = default;

    virtual Core::THolder<Core::CComponent> GetMinuteArrow() { return {}; }
    virtual Core::THolder<Core::CComponent> GetHourArrow() { return {}; }
};
