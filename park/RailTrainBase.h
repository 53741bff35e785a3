#pragma once
// Base of the park's moving trains: the train's bubble effect, which every train supplies and which is
// mirrored with the train.

#include "core3/Container.h"

class CRailTrainBase : public Core::CContainer {
public:
    CRailTrainBase() = default;
    ~CRailTrainBase() override = default;

    virtual Core::THolder<Core::CComponent> GetMap_train_bulbulator() = 0;
    Core::THolder<Core::CComponent> GetBulbulator() { return GetMap_train_bulbulator(); }
};
