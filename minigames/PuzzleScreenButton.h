#pragma once
// Minimal stand-in of the minigame buttons of the puzzle menu, to be completed with the minigame
// framework: an action worker and a control, with the six parts that each minigame button supplies.
// The enable, hover and fade handling over these parts is not there yet.

#include "core3/Action.h"
#include "core3/UI/ControlBase.h"

class CPuzzleScreenButton : public Core::CActionWorker, public Core::UI::CControlBase {
public:
    CPuzzleScreenButton() = default;
    ~CPuzzleScreenButton() override = default;

    virtual Core::THolder<Core::CComponent> GetShellO() = 0;
    virtual Core::THolder<Core::CComponent> GetImage() = 0;
    virtual Core::THolder<Core::CComponent> GetShellC() = 0;
    virtual Core::THolder<Core::CComponent> GetIcon() = 0;
    virtual Core::THolder<Core::CComponent> GetHitBox1() = 0;
    virtual Core::THolder<Core::CComponent> GetHitBoxClosed() = 0;
};
