#pragma once
// Base of the generated Box Stacking boxes: the minigame reaches each box's parts through it. A box
// without one of the parts keeps the empty default.

#include "core3/Container.h"

class CBoxStacking : public Core::CContainer {
public:
    CBoxStacking() = default;
    ~CBoxStacking() override;

    virtual Core::THolder<Core::CComponent> GetEye1() { return {}; }
    virtual Core::THolder<Core::CComponent> GetEye2() { return {}; }
    virtual Core::THolder<Core::CComponent> GetOverState() { return {}; }
    virtual Core::THolder<Core::CComponent> GetStateBase() { return {}; }
    virtual Core::THolder<Core::CComponent> GetHighlight() { return {}; }
};
