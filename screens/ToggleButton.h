#pragma once
// Minimal stand-in of the two-state button of the park screen, to be completed with the game screens:
// a control with an action worker. It does not toggle yet; the generated buttons only bring their
// state clips.

#include "core3/Action.h"
#include "core3/UI/ControlBase.h"

class CToggleButton : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    CToggleButton() = default;
    ~CToggleButton() override = default;
};
