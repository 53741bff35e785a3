#pragma once
// The base of the dialogue frame: a control with an action worker and the four parts that the frame
// supplies. Minimal stand-in for the dialogue panel's behaviour, to be completed with the story's
// dialogues: it runs no dialogue yet.

#include "core3/Action.h"
#include "core3/UI/ControlBase.h"

class CDialogContainer : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    CDialogContainer() = default;
    ~CDialogContainer() override = default;

    virtual Core::THolder<Core::CComponent> GetLeftSidePosition() = 0;
    virtual Core::THolder<Core::CComponent> GetRightSidePosition() = 0;
    virtual Core::THolder<Core::CComponent> GetFader() = 0;
    virtual Core::THolder<Core::CComponent> GetSkipDialogButton() = 0;
};
