#pragma once
// Minimal stand-in of the gold and puzzle-token counter, to be completed with the game screens: only
// the two anchor places that the generated counter panel supplies. It counts nothing yet.

#include "core3/Action.h"
#include "core3/Container.h"

class CMoneyCounter : public Core::CContainer, public Core::CActionWorker {
public:
    CMoneyCounter() = default;
    ~CMoneyCounter() override = default;

    virtual Core::THolder<Core::CComponent> GetMoneyPlace() = 0;
    virtual Core::THolder<Core::CComponent> GetPuzzlePlace() = 0;
};
