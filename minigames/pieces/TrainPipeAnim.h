#pragma once
// Base of the generated Train Tracks pieces (pipes, signs, rocks, boxes): their first and second part
// are the glows of the pipes; a piece without such a part keeps the empty default. The parts are
// sprites, so they are handed out as components.

#include "core3/Container.h"

class CTrainPipeAnim : public Core::CContainer {
public:
    CTrainPipeAnim() = default;
    ~CTrainPipeAnim() override;

    virtual Core::THolder<Core::CComponent> GetFirstPart() { return {}; }
    virtual Core::THolder<Core::CComponent> GetSecondPart() { return {}; }
};
