#pragma once
// Minimal stand-in of the anchor that runs actions of its own, to be completed with the game screens: a
// container that is also an action worker. Nothing advances its actions yet.

#include "core3/Action.h"
#include "core3/Container.h"

class CActionPlace : public Core::CContainer, public Core::CActionWorker {
public:
    CActionPlace() = default;
    ~CActionPlace() override = default;
};
