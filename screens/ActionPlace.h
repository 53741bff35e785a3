#pragma once
// An anchor that can run actions of its own: a container that is also an action worker. Whoever queues
// actions on it steps them, as with any action worker.

#include "core3/Action.h"
#include "core3/Container.h"

class CActionPlace : public Core::CContainer, public Core::CActionWorker {
public:
    CActionPlace() = default;
    ~CActionPlace() override = default;
};
