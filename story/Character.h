#pragma once
// The base of the dialogue figures: the anchors of the speech bubble and of the emotion portrait that
// each figure supplies, and the second ones that only a figure of two speakers has. Minimal stand-in
// for the figure's behaviour, to be completed with the story's dialogues: it shows no emotions yet.

#include "core3/Action.h"
#include "core3/Container.h"

class CCharacter : public Core::CContainer, public Core::CActionWorker {
public:
    CCharacter() = default;
    ~CCharacter() override = default;

    virtual Core::THolder<Core::CComponent> GetBubbleAnchor() = 0;
    virtual Core::THolder<Core::CComponent> GetBubbleAnchor2() { return {}; }
    virtual Core::THolder<Core::CComponent> GetEmotionPlace() = 0;
    virtual Core::THolder<Core::CComponent> GetEmotionPlace2() { return {}; }
};
