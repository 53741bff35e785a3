#pragma once
// Minimal stand-in of the base of the speech bubbles, to be completed with the story: the three labels
// that each bubble supplies.

#include "core3/Container.h"

class CDialogBubble : public Core::CContainer {
public:
    CDialogBubble() = default;
    ~CDialogBubble() override = default;

    virtual Core::THolder<Core::CComponent> GetText() = 0;
    virtual Core::THolder<Core::CComponent> GetSpeaker() = 0;
    virtual Core::THolder<Core::CComponent> GetClickLabel() = 0;
};
