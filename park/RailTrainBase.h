#pragma once
// Minimal stand-in of the base of the park's moving trains, to be completed with the park map: the
// train's bubble effect, which every train supplies.

#include "core3/Container.h"

class CRailTrainBase : public Core::CContainer {
public:
    CRailTrainBase() = default;
    ~CRailTrainBase() override = default;

    virtual Core::THolder<Core::CComponent> GetMap_train_bulbulator() = 0;
};
