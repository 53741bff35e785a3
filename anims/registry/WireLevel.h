#pragma once
// Base of the generated Wire minigame levels: the level's points ("WirePoint0", "WirePoint1", ...) and
// start points ("StartPoint0", ...), in order.

#include "core3/Container.h"

#include <vector>

class CWireLevel : public Core::CContainer {
public:
    CWireLevel() = default;
    ~CWireLevel() override;

    virtual std::vector<Core::THolder<Core::CComponent>>& GetWirePoints() = 0;
    virtual std::vector<Core::THolder<Core::CComponent>>& GetStartPoints() = 0;
};
