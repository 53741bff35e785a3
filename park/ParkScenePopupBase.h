#pragma once
// Base of the park map's scene entrances: a control with an action worker of its own (the hover fades of
// the scene selection run on it, stepped with the control's update) and the two parts each entrance
// supplies: its pop-up interface and its thumbnail.

#include "core3/Action.h"
#include "core3/UI/ControlBase.h"

class CParkScenePopupBase : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    CParkScenePopupBase() = default;
    ~CParkScenePopupBase() override = default;

    void Update(const float& dt) override
    {
        Core::UI::CControlBase::Update(dt);
        UpdateActions(dt);
    }

    virtual Core::THolder<Core::CComponent> GetPopUpUI() = 0;
    virtual Core::THolder<Core::CComponent> GetBack() = 0;
};
