#pragma once
// The base of the speech bubbles: the three labels that each bubble supplies and the number that the
// dialogue keeps with the bubble. Minimal stand-in for the bubble's behaviour, to be completed with the
// story's dialogue panel: showing a line in it is not built yet.

#include "core3/Container.h"
#include "core3/Label.h"

class CDialogBubble : public Core::CContainer {
public:
    CDialogBubble() = default;
    ~CDialogBubble() override = default;

    virtual Core::THolder<Core::CLabel> GetText() = 0;
    virtual Core::THolder<Core::CLabel> GetSpeaker() = 0;
    virtual Core::THolder<Core::CLabel> GetClickLabel() = 0;

protected:
    // The dialogue panel's own number for the bubble; 0 when the bubble is made.
    int m_state = 0;
};
