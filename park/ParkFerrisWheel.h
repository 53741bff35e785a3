#pragma once
// Minimal stand-in of the base of the park's ferris wheels, to be completed with the park map: the
// cabin pivots. Nothing swings them yet.

#include "core3/Container.h"

#include <vector>

class CParkFerrisWheel : public Core::CContainer {
public:
    CParkFerrisWheel() = default;
    ~CParkFerrisWheel() override = default;

    virtual std::vector<Core::THolder<Core::CComponent>>& GetCabins() = 0;
};
