#pragma once
// The base of the speech bubbles of the dialogue panel: the label of the page text, the label of the
// speaker's name and the label that asks for a click. The look is the generated bubble's (SmallBubble,
// BigBubble); each getter hands out a new holder of the bubble's own child and creates nothing.

#include "core3/Container.h"
#include "core3/Label.h"

class CDialogBubble : public Core::CContainer {
public:
    CDialogBubble() = default;
    ~CDialogBubble() override = default;

    virtual Core::THolder<Core::CLabel> GetText() = 0;
    virtual Core::THolder<Core::CLabel> GetSpeaker() = 0;
    virtual Core::THolder<Core::CLabel> GetClickLabel() = 0;
};
