#pragma once
// Minimal stand-in of the base of the park's pirate ship rides, to be completed with the park map: the
// swinging ship. Nothing swings it yet.

#include "core3/Container.h"

class CParkPirateShip : public Core::CContainer {
public:
    CParkPirateShip() = default;
    ~CParkPirateShip() override = default;

    virtual Core::THolder<Core::CContainer> GetShip() { return {}; }
};
