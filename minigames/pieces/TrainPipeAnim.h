#pragma once
// Base of the generated Train Tracks pieces (pipes, signs, rocks, boxes); a piece without a glow part
// keeps the empty default.

#include "core3/Container.h"

class CTrainPipeAnim : public Core::CContainer {
public:
    CTrainPipeAnim() = default;
    ~CTrainPipeAnim() override;

    virtual Core::THolder<Core::CComponent> GetGlow1() { return {}; }
    virtual Core::THolder<Core::CComponent> GetGlow2() { return {}; }
};
