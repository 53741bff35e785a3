#pragma once
// Minimal stand-in of the base of the park map's scene entrances, to be completed with the park map:
// a control with an action worker and the two parts each entrance supplies. Its own update of the
// actions is not there yet.

#include "core3/Action.h"
#include "core3/UI/ControlBase.h"

class CParkScenePopupBase : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    CParkScenePopupBase() = default;
    ~CParkScenePopupBase() override = default;

    virtual Core::THolder<Core::CComponent> GetPopUpUI() = 0;
    virtual Core::THolder<Core::CComponent> GetBack() = 0;
};
